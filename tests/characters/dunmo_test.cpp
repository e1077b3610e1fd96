// Dunmo's task, state machine, carrying and fishing actions, driven through the calls his task and the
// control interface make.
#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "objects/checkpoint.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// This is one bit of the 0x402 that SetUp puts in PadButtonMasks[0] and [4], so holding it meets
// both of those masks, while PadButtonMasks[1] is 0x4 and stays untouched by it.
constexpr uint32_t kDunmoActionButton = 0x2;

// The reset comes both before and after the twenty calls: the first gives them a fresh queue, the
// second keeps their requests from being there when a test starts.
void ForgetSounds() {
    ResetSoundQueue();
    for (int i = 0; i < 20; ++i)
        PlaySE(-1, nullptr, 1, 0);
    ResetSoundQueue();
}

// The four pointers are views of one player 0 Dunmo. Tests write mode, flags, animation and
// FishingWork by hand, run one step and read the same records back. Some call SetUp again inside a
// loop to start each case fresh, so a global that a test changes has to be reset in SetUp, or it
// leaks into the next case.
class Dunmo : public ::testing::Test {
  protected:
    void SetUp() override {
        // The heap and the task pool come first because the tasks made further down live in them.
        // A repeated SetUp throws the earlier Dunmo away here, which makes the old pointers stale
        // until the last four lines renew them.
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ForgetSounds();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 7;
        GetGameState().level = 1;
        ModeWord = kTopModeTitle;
        // The record is cleared after the pool reset and before creation, since creation stores
        // the new lure in it.
        FishingWork = FishingWorkRecord{};
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = 0x4;
        PadButtonMasks[4] = 0x402;
        DunmoFishingSetup();
        task_ = Make(0);
        work_ = task_->work;
        motion_ = task_->motionWork;
        // The slot can be read only now: ClearPlayerTables emptied it and the creation run inside
        // Make fills it.
        player_ = PlayerWorks[0];
    }

    // The number n has to be in the work's value before DunmoMain runs, because creation takes the
    // player slot from it: Make(1) fills PlayerWorks[1] and leaves slot 0 as it was.
    Task* Make(int32_t n) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, DunmoMain);
        t->work->value = static_cast<uint32_t>(n);
        DunmoMain(t); // creation
        // The first frame sets the welds up; a player freed before it would give back the weld buffers of
        // an earlier heap.
        PlayerCalcNodeMatrices(t->work, t->motionWork, t->motionWork->playerWork);
        return t;
    }

    void Grounded() { work_->flags |= kTaskWorkOnGround; }
    // The action step runs alone instead of the whole DunmoMain, so the state a test has set by
    // hand is what the step judges.
    void Step() { DunmoActionStep(work_, motion_, player_); }
    // The edges are worked out against the buttons of the previous call, so held must be written
    // last. Hold(2) from nothing gives pressed 2; a second Hold(2) gives pressed 0 with held still
    // 2; Hold(0) then gives released 2.
    void Hold(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].released = PlayerPads[0].held & ~buttons;
        PlayerPads[0].held = buttons;
    }
    // The stick is read from the published values and not from PlayerPads, so Hold and Stick can
    // be used independently of each other.
    void Stick(float magnitude, uint32_t angle) {
        PublishedPadMagnitude[0] = magnitude;
        PublishedPadAngle[0] = angle;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(Dunmo, CreationStandsWithThreeShapesAndTheLureOfPlayerZero) {
    ASSERT_NE(player_, nullptr);
    EXPECT_EQ(CharacterIdOf(work_), 7);
    EXPECT_EQ(work_->mode, kDunmoActStand);
    EXPECT_EQ(task_->display, DunmoDisplay);
    ASSERT_NE(work_->collision, nullptr);
    ASSERT_EQ(work_->collision->shapeCount, 3);
    EXPECT_FLOAT_EQ(work_->collision->shapes[0].a, 9.5f);
    ASSERT_NE(FishingWork.lure, nullptr);
    // The lure is recorded twice, in the shared FishingWork and in the player's scratch, and both
    // must name the same task.
    EXPECT_EQ(DunmoScratchOf(player_).lureTask, FishingWork.lure);
    EXPECT_FLOAT_EQ(CreatureSweepRadius, 5.5f);
}

TEST_F(Dunmo, ASecondDunmoGetsNoLureAndNoDisplayTask) {
    Task* lure = FishingWork.lure;
    // Tasks are counted by their exec function over levels 0 to 7, so a second lure would be
    // noticed even if no pointer recorded it.
    const auto count = [](TaskFunc exec) {
        int n = 0;
        for (int level = 0; level < 8; ++level)
            for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                if (t->exec == exec) ++n;
        return n;
    };
    EXPECT_EQ(count(LureExec), 1);
    EXPECT_EQ(count(FishingHudExec), 1);
    Make(1);
    ASSERT_NE(PlayerWorks[1], nullptr);
    // The second player's scratch stays without a lure, and the shared record still names the one
    // of player 0.
    EXPECT_EQ(DunmoScratchOf(PlayerWorks[1]).lureTask, nullptr);
    EXPECT_EQ(FishingWork.lure, lure);
    EXPECT_EQ(count(LureExec), 1);
    EXPECT_EQ(count(FishingHudExec), 1);
}

TEST_F(Dunmo, NotFishingOnlyOutsideTheRodActions) {
    for (int a = 0; a <= kDunmoActDead; ++a) {
        work_->mode = static_cast<uint8_t>(a);
        // The rod actions form two separate ranges, so 38 and 39, which lie between them, count as
        // not fishing.
        const bool fishing = (a >= 32 && a <= 37) || (a >= 40 && a <= 45);
        // No task is passed in, so the answer has to come from player 0's mode, which the loop
        // sets.
        EXPECT_EQ(DunmoNotFishing(nullptr), fishing ? 0 : 1) << "action " << a;
    }
}

TEST_F(Dunmo, TheActionButtonLiftsATouchedLightObjectBeforeFishing) {
    Grounded();
    Task* object = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 2, EmptyFunction);
    const CollisionShape shape{0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, 3.0f, 0, 0, 0, {0, 0, 0}};
    ASSERT_EQ(CreateCollision(object, &shape, 1, 4), 1);
    object->work->id = 4;
    object->work->flags |= 0x0040; // carriable
    // The body shapes must be placed before the next line reads the offset of shape 0, or the
    // object would be put beside a position that does not belong to this pose.
    DunmoPlaceBodyShapes(work_, motion_, player_);
    object->work->position = work_->collision->shapes[0].offset;
    object->work->position.x += 6.0f;
    CollisionInfo* info = work_->collision;
    // The contact is written by hand because no collision pass runs here: a side hit in this
    // frame, with the object's shape 0 as the partner.
    info->flags |= CollisionHitNow | CollisionSide;
    info->lastPartner = object->work->collision;
    info->lastPartnerShape = 0;
    Hold(kDunmoActionButton);
    Step();
    // The same button on the ground with nothing touched readies the rod, as the next test shows,
    // so this result proves that lifting is decided first.
    EXPECT_EQ(work_->mode, kDunmoActLift);
    EXPECT_EQ(player_->anim.reqAnim, 78);
}

TEST_F(Dunmo, ReleasingDuringTheReadyingPutsTheRodAwayAndHoldingReadiesIt) {
    struct Case {
        const char* what;
        bool release;
        uint8_t action;
        uint32_t requests;
    };
    const Case cases[] = {
        {"held to the end", false, kDunmoActRodAimed, DunmoRequestCursor},
        {"released on the way", true, kDunmoActRodAway, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new Dunmo, since the one before ends in a rod action.
        SetUp();
        Grounded();
        Hold(kDunmoActionButton);
        Step();
        ASSERT_EQ(work_->mode, kDunmoActRodReady);
        // In the released case this call carries the release edge, in the middle of the readying.
        Hold(c.release ? 0 : kDunmoActionButton);
        Step();
        player_->anim.flags = 1; // the readying animation ended
        // For the released case there is no edge left here: held was already 0, so released is 0
        // too. The rod must still be put away.
        Hold(c.release ? 0 : kDunmoActionButton);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(DunmoScratchOf(player_).charRequests, c.requests);
    }
}

TEST_F(Dunmo, TheStickSectorChoosesTheCast) {
    struct Case {
        uint32_t stick; // the relative sector is stick + 0x4000 with the camera at 0
        uint16_t land;
        uint16_t afloat;
    };
    // Adding 0x4000 shows the limits: 0x0000 becomes 0x4000 and 0x8001 becomes 0xC001, and neither
    // casts, while 0x0800 to 0x7800 become 0x4800 to 0xB800 and do. The middle, 0x8000, gives 55.
    // Each animation afloat is the one on land plus 14. A 0 means that the wait goes on.
    const Case cases[] = {
        {0x0000, 0, 0},   {0xC000, 0, 0},   {0x0800, 58, 72}, {0x2000, 56, 70},
        {0x4000, 55, 69}, {0x6000, 57, 71}, {0x7800, 59, 73}, {0x8001, 0, 0},
    };
    TaskWork camera{};
    for (const Case& c : cases) {
        for (bool afloat : {false, true}) {
            // The added million tells the afloat pass from the land pass in a failure message, as
            // no stick value comes near it.
            SCOPED_TRACE(c.stick + (afloat ? 1000000u : 0u));
            SetUp();
            // This has to follow SetUp, which sets the pointer to null. The zeroed camera has
            // angle 0, which the table counts on.
            CameraTaskWork = &camera;
            work_->mode = afloat ? kDunmoActFloatRodWait : kDunmoActRodWait;
            player_->anim.reqAnim = afloat ? 65 : 51;
            player_->anim.frame = 28.0f;
            Stick(1.0f, c.stick);
            Step();
            const uint16_t want = afloat ? c.afloat : c.land;
            if (want == 0) {
                EXPECT_EQ(work_->mode, afloat ? kDunmoActFloatRodWait : kDunmoActRodWait);
            } else {
                EXPECT_EQ(work_->mode, afloat ? kDunmoActFloatCast : kDunmoActCast);
                EXPECT_EQ(player_->anim.reqAnim, want);
            }
            // The camera is a local of this test, so the global must not point at it after the
            // test returns.
            CameraTaskWork = nullptr;
        }
    }
}

TEST_F(Dunmo, ThePullStanceHoldsExactlyThroughTheCastWindow) {
    for (bool afloat : {false, true}) {
        for (int f = 8; f <= 32; ++f) {
            SCOPED_TRACE(f + (afloat ? 100 : 0));
            // Mode, animation and frame are written again in each pass because the step before may
            // have changed them.
            work_->mode = afloat ? kDunmoActFloatCast : kDunmoActCast;
            player_->anim.reqAnim = afloat ? 69 : 55;
            player_->anim.frame = static_cast<float>(f);
            // With the flags cleared first, a stance bit found afterwards can only come from this
            // step.
            FishingWork.fishingFlags = 0;
            Step();
            // Both ends belong to the window. Frame 21 is still inside on land, where it runs to
            // 30, but outside afloat, where it ends at 20.
            const bool stance = f >= 10 && f <= (afloat ? 20 : 30);
            EXPECT_EQ((FishingWork.fishingFlags & PULL_STANCE) != 0, stance);
        }
    }
}

TEST_F(Dunmo, ALandedCatchMovesTheRestartPointExceptOnLevelEight) {
    for (int32_t level : {1, 8}) {
        SCOPED_TRACE(level);
        SetUp();
        GetGameState().level = level;
        // The old restart point lies far from the player's x of 10, so the x read at the end tells
        // whether it was replaced or kept.
        const VECTOR far{500.0f, 0.0f, 500.0f};
        const ANGLE3 none{0, 0, 0};
        SetRestartPoint(&far, &none);
        work_->position = {10.0f, 0.0f, 20.0f};
        work_->mode = kDunmoActRodWait;
        DunmoScratchOf(player_).charRequests = DunmoRequestOver;
        // The flags report a landed fish while FishingWork.fish is still null after SetUp, which
        // leads to animation 62.
        FishingWork.fishingFlags = FISH_LANDED | FISH_HOOKED;
        Step();
        EXPECT_EQ(work_->mode, kDunmoActLanding);
        EXPECT_EQ(player_->anim.reqAnim, 62) << "nothing on the line: the large landing";
        const float x = GetRestartPoint().position.x;
        EXPECT_FLOAT_EQ(x, level == 8 ? 500.0f : 10.0f);
    }
}

TEST_F(Dunmo, AHitWithAFishOnTheHookLosesIt) {
    Grounded();
    FishingWork.fishingFlags = FISH_HOOKED;
    player_->itemFlags |= ItemShieldA;
    work_->flags |= kDunmoFlagHit;
    Step();
    EXPECT_EQ(work_->mode, kDunmoActHurt);
    EXPECT_EQ(player_->itemFlags & ItemShieldA, 0) << "the barrier takes the hit";
    // The loss is passed on through the shared flags: the hit raises LINE_TOO_LONG for the fishing
    // side to see.
    EXPECT_NE(FishingWork.fishingFlags & LINE_TOO_LONG, 0);
    EXPECT_EQ(work_->userWord, kDunmoHitInvulnerableFrames);
    // While reeling, hits are ignored.
    SetUp();
    // The hit flag is the same as before and only the rod action differs, so the mode alone
    // decides that the hit has no effect.
    work_->mode = kDunmoActRodWait;
    work_->flags |= kDunmoFlagHit;
    Step();
    EXPECT_NE(work_->mode, kDunmoActHurt);
}

TEST_F(Dunmo, TheDyingActionDecidesNothing) {
    work_->mode = kDunmoActDead;
    work_->flags |= kTaskWorkRequestPending;
    work_->subMode = 24; // release
    // The full task function runs here and not just the step, so a pending request gets its usual
    // chance to change the action and must fail to.
    DunmoMain(task_);
    EXPECT_EQ(work_->mode, kDunmoActDead);
}

} // namespace
