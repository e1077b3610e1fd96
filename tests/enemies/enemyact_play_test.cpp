// The enemies' act of the test level, played headless: player 0 stands still on the start, picks up its
// rings, and the monkey 50 away throws a bomb whose blast takes them; or it runs back off the start and
// jumps about until the tank on the floor there charges into it.
#include "content/testlevel.h"
#include "enemies/enemy.h"
#include "enemies/monkey.h"
#include "enemies/spinna.h"
#include "enemies/tank.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kEnemyactPlayWait = 220;
constexpr int kEnemyAct = 3;

TEST(EnemyActPlay, StandingInTheMonkeysRangeTheBlastTakesTheRings) {
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kEnemyactPlayWait + 40);
    ASSERT_TRUE(stage.Last().player);
    EXPECT_EQ(stage.Last().act, kEnemyAct);
    EXPECT_EQ(stage.Last().rings, 5) << "the rings on the start";
    int blast = -1, lost = -1;
    for (int i = 0; i < 900 && lost < 0; ++i) {
        stage.Step(1);
        if (blast < 0 && CountTasksWithExec(BlastSphereExec) > 0) blast = i;
        if (blast >= 0 && stage.Last().rings == 0) lost = i;
    }
    ASSERT_GE(blast, 0) << "the bomb went off";
    ASSERT_GE(lost, blast) << stage.Last().text;
    EXPECT_LT(lost, blast + 30) << "the blast took the rings";
}

// The tank on the floor (the other one keeps to the top of the block, 60 up).
Task* FindFloorTank() {
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == ChargingTankExec && t->work->position.y < 30.0f) return t;
    return nullptr;
}

constexpr int kRunBack = 100; // the stick held back: off the start toward the tank
constexpr int kJumps = 30;
constexpr float kBounceSpeed = 2.0f;
constexpr int kAfterBreakUp = 60;

TEST(EnemyActPlay, JumpingOntoTheTankBouncesThePlayerAndTheTankGoes) {
    std::string pads = std::to_string(kEnemyactPlayWait) + " 0\n" + std::to_string(kRunBack) + " 0 0 127\n";
    for (int i = 0; i < kJumps; ++i)
        pads += "12 4\n30 0\n"; // a held jump, then a moment on the ground
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kEnemyactPlayWait);
    bool seen = false;
    int knocked = -1, brokeUp = -1, tasksBefore = 0;
    for (int i = 0; i < 900 && brokeUp < 0; ++i) {
        const int tasks = stage.Last().tasks;
        stage.Step(1);
        Task* tank = FindFloorTank();
        seen = seen || tank != nullptr;
        if (tank != nullptr && knocked < 0 && tank->work->mode == kTankKnocked) {
            knocked = i;
            EXPECT_EQ(stage.Last().speed[1], kBounceSpeed) << "bounced off the tank: " << stage.Last().text;
            const float y = stage.Last().pos[1];
            stage.Step(1);
            EXPECT_GT(stage.Last().pos[1], y) << stage.Last().text;
        }
        if (seen && tank == nullptr) {
            brokeUp = i;
            tasksBefore = tasks;
        }
    }
    ASSERT_TRUE(seen) << "the floor tank spawned as player 0 came near";
    ASSERT_GE(knocked, 0) << "the tank was hit: " << stage.Last().text;
    ASSERT_GT(brokeUp, knocked) << "and broke up";
    stage.Step(kAfterBreakUp);
    EXPECT_EQ(FindFloorTank(), nullptr) << "the tank stays gone";
    EXPECT_LT(stage.Last().tasks, tasksBefore) << "the tank's tasks and its pieces are gone";
}

// The hover drone A off the start along the run of the stick's left.
Task* FindDrone() {
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == SpinnaAExec) return t;
    return nullptr;
}

constexpr int kRunLeft = 120;    // to the drone's ground, where it sees player 0
constexpr int kStandStill = 300; // while it comes over and touches
constexpr int kDroneJumps = 40;
constexpr float kHoverAbove = 6.0f;
constexpr int kAfterPieces = 130; // the debris lasts 120 frames

TEST(EnemyActPlay, TheHoverDroneFollowsPlayer0ItsTouchTakesTheRingsAndAJumpDestroysIt) {
    std::string pads = std::to_string(kEnemyactPlayWait) + " 0\n" + std::to_string(kRunLeft) + " 0 -128 0\n" +
                       std::to_string(kStandStill) + " 0\n";
    for (int i = 0; i < kDroneJumps; ++i)
        pads += "12 4\n30 0\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kEnemyactPlayWait);
    ASSERT_EQ(stage.Last().rings, 5) << "the rings on the start";
    bool seen = false, hovered = false;
    int lost = -1, destroyed = -1, peak = 0;
    for (int i = 0; i < 2000 && destroyed < 0; ++i) {
        stage.Step(1);
        Task* drone = FindDrone();
        if (drone != nullptr && drone->work->mode == SpinnaActive) {
            seen = true;
            const EnemyWork* ew = GetEnemyWork(drone);
            const float dx = drone->work->position.x - stage.Last().pos[0],
                        dz = drone->work->position.z - stage.Last().pos[2];
            // Near player 0 standing on the floor: the hover height is 6 above its feet.
            if (std::hypot(dx, dz) < 30.0f && std::fabs(stage.Last().pos[1]) < 0.5f &&
                std::fabs(ew->familyFloat - (stage.Last().pos[1] + kHoverAbove)) < 0.25f)
                hovered = true;
        }
        if (lost < 0 && stage.Last().rings == 0) {
            lost = i;
            ASSERT_NE(drone, nullptr);
            EXPECT_LT(std::hypot(drone->work->position.x - stage.Last().pos[0],
                                 drone->work->position.z - stage.Last().pos[2]),
                      25.0f)
                << "the drone's touch took them";
        }
        if (seen && (drone == nullptr || drone->work->mode >= SpinnaDestroyed)) destroyed = i;
    }
    ASSERT_TRUE(seen) << "the drone spawned as player 0 came near";
    EXPECT_TRUE(hovered) << "it follows player 0 about 6 above it";
    ASSERT_GE(lost, 0) << "its touch took the rings: " << stage.Last().text;
    ASSERT_GT(destroyed, lost) << "a jump onto it destroyed it: " << stage.Last().text;
    for (int i = 0; i < 5; ++i) {
        stage.Step(1);
        peak = std::max(peak, stage.Last().tasks);
    }
    stage.Step(kAfterPieces);
    EXPECT_EQ(FindDrone(), nullptr) << "the drone stays gone";
    EXPECT_LT(stage.Last().tasks, peak) << "its explosion and pieces are gone";
}

} // namespace
