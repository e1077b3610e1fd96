// Lirra's task, state machine and hammer, driven through the calls her task and the control interface make.
#include "Advertise/gamestatus.h"
#include "characters/lirra.h"
#include "characters/lirrastate.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// These two values have to agree with the masks SetUp writes into PadButtonMasks: 0x2 is one of
// the bits of 0x402 in entries 0 and 4, and 0x4 is the whole of entry 1.
constexpr uint32_t kAttackButton = 0x2;
constexpr uint32_t kJumpButton = 0x4;

// Runs her code without a scheduler: a frame passes only when a test calls Step, LirraMain or
// LirraDisplay itself. Table-driven tests call SetUp again for each case, which rebuilds the heap,
// the task pool and her task, so any task or work pointer taken before such a call must be fetched
// again.
class Lirra : public ::testing::Test {
  protected:
    // The order matters: the heap and task pool come first because CreateTask draws on them, and
    // the game state, pad and masks are in place before LirraMain first runs.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ResetSoundQueue();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 5;
        ModeWord = kTopModeTitle;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = 0x4;
        PadButtonMasks[4] = 0x402;
        // The animation table is global and outlives a test, and a swing rewrites this entry to
        // 88. Putting 87 back gives each case the same start.
        LirraAnimTable[86].next = 87;
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, LirraMain);
        // The first run of the task function does the creation, so the work pointers are read
        // after it. Later LirraMain calls in the tests are ordinary frames.
        LirraMain(task_); // creation
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
        ASSERT_NE(player_, nullptr);
    }

    // No stage or ground collision is run in this fixture, so tests of actions begun from the
    // ground set the flag by hand.
    void Grounded() { work_->flags |= kTaskWorkOnGround; }
    // Runs the action check alone. Tests of a requested action (kTaskWorkRequestPending with the
    // number in subMode) go through LirraMain instead.
    void Step() { LirraCheckAction(work_, motion_, player_); }
    // The new presses are worked out from the old held bits, so pressed must be written before
    // held. Holding 0x4 twice in a row gives pressed 0x4, then 0; a second press needs a Hold(0)
    // between. Nothing in the fixture clears pressed between steps, so it stays set until the next
    // Hold.
    void Hold(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].held = buttons;
    }
    void Stick(int16_t x, int16_t y) {
        PlayerPads[0].stickX = x;
        PlayerPads[0].stickY = y;
    }
    // A reference into the current player's work, so assigning LirraScratch{} to it resets her
    // real counters, and after another SetUp it refers to the new player.
    LirraScratch& S() { return LirraScratchOf(player_); }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(Lirra, CreationStandsWithThreeShapesTheHammerOff) {
    EXPECT_EQ(CharacterIdOf(work_), 5);
    EXPECT_EQ(work_->mode, kLirraActStand);
    EXPECT_EQ(task_->display, LirraDisplay);
    ASSERT_NE(work_->collision, nullptr);
    ASSERT_EQ(work_->collision->shapeCount, 3);
    EXPECT_FLOAT_EQ(work_->collision->shapes[0].a, 3.5f);
    EXPECT_NE(work_->collision->shapes[1].flags & 0x10u, 0u);
    EXPECT_EQ(GetLirraActionClass(0), 0);
    work_->mode = kLirraActRunStrike;
    EXPECT_EQ(GetLirraActionClass(0), 7);
    // Animation 92 outranks the state: the mode is still the run strike, which gave 7 just above,
    // yet the class becomes 9. Player 1 does not exist here and reads as 0.
    player_->anim.reqAnim = 92;
    EXPECT_EQ(GetLirraActionClass(0), 9) << "dizzy whatever the state";
    EXPECT_EQ(GetLirraActionClass(1), 0);
}

// A hit uses up the barrier but spares the ten rings; without one the rings drop to 0. Both cases
// end in the same hurt state, with the same knock back and up.
TEST_F(Lirra, AHitHurtsHerAndABarrierKeepsTheRings) {
    struct Case {
        const char* what;
        uint16_t items;
        int32_t ringsAfter;
    };
    const Case cases[] = {{"barrier", ItemShieldA, 10}, {"no barrier", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ResetRings();
        AddRings(10);
        Grounded();
        player_->itemFlags = c.items;
        work_->flags |= kLirraFlagHit;
        Step();
        EXPECT_EQ(work_->mode, kLirraActHurt);
        EXPECT_EQ(player_->anim.reqAnim, 24);
        EXPECT_FLOAT_EQ(player_->localSpeed.y, 1.3f);
        EXPECT_FLOAT_EQ(player_->localSpeed.x, -1.39f);
        // The counter is set to 120 on the frame of the hit and is not yet counted down on that
        // frame.
        EXPECT_EQ(work_->userWord, 120);
        EXPECT_EQ(player_->itemFlags & (ItemShieldA | ItemShieldB), 0);
        EXPECT_EQ(GetRings(), c.ringsAfter);
        // While the counter runs, a hit only clears the hit flag.
        work_->flags |= kLirraFlagHit;
        // A second hit that was accepted would start the counter at 120 again; 119 shows that it
        // only went on counting.
        Step();
        EXPECT_EQ(work_->userWord, 119);
        EXPECT_EQ(work_->flags & kLirraFlagHit, 0);
    }
}

TEST_F(Lirra, TheCapturePoseOfLevelThreeActOneIsImmune) {
    GetGameState().level = 3;
    GetGameState().act = 1;
    work_->mode = kLirraActHeld;
    player_->anim.reqAnim = 32;
    work_->flags |= kLirraFlagHit;
    Step();
    EXPECT_EQ(work_->mode, kLirraActHeld);
    // The counter staying at 0 shows that the hit was refused outright, not taken and then hidden
    // by the held state.
    EXPECT_EQ(work_->userWord, 0);
}

TEST_F(Lirra, DyingIgnoresInputAndForcedActions) {
    Grounded();
    work_->mode = kLirraActDying;
    // Both ways out of the state are tried in one frame: a requested action, number 3 in subMode,
    // and fresh presses of jump and attack.
    work_->flags |= kTaskWorkRequestPending;
    work_->subMode = 3;
    Hold(kJumpButton | kAttackButton);
    LirraMain(task_);
    EXPECT_EQ(work_->mode, kLirraActDying);
}

TEST_F(Lirra, AtForwardSpeedOnePointThreeSheRunsWithAnimationThirteen) {
    player_->localSpeed.x = 1.3f;
    player_->anim.reqAnim = 9;
    LirraChooseRunAnimation(work_, motion_, player_);
    EXPECT_EQ(player_->anim.reqAnim, 13);
}

TEST_F(Lirra, NinePressesFreeHerFromAStruggle) {
    Grounded();
    work_->flags |= kTaskWorkRequestPending;
    // Request 33 is the struggle; LirraMain turns it into the state and starts the count at 180.
    work_->subMode = 33;
    LirraMain(task_);
    ASSERT_EQ(work_->mode, kLirraActStruggle);
    EXPECT_EQ(S().struggle, 180);
    // Each pass is two frames, one released and one pressed, because a button kept down gives no
    // new press. The check at the top of the pass pins the number: after eight presses she still
    // struggles, and after the ninth she stands.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(work_->mode, kLirraActStruggle) << "press " << i;
        Hold(0);
        LirraMain(task_);
        Hold(0x4);
        LirraMain(task_);
    }
    EXPECT_EQ(work_->mode, kLirraActStand);
}

// What follows animation 86 is chosen by rewriting its table entry: 88 leads on to the spin, 87
// does not. The entry is decided while the swing is under way, so letting go of the button early
// gives up the spin.
TEST_F(Lirra, TheSwingArmsTheSpinOnlyWithThePlumrixAndTheButtonHeld) {
    struct Case {
        const char* what;
        uint16_t upgrades;
        uint32_t held;
        uint16_t next;
    };
    const Case cases[] = {
        {"no Plumrix, held", 0, kAttackButton, 87},
        {"Plumrix, released", kLirraUpgradePlumrix, 0, 87},
        {"Plumrix, held", kLirraUpgradePlumrix, kAttackButton, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Grounded();
        player_->upgrades = c.upgrades;
        Hold(kAttackButton);
        Step();
        ASSERT_EQ(work_->mode, kLirraActSwing);
        EXPECT_EQ(player_->anim.reqAnim, 85);
        // The frame that starts the swing writes 88 in all three cases, even without the Plumrix.
        // It is the next step that looks at the upgrade and the button and puts 87 back unless
        // both are there.
        EXPECT_EQ(LirraAnimTable[86].next, 88);
        Hold(c.held);
        Step();
        EXPECT_EQ(LirraAnimTable[86].next, c.next);
    }
}

// The stick turned by `step` (16-bit units) a frame for `frames` frames, reversing every `flip` frames
// (0: never); the frame the detector fired on, or -1.
int Wind(TaskWork* work, PlayerWork* player, int32_t step, int frames, int flip, int32_t* at = nullptr) {
    int32_t local = 0;
    // With `at` given, the angle carries on from one call to the next, so a second call starts
    // where the stick was left instead of jumping back to angle 0.
    int32_t& a = at != nullptr ? *at : local;
    for (int i = 0; i < frames; ++i) {
        // Frame 0 is left out so that the first stretch runs forwards. With step 2048 and flip 2
        // the angles go 2048, 4096, 2048, 0, 2048 and so on, never more than 4096 from the start.
        if (flip != 0 && i % flip == 0 && i != 0) step = -step;
        a += step;
        // 65536 units make a full turn, so a step of 2048 is 11.25 degrees. The stick is held 120
        // units out throughout, so only its direction changes.
        const double r = a / 65536.0 * 2.0 * M_PI;
        PlayerPads[0].stickX = static_cast<int16_t>(std::lround(120.0 * std::cos(r)));
        PlayerPads[0].stickY = static_cast<int16_t>(std::lround(120.0 * std::sin(r)));
        if (LirraDetectStickSpin(work, player)) return i;
    }
    return -1;
}

TEST_F(Lirra, TheWindUpFiresOnAStickTurnedRoundButNotOnAWobbleOrAJump) {
    // Forty steps of 2048 come to 81920 units, one and a quarter turns, which leaves room for the
    // detector to fire. The result must be above 0, so firing on the very first frame also fails.
    EXPECT_GT(Wind(work_, player_, 2048, 40, 0), 0) << "a steady turn";
    S() = LirraScratch{};
    EXPECT_EQ(Wind(work_, player_, 2048, 200, 2), -1) << "back and forth";
    S() = LirraScratch{};
    // A step of more than a quarter turn in one frame starts again.
    int32_t at = 0;
    // Eight steps of 2048 end at 16384, a quarter turn: enough for some turn to be counted, too
    // little to fire.
    Wind(work_, player_, 2048, 8, 0, &at);
    EXPECT_GT(S().turn, 0);
    // 0x4800 is 18432 units, just over the quarter turn of 16384. Since `at` carries the angle
    // over, the detector sees exactly this one jump and drops both its count and its tracking.
    Wind(work_, player_, 0x4800, 1, 0, &at);
    EXPECT_EQ(S().turn, 0);
    EXPECT_EQ(S().tracking, 0);
}

TEST_F(Lirra, TheSpinLastsThreeHundredFramesAndTheDizzinessAtMostThreeHundred) {
    Grounded();
    work_->mode = kLirraActSpin;
    player_->anim.reqAnim = 90;
    S().spin = 0;
    Hold(kAttackButton);
    int frames = 0;
    // The limit of 1000 only stops the test from hanging if the animation does not change.
    while (player_->anim.reqAnim == 90 && frames < 1000) {
        Step();
        ++frames;
    }
    // The counter starts at 0, gains one a frame and has to pass 300, so the change to animation
    // 91 comes on the 301st step.
    EXPECT_EQ(frames, 301);
    EXPECT_EQ(player_->anim.reqAnim, 91);
    EXPECT_EQ(GetLirraActionClass(0), 9);
    // The button is let go so that no press adds to the dizziness count and shortens it.
    Hold(0);
    int dizzy = 0;
    while (work_->mode == kLirraActSpin && dizzy < 1000) {
        Step();
        ++dizzy;
    }
    EXPECT_EQ(dizzy, 301 - 0) << "the counter passes 300 on its 301st count";
    // A press in the first half adds 18.
    work_->mode = kLirraActSpin;
    player_->anim.reqAnim = 91;
    S().spin = 10;
    Hold(kJumpButton);
    Step();
    // One step with a press adds the bonus of 18 and the usual 1, so 10 becomes 29.
    EXPECT_EQ(S().spin, 10 + 18 + 1);
    // 160 lies past the middle of the 300 count. The released step makes it 161 and also lets the
    // next Hold count as a new press; that step then adds only 1, giving 162.
    S().spin = 160;
    Hold(0);
    Step();
    Hold(kJumpButton);
    Step();
    EXPECT_EQ(S().spin, 162) << "no bonus in the second half";
}

TEST_F(Lirra, TheDebugMoveIgnoresTwelveRawStickUnitsAndMovesFiveAtThirteen) {
    struct Case {
        int16_t x;
        float moved;
    };
    for (const Case c : {Case{12, 0.0f}, Case{13, 5.0f}, Case{-13, -5.0f}}) {
        SCOPED_TRACE(c.x);
        // The position is cleared for each case because the same player is used for all three and
        // the move adds to where she stands.
        work_->position = {0.0f, 0.0f, 0.0f};
        Stick(c.x, 0);
        PlayerDebugMove(work_, motion_, player_);
        EXPECT_NEAR(work_->position.x, c.moved, 1e-4f);
        EXPECT_NEAR(work_->position.z, 0.0f, 1e-4f);
    }
}

TEST_F(Lirra, AFixedHammerScaleStaysUntilTheAutomaticControlMovesIt) {
    EXPECT_EQ(SetLirraHammerScale(0, 1.3f), 1);
    // There is no player 3 here, so the call reports 0 instead of setting anything.
    EXPECT_EQ(SetLirraHammerScale(3, 1.3f), 0);
    // The automatic target is 0, so a scale that was not fixed would shrink on the next display.
    // It stays at 1.3.
    S().hammerTarget = 0.0f;
    LirraDisplay(task_);
    EXPECT_FLOAT_EQ(S().hammerScale, 1.3f);
    // Passing 0 ends the fixed scale but leaves the size alone. The next display then moves it a
    // tenth towards the target, from 1.3 to 1.2.
    SetLirraHammerScale(0, 0.0f);
    EXPECT_FLOAT_EQ(S().hammerScale, 1.3f);
    LirraDisplay(task_);
    EXPECT_NEAR(S().hammerScale, 1.2f, 1e-5f);
}

// Her object table from the start-up content.
OBJECT* LirraObject(int32_t n) {
    // The table is bound on first use and the pointer stays in BoundTables for later tests. When
    // the content cannot be found the result is null, which callers check where they need to; n is
    // not checked against the table's length.
    if (BoundTables.LIRRA_OBJECTS == nullptr)
        BoundTables.LIRRA_OBJECTS = GetModuleContent("chrmodels", "___LIRRA_OBJECTS");
    auto** table = static_cast<OBJECT**>(BoundTables.LIRRA_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

TEST_F(Lirra, TheHammerGrowsOverTenFramesOfTheFastestRunAndShrinksBackOverTen) {
    OBJECT* host = LirraObject(36);
    ASSERT_NE(host, nullptr);
    // Hangs the chosen hammer as the sibling of object 36, so host->sibling must be read after
    // this call.
    LirraSelectHammer(player_);
    OBJECT* hammer = host->sibling;
    ASSERT_EQ(hammer, LirraObject(37));
    EXPECT_NE(hammer->flags & kObjHidden, 0u) << "hidden at scale 0";
    // Animation 13 makes the display aim for scale 1, and other animations such as 9 below for
    // scale 0. Each display moves it by 0.1, so nine calls give 0.9 and the tenth reaches 1.
    player_->anim.reqAnim = 13;
    for (int i = 0; i < 9; ++i)
        LirraDisplay(task_);
    EXPECT_LT(S().hammerScale, 1.0f);
    EXPECT_EQ(hammer->flags & (kObjHidden | kObjNoScale), 0u);
    EXPECT_NEAR(hammer->scl.x, 0.9f, 1e-5f);
    LirraDisplay(task_);
    EXPECT_FLOAT_EQ(S().hammerScale, 1.0f);
    EXPECT_NE(hammer->flags & kObjNoScale, 0u) << "marked unscaled at 1";
    ASSERT_NE(hammer->child, nullptr);
    EXPECT_FLOAT_EQ(hammer->child->scl.y, 1.0f);
    player_->anim.reqAnim = 9;
    for (int i = 0; i < 10; ++i)
        LirraDisplay(task_);
    EXPECT_FLOAT_EQ(S().hammerScale, 0.0f);
    EXPECT_NE(hammer->flags & kObjHidden, 0u);
    // The hammer is more than one node, so its child has to be hidden along with it.
    EXPECT_NE(hammer->child->flags & kObjHidden, 0u);
}

TEST_F(Lirra, TheThunkelHangsTheLongerHammerInEveryState) {
    OBJECT* host = LirraObject(36);
    ASSERT_NE(host, nullptr);
    player_->upgrades |= kLirraUpgradeThunkel;
    for (uint8_t mode : {kLirraActStand, kLirraActSwing, kLirraActRunHolding}) {
        work_->mode = mode;
        LirraMain(task_);
        EXPECT_EQ(host->sibling, LirraObject(38));
    }
    // Taking the upgrade away brings object 37 back on the next run, which shows that the hammer
    // is chosen anew each frame and not just once when the upgrade is won.
    player_->upgrades = 0;
    LirraMain(task_);
    EXPECT_EQ(host->sibling, LirraObject(37));
    // Either hammer leads on to the same rest of the limb.
    EXPECT_EQ(LirraObject(37)->sibling, LirraObject(38)->sibling);
}

TEST_F(Lirra, TheBalanceSpotCatchesHerAgainOnlyThirtyFramesAfterSheLeftIt) {
    GetGameState().level = 12;
    GetGameState().act = 0;
    Task* spot = LirraCreateBalanceSpot();
    ASSERT_NE(spot, nullptr);
    // Four units from the spot's centre at z -205, which is close enough to be caught. The height
    // is set to the spot's as well.
    work_->position = {-36.0f, 16.5f, -201.0f};
    LirraBalanceSpotExec(spot);
    EXPECT_NE(S().contact & kLirraContactBalance, 0);
    // Balancing: held at the centre, speeds cleared, the spot re-armed.
    work_->mode = kLirraActBalance;
    player_->localSpeed = {1.0f, 0.0f, 0.0f};
    LirraBalanceSpotExec(spot);
    EXPECT_FLOAT_EQ(work_->position.x, -36.0f);
    EXPECT_FLOAT_EQ(work_->position.z, -205.0f);
    EXPECT_FLOAT_EQ(player_->localSpeed.x, 0.0f);
    // She stays at the centre, so from here on only the delay keeps the spot from catching her.
    // Thirty runs leave the contact bit clear and the 31st sets it.
    work_->mode = kLirraActStand;
    for (int i = 0; i < 30; ++i) {
        // The bit is cleared before each run so that finding it set can only be the work of that
        // run.
        S().contact = 0;
        LirraBalanceSpotExec(spot);
        EXPECT_EQ(S().contact & kLirraContactBalance, 0) << i;
    }
    LirraBalanceSpotExec(spot);
    EXPECT_NE(S().contact & kLirraContactBalance, 0);
    // Not on level 12 act 0 there is no spot.
    GetGameState().act = 1;
    EXPECT_EQ(LirraCreateBalanceSpot(), nullptr);
}

TEST_F(Lirra, TheLevelTenStopTriggerFiresOnceAndIsGone) {
    GetGameState().level = 10;
    GetGameState().act = 0;
    EXPECT_EQ(LirraCreatePursuerTriggers(), 1) << "the stop trigger; the robot itself is made at once";
    Task* trigger = nullptr;
    // The trigger is picked out by its x position, since other tasks share this list.
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->work != nullptr && t->work->position.x == 412.0f) trigger = t;
    ASSERT_NE(trigger, nullptr);
    work_->position = {0.0f, 0.0f, 0.0f};
    trigger->exec(trigger);
    EXPECT_NE(trigger->exec, FreeTask) << "far away: waits";
    work_->position = {412.0f, -232.0f, -1500.0f};
    trigger->exec(trigger);
    // A task ends by putting FreeTask in its own exec. It can still be read here because nothing
    // has run FreeTask on it yet.
    EXPECT_EQ(trigger->exec, FreeTask) << "reached: stops the robot and ends, robot or not";
    GetGameState().level = 5;
    EXPECT_EQ(LirraCreatePursuerTriggers(), 0);
}

// Each step moves the frame by one in the direction of the speed and wraps at the ends. She comes
// to rest only on a rest frame, and only when the stick is released or the path no longer moves
// her. On the plain path, 14 steps to 15 and rests; with the stick held it also steps to 15 but
// she goes on. Backwards from 0 the plain path wraps to 31, the clamped one to 62.
TEST_F(Lirra, HangingFromAPathTheFrameStepsToItsRestFrames) {
    struct Case {
        bool clamped;
        float speed;
        float frame;
        bool moved;
        bool stick;
        float wantFrame;
        bool rests;
    };
    const Case cases[] = {
        // The plain path's 32 frames, resting at 15 and 31.
        {false, 0.2f, 14.0f, true, false, 15.0f, true},
        {false, 0.2f, 14.0f, true, true, 15.0f, false},
        {false, -0.2f, 0.0f, true, false, 31.0f, true},
        {false, 0.2f, 31.0f, true, false, 0.0f, false},
        {false, 0.2f, 20.0f, false, false, 20.0f, false}, // the path's end, between the rests
        {false, 0.2f, 31.0f, false, true, 31.0f, true},
        // The clamped path's 64 frames, resting in 14-18 and 46-50.
        {true, 0.2f, 45.0f, true, false, 46.0f, true},
        {true, 0.2f, 63.0f, true, false, 0.0f, false},
        {true, -0.2f, 19.0f, true, false, 18.0f, true},
        {true, -0.2f, 0.0f, true, false, 62.0f, false},
        {true, 0.2f, 30.0f, false, false, 30.0f, false},
        {true, 0.2f, 48.0f, false, true, 48.0f, true},
    };
    for (const Case& c : cases) {
        // The label tells the cases apart in a failure: the clamped path adds 1000 and backward
        // travel 100, so the clamped case at frame 19 going back reads 1119.
        SCOPED_TRACE(static_cast<int>(c.frame) + (c.clamped ? 1000 : 0) + (c.speed < 0 ? 100 : 0));
        SetUp();
        const uint8_t moving = c.clamped ? kLirraActClampedMove : kLirraActPathMove;
        work_->mode = moving;
        work_->position = {0.0f, 50.0f, 0.0f};
        player_->localSpeed.x = c.speed;
        player_->anim.frame = c.frame;
        // The drive word stands for whether the path carried her this frame. Zero with a speed
        // still set is the end of the path: the frame does not advance, but she can still rest if
        // it is already a rest frame, as 31 is.
        motion_->words[kMotionWordDrive].f = c.moved ? c.speed : 0.0f;
        PublishedPadMagnitude[0] = c.stick ? 1.0f : 0.0f;
        if (c.clamped)
            LirraClampedPathStep(work_, motion_, player_);
        else
            LirraPathHangStep(work_, motion_, player_);
        EXPECT_FLOAT_EQ(player_->anim.frame, c.wantFrame);
        const uint8_t resting = c.clamped ? kLirraActClampedRest : kLirraActPathRest;
        EXPECT_EQ(work_->mode, c.rests ? resting : moving);
        // Coming to rest clears the speed. Otherwise it is kept, even at the path's end where she
        // did not move.
        EXPECT_FLOAT_EQ(player_->localSpeed.x, c.rests ? 0.0f : c.speed);
        EXPECT_FLOAT_EQ(work_->position.y, 40.0f) << "her height below the path";
    }
}

// While she rests, the sign of localSpeed.z is the direction of the rocking. At +1 the frame goes
// from 17 to 18; the next step would leave the window of 14 to 18, so it turns back to 17 and the
// sign flips to -1.
TEST_F(Lirra, AtRestOnAClampedPathTheFrameRocksWithinItsWindow) {
    work_->mode = kLirraActClampedRest;
    player_->localSpeed = {0.0f, 0.0f, 1.0f};
    player_->anim.frame = 17.0f;
    LirraClampedPathStep(work_, motion_, player_);
    EXPECT_FLOAT_EQ(player_->anim.frame, 18.0f);
    LirraClampedPathStep(work_, motion_, player_);
    EXPECT_FLOAT_EQ(player_->anim.frame, 17.0f) << "past 18: back to 17";
    EXPECT_FLOAT_EQ(player_->localSpeed.z, -1.0f);
    // A direction of 0 counts as downwards, so 47 goes to 46. The next step would fall below the
    // second window of 46 to 50 and turns up to 47 again.
    player_->localSpeed.z = 0.0f;
    player_->anim.frame = 47.0f;
    LirraClampedPathStep(work_, motion_, player_);
    EXPECT_FLOAT_EQ(player_->anim.frame, 46.0f);
    LirraClampedPathStep(work_, motion_, player_);
    EXPECT_FLOAT_EQ(player_->anim.frame, 47.0f) << "below 46: up to 47";
}

} // namespace

namespace {

// The image comes from LirraUpdateHammerShape itself. Of the swing's three animations only 86
// leaves one; 85 before it and 87 after it do not.
TEST_F(Lirra, EachHittingFrameLeavesOneAfterImageThatGoesOnItsFifthRun) {
    struct Case {
        uint16_t anim;
        int images;
    };
    const Case cases[] = {{85, 0}, {86, 1}, {87, 0}, {90, 1}, {93, 1}, {99, 1}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        SetUp();
        player_->anim.reqAnim = c.anim;
        player_->anim.frame = 2.5f;
        S().hammerScale = 1.0f;
        LirraUpdateHammerShape(work_, motion_, player_);
        EXPECT_EQ(CountTasksWithExec(LirraAfterImageExec), c.images);
    }
    // A fresh pool, so that the image found below belongs to this call and not to a case above.
    SetUp();
    player_->anim.reqAnim = 86;
    player_->anim.frame = 2.5f;
    LirraUpdateHammerShape(work_, motion_, player_);
    // The effects list also holds the strike's spark.
    Task* image = nullptr;
    for (Task* t = FirstTaskOfLevel(6); t != nullptr; t = t->next)
        if (t->exec == LirraAfterImageExec) image = t;
    ASSERT_NE(image, nullptr);
    // An after-image has no use for its scale as a size here: scale.x carries the animation frame
    // it was made on.
    EXPECT_FLOAT_EQ(image->work->scale.x, 2.5f) << "the frame is kept";
    EXPECT_FLOAT_EQ(image->work->position.x, work_->position.x);
    for (int run = 1; run <= 4; ++run) {
        LirraAfterImageExec(image);
        EXPECT_NE(image->exec, FreeTask) << "run " << run;
    }
    LirraAfterImageExec(image);
    EXPECT_EQ(image->exec, FreeTask) << "the fifth run deletes it";
}

} // namespace

namespace {

// Small point sets put in place of her skirt models for one test.
class LirraSkirt : public Lirra {
  protected:
    // The tables are filled before the base set-up runs, so its reset of entry 86 is the last
    // write. The model and object pointers are then saved, because the tests replace entries in
    // tables that later tests share.
    void SetUp() override {
        if (LirraAnimTable[0].action == nullptr) { // her poses on her own tree
            LoadModelModulesOnce();
            FillCharacterTables();
        }
        Lirra::SetUp();
        // Called for its side effect: it binds the object table that the lines below read.
        LirraObject(0);
        if (BoundTables.LIRRA_MODELS == nullptr)
            BoundTables.LIRRA_MODELS = GetModuleContent("chrmodels", "___LIRRA_MODELS");
        table_ = static_cast<MODEL**>(BoundTables.LIRRA_MODELS);
        for (int i = 0; i < 5; ++i)
            saved_[i] = table_[i];
        keptModels_[0] = LirraObject(4)->model;
        keptModels_[1] = LirraObject(5)->model;
        keptRoot_ = LirraObject(0)->pos;
    }
    // Puts the shared tables back before the fixture's own models go away. It can be run twice,
    // since it only writes the saved pointers again.
    void TearDown() override {
        for (int i = 0; i < 5; ++i)
            table_[i] = saved_[i];
        LirraObject(4)->model = keptModels_[0];
        LirraObject(5)->model = keptModels_[1];
        LirraObject(0)->pos = keptRoot_;
    }
    // Model n becomes a model of these points.
    void Use(int n, std::vector<VECTOR> points) {
        // The model keeps a bare pointer to its points, so the vector is stored in the fixture
        // first and only then is its data taken.
        points_[n] = std::move(points);
        models_[n] = MODEL{};
        models_[n].points = points_[n].data();
        models_[n].pointCount = static_cast<uint32_t>(points_[n].size());
        table_[n] = &models_[n];
    }
    // The skirt tasks are not made by these tests; they are already on the list once her creation
    // has run. One that has ended holds FreeTask and is not found.
    Task* Skirt(TaskFunc exec) {
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
        return nullptr;
    }
    MODEL** table_ = nullptr;
    MODEL* saved_[5] = {};
    MODEL* keptModels_[2] = {};
    VECTOR keptRoot_ = {};
    MODEL models_[5] = {};
    std::vector<VECTOR> points_[5];
};

// v turned about z by angle around the pivot (x, y).
VECTOR TurnedAbout(VECTOR v, float px, float py, int32_t angle) {
    const double a = angle * 6.283185307179586 / 65536.0;
    // The pivot is added before the turn and taken off after it, so the point that stays still is
    // (-px, -py); for the hem's (1, 3) that is (-1, -3).
    const double x = v.x + px, y = v.y + py;
    return {static_cast<float>(x * std::cos(a) - y * std::sin(a) - px),
            static_cast<float>(x * std::sin(a) + y * std::cos(a) - py), v.z};
}

TEST_F(LirraSkirt, TheUpperSkirtSwaysWithHerSpeedAboutTwoPivotsAndSettles) {
    const VECTOR hem{1.0f, 1.0f, 0.5f}, flap{0.0f, -4.0f, 2.0f}, middle{0.5f, -1.0f, 0.5f};
    Use(1, {hem, flap, middle});
    // The model the task writes to starts out blank but needs as many points as the rest model 1.
    Use(2, {{}, {}, {}});
    Task* sway = Skirt(LirraSkirtSwayExec);
    ASSERT_NE(sway, nullptr);
    sway->exec(sway); // first frame: installs the display
    EXPECT_EQ(sway->display, LirraSkirtSwayRestore);
    struct Case {
        float speed;
        float sway; // after this frame's fade
    };
    // A speed of 0.5 gives a sway of 1 before the fade and a speed of 10 gives 6, so a high speed
    // is cut off rather than scaled up.
    const Case cases[] = {{0.5f, 0.99f}, {10.0f, 6.0f * 0.99f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // The task keeps its sway and phase in these two words. Clearing them puts the second case
        // on its first swaying frame too, where the phase is one 32nd of a turn.
        sway->motionWork->words[0].f = 0.0f;
        sway->motionWork->words[1].i = 0;
        motion_->speed = {0.0f, c.speed, 0.0f};
        sway->exec(sway);
        // For the first case 0.99 * 0.2 * cos(11.25 degrees) * 4096 is about 795.4, cut to 795;
        // for the second about 4772.
        const int32_t angle =
            static_cast<int32_t>(c.sway * 0.2f * std::cos(6.283185307179586 / 32.0) * 4096.0);
        EXPECT_NEAR(sway->work->angle.z, angle, 1);
        const MODEL* out = table_[2];
        // The points are compared using the angle the task really stored, so the unit of rounding
        // allowed above does not spill over into them.
        const VECTOR h = TurnedAbout(hem, 1.0f, 3.0f, sway->work->angle.z);
        const VECTOR f = TurnedAbout(flap, 0.3f, 1.2f, sway->work->angle.z);
        EXPECT_NEAR(out->points[0].x, h.x, 1e-4f);
        EXPECT_NEAR(out->points[0].y, h.y, 1e-4f);
        EXPECT_NEAR(out->points[1].x, f.x, 1e-4f);
        EXPECT_NEAR(out->points[1].y, f.y, 1e-4f);
        EXPECT_FLOAT_EQ(out->points[2].x, middle.x) << "neither hem nor flap: left as it is";
        EXPECT_FLOAT_EQ(out->points[2].y, middle.y);
        EXPECT_EQ(LirraObject(4)->model, table_[2]);
    }
    // Standing still the sway fades to nothing.
    motion_->speed = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 400; ++i)
        sway->exec(sway);
    EXPECT_EQ(sway->work->angle.z, 0);
    EXPECT_FLOAT_EQ(table_[2]->points[0].y, hem.y);
    // While the logic stands the display puts the rest points back.
    sway->display(sway);
    EXPECT_EQ(LirraObject(4)->model, table_[1]);
    // Once she is gone the task ends.
    ClearPlayerTables();
    // With the player tables empty the task finds no player and ends itself.
    sway->exec(sway);
    EXPECT_EQ(sway->exec, FreeTask);
}

TEST_F(LirraSkirt, TheLowerSkirtLeansAgainstHerSpeedAndOutOfHerLegs) {
    const VECTOR inner{0.5f, 0.0f, 0.5f}, outer{2.0f, 0.0f, 0.0f};
    // The outer point's anchor and the direction it leans in.
    const float ex = 0.4300518f * 2.0f, ey = -0.47f;
    struct Case {
        const char* what;
        float forward;
        bool legBelow; // her root a little below where the point would lean to
        float cx, cy;  // the lean's direction before it is made 1.31 long
    };
    // Standing, the direction (1.14, 0.376) stretched to 1.31 and added to the anchor (0.86,
    // -0.47) gives about (2.10, -0.06). Fast backwards only the upward part is left, giving (0.86,
    // 0.84). With the leg below, the upward part grows by 0.5 and the point ends near (1.90,
    // 0.33).
    const Case cases[] = {
        {"standing", 0.0f, false, 2.0f - ex, 0.376f},
        {"fast backwards: no lean through the anchor", -5.0f, false, 0.0f, 0.376f},
        {"a leg just below pushes it up", 0.0f, true, 2.0f - ex, 0.376f + 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new start for each case; it saves the table entries again, which is why the loop ends
        // with TearDown. Without that, the second case would save the substitute models as the
        // originals.
        SetUp();
        Use(3, {inner, outer});
        Use(4, {{}, {}});
        Task* skirt = Skirt(LirraSkirtCollideExec);
        ASSERT_NE(skirt, nullptr);
        skirt->exec(skirt); // first frame: installs the display
        player_->anim.curAnim = 0;
        player_->anim.frame = 0.0f;
        player_->localSpeed = {c.forward, 0.0f, 0.0f};
        // Without a push the point would lean towards (2, -0.094). Her root is put exactly 0.5
        // below that, close enough to push the skirt up.
        if (c.legBelow) LirraObject(0)->pos = {2.0f, ey + 0.376f - 0.5f, 0.0f};
        skirt->exec(skirt);
        const float l = std::sqrt(c.cx * c.cx + c.cy * c.cy);
        const float tx = ex + c.cx * 1.31f / l, ty = ey + c.cy * 1.31f / l;
        // The output points start at 0 and close a fifth of the remaining distance each frame.
        // After a hundred more frames what is left, 0.8 to the power 100, is far below the
        // tolerance.
        EXPECT_NEAR(table_[4]->points[1].x, 0.2f * tx, 1e-5f) << "a fifth of the way on the first frame";
        for (int i = 0; i < 100; ++i)
            skirt->exec(skirt);
        EXPECT_NEAR(table_[4]->points[1].x, tx, 0.01f);
        EXPECT_NEAR(table_[4]->points[1].y, ty, 0.01f);
        EXPECT_NEAR(table_[4]->points[1].z, 0.0f, 0.01f);
        // The 0 is the blank value from Use, not the inner point's own 0.5: a point near the axis
        // is not written at all.
        EXPECT_FLOAT_EQ(table_[4]->points[0].x, 0.0f) << "near the axis: not moved";
        EXPECT_EQ(LirraObject(5)->model, table_[4]);
        skirt->display(skirt);
        EXPECT_EQ(LirraObject(5)->model, table_[3]);
        TearDown();
    }
}

TEST_F(LirraSkirt, TheSkirtsStayStillInAPoseOfAnotherTree) {
    Use(1, {{1.0f, 1.0f, 0.0f}});
    Use(2, {{}});
    ACTION other = *LirraAnimTable[0].action;
    // The copied pose hangs from object 1 instead of her root, so the task sees a tree that is not
    // the one the skirt belongs to. The speed of 3 would otherwise make it sway.
    other.object = LirraObject(1);
    ACTION* kept = LirraAnimTable[0].action;
    LirraAnimTable[0].action = &other;
    player_->anim.curAnim = 0;
    motion_->speed = {3.0f, 0.0f, 0.0f};
    Task* sway = Skirt(LirraSkirtSwayExec);
    ASSERT_NE(sway, nullptr);
    sway->exec(sway);
    sway->exec(sway);
    // The real entry goes back before the results are checked, as `other` lives only inside this
    // test and the table is shared.
    LirraAnimTable[0].action = kept;
    EXPECT_FLOAT_EQ(table_[2]->points[0].x, 0.0f);
    EXPECT_NE(LirraObject(4)->model, table_[2]);
}

} // namespace

namespace {

// A live task of the carry objects' list standing at p (the hiding objects).
Task* HidingObjectAt(const VECTOR& p) {
    // An ended task can still be on the list with its position, so exec is checked as well as the
    // place.
    for (Task* t = FirstTaskOfLevel(6); t != nullptr; t = t->next)
        if (t->exec != FreeTask && t->work != nullptr && std::fabs(t->work->position.x - p.x) < 1e-4f &&
            std::fabs(t->work->position.y - p.y) < 1e-4f && std::fabs(t->work->position.z - p.z) < 1e-4f)
            return t;
    return nullptr;
}

TEST_F(Lirra, SheHidesInTheObjectInReachAndComesOutLeavingItSevenAndAHalfAhead) {
    if (LirraAnimTable[41].action == nullptr) { // the frame count of her climb out
        LoadModelModulesOnce();
        FillCharacterTables();
    }
    struct Case {
        const char* what;
        bool hidden;
        uint8_t action;
        bool objectStays;
    };
    const Case cases[] = {{"in reach", false, kLirraActHide, false},
                          {"already hidden: the press takes her out", true, kLirraActUnhide, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Grounded();
        work_->position = {0.0f, 0.0f, 0.0f};
        work_->angle.y = 0;
        player_->localSpeed = {0.5f, 0.0f, 0.2f};
        S().hidden = c.hidden;
        const VECTOR at{5.0f, 0.0f, 0.0f};
        ASSERT_EQ(CreateLirraCarryObject(&at), 1);
        Task* hiding = HidingObjectAt(at);
        ASSERT_NE(hiding, nullptr);
        // The first run only sets the object up. The touch flag and collision partner are then
        // written by hand in place of a collision pass, and the second run reports the object to
        // her as in reach.
        hiding->exec(hiding); // set-up
        hiding->work->flags |= CollisionWorkTouched;
        hiding->work->collision->lastPartner = work_->collision;
        hiding->exec(hiding);
        Hold(kAttackButton);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        // Climbing in uses the object up; a press while already hidden leaves the one in reach
        // alone, because she comes out first.
        EXPECT_EQ(hiding->exec != FreeTask, c.objectStays);
        if (c.action == kLirraActHide) {
            EXPECT_EQ(player_->anim.reqAnim, 38);
            EXPECT_FLOAT_EQ(player_->localSpeed.x, 0.0f);
            EXPECT_FLOAT_EQ(player_->localSpeed.z, 0.0f);
        }
    }
    // Hidden, a jump press takes her out; once out the object stands 7.5 ahead of her.
    SetUp();
    Grounded();
    work_->position = {10.0f, 0.0f, 20.0f};
    work_->angle.y = 0x4000; // facing +z
    // She is marked hidden with no object in the world, so the one found at the end must have been
    // made by her climbing out.
    S().hidden = 1;
    EXPECT_EQ(GetLirraStateByte(0), 1);
    Hold(kJumpButton);
    Step();
    ASSERT_EQ(work_->mode, kLirraActUnhide);
    // The hidden byte drops as soon as the climb out begins, well before she stands again.
    EXPECT_EQ(GetLirraStateByte(0), 0);
    Hold(0);
    for (int i = 0; i < 60 && work_->mode == kLirraActUnhide; ++i) {
        EXPECT_EQ(HidingObjectAt({10.0f, 0.0f, 27.5f}), nullptr) << "not before she is out";
        Step();
    }
    EXPECT_EQ(work_->mode, kLirraActStand);
    // 0x4000 is a quarter turn, so 7.5 ahead of (10, 0, 20) is (10, 0, 27.5). The object appears
    // on the same step that returns her to standing.
    EXPECT_NE(HidingObjectAt({10.0f, 0.0f, 27.5f}), nullptr);
}

TEST_F(Lirra, AHitWhileClimbingInOrOutLeavesTheHidingObjectWhereSheIs) {
    for (const uint8_t action : {kLirraActHide, kLirraActUnhide}) {
        SCOPED_TRACE(int{action});
        SetUp();
        Grounded();
        ResetRings();
        AddRings(10); // so the hit does not end her
        work_->position = {3.0f, 0.0f, -4.0f};
        work_->mode = action;
        work_->flags |= kLirraFlagHit;
        Step();
        EXPECT_EQ(work_->mode, kLirraActHurt);
        // Here the object is put down at her own position and not 7.5 ahead, since the hit cuts
        // the climb short. It happens for the way in as well as the way out, so the object is not
        // lost.
        EXPECT_NE(HidingObjectAt({3.0f, 0.0f, -4.0f}), nullptr);
    }
}

} // namespace
