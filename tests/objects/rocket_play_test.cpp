// The test level's rocket launchers, played headless on act 1: player 0 stands at the grip of the
// horizontal rocket, which carries it 200 along +x up towards its target and lets it go there; pressing the
// on-only switch sends up the rockets of the switch launchers.
#include "content/testlevel.h"
#include "objects/rocketride.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kRocketPlayWait = 220;
constexpr int kRocketPlayPlayState = 15;
constexpr float kActZ = 2000.0f;
constexpr int kRocketSwitch = 5;

int CountRides() {
    int n = 0;
    for (int i = 0; i < kRocketSlotCount; ++i)
        if (GetRocketSlot(i) != nullptr) ++n;
    return n;
}

TEST(RocketPlay, TheHorizontalRocketCarriesThePlayerToItsTarget) {
    Stage stage(StageSetup{.level = kTestLevel, .act = 1, .pads = std::to_string(kRocketPlayWait) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRocketPlayWait);
    ASSERT_EQ(stage.Last().state, kRocketPlayPlayState) << stage.Last().text;
    // Near the launcher it comes into the layout, opens and sends its rocket up (60 frames).
    SetPlayerPosition(0, 300.0f, 0.0f, kActZ + 60.0f);
    stage.Step(90);
    ASSERT_EQ(CountRides(), 1) << stage.Last().text;
    SetPlayerPosition(0, 320.0f, 2.0f, kActZ + 60.0f);
    float farthest = 0.0f, heightThere = 0.0f;
    for (int i = 0; i < 60; ++i) {
        stage.Step(1);
        const auto& f = stage.Last();
        if (f.pos[0] > farthest) {
            farthest = f.pos[0];
            heightThere = f.pos[1];
        }
    }
    EXPECT_GT(farthest, 500.0f) << stage.Last().text;
    EXPECT_LT(farthest, 560.0f) << stage.Last().text;
    EXPECT_GT(heightThere, 8.0f) << "carried up towards the target, 20 above the launcher";
    stage.Step(120);
    EXPECT_LT(stage.Last().pos[1], 1.0f) << "let go, it has come down " << stage.Last().text;
    EXPECT_EQ(stage.Last().state, kRocketPlayPlayState);
}

TEST(RocketPlay, TheSwitchSendsUpTheSwitchLaunchersRocket) {
    Stage stage(StageSetup{.level = kTestLevel, .act = 1, .pads = std::to_string(kRocketPlayWait) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kRocketPlayWait);
    SetPlayerPosition(0, 340.0f, 0.0f, kActZ - 70.0f);
    stage.Step(30);
    EXPECT_EQ(GetSwitchState(kRocketSwitch), 0);
    const int before = CountRides();
    SetPlayerPosition(0, 360.0f, 6.0f, kActZ - 90.0f);
    stage.Step(30);
    EXPECT_EQ(GetSwitchState(kRocketSwitch), 1) << stage.Last().text;
    EXPECT_EQ(CountRides(), before + 1) << "the horizontal switch launcher's ride";
}

} // namespace
