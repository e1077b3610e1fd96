// The hanging bridge of the test level's enemies' act, played headless: player 0 runs ahead from the start
// off the floor's edge onto the bridge, lets go of the stick and stands on the sagging deck over the void.
#include "content/testlevel.h"
#include "enemies/hangingbridge.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kBridgePlayWait = 220;
constexpr int kBridgePlayRun = 228; // the stick held forward: this brings player 0 to the bridge's middle
constexpr int kStand = 300;
constexpr int kBridgePlayEnemyAct = 3;
constexpr float kFloorEdgeZ = 2000.0f * kBridgePlayEnemyAct - 400.0f; // no land lies beyond it
constexpr float kUnriddenSag = -6.0f; // the middle under the deck's own weight

Task* FindBridge() {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == SegmentedLandObjectExec) return t;
    return nullptr;
}

TEST(BridgePlay, PlayerZeroStandsOnTheSaggingDeckOverTheVoid) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kBridgePlayEnemyAct,
                           .pads = std::to_string(kBridgePlayWait) + " 0\n" + std::to_string(kBridgePlayRun) +
                                   " 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kBridgePlayWait + kBridgePlayRun);
    Task* bridge = FindBridge();
    ASSERT_NE(bridge, nullptr) << "the bridge spawned near the run";
    int32_t n = 0;
    const BridgeSegment* rows = GetBridgeSegments(bridge, &n);
    ASSERT_EQ(n, 36);
    bool ridden = false;
    for (int i = 0; i < kStand; ++i) {
        stage.Step(1);
        ridden = ridden || GetBridgeRideFrames(bridge) > 0;
    }
    const auto& last = stage.Last();
    ASSERT_TRUE(last.player);
    EXPECT_LT(last.pos[2], kFloorEdgeZ) << "beyond the floor: " << last.text;
    EXPECT_TRUE(ridden);
    // Held up by the deck, lower than its ends, and not falling.
    EXPECT_LT(last.pos[1], -5.0f) << last.text;
    EXPECT_GT(last.pos[1], -30.0f) << last.text;
    EXPECT_LT(rows[n / 2].height, kUnriddenSag - 4.0f) << "the rider pushes the middle down";
    EXPECT_EQ(rows[0].height, 0.0f);
    EXPECT_EQ(rows[n - 1].height, 0.0f);
    const auto& before = stage.Trace()[stage.Trace().size() - 61];
    EXPECT_NEAR(last.pos[1], before.pos[1], 5.0f) << "standing, for the last second";
}

} // namespace
