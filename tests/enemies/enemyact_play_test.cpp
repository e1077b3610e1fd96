// The enemies' act of the test level, played headless: player 0 stands still on the start, picks up its
// rings, and the monkey 50 away throws a bomb whose blast takes them; or it runs back off the start and
// jumps about until the tank on the floor there charges into it.
#include "content/testlevel.h"
#include "enemies/monkey.h"
#include "enemies/tank.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kEnemyAct = 3;

TEST(EnemyActPlay, StandingInTheMonkeysRangeTheBlastTakesTheRings) {
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait + 40);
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
    std::string pads = std::to_string(kWait) + " 0\n" + std::to_string(kRunBack) + " 0 0 127\n";
    for (int i = 0; i < kJumps; ++i)
        pads += "12 4\n30 0\n"; // a held jump, then a moment on the ground
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    bool seen = false;
    int knocked = -1, brokeUp = -1, tasksBefore = 0;
    for (int i = 0; i < 900 && brokeUp < 0; ++i) {
        const int tasks = stage.Last().tasks;
        stage.Step(1);
        Task* tank = FindFloorTank();
        seen = seen || tank != nullptr;
        if (tank != nullptr && knocked < 0 && tank->work->mode == TankKnocked) {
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

} // namespace
