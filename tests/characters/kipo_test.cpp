// Kipo's action state machine, flight, tail attack and request answers, driven through the calls his
// task makes.
#include "characters/actionkit.h"
#include "characters/kipostate.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Steps one Kipo by hand and checks what each call leaves in his records. The fixture creates him
// with a single KipoMain call and keeps the three records that the step functions share: TaskWork
// for action, flags and position, MotionWork for speed and push, PlayerWork for local speed,
// animation and items. Tests prepare these with Grounded, Airborne, Hold and Request, then call
// Step or one function such as KipoFlightStep. No frame loop runs in between, so a test sets
// ground contact, speed and animation frame itself. Tests that patch KipoAnimTable or BoundTables
// put the old contents back at the end.
constexpr uint32_t kActionButton = 0x2;
constexpr uint32_t kJumpButton = 0x4;

// Case loops call SetUp again to get a fresh Kipo, so it has to rebuild the heap, the task pool
// and the tables each time. Task and record pointers taken before such a call are stale
// afterwards.
class Kipo : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ResetSoundQueue();
        CameraTaskWork = nullptr;
        // A stage run earlier in this process released its camera file; the flight camera saves the
        // camera setting, which reads the file.
        Camera.file = nullptr;
        CameraResetSetting();
        GetGameState() = GameStateWords{};
        GetGameState().level = 1;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        // Entry 0 is the action mask and entry 1 the jump mask. 0x402 contains kActionButton
        // (0x2), and 0x4 is kJumpButton.
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = 0x4;
        task_ = NewKipo(0);
        work_ = task_->work;
        motion_ = task_->motionWork;
        // Read last, because the creation call in NewKipo is what fills this table entry.
        player_ = PlayerWorks[0];
    }

    static Task* NewKipo(uint32_t n) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, KipoMain);
        // The low byte is the player number and the next byte the character id, so NewKipo(1)
        // stores 0x201. It has to be in place before KipoMain runs its creation.
        t->work->value = n | 2u << 8;
        KipoMain(t); // creation
        return t;
    }

    void Grounded() { work_->flags |= kTaskWorkOnGround; }
    // Clears the whole ground mask, not just the bit that Grounded sets. The cast is there because
    // ~ widens the value to int.
    void Airborne() { work_->flags &= static_cast<uint16_t>(~kTaskWorkGroundMask); }
    void Step() { KipoActionStep(work_, motion_, player_); }
    // The press and release edges come from the previous held state, so held is overwritten last.
    // Going from 0 to 4 gives pressed 4; holding 4 again gives pressed 0.
    void Hold(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].released = PlayerPads[0].held & ~buttons;
        PlayerPads[0].held = buttons;
    }
    // The code alone is not enough: the pending flag marks it as a request. The flag stays set
    // until something clears it, so a test that goes on stepping may have to drop it first.
    void Request(uint8_t code) {
        work_->subMode = code;
        work_->flags |= kTaskWorkRequestPending;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(Kipo, CreationStandsWithFiveShapes) {
    ASSERT_NE(player_, nullptr);
    EXPECT_EQ(CharacterIdOf(work_), 2);
    EXPECT_EQ(work_->mode, kKipoActStand);
    ASSERT_NE(work_->collision, nullptr);
    EXPECT_EQ(work_->collision->shapeCount, 5);
    EXPECT_EQ(task_->display, KipoDisplay);
    EXPECT_EQ(task_->destructor, KipoDestroy);
    EXPECT_EQ(player_->anim.table, KipoAnimTable);
}

TEST_F(Kipo, JumpPressedAgainInTheAirStartsTheFlight) {
    Grounded();
    Hold(kJumpButton);
    Step();
    ASSERT_EQ(work_->mode, kKipoActJump);
    Airborne();
    // The release is needed for the next Hold to count as a new press; with the button kept down,
    // pressed would stay 0.
    Hold(0);
    Step();
    Hold(kJumpButton);
    Step();
    EXPECT_EQ(work_->mode, kKipoActFly);
    EXPECT_EQ(player_->anim.reqAnim, 37);
    EXPECT_NE(KipoStateOf(work_).state & kKipoStateFlying, 0);
    EXPECT_NE(work_->flags & kKipoFlagAttacking, 0);
    EXPECT_EQ(work_->flags & kTaskWorkRolled, 0);
}

TEST_F(Kipo, TheLiftLastsOneHundredAndTwentyHeldFrames) {
    Airborne();
    KipoStartFlight(work_, player_);
    Hold(kJumpButton);
    for (int f = 0; f < 119; ++f) {
        // Push and speed are set anew in each pass, so the values checked belong to this call
        // alone and the fall of earlier frames does not build up.
        motion_->push = {0.0f, 0.0f, 0.0f};
        player_->localSpeed.y = 0.5f;
        KipoFlightStep(work_, motion_, player_);
        ASSERT_EQ(KipoStateOf(work_).flightInput, 1) << "frame " << f;
        ASSERT_FLOAT_EQ(motion_->push.y, 0.1f) << "frame " << f;
    }
    // The 120th held frame spends the rest: no more lift, and the sink is braked while slower than 2.65.
    motion_->push = {0.0f, 0.0f, 0.0f};
    player_->localSpeed.y = -2.0f;
    KipoFlightStep(work_, motion_, player_);
    EXPECT_EQ(KipoStateOf(work_).flightInput, 0);
    EXPECT_FLOAT_EQ(KipoScratchOf(player_).flightTimer, 1.0f);
    EXPECT_FLOAT_EQ(motion_->push.y, 0.04f);
    EXPECT_EQ(work_->mode, kKipoActFly);

    motion_->push = {0.0f, 0.0f, 0.0f};
    // At exactly 2.65 the sink no longer counts as slower, so the spent flight turns into the drop
    // and loses its flying state and attack flag.
    player_->localSpeed.y = -2.65f;
    KipoFlightStep(work_, motion_, player_);
    EXPECT_EQ(work_->mode, kKipoActFlightDrop);
    EXPECT_EQ(player_->anim.reqAnim, 42);
    EXPECT_EQ(KipoStateOf(work_).state & kKipoStateFlying, 0);
    EXPECT_EQ(work_->flags & kKipoFlagAttacking, 0);
}

TEST_F(Kipo, TheFlightCameraIsRestoredOnceAndItsBitCleared) {
    Airborne();
    work_->mode = kKipoActFall;
    Hold(kJumpButton);
    Step();
    ASSERT_EQ(work_->mode, kKipoActFly);
    EXPECT_NE(KipoStateOf(work_).state2 & kKipoState2FlightCamera, 0);
    Hold(0);
    Grounded();
    // Landing ends the flight, and the same step has to clear the bit. Left set, it would mark a
    // camera restore as still due.
    Step();
    EXPECT_NE(work_->mode, kKipoActFly);
    EXPECT_EQ(KipoStateOf(work_).state2 & kKipoState2FlightCamera, 0);
}

TEST_F(Kipo, TheActionButtonAttacksUpToTwoAndRollsAbove) {
    struct Case {
        float speed;
        uint8_t action;
        uint16_t anim;
    };
    const Case cases[] = {
        {2.0f, kKipoActTailAttack, 43}, {2.01f, kKipoActRoll, 15}, {0.5f, kKipoActTailAttack, 43}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        SetUp();
        Grounded();
        work_->mode = kKipoActRun;
        player_->localSpeed.x = c.speed;
        Hold(kActionButton);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
    }
}

TEST_F(Kipo, WithoutTheTailUpgradeEverySpinChainsToTheEnd) {
    // One 30-frame motion is shared by all eleven spins, so the chain window opens at frame 20 for
    // each of them.
    MOTION motion{nullptr, 30, 0, 0};
    ACTION action{nullptr, &motion};
    CharAnimEntry saved[11];
    std::memcpy(saved, &KipoAnimTable[43], sizeof saved);
    Grounded();
    Hold(kActionButton);
    for (uint16_t a = 43; a <= 53; ++a) {
        SCOPED_TRACE(a);
        KipoAnimTable[a].action = &action;
        // 99 is planted so that a 0 afterwards must have been written by the call.
        KipoAnimTable[a].next = 99;
        player_->anim.reqAnim = a;
        player_->upgrades = 0;
        player_->anim.frame = 20.0f; // the last ten frames are the chain window
        KipoTailAttackChain(work_, player_);
        EXPECT_EQ(KipoAnimTable[a].next, 0);
        // Frame 20 is even and 25 is odd. With the upgrade that parity picks between spins 44 and
        // 45, so both are tried here to show that neither is chosen without it.
        player_->anim.frame = 25.0f;
        KipoTailAttackChain(work_, player_);
        EXPECT_EQ(KipoAnimTable[a].next, 0);
    }
    // With it, the held button alternates the two spins.
    player_->upgrades = kKipoUpgradeTail;
    player_->anim.reqAnim = 44;
    KipoTailAttackChain(work_, player_);
    // The frame is still 25, which is odd, hence 45.
    EXPECT_EQ(KipoAnimTable[44].next, 45);
    // The patched entries point at motion and action on this function's stack, so they would
    // dangle in the global table after it returns. The loop uses EXPECT rather than ASSERT, which
    // lets a failed check still reach this line.
    std::memcpy(&KipoAnimTable[43], saved, sizeof saved);
}

TEST_F(Kipo, BoardValuesComeFromTheRowEveryRun) {
    // The second pass catches values scaled in place instead of taken from the row. The board's
    // jump speed is 1.66 * 1.2 = 1.992; scaling that again would give about 2.39.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Request(44);
        EXPECT_EQ(KipoCheckRequest(work_, motion_, player_), 1);
        EXPECT_EQ(work_->mode, kKipoActBoardFall);
        EXPECT_FLOAT_EQ(player_->params.height, 11.0f);
        EXPECT_FLOAT_EQ(player_->params.centreHeight, 5.5f);
        EXPECT_FLOAT_EQ(player_->params.jumpSpeed, 1.992f);
        Request(24);
        EXPECT_EQ(KipoCheckBoardRequest(work_, motion_, player_), 1);
        EXPECT_EQ(work_->mode, kKipoActFall);
        EXPECT_FLOAT_EQ(player_->params.height, 9.0f);
        EXPECT_FLOAT_EQ(player_->params.centreHeight, 4.5f);
        EXPECT_FLOAT_EQ(player_->params.jumpSpeed, 1.66f);
    }
}

TEST_F(Kipo, OnTheBoardHeLandsRidesJumpsAndLandsHardFromAFastDrop) {
    Request(44);
    ASSERT_EQ(KipoCheckRequest(work_, motion_, player_), 1);
    work_->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending); // taken; the next frame starts clear
    Airborne();
    Step();
    EXPECT_EQ(work_->mode, kKipoActBoardFall) << "still in the air";
    Grounded();
    // A drop of 1 is a soft landing and gives the ride animation 107. The drop of 3 further down
    // gives 118, so the limit for a hard landing lies between them.
    motion_->speed.y = -1.0f;
    player_->localSpeed.x = 0.2f;
    Step();
    EXPECT_EQ(work_->mode, kKipoActBoardRide);
    EXPECT_EQ(player_->anim.reqAnim, 107);
    EXPECT_FLOAT_EQ(player_->localSpeed.x, 1.0f) << "a creeping board gets going";

    Hold(kJumpButton);
    Step();
    EXPECT_EQ(work_->mode, kKipoActBoardJump);
    EXPECT_EQ(player_->anim.reqAnim, 111);
    EXPECT_FLOAT_EQ(player_->localSpeed.y, 1.992f) << "the board's jump speed";
    Hold(0);
    Airborne();
    Step();
    EXPECT_EQ(work_->mode, kKipoActBoardJump);
    Grounded();
    motion_->speed.y = -3.0f;
    Step();
    EXPECT_EQ(work_->mode, kKipoActBoardRide);
    EXPECT_EQ(player_->anim.reqAnim, 118) << "a hard landing";

    // Leaving the ground without a jump press goes to the board fall, not the board jump.
    Airborne();
    Step();
    EXPECT_EQ(work_->mode, kKipoActBoardFall);
    EXPECT_EQ(player_->anim.reqAnim, 116);
    // The board ends with request 24 in any board action.
    Request(24);
    Step();
    EXPECT_EQ(work_->mode, kKipoActFall);
    EXPECT_FLOAT_EQ(player_->params.jumpSpeed, 1.66f);
}

TEST_F(Kipo, StageClearOnTheBoardStopsWithTheRacePose) {
    work_->mode = kKipoActBoardRide;
    motion_->speed = {1.0f, 2.0f, 3.0f};
    player_->localSpeed = {3.0f, 0.0f, 0.0f};
    Request(19);
    EXPECT_EQ(KipoCheckBoardRequest(work_, motion_, player_), 1);
    EXPECT_EQ(work_->mode, kKipoActStageClear);
    // The pose depends on the race result, which this test reads rather than sets, so either
    // animation can be the right one.
    EXPECT_EQ(player_->anim.reqAnim, RaceGetResult() == 1 ? 54 : 56);
    EXPECT_FLOAT_EQ(motion_->speed.x, 0.0f);
    EXPECT_FLOAT_EQ(player_->localSpeed.x, 0.0f);
    EXPECT_NE(KipoStateOf(work_).state2 & kKipoState2NoCollision, 0);
}

TEST_F(Kipo, HisBoardRidesUnderHimInTheBoardAnimationsFallsOtherwiseAndEndsWithHim) {
    Task* board = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 2, InitPlayerAttachedObject);
    ASSERT_NE(board, nullptr);
    board->exec(board);
    EXPECT_EQ(board->exec, BoardObjectExec);
    EXPECT_FLOAT_EQ(board->motionWork->weight, 0.02f);
    // A board animation (107 to 127): under his body centre, turned with him, moving with him.
    work_->position = {20.0f, 40.0f, 5.0f};
    work_->angle = {0x80, 0x1000, 0};
    motion_->speed = {2.0f, 0.0f, 1.0f};
    // 127 is the last board animation and 106, used below, lies just under the first, so the two
    // values test both ends of the range.
    player_->anim.curAnim = 127;
    board->exec(board);
    // The seat is the centre of his first collision shape, with his position used when he has no
    // shapes. Only the board has been stepped, so the seat has not moved since the board read it.
    const VECTOR seat = work_->collision != nullptr && work_->collision->shapeCount > 0
                            ? work_->collision->shapes[0].offset
                            : work_->position;
    EXPECT_FLOAT_EQ(board->work->position.x, seat.x);
    EXPECT_FLOAT_EQ(board->work->position.y, seat.y);
    // 0x8000 is half a turn, so the board's heading is half a turn less his own: 0x8000 - 0x1000 =
    // 0x7000.
    EXPECT_EQ(board->work->angle.y, 0x8000 - 0x1000);
    EXPECT_FLOAT_EQ(board->motionWork->speed.x, 2.0f);
    // Animation 106 is not one of his board animations: the board falls on its own.
    player_->anim.curAnim = 106;
    const float before = board->work->position.y;
    for (int i = 0; i < 10; ++i)
        board->exec(board);
    EXPECT_LT(board->work->position.y, before);
    // The board finds its player through this table, so an empty entry is how it learns that he is
    // gone.
    PlayerTaskWorks[0] = nullptr;
    board->exec(board);
    EXPECT_EQ(board->exec, FreeTask) << "ended with its player";
}

// An entry counts only while it has frames left, so an id still sitting in a finished slot is not
// taken for a playing sound.
int32_t QueuedEntries(int32_t id) {
    int32_t n = 0;
    for (int i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) ++n;
    return n;
}

TEST_F(Kipo, ThePartnerIsSilent) {
    Task* partner = NewKipo(1);
    TaskWork* w1 = partner->work;
    PlayPlayerSE(w1, 17, 1);
    EXPECT_EQ(QueuedEntries(17), 0);
    PlayPlayerSE(work_, 17, 1);
    EXPECT_EQ(QueuedEntries(17), 1);

    // The sound is queued for the first player. The partner's play call must not add a second
    // entry and his stop call must not remove this one, so the count stays 1 until the owner stops
    // it.
    PlaySE(15, work_, 1, 0);
    ASSERT_EQ(QueuedEntries(15), 1);
    PlayPushSE(w1);
    StopPushSE(w1);
    EXPECT_EQ(QueuedEntries(15), 1);
    StopPushSE(work_);
    EXPECT_EQ(QueuedEntries(15), 0);
}

TEST_F(Kipo, HitsByItemAndAction) {
    struct Case {
        const char* what;
        uint16_t items;
        uint8_t action;
        uint16_t wantHurt;
        uint8_t wantAction;
        int16_t wantCountdown;
    };
    // Invincibility leaves both action and countdown alone. In the cart the countdown starts but
    // the action stays, while the shielded and board cases change both.
    const Case cases[] = {
        {"invincible", ItemInvincible, kKipoActRun, 0x8000, kKipoActRun, 0},
        {"shielded", ItemShieldA, kKipoActRun, 0x8000, kKipoActHurt, kKipoHitInvulnerableFrames},
        {"on the board", 0, kKipoActBoardRide, 0, kKipoActBoardCrash, kKipoHitInvulnerableFrames},
        {"in the cart", 0, kKipoActCartRide, 0, kKipoActCartRide, kKipoHitInvulnerableFrames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Grounded();
        work_->mode = c.action;
        work_->flags |= kKipoFlagHit;
        player_->itemFlags = c.items;
        player_->localSpeed.x = 1.0f;
        Step();
        EXPECT_EQ(work_->flags & 0x8000, c.wantHurt);
        EXPECT_EQ(work_->mode, c.wantAction);
        EXPECT_EQ(work_->userWord, c.wantCountdown);
        // Only the shielded case starts with a shield bit, so this shows that the hit used it up.
        EXPECT_EQ(player_->itemFlags & (ItemShieldA | ItemShieldB), 0);
    }
}

TEST_F(Kipo, LandingRequestsByTheUpwardSpeed) {
    struct Case {
        uint8_t action;
        float vy;
        uint16_t want;
    };
    // The limit for landing animation 20 includes -5.0 itself, while -4.9 gives 2. Below that
    // limit the action decides: a jump or gravity fall lands with 2, a plain fall with 1.
    const Case cases[] = {{kKipoActJump, -5.0f, 20},
                          {kKipoActJump, -4.9f, 2},
                          {kKipoActGravityFall, -1.0f, 2},
                          {kKipoActFall, -2.0f, 1},
                          {kKipoActFlightDrop, -6.0f, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.action) << " at " << c.vy);
        SetUp();
        work_->mode = c.action;
        Grounded();
        motion_->speed.y = c.vy;
        // With no speed along the ground he ends up standing; otherwise the landing could lead
        // into a moving action.
        player_->localSpeed = {0.0f, 0.0f, 0.0f};
        Step();
        EXPECT_EQ(work_->mode, kKipoActStand);
        EXPECT_EQ(player_->anim.reqAnim, c.want);
    }
}

// A light object (weight class 4) with two shapes, held in Kipo's hands.
Task* HeldObject(TaskWork* kipo, PlayerWork* player, VECTOR at) {
    // EmptyFunction keeps the object from moving on its own, so a change in its speed or place
    // comes from Kipo's code.
    Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 2, EmptyFunction);
    t->work->id = 4;
    t->work->position = at;
    const CollisionShape shapes[2] = {
        {0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, 2.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
        {0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, 2.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    };
    CreateCollision(t, shapes, 2, 0);
    // A hold is recorded in three places: the player's pointer, the pending flag on the object and
    // the holding flag on Kipo. Letting go has to undo all of them, which the throw and put-down
    // tests check.
    player->heldObject = t;
    t->work->flags |= kTaskWorkRequestPending;
    kipo->flags |= kKipoFlagHolding;
    return t;
}

TEST_F(Kipo, AThrowWithoutATargetGoesTwoForwardAndUp) {
    struct Case {
        int32_t heading;
        VECTOR want;
    };
    // Heading 0 faces along +x, and 0x4000, a quarter turn, along +z. The upward part of 0.8 does
    // not depend on the heading.
    const Case cases[] = {{0, {2.0f, 0.8f, 0.0f}}, {0x4000, {0.0f, 0.8f, 2.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        SetUp();
        Grounded();
        work_->angle.y = c.heading;
        Task* object = HeldObject(work_, player_, work_->position);
        actionkit::Act(work_, player_, kKipoActThrow, 85);
        // The frame is set by hand because nothing advances the animation here; at 24 the throw
        // step lets go and returns 1.
        player_->anim.frame = 24.0f;
        EXPECT_EQ(KipoThrowStep(work_, motion_, player_), 1);
        EXPECT_NEAR(object->motionWork->speed.x, c.want.x, 1e-5f);
        EXPECT_NEAR(object->motionWork->speed.y, c.want.y, 1e-5f);
        EXPECT_NEAR(object->motionWork->speed.z, c.want.z, 1e-5f);
        EXPECT_EQ(player_->heldObject, nullptr);
        EXPECT_EQ(work_->flags & kKipoFlagHolding, 0);
        EXPECT_EQ(object->work->flags & kTaskWorkRequestPending, 0);
    }
}

TEST_F(Kipo, PuttingDownAtFrameTwelvePushesTheObjectOut) {
    Grounded();
    Task* object = HeldObject(work_, player_, {1.0f, 0.0f, 0.0f});
    actionkit::Act(work_, player_, kKipoActPutDown, 88);
    player_->anim.frame = 11.0f;
    EXPECT_EQ(KipoThrowStep(work_, motion_, player_), 0);
    player_->anim.frame = 12.0f;
    // The object starts 1 from his centre, inside both radii, and is moved along the same
    // direction to 3.5 + 2 = 5.5, where the two just touch.
    EXPECT_EQ(KipoThrowStep(work_, motion_, player_), 1);
    // Out to the player's radius plus the object's.
    EXPECT_FLOAT_EQ(object->work->position.x, 3.5f + 2.0f);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(object->work->flags & kTaskWorkRequestPending, 0);
}

TEST_F(Kipo, TheCarryHeightFollowsPlayerZerosCarryType) {
    const std::pair<int32_t, float> cases[] = {{1, 3.3f},  {2, 3.3f},  {4, 2.2f}, {5, 1.7f}, {6, 1.7f},
                                               {10, 1.7f}, {11, 1.7f}, {0, 1.0f}, {3, 1.0f}, {7, 1.0f}};
    // The carry type is not reset by SetUp, so it is saved here and put back after the loop to
    // keep it from leaking into other tests.
    const int32_t saved = GetPlayerCarryType(0);
    for (const auto& [type, height] : cases) {
        SCOPED_TRACE(type);
        SetUp();
        SetPlayerCarryType(0, type);
        Task* object = HeldObject(work_, player_, {0.0f, 0.0f, 0.0f});
        player_->nodePos[0] = {0.0f, 0.0f, 0.0f};
        player_->nodePos[1] = {0.0f, 0.0f, 0.0f};
        // The carry height is added to the y of this shape's centre: type 1 gives 20 + 3.3 = 23.3.
        // The three axes differ, so using the wrong one would show.
        work_->collision->shapes[0].offset = {10.0f, 20.0f, 30.0f};
        KipoCarryHeld(work_, motion_, player_);
        EXPECT_FLOAT_EQ(object->work->position.y, 20.0f + height);
        EXPECT_EQ(player_->heldObject, object);
    }
    SetPlayerCarryType(0, saved);
}

TEST_F(Kipo, AHeldObjectWhoseTaskEndsIsLetGoNotMoved) {
    Grounded();
    Task* object = HeldObject(work_, player_, {7.0f, 8.0f, 9.0f});
    work_->mode = kKipoActStandHolding;
    DestroyTask(object); // ends on its next turn; its records are still there
    // The ending task has to be noticed before the object is moved. The pointer, the holding flag
    // and the holding action are dropped together, since a pointer kept longer would outlive the
    // task.
    KipoCarryHeld(work_, motion_, player_);
    EXPECT_FLOAT_EQ(object->work->position.y, 8.0f);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(work_->flags & kKipoFlagHolding, 0);
    EXPECT_EQ(work_->mode, kKipoActStand);
}

TEST_F(Kipo, HangingStopsOnlyAtAHandChange) {
    struct Case {
        float frame;
        float speed;
        float wantFrame;
        uint8_t wantAction;
        uint16_t wantAnim;
    };
    // A speed of 0.375 moves the animation by 2 frames, and the hands change at 0 and 32 of a
    // 64-frame cycle. 30 + 2 = 32 stops with animation 91, 62 + 2 = 64 wraps to 0 and stops with
    // 92, and 10 + 2 = 12 is between changes, so he keeps moving.
    const Case cases[] = {
        {30.0f, 0.375f, 32.0f, kKipoActPathHang, 91},  {10.0f, 0.375f, 12.0f, kKipoActPathHangMove, 90},
        {62.0f, 0.375f, 0.0f, kKipoActPathHang, 92},   {2.0f, -0.375f, 0.0f, kKipoActPathHang, 92},
        {34.0f, -0.375f, 32.0f, kKipoActPathHang, 91}, {20.0f, -0.375f, 18.0f, kKipoActPathHangMove, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " at " << c.speed);
        SetUp();
        actionkit::Act(work_, player_, kKipoActPathHangMove, 90);
        motion_->words[3].f = 1.0f; // the path moves him
        player_->anim.frame = c.frame;
        player_->localSpeed.x = c.speed;
        KipoPathHangStep(work_, motion_, player_);
        EXPECT_FLOAT_EQ(player_->anim.frame, c.wantFrame);
        EXPECT_EQ(work_->mode, c.wantAction);
        EXPECT_EQ(player_->anim.reqAnim, c.wantAnim);
    }
}

TEST_F(Kipo, PoleTurnsByItsRadiusOverTheSwing) {
    // Created without a motion record, so there is no radius in words[3] to read and the turn
    // falls back to a peak of 256. The other pole carries 10 there and peaks at 625.
    Task* bare = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    Task* pole = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 2, EmptyFunction);
    pole->motionWork->words[3].f = 10.0f;
    struct Case {
        Task* pole;
        float frame;
        int32_t want;
    };
    // The values fit a rise from frame 4 to 14, a level stretch to 18 and a fall to 28. Frames 9
    // and 23 are halfway along the slopes, so the bare pole gives 256 / 2 = 128 at both.
    const Case cases[] = {{bare, 16.0f, 256}, {bare, 4.0f, 0},  {bare, 9.0f, 128},  {bare, 23.0f, 128},
                          {pole, 16.0f, 625}, {pole, 28.0f, 0}, {pole, 14.0f, 625}, {pole, 18.0f, 625}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        player_->heldObject = c.pole;
        player_->anim.frame = c.frame;
        EXPECT_EQ(KipoPoleTurnStep(player_), c.want);
    }
}

TEST_F(Kipo, TheStickTurnsRoundThePoleWithAThreshold) {
    struct Case {
        uint8_t action;
        int16_t stickX;
        uint8_t want;
    };
    // Starting a turn takes more than 12, but one already running goes on at 12 and ends at 11. A
    // stick resting at 12 therefore keeps whichever action he is in instead of flickering between
    // two.
    const Case cases[] = {
        {kKipoActSwingHold, -13, kKipoActSwingLeft},  {kKipoActSwingHold, -12, kKipoActSwingHold},
        {kKipoActSwingHold, 13, kKipoActSwingRight},  {kKipoActSwingHold, 12, kKipoActSwingHold},
        {kKipoActSwingLeft, -12, kKipoActSwingLeft},  {kKipoActSwingLeft, -11, kKipoActSwingHold},
        {kKipoActSwingRight, 12, kKipoActSwingRight}, {kKipoActSwingRight, 11, kKipoActSwingHold}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.action) << " at " << c.stickX);
        SetUp();
        work_->mode = c.action;
        PlayerPads[0].stickX = c.stickX;
        Step();
        EXPECT_EQ(work_->mode, c.want);
    }
}

TEST_F(Kipo, AtFullSpinTheSpreadTailsTurnHalfATurnApart) {
    void* const savedObjects = BoundTables.KIPO_OBJECTS;
    void* const savedModels = BoundTables.KIPO_MODELS;
    BoundTables.KIPO_OBJECTS = GetModuleContent("chrmodels", "___KIPO_OBJECTS");
    BoundTables.KIPO_MODELS = GetModuleContent("chrmodels", "___KIPO_MODELS");
    auto** objects = static_cast<OBJECT**>(BoundTables.KIPO_OBJECTS);
    auto** models = static_cast<MODEL**>(BoundTables.KIPO_MODELS);
    KipoScratchOf(player_).spinBlend = 1.0f;
    // The spin adds to the angle already there, so it starts from 0 to make the sums below exact.
    objects[14]->ang.x = 0;
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        KipoTailPair(work_, player_, 12); // running fast
        EXPECT_FLOAT_EQ(KipoScratchOf(player_).spinBlend, 1.0f);
        EXPECT_EQ(objects[12]->model, models[7]);
        EXPECT_EQ(objects[13]->model, models[8]);
        EXPECT_EQ(objects[14]->ang.x, 4096 * frame);
        // 32768 is half of the 65536 units in a turn. On the third call the tails stand at 12288
        // and 45056, still exactly opposite.
        EXPECT_EQ(objects[15]->ang.x, 4096 * frame + 32768);
    }
    // The spin changed the models and angles in the module's own objects, so they are reset while
    // BoundTables still points at them; only then are the old tables put back.
    KipoResetTailParts();
    EXPECT_EQ(objects[12]->model, models[5]);
    EXPECT_EQ(objects[14]->ang.x, 0);
    BoundTables.KIPO_OBJECTS = savedObjects;
    BoundTables.KIPO_MODELS = savedModels;
}

TEST(KipoContent, TheSteppedMotionsAreLongEnoughForTheirFrames) {
    auto** actions = static_cast<ACTION**>(GetModuleContent("chrmodels", "___KIPO_ACTIONS"));
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions[78]->motion->frameCount, 64u) << "the hand-over-hand hang steps its frame to 63";
    EXPECT_EQ(actions[31]->motion->frameCount, 32u) << "the slide steps its frame to 31";
    // The chain window is the last ten frames, so eleven is the shortest motion that still has a
    // frame before it.
    for (int a = 3; a <= 10; ++a)
        EXPECT_GE(actions[a]->motion->frameCount, 11u) << "tail attack " << a << " keeps a chain window";
    EXPECT_GE(actions[19]->motion->frameCount, 11u);
}

TEST(KipoContent, TheBoardIsOneFlatNodeWithAOneNodeMotionForEachBoardAnimation) {
    auto** objects = static_cast<OBJECT**>(GetModuleContent("chrmodels", "___KIPO_OBJECTS"));
    auto** motions = static_cast<MOTION**>(GetModuleContent("chrmodels", "___KIPO_MOTIONS"));
    ASSERT_NE(objects, nullptr);
    ASSERT_NE(motions, nullptr);
    const OBJECT* board = objects[71];
    ASSERT_NE(board, nullptr);
    // With neither child nor sibling the board is a single node, which is why one track per motion
    // is enough below.
    EXPECT_EQ(board->child, nullptr);
    EXPECT_EQ(board->sibling, nullptr);
    ASSERT_NE(board->model, nullptr);
    // Kipo's motions 80 to 100 pose it in his board animations 107 to 127.
    for (int i = 80; i <= 100; ++i) {
        // The motion number is the animation number less 27: 107 uses motion 80 and 127 uses
        // motion 100.
        ASSERT_NE(motions[i], nullptr) << i;
        EXPECT_EQ(ContentMotionTracks(motions[i]), 1) << i;
    }
    EXPECT_EQ(ContentMotionTracks(motions[79]), 68) << "the figure's own motions stay as they were";
}

TEST_F(Kipo, AHeldChainFollowsTheStickAndRisesIntoFlight) {
    MOTION motion{nullptr, 30, 0, 0};
    ACTION action{nullptr, &motion};
    CharAnimEntry saved[11];
    std::memcpy(saved, &KipoAnimTable[43], sizeof saved);
    for (uint16_t a = 43; a <= 53; ++a)
        KipoAnimTable[a].action = &action;
    player_->upgrades = kKipoUpgradeTail;
    Hold(kActionButton);
    PublishedPadMagnitude[0] = 1.0f;
    PlayerPads[0].stickX = 127; // sector 0: spin 46
    actionkit::Act(work_, player_, kKipoActTailAttack, 44);
    player_->anim.frame = 25.0f;
    Grounded();
    work_->position.y = 40.0f;
    KipoTailAttackChain(work_, player_);
    EXPECT_EQ(KipoAnimTable[44].next, 46);
    // A spin on the ground records his height, and the climb is later measured from it. The
    // airborne calls below leave it at 40.
    EXPECT_FLOAT_EQ(tailAttackGroundHeight, 40.0f);
    EXPECT_EQ(work_->mode, kKipoActTailAttack);

    // The same spin again alternates 44 and 45; 100 above the last grounded spin it turns into flight.
    player_->anim.reqAnim = 46;
    Airborne();
    work_->position.y = 140.0f;
    KipoTailAttackChain(work_, player_);
    EXPECT_EQ(KipoAnimTable[46].next, 45); // frame 25: odd
    EXPECT_EQ(work_->mode, kKipoActTailAttack);
    // 140 is exactly 100 above the recorded 40 and still attacks, so the climb has to exceed 100
    // before the flight starts.
    work_->position.y = 140.5f;
    KipoTailAttackChain(work_, player_);
    EXPECT_EQ(work_->mode, kKipoActFly);
    EXPECT_EQ(player_->anim.reqAnim, 37);
    // Rising into flight from the spin leaves the camera bit clear, unlike a flight started by a
    // jump press while falling.
    EXPECT_EQ(KipoStateOf(work_).state2 & kKipoState2FlightCamera, 0);
    std::memcpy(&KipoAnimTable[43], saved, sizeof saved);
}

} // namespace
