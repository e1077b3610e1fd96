// Torvo's alternate form, entered and left by request through the calls his task makes.
#include "characters/players.h"
#include "characters/torvo.h"
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds one Torvo on an empty task pool for each test, sends him into his alternate form by
// request and checks the actions, animations and drive values that follow. The fixture keeps the
// task's work, motion and player records, and Request pushes a code through TorvoActionStep just
// as a frame would. Most checks need a single direct step, with mode and flags written by hand
// beforehand. The drive values are different: they change only when task list 2 runs, so that test
// runs the list itself.
constexpr uint8_t kTransform = 46;
constexpr uint8_t kLeave = 47;

class TorvoAlt : public ::testing::Test {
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
        // The first call is made by hand because it fills PlayerWorks[0], which is read just
        // below.
        TorvoMain(task_);
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
        // No collision pass runs in these tests, so the ground contact has to be set by hand.
        work_->flags |= kTaskWorkOnGround;
        // A copy by value, taken before the form touches the parameters, so it can serve as the
        // reference after leaving.
        saved_ = player_->params;
    }
    // Plants the code, raises the pending flag and runs one step. The flag is lowered here
    // afterwards so that later steps in a test do not meet the same request again.
    void Request(uint8_t code) {
        work_->subMode = code;
        work_->flags |= kTaskWorkRequestPending;
        TorvoActionStep(work_, motion_, player_);
        work_->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending);
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
    PhysicsParams saved_{};
};

TEST_F(TorvoAlt, TheFormChangesTheDriveAndIsLeftWithItRestored) {
    Request(kTransform);
    EXPECT_EQ(work_->mode, kTorvoActAltStand);
    EXPECT_EQ(player_->anim.reqAnim, 134);
    EXPECT_NE(player_->upgrades & kUpgradeAlternateForm, 0);
    TaskExecList(2); // the form's task takes over the drive
    EXPECT_FLOAT_EQ(player_->params.dragX, -0.001f);
    EXPECT_FLOAT_EQ(player_->params.airDragX, -0.002f);
    EXPECT_FLOAT_EQ(player_->params.airAccel, 0.05f);
    EXPECT_FLOAT_EQ(player_->params.centreHeight, 6.4f);

    Request(kLeave);
    EXPECT_EQ(work_->mode, kTorvoActStand);
    EXPECT_EQ(player_->upgrades & kUpgradeAlternateForm, 0);
    // The upgrade bit is already gone after the request step, but the parameters are handed back
    // by the form's task, so its list gets three passes before they are compared.
    for (int i = 0; i < 3; ++i)
        TaskExecList(2);
    EXPECT_FLOAT_EQ(player_->params.dragX, saved_.dragX);
    EXPECT_FLOAT_EQ(player_->params.airDragX, saved_.airDragX);
    EXPECT_FLOAT_EQ(player_->params.airAccel, saved_.airAccel);
    EXPECT_FLOAT_EQ(player_->params.centreHeight, saved_.centreHeight);
}

TEST_F(TorvoAlt, AHitHalvesTheForwardSpeedAndChangesNothingElse) {
    Request(kTransform);
    work_->mode = 76;
    player_->localSpeed.x = 2.0f;
    work_->flags |= kTorvoFlagHit;
    work_->userWord = 0;
    PlayerPads[0].held = 0;
    TorvoActionStep(work_, motion_, player_);
    EXPECT_FLOAT_EQ(player_->localSpeed.x, 1.0f);
    EXPECT_EQ(work_->userWord, kTorvoHitInvulnerableFrames);
    EXPECT_EQ(work_->mode, 76);
}

// Code 24 gets no answer in the form and leaves him standing, while code 19 still breaks through
// and puts him in the forced pose at height 10.
TEST_F(TorvoAlt, RequestsInTheForm) {
    Request(kTransform);
    Request(24);
    EXPECT_EQ(work_->mode, kTorvoActAltStand);
    Request(19);
    EXPECT_EQ(work_->mode, kTorvoActForcedPose);
    EXPECT_EQ(player_->anim.reqAnim, 143);
    EXPECT_FLOAT_EQ(work_->position.y, 10.0f);
}

TEST_F(TorvoAlt, TheFormsActionsLeadIntoEachOther) {
    struct Case {
        uint8_t from;
        bool grounded;
        bool jumpPressed;
        float upSpeed;
        int16_t homingState;
        uint8_t to;
        uint16_t anim;
    };
    const Case cases[] = {
        {75, true, true, 0.0f, 0, 82, 145},   {75, false, false, 0.0f, 0, 78, 141},
        {76, false, false, 0.0f, 0, 78, 141}, {78, true, false, 0.0f, 0, 75, 134},
        {82, true, false, 0.0f, 0, 75, 134},  {79, false, false, 0.0f, 0, 78, 140},
        {80, false, false, 1.0f, 0, 80, 139}, {81, false, false, 0.0f, 6, 78, 141},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " -> " << int(c.to));
        // Run again for every row, so flags and scratch values from one transition cannot decide
        // the next.
        SetUp();
        Request(kTransform);
        work_->mode = c.from;
        // 139 is expected only by the row that stays in action 80, so every other row must request
        // a new animation to pass.
        player_->anim.reqAnim = 139;
        player_->localSpeed = {};
        motion_->speed = {0.0f, c.upSpeed, 0.0f};
        TorvoScratchOf(player_).actionTimer = c.homingState;
        TorvoScratchOf(player_).actionCounter = 0;
        // SetUp left him on the ground, so the airborne rows must clear that bit, and the
        // on-object bit with it.
        if (c.grounded)
            work_->flags |= kTaskWorkOnGround;
        else
            work_->flags &= static_cast<uint16_t>(~(uint32_t{kTaskWorkOnGround} | kTaskWorkOnObject));
        PlayerPads[0].pressed = c.jumpPressed ? kPadJumpButton : 0;
        TorvoActionStep(work_, motion_, player_);
        EXPECT_EQ(work_->mode, c.to);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
    }
}

TEST_F(TorvoAlt, RunAnimationBySpeed) {
    struct Case {
        float speed;
        uint16_t anim;
    };
    // The changes of animation lie somewhere between neighbouring speeds, for example between 0.3
    // and 0.5 for 135 to 136.
    const Case cases[] = {{0.3f, 135}, {0.5f, 136}, {1.5f, 137}, {2.5f, 138}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        player_->localSpeed.x = c.speed;
        motion_->words[kMotionWordExcess].f = 0.0f;
        TorvoAltRunAnim(work_, motion_, player_);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
    }
}

} // namespace
