// The robot enemies of the test level's enemies' act, played headless as Torvo: player 0 runs past the
// dozing hovering robot (waking it) and stops beside it, where the robot's ram takes its rings; or it runs
// at the snowman and jumps onto it, which splits it, and bounces onto the snowball, which breaks it up.
#include "content/testlevel.h"
#include "enemies/enemy.h"
#include "enemies/robo.h"
#include "enemies/snowman.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kEnemyAct = 3;

Task* Find(TaskFunc exec) {
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// The run that curves off the start to the right and ends beside the robot.
constexpr int kRunToRobot = 180;
constexpr int kRamLag = 3; // the ram's damage reaches the player's frame a step or two later

TEST(RobotEnemiesPlay, TheHoveringRobotWakesAndItsRamTakesTheRings) {
    const std::string pads = std::to_string(kWait) + " 0\n" + std::to_string(kRunToRobot) + " 0 60 -128\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().rings, 5) << "the rings on the start";
    bool woke = false;
    int lastRam = -100, lost = -1;
    for (int i = 0; i < 900 && lost < 0; ++i) {
        stage.Step(1);
        Task* robot = Find(RoboExec);
        if (robot == nullptr) continue;
        woke = woke || robot->work->mode != kRoboDoze;
        if (robot->work->mode == kRoboRam) lastRam = i;
        if (stage.Last().rings == 0) lost = i;
    }
    EXPECT_TRUE(woke) << "the run past it woke it";
    ASSERT_GE(lost, 0) << "the rings went: " << stage.Last().text;
    EXPECT_LE(lost - lastRam, kRamLag) << "to the ram";
}

// The run off the start to the left, with a jump just before the snowman.
constexpr int kRunToSnowman = 101;
constexpr int kJumps = 20;

TEST(RobotEnemiesPlay, AJumpOntoTheSnowmanSplitsItAndASecondDestroysTheSnowball) {
    std::string pads = std::to_string(kWait) + " 0\n" + std::to_string(kRunToSnowman) + " 0 -60 -128\n";
    pads += "12 4 -60 -128\n40 0\n";
    for (int i = 0; i < kJumps; ++i)
        pads += "12 4\n30 0\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    int split = -1, destroyed = -1, peak = 0;
    for (int i = 0; i < 600 && destroyed < 0; ++i) {
        stage.Step(1);
        peak = std::max(peak, stage.Last().tasks);
        const bool first = Find(SnowmanExec) != nullptr, second = Find(SnowballExec) != nullptr;
        if (split < 0 && second) split = i;
        if (split >= 0 && !first && !second) destroyed = i;
    }
    ASSERT_GE(split, 0) << "the first jump split it: " << stage.Last().text;
    ASSERT_GT(destroyed, split) << "the second destroyed the snowball: " << stage.Last().text;
    EXPECT_EQ(stage.Last().rings, 5) << "jumped on, never touched";
    stage.Step(150); // the pieces and the explosion run out
    EXPECT_EQ(Find(SnowballExec), nullptr) << "it stays gone";
    EXPECT_LT(stage.Last().tasks, peak) << "its pieces and puffs are gone";
}

} // namespace
