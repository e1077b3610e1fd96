// The city's hotel doors, trigger volumes, hidden door, station train and elevators, run as the task
// manager runs set objects (loader first, then the exec every frame) with player 1 placed by hand.
#include "cityobjectrun.h"
#include "content/citydoors.h"
#include "fields/city/cityelevators.h"
#include "fields/city/cityhoteldoors.h"
#include "fields/city/citytrain.h"
#include "fields/city/citytriggers.h"
#include "fields/traincar.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The objects under test stand here, so a player put at this point is at the door or inside the
// volume, while kFar is 100 further along z.
constexpr VECTOR kAt{100.0f, 0.0f, 200.0f};
constexpr VECTOR kFar{100.0f, 0.0f, 300.0f}; // out of every trigger, within range

using cityobjects::FramesIn;
using cityobjects::Place;
using cityobjects::PlacePlayer;
using cityobjects::ResetGame;

// Both tests matter: a slot may hold the id with no frames left, and such a slot does not count as
// a queued sound.
bool SoundQueued(int32_t id) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

TEST(HotelDoors, OpenThirtyFiveFramesHoldNinetyCloseThirtyFiveWithTheSoundAtTheEnds) {
    ResetGame(4);
    SetEventFlag(129);
    PlacePlayer(kFar);
    Task* pool = Place(HotelPoolLoad, kAt);
    EXPECT_EQ(pool->work->mode, kHotelDoorClosed) << "the pool door is always open for character 0";
    EXPECT_EQ(QMPoolDoorState(), PoolDoorShut);
    ResetSoundQueue();
    PlacePlayer(kAt);
    // One pass is enough to start the door, but its exec writes the state for QMPoolDoorState
    // before it changes mode. The reported state therefore trails the mode by a frame throughout
    // this test.
    TaskExecAll();
    ASSERT_EQ(pool->work->mode, kHotelDoorOpening);
    EXPECT_TRUE(SoundQueued(kHotelDoorSound)) << "a closed door at frame 0 starts to open";
    PlacePlayer(kFar);
    EXPECT_EQ(QMPoolDoorState(), PoolDoorShut) << "written before the state changed";
    // FramesIn runs the task until its mode changes and returns the count. The player has been
    // moved away first, so nothing but the door's own timing is measured.
    EXPECT_EQ(FramesIn(pool), 35) << "7 / 0.2 frames";
    EXPECT_EQ(QMPoolDoorState(), PoolDoorOpening);
    EXPECT_EQ(FramesIn(pool), 90);
    EXPECT_EQ(pool->work->mode, kHotelDoorClosing);
    ResetSoundQueue();
    TaskExecAll();
    EXPECT_TRUE(SoundQueued(kHotelDoorSound)) << "the first closing frame";
    EXPECT_EQ(QMPoolDoorState(), PoolDoorClosing);
    ResetSoundQueue();
    // With the first closing frame above this makes eleven, about 2.2 of the 7 units at 0.2 a
    // frame, so the door is still well open when the player returns. The queue was emptied just
    // before, so that the closing sound cannot be taken for a new one.
    for (int i = 0; i < 10; ++i)
        TaskExecAll();
    PlacePlayer(kAt);
    TaskExecAll();
    EXPECT_EQ(pool->work->mode, kHotelDoorOpening) << "a player back within 20 reopens it";
    TaskExecAll();
    EXPECT_FALSE(SoundQueued(kHotelDoorSound)) << "no sound when reopened while closing";
    PlacePlayer(kFar);
    FramesIn(pool);
    TaskExecAll();
    EXPECT_EQ(QMPoolDoorState(), PoolDoorOpen);
    // This runs out the hold. The next call then times a whole closing from fully open, which the
    // interrupted one above could not give.
    FramesIn(pool);
    EXPECT_EQ(FramesIn(pool), 35);
    EXPECT_EQ(pool->work->mode, kHotelDoorClosed);
    TaskExecAll();
    EXPECT_EQ(QMPoolDoorState(), PoolDoorShut);
    ClearEventFlag(129);
}

TEST(HotelDoors, TheFramesLooksStandBesideTheDoorwayAsItsPillarsDo) {
    // The doorway the swing collision leaves open runs between the pillars (radius 8 at x = -30 and
    // +30): nothing of the frame is drawn in it, in either look.
    constexpr float kDoorwayHalf = 30.0f - 8.0f;
    // Points are measured in the model's own coordinates, where the doorway is centred on x = 0.
    // Each must lie at least 30 - 8 = 22 to one side, so a point at x = 21 would fail.
    for (int32_t inside : {0, 1}) {
        const MODEL* model = GetCityHotelDoorModel(inside);
        ASSERT_NE(model, nullptr);
        ASSERT_GT(model->pointCount, 0u);
        // The distance test alone would pass for a frame with a single post, so points must also
        // be found on both sides of the centre.
        bool left = false, right = false;
        for (uint32_t i = 0; i < model->pointCount; ++i) {
            const VECTOR& p = model->points[i];
            EXPECT_GE(std::fabs(p.x), kDoorwayHalf) << "look " << inside << " point " << i;
            left = left || p.x < 0.0f;
            right = right || p.x > 0.0f;
        }
        EXPECT_TRUE(left && right) << "look " << inside;
    }
}

TEST(HotelDoors, RulesPerCharacter) {
    ResetGame(4);
    struct Case {
        int32_t door, character, flag; // flag set before asking, or -1
        int32_t opens;
    };
    // The same flag means different things to different characters: 129 opens the front door for
    // character 0 but not for 1, and 321 opens the back door for 5 but not for 6.
    const Case cases[] = {
        {HotelFront, 0, -1, 0}, {HotelFront, 0, 129, 1}, {HotelBack, 6, 134, 0}, {HotelBack, 6, 321, 0},
        {HotelBack, 5, 321, 1}, {HotelFront, 1, 129, 0}, {HotelPool, 1, -1, 0},  {HotelPool, 4, -1, 0},
        {HotelPool, 2, -1, 1},  {HotelPool, 7, -1, 0},   {HotelPool, 7, 454, 1}, {HotelFront, 7, 448, 1},
    };
    for (const Case& c : cases) {
        if (c.flag >= 0) SetEventFlag(c.flag);
        EXPECT_EQ(HotelDoorRule(c.door, c.character), c.opens)
            << c.door << " " << c.character << " " << c.flag;
        // All rows share one game, so a flag left on would leak into the rows after it and could
        // open a door there for the wrong reason.
        if (c.flag >= 0) ClearEventFlag(c.flag);
    }
    // Character 7's pool door waits, locked, for flag 454.
    PlacePlayer(kAt, 7);
    Task* pool = Place(HotelPoolLoad, kAt);
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    EXPECT_EQ(pool->work->mode, kHotelDoorPoolLocked);
    SetEventFlag(454);
    // The flag only unlocks the door. Although the player is standing at it, this pass takes it
    // from locked to closed, and opening is left to a later frame.
    TaskExecAll();
    EXPECT_EQ(pool->work->mode, kHotelDoorClosed);
    ClearEventFlag(454);
}

TEST(KartChanger, ScaleZeroIsAFiveUnitBoxTestedFiveAboveTheFeet) {
    ResetGame();
    Task* changer = Place(KartChangerLoad, kAt);
    struct Case {
        VECTOR feet;
        bool inside;
    };
    // Heights are those of the feet, and both ends count as inside: 5.0 and -5.0 pass, 5.1 and
    // -5.1 do not. Across the box 4.9 passes, while 5.1 fails on x and on z.
    const Case cases[] = {
        {{100.0f, 0.0f, 200.0f}, true},  {{104.9f, -5.0f, 204.9f}, true},  {{100.0f, 5.0f, 200.0f}, true},
        {{100.0f, 5.1f, 200.0f}, false}, {{100.0f, -5.1f, 200.0f}, false}, {{105.1f, 0.0f, 200.0f}, false},
        {{100.0f, 0.0f, 194.9f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInKartChangerBox(changer, c.feet.x, c.feet.y, c.feet.z), c.inside)
            << c.feet.x << " " << c.feet.y << " " << c.feet.z;
    PlacePlayer(kFar);
    TaskExecAll();
    EXPECT_EQ(GetGameState().exitRequest, 0);
    PlacePlayer(kAt);
    TaskExecAll();
    EXPECT_EQ(GetGameState().exitRequest, kStageEndChangeLevel);
    // The level is in the high byte and the act in the low one, so a bare shift asks for act 0.
    EXPECT_EQ(GetNextLevelAct(), kKartLevel << 8);
    EXPECT_EQ(GetGameState().entrance, 0);
    TaskExecAll();
    EXPECT_EQ(CountTasksWithExec(KartChangerExec), 0) << "it fires once per act";
}

TEST(LightChanger, KindIsTheParityOfRotationXAndTheBlendEndsOnItsFiftyFirstFrame) {
    struct Case {
        int32_t angleX;
        uint8_t kind;
    };
    // Negative angles are here because parity has to come from the lowest bit: -1 is odd and must
    // give kind 1, whereas the remainder -1 % 2 is -1 in C++ and would not fit.
    for (const Case& c : {Case{-1, 1}, Case{1, 1}, Case{3, 1}, Case{0, 0}, Case{-2, 0}}) {
        ResetGame();
        PlacePlayer(kFar);
        ClearEventFlag(kLightFlag);
        Task* changer = Place(LightChangerLoad, kAt, {}, c.angleX);
        EXPECT_EQ(changer->work->id, c.kind) << c.angleX;
        PlacePlayer(kAt);
        TaskExecAll();
        // The light flag was cleared before loading, so a kind 0 volume finds its look already in
        // force and keeps watching. Kind 1 has something to change, so it sets the flag and
        // blends.
        if (c.kind == 0) {
            EXPECT_EQ(changer->work->mode, LightWatching) << "the look is already out";
            continue;
        }
        ASSERT_EQ(changer->work->mode, LightBlending);
        EXPECT_EQ(GetEventFlag(kLightFlag), 1);
        int32_t frames = 0;
        // The limit of 100 keeps a blend that does not end from hanging the test. It would then
        // fail on the frame count instead.
        while (changer->work->mode == LightBlending && frames < 100) {
            TaskExecAll();
            ++frames;
        }
        EXPECT_EQ(frames, 51) << c.angleX;
        EXPECT_EQ(changer->work->user0.f, 1.0f);
    }
    ClearEventFlag(kLightFlag);
}

TEST(HiddenDoor, OpensWithItsSwitchHoldsClosesAndReopensWhileTheSwitchStaysOn) {
    ResetGame();
    PlacePlayer(kFar);
    // The switch is turned on before the door is placed, so that the check below shows the loader
    // clearing it and not just a switch that was off anyway.
    SetSwitchState(3, 1);
    // The scale carries the settings: the size of x is the switch number, so -3 means switch 3,
    // and y is the number of frames the door stays open.
    Task* door = Place(HiddenDoorLoad, kAt, {-3.0f, 20.0f, 0.0f});
    EXPECT_EQ(GetSwitchState(3), 0) << "the loader sets its switch off";
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    EXPECT_EQ(door->work->mode, kHiddenDoorClosed);
    SetSwitchState(3, 1);
    TaskExecAll();
    ASSERT_EQ(door->work->mode, kHiddenDoorOpening);
    // The three counts fit together: closing takes 150 frames at 0.1, or 15 units, which is the
    // distance the door opened in 15 frames.
    EXPECT_EQ(FramesIn(door), 15);
    EXPECT_EQ(door->work->user0.f, kHiddenDoorOpen);
    EXPECT_EQ(FramesIn(door), 20) << "the open time";
    EXPECT_EQ(FramesIn(door, 400), 150) << "closing 0.1 a frame";
    ASSERT_EQ(door->work->mode, kHiddenDoorClosed);
    // The switch was on all through the cycle and did not hold the door open. It is looked at
    // again once the door is shut, which starts another cycle.
    TaskExecAll();
    EXPECT_EQ(door->work->mode, kHiddenDoorOpening) << "the switch is still on";

    // A switch number past the table: ignored, the door stays shut.
    ResetGame();
    PlacePlayer(kFar);
    Task* bad = Place(HiddenDoorLoad, kAt, {48.0f, 20.0f, 0.0f});
    // Switches 47 and 0 are both turned on, so the door would open if 48 were clamped to the last
    // entry or wrapped round to the first.
    SetSwitchState(47, 1);
    SetSwitchState(0, 1);
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    EXPECT_EQ(bad->work->mode, kHiddenDoorClosed);
}

TEST(TrainCar, PlacementAlongTheHeadingAndTheInsideTest) {
    ResetGame(kTrainAct);
    // The train has no exec, since PlaceTrainCar is called by hand and needs just its position and
    // heading.
    Task* train = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    train->work->position = kAt;
    train->work->angle.y = 0x4000; // cars along -z
    Task* car = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork3, TrainCarExec, train);
    // The number is stored in a byte as 255 and has to be read back as -1. With the cars running
    // along -z, car -1 must come out on the +z side, at 200 + 67.5 = 267.5.
    car->work->id = static_cast<uint8_t>(-1);
    PlaceTrainCar(car, train->work, 0.5f);
    EXPECT_NEAR(car->work->position.x, kAt.x, 0.01f);
    EXPECT_NEAR(car->work->position.z, kAt.z + 67.5f, 0.01f);
    EXPECT_EQ(car->work->angle.y, 0x4000);
    // The car's move is kept as well as its place. A z move of 67.5 to 267.5 means that the car
    // started at the train's own z of 200.
    EXPECT_NEAR(car->work3->block[0].words[2].f, 67.5f, 0.01f) << "moved from where it was made";
    struct Case {
        VECTOR offset; // from the car, in the world
        int32_t inside;
    };
    // The quarter turn lays the car's length along world z, so 47.9 is inside on z but 10.1 is
    // already outside on x. Height 0 is outside too, which is why the next test lifts the player
    // by 1.
    const Case cases[] = {{{0.0f, 1.0f, 0.0f}, 1},  {{9.9f, 1.0f, 47.9f}, 1}, {{0.0f, 0.0f, 0.0f}, 0},
                          {{0.0f, 24.0f, 0.0f}, 0}, {{10.1f, 1.0f, 0.0f}, 0}, {{0.0f, 1.0f, 48.1f}, 0}};
    for (const Case& c : cases) {
        const VECTOR& p = car->work->position;
        PlacePlayer({p.x + c.offset.x, p.y + c.offset.y, p.z + c.offset.z});
        EXPECT_EQ(IsPlayerInTrainCar(car), c.inside) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
    }
}

TEST(Train, DepartsWithThePlayerInsideAndReopensWhenTheyStepOut) {
    ResetGame(kTrainAct);
    SetEventFlag(161);
    PlacePlayer(kFar);
    Task* train = Place(TrainLoad, kAt);
    ASSERT_EQ(train->exec, TrainExec);
    EXPECT_EQ(train->work->mode, kTrainInService);
    EXPECT_EQ(train->work->user1.f, 7.0f) << "doors open";
    VECTOR inside = kAt;
    inside.y += 1.0f;
    PlacePlayer(inside);
    // Inside and touching a door leaf at once (the cars' report 3): the train stays.
    for (int i = 0; i < 5; ++i) {
        TaskExecAll();
        train->work->userByte |= TrainReportTouched; // as a car touched by a player reports it
    }
    EXPECT_EQ(train->work->mode, kTrainInService) << "the report must be exactly 1";
    TaskExecAll(); // the cars report inside only
    // The train acts on what its cars reported in the pass before, so a change of the player's
    // place takes two passes to show. The same pair follows the step outside below.
    TaskExecAll();
    ASSERT_EQ(train->work->mode, TrainClosing);
    // Stepping out while the doors close (after the 5-frame countdown) reopens them at 0.5 a frame.
    for (int i = 0; i < 8; ++i)
        TaskExecAll();
    ASSERT_LT(train->work->user1.f, 7.0f);
    PlacePlayer(kFar);
    TaskExecAll();
    TaskExecAll();
    EXPECT_EQ(train->work->mode, TrainReopening);
    const float door = train->work->user1.f;
    TaskExecAll();
    EXPECT_FLOAT_EQ(train->work->user1.f, door + 0.5f) << "reopening 0.5 a frame";
    PlacePlayer(inside);
    // From reopening, the train has to finish with its doors and close them again before it
    // departs. The limit of 200 passes stops the loop if it does not.
    for (int i = 0; i < 200 && train->work->mode != TrainDeparting; ++i)
        TaskExecAll();
    ASSERT_EQ(train->work->mode, TrainDeparting);
    int32_t frame = 0;
    while (GetGameState().exitRequest == 0 && frame < 300) {
        TaskExecAll();
        ++frame;
    }
    EXPECT_EQ(frame, kTrainLeaveFrame);
    EXPECT_EQ(GetNextLevelAct(), kTrainDestinationLevel << 8);
    EXPECT_EQ(GetGameState().entrance, 0);
    ClearEventFlag(161);
}

TEST(Train, OutsideActOneItNeverExists) {
    ResetGame(0);
    PlacePlayer(kFar);
    Task* train = Place(TrainLoad, kAt);
    // Several passes show that the loader goes on waiting as the task's exec, with no cars and no
    // announcement made, and does not just start late.
    for (int i = 0; i < 3; ++i)
        TaskExecAll();
    EXPECT_EQ(train->exec, TrainLoad);
    EXPECT_EQ(train->child, nullptr);
    EXPECT_EQ(CountTasksWithExec(TrainAnnouncementExec), 0);
}

TEST(ElevatorDoor, TakesThePlayerAfterFiftyOneFramesInARowAtItsInsidePoint) {
    ResetGame(4);
    PlacePlayer(kFar);
    Task* door = Place(HotelElevatorLoad, kAt);
    ASSERT_EQ(door->exec, ElevatorDoorExec) << "the hotel door is always in service";
    PlacePlayer(kAt);
    TaskExecAll();
    ASSERT_EQ(door->work->mode, kCityElevatorOpening);
    // Fifty steps of 0.1 come to 5, which is not yet above 5, so the door needs one more frame.
    EXPECT_EQ(FramesIn(door), 51) << "0.1 a frame until above 5";
    ASSERT_EQ(door->work->mode, kCityElevatorOpen);
    // The inside point is 18 behind the doorway (heading 0: toward -z).
    const VECTOR inside{kAt.x, kAt.y, kAt.z - 18.0f};
    PlacePlayer(inside);
    for (int i = 0; i < 30; ++i)
        TaskExecAll();
    // Eleven units to the side is out of the inside point's reach. One frame there must throw away
    // the 30 frames already counted.
    PlacePlayer({inside.x + 11.0f, inside.y, inside.z});
    TaskExecAll();
    EXPECT_EQ(door->work->user1.i, 0) << "leaving the point resets the count";
    PlacePlayer(inside);
    // Had the 30 earlier frames been kept, the door would close after 21 of these. Staying open
    // for all 50 shows that the count began again at zero.
    for (int i = 0; i < 50; ++i)
        TaskExecAll();
    EXPECT_EQ(door->work->mode, kCityElevatorOpen);
    TaskExecAll();
    EXPECT_EQ(door->work->mode, kCityElevatorClosingInside) << "the 51st frame in a row";
    for (int i = 0; i < 60 && GetGameState().exitRequest == 0; ++i)
        TaskExecAll();
    EXPECT_EQ(GetGameState().exitRequest, kStageEndChangeLevel);
    // Level 39, act 0: the act sits in the low byte.
    EXPECT_EQ(GetNextLevelAct(), 39 << 8);
}

TEST(ElevatorDoor, ServiceGates) {
    struct Case {
        int32_t which, character;
        std::vector<int32_t> flags;
        int32_t inService;
    };
    // Flags can undo one another: for character 0 the kCityElevatorHigh door runs with 140, stops
    // when 170 is added and runs again with 171. For character 3, 291 overrides 300.
    const Case cases[] = {
        {kCityElevatorTenbou, 3, {300}, 1},    {kCityElevatorTenbou, 3, {300, 291}, 0},
        {kCityElevatorTenbou, 0, {300}, 0},    {kCityElevatorHigh, 0, {140}, 1},
        {kCityElevatorHigh, 0, {140, 170}, 0}, {kCityElevatorHigh, 0, {140, 170, 171}, 1},
        {kCityElevatorHigh, 2, {198, 227}, 0}, {kCityElevatorHigh, 2, {198, 227, 73}, 1},
        {kCityElevatorHigh, 5, {140, 198}, 0}, {kCityElevatorHotel, 4, {}, 1},
    };
    for (const Case& c : cases) {
        ResetGame();
        for (int32_t f : c.flags)
            SetEventFlag(f);
        EXPECT_EQ(IsElevatorInService(c.which, c.character), c.inService) << c.which << " " << c.character;
        for (int32_t f : c.flags)
            ClearEventFlag(f);
    }
}

TEST(Cabin, TheOutCabinNeverOpens) {
    ResetGame(3);
    PlacePlayer(kAt);
    Task* out = Place(CabinOutLoad, kAt);
    // The player stands at the OUT cabin itself and 20 units from this one. Its opening shows that
    // the player is noticed, so the other cabin does not stay shut for want of one.
    Task* in = Place(CabinInLoad, {kAt.x, kAt.y, kAt.z + 20.0f});
    for (int i = 0; i < 60; ++i)
        TaskExecAll();
    EXPECT_EQ(out->work->mode, kCabinClosed);
    EXPECT_EQ(out->work->user1.f, 0.0f);
    EXPECT_NE(in->work->mode, kCabinClosed) << "the IN cabin opens for the player";
}

TEST(Lift, EventFlagTwoTeleportsItAndAPlayerBelowTurnsItBack) {
    ResetGame(3);
    SetEventFlag(137);
    const VECTOR top{kAt.x, 47.0f, kAt.z};
    PlacePlayer(kFar);
    Task* lift = Place(LiftLoad, top);
    ASSERT_EQ(lift->work->mode, kLiftIdle);
    // The command is a value and not just on or off, so it is written straight into the table: 2
    // sends the lift to the bottom, 1 to the top, and 0 gives it back to its own control.
    GetStoryProgress().eventFlags[kLiftCommandFlag] = 2;
    TaskExecAll();
    // The count runs from 0 at the top, height 47, to kLiftBottomCount at height 0. A command
    // covers the whole way in one pass.
    EXPECT_EQ(lift->work->userWord, kLiftBottomCount);
    EXPECT_NEAR(lift->work->position.y, LiftHeight(0.0f, kLiftBottomCount), 0.001f);
    EXPECT_NEAR(lift->work->position.y, 0.0f, 0.01f);
    GetStoryProgress().eventFlags[kLiftCommandFlag] = 1;
    TaskExecAll();
    EXPECT_EQ(lift->work->userWord, 0);
    EXPECT_NEAR(lift->work->position.y, 47.0f, 0.001f);
    // Resumed, a player calling it from below sends it down; stepping under it turns it back.
    GetStoryProgress().eventFlags[kLiftCommandFlag] = 0;
    for (int i = 0; i < 61; ++i)
        TaskExecAll();
    ASSERT_EQ(lift->work->mode, kLiftIdle);
    PlacePlayer({kAt.x + 30.0f, 0.0f, kAt.z});
    TaskExecAll();
    ASSERT_EQ(lift->work->mode, kLiftGoingDown);
    for (int i = 0; i < 20; ++i)
        TaskExecAll();
    // The player moves from 30 units beside the shaft to right beneath the lift. It must go back
    // up, or it would come down on them.
    PlacePlayer({kAt.x, 0.0f, kAt.z});
    TaskExecAll();
    EXPECT_EQ(lift->work->mode, kLiftGoingUp);
    ClearEventFlag(137);
}

} // namespace
