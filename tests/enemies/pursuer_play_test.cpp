// Level 3 act 1 as character 5, played headless: she runs from her start toward the mirror hall's door,
// the appear volume on her way brings the pursuing robot in, and the remove volume further on takes it
// away again; both show in the frame trace's live-task count.
#include "collision/camera.h"
#include "content/pompell.h"
#include "content/pompelllayout.h"
#include "enemies/pursuer.h"
#include "host/automation_pads.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;
using stageharness::SteerUntil;

constexpr int kPursuerPlayWait = 220; // the title card and the fade
// The volumes are boxes small enough that their corners lie within this of the centre.
constexpr float kBoxReach = 76.0f;

bool RobotLives() {
    VECTOR at{};
    return GetPursuerRobotPosition(&at) != 0;
}

TEST(PursuerPlay, TheAppearVolumeBringsTheRobotAndTheRemoveVolumeTakesItAway) {
    Stage stage(StageSetup{.level = kPompellLevel, .act = 1, .character = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPursuerPlayWait);
    ASSERT_EQ(stage.Last().act, 1);
    ASSERT_FALSE(RobotLives());
    // On toward the hall's door, through both volumes.
    int appeared = -1, removed = -1;
    for (int i = 0; i < 900 && removed < 0 && stage.Last().act == 1; ++i) {
        SteerFrame(stage, kPompellHallDoor);
        if (appeared < 0 && RobotLives()) appeared = static_cast<int>(stage.Trace().size()) - 1;
        if (appeared >= 0 && !RobotLives()) removed = static_cast<int>(stage.Trace().size()) - 1;
    }
    ASSERT_GE(appeared, 1) << stage.Last().text;
    const auto& trace = stage.Trace();
    EXPECT_GT(trace[static_cast<size_t>(appeared)].tasks, trace[static_cast<size_t>(appeared) - 1].tasks)
        << "the robot is a live task";
    const VECTOR appear = GetPompellRobotVolume(0);
    const auto& at = trace[static_cast<size_t>(appeared)];
    EXPECT_LT(std::hypot(at.pos[0] - appear.x, at.pos[2] - appear.z), kBoxReach)
        << "made in the appear volume";
    ASSERT_GT(removed, appeared) << stage.Last().text;
    const int before = trace[static_cast<size_t>(removed) - 1].tasks;
    stage.Step(3);
    EXPECT_LT(stage.Last().tasks, before) << "the robot is gone from the live tasks";
    const VECTOR remove = GetPompellRobotVolume(1);
    const auto& gone = stage.Trace()[static_cast<size_t>(removed)];
    EXPECT_LT(std::hypot(gone.pos[0] - remove.x, gone.pos[2] - remove.z), kBoxReach)
        << "taken in the remove volume";
}

} // namespace
