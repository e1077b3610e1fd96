// The test level's dynamite and act change, played headless: on act 1 player 0 jumps and, rolled up,
// comes down on one charge of dynamite 1, then on the other; on act 0 walking into the act change moves
// the stage on to act 1 with player 0 at its start.
#include "content/testlevel.h"
#include "objects/dynamite.h"
#include "player/playercontrol.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kDynamitePlayPlayState = 15;
constexpr int kChargeId = 1;
constexpr float kActLength = 2000.0f;
// Each try: 8 frames of jump, then 60 of nothing.
constexpr int kJump = 8, kRest = 60;

TEST(DynamitePlay, TheTwoChargesOfOneIdAnswerOnlyOnceBothAreHit) {
    const std::string jump = std::to_string(kJump) + " 4\n" + std::to_string(kRest) + " 0\n";
    Stage stage(
        StageSetup{.level = kTestLevel, .act = 1, .pads = std::to_string(kWait) + " 0\n" + jump + jump});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().state, kDynamitePlayPlayState) << stage.Last().text;
    EXPECT_EQ(CheckDynamiteExploded(kChargeId), 0);
    EXPECT_EQ(CheckDynamiteExploded(kChargeId + 1), 0) << "no charge has this ID";
    const float charges[2] = {60.0f, 120.0f};
    for (int i = 0; i < 2; ++i) {
        stage.Step(3); // rolled up and rising
        SetPlayerPosition(0, -150.0f, 2.0f, kActLength + charges[i]);
        stage.Step(kJump + kRest - 3);
        EXPECT_EQ(CheckDynamiteExploded(kChargeId), i) << stage.Last().text;
    }
}

TEST(DynamitePlay, WalkingIntoTheActChangeMovesTheStageToAct1) {
    Stage stage(StageSetup{.level = kTestLevel, .act = 0, .pads = std::to_string(kWait) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().state, kDynamitePlayPlayState) << stage.Last().text;
    SetPlayerPosition(0, -600.0f, 0.0f, 200.0f);
    int changed = -1;
    for (int i = 0; i < 120 && changed < 0; ++i) {
        stage.Step(1);
        if (stage.Last().act == 1) changed = i;
    }
    ASSERT_GE(changed, 0) << stage.Last().text;
    stage.Step(120);
    EXPECT_EQ(stage.Last().act, 1) << stage.Last().text;
    EXPECT_EQ(stage.Last().state, kDynamitePlayPlayState) << stage.Last().text;
    EXPECT_GT(stage.Last().pos[2], kActLength - 500.0f) << "at act 1's start " << stage.Last().text;
}

} // namespace
