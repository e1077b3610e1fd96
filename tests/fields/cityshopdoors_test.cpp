// The city's sliding, swing and double swing doors and the station gate, run as the task manager runs
// set objects with player 1 placed by hand and touches marked as the collision pass marks them.
#include "cityobjectrun.h"
#include "fields/city/cityshopdoors.h"
#include "gamestate.h"
#include "task.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using cityobjects::FramesIn;
using cityobjects::Place;
using cityobjects::PlacePlayer;
using cityobjects::ResetGame;
using cityobjects::Steps;
using cityobjects::TouchByPlayer;

// Doors stand here. The away point below is 100 further along z.
constexpr VECTOR kAt{100.0f, 0.0f, 200.0f};
constexpr VECTOR kAway{100.0f, 0.0f, 300.0f}; // out of every trigger, within range

TEST(SlidingDoor, StaysOpenForAPlayerInsideAndHoldsNinetyFramesAfterTheyLeave) {
    ResetGame(3);
    PlacePlayer(kAt);
    Task* door = Place(WzbDoorLoad, kAt);
    TaskExecAll();
    ASSERT_EQ(door->work->mode, kSlideOpening);
    // FramesIn counts the frames until the door leaves its current mode, here the 35 of opening.
    EXPECT_EQ(FramesIn(door), 35);
    EXPECT_FLOAT_EQ(SlidingLeafOffset(door->work->user0.f), 20.625f);
    // Far longer than the 90 frame hold, so a door closing on its timer alone would have shut by
    // now.
    Steps(200);
    EXPECT_EQ(door->work->mode, kSlideOpen) << "the player keeps standing inside";
    ResetGame(3);
    PlacePlayer(kAt);
    door = Place(WzbDoorLoad, kAt);
    // One frame starts the opening and 35 complete it, so the door has just become open.
    Steps(36);
    ASSERT_EQ(door->work->mode, kSlideOpen);
    // These 10 frames with the player inside and the 80 after they leave make 90 open frames. The
    // door is still open after them and starts to close on the next.
    Steps(10);
    PlacePlayer(kAway);
    Steps(80);
    EXPECT_EQ(door->work->mode, kSlideOpen) << "the hold is not cut short";
    TaskExecAll();
    EXPECT_EQ(door->work->mode, kSlideClosing);
    EXPECT_EQ(FramesIn(door), 35);
    EXPECT_EQ(door->work->mode, kSlideClosed);
}

TEST(SlidingDoor, TheParkInnerDoorReadsItsGateOnceTheKartDoorEveryFrame) {
    ResetGame(3);
    PlacePlayer(kAt, 0);
    SetEventFlag(169); // locks the inner door for character 0 while 170 is clear
    Task* inner = Place(WzinDoorLoad, kAt);
    Task* kart = Place(KartDoorLoad, {kAt.x + 5.0f, kAt.y, kAt.z});
    Steps(3);
    EXPECT_EQ(inner->work->mode, kSlideLocked);
    EXPECT_EQ(kart->work->mode, kSlideLocked);
    SetEventFlag(170);
    SetEventFlag(138);
    // Both flags are set while the two doors are already running. The kart door tests its flag
    // each frame and leaves the locked mode, while the inner door keeps the answer it got at its
    // start.
    Steps(3);
    EXPECT_EQ(inner->work->mode, kSlideLocked) << "locked for the act";
    EXPECT_NE(kart->work->mode, kSlideLocked) << "opens as soon as its flag is set";
    struct Case {
        int32_t which, character, works;
    };
    for (const Case& c :
         {Case{SlideWzin, 5, 1}, Case{SlideWzin, 2, 0}, Case{SlideKart, 1, 0}, Case{SlideWza, 4, 1}})
        EXPECT_EQ(SlidingDoorWorks(c.which, c.character), c.works) << c.which << " " << c.character;
}

TEST(SwingDoor, OpensOnATouchOnlyInAreaTwo) {
    for (int32_t area : {2, 0}) {
        ResetGame(area);
        // The player stands out of reach, so the marked touch is the one thing that can open the
        // door.
        PlacePlayer(kAway);
        Task* door = Place(SwingDoorLoad, kAt);
        CollisionInfo player{};
        TouchByPlayer(door, &player);
        TaskExecAll();
        EXPECT_EQ(door->work->mode == kSwingOpening, area == 2) << area;
    }
}

TEST(ShopDoors, SwingAwayFromThePlayerShudderAndReturn) {
    struct Case {
        float side; // player 1's local x
        float swungTo;
    };
    // The door rests at 1.0 and swings to 2.0 or 0.0, away from the side the player stands on.
    // Either way it travels 1.0, which at 0.125 a frame takes 8 frames.
    for (const Case& c : {Case{5.0f, 2.0f}, Case{-5.0f, 0.0f}}) {
        ResetGame(0);
        PlacePlayer({kAt.x + c.side, kAt.y, kAt.z});
        Task* door = Place(Shop1DoorLoad, kAt);
        CollisionInfo player{};
        TouchByPlayer(door, &player);
        TaskExecAll();
        ASSERT_EQ(door->work->mode, kShopSwinging);
        EXPECT_EQ(FramesIn(door), 8) << "0.125 a frame";
        EXPECT_EQ(door->work->user0.f, c.swungTo);
        EXPECT_EQ(FramesIn(door), 75) << "15 frames of shudder and 60 held";
        EXPECT_EQ(door->work->mode, kShopReturning);
        FramesIn(door);
        EXPECT_EQ(door->work->mode, kShopRest);
        EXPECT_EQ(door->work->user0.f, 1.0f);
    }
    // The egg shop's door never moves while no egg sits on the stand.
    ResetGame(0);
    PlacePlayer(kAt);
    Task* shop2 = Place(Shop2DoorLoad, kAt);
    // The player stands right at the door for all 30 frames, so it is the missing flag that holds
    // it. Once the flag is set, a single frame starts the swing without reloading the door.
    Steps(30);
    EXPECT_EQ(shop2->work->mode, kShopRest);
    SetEventFlag(kEggFlag);
    TaskExecAll();
    EXPECT_EQ(shop2->work->mode, kShopSwinging);
}

TEST(StationGate, LockedUntilItsFlagThenSwingsOpenForPlayerOne) {
    ResetGame(1);
    PlacePlayer(kAt, 0);
    Task* gate = Place(StationGateLoad, kAt);
    Steps(5);
    EXPECT_EQ(gate->work->mode, kGateLocked);
    SetEventFlag(StationGateFlag(0));
    // Unlocking and opening take a frame each: the first goes from locked to closed, the second
    // starts the swing because player 1 is already there.
    TaskExecAll();
    EXPECT_EQ(gate->work->mode, kGateClosed);
    TaskExecAll();
    ASSERT_EQ(gate->work->mode, kGateSwinging);
    // More frames than the swing needs, since the gate stays open while the player remains.
    Steps(100);
    EXPECT_EQ(gate->work->mode, GateOpen);
    // The gate may swing to either side, so just the size of the turn is checked.
    EXPECT_EQ(std::fabs(gate->work->user0.f), 1.0f);
    PlacePlayer(kAway, 0);
    TaskExecAll();
    EXPECT_EQ(gate->work->mode, GateClosing);
    Steps(100);
    EXPECT_EQ(gate->work->mode, kGateClosed);
    // Characters 1 and 4 have no flag for the gate, which is told by -1.
    EXPECT_EQ(StationGateFlag(1), -1);
    EXPECT_EQ(StationGateFlag(4), -1);
}

} // namespace
