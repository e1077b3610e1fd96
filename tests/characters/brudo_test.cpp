// Brudo's task, state machine, requests, carrying and display choice, driven through the calls his task
// and the control interface make.
#include "characters/brudostate.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "content/testlevel.h"
#include "data/chartables.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Drives Brudo's creation, state machine, request handlers, carrying and choice of drawn
// animation, and checks the results in his work records. The fixture makes him with one call of
// BrudoMain; the tests then write the inputs a frame would bring, such as pad, flags, countdowns
// or contacts, and call one step or routine. Step runs only the state machine, so the tests of
// collision registration and the permitted area call BrudoMain for a whole frame. Tests that loop
// over cases mostly call SetUp again, which undoes earlier changes, so the case's own settings
// have to follow it.
constexpr uint32_t kJumpButton = 0x4;
constexpr uint32_t kActionButton = 0x2;

// The queue keeps each entry's owner and id after a reset, and every test's records lie at the same
// addresses: overwrite them so that no earlier test's sound is found.
void ForgetSounds() {
    // The fillers go in between two resets: the first starts the queue afresh, the second removes
    // the fillers. The loop has to run at least once per queue entry, or an old id would survive.
    ResetSoundQueue();
    for (int i = 0; i < 20; ++i)
        PlaySE(-1, nullptr, 1, 0);
    ResetSoundQueue();
}

class Brudo : public ::testing::Test {
  protected:
    // The heap and task pool must exist before CreateTask, and PlayerWorks[0] is filled by
    // BrudoMain's first call. He is not marked as standing on the ground, so tests that need this
    // call Grounded afterwards.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ForgetSounds();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 3;
        ModeWord = kTopModeTitle;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = 0x4;
        PadButtonMasks[4] = 0x402;
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, BrudoMain);
        BrudoMain(task_); // creation
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
    }

    void Grounded() { work_->flags |= kTaskWorkOnGround; }
    void Step() { BrudoActionStep(work_, motion_, player_); }
    // A button counts as pressed only when it was not held before, so a second Hold with the same
    // buttons gives no new press. Held is written last because both edges are worked out from its
    // old value.
    void Hold(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].released = PlayerPads[0].held & ~buttons;
        PlayerPads[0].held = buttons;
    }
    void Stick(float magnitude) { PublishedPadMagnitude[0] = magnitude; }

    // A carriable object of the weight class (4 light, 5 medium) with a body shape, held by the player.
    Task* GiveHeld(uint8_t weightClass) {
        // Gives the object a live exec and a collision shape, then sets both sides of the hold:
        // the pointer in the player's record and the holding flag in his work. The two belong
        // together, as the tests of letting go expect both to be cleared.
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 2, EmptyFunction);
        const CollisionShape shape{0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, 3.0f, 0, 0, 0, {0, 0, 0}};
        CreateCollision(t, &shape, 1, 4);
        t->work->id = weightClass;
        player_->heldObject = t;
        work_->flags |= kBrudoFlagHolding;
        return t;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(Brudo, CreationStandsWithFiveShapesAndNoCharge) {
    ASSERT_NE(player_, nullptr);
    EXPECT_EQ(CharacterIdOf(work_), 3);
    EXPECT_EQ(work_->mode, kBrudoActStand);
    EXPECT_EQ(task_->display, BrudoDisplay);
    EXPECT_EQ(BrudoScratchOf(player_).charge, -1);
    ASSERT_NE(work_->collision, nullptr);
    ASSERT_EQ(work_->collision->shapeCount, 5);
    EXPECT_FLOAT_EQ(work_->collision->shapes[0].a, 4.0f);
    // Only shape 0, the body, starts enabled; the other four exist but are switched off.
    for (int i = 1; i < 5; ++i)
        EXPECT_NE(work_->collision->shapes[i].flags & ShapeDisabled, 0u) << "shape " << i;
    EXPECT_EQ(GetBrudoActionClass(0), 0);
    work_->mode = kBrudoActGlide;
    EXPECT_EQ(GetBrudoActionClass(0), 7);
    // Player 1 has not been created, so the answer is 0 although player 0 is gliding.
    EXPECT_EQ(GetBrudoActionClass(1), 0);
}

TEST_F(Brudo, AJumpWithAFullChargeStaysOnTheGroundUnlessTheStickRuns) {
    struct Case {
        const char* what;
        int16_t charge;
        float stick;
        uint8_t action;
        uint16_t anim;
        float lift;
    };
    // With a full charge and no stick the mode still becomes the jump, but the animation stays at
    // the 0 set below and there is no lift. With the stick over he runs instead.
    const Case cases[] = {
        {"no charge", -1, 0.0f, kBrudoActJump, 14, 1.66f},
        {"full charge", kBrudoChargeFull, 0.0f, kBrudoActJump, 0, 0.0f},
        {"full charge, stick", kBrudoChargeFull, 1.0f, kBrudoActRun, 9, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Grounded();
        player_->anim.reqAnim = 0;
        BrudoScratchOf(player_).charge = c.charge;
        Stick(c.stick);
        Hold(kJumpButton);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_NEAR(player_->localSpeed.y, c.lift, 1e-3f);
        // Sound 17 accompanies the real jump only, so neither row with a full charge may have it.
        EXPECT_EQ(IsSEActive(17, work_) != 0, c.charge != kBrudoChargeFull);
    }
}

TEST_F(Brudo, AFallLandingOnAJumpPressCurlsUp) {
    work_->mode = kBrudoActFall;
    Grounded();
    Hold(kJumpButton);
    Step();
    EXPECT_EQ(work_->mode, kBrudoActJump);
    // Animation 34 and the rolled flag tell this jump from the standing one, which uses 14.
    EXPECT_EQ(player_->anim.reqAnim, 34);
    EXPECT_NE(work_->flags & kTaskWorkRolled, 0);
}

TEST_F(Brudo, DamageByShieldAndInvincibility) {
    struct Case {
        const char* what;
        uint16_t items;
        uint8_t action;
        uint16_t itemsAfter;
        int16_t countdown;
    };
    // The shield is used up and starts the hurt action with its countdown. Invincibility is kept,
    // and he goes on standing with no countdown.
    const Case cases[] = {
        {"shielded", ItemShieldA, kBrudoActHurt, 0, kBrudoHitInvulnerableFrames},
        {"invincible", ItemInvincible, kBrudoActStand, ItemInvincible, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Grounded();
        // The hit flag is the input and the hurt flag the result. The latter is set in both rows,
        // so by itself it does not mean that he was thrown into the hurt action.
        work_->flags |= kBrudoFlagHit;
        player_->itemFlags = c.items;
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->itemFlags, c.itemsAfter);
        EXPECT_EQ(work_->userWord, c.countdown);
        EXPECT_NE(work_->flags & kBrudoFlagHurt, 0);
    }
}

TEST_F(Brudo, TheHoldValueOfTheCountdownNeverRunsOutAndKeepsTheBodyShown) {
    Grounded();
    work_->userWord = kBrudoCountdownHold;
    // An ordinary countdown would change within ten steps; this value must come through unchanged.
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(work_->userWord, kBrudoCountdownHold);
    // A negative answer means that the body is not drawn.
    EXPECT_GE(BrudoDrawnAnimation(work_, player_), 0);
    // An ordinary countdown hides the body two frames in four.
    int hidden = 0;
    // Eight values cover two whole periods of four, so 2 * 2 = 4 of them hide the body wherever in
    // the period the count starts.
    for (int16_t t = 1; t <= 8; ++t) {
        work_->userWord = t;
        hidden += BrudoDrawnAnimation(work_, player_) < 0;
    }
    EXPECT_EQ(hidden, 4);
}

TEST_F(Brudo, CurledTheBallShowsOn24Of32FramesAndEveryOtherDuringTheAirCurl) {
    work_->flags |= kTaskWorkRolled;
    // The same rolled flag gives two patterns, chosen by the requested animation: 24 of 32 for 14,
    // and every other frame, 16, for 34.
    for (uint16_t anim : {14, 34}) {
        player_->anim.reqAnim = anim;
        int ball = 0;
        for (int16_t f = 0; f < 32; ++f) {
            BrudoScratchOf(player_).ballFrames = f;
            // Animation 16 is the ball; the comparison adds 1 for each frame that shows it.
            ball += BrudoDrawnAnimation(work_, player_) == 16;
        }
        EXPECT_EQ(ball, anim == 14 ? 24 : 16) << anim;
    }
}

// Requests reach him through the control interface's setters.
TEST_F(Brudo, RequestAnswers) {
    struct Case {
        const char* what;
        int32_t code;
        uint8_t from;
        bool holding;
        uint8_t action;
        int32_t answer;
    };
    // An answer of 1 means that the request was acted on, which need not change the action: a
    // release while holding answers 1 and leaves him holding. The rows with 0 keep the action they
    // started from.
    const Case cases[] = {
        {"release while holding", PREQ_RELEASE, kBrudoActStandHolding, true, kBrudoActStandHolding, 1},
        {"release", PREQ_RELEASE, kBrudoActEventPose, false, kBrudoActStand, 1},
        {"dash is not answered", PREQ_DASH, kBrudoActRun, false, kBrudoActRun, 0},
        {"launch is not answered", PREQ_LAUNCH, kBrudoActRun, false, kBrudoActRun, 0},
        {"put on path on the ground", PREQ_PUT_ON_PATH, kBrudoActStand, false, kBrudoActStand, 0},
        {"on path keeps the action", PREQ_ON_PATH, kBrudoActRun, false, kBrudoActRun, 0},
        {"die", PREQ_DIE, kBrudoActRun, false, kBrudoActDead, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Grounded();
        work_->mode = c.from;
        if (c.holding) GiveHeld(4);
        // Leaves the request pending; the handler called next reads it. The holding variant is a
        // separate function, so the row has to pick the one that fits his state.
        ForcePlayerAction(0, c.code);
        const int32_t answer = c.holding ? BrudoCheckRequestHolding(work_, motion_, player_)
                                         : BrudoCheckRequest(work_, motion_, player_);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(work_->mode, c.action);
    }
}

TEST_F(Brudo, ShakenAgainKeepsItsCountdown) {
    ForcePlayerAction(0, 38);
    EXPECT_EQ(BrudoCheckRequest(work_, motion_, player_), 1);
    EXPECT_EQ(work_->mode, kBrudoActShaken);
    // A value put in by hand, so that a second request restarting the countdown would show. The
    // same request in the shaken state must leave both the mode and the 120 alone.
    BrudoScratchOf(player_).shaken = 120;
    ForcePlayerAction(0, 38);
    BrudoCheckRequest(work_, motion_, player_);
    EXPECT_EQ(work_->mode, kBrudoActShaken);
    EXPECT_EQ(BrudoScratchOf(player_).shaken, 120);
}

TEST_F(Brudo, AMoveCommandSilencesBothHandlers) {
    // The automatic mode lives in an extension record that has to be allocated before it can be
    // set.
    ASSERT_EQ(AllocCharExtWork(work_), 1);
    work_->extension->autoMode = kAutoTurnTo;
    // The request to die is left pending for both handlers. It is the clearest one to ignore, as
    // it would otherwise change the mode to dead.
    ForcePlayerAction(0, PREQ_DIE);
    EXPECT_EQ(BrudoCheckRequest(work_, motion_, player_), 0);
    GiveHeld(4);
    // Written again so that the second handler is tested under the same command, whatever the
    // first call did.
    work_->extension->autoMode = kAutoTurnTo;
    EXPECT_EQ(BrudoCheckRequestHolding(work_, motion_, player_), 0);
    EXPECT_NE(work_->mode, kBrudoActDead);
}

TEST_F(Brudo, InTheStagesOwnPoseAnimationsTheBodyIsNotRegistered) {
    for (uint16_t anim : {0, 39, 40}) {
        SCOPED_TRACE(anim);
        SetUp();
        Grounded();
        work_->mode = kBrudoActEventPose;
        player_->anim.reqAnim = anim;
        // A radius no real update would give, used as a marker. It survives in animations 39 and
        // 40 and is overwritten in 0.
        work_->collision->radius = -1.0f; // the registration's radius update would overwrite it
        BrudoMain(task_);
        EXPECT_EQ(work_->collision->radius == -1.0f, anim != 0);
    }
}

TEST_F(Brudo, TheHeadSwaysWithSpeedAndDiesOutStandingStill) {
    RunStartup(); // the model tables the sway bends
    auto** objects = static_cast<OBJECT**>(BoundTables.BRUDO_OBJECTS);
    ASSERT_NE(objects, nullptr);
    player_->anim.reqAnim = 0;
    Task* sway = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, BrudoSwayExec);
    sway->work->value = 0;
    // The sway takes its strength from the player's speed, not from that of its own task.
    motion_->speed = {2.0f, 0.0f, 0.0f};
    int32_t widest = 0;
    for (int f = 0; f < 30; ++f) {
        BrudoSwayExec(sway);
        widest = std::max(widest, std::abs(sway->work->angle.z));
    }
    EXPECT_GT(widest, 0);
    // While the sway runs, object 49 uses the replacement model.
    EXPECT_EQ(objects[49]->model, BrudoSwapModels[0]);
    motion_->speed = {0.0f, 0.0f, 0.0f};
    for (int f = 0; f < 200; ++f)
        BrudoSwayExec(sway);
    // Compared with exact zero: after 200 frames at rest the strength must have ended, not just
    // become small.
    EXPECT_EQ(sway->motionWork->words[0].f, 0.0f);
    EXPECT_EQ(sway->work->angle.z, 0);
    // Freeing the task has to put the ordinary models back. The object table is shared, so
    // otherwise objects 49 and 50 would keep the bent ones.
    FreeTask(sway);
    EXPECT_EQ(objects[49]->model, BrudoSwapModels[1]);
    EXPECT_EQ(objects[50]->model, BrudoSwapModels[2]);
}

TEST_F(Brudo, CarryHeightsByPlayer0sCarryType) {
    // Types 4 to 11 have a height, with 4 alone at 1.5 and 7 to 9 at 2.7; 0 and 12 lie outside
    // that range and give 0.
    const std::pair<int32_t, float> cases[] = {{4, 1.5f}, {5, 1.2f}, {6, 1.2f}, {10, 1.2f}, {11, 1.2f},
                                               {7, 2.7f}, {8, 2.7f}, {9, 2.7f}, {0, 0.0f},  {12, 0.0f}};
    for (const auto& [type, height] : cases) {
        SetPlayerCarryType(0, type);
        EXPECT_FLOAT_EQ(BrudoCarryHeight(), height) << type;
    }
}

// The action button by what he touches ahead: a medium object is gripped, a light one lifted.
TEST_F(Brudo, TheActionButtonGripsOrLiftsByWeight) {
    struct Case {
        const char* what;
        uint8_t weightClass;
        uint8_t action;
        uint16_t anim;
        bool held;
    };
    // The medium object is held as soon as it is gripped. The light one is not yet held in this
    // step, since the lift has only begun.
    const Case cases[] = {
        {"medium", 5, kBrudoActGrip, 90, true},
        {"light", 4, kBrudoActLift, 70, false},
        {"not carriable: the press punches", 0, kBrudoActPunch, 54, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Grounded();
        player_->anim.reqAnim = 0;
        Task* object = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 2, EmptyFunction);
        const CollisionShape shape{0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, 3.0f, 0, 0, 0, {0, 0, 0}};
        ASSERT_EQ(CreateCollision(object, &shape, 1, 4), 1);
        object->work->id = c.weightClass;
        object->work->flags |= 0x0040; // carriable
        // Must come before the offset of shape 0 is read below, as this call sets the body centre.
        BrudoPlaceBodyCentre(work_, player_);
        object->work->position = work_->collision->shapes[0].offset;
        // At heading 0 ahead is +x. The radii are 4 for the body and 3 for the object, so at 6
        // apart the spheres overlap by 1.
        object->work->position.x += 6.0f; // straight ahead
        CollisionInfo* info = work_->collision;
        // The contact is written by hand because no collision pass runs here: the flags report a
        // touch from the side, and the partner fields name the object and its shape.
        info->flags |= CollisionHitNow | CollisionSide;
        info->lastPartner = object->work->collision;
        info->lastPartnerShape = 0;
        Hold(kActionButton);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_EQ(player_->heldObject == object, c.held);
    }
}

TEST_F(Brudo, ThrowsAndPutDown) {
    struct Case {
        const char* what;
        uint16_t anim;
        float frame;
        int32_t answer;
        bool stillHeld;
        bool sound;
    };
    // The object leaves only at the animation's release frame: 97 at 23 still holds it and at 24
    // throws it. The aimed throw at 20 finds no target and keeps it, and putting down lets go
    // without the throwing sound.
    const Case cases[] = {
        {"aimed throw without targets", 96, 20.0f, 0, true, false},
        {"forward throw", 97, 24.0f, 1, false, true},
        {"throw in flight", 99, 6.0f, 1, false, true},
        {"put down", 100, 12.0f, 1, false, false},
        {"before the release frame", 97, 23.0f, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Task* held = GiveHeld(4);
        held->work->flags |= kTaskWorkRequestPending;
        player_->anim.reqAnim = c.anim;
        // Nothing advances the animation here, so the frame the release depends on is set
        // directly.
        player_->anim.frame = c.frame;
        EXPECT_EQ(BrudoReleaseHeldObject(work_, motion_, player_), c.answer);
        EXPECT_EQ(player_->heldObject == held, c.stillHeld);
        EXPECT_EQ(IsSEActive(1258, work_) != 0, c.sound);
        // An object put down is let go but not thrown, so it is left out of the speed check.
        if (c.answer == 1 && c.anim != 100) {
            const VECTOR& v = held->motionWork->speed;
            EXPECT_GT(v.x * v.x + v.y * v.y + v.z * v.z, 1.0f) << "thrown";
        }
    }
}

TEST_F(Brudo, ALightObjectWhoseTaskWentIsLetGoNotWritten) {
    Grounded();
    Task* held = GiveHeld(4);
    DestroyTask(held); // its exec is now the free routine; the record must not be written
    // A marker in the old record: if the placement wrote to it, the 7 would be gone. Both the
    // pointer and the holding flag must be dropped as well.
    held->work->position = {7.0f, 7.0f, 7.0f};
    BrudoPlaceHeldObject(work_, motion_, player_);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(work_->flags & kBrudoFlagHolding, 0);
    EXPECT_FLOAT_EQ(held->work->position.x, 7.0f);
    EXPECT_EQ(work_->mode, kBrudoActStand);
}

TEST_F(Brudo, AHeldLightObjectFollowsTheBody) {
    Task* held = GiveHeld(4);
    work_->position = {100.0f, 0.0f, 50.0f};
    BrudoPlaceBodyCentre(work_, player_);
    BrudoPlaceHeldObject(work_, motion_, player_);
    EXPECT_EQ(player_->heldObject, held);
    const VECTOR& p = held->work->position;
    // The exact carrying offset is not fixed here, only that the object comes along from the
    // origin to within 10 of the body.
    EXPECT_NEAR(p.x, 100.0f, 10.0f);
    EXPECT_NEAR(p.z, 50.0f, 10.0f);
}

// The permitted area of the test level's first act: a quad of +-100 just under the floor.
class BrudoArea : public Brudo {
  protected:
    void SetUp() override {
        Brudo::SetUp();
        // Set after the base SetUp, which clears the game state and puts the mode back to the
        // title.
        GetGameState().level = kTestLevel;
        GetGameState().act = 0;
        ModeWord = kTopModeMenuStage;
        Grounded();
    }
    // One frame of the task from x with history entry k at x + step (all the others at x).
    float Frame(float x, int32_t k, float step) {
        work_->position = {x, 0.0f, 0.0f};
        const ANGLE3 angles{0, 0, 0};
        // Fills the whole history first, then replaces entry k; the other order would wipe the one
        // entry that differs.
        FillPlayerHistory(0, &work_->position, &angles);
        const VECTOR past{x + step, 0.0f, 0.0f};
        SetPlayerHistory(0, k, &past, nullptr);
        BrudoMain(task_);
        return work_->position.x;
    }
};

TEST_F(BrudoArea, OutsideTheAreaHeStepsBackAlongHisLastMovement) {
    EXPECT_EQ(IsOutsideBrudoArea(work_), 0);
    struct Case {
        const char* what;
        float x;
        int32_t k;
        float step;
        float want;
    };
    // Row two needs one step: 100.5 - 1 = 99.5 is inside. Row three stops at the limit, 1000 - 129
    // = 871, though that is still outside. In row four the only difference is 0.05, under the 0.1
    // looked for, so entry 127 serves as the step.
    const Case cases[] = {
        {"inside", 50.0f, 1, 1.0f, 50.0f},
        {"just outside", 100.5f, 1, -1.0f, 99.5f},
        {"at most 129 steps", 1000.0f, 1, -1.0f, 871.0f},
        {"no entry over 0.1 away: entry 127", 400.0f, 127, -0.05f, 400.0f - 129 * 0.05f},
    };
    // No SetUp between the rows: Frame rewrites the position and the whole history, which is what
    // the step back depends on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(Frame(c.x, c.k, c.step), c.want, 1e-2f);
    }
}

TEST_F(BrudoArea, GlidingIsNeverPulledBack) {
    work_->mode = kBrudoActGlide;
    // Off the ground and with jump held, so that the frame keeps him gliding instead of landing or
    // letting go.
    work_->flags &= static_cast<uint16_t>(~kTaskWorkGroundMask);
    Hold(kJumpButton);
    const float x = Frame(1000.0f, 1, -1.0f);
    // The same start and step brought him back to 871 in the test above; gliding, he may move only
    // by the frame's own small motion.
    EXPECT_NEAR(x, 1000.0f, 1.0f);
}

} // namespace
