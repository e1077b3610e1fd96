// The fortress inside's monorail played headless through the stage harness: the call, the arrival under
// the camera that extends the bridge, the rider boxes of the two cars, the departure that waits for the
// shut doors and the way out without the destination flag.
#include "fields/fortress/fimonorail.h"
#include "fields/fortress/fkmonorail.h"
#include "gamestate.h"
#include "leveltables.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kTorvoMonorail = 143;

TEST(FortressMonorail, TheCalledTrainStopsOpensTakesTheRearRiderAndLeavesForTheDeck) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 32, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    SetEventFlag(kTorvoMonorail);
    Task* train = CreateTask(kTaskFlagTaskWork, 3, ObjectMonorailInside);
    stage.StepLogicFrames(2);
    ASSERT_EQ(train->work->mode, FIMonorailAway);
    FKRail* rail = FKMonorailRail(train);
    ASSERT_NE(rail, nullptr);
    GetStoryProgress().eventFlags[39] = 1;
    stage.StepLogicFrames(1);
    EXPECT_EQ(train->work->mode, FIMonorailArriving);
    for (int32_t f = 0;
         f < 900 && !(train->work->mode == FIMonorailAtPlatform && rail->doorState == FKDoorOpenHeld); ++f)
        stage.StepLogicFrames(1);
    ASSERT_EQ(train->work->mode, FIMonorailAtPlatform);
    EXPECT_FLOAT_EQ(rail->position, kFIMonorailStop);
    EXPECT_EQ(GetStoryProgress().eventFlags[38], 1) << "the arrival camera extended the bridge";

    // The rider boxes: the rear car's floor lies 0.3 lower than the front car's.
    struct Case {
        float y;
        bool front, rear;
    };
    ASSERT_NE(rail->front, nullptr);
    ASSERT_NE(rail->rear, nullptr);
    // Beside the cars first, so that both count player 1 as near.
    const VECTOR beside = rail->rear->work->position;
    PlayerTaskWorks[0]->position = {beside.x + 40.0f, beside.y - 40.0f, beside.z + 20.0f};
    stage.StepLogicFrames(1);
    ASSERT_EQ(train->work->mode, FIMonorailAtPlatform);
    for (const Case& c : {Case{-45.2f, true, true}, Case{-45.45f, false, true}, Case{-45.7f, false, false}}) {
        for (Task* car : {rail->front, rail->rear}) {
            const VECTOR at = car->work->position;
            PlayerTaskWorks[0]->position = {at.x, at.y + c.y, at.z};
            EXPECT_EQ(FIIsPlayerInCar(car) != 0, car == rail->front ? c.front : c.rear) << c.y;
        }
    }

    // In the rear car: the doors close; the departure waits for them even when the timer has run out.
    const VECTOR rear = rail->rear->work->position;
    PlayerTaskWorks[0]->position = {rear.x, rear.y - 40.0f, rear.z};
    stage.StepLogicFrames(1);
    ASSERT_EQ(train->work->mode, FIMonorailClosing);
    EXPECT_EQ(FIMonorailRider(train), 2);
    train->work->userWord = 1;
    rail->doorState = FKDoorClosing;
    rail->openness = 1.0f;
    stage.StepLogicFrames(5);
    EXPECT_EQ(train->work->mode, FIMonorailClosing);
    for (int32_t f = 0; f < 200 && train->work->mode == FIMonorailClosing; ++f)
        stage.StepLogicFrames(1);
    EXPECT_EQ(rail->doorState, FKDoorClosedHeld);
    EXPECT_EQ(train->work->mode, FIMonorailDeparting);
    GetGameState().nextLevel = GetGameState().nextAct = 0;
    stage.StepLogicFrames(62);
    EXPECT_EQ(GetNextLevelAct(), 29 << 8 | 0);
    EXPECT_EQ(GetEntrance(0), 5);
    ClearEventFlag(kTorvoMonorail);
}

TEST(FortressMonorail, OneFrameOnTheStationButtonCallsTheTrain) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 32, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    SetEventFlag(kTorvoMonorail);
    Task* station = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, ObjectStationInside);
    station->work->position = {200.0f, 0.0f, -200.0f};
    stage.StepLogicFrames(3);
    station->work->flags |= kFKStationPressed; // what the button child sets when stood on
    int32_t frames = 0;
    while (GetStoryProgress().eventFlags[39] == 0 && frames < 100) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(GetStoryProgress().eventFlags[39], 1);
    EXPECT_GE(frames, 21);
    EXPECT_LE(frames, 21 + 17);
    EXPECT_EQ(station->work->flags & kFKStationLampLit, 0);
    ClearEventFlag(kTorvoMonorail);
}

TEST(FortressMonorail, WithoutTheMonorailFlagNothingHappens) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 32, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    ClearEventFlag(kTorvoMonorail);
    Task* train = CreateTask(kTaskFlagTaskWork, 3, ObjectMonorailInside);
    stage.StepLogicFrames(5);
    EXPECT_EQ(train->work->mode, FIMonorailSetup);
    EXPECT_EQ(FKMonorailRail(train), nullptr);
}

} // namespace
