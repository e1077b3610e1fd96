// The fortress outside's machines played headless through the stage harness on act 0's deck: the
// monorail and its station with and without the monorail flag, the egg lift and the deck gate with and
// without the egg-lift flag, and the deck cannon's shot.
#include "content/fortress.h"
#include "fields/fortress/fkcannon.h"
#include "fields/fortress/fkegglift.h"
#include "fields/fortress/fkfield.h"
#include "fields/fortress/fkmonorail.h"
#include "fields/fortress/fkplatforms.h"
#include "fields/fortress/fkprops.h"
#include "gamestate.h"
#include "leveltables.h"
#include "modedispatch.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kTorvoMonorail = 143, kTorvoEggLift = 144;

// Searches task levels 0 to 8 in order and returns the first task running `exec`, or null. When
// several tasks share an exec function the later ones are not seen.
Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Act 0 entered at entrance 0 (an earlier ride leaves its entrance behind).
StageSetup Deck(int32_t act = 0, int32_t mode = 9) {
    SetEntrance(0);
    return StageSetup{.level = 29, .act = act, .character = 0, .mode = mode};
}

// Steps one logic frame at a time until `done` holds; the frames stepped, or -1 past `limit`.
template <class F> int32_t FramesUntil(Stage& stage, int32_t limit, F done) {
    // The step comes before the test, so a condition that already holds gives 1 and not 0, and a
    // timeout's -1 fails the callers' greater-than-zero checks. `done` runs once per stepped
    // frame, which lets tests count frames or move the player inside it.
    for (int32_t n = 1; n <= limit; ++n) {
        stage.StepLogicFrames(1);
        if (done()) return n;
    }
    return -1;
}

// The placed object running `exec` once the set manager has spawned it (null when it never does).
Task* Spawned(Stage& stage, TaskFunc exec) {
    // Does not step at all when the task already exists, so a caller's frame counts are not
    // shifted by the lookup.
    for (int32_t i = 0; i < 60 && FindTask(exec) == nullptr; ++i)
        stage.StepLogicFrames(1);
    return FindTask(exec);
}

TEST(FortressObjectsPlay, WithoutTheMonorailFlagThereIsNoTrainAndTheStationStaysDark) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* station = Spawned(stage, FKStationExec);
    ASSERT_NE(station, nullptr);
    Task* monorail = Spawned(stage, FKMonorailExec);
    ASSERT_NE(monorail, nullptr) << "the placement is there";
    // The placement's task runs, but without the flag it has built neither rail nor cars. The
    // press set below must then leave the station in its dark mode.
    EXPECT_EQ(FKMonorailRail(monorail), nullptr) << "nothing of it exists";
    EXPECT_EQ(CountTasksWithExec(FKMonorailCarFrontExec) + CountTasksWithExec(FKMonorailCarRearExec), 0);
    station->work->flags |= kFKStationPressed; // a step on the button
    stage.Step(60);
    EXPECT_EQ(station->work->mode, 2) << "dark";
    EXPECT_EQ(station->work->flags & kFKStationReady, 0);
    EXPECT_EQ(FKGetFlagByte(kFKFlagMonorailCalled), 0) << "the button does nothing";
}

TEST(FortressObjectsPlay, TheStationCallsTheTrainWhichTakesARiderIntoTheFortress) {
    Stage stage(Deck(0, kTopModeField));
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(kTorvoMonorail);
    stage.Step(200);
    Task* station = Spawned(stage, FKStationExec);
    Task* monorail = Spawned(stage, FKMonorailExec);
    ASSERT_NE(station, nullptr);
    ASSERT_NE(monorail, nullptr);
    FKRail* rail = FKMonorailRail(monorail);
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(monorail->work->mode, FKMonorailWaiting);
    EXPECT_FLOAT_EQ(rail->total, 590.0f) << "the last stretch is not measured";
    EXPECT_EQ(station->work->mode, 1) << "ready";

    station->work->flags |= kFKStationPressed; // one step on the button; nothing clears it
    // The call goes through in stages: 21 frames until the station reaches mode 4, 16 more until
    // the called flag is 1, then one further step for the monorail to start arriving.
    EXPECT_EQ(FramesUntil(stage, 60, [&] { return station->work->mode == 4; }), 21) << "the press";
    EXPECT_EQ(FramesUntil(stage, 60, [] { return FKGetFlagByte(kFKFlagMonorailCalled) == 1; }), 16);
    stage.Step(1);
    EXPECT_EQ(monorail->work->mode, FKMonorailArriving);
    ASSERT_GT(FramesUntil(stage, 600, [&] { return rail->doorState == FKDoorOpening; }), 0);
    EXPECT_EQ(monorail->work->mode, FKMonorailOpen);
    EXPECT_FLOAT_EQ(rail->position, 480.0f) << "it stops at the act's end";
    // The wait above ended on the frame in which the opening began. That frame belongs to the 21 +
    // 54 = 75 but has already been stepped, so 74 are left to count here.
    EXPECT_EQ(FramesUntil(stage, 200, [&] { return rail->openness == 1.0f; }), 21 + 54 - 1)
        << "fully open 21 + 54 frames after opening starts (counting the frame it started)";

    // Player 1 steps into the front car.
    ASSERT_NE(rail->front, nullptr);
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // The player is put back into the front car after every step, 38 below its origin, so that his
    // own movement cannot carry him out before the monorail has noticed a rider.
    const int32_t closing = FramesUntil(stage, 10, [&] {
        p->position = {rail->front->work->position.x, rail->front->work->position.y - 38.0f,
                       rail->front->work->position.z};
        return monorail->work->mode == FKMonorailClosing;
    });
    ASSERT_GT(closing, 0);
    EXPECT_EQ(FKMonorailRidingCar(), 1);
    ASSERT_GT(FramesUntil(stage, 80, [&] { return monorail->work->mode == FKMonorailDeparting; }), 0);
    // The next level and act are packed into one number, level * 256 + act: 32 << 8 | 1 is 8193,
    // level 32 and act 1. The 60 departure frames pass first and the 61st shows the request.
    const int32_t leave = FramesUntil(stage, 100, [] { return GetNextLevelAct() == (32 << 8 | 1); });
    EXPECT_EQ(leave, 61) << "60 departure frames";
    EXPECT_EQ(GetEntrance(0), 2);
}

TEST(FortressObjectsPlay, TheMonorailIdlesOutsideActsZeroAndOne) {
    Stage stage(Deck(2));
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(kTorvoMonorail);
    stage.Step(200);
    // The monorail flag is set, so the act alone must be what keeps this task idle. It is created
    // by hand so that the test does not depend on a placement in act 2.
    Task* monorail = CreateTask(kTaskFlagTaskWork, 3, FKMonorailExec);
    ASSERT_NE(monorail, nullptr);
    stage.Step(2);
    EXPECT_EQ(monorail->work->mode, FKMonorailIdle);
    EXPECT_EQ(FKMonorailRail(monorail), nullptr);
}

TEST(FortressObjectsPlay, WithoutTheEggLiftFlagTheLiftIsGoneAndTheGateShut) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* lift = Spawned(stage, FKEggLiftExec);
    Task* gate = Spawned(stage, FKGateExec);
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(FKEggLiftCollides(lift));
    EXPECT_EQ(lift->work->flags & 0x100, 0) << "not solid";
    EXPECT_EQ(gate->work->mode, FKGateClosed);
    EXPECT_FLOAT_EQ(FKGateOpeningOf(gate), 0.0f);
    // A gate swing takes 50 frames each way.
    FKSetFlagByte(kFKFlagGateCommand, 4);
    // Command 4 opens the gate and command 3 shuts it. Each wait begins right after its command is
    // written, so the 50 frames include the one in which the gate first sees it.
    EXPECT_EQ(FramesUntil(stage, 80, [&] { return gate->work->mode == FKGateOpen; }), 50);
    FKSetFlagByte(kFKFlagGateCommand, 3);
    EXPECT_EQ(FramesUntil(stage, 80, [&] { return gate->work->mode == FKGateClosed; }), 50);
}

TEST(FortressObjectsPlay, TheEggLiftTakesARiderDownInNinetyNineFrames) {
    Stage stage(Deck(0, kTopModeField));
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(kTorvoEggLift);
    stage.Step(200);
    Task* lift = Spawned(stage, FKEggLiftExec);
    Task* gate = Spawned(stage, FKGateExec);
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->work->mode, FKGateOpen) << "the act's set-up opened it";
    EXPECT_EQ(lift->work->mode, FKLiftWaiting);
    EXPECT_FLOAT_EQ(FKEggLiftLevel(lift), 0.99f);
    EXPECT_TRUE(FKEggLiftCollides(lift));
    // Player 1 steps onto the lift (the set-up's command asks a rider to step off first: it arrives
    // from elsewhere).
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    p->position = {kFortressLiftX + 2.0f, kFortressLiftY + 12.0f, kFortressLiftZ};
    ASSERT_GT(FramesUntil(stage, 200, [&] { return lift->work->mode == FKLiftRidingDown; }), 0);
    // 99 frames of sinking (level strictly between 0 and 0.99); the step that takes it to 0 asks for the
    // level change.
    int32_t collidingFrames = 0, sinkingFrames = 0;
    // Both counters sit inside the condition because it runs once per frame. The frame that brings
    // the level to 0 is not counted as sinking, yet it is the one that ends the wait, hence 99 + 1
    // = 100 frames.
    const int32_t down = FramesUntil(stage, 200, [&] {
        collidingFrames += FKEggLiftCollides(lift) ? 1 : 0;
        const float level = FKEggLiftLevel(lift);
        sinkingFrames += level > 0.0f && level < 0.99f ? 1 : 0;
        return GetNextLevelAct() == (32 << 8 | 1);
    });
    EXPECT_EQ(sinkingFrames, 99);
    EXPECT_EQ(down, sinkingFrames + 1);
    EXPECT_EQ(collidingFrames, 0) << "no collision below level 0.98";
    // The monorail also leads to level 32, act 1. The entrance tells the two arrivals apart: 8 for
    // the lift, 2 for the train.
    EXPECT_EQ(GetEntrance(0), 8);
}

TEST(FortressObjectsPlay, ANegativeLaunchSpeedShootsAtZero) {
    Stage stage(Deck());
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    Task* placed = Spawned(stage, FKCannonExec);
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(FKCannonParamsOf(placed), nullptr);
    EXPECT_FLOAT_EQ(FKCannonParamsOf(placed)->speed, 5.0f);
    EXPECT_EQ(FKCannonParamsOf(placed)->elevation, 0x2000);
    // A second cannon placed with speed -3, run by the set manager's call.
    Task* cannon = CreateTask(kTaskFlagTaskWork, 3, FKCannonLoader);
    ASSERT_NE(cannon, nullptr);
    cannon->work->position = {kFortressCannonX + 60.0f, kFortressCannonY, kFortressCannonZ};
    cannon->work->angle = {0x1000, 0x4000, 0};
    // The loader takes the launch speed from the placement's scale.x and the heading from its
    // angle.y, so -3 has to come out as 0 while 0x4000 comes through unchanged.
    cannon->work->scale = {-3.0f, 0.0f, 0.0f};
    stage.Step(1);
    ASSERT_NE(FKCannonParamsOf(cannon), nullptr);
    EXPECT_FLOAT_EQ(FKCannonParamsOf(cannon)->speed, 0.0f);
    EXPECT_EQ(FKCannonParamsOf(cannon)->heading, 0x4000);
    // Torvo in the placed cannon's barrel: loaded, aimed and shot.
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // The player is held in the barrel frame by frame until the cannon starts loading; after that
    // the cannon is left to run on its own.
    const int32_t loaded = FramesUntil(stage, 30, [&] {
        p->position = {kFortressCannonX, kFortressCannonY + 5.0f, kFortressCannonZ};
        return placed->work->mode == FKCannonLoading;
    });
    ASSERT_GT(loaded, 0);
    ASSERT_GT(FramesUntil(stage, 120, [&] { return placed->work->mode == FKCannonFired; }), 0);
    EXPECT_EQ(FKCannonLoaded(placed), 1);
    EXPECT_EQ(FKCannonBarrel(placed), 0x2000);
    EXPECT_EQ(FramesUntil(stage, 100, [&] { return placed->work->mode == FKCannonIdle; }), 62);
}

TEST(FortressObjectsPlay, TheParkedBiplaneIsThereOnlyWhileFlyingAndNotGone) {
    struct Case {
        int32_t flag; // story flag set first: 0 none, 146 biplane gone, 147 fortress down
        bool there;
    };
    for (const Case& c : {Case{0, true}, Case{146, false}, Case{147, false}}) {
        Stage stage(Deck());
        ASSERT_TRUE(stage.Ready());
        if (c.flag != 0) SetEventFlag(c.flag);
        stage.Step(200);
        Task* biplane = Spawned(stage, FKBiplaneExec);
        ASSERT_NE(biplane, nullptr);
        // The task is spawned in all three cases, so finding it says nothing about the biplane. A
        // null user0 is what marks it as absent.
        EXPECT_EQ(biplane->work->user0.p != nullptr, c.there) << "its land object, flag " << c.flag;
    }
}

TEST(FortressObjectsPlay, TheEggSeatStartsByTheEntranceAndTheCapsuleLaunchesArrivals) {
    for (const int32_t entrance : {0, 1}) {
        Stage stage(StageSetup{.level = 29, .act = 3, .character = 0, .entrance = entrance});
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        Task* seat = Spawned(stage, FKEggSeatExec);
        ASSERT_NE(seat, nullptr);
        EXPECT_FLOAT_EQ(seat->work->position.x, entrance == 0 ? -80.0f : 0.0f);
        EXPECT_FLOAT_EQ(seat->work->position.y, 98.0f) << "its placement is ignored";
        EXPECT_EQ(seat->work->mode, FKSeatWaiting);
    }
    Stage stage(StageSetup{.level = 29, .act = 5, .character = 0, .entrance = 1});
    ASSERT_TRUE(stage.Ready());
    Task* cap = nullptr;
    // Steps one frame at a time because the launch is over after about a dozen frames, and a long
    // step like the one used for the seat could run past it.
    for (int32_t i = 0; i < 400 && cap == nullptr; ++i) {
        stage.StepLogicFrames(1);
        cap = FindTask(FKEggCapExec);
    }
    ASSERT_NE(cap, nullptr);
    // The task may be found while still in mode 0, before it has chosen between launching and
    // standing still. One more frame lets it choose.
    if (cap->work->mode == 0) stage.StepLogicFrames(1);
    ASSERT_EQ(cap->work->mode, FKCapLaunching) << "arrived through entrance 1";
    EXPECT_EQ(FramesUntil(stage, 30, [&] { return cap->work->mode == FKCapStill; }), 12)
        << "11 frames with the shape off, then it comes back";
    // Puts the entrance back to 0, since the 1 used for this arrival would otherwise stay set for
    // whatever runs next.
    SetEntrance(0);
}

} // namespace
