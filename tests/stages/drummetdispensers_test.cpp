// Level 10's robot dispensers: a machine with no room for a robot never opens, one with no stock never
// gets done, one with a stock of two releases two and goes idle, and the cannon fires its first robot 161
// frames after it was placed.
#include "content/drummet.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetdispensers.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

class Dispensers : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(stage_.Ready());
        stage_.Step(220);
    }
    Task* Place(TaskFunc exec, float stock, float most) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, exec);
        EXPECT_NE(t, nullptr);
        t->work->position = {kDrummetLiftAct2.x - 60.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 60.0f};
        t->work->scale = {stock, most, 0.0f};
        Step(); // the set-up
        return t;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Player 1 held high above the machine, out of the robots' reach.
            SetPlayerPosition(0, kDrummetLiftAct2.x - 60.0f, kDrummetAct2Floor + 300.0f,
                              kDrummetLiftAct2.z - 60.0f);
            stage_.StepLogicFrames(1);
        }
    }
    Stage stage_{StageSetup{.level = kDrummetLevel, .act = 2, .character = 0}};
};

TEST_F(Dispensers, AMachineWithNoRoomNeverOpensOneWithNoStockNeverGetsDone) {
    Task* closed = Place(GachaMachineExec, 3.0f, 0.0f);
    Step(400);
    EXPECT_EQ(GetDispenserState(closed).mode, kDispenserWaiting);
    EXPECT_EQ(GetDispenserState(closed).alive, 0);
    FreeTask(closed);
    Task* endless = Place(GachaMachineExec, 0.0f, 5.0f);
    Step(800);
    ASSERT_EQ(endless->exec, GachaMachineExec);
    const DispenserState s = GetDispenserState(endless);
    EXPECT_NE(s.mode, kMachineIdle);
    EXPECT_LT(s.left, -1) << "the stock runs on below 0";
    EXPECT_GE(s.alive, 2);
    FreeTask(endless);
}

TEST_F(Dispensers, AMachineReleasesItsStockAndGoesIdle) {
    Task* machine = Place(GachaMachineExec, 2.0f, 5.0f);
    Step(600);
    const DispenserState s = GetDispenserState(machine);
    EXPECT_EQ(s.mode, kMachineIdle);
    EXPECT_EQ(s.left, 0);
    EXPECT_EQ(s.alive, 2);
    FreeTask(machine);
}

TEST_F(Dispensers, TheCannonFiresItsFirstRobotAtFrame161) {
    Task* cannon = Place(GachaShooterExec, 3.0f, 3.0f);
    int frame = 0;
    while (frame < 300 && GetDispenserState(cannon).alive == 0) {
        Step();
        ++frame;
    }
    EXPECT_EQ(frame, 161);
    FreeTask(cannon);
}

} // namespace
