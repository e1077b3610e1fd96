// Torvo's action state machine and abilities, driven through the frame calls his task makes.
#include "characters/players.h"
#include "characters/torvo.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One of the bits in the 0x402 that SetUp puts in PadButtonMasks[0]. The jump test presses 0x4
// instead, the value of PadButtonMasks[1].
constexpr uint32_t kActionButton = 0x2;

// Builds one player task on a fresh pool and keeps pointers into its records, so a test can write
// a state by hand, run one frame and read the result. Table-driven tests call SetUp again for each
// case; that reloads all four pointers, so no copy of them may be kept across the call.
class Torvo : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        AlternateFormFlag = 0;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = 0x4;
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        // This direct call stands in for the task's first frame. PlayerWorks[0] is filled by it,
        // so player_ must be read afterwards.
        TorvoMain(task_); // creation
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
    }

    // Step runs the state machine alone, with no collision pass, so ground contact has to be set
    // by hand.
    void Grounded() { work_->flags |= kTaskWorkOnGround; }
    void Step() { TorvoActionStep(work_, motion_, player_); }
    // The edges are worked out against the previous held word, so held must be written last. From
    // nothing held, Hold(0x4) gives pressed 0x4; a second Hold(0x4) gives pressed 0 with 0x4 still
    // held; Hold(0) then gives released 0x4.
    void Hold(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].released = PlayerPads[0].held & ~buttons;
        PlayerPads[0].held = buttons;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(Torvo, CreationStandsAndPublishesThePlayer) {
    ASSERT_NE(player_, nullptr);
    EXPECT_EQ(work_->mode, kTorvoActStand);
    EXPECT_EQ(PlayerTasks[0], task_);
    ASSERT_NE(work_->collision, nullptr);
    EXPECT_EQ(work_->collision->shapeCount, 2);
    EXPECT_FLOAT_EQ(work_->collision->shapes[0].a, 4.0f);
    EXPECT_EQ(task_->display, TorvoDisplay);
}

// Covers the outcomes of a hit on the ground. Invincibility sets bit 0x8000 and keeps the action,
// a shield sets the bit and changes to the hurt action, and on the board (action 62) the action
// becomes the board hit with the bit left clear.
TEST_F(Torvo, HitsByItemAndAction) {
    struct Case {
        const char* what;
        uint16_t items;
        uint8_t action;
        uint16_t wantFlag8000;
        uint8_t wantAction;
    };
    const Case cases[] = {
        {"invincible", ItemInvincible, kTorvoActRun, 0x8000, kTorvoActRun},
        {"shielded", ItemShieldA | ItemShieldB, kTorvoActRun, 0x8000, kTorvoActHurt},
        {"on the board", 0, 62, 0, kTorvoActBoardHit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once for the test; running it again drops the flags,
        // items and action that the previous case left.
        SetUp();
        Grounded();
        work_->mode = c.action;
        work_->flags |= kTorvoFlagHit;
        work_->userWord = 0;
        player_->itemFlags = c.items;
        player_->localSpeed.x = 1.0f; // running on, so the run's own checks keep the action
        Step();
        EXPECT_EQ(work_->flags & 0x8000, c.wantFlag8000);
        EXPECT_EQ(work_->mode, c.wantAction);
    }
}

// The shield is spent by the hit: both shield bits are gone after one step. He is thrown up at
// 1.66 and backwards at 1.39, and userWord starts its countdown at the full invulnerable time.
TEST_F(Torvo, AShieldedHitHurtsWithoutRingsAndKnocksBack) {
    Grounded();
    work_->mode = kTorvoActRun;
    work_->flags |= kTorvoFlagHit;
    player_->itemFlags = ItemShieldA;
    Step();
    EXPECT_EQ(player_->itemFlags & (ItemShieldA | ItemShieldB), 0);
    EXPECT_EQ(work_->mode, kTorvoActHurt);
    EXPECT_EQ(player_->anim.reqAnim, 23);
    EXPECT_FLOAT_EQ(player_->localSpeed.y, 1.66f);
    EXPECT_FLOAT_EQ(player_->localSpeed.x, -1.39f);
    EXPECT_EQ(work_->userWord, kTorvoHitInvulnerableFrames);
}

// A countdown of 50 is already running when the hit arrives, so the zero afterwards must come from
// the hit itself; one frame of counting would leave 49.
TEST_F(Torvo, AnInvincibleHitClearsTheCountdown) {
    work_->mode = kTorvoActRun;
    Grounded();
    work_->userWord = 50;
    work_->flags |= kTorvoFlagHit;
    player_->itemFlags = ItemInvincible;
    Step();
    EXPECT_EQ(work_->userWord, 0);
    EXPECT_NE(work_->flags & 0x8000, 0);
}

TEST_F(Torvo, LandingRequestsByTheUpwardSpeed) {
    struct Case {
        uint8_t action;
        float vy;
        uint16_t want;
    };
    const Case cases[] = {{kTorvoActJump, -5.0f, 19},
                          {kTorvoActJump, -4.9f, 2},
                          {kTorvoActFall, -2.0f, 1},
                          {kTorvoActFall, -6.0f, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.action) << " at " << c.vy);
        SetUp();
        work_->mode = c.action;
        Grounded();
        // The landing is judged by the motion record's speed. The player's own localSpeed is
        // zeroed next, so no forward speed is left when the stand action is expected.
        motion_->speed.y = c.vy;
        player_->localSpeed = {0.0f, 0.0f, 0.0f};
        Step();
        EXPECT_EQ(work_->mode, kTorvoActStand);
        EXPECT_EQ(player_->anim.reqAnim, c.want);
    }
}

// SetUp cleared the pads, so this one Hold is both a press and a hold. A single step is enough to
// leave the stand action, set the rolled flag and give the upward speed.
TEST_F(Torvo, AJumpPressRollsUpAndLeavesTheGround) {
    Grounded();
    Hold(0x4);
    Step();
    EXPECT_EQ(work_->mode, kTorvoActJump);
    EXPECT_FLOAT_EQ(player_->localSpeed.y, 1.66f);
    EXPECT_EQ(player_->anim.reqAnim, 14);
    EXPECT_NE(work_->flags & kTaskWorkRolled, 0);
}

// Does the same as the fixture's Hold, as a free function because Charge is not a member of the
// fixture.
void HoldPad0(uint32_t buttons) {
    PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
    PlayerPads[0].released = PlayerPads[0].held & ~buttons;
    PlayerPads[0].held = buttons;
}

// A snapshot of the player right after the charge ended, whether by letting go or by itself.
struct ChargeResult {
    uint8_t action;
    float speed;
    bool charged;
    int frames; // frames with the button held until the charge ended by itself (or `held`)
};

// From standing: the action button held for up to `held` frames, then let go. Each frame is the task's
// order: the state machine, then the rolled-frame count.
ChargeResult Charge(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t upgrades, int held) {
    // Upgrades go in before the first frame because they decide how long a charge lasts and how it
    // ends.
    player->upgrades = upgrades;
    work->flags |= kTaskWorkOnGround;
    int f = 0;
    // Only the first pass makes a press edge; in later passes HoldPad0 finds the button already
    // held and reports a plain hold.
    for (; f < held; ++f) {
        HoldPad0(kActionButton);
        TorvoActionStep(work, motion, player);
        if (work->flags & kTaskWorkRolled) ++TorvoScratchOf(player).rolledFrames;
        // Leaving the charge action with the button still down means the charge ended by itself.
        // The frame just run is counted, hence f + 1. If the first press did not start a charge,
        // this returns at once with 1.
        if (work->mode != kTorvoActSpinCharge)
            return {work->mode, player->localSpeed.x, (work->flags & kTorvoFlagCharged) != 0, f + 1};
    }
    // Reached when all the held frames passed in the charge action. The release edge needs one
    // more step to act, and that step is not part of frames.
    HoldPad0(0);
    TorvoActionStep(work, motion, player);
    return {work->mode, player->localSpeed.x, (work->flags & kTorvoFlagCharged) != 0, f};
}

TEST_F(Torvo, SpinChargeReleaseDashesAtTheBuiltUpSpeed) {
    const ChargeResult r = Charge(work_, motion_, player_, 0, 6);
    EXPECT_EQ(r.action, kTorvoActSpinDash);
    // Start 2, then 0.4 for each of the five held frames after the press.
    EXPECT_NEAR(r.speed, 2.0f + 5 * 0.4f, 1e-4f);
    EXPECT_FALSE(r.charged);
}

// Without a limit, 100 held frames would reach 2 + 99 * 0.4 = 41.6. The tolerance of 0.41 lets the
// speed end one step of 0.4 to either side of 10.
TEST_F(Torvo, SpinChargeSpeedStopsAtTen) {
    const ChargeResult r = Charge(work_, motion_, player_, 0, 100);
    EXPECT_EQ(r.action, kTorvoActSpinDash);
    EXPECT_NEAR(r.speed, 10.0f, 0.41f);
}

// The 400 frames offered are more than the charge takes, so the loop's early return gives the
// result: 301 is the frame on which he stood up with the button still held.
TEST_F(Torvo, AFullChargeWithoutUpgradesStandsUp) {
    const ChargeResult r = Charge(work_, motion_, player_, 0, 400);
    EXPECT_EQ(r.action, kTorvoActStand);
    EXPECT_FALSE(r.charged);
    EXPECT_EQ(r.frames, 301);
}

// With bit 0x0002 the charge completes on frame 211, and with 0x0001 added it completes 90 frames
// earlier, on 121. Both end standing with the charged flag set and the top running speed down to
// 0.5.
TEST_F(Torvo, UpgradesReachTheChargedState) {
    struct Case {
        uint16_t upgrades;
        int frames;
    };
    for (const Case& c : {Case{0x0002, 211}, Case{0x0003, 121}}) {
        SCOPED_TRACE(c.upgrades);
        SetUp();
        const ChargeResult r = Charge(work_, motion_, player_, c.upgrades, 400);
        EXPECT_TRUE(r.charged);
        EXPECT_EQ(r.action, kTorvoActStand);
        EXPECT_EQ(r.frames, c.frames);
        EXPECT_FLOAT_EQ(player_->params.runTopSpeed, 0.5f);
    }
}

// KillPlayer takes a slot, but the number stored in that slot's record decides: with value 1 no
// request is raised. With value 0 the request carries subMode 50.
TEST_F(Torvo, KillingPlayer1DoesNothingAndPlayer0EndsTheStageOnFrame122) {
    work_->value = 1; // player number 1 in slot 0's record
    KillPlayer(0);
    EXPECT_EQ(work_->flags & kTaskWorkRequestPending, 0);
    work_->value = 0;
    KillPlayer(0);
    EXPECT_EQ(work_->subMode, 50);
    for (int frame = 1; frame <= 122; ++frame) {
        TaskExecAll();
        // Together with the check after the loop this pins the exact frame: a request one frame
        // early fails here, and one a frame late fails there.
        if (frame == 121) {
            EXPECT_EQ(GetStageEndRequest(), 0);
        }
    }
    EXPECT_EQ(GetStageEndRequest(), 2);
}

// In level 11 the zone has limits on each side: at y -10 he dies, at 0 he is still above it, at
// -40 he is already below it, and at x 200 he is beside it. Character 0 falls past the same spot
// unharmed. In level 4 the limit lies between -3175 and -3177.
TEST_F(Torvo, TheDeathZoneKillsPlayer0FallenThroughAZoneOfItsCharacterOrBelowAFixedHeightOnce) {
    // The test level's first act has one zone (character 3's), a floor at -1 around the start.
    const struct {
        int level, act, character;
        VECTOR at;
        bool dies;
    } cases[] = {
        {11, 0, 3, {0.0f, -10.0f, 0.0f}, true},   {11, 0, 3, {0.0f, 0.0f, 0.0f}, false},
        {11, 0, 3, {0.0f, -40.0f, 0.0f}, false},  {11, 0, 3, {200.0f, -10.0f, 0.0f}, false},
        {11, 0, 0, {0.0f, -10.0f, 0.0f}, false},  {4, 0, 0, {0.0f, -3177.0f, 0.0f}, true},
        {4, 0, 0, {0.0f, -3175.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.character << " " << c.at.x << " " << c.at.y);
        SetUp();
        GetGameState().level = static_cast<int16_t>(c.level);
        GetGameState().act = static_cast<int16_t>(c.act);
        GetGameState().character = static_cast<uint16_t>(c.character);
        CreatePlayerSupportTask();
        // The support tasks share one list, so the zone is found by its exec function; the
        // assertion below catches a list without it.
        Task* zone = FirstTaskOfLevel(0);
        while (zone != nullptr && zone->exec != DeathZoneExec)
            zone = zone->next;
        ASSERT_NE(zone, nullptr);
        // Camera is global, and a case that ends in death leaves it in the look-at mode. Resetting
        // it here keeps that from deciding the next case.
        CameraResetSetting();
        work_->position = c.at;
        zone->exec(zone);
        // The countdown is a child task of the zone, so a child is the sign that the fall was
        // taken.
        EXPECT_EQ(zone->child != nullptr, c.dies);
        // The camera stays put and turns to watch him fall.
        EXPECT_EQ(Camera.setting.mode == CameraFuncLookAtTarget, c.dies);
        if (!c.dies) continue;
        // A second contact while the countdown runs starts no second one.
        Task* first = zone->child;
        zone->exec(zone);
        EXPECT_EQ(zone->child, first);
        EXPECT_EQ(first->next, nullptr);
    }
}

// A fall's countdown ends the stage 121 frames on; an act change before then (the act's master moves the
// player to the next act's start) ends it instead, and a fall in the new act is taken again.
TEST_F(Torvo, AnActChangeEndsTheCountdownOfAFallInTheActBefore) {
    constexpr VECTOR kFallen{0.0f, -3177.0f, 0.0f}; // under level 4 act 0's fixed height
    constexpr VECTOR kAct1Start{-50.0f, 42.0f, 0.0f};
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "act change" : "same act");
        SetUp();
        // The run without an act change comes first and leaves an end request of 2, which would
        // fail the second run's check for 0.
        ClearStageEndRequest();
        GetGameState().level = 4;
        GetGameState().act = 0;
        CreatePlayerSupportTask();
        Task* zone = FirstTaskOfLevel(0);
        while (zone != nullptr && zone->exec != DeathZoneExec)
            zone = zone->next;
        ASSERT_NE(zone, nullptr);
        work_->position = kFallen;
        zone->exec(zone);
        ASSERT_NE(zone->child, nullptr);
        // Only the zone is run, so the countdown can advance only through these calls. Sixty of
        // them stop well short of the 121 the countdown needs.
        for (int frame = 0; frame < 60; ++frame)
            zone->exec(zone);
        if (change) {
            GetGameState().act = 1;
            work_->position = kAct1Start;
        }
        // The total is now 160 frames, past the countdown's end. A request of 0 after the act
        // change therefore means the countdown was dropped and is not merely late.
        for (int frame = 0; frame < 100; ++frame)
            zone->exec(zone);
        EXPECT_EQ(GetStageEndRequest(), change ? 0 : 2);
        if (!change) continue;
        EXPECT_EQ(zone->child, nullptr);
        // Through the sheet under the roof of act 1.
        work_->position = {kAct1Start.x, kAct1Start.y - 160.0f, kAct1Start.z};
        zone->exec(zone);
        EXPECT_NE(zone->child, nullptr);
    }
}

// The drowning countdown of player 0, run frame by frame as its task runs.
class Drowning : public Torvo {
  protected:
    void SetUp() override {
        Torvo::SetUp();
        // The player's task is not run in these tests, so the time under water is set by hand and
        // a test lowers it to play surfacing.
        player_->underwaterFrames = 1080;
        drown_ = CreateTask(kTaskFlagWork4, 0, DrownCountdownExec);
        drown_->work4->words[0].u = 0;
    }
    // Runs the countdown's frames [from, to).
    void Run(int from, int to) {
        // The bounds only say how many calls to make; the real count lives in the task. Successive
        // calls must therefore join up, as Run(0, 780) and Run(780, 781) do. The loop stops early
        // once the task has swapped its exec function.
        for (int c = from; c < to && drown_->exec == DrownCountdownExec; ++c)
            drown_->exec(drown_);
    }
    Task* drown_ = nullptr;
};

// Counting from 0, the call for 780 is the 781st. It raises the request with subMode 39, and the
// stage ends 240 frames later.
TEST_F(Drowning, DrownsAt780AndEndsTheStageAt1020) {
    Run(0, 780);
    EXPECT_EQ(work_->flags & kTaskWorkRequestPending, 0);
    Run(780, 781);
    EXPECT_EQ(work_->subMode, 39);
    EXPECT_NE(work_->flags & kTaskWorkRequestPending, 0);
    Run(781, 1020);
    EXPECT_EQ(GetStageEndRequest(), 0);
    Run(1020, 1021);
    EXPECT_EQ(GetStageEndRequest(), 2);
}

TEST_F(Drowning, SurfacingBefore780EndsTheCountdown) {
    Run(0, 700);
    player_->underwaterFrames = 10;
    Run(700, 701);
    EXPECT_NE(drown_->exec, DrownCountdownExec);
    // The countdown has already left its exec function, so this makes no calls; the checks below
    // confirm that it left no request behind.
    Run(701, 1100);
    EXPECT_EQ(GetStageEndRequest(), 0);
    EXPECT_NE(work_->subMode, 39);
}

} // namespace
