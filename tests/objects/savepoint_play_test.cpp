// The save point of the test level's act 1, played headless: holding the stick forward, player 0 runs
// through the gate and on into the pit; after the restart it stands where it passed the gate, with a
// life less and no rings.
#include "Advertise/savedata.h"
#include "content/testlevel.h"
#include "objects/checkpoint.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kSavepointPlayWait = 220;
constexpr int kSavepointPlayRun = 200;
constexpr int kPlayState = 15;
constexpr int kSavePointAct = 1;
constexpr float kGateX = -50.0f, kGateZ = 2000.0f - 50.0f;

TEST(SavePointPlay, ThePitsRestartIsAtTheSavePoint) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kSavePointAct,
                           .pads = std::to_string(kSavepointPlayWait) + " 0\n" +
                                   std::to_string(kSavepointPlayRun) + " 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    // A stage from the menus takes its lives from the save record at every exit: give it some to lose.
    GetSaveData().lives[0] = 4;
    stage.Step(kSavepointPlayWait);
    const TraceFrame start = stage.Last();
    ASSERT_EQ(start.state, kPlayState);

    // Through the gate: the restart point moves from the act's start to the runner's place there.
    int passed = -1;
    for (int i = 0; i < kSavepointPlayRun && passed < 0; ++i) {
        stage.Step(1);
        if (GetRestartPoint().valid != 0 && std::fabs(GetRestartPoint().position.x) > 1.0f) passed = i;
    }
    ASSERT_GE(passed, 0) << stage.Last().text;
    const VECTOR at = GetRestartPoint().position;
    EXPECT_NEAR(at.x, kGateX, 6.0f);
    EXPECT_NEAR(at.z, kGateZ, 6.0f);

    // Into the pit, then back in play after the restart.
    bool left = false;
    for (int i = 0; i < 1200; ++i) {
        stage.Step(1);
        if (stage.Last().state != kPlayState) left = true;
        if (left && stage.Last().state == kPlayState) break;
    }
    ASSERT_TRUE(left) << "the pit kills player 0";
    const TraceFrame& back = stage.Last();
    ASSERT_EQ(back.state, kPlayState) << back.text;
    EXPECT_NEAR(back.pos[0], at.x, 0.5f) << back.text;
    EXPECT_NEAR(back.pos[2], at.z, 0.5f) << back.text;
    EXPECT_EQ(back.lives, start.lives - 1);
    EXPECT_EQ(back.rings, 0);
}

} // namespace
