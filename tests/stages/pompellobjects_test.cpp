// Level 3's doors and moving platforms: the one-way rising door by the side player 1 comes from, the
// double door by its switches, its approach or never, the raft's tilt under a rider and the flyer's sink.
#include "../objects/objectfixture.h"
#include "collision/dynamicland.h"
#include "objects/switches.h"
#include "stages/pompelldoors.h"
#include "stages/pompellplatforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Clears the switch states and the dynamic lands, which outlive a single test, before each one.
// The double door test counts on switches that start off, and the flyer test on a land count that
// starts at zero.
class PompellObjects : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetSwitchStates();
        ClearDynamicLandPool();
        ClearDynamicLandList();
    }
};

// Goes by the door's mode alone and does not probe its collision.
bool Solid(const Task* door) {
    return door->work->mode == kRisingDoorClosedSide;
}

TEST_F(PompellObjects, TheRisingDoorOpensOnlyFromItsOpenSide) {
    // "O DOOR" at angle 0 stands across x with its side angle 90: its open side is +x.
    Task* door = Spawn(LoadRisingDoor, {0, 0, 0});
    // The first step turns the loader into the running door, and the second lets the door settle
    // which side the player is on.
    TaskWork* p = MakePlayer(0, 0, {-80.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(CountTasksWithExec(RisingDoorExec), 1);
    Step();
    EXPECT_EQ(door->work->mode, kRisingDoorClosedSide) << "from -x the door stays shut";
    p->position = {-20.0f, 0.0f, 0.0f};
    Step(10);
    EXPECT_TRUE(Solid(door)) << "even within 25";
    EXPECT_FLOAT_EQ(GetRisingDoorHeight(door), 0.0f);

    p->position = {80.0f, 0.0f, 0.0f};
    Step();
    EXPECT_EQ(door->work->mode, kRisingDoorOpenSide);
    p->position = {20.0f, 0.0f, 0.0f};
    // Rising one a frame, the door needs 39 frames, so 50 also show that it stops at its maximum.
    Step(50);
    EXPECT_EQ(door->work->mode, kRisingDoorOpening);
    EXPECT_FLOAT_EQ(GetRisingDoorHeight(door), 39.0f) << "up to its maximum, one a frame";
    p->position = {60.0f, 0.0f, 0.0f};
    // The turning frame leaves the height at its maximum of 39, and the four frames after it lower
    // the door by one each, to 35.
    Step(5);
    EXPECT_EQ(door->work->mode, kRisingDoorOpenSide) << "between 25 and 100 it closes again, not solid";
    EXPECT_FLOAT_EQ(GetRisingDoorHeight(door), 35.0f) << "the turning frame still rises";
}

TEST_F(PompellObjects, TheDoubleDoorBySwitchesByApproachOrNever) {
    // The first component of the third argument picks the kind: 1 for switches, 0 for approach, -1
    // for locked. The doors stand hundreds of units apart so that the player can try one without
    // being near another.
    Task* bySwitches = Spawn(DoubleDoorExec, {0, 0, 0}, {1.0f, 0, 0});
    Task* byApproach = Spawn(DoubleDoorExec, {500, 0, 0}, {0.0f, 0, 0});
    Task* locked = Spawn(DoubleDoorExec, {-300, 0, 0}, {-1.0f, 0, 0});
    TaskWork* p = MakePlayer(0, 0, {500.0f, 0.0f, 200.0f});
    Step();
    EXPECT_EQ(locked->work->mode, kDoubleDoorLocked);
    SetSwitchState(0, 1);
    SetSwitchState(1, 1);
    Step(2);
    EXPECT_EQ(bySwitches->work->mode, kDoubleDoorClosed) << "two of three switches";
    SetSwitchState(2, 1);
    Step(200);
    EXPECT_EQ(bySwitches->work->mode, kDoubleDoorOpen);
    // Angles count 65536 to a full turn, so 0xC000 is 270 degrees, a quarter turn backwards from
    // 0.
    EXPECT_EQ(GetDoubleDoorAngle(bySwitches), 0xC000);
    SetSwitchState(0, 0);
    Step(2);
    EXPECT_EQ(bySwitches->work->mode, kDoubleDoorOpen) << "never closes again";

    // From behind, clear of the wings that swing out to the front.
    p->position = {500.0f, 0.0f, -40.0f};
    Step(2);
    EXPECT_EQ(byApproach->work->mode, kDoubleDoorOpen);
    // Stepping back from 40 to 60 behind the door is enough to close it, so its reach on this side
    // ends between the two.
    p->position = {500.0f, 0.0f, -60.0f};
    Step(2);
    EXPECT_EQ(byApproach->work->mode, kDoubleDoorClosed);
    p->position = {-300.0f, 0.0f, 10.0f};
    Step(200);
    EXPECT_EQ(locked->work->mode, kDoubleDoorLocked);
    EXPECT_EQ(GetDoubleDoorAngle(locked), 0);
}

TEST_F(PompellObjects, TheRaftTiltsUnderItsRiderUpToTenDegrees) {
    Task* raft = Spawn(FloatExec, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
    TaskWork* p = MakePlayer(0, 0, {-25.0f, 0.0f, 0.0f});
    p->flags |= kTaskWorkOnGround;
    p->collision->shapes[0].a = 10.0f; // a body that reaches the raft's sphere from 25 away
    Step(2);
    // Measured over a single step, so the check gives the rate of tilt and not the sum since the
    // rider came aboard.
    const int32_t before = raft->work->angle.z;
    Step();
    EXPECT_EQ(raft->work->angle.z - before, 16) << "25 left of the centre";
    EXPECT_EQ(raft->work->angle.x, 0) << "in line along z";
    // Ten degrees is 10 * 65536 / 360, or 1820 in whole units. At 16 a frame that takes 114
    // frames, so 200 reach the limit and then test that it holds.
    Step(200);
    EXPECT_EQ(raft->work->angle.z, 1820);
    p->position = {200.0f, 0.0f, 0.0f};
    // Levelling 1820 at 182 a frame takes 10 frames; the other 10 show that the raft does not
    // swing past level.
    Step(20);
    EXPECT_EQ(raft->work->angle.z, 0) << "back level by 182 a frame";
}

TEST_F(PompellObjects, AFlyerOfParameter0SinksAtMostThree) {
    Task* flyer = Spawn(FlyerExec, {0, 50, 0}, {0, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
    TaskWork* p = MakePlayer(0, 0, {0.0f, 50.0f, 0.0f});
    p->flags |= kTaskWorkOnGround;
    float lowest = 50.0f;
    for (int i = 0; i < 60; ++i) {
        // The rider is set to the flyer's height before every step, since nothing else here moves
        // the player down with it.
        p->position.y = flyer->work->position.y;
        Step();
        lowest = std::fmin(lowest, flyer->work->position.y);
    }
    // Subtracting 0.2 step by step repeats the flyer's own float rounding, which a plain 47.0
    // would not. The loop ends at the first height at least 3 below 50.
    float floor = 50.0f;
    while (50.0f - floor < 3.0f)
        floor -= 0.2f;
    EXPECT_FLOAT_EQ(lowest, floor) << "15 sinks of 0.2";
    EXPECT_FLOAT_EQ(flyer->work3->block[0].words[5].f, -0.2f) << "the last sink stays in the record";
    p->position = {300.0f, 50.0f, 0.0f};
    // Climbing back about 3 at 0.1 a frame takes some 30 frames, so 40 also show that it stops at
    // its starting height.
    Step(40);
    EXPECT_FLOAT_EQ(flyer->work->position.y, 50.0f) << "back up by 0.1 a frame";
    EXPECT_EQ(GetDynamicLandCount(), 1);
    FreeTask(flyer);
    EXPECT_EQ(GetDynamicLandCount(), 0) << "the destructor lets go of the land";
}

} // namespace

#include "collision/camerastate.h"
#include "pad.h"
#include "stages/pompellcatapult.h"
#include "stages/pompellrides.h"

namespace {

TEST_F(PompellObjects, TheMerryGoRoundRunsUpRunsSlowsAndRests) {
    Task* ride = Spawn(MerryGoRoundExec, {0, 85, 0});
    MakePlayer(0, 0, {0.0f, 0.0f, 300.0f});
    Step();
    EXPECT_EQ(GetGoRoundPhase(ride), GoRoundSpeedingUp) << "running up at once";
    Step(62);
    // One step before and 62 here make 63, so the speed gains one a frame, and the 64th step
    // begins the run at top speed.
    EXPECT_EQ(GetGoRoundSpeed(ride), 63);
    Step();
    EXPECT_EQ(GetGoRoundPhase(ride), GoRoundRunning);
    EXPECT_EQ(GetGoRoundSpeed(ride), kGoRoundTopSpeed);
    Task* turntable = nullptr;
    for (Task* c = ride->child; c != nullptr; c = c->next)
        if (c->exec == TurntableExec) turntable = c;
    ASSERT_NE(turntable, nullptr);
    EXPECT_FLOAT_EQ(turntable->work->position.y, 3.0f) << "85 below the ride, raised by 3";
    // The two checks fix the length of the run from both sides: 12000 frames on it still runs, and
    // the next frame slows it. The rest of 600 frames below is tested the same way.
    Step(12000);
    EXPECT_EQ(GetGoRoundPhase(ride), GoRoundRunning);
    Step();
    EXPECT_EQ(GetGoRoundPhase(ride), GoRoundSlowingDown);
    Step(64);
    EXPECT_EQ(GetGoRoundPhase(ride), GoRoundStopped);
    const int32_t still = turntable->work->angle.y;
    Step(600);
    EXPECT_EQ(GetGoRoundPhase(ride), GoRoundStopped);
    EXPECT_EQ(turntable->work->angle.y, still) << "the turntable stands while the ride rests";
    Step();
    EXPECT_EQ(GetGoRoundPhase(ride), GoRoundSpeedingUp);
}

TEST_F(PompellObjects, TheCatapultPullsInAimsAndGivesTheCameraBack) {
    constexpr int32_t kBefore = 2;
    // Set before the catapult exists, so that the last check can tell the earlier adjust being
    // given back from some default being put in.
    CameraSetAdjust(kBefore);
    Task* catapult = Spawn(CatapultExec, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 80.0f});
    Step(3);
    EXPECT_EQ(catapult->work->mode, kCatapultNear);
    p->position = {20.0f, 0.0f, 15.0f};
    Step();
    EXPECT_EQ(catapult->work->mode, kCatapultPulling);
    int frames = 0;
    // The cap of 40 frames makes a pull that never ends fail the check below instead of hanging
    // the test.
    while (catapult->work->mode == kCatapultPulling && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_EQ(catapult->work->mode, kCatapultAiming) << "pulled to the centre line";
    // The player starts 15 off the centre line, so a count above 8 shows a gradual pull and not a
    // jump onto it.
    EXPECT_GT(frames, 8);
    EXPECT_FLOAT_EQ(p->position.z, 0.0f);
    EXPECT_EQ(CameraGetAdjust(), kCatapultAimAdjust);
    EXPECT_GT(GetCatapultGrip(catapult, 0) - GetCatapultGrip(catapult, 1), 17.9f) << "the grips hold on";
    // A degree is 182 units. The frame that began the aim already turned the arm by one, so 20
    // more make 21 * 182 = 3822.
    Step(20);
    EXPECT_EQ(GetCatapultArmAngle(catapult), 21 * 182) << "a degree a frame from the frame the aim began";
    PlayerPads[0].pressed = 0x4;
    Step();
    // The press lasts a single step. The pad state is global and would otherwise stay pressed for
    // whatever steps next.
    PlayerPads[0].pressed = 0;
    EXPECT_EQ(catapult->work->mode, kCatapultLaunching);
    EXPECT_EQ(CameraGetAdjust(), kBefore) << "the adjust in force before aiming";
}

TEST_F(PompellObjects, LeavingTheSlotWhileAimingKeepsTheGripsOnThePlayer) {
    Task* catapult = Spawn(CatapultExec, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3);
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 80.0f});
    Step(3);
    p->position = {0.0f, 0.0f, 10.0f};
    for (int frames = 0; catapult->work->mode != kCatapultAiming && frames < 40; ++frames)
        Step();
    ASSERT_EQ(catapult->work->mode, kCatapultAiming);
    p->position = {-30.0f, 0.0f, 40.0f};
    Step();
    EXPECT_EQ(catapult->work->mode, kCatapultNear) << "out of the box";
    // Thirty frames let the grips settle around the player's new x of -30, at -30 + 9 = -21 and
    // -30 - 9 = -39.
    Step(30);
    EXPECT_EQ(catapult->work->mode, kCatapultNear);
    EXPECT_NEAR(GetCatapultGrip(catapult, 0), -21.0f, 0.01f) << "the first grip 9 above the player's x";
    EXPECT_NEAR(GetCatapultGrip(catapult, 1), -39.0f, 0.01f) << "the second grip 9 below it";
}

} // namespace

#include "content/effectsprites.h"
#include "content/pompell.h"
#include "objects/spritepool.h"
#include "player/playercontrol.h"
#include "stages/pompellcoaster.h"

namespace {

// Live records in level 3's spark pool.
uint32_t LevelSparks() {
    // Looks at the first pool in the level's list. A missing list, pool or handle also reads as 0,
    // so a zero says nothing unless sparks were counted earlier, as the coaster test does during
    // the ride.
    SpritePoolDesc* const* list = GetLevelSpritePoolList(kPompellLevel);
    return list != nullptr && list[0] != nullptr && list[0]->handle != nullptr ? list[0]->handle->taskCount
                                                                               : 0;
}

TEST_F(PompellObjects, TheCoasterCarriesCharacter0AndLeavesOthersAtTheStation) {
    GetGameState().level = kPompellLevel; // the level's spark pool
    CreateSpritePools();
    // Character 2 goes first and clears up after itself before the continue, so character 0 gets a
    // fresh train and player for the long part of the test.
    for (const int32_t character : {2, 0}) {
        GetGameState().character = static_cast<int16_t>(character);
        Task* coaster = Spawn(CoasterExec, {-280.0f, 158.0f, -1400.0f});
        TaskWork* p = MakePlayer(0, character, {-280.0f, 155.0f, -1400.0f});
        Step(3);
        ASSERT_EQ(coaster->work->mode, kCoasterBoarding) << character;
        EXPECT_EQ(p->subMode, 17) << "drawn onto the lead car";
        Step(25);
        if (character != 0) {
            EXPECT_EQ(coaster->work->mode, kCoasterBoarding) << "the train never leaves";
            EXPECT_EQ(p->subMode, 18);
            DestroyTask(coaster);
            FreeTask(PlayerTasks[0]);
            ClearPlayerTables();
            Step();
            continue;
        }
        EXPECT_EQ(coaster->work->mode, kCoasterRiding);
        uint32_t mostSparks = 0;
        for (int i = 0; i < 400 && coaster->work->mode == kCoasterRiding; ++i) {
            Step();
            RunSpriteTasks();
            // The peak is kept because the count changes from frame to frame. Sparks from earlier
            // frames may still be alive in it, hence a lower bound below and not an exact number.
            mostSparks = std::max(mostSparks, LevelSparks());
        }
        EXPECT_NE(coaster->work->mode, kCoasterRiding) << "the track's end was reached";
        EXPECT_GE(mostSparks, 8u) << "two from each car's wheels every frame";
        Task* lead = GetCoasterCar(coaster, 0);
        ASSERT_NE(lead, nullptr);
        // The cars are checked one step after the train's own mode has changed.
        Step();
        ASSERT_EQ(lead->work->mode, kCarEmptied);
        for (int32_t n = 1; n < kCoasterCars; ++n)
            EXPECT_EQ(GetCoasterCar(coaster, n)->work->mode, kCarArrived) << n;
        // Player 1 left on the emptied lead car: it turns solid after its 11 counted frames, the
        // followers never.
        auto touched = [](Task* car) { return (car->work->collision->flags & CollisionHitNow) != 0; };
        for (int frame = 1; frame <= 11; ++frame) {
            // The player is put back onto the car before every step, so a frame without a touch is
            // due to the car and not to the player having moved off.
            SetPlayerPosition(0, lead->work->position.x, lead->work->position.y, lead->work->position.z);
            Step();
            EXPECT_FALSE(touched(lead)) << "counted frame " << frame;
        }
        SetPlayerPosition(0, lead->work->position.x, lead->work->position.y, lead->work->position.z);
        Step();
        EXPECT_TRUE(touched(lead)) << "solid from then on";
        // By now the followers have stood for longer than the lead car's 11 frames, so a delay of
        // the same length would have run out for them too.
        for (int32_t n = 1; n < kCoasterCars; ++n) {
            Task* car = GetCoasterCar(coaster, n);
            SetPlayerPosition(0, car->work->position.x, car->work->position.y, car->work->position.z);
            Step(2);
            EXPECT_FALSE(touched(car)) << "follower " << n;
            EXPECT_EQ(car->work->mode, kCarArrived) << n;
        }
        // A spark starting at frame 0 gains 0.1 an update and passes 3 after about 30, so 40
        // updates outlast even the youngest.
        for (int i = 0; i < 40; ++i)
            RunSpriteTasks();
        EXPECT_EQ(LevelSparks(), 0u) << "no sparks once the train stands";
    }
}

TEST_F(PompellObjects, CoasterSparksFallShrinkAndEndPastTheirThirdFrame) {
    GetGameState().level = kPompellLevel;
    CreateSpritePools();
    struct Case {
        float startFrame;
        int32_t updatesAlive; // updates after which the spark still runs
    };
    // The end is tested before the frame advances. 3.2 is past 3 at once; 2.95 runs one update to
    // 3.05 and ends on the next; 0.05 takes 30 updates to reach 3.05. Starting halfway between
    // tenths keeps float rounding from tipping the count.
    const Case kCases[] = {{3.2f, 0}, {2.95f, 1}, {0.05f, 30}};
    const VECTOR at{0.0f, 10.0f, 0.0f}, velocity{1.0f, 2.0f, 0.0f};
    for (const Case& c : kCases) {
        SpriteTask* s = SpawnCoasterSpark(&at, &velocity, 1.0f);
        ASSERT_NE(s, nullptr);
        // Start frame and angle are drawn at random, so they are checked as ranges: 0 to below 5,
        // and 100 to 260 degrees, or 18204 to 47331 units. The start frame is then overwritten to
        // make the life span predictable.
        EXPECT_GE(s->framePosition, 0.0f);
        EXPECT_LT(s->framePosition, 5.0f);
        EXPECT_GE(s->angle, 100 * 65536 / 360);
        EXPECT_LE(s->angle, 260 * 65536 / 360);
        EXPECT_FLOAT_EQ(s->alpha, 1.0f);
        s->framePosition = c.startFrame;
        int32_t alive = 0;
        while (alive < 40) {
            CoasterSparkUpdate(s, nullptr);
            // A cleared exec marks the spark as ended. Its record is still read after the loop,
            // which works because no other spark is spawned in between.
            if (s->exec == nullptr) break;
            ++alive;
        }
        EXPECT_EQ(alive, c.updatesAlive) << c.startFrame;
        EXPECT_EQ(s->frame, 2) << "an ended spark shows its last frame";
    }
    SpriteTask* s = SpawnCoasterSpark(&at, &velocity, 1.0f);
    ASSERT_NE(s, nullptr);
    s->framePosition = 0.0f;
    CoasterSparkUpdate(s, nullptr);
    EXPECT_FLOAT_EQ(s->velocity.x, 0.95f);
    EXPECT_FLOAT_EQ(s->velocity.y, 2.0f * 0.95f - 0.1f);
    // The position moves by the velocity already damped and pulled down: 2 * 0.95 - 0.1 = 1.8,
    // giving 11.8. Moving before the update of the velocity would give 12.
    EXPECT_FLOAT_EQ(s->position.y, 10.0f + 2.0f * 0.95f - 0.1f);
    EXPECT_FLOAT_EQ(s->scale, 0.95f);
    EXPECT_FLOAT_EQ(s->framePosition, 0.1f);

    GetGameState().level = 1;
    EXPECT_EQ(SpawnCoasterSpark(&at, &velocity, 1.0f), nullptr) << "only on level 3";
}

} // namespace

namespace {

TEST_F(PompellObjects, ThePirateShipLoopsSlowThenFastAndOnlyTheFacingHalfMovesItsLand) {
    Task* ride = Spawn(PirateRideExec, {0, 0, 0});
    MakePlayer(0, 0, {-300.0f, 0.0f, 0.0f});
    Step();
    Task* halves[2] = {};
    // The halves are told apart by heading, 0 or anything else, and not by their order in the
    // child list. Two with the same heading would leave a slot null and fail the checks below.
    for (Task* c = ride->child; c != nullptr; c = c->next)
        halves[c->work->angle.y == 0 ? 0 : 1] = c;
    ASSERT_NE(halves[0], nullptr);
    ASSERT_NE(halves[1], nullptr);
    EXPECT_EQ(GetPirateSpeed(halves[0]), 1);
    EXPECT_EQ(GetPirateSpeed(halves[1]), 256) << "the second half starts fast";
    auto* frozen = static_cast<OBJECT*>(halves[0]->work->user0.p);
    auto* moving = static_cast<OBJECT*>(halves[1]->work->user0.p);
    ASSERT_NE(frozen, nullptr);
    // A copy, since the object's own angle is what the ride might change during the 2000 steps.
    const ANGLE3 kept = frozen->ang;
    int32_t fastest = 0, slowest = 256;
    for (int i = 0; i < 2000; ++i) {
        Step();
        for (Task* h : halves) {
            fastest = std::max(fastest, GetPirateSpeed(h));
            slowest = std::min(slowest, GetPirateSpeed(h));
            // 0x10000 is a full turn, so the rotation has to wrap before reaching it.
            EXPECT_LT(GetPirateRotation(h), 0x10000);
        }
    }
    EXPECT_EQ(fastest, 256);
    EXPECT_EQ(slowest, 1);
    EXPECT_EQ(frozen->ang.y, kept.y) << "the half facing away from player 1 keeps its land";
    EXPECT_EQ(moving->ang.y, 0x8000) << "the facing half's land takes its heading";
}

} // namespace
