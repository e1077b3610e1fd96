// Level 12's elevator, one-way gate and switch shutter, as the stage runs them.
#include "stages/cobbrithgates.h"

#include "content/cobbrith.h"
#include "gamestate.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithcargo.h"
#include "stages/cobbrithcrane.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kCobbrithgatesWait = 220;
// The elevator and the gate are made with a Work3 block beside the task work; the shutter and the
// crane below ask for other sets.
constexpr uint16_t kLandWork = kTaskFlagTaskWork | kTaskFlagWork3;

// The position goes in before the loader first runs, because its set-up happens in the next stage
// step. The result is null when CreateTask fails, so callers assert on it before use.
Task* Make(TaskFunc loader, VECTOR at) {
    Task* t = CreateTask(kLandWork, 3, loader);
    if (t != nullptr) t->work->position = at;
    return t;
}

TEST(CobbrithElevator, InAct2TheControlsStayOffUntilTheDoorHasOpened) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithgatesWait);
    ElevatorRow row{};
    ASSERT_TRUE(GetElevatorRow(2, &row));
    // Player 0 off the start platform, standing over the car's place.
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == CargoStartPlatformExec) {
            // The loop must end here: its increment would read next from the freed task.
            FreeTask(t);
            break;
        }
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // Two above the car's start height, so he drops onto the car once it exists.
    PlayerTaskWorks[0]->position = {row.start.x, row.start.y + 2.0f, row.start.z};
    Task* car = Make(ShipElevatorExec, row.start);
    ASSERT_NE(car, nullptr);
    // Controls are switched on first, so that the 0 read after the next step can come from the car
    // alone and not from an earlier state.
    EnableControl();
    stage.StepLogicFrames(1);
    ASSERT_EQ(IsTaskLive(car), 1);
    EXPECT_EQ(IsControlEnabled(), 0) << "off from the car's creation";
    // Player 0 lands on the car: down 0.6 a frame to the bottom, then the door opens and the controls
    // return.
    int frames = 0;
    // The limit of 1000 frames allows 600 units of descent at 0.6 a frame, and keeps a car that
    // never opens from hanging the test.
    while (car->work->mode != kShipElevatorOpen && frames < 1000) {
        stage.StepLogicFrames(1);
        // The mode is read again after the step, because the frame that opens the door may already
        // have given the controls back.
        if (car->work->mode != kShipElevatorOpen) {
            EXPECT_EQ(IsControlEnabled(), 0) << frames;
        }
        ++frames;
    }
    ASSERT_EQ(car->work->mode, kShipElevatorOpen);
    // The compare is <= because a descent in steps of 0.6 need not land exactly on bottomY.
    EXPECT_LE(car->work->position.y, row.bottomY);
    EXPECT_NE(IsControlEnabled(), 0);
    FreeTask(car);
}

TEST(CobbrithElevator, AnActWithoutARowHasNoElevator) {
    ElevatorRow row{};
    EXPECT_FALSE(GetElevatorRow(3, &row));
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithgatesWait);
    Task* car = Make(ShipElevatorExec, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(car, nullptr);
    // After these steps the pointer is good for IsTaskLive alone; the task is already gone, so
    // there is no FreeTask at the end.
    stage.StepLogicFrames(2);
    EXPECT_EQ(IsTaskLive(car), 0) << "it deleted itself";
}

TEST(CobbrithGate, TheGateOpensOnlyFromItsOpenSideAndTheShutterStaysUp) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithgatesWait);
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // Angle 0: the open side is -x. Player 0 10 to the gate's +x side, inside its cylinder: shut.
    Task* gate = Make(Gate1Init, {p->position.x - 10.0f, p->position.y, p->position.z});
    ASSERT_NE(gate, nullptr);
    stage.StepLogicFrames(5);
    EXPECT_EQ(gate->work->mode, kGate1Shut);
    // From the other side it opens, by 0.1 a frame up to 35.
    gate->work->position.x = p->position.x + 10.0f;
    stage.StepLogicFrames(2);
    EXPECT_EQ(gate->work->mode, kGate1Opening);
    // 35 at 0.1 a frame takes 350 frames, so these 360 leave a margin. The check that follows
    // wants the opening to end on the full value and not a step past it.
    stage.StepLogicFrames(360);
    EXPECT_EQ(gate->work->mode, kGate1Open);
    EXPECT_FLOAT_EQ(gate->work->user1.f, kGate1FullOpening);
    FreeTask(gate);

    Task* shutter = CreateTask(kTaskFlagTaskWork, 3, GateSwInit);
    ASSERT_NE(shutter, nullptr);
    shutter->work->position = {p->position.x + 300.0f, p->position.y, p->position.z};
    // The switch number is parameter 3 without its sign and fraction: -9.7 gives 9, where rounding
    // would give 10.
    shutter->work->scale = {0.0f, 0.0f, -9.7f}; // switch 9
    // Taken before the shutter moves, as its open height is checked as a rise from here: twice 31,
    // so 62.
    const float y0 = shutter->work->position.y;
    stage.StepLogicFrames(3);
    EXPECT_EQ(shutter->work->mode, kGateSwShut);
    SetSwitchState(9, 1);
    stage.StepLogicFrames(400);
    EXPECT_EQ(shutter->work->mode, kGateSwOpen);
    EXPECT_FLOAT_EQ(shutter->work->position.y, y0 + 2.0f * 31.0f);
    SetSwitchState(9, 0);
    stage.StepLogicFrames(3);
    EXPECT_EQ(shutter->work->mode, kGateSwOpen) << "it stays open";
    FreeTask(shutter);
}

} // namespace

namespace {

TEST(CobbrithCrane, TheCraneGrabsPlayerZeroReleasesItWhereItGrabbedAndCyclesWhileTheSwitchIsOn) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithgatesWait);
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    const VECTOR start = p->position;
    // Facing angle 0: the claw hangs 6.5 to the crane's -x side; its lowest point (drop -20) at player
    // 0's body.
    Task* crane = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, ClawCraneInit);
    ASSERT_NE(crane, nullptr);
    // The offsets cancel what the crane adds. The 6.5 in x undoes the claw's reach to -x, and in y
    // the claw's own length and the drop of 20 come off again, which leaves the lowest point 6
    // above player 0's origin.
    crane->work->position = {start.x + 6.5f, start.y + 6.0f + kCraneClawBelow + 20.0f, start.z};
    // Parameter 2 is the drop, -20. Parameter 1 is the travel, and 0 here makes the release point
    // equal the grab point.
    crane->work->scale = {0.0f, -20.0f, 0.0f};
    stage.StepLogicFrames(150);
    EXPECT_EQ(crane->work->mode, kCraneIdle) << "switch 7 is off";
    SetSwitchState(7, 1);
    int frames = 0;
    // Both lifting modes end the loop, so a claw that closes on nothing fails at the assert below
    // at once instead of running to the frame limit.
    while (crane->work->mode != kCraneLifting && crane->work->mode != kCraneLiftingEmpty && frames < 400) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(crane->work->mode, kCraneLifting) << "player 0 is grabbed";
    EXPECT_EQ(crane->work->userByte, 1);
    // The frame count carries on from the loop above, so 800 here and 1400 further down are totals
    // since the switch went on, not limits for each phase.
    while (crane->work->mode != kCraneRelease && frames < 800) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(crane->work->mode, kCraneRelease);
    // With parameter 1 = 0 the travel ends at once: it lets go where it grabbed.
    EXPECT_NEAR(crane->work->position.x, start.x + 6.5f, 0.01f);
    EXPECT_NEAR(p->position.x, start.x, 0.5f);
    EXPECT_NEAR(p->position.z, start.z, 0.5f);
    // userByte is 1 while the crane holds player 0, and has to be back at 0 within these frames of
    // letting go.
    stage.StepLogicFrames(45);
    EXPECT_EQ(crane->work->userByte, 0);
    // The switch stays on: after the rest the next cycle begins.
    while (crane->work->mode != kCraneLowering && frames < 1400) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(crane->work->mode, kCraneLowering);
    EXPECT_EQ(GetSwitchState(7), 1);
    FreeTask(crane);
}

TEST(CobbrithCrane, InAct2TheCraneStandsWhereTheLiftRideDropsPlayerZeroAndLandingThereStartsIt) {
    Stage stage(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kCobbrithgatesWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // Cleared first, so that the 1 read at the end shows that the switch was turned on during this
    // run.
    SetSwitchState(7, 0);
    SetPlayerPosition(0, kCargoRideEnd.x, kCobbrithArena.y + 20.0f, kCargoRideEnd.z);
    Task* crane = nullptr;
    int frames = 0;
    // The crane comes from the layout and may not exist on the first frames, so the search is
    // repeated until it succeeds. It matches ClawCraneExec, so a crane that still has
    // ClawCraneInit as its exec is not taken yet.
    for (; frames < 600; ++frames) {
        stage.StepLogicFrames(1);
        for (Task* t = FirstTaskOfLevel(3); crane == nullptr && t != nullptr; t = t->next)
            if (t->exec == ClawCraneExec) crane = t;
        if (crane != nullptr && crane->work->mode == kCraneLifting) break;
    }
    ASSERT_NE(crane, nullptr) << "the layout places it";
    EXPECT_EQ(GetSwitchState(7), 1) << "the contact switch under it";
    EXPECT_EQ(crane->work->mode, kCraneLifting) << "player 0 is grabbed";
}

} // namespace
