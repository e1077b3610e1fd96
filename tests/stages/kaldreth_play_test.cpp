// Level 5 played headless through the stage harness from the debug stage select's entry 13 (level 5 act
// 0) as character 0: steered as a player steers (the stick toward the next point as seen from the
// camera), over the hanging bridge at the first ramp's corner (the deck sags under it), up the ramps onto
// group A's crater pieces, still there until the burst launches it, then on
// from the landing pad to the act change point; and character 6 in act 1 meets the rival robot Q-410.
#include "Advertise/debugselect.h"
#include "collision/camera.h"
#include "content/kaldreth.h"
#include "enemies/rivalrobot.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/kaldrethcrater.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;
using stageharness::SteerUntil;

constexpr int kWait = 220; // the title card and the fade

float HorizontalTo(const VECTOR& to) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p == nullptr ? 1e9f : std::hypot(p->position.x - to.x, p->position.z - to.z);
}

bool SteerTo(Stage& stage, const VECTOR& to, float within, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (HorizontalTo(to) < within) return true;
        SteerFrame(stage, to);
    }
    return HorizontalTo(to) < within;
}

TEST(KaldrethPlay, Entry13AsTorvoRidesTheCraterLaunchAndReachesAct1) {
    const DebugStageEntry& entry = GetDebugStageEntry(13);
    ASSERT_EQ(entry.level, kKaldrethLevel);
    ASSERT_EQ(entry.act, 0);
    Stage stage(StageSetup{.level = entry.level, .act = entry.act, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().act, 0);
    ASSERT_TRUE(SteerTo(stage, kKaldrethRampCorner, 20.0f, 1500)) << stage.Last().text;
    ASSERT_TRUE(SteerTo(stage, kKaldrethRimEnd, 40.0f, 1500)) << stage.Last().text;
    const VECTOR pieces{-815.0f, kKaldrethPieceTop, -205.0f};
    ASSERT_TRUE(SteerTo(stage, pieces, 15.0f, 600)) << stage.Last().text;
    // Still on the pieces: after 21 frames the burst launches the player, rising first.
    const float before = stage.Last().pos[1];
    float highest = before;
    host::InstallPadScript({});
    for (int i = 0; i < 80; ++i) {
        stage.Step(1);
        highest = std::fmax(highest, stage.Last().pos[1]);
    }
    EXPECT_GT(highest, before + 50.0f) << stage.Last().text;
    stage.Step(200);
    EXPECT_NEAR(stage.Last().pos[1], kKaldrethLandingA.y, 30.0f)
        << "on the landing pad: " << stage.Last().text;
    const VECTOR descent{kKaldrethLandingA.x - 250.0f, kKaldrethLandingA.y, kKaldrethLandingA.z - 150.0f};
    ASSERT_TRUE(SteerTo(stage, descent, 60.0f, 900)) << stage.Last().text;
    bool changed = false;
    for (int i = 0; i < 2400 && !changed; ++i) {
        SteerFrame(stage, kKaldrethChangePoint);
        changed = stage.Last().act == 1;
    }
    EXPECT_TRUE(changed) << stage.Last().text;
}

Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Along and across the first ramp from the bridge gap's near end, for the trace's position.
float AlongGap(const float* pos) {
    const VECTOR in = KaldrethFirstRampDirection(), near = KaldrethBridgeNearEnd();
    return (pos[0] - near.x) * in.x + (pos[2] - near.z) * in.z;
}
float AcrossGap(const float* pos) {
    const VECTOR in = KaldrethFirstRampDirection(), near = KaldrethBridgeNearEnd();
    return (pos[0] - near.x) * -in.z + (pos[2] - near.z) * in.x;
}

TEST(KaldrethPlay, Entry13AsTorvoCrossesTheHangingBridgeWhichSagsInTheMiddle) {
    const DebugStageEntry& entry = GetDebugStageEntry(13);
    Stage stage(StageSetup{.level = entry.level, .act = entry.act, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    const VECTOR in = KaldrethFirstRampDirection(), near = KaldrethBridgeNearEnd();
    const float ends = near.y;
    float lowestMiddle = 1e9f;
    int onMiddle = 0;
    for (int i = 0; i < 2000 && AlongGap(stage.Last().pos) < kKaldrethBridgeGap + 40.0f; ++i) {
        // Toward a point on the ramp's middle line ahead of player 0, so that a drift is steered back.
        const float ahead = AlongGap(stage.Last().pos) + 120.0f;
        SteerFrame(stage, {near.x + in.x * ahead, ends, near.z + in.z * ahead});
        const float along = AlongGap(stage.Last().pos);
        if (along > 30.0f && along < kKaldrethBridgeGap - 30.0f) {
            ++onMiddle;
            lowestMiddle = std::fmin(lowestMiddle, stage.Last().pos[1]);
            ASSERT_LT(std::fabs(AcrossGap(stage.Last().pos)), 17.5f) << "on the deck: " << stage.Last().text;
        }
    }
    ASSERT_GE(AlongGap(stage.Last().pos), kKaldrethBridgeGap + 40.0f) << stage.Last().text;
    ASSERT_GT(onMiddle, 0);
    EXPECT_LT(lowestMiddle, ends - 0.5f) << "the deck sags under the rider";
    EXPECT_GT(lowestMiddle, ends - 15.0f) << "and holds it above the dip";
    EXPECT_NEAR(stage.Last().pos[1], ends, 1.0f) << "back at the ends' height: " << stage.Last().text;
}

// Character 6 runs down from act 1's start to its arena, where the level's copy of the rival robot waits
// on its middle waypoint.
TEST(KaldrethPlay, Q408MeetsTheRivalRobotQ410InAct1) {
    Stage stage(StageSetup{.level = kKaldrethLevel, .act = 1, .character = 6});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().act, 1);
    EXPECT_NEAR(stage.Last().pos[1], kKaldrethStartAct1.y, 2.0f) << stage.Last().text;
    const VECTOR west{kKaldrethStartAct1.x - 200.0f, kKaldrethStartAct1.y, kKaldrethStartAct1.z};
    ASSERT_TRUE(SteerTo(stage, west, 30.0f, 600)) << stage.Last().text;
    const VECTOR arena{kKaldrethArena.x + 250.0f, kKaldrethArena.y, kKaldrethArena.z};
    Task* robot = nullptr;
    for (int i = 0; i < 1500 && robot == nullptr; ++i) {
        SteerFrame(stage, arena);
        robot = FindTask(RivalRobotExec);
    }
    ASSERT_NE(robot, nullptr) << stage.Last().text;
    ASSERT_NE(GetRivalRobotWork(robot), nullptr);
    EXPECT_EQ(GetRivalRobotWork(robot)->copy, 1) << "level 5's copy";
    EXPECT_GT(stage.Last().pos[1], 0.0f) << "on the way, not in the lava: " << stage.Last().text;
}

} // namespace
