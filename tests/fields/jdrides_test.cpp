// The jungle field's rides played headless through the stage harness: which carts exist, boarding on
// two frames of contact in the seat, the 120-frame ride and its level change, the swing doors that open
// before a riding cart, and the station train's departure and announcement.
#include "collision/collision.h"
#include "fields/jungle/jdrides.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kJdridesIntroFrames = 230;
constexpr uint8_t kJdridesSetFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kNear = 0x100;

Task* Place(TaskFunc load, VECTOR at, float param0) {
    Task* t = CreateTask(kJdridesSetFlags, 3, load);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    t->work->scale = {param0, 0.0f, 0.0f};
    return t;
}

void PutPlayer(VECTOR at) {
    PlayerTaskWorks[0]->position = at;
}

// The contact the collision pass leaves when player 1 stands on the cart's floor shape.
void StandOn(Task* cart) {
    CollisionInfo* c = cart->work->collision;
    c->flags |= CollisionRestedOn;
    c->lastOwnShape = 0;
    c->lastPartnerShape = 0;
    c->lastPartner = PlayerTaskWorks[0]->collision;
}

enum : uint8_t { Waiting = 0, Boarding = 1, Riding = 2 };

// Kipo without his cart flag: the kind-1 cart is there, the kind-0 cart is not; with the flag both are.
TEST(JDRides, KindOneCartForEveryoneTheOthersNeedTheCartFlag) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 2});
    ASSERT_TRUE(stage.Ready());
    ClearEventFlag(216);
    stage.StepLogicFrames(kJdridesIntroFrames);
    for (bool flag : {false, true}) {
        if (flag) SetEventFlag(216);
        for (float kind : {0.0f, 1.0f}) {
            Task* cart = Place(JDCartLoad, {0.0f, 0.0f, 0.0f}, kind);
            ASSERT_NE(cart, nullptr);
            stage.StepLogicFrames(1);
            PutPlayer(cart->work->position);
            stage.StepLogicFrames(1);
            const bool present = kind == 1.0f || flag;
            EXPECT_EQ((cart->work->flags & kNear) != 0, present) << "kind " << kind << " flag " << flag;
            FreeTask(cart);
        }
    }
    ClearEventFlag(216);
}

// Two consecutive frames of contact in the seat board; the bar closes, the ride runs 120 frames and the
// level change to act 2 (entrance 0) comes on the 120th. A cart door on the way opens only while the
// cart rides and a player is within 30.
TEST(JDRides, BoardingOnTwoFramesRideOf120FramesAndTheDoorsOpenForIt) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(155);
    stage.StepLogicFrames(kJdridesIntroFrames);
    Task* cart = Place(JDCartLoad, {0.0f, 0.0f, 0.0f}, 0.0f);
    ASSERT_NE(cart, nullptr);
    stage.StepLogicFrames(1);
    const VECTOR at = cart->work->position;
    EXPECT_FLOAT_EQ(at.x, 900.0f) << "placed on its rail's first key";
    const VECTOR seat = {at.x - 1.25f, at.y + 5.0f, at.z - 0.15f};
    Task* door = Place(JDCartDoorLoad, {seat.x + 20.0f, seat.y, seat.z}, 0.0f);
    ASSERT_NE(door, nullptr);
    PutPlayer({seat.x + 40.0f, seat.y, seat.z}); // out of the seat: contact alone does not board
    StandOn(cart);
    stage.StepLogicFrames(1);
    StandOn(cart);
    stage.StepLogicFrames(1);
    EXPECT_EQ(cart->work->subMode, Waiting);
    PutPlayer(seat);
    StandOn(cart);
    stage.StepLogicFrames(1);
    EXPECT_EQ(cart->work->subMode, Waiting) << "one frame";
    PutPlayer(seat);
    StandOn(cart);
    stage.StepLogicFrames(1);
    ASSERT_EQ(cart->work->subMode, Boarding) << "the second frame";
    EXPECT_EQ(CartDoorShouldOpen(door), 0);
    int frames = 0;
    while (cart->work->subMode == Boarding && frames < 100) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(cart->work->subMode, Riding);
    EXPECT_EQ(JDCartRiding(), 1);
    GetGameState().nextLevel = GetGameState().nextAct = 0;
    SetEntrance(9);
    stage.StepLogicFrames(5);
    EXPECT_EQ(door->work->mode, 0) << "opening while the cart rides and player 1 is near";
    stage.StepLogicFrames(114);
    EXPECT_EQ(GetEntrance(0), 9) << "not before the 120th frame";
    stage.StepLogicFrames(1);
    EXPECT_EQ(GetNextLevelAct(), 33 << 8 | 2);
    EXPECT_EQ(GetEntrance(0), 0);
    FreeTask(cart);
    EXPECT_EQ(JDCartRiding(), 0) << "the destructor lowers the flag";
    EXPECT_GE(door->work->mode, 2) << "closing once the cart has gone by";
    FreeTask(door);
    ClearEventFlag(155);
    SetEntrance(0);
}

enum : uint8_t { TrainWaiting = 1, TrainNoService = 2, TrainClosing = 3, TrainDeparting = 5 };

// With the service open a player standing in a doorway is carried off: the doors close, and on the
// 130th frame of the departure the game goes to the city (26, 1, entrance 3).
TEST(JDRides, TrainClosesOnAPlayerInTheDoorwayAndLeavesOnFrame130) {
    Stage stage(StageSetup{.level = 33, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(161);
    stage.StepLogicFrames(kJdridesIntroFrames);
    const VECTOR p = PlayerTaskWorks[0]->position;
    Task* train = Place(JDTrainLoad, {p.x, p.y - 1.0f, p.z}, 0.0f);
    ASSERT_NE(train, nullptr);
    stage.StepLogicFrames(1);
    EXPECT_EQ(train->work->mode, TrainWaiting);
    GetGameState().nextLevel = GetGameState().nextAct = 0;
    SetEntrance(9);
    int frames = 0;
    while (train->work->mode != TrainDeparting && frames < 200) {
        PutPlayer(p);
        stage.StepLogicFrames(1);
        ++frames;
    }
    ASSERT_EQ(train->work->mode, TrainDeparting);
    stage.StepLogicFrames(129);
    EXPECT_EQ(GetEntrance(0), 9);
    stage.StepLogicFrames(1);
    EXPECT_EQ(GetNextLevelAct(), 26 << 8 | 1);
    EXPECT_EQ(GetEntrance(0), 3);
    FreeTask(train);
    ClearEventFlag(161);
    SetEntrance(0);
}

// Without the service (Kipo lacks flag 220) the train stands shut and the station announcement of the
// act's train says so (voice 1657); with it (Torvo, flag 161) the doors stand open and it says 1655.
TEST(JDRides, TrainShutWithoutTheServiceAndTheAnnouncementSaysSo) {
    struct Case {
        int32_t character, flag;
        bool open;
        int32_t voice;
    };
    for (const Case& c : {Case{2, 220, false, 1657}, Case{0, 161, true, 1655}}) {
        PlayVoice(-1);
        Stage stage(StageSetup{.level = 33, .act = 0, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        if (c.open)
            SetEventFlag(c.flag);
        else
            ClearEventFlag(c.flag);
        stage.StepLogicFrames(kJdridesIntroFrames);
        EXPECT_EQ(GetLastVoiceRequest(), c.voice) << "character " << c.character;
        const VECTOR p = PlayerTaskWorks[0]->position;
        Task* train = Place(JDTrainLoad, {p.x + 400.0f, p.y, p.z}, 0.0f);
        ASSERT_NE(train, nullptr);
        stage.StepLogicFrames(1);
        EXPECT_EQ(train->work->mode, c.open ? TrainWaiting : TrainNoService);
        EXPECT_EQ(TrainServiceOpen(), c.open ? 1 : 0);
        FreeTask(train);
        ClearEventFlag(c.flag);
    }
}

} // namespace
