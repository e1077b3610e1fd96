/*
 * Sends requests and settings to players by slot number and checks where they land: in the task
 * work, the motion work, the player work or the extension. A request writes its code to subMode
 * and leaves mode alone. The players are created without an exec, so the tests can read a request
 * just as it was written. Timed looks, the speed-up, shields and blinking run over several frames,
 * which is why their tests call Frames between the checks.
 */
#include "player/playercontrol.h"

#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/itemeffects.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PlayerControl : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        for (uint8_t& c : CharCarryType)
            c = 0;
    }

    Task* Spawn(int32_t n, int32_t character, VECTOR at = {0, 0, 0}) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        // The low byte is the slot and the bits from 8 up the character, so Spawn(1, 2) stores
        // 0x0201. The position is set before PlayerInit, which fills the history from it: after a
        // spawn at (5, 5, 5) the older entries read 5.
        t->work->value = static_cast<uint32_t>(n) | static_cast<uint32_t>(character) << 8;
        t->work->position = at;
        PlayerInit(n, t);
        return t;
    }

    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            TaskExecAll();
    }
};

TEST_F(PlayerControl, RequestsWaitForTheCharacterAndEmptySlotsAreIgnored) {
    Task* t = Spawn(0, 0);
    t->work->mode = 7;
    ForcePlayerAction(0, PREQ_RELEASE);
    EXPECT_EQ(t->work->subMode, PREQ_RELEASE);
    EXPECT_TRUE(t->work->flags & kTaskWorkRequestPending);
    EXPECT_EQ(t->work->mode, 7);

    // Every request and setter on an empty slot or a bad number leaves everything alone.
    for (int32_t n : {3, 8, -1}) {
        ForcePlayerAction(n, PREQ_DIE);
        BouncePlayer(n, 1, 2, 3);
        SpringPlayerUp(n, 2, 0, 0, 0, 10);
        const VECTOR v{1, 0, 0};
        DashPlayer(n, 3, &v);
        PlayerForceKnockBack(n, 1, 0, 0);
        SetPlayerPosition(n, 1, 2, 3);
        SetPlayerPushByWeight(n, 1, 1, 1);
        HoldPlayer(n);
        SetPlayerHeading(n, 100);
        SetPlayerLookAtPointTimed(n, &v, 5);
        EndPlayerHurt(n);
        SuspendPlayerTask(n);
        EXPECT_EQ(GetPlayerTask(n), nullptr);
    }
    EXPECT_EQ(CountPlayerTasks(), 1);
    EXPECT_EQ(CountLiveTasks(), 2); // the player and its support task
}

TEST_F(PlayerControl, TheLastRequestOfAFrameWinsAndCodesFollowTheirTypes) {
    Task* t = Spawn(0, 0);
    struct Case {
        void (*send)();
        int32_t code;
    };
    const Case cases[] = {
        {[] { BouncePlayerType(0, 3, 0, 1, 0); }, PREQ_TRAMPOLINE3},
        {[] { BouncePlayerType(0, 2, 0, 1, 0); }, PREQ_TRAMPOLINE2},
        {[] { BouncePlayerType(0, 9, 0, 1, 0); }, PREQ_TRAMPOLINE},
        {[] { SetPlayerStandPose(0, 3); }, PREQ_STAND_POSE3},
        {[] { SetPlayerStandPose(0, 2); }, PREQ_STAND_POSE2},
        {[] { SetPlayerStandPose(0, 0); }, PREQ_STOP},
        {[] { ForcePlayerPush(0, 1, 0, 0); }, PREQ_WIND_PUSH},
        {[] { SetPlayerCartRide(0, 1, 0, 0); }, PREQ_RIDE},
    };
    for (const Case& c : cases) {
        // The tow request goes first so that the case has to overwrite a code already waiting.
        // Type 9 falls back to the plain trampoline and stand pose 0 to the stop request.
        ForcePlayerAction(0, PREQ_TOW);
        c.send();
        EXPECT_EQ(t->work->subMode, c.code);
    }
}

TEST_F(PlayerControl, VelocityGoesIntoThePlayersFrameWithTinyDriftDropped) {
    Spawn(0, 0);
    SetPlayerVelocity(0, 0.0005f, 1.0f, 0.0f);
    EXPECT_EQ(PlayerWorks[0]->localSpeed.x, 0.0f);
    EXPECT_FLOAT_EQ(PlayerWorks[0]->localSpeed.y, 1.0f);
    // The small value is dropped from the player's own frame alone; the world speed keeps it.
    EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.x, 0.0005f);

    // A dash along +z faces the heading 0 of the caller's convention and runs forward at the speed.
    const VECTOR dir{0, 0, 1};
    DashPlayer(0, 2.0f, &dir);
    EXPECT_EQ(PlayerTaskWorks[0]->subMode, PREQ_DASH);
    // The stored angle is 0x4000 minus the caller's heading, so heading 0 gives 0x4000. The wanted
    // heading is set to the same value, and the whole speed becomes forward speed in localSpeed.x.
    EXPECT_EQ(PlayerTaskWorks[0]->angle.y, 0x4000);
    EXPECT_EQ(PlayerMotionWorks[0]->words[kMotionWordWantedHeading].i, 0x4000);
    EXPECT_NEAR(PlayerWorks[0]->localSpeed.x, 2.0f, 1e-4);
    EXPECT_NEAR(PlayerMotionWorks[0]->speed.z, 2.0f, 1e-6);
}

TEST_F(PlayerControl, SpringAndLaunchSetAnglesSpeedAndTheNoInputTime) {
    Spawn(0, 0);
    SpringPlayerUp(0, 3.0f, 0, 0x1000, 0, 20);
    PlayerWork* p = PlayerWorks[0];
    EXPECT_EQ(p->noInputTimer, 20);
    // The caller's 0x1000 becomes 0x4000 - 0x1000 = 0x3000; in the launch below 0x4000 becomes 0
    // by the same rule.
    EXPECT_EQ(PlayerTaskWorks[0]->angle.y, 0x3000);
    EXPECT_FLOAT_EQ(p->localSpeed.y, 3.0f);
    EXPECT_NEAR(PlayerMotionWorks[0]->speed.y, 3.0f, 1e-5);

    const VECTOR speed{4, 0, 0};
    const ANGLE3 angles{0, 0x4000, 0};
    LaunchPlayer(0, &speed, &angles, 7);
    EXPECT_EQ(PlayerTaskWorks[0]->subMode, PREQ_LAUNCH);
    EXPECT_EQ(PlayerTaskWorks[0]->angle.y, 0);
    EXPECT_EQ(p->noInputTimer, 7);
    EXPECT_NEAR(PlayerMotionWorks[0]->speed.x, 4.0f, 1e-5);
}

TEST_F(PlayerControl, KnockBackFromDegenerateDirectionsGivesDefinedAngles) {
    Spawn(0, 0);
    struct Case {
        VECTOR v;
    };
    // Straight up, along one axis and no direction at all are the inputs where a ratio of
    // components can divide by zero. The angle bounds are wide and merely demand a turn or two at
    // most, while the upward speed must come through unchanged.
    for (const Case& c : {Case{{0, 1, 0}}, Case{{-5, 0, 0}}, Case{{0, 0, 0}}, Case{{3, 2, -4}}}) {
        PlayerForceKnockBack(0, c.v.x, c.v.y, c.v.z);
        const TaskWork* w = PlayerTaskWorks[0];
        EXPECT_EQ(w->subMode, PREQ_KNOCK_BACK);
        EXPECT_GE(w->angle.x, -0x10000);
        EXPECT_LE(w->angle.x, 0x10000);
        EXPECT_GE(w->angle.z, -0x20000);
        EXPECT_LE(w->angle.z, 0x20000);
        EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->speed.y, c.v.y);
    }
    PlayerForceKnockBack(0, 0, 1, 0);
    EXPECT_EQ(PlayerTaskWorks[0]->angle.x, 0);
    EXPECT_EQ(PlayerTaskWorks[0]->angle.z, 0);
}

TEST_F(PlayerControl, PositionRewritesTheLatestHistoryEntry) {
    Spawn(0, 0, {5, 5, 5});
    SetPlayerPosition(0, 10, 20, 30);
    VECTOR v{};
    ASSERT_EQ(GetPlayerHistory(0, 0, &v, nullptr), 1);
    EXPECT_FLOAT_EQ(v.x, 10);
    EXPECT_FLOAT_EQ(v.z, 30);
    // One entry back still holds the spawn point: the setter replaces the newest entry and does
    // not push another.
    GetPlayerHistory(0, 1, &v, nullptr);
    EXPECT_FLOAT_EQ(v.x, 5);
}

TEST_F(PlayerControl, AttachedPlayersAndCounterpartsAreFoundByTheirFlags) {
    Task* a = Spawn(0, 0);
    Task* b = Spawn(1, 2);
    Task* object = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    for (Task* t : {a, b}) {
        t->work->flags |= kTaskWorkAttached;
        t->work->user1.p = object;
    }
    // The result has one bit for a player slot: 1 for player 0 plus 2 for player 1 makes 3. Below,
    // player 1 keeps its flag but loses the pointer, and its bit goes.
    EXPECT_EQ(GetPlayersAttachedTo(object), 3);
    b->work->user1.p = nullptr;
    EXPECT_EQ(GetPlayersAttachedTo(object), 1);

    EXPECT_EQ(FindCounterpartPlayer(0), -1);
    b->work->id = 3;
    EXPECT_EQ(FindCounterpartPlayer(0), 1);
    EXPECT_EQ(FindCounterpartPlayer(1), 0);

    EXPECT_EQ(GetPlayerTaskCharacter(b), 2);
    EXPECT_EQ(GetPlayerTaskCharacter(object), -1);
    EXPECT_EQ(GetPlayerTaskCharacter(nullptr), -1);
}

TEST_F(PlayerControl, RangeQueriesPickTheNearestAndTheFirstInside) {
    Spawn(0, 0, {10, 0, 0});
    Spawn(1, 2, {-10, 0, 0});
    const VECTOR mid{0, 0, 0}, right{8, 0, 0}, left{-9, 0, 0}, far{0, 100, 0};
    // Both players are 10 away. In the sphere tests 0 means nobody, 1 stands for player 0 and 2
    // for player 1: (8, 0, 0) is 2 from the former and (-9, 0, 0) is 1 from the latter.
    EXPECT_EQ(GetNearestPlayer(&mid), 0); // a tie goes to the lower number
    EXPECT_EQ(GetNearestPlayer(&left), 1);
    EXPECT_EQ(IsPlayerInSphere(&right, 3.0f), 1);
    EXPECT_EQ(IsPlayerInSphere(&left, 3.0f), 2);
    EXPECT_EQ(IsPlayerInSphere(&far, 3.0f), 0);
    const VECTOR above{10, 4, 1};
    // The point is 1 away sideways and 4 in height, so a height of 5 takes it in and 3 does not.
    EXPECT_EQ(IsPlayerInCylinder(&above, 2.0f, 5.0f), 1);
    EXPECT_EQ(IsPlayerInCylinder(&above, 2.0f, 3.0f), 0);
    EXPECT_EQ(IsPlayerInCylinder(&left, 2.0f, 5.0f), 0); // player 0 only
}

TEST_F(PlayerControl, CarryTypeOnTheGardenLevelsReadsOnlyItsThreeValues) {
    Spawn(0, 0);
    struct Case {
        int16_t level;
        int32_t stored, read;
    };
    // A stored 3 reads as 0 on level 40 but comes back unchanged on levels 42 and 1. The values 5,
    // 10 and 11 are read as stored on levels 39 to 41.
    const Case cases[] = {{40, 3, 0}, {40, 10, 10}, {39, 5, 5}, {41, 11, 11}, {42, 3, 3}, {1, 3, 3}};
    for (const Case& c : cases) {
        GetGameState().level = c.level;
        SetPlayerCarryType(0, c.stored);
        EXPECT_EQ(GetPlayerCarryType(0), c.read) << c.level << " " << c.stored;
    }
}

TEST_F(PlayerControl, SuspendTakesTheRoutinesAwayAndResumeGivesThemBack) {
    Task* t = Spawn(0, 0);
    // A lambda without captures converts to a plain function pointer, which makes an exec that can
    // be told from EmptyFunction. The display is EmptyFunction so that giving it back differs from
    // leaving it null.
    const TaskFunc exec = [](Task*) {};
    t->exec = exec;
    t->display = EmptyFunction;
    SuspendPlayerTask(0);
    EXPECT_EQ(t->display, nullptr);
    EXPECT_EQ(t->exec, EmptyFunction);
    ResumePlayerTask(0);
    EXPECT_EQ(t->exec, exec);
    EXPECT_EQ(t->display, EmptyFunction);
}

TEST_F(PlayerControl, GrabbingWhileHoldingIsRefused) {
    Task* t = Spawn(0, 0);
    Task* pole = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    EXPECT_EQ(PlayerGrabPole(0, pole), 0);
    EXPECT_EQ(PlayerWorks[0]->heldObject, pole);
    EXPECT_EQ(t->work->subMode, PREQ_GRAB);
    // The holding bit is raised by hand to put the player in that state. A grab then returns the
    // bit instead of 0, and subMode, zeroed first, shows that no request went out.
    t->work->flags |= 0x0800;
    t->work->subMode = 0;
    EXPECT_EQ(PlayerGrabBar(0, pole), 0x0800);
    EXPECT_EQ(t->work->subMode, 0);

    pole->work->flags |= kTaskWorkOutsideControl;
    // Dropping has to release both sides: the player's holding bit and pointer, and the object's
    // outside-control flag.
    DropPlayerHeldObject(0);
    EXPECT_EQ(t->work->flags & 0x0800, 0);
    EXPECT_EQ(pole->work->flags & kTaskWorkOutsideControl, 0);
    EXPECT_EQ(PlayerWorks[0]->heldObject, nullptr);
}

TEST_F(PlayerControl, AutoMoveAndLookCommandsGoIntoTheExtension) {
    Spawn(0, 0);
    CharExtWork* ext = PlayerTaskWorks[0]->extension;
    SetPlayerAutoMove(0, 5, 6);
    EXPECT_EQ(ext->autoMode, kAutoGoToPoint);
    // The two arguments are x and z; z goes into the third float of the parameter.
    EXPECT_FLOAT_EQ(ext->autoParam.f[2], 6);
    EXPECT_TRUE(PlayerTaskWorks[0]->flags & kTaskWorkControlOff);
    SetPlayerHeading(0, 0x1000);
    // Setting a heading cancels the automatic move as well as turning the player.
    EXPECT_EQ(ext->autoMode, kAutoNone);
    EXPECT_EQ(PlayerTaskWorks[0]->angle.y, 0x3000);

    const ANGLE3 angles{0, 300, 400};
    SetPlayerLookAngles(0, &angles);
    EXPECT_EQ(ext->lookMode, 1);
    EXPECT_EQ(ext->lookAngles.z, 400);
    SetPlayerLookAtPoint(0, nullptr);
    EXPECT_EQ(ext->lookMode, 2);
    ClearPlayerLookAt(0);
    EXPECT_EQ(ext->lookMode, 0);
}

TEST_F(PlayerControl, TimedLookLastsFramesPlusOneExecs) {
    Spawn(0, 0);
    CharExtWork* ext = PlayerTaskWorks[0]->extension;
    const VECTOR p{1, 2, 3};
    SetPlayerLookAtPointTimed(0, &p, 3);
    EXPECT_EQ(ext->lookMode, 2);
    Frames(4);
    EXPECT_EQ(ext->lookMode, 2);
    Frames(2); // the fifth exec ends the timer, the sixth frees it
    EXPECT_EQ(ext->lookMode, 0);

    Task* target = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    SetPlayerLookAtObjectTimed(0, target, 0);
    EXPECT_EQ(ext->lookMode, 3);
    EXPECT_EQ(ext->lookTarget, target);
    EXPECT_FLOAT_EQ(ext->lookPoint.x, 0);
    // A null target is refused before anything is written, so the earlier target stays.
    SetPlayerLookAtObjectTimed(0, nullptr, 5); // no target: nothing
    EXPECT_EQ(ext->lookTarget, target);
}

TEST_F(PlayerControl, SpeedUpDoublesOnceAndGivesBackOnlyItsOwnChange) {
    Spawn(0, 0);
    PhysicsParams& p = PlayerWorks[0]->params;
    StartPlayerSpeedUp(0);
    Frames(1);
    EXPECT_FLOAT_EQ(p.runAccel, 0.1f);
    EXPECT_FLOAT_EQ(p.runTopSpeed, 6.0f);
    EXPECT_FLOAT_EQ(p.frictionX, -0.565f);

    // A second one while it runs only restarts the count.
    Frames(300);
    // By now 301 frames have run. Without the restart the speed-up would end within the 598 frames
    // below; with it, 599 frames after this call it is still on and after 601 it is over.
    StartPlayerSpeedUp(9); // above 7 counts as player 0
    Frames(1);
    EXPECT_FLOAT_EQ(p.runTopSpeed, 6.0f);
    // Another modifier's change survives the end of the speed-up.
    p.runTopSpeed += 0.5f;
    Frames(598);
    EXPECT_FLOAT_EQ(p.runTopSpeed, 6.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(p.runAccel, 0.05f);
    // The end takes off the 3 it had added, 6.5 - 3 = 3.5. Writing back a saved top speed would
    // give 3 and lose the other modifier's 0.5.
    EXPECT_FLOAT_EQ(p.runTopSpeed, 3.5f);
    EXPECT_FLOAT_EQ(p.frictionX, -0.2825f);
}

TEST_F(PlayerControl, ShieldsReplaceEachOtherAndBlinkingEndsAfter120Frames) {
    Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    GivePlayerShieldA(0);
    EXPECT_EQ(p->itemFlags & 0x3, ItemShieldA);
    EXPECT_EQ(CountTasksWithExec(BarrierStart), 1);
    GivePlayerShieldA(0); // already held: no second effect
    EXPECT_EQ(CountTasksWithExec(BarrierStart), 1);
    GivePlayerShieldB(0);
    EXPECT_EQ(p->itemFlags & 0x3, ItemShieldB);
    // The first shield's effect is not deleted by the swap. It ends itself when it runs and finds
    // its bit gone, so it needs these frames.
    Frames(2);
    EXPECT_EQ(CountTasksWithExec(BarrierStart) + CountTasksWithExec(BarrierExec), 0); // its bit went

    GivePlayerShieldA(4); // empty slot: nothing
    EXPECT_EQ(CountTasksWithExec(BarrierStart), 0);

    StartPlayerBlinkInvincibility(0);
    Frames(119);
    EXPECT_TRUE(p->itemFlags & ItemInvincible);
    Frames(2);
    EXPECT_FALSE(p->itemFlags & ItemInvincible);
}

TEST_F(PlayerControl, EndHurtClearsTheHurtBitAndTheUpwardSpeed) {
    Task* t = Spawn(0, 0);
    t->work->flags |= 0x0004;
    PlayerWorks[0]->localSpeed = {2, 3, 4};
    EndPlayerHurt(0);
    EXPECT_EQ(t->work->flags & 0x0004, 0);
    EXPECT_EQ(t->work->userWord, 1);
    // Forward speed goes to 0 along with upward speed; z is kept.
    EXPECT_EQ(PlayerWorks[0]->localSpeed.x, 0.0f);
    EXPECT_EQ(PlayerWorks[0]->localSpeed.y, 0.0f);
    EXPECT_EQ(PlayerWorks[0]->localSpeed.z, 4.0f);

    float s = -1;
    EXPECT_EQ(GetPlayerGroundSpeed(0, &s), 0);
    t->work->flags |= kTaskWorkOnGround;
    PlayerWorks[0]->localSpeed.x = 1.5f;
    EXPECT_EQ(GetPlayerGroundSpeed(0, &s), 1);
    EXPECT_FLOAT_EQ(s, 1.5f);
    Task* land = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    PlayerWorks[0]->groundEntry = land;
    EXPECT_EQ(IsPlayerStandingOn(0, land), 1);
    // groundEntry still points at the land here. Without the ground bit the old entry does not
    // count as standing.
    t->work->flags = 0;
    EXPECT_EQ(IsPlayerStandingOn(0, land), 0);
}

} // namespace
