// The fortress inside's lifts played headless through the stage harness: the button lift's default
// speed and time and its return from the top, the egg lift's way out by the destination flag (and its
// absence without the gate flag), the turntable's two-bit protocol, the bridge's flag 38 and a player
// carried up by a button lift hanging in the air.
#include "fields/fortress/fidata.h"
#include "fields/fortress/filifts.h"
#include "gamestate.h"
#include "leveltables.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kFortressliftsPlayLevel = 32;

Task* Place(TaskFunc loader, VECTOR at, VECTOR params = {}) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, loader);
    t->work->position = at;
    t->work->scale = params;
    return t;
}

struct LiftStage {
    explicit LiftStage(int32_t character = 0)
        : stage(StageSetup{.level = kFortressliftsPlayLevel, .act = 2, .character = character}) {}
    bool Ready() {
        SetEntrance(0);
        if (!stage.Ready()) return false;
        stage.Step(150);
        return PlayerTaskWorks[0] != nullptr;
    }
    Stage stage;
};

TEST(FortressLifts, AButtonLiftWithoutParametersMovesOneAFrameForOneHundredEightyFramesAndComesBackDown) {
    LiftStage s;
    ASSERT_TRUE(s.Ready());
    Task* lift = Place(ObjectBLift, {150.0f, 0.0f, 150.0f});
    s.stage.StepLogicFrames(1);
    ASSERT_EQ(lift->exec, BLiftExec);
    lift->work->userByte = 1; // player 1 stood on it in the frame before
    s.stage.StepLogicFrames(1);
    EXPECT_EQ(lift->work->mode, FIBLiftRising);
    s.stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(FIBLiftRise(lift), 1.0f);
    EXPECT_FLOAT_EQ(lift->work3->block[0].words[2].f, 1.0f) << "the frame's movement";
    s.stage.StepLogicFrames(179);
    EXPECT_FLOAT_EQ(FIBLiftRise(lift), 180.0f);
    EXPECT_EQ(lift->work->mode, FIBLiftStopped);
    EXPECT_TRUE(FIBLiftAtTop(lift));
    // Nobody on it at the top: after its 10-frame stop it goes back down by itself.
    s.stage.StepLogicFrames(12);
    EXPECT_EQ(lift->work->mode, FIBLiftLowering);
    s.stage.StepLogicFrames(180 + 12);
    EXPECT_FLOAT_EQ(FIBLiftRise(lift), 0.0f);
    EXPECT_EQ(lift->work->mode, FIBLiftWaiting);
    s.stage.StepLogicFrames(30);
    EXPECT_EQ(lift->work->mode, FIBLiftWaiting) << "at the bottom it waits";
}

TEST(FortressLifts, APlayerLandsOnAButtonLiftInTheAirAndRidesItUp) {
    LiftStage s;
    ASSERT_TRUE(s.Ready());
    const VECTOR at{-100.0f, 200.0f, -60.0f}; // far above the floor: only the lift can hold the player
    Task* lift = Place(ObjectBLift, at);
    s.stage.StepLogicFrames(1);
    ASSERT_EQ(lift->exec, BLiftExec);
    const OBJECT* land = FIObject(5);
    ASSERT_NE(land, nullptr);
    ASSERT_NE(land->model, nullptr);
    // The land node sits at the placement (the template's raise less the lift's sink): its top face is the
    // model's highest point above it.
    float top = -1e9f;
    for (uint32_t i = 0; i < land->model->pointCount; ++i)
        top = std::fmax(top, at.y + land->pos.y - 3.0f + land->model->points[i].y * land->scl.y);
    TaskWork* p = PlayerTaskWorks[0];
    p->position = {at.x + 2.0f, top + 4.0f, at.z - 2.0f}; // near a corner of its top
    s.stage.StepLogicFrames(20);
    EXPECT_EQ(lift->work->mode, FIBLiftRising) << "the lift felt the player";
    EXPECT_NEAR(p->position.y, top + FIBLiftRise(lift), 1.0f) << "standing on the lift, not through it";
    s.stage.StepLogicFrames(60);
    EXPECT_GT(FIBLiftRise(lift), 60.0f);
    EXPECT_NEAR(p->position.y, top + FIBLiftRise(lift), 1.0f) << "carried up";
}

TEST(FortressLifts, TheEggLiftLeavesForTheOutsideByTheDestinationFlag) {
    struct Case {
        bool destination;
        int32_t next, entrance;
    };
    for (const Case& c : {Case{false, 29 << 8 | 0, 3}, Case{true, 29 << 8 | 2, 0}}) {
        LiftStage s;
        ASSERT_TRUE(s.Ready());
        SetEventFlag(144);
        if (c.destination) SetEventFlag(145);
        Task* lift = Place(ObjectEggLiftInside, {0.0f, 0.0f, 0.0f});
        s.stage.StepLogicFrames(1);
        ASSERT_EQ(lift->work->mode, FIEggLiftBoarding);
        lift->work->mode = FIEggLiftRising;
        lift->work->user1.f = 99.8f;
        GetGameState().nextLevel = GetGameState().nextAct = 0;
        s.stage.StepLogicFrames(1);
        EXPECT_EQ(lift->work->mode, FIEggLiftDone);
        EXPECT_EQ(GetNextLevelAct(), c.next);
        EXPECT_EQ(GetEntrance(0), c.entrance);
        ClearEventFlag(144);
        ClearEventFlag(145);
    }
}

TEST(FortressLifts, WithoutTheGateFlagTheEggLiftIsAbsent) {
    LiftStage s;
    ASSERT_TRUE(s.Ready());
    ClearEventFlag(144);
    Task* lift = Place(ObjectEggLiftInside, {0.0f, 0.0f, 0.0f});
    s.stage.StepLogicFrames(5);
    EXPECT_EQ(lift->work->mode, FIEggLiftSetup);
    EXPECT_EQ(lift->display, nullptr);
}

TEST(FortressLifts, ASecondTurnRequestDuringATurnIsIgnored) {
    LiftStage s;
    ASSERT_TRUE(s.Ready());
    Task* table = CreateTask(kTaskFlagTaskWork, 3, ObjectRotary);
    s.stage.StepLogicFrames(1);
    uint8_t& byte = GetStoryProgress().eventFlags[kFIFlagRotary];
    byte = 1;
    s.stage.StepLogicFrames(40);
    EXPECT_EQ(table->work->mode, FIRotaryTurning);
    byte |= 1; // the second request
    s.stage.StepLogicFrames(50);
    EXPECT_EQ(table->work->mode, FIRotaryIdle);
    EXPECT_EQ(FIRotaryTurn(table), 21845);
    EXPECT_EQ(byte, 2) << "the request cleared, the finished turn reported";
    s.stage.StepLogicFrames(100);
    EXPECT_EQ(FIRotaryTurn(table), 21845);
}

TEST(FortressLifts, TheBridgeExtendsWhileFlagThirtyEightIsOne) {
    LiftStage s;
    ASSERT_TRUE(s.Ready());
    Task* bridge = Place(ObjectBridge, {0.0f, 0.0f, 0.0f});
    s.stage.StepLogicFrames(1);
    EXPECT_EQ(bridge->work->mode, FIBridgeIn);
    GetStoryProgress().eventFlags[kFIFlagBridge] = 1;
    s.stage.StepLogicFrames(1);
    EXPECT_EQ(bridge->work->mode, FIBridgeExtending);
    s.stage.StepLogicFrames(200);
    EXPECT_EQ(bridge->work->mode, FIBridgeOut);
    EXPECT_FLOAT_EQ(FIAnimationFrame(bridge), 99.99f);
    GetStoryProgress().eventFlags[kFIFlagBridge] = 0;
    s.stage.StepLogicFrames(202);
    EXPECT_EQ(bridge->work->mode, FIBridgeIn);
    EXPECT_FLOAT_EQ(FIAnimationFrame(bridge), 0.0f);
}

} // namespace
