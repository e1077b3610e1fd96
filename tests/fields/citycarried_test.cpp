// The city's carried objects, the key blocks, the egg stand and the shop fence, run as the task manager
// runs set objects with player 1 placed by hand and the hold marked as the player core marks it.
#include "cityobjectrun.h"
#include "content/cityitems.h"
#include "fields/city/citycarried.h"
#include "fields/city/cityeggstand.h"
#include "gamestate.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using cityobjects::FramesIn;
using cityobjects::Place;
using cityobjects::PlacePlayer;
using cityobjects::ResetGame;
using cityobjects::Steps;
using stageharness::Stage;
using stageharness::StageSetup;

constexpr VECTOR kSeat{kCityEggSeatX, 0.0f, kCityEggSeatZ};
constexpr VECTOR kElsewhere{kCityEggSeatX + 40.0f, 0.0f, kCityEggSeatZ};

void Hold(Task* t, bool on) {
    if (on)
        t->work->flags |= kHeldFlag;
    else
        t->work->flags = static_cast<uint16_t>(t->work->flags & ~kHeldFlag);
}

// The layout's real egg in the running city (area 0's land under it).
Task* LayoutEgg(int32_t type) {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == CarriedExec && static_cast<int32_t>(t->work->value) == type) return t;
    return nullptr;
}

TEST(CarriedEggPlay, ADroppedEggVanishesAfter1800FramesUnlessSeated) {
    for (bool seat : {false, true}) {
        Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        // Past the title card. (On some frames an egg put down on the seat sinks through the stand's moving
        // top and is lost; the check below is made on a frame where it settles.)
        stage.StepLogicFrames(210);
        Task* egg = LayoutEgg(kCarryRealEgg);
        ASSERT_NE(egg, nullptr);
        // Player 1 stays by the egg, so that it never ranges out.
        PlayerTaskWorks[0]->position = {egg->work->position.x + 20.0f, 0.0f, egg->work->position.z};
        Hold(egg, true);
        stage.StepLogicFrames(1);
        ASSERT_EQ(egg->work->mode, kCarriedHeld);
        EXPECT_EQ(GetPlayerCarryType(0), kCarryRealEgg);
        if (seat) egg->work->position = {kCityEggSeatX + 1.0f, egg->work->position.y, kCityEggSeatZ};
        Hold(egg, false);
        stage.StepLogicFrames(1);
        ASSERT_EQ(egg->work->mode, kCarriedDropped);
        EXPECT_EQ(GetPlayerCarryType(0), 0);
        Task* fake = LayoutEgg(kCarryFakeEgg);
        ASSERT_NE(fake, nullptr);
        int32_t frames = 0;
        while (egg->exec == CarriedExec && frames < kDroppedFrames + 100) {
            stage.StepLogicFrames(1);
            ++frames;
        }
        if (seat) {
            EXPECT_EQ(egg->exec, CarriedExec) << "a seated egg never times out";
            EXPECT_EQ(GetEventFlag(kEggSeatFlag), 1);
            EXPECT_EQ(RealEggLost(), 0);
            continue;
        }
        EXPECT_EQ(frames, kDroppedFrames + 1) << "deleted once above 1800 frames";
        EXPECT_EQ(RealEggLost(), 1);
        EXPECT_EQ(GetEventFlag(kEggSeatFlag), 0);
        stage.StepLogicFrames(1);
        EXPECT_NE(fake->exec, CarriedExec) << "the fake egg goes with the lost real one";
    }
}

TEST(CarriedEgg, TheSeatTestNeedsAreaZeroTheSpotAndALowEgg) {
    struct Case {
        int32_t area;
        float dx, y;
        bool on;
    };
    const Case cases[] = {{0, 0.0f, 0.0f, true},
                          {0, 4.9f, 16.9f, true},
                          {0, 5.0f, 0.0f, false},
                          {0, 0.0f, 17.0f, false},
                          {1, 0.0f, 0.0f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsOnEggSeat(c.area, kCityEggSeatX + c.dx, c.y, kCityEggSeatZ), c.on)
            << c.area << " " << c.dx;
    // Taking a seated egg clears the stand's flag.
    ResetGame(0);
    PlacePlayer(kSeat);
    Task* egg = Place(FakeEggLoad, kSeat);
    Steps(2);
    ASSERT_EQ(GetEventFlag(kEggSeatFlag), 1);
    Hold(egg, true);
    TaskExecAll();
    EXPECT_EQ(GetEventFlag(kEggSeatFlag), 0);
}

TEST(KeyBlocks, LoadingAWaitingBlockClearsFlagZeroAndBothKeysSet454) {
    ResetGame(0);
    PlacePlayer({130.0f, 0.0f, 100.0f}, 7);
    SetEventFlag(kFirstBlockFlag);
    Task* a = Place(KeyBlockLoad, {100.0f, 0.0f, 100.0f}, {20.0f, 0.0f, 0.0f});
    EXPECT_EQ(a->work->mode, KeyBlockWaiting);
    EXPECT_EQ(GetEventFlag(kFirstBlockFlag), 0) << "cleared even when set before";
    Task* b = Place(KeyBlockLoad, {160.0f, 0.0f, 100.0f}, {20.0f, 0.0f, 0.0f});
    Steps(3);
    ASSERT_NE(a->child, nullptr);
    // Put each key back into its block.
    for (Task* block : {a, b}) {
        block->child->work->position = block->work->position;
        Steps(2);
        EXPECT_EQ(block->work->mode, KeyBlockComplete);
    }
    EXPECT_EQ(GetEventFlag(kFirstBlockFlag), 1);
    EXPECT_EQ(GetEventFlag(kBlocksDoneFlag), 1);
    // With 454 set, every later block loads complete; for other characters always.
    Task* c = Place(KeyBlockLoad, {220.0f, 0.0f, 100.0f});
    EXPECT_EQ(c->work->mode, KeyBlockComplete);
    EXPECT_EQ(c->child, nullptr);
}

TEST(EggStand, FollowsFlagThreeAndFlag79ForcesIt) {
    ResetGame(0);
    PlacePlayer(kElsewhere);
    SetEventFlag(kEggSeatFlag);
    Task* stand = Place(EggStandLoad, kSeat);
    EXPECT_EQ(GetEventFlag(kEggSeatFlag), 0) << "without flag 79 the loader clears it";
    SetEventFlag(kEggSeatFlag);
    TaskExecAll();
    EXPECT_EQ(stand->work->mode, kEggStandSinking);
    FramesIn(stand);
    EXPECT_EQ(stand->work->mode, kEggStandDown);
    EXPECT_FLOAT_EQ(stand->work->scale.y, -kStandSink);
    ResetGame(0);
    PlacePlayer(kElsewhere);
    SetEventFlag(79);
    Place(EggStandLoad, kSeat);
    EXPECT_EQ(GetEventFlag(kEggSeatFlag), 1) << "flag 79 forces it on";
}

TEST(ShopFence, FoldsWhenTheEggIsTakenAndReversesFromTheStageItIsIn) {
    ResetGame(0);
    PlacePlayer(kElsewhere);
    SetEventFlag(kEggSeatFlag);
    Task* fence = Place(ShopFenceLoad, kSeat);
    Steps(3);
    EXPECT_EQ(fence->work->mode, kShopFenceRaised);
    float parts[3], boxes[3];
    GetShopFenceHeights(parts, boxes);
    EXPECT_EQ(parts[0], kFenceBaseRaised);
    EXPECT_EQ(boxes[2], 35.25f);
    ClearEventFlag(kEggSeatFlag);
    Steps(25); // the sibling down 10, then the second stage
    EXPECT_EQ(fence->work->mode, kShopFenceFold2);
    SetEventFlag(kEggSeatFlag);
    TaskExecAll();
    EXPECT_EQ(fence->work->mode, kShopFenceUnfold2) << "laid back while folding: it rises from its stage";
    ClearEventFlag(kEggSeatFlag);
    Steps(200);
    EXPECT_EQ(fence->work->mode, kShopFenceFolded);
    GetShopFenceHeights(parts, boxes);
    EXPECT_EQ(parts[0], kFenceBaseLowered);
    EXPECT_EQ(boxes[0], 25.25f);
    EXPECT_EQ(boxes[1], 15.25f);
    EXPECT_EQ(boxes[2], 5.25f);
    SetEventFlag(kEggSeatFlag);
    Steps(200);
    EXPECT_EQ(fence->work->mode, kShopFenceRaised);
}

} // namespace
