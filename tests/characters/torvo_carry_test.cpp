// Torvo's carrying, pushing, poles and bars, driven through the calls his task makes: the collision pass
// leaves the contacts, the action step reads them.
#include "characters/players.h"
#include "characters/torvo.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Plays Torvo's lifting, throwing, pole and bar actions against objects placed by hand around him.
// Contacts come from Pass, which registers the shapes and runs the collision pass, and Step then
// reads them in the action step, so a test that depends on touch must call Pass first. Press and
// Anim put the pad and the animation frame where the action expects them. Carrying chains all of
// this into a ready state with a light crate in his hands, from which the throw, hit and
// lost-object tests go on.
constexpr uint32_t kB = 0x2;
// This bit lives in the object's own flags, while kTorvoFlagHolding lives in Torvo's. Taking hold
// must set both and letting go must clear both.
constexpr uint16_t kHeldFlag = 0x1000;

class TorvoCarry : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        // The lists are emptied before any shape is registered, so nothing from an earlier case
        // can touch him.
        InitCollisionLists();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        AlternateFormFlag = 0;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = 0x4;
        PadButtonMasks[4] = 0x402;
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        // The first call fills PlayerWorks[0], which the fixture reads just below.
        TorvoMain(task_);
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
        work_->flags |= kTaskWorkOnGround;
    }

    // An object of the weight class, a box of half size 3 standing 5 ahead of Torvo (he faces +x).
    Task* Object(uint8_t weight, VECTOR at = {5.0f, 0.0f, 0.0f}) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, EmptyFunction);
        // The box's centre is 3 above the task's position, so with a half size of 3 its underside
        // lies exactly at that position. At the default place it covers x from 2 to 8.
        const CollisionShape box{0,    ShapeBox, 0x77, 0xE0, 0,        {0.0f, 3.0f, 0.0f},
                                 3.0f, 3.0f,     3.0f, 0,    {0, 0, 0}};
        CreateCollision(t, &box, 1, 4);
        // The action step chooses between lift and grip by this id, so the weight class is stored
        // there.
        t->work->id = weight;
        t->work->flags |= 0x40;
        t->work->position = at;
        return t;
    }
    Task* Target(VECTOR at) {
        // A target gets no motion work: it only has to be a place that a throw can aim at.
        Task* t = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
        const CollisionShape ball{0,    ShapeSphere, 0x77, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                  1.0f, 1.0f,        1.0f, 0,    {0, 0, 0}};
        CreateCollision(t, &ball, 1, 3);
        t->work->position = at;
        return t;
    }
    // One collision pass over Torvo and the given tasks.
    void Pass(std::initializer_list<Task*> others) {
        // The body shape is moved to Torvo's current place before it is registered; otherwise the
        // pass would test him where he stood earlier.
        TorvoPlaceBodyShape(work_, motion_, player_);
        RegisterCollision(work_);
        for (Task* t : others)
            RegisterCollision(t->work);
        RunCollisionPass();
    }
    void Press(uint32_t buttons) {
        // Pressed holds only the buttons that were not down before, so it must be worked out
        // before held is overwritten. Pressing kB twice in a row gives 2 the first time and 0 the
        // second.
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].held = buttons;
    }
    void Step() { TorvoActionStep(work_, motion_, player_); }
    // Requested and current animation are made equal so that the step sees the animation as
    // already running at the given frame, not as one still to be started.
    void Anim(uint16_t n, float frame) {
        player_->anim.reqAnim = player_->anim.curAnim = n;
        player_->anim.frame = frame;
    }
    // Torvo holding a light object lifted by the real steps.
    Task* Carrying() {
        // The order matters: touch the crate, press B to begin the lift, let the button go,
        // refresh the contact, then jump to frame 12 of the lift animation, where he takes hold.
        // Without the release B would still be held during the later steps.
        Task* crate = Object(4);
        Pass({crate});
        Press(kB);
        Step();
        EXPECT_EQ(work_->mode, kTorvoActLift);
        Press(0);
        Pass({crate});
        Anim(33, 12.0f);
        Step();
        EXPECT_EQ(work_->mode, kTorvoActStandHolding);
        EXPECT_EQ(player_->heldObject, crate);
        return crate;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(TorvoCarry, GrabByTheWeightOfTheTouchedObject) {
    struct Case {
        uint8_t weight;
        uint8_t action;
        uint16_t anim;
        bool holds;
    };
    // A light object is not yet held when the lift begins, since the hold comes later in the
    // animation. Weight 5 is held from the moment of the grip, and weight 7 is gripped without
    // ever becoming the held object.
    const Case cases[] = {
        {4, kTorvoActLift, 33, false}, {5, kTorvoActGrip, 53, true}, {7, kTorvoActGrip, 53, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.weight));
        SetUp();
        Task* object = Object(c.weight);
        Pass({object});
        player_->localSpeed.x = 1.0f;
        work_->mode = kTorvoActRun;
        Press(kB);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_EQ((work_->flags & kTorvoFlagHolding) != 0, c.holds);
        EXPECT_EQ(player_->heldObject, c.holds ? object : nullptr);
        // The lift brings his run of 1.0 to exactly the walk speed; the other weights are not
        // checked for this.
        if (c.weight == 4) {
            EXPECT_FLOAT_EQ(player_->localSpeed.x, player_->params.walkSpeed);
        }
    }
}

TEST_F(TorvoCarry, ALiftTakesHoldFromFrameTwelveAndTheObjectIsPlacedInTheHands) {
    Task* crate = Carrying();
    EXPECT_NE(work_->flags & kTorvoFlagHolding, 0);
    EXPECT_NE(crate->work->flags & kHeldFlag, 0);
    // Both hands are given the same height and opposite depths, so their midpoint is easy to
    // follow: (1, 6, 0).
    player_->nodePos[0] = {1.0f, 6.0f, 1.0f};
    player_->nodePos[1] = {1.0f, 6.0f, -1.0f};
    TorvoCarryHeld(work_, motion_, player_);
    // Midpoint of the hands (1, 6, 0) minus (centre + 1, centre y - 1, centre z + 0.15), turned by heading
    // 0 (a half turn about y), added to the body centre.
    const VECTOR body = work_->collision->shapes[0].offset;
    EXPECT_NEAR(crate->work->position.x, body.x + 0.0f, 1e-4f);
    EXPECT_NEAR(crate->work->position.y, body.y + 6.0f - 2.0f, 1e-4f);
    // The depth before turning is 0 - 0.15 = -0.15, and the half turn about y changes its sign.
    EXPECT_NEAR(crate->work->position.z, body.z + 0.15f, 1e-4f);
}

TEST_F(TorvoCarry, AThrowWithTargetsFliesAtThreeTowardTheNearest) {
    Task* crate = Carrying();
    Task* nearTarget = Target({40.0f, 30.0f, 0.0f});
    Task* farTarget = Target({80.0f, -10.0f, 0.0f});
    // The targets have to go through a collision pass before the throw, as that is how he learns
    // of them. The crate is left out of it.
    Pass({nearTarget, farTarget});
    work_->mode = kTorvoActThrow;
    Anim(59, 20.0f);
    Step();
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(work_->flags & kTorvoFlagHolding, 0);
    EXPECT_EQ(crate->work->flags & kHeldFlag, 0);
    const VECTOR v = crate->motionWork->speed;
    // Only the direction depends on the target; the length is fixed at 3. Seen from the origin the
    // near target is 40 along and 30 up, 50 away, so the speed would be 2.4 forward and 1.8 up.
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 3.0f, 1e-4f);
    // Toward the nearer target in Torvo's upright plane, with no toss added.
    const VECTOR d{40.0f - work_->position.x, 30.0f - work_->position.y, -work_->position.z};
    // Comparing the rise over the level distance checks the slope alone, here 30 / 40 = 0.75,
    // whatever his heading is.
    EXPECT_NEAR(v.y / std::hypot(v.x, v.z), d.y / std::hypot(d.x, d.z), 1e-4f);
    EXPECT_GT(v.x, 0.0f);
}

TEST_F(TorvoCarry, AHitTossesALightObjectAThrowWithoutTargetsDoesNot) {
    Task* crate = Carrying();
    work_->flags |= kTorvoFlagHit;
    work_->userWord = 0;
    player_->itemFlags = ItemShieldA; // no rings to lose
    Step();
    // The expected toss is written in his own axes and turned by his heading, so the comparison is
    // made in world axes like the crate's speed.
    VECTOR toss{1.0f, 1.0f, 0.0f};
    LocalToWorldVector(work_, &toss);
    EXPECT_EQ(work_->mode, kTorvoActHurt);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(crate->work->flags & kHeldFlag, 0);
    EXPECT_FLOAT_EQ(crate->motionWork->speed.x, toss.x);
    EXPECT_FLOAT_EQ(crate->motionWork->speed.y, toss.y);

    // The second half needs a new world, because the hit has already taken the crate out of his
    // hands. A throw with no target uses (2, 0.8), not the (1, 1) of the toss.
    SetUp();
    crate = Carrying();
    work_->mode = kTorvoActThrow;
    Anim(60, 24.0f);
    Step();
    VECTOR throwV{2.0f, 0.8f, 0.0f};
    LocalToWorldVector(work_, &throwV);
    EXPECT_FLOAT_EQ(crate->motionWork->speed.x, throwV.x);
    EXPECT_FLOAT_EQ(crate->motionWork->speed.y, throwV.y);
}

TEST_F(TorvoCarry, AHeldObjectWhoseTaskEndedIsLetGoWithoutBeingWritten) {
    Task* crate = Carrying();
    // After this heldObject still points at the freed record, so the code that carries it has to
    // notice by itself that the task has ended.
    FreeTask(crate);
    TorvoCarryHeld(work_, motion_, player_);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(work_->flags & kTorvoFlagHolding, 0);
    // And the holding actions see it gone on their next check, without a sound or a throw.
    SetUp();
    crate = Carrying();
    FreeTask(crate);
    work_->mode = kTorvoActThrow;
    Anim(60, 24.0f);
    Step();
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(work_->flags & kTorvoFlagHolding, 0);
}

TEST_F(TorvoCarry, PoleTurnStepByFrame) {
    Task* pole = Object(0);
    pole->motionWork->words[kMotionWordDrive].f = 8.0f;
    player_->heldObject = pole;
    // A full turn of 65536 divided by 8 * 10.47197, about 83.776, gives 782.28, cut to 782. A
    // larger radius therefore turns him by less per frame.
    const int32_t s = static_cast<int32_t>(65536.0f / (8.0f * 10.47197f));
    ASSERT_EQ(s, 782);
    struct Case {
        float frame;
        int32_t step;
    };
    // The step is nothing at frame 4, full at 16 and nothing again from 28. In between it is
    // scaled by tenths: frame 10 gives 782 * 6 / 10 = 469 and frame 20 gives 782 * 8 / 10 = 625,
    // both cut to whole units.
    const Case cases[] = {{4.0f, 0},           {28.0f, 0}, {30.0f, 0},
                          {10.0f, s * 6 / 10}, {16.0f, s}, {20.0f, s * 8 / 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        for (uint8_t action : {kTorvoActPoleTurnLeft, kTorvoActPoleTurnRight}) {
            work_->mode = action;
            work_->angle.y = 0x1000;
            player_->anim.frame = c.frame;
            // Left and right share the same size of step; only the sign differs, left adding to
            // the heading.
            const int32_t want = action == kTorvoActPoleTurnLeft ? c.step : -c.step;
            EXPECT_EQ(TorvoPoleTurnStep(work_, motion_, player_), want);
            EXPECT_EQ(work_->angle.y, (0x1000 + want) & 0xFFFF);
        }
    }
    // A radius of zero cannot be divided by, so the step has a fixed value of 256 for it.
    pole->motionWork->words[kMotionWordDrive].f = 0.0f;
    work_->mode = kTorvoActPoleTurnLeft;
    player_->anim.frame = 16.0f;
    EXPECT_EQ(TorvoPoleTurnStep(work_, motion_, player_), 256);
    // Held at the radius, the height kept.
    pole->motionWork->words[kMotionWordDrive].f = 8.0f;
    work_->angle.y = 0;
    work_->position.y = 7.0f;
    // At heading 0 he faces +x, so he is set 8 behind the pole at 5, which is -3. The height of 7
    // must survive because he can be anywhere along the pole.
    TorvoFollowPole(work_, motion_, player_);
    EXPECT_FLOAT_EQ(work_->position.x, 5.0f - 8.0f);
    EXPECT_FLOAT_EQ(work_->position.y, 7.0f);
}

TEST_F(TorvoCarry, PoleTurnsStartBeyondTwelveAndEndWithinEleven) {
    Task* pole = Object(0);
    player_->heldObject = pole;
    struct Case {
        uint8_t action;
        int16_t stickX;
        uint8_t want;
    };
    // Starting and stopping use different limits so that a stick resting near the edge does not
    // flicker between the actions. At 12 either way he keeps doing what he was doing: a hold stays
    // a hold and a turn goes on.
    const Case cases[] = {
        {kTorvoActPoleHold, -12, kTorvoActPoleHold},          {kTorvoActPoleHold, -13, kTorvoActPoleTurnLeft},
        {kTorvoActPoleHold, 12, kTorvoActPoleHold},           {kTorvoActPoleHold, 13, kTorvoActPoleTurnRight},
        {kTorvoActPoleTurnLeft, -12, kTorvoActPoleTurnLeft},  {kTorvoActPoleTurnLeft, -11, kTorvoActPoleHold},
        {kTorvoActPoleTurnRight, 12, kTorvoActPoleTurnRight}, {kTorvoActPoleTurnRight, 11, kTorvoActPoleHold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.action) << " at " << c.stickX);
        work_->mode = c.action;
        PlayerPads[0].stickX = c.stickX;
        Step();
        EXPECT_EQ(work_->mode, c.want);
    }
}

TEST_F(TorvoCarry, GrabRequestsChooseByHeight) {
    struct Case {
        bool bar;
        float objectY;
        uint8_t action;
        uint16_t anim;
    };
    // The pole's shape runs from its position + 3 - 3; Torvo stands at 0.
    const Case cases[] = {{false, -1.0f, kTorvoActPoleClimb, 92},
                          {false, 0.0f, kTorvoActPoleHold, 89},
                          {true, 16.5f, kTorvoActBarClimb, 101},
                          {true, 16.0f, kTorvoActBarHang, 94}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bar << " " << c.objectY);
        SetUp();
        Task* object = Object(0, {5.0f, c.objectY, 0.0f});
        // Any value but 0 will do here: it shows that the grab itself resets the counter.
        TorvoScratchOf(player_).actionCounter = 99;
        // The grab call only leaves the request and reports 0; the action changes in the step that
        // follows.
        EXPECT_EQ(c.bar ? PlayerGrabBar(0, object) : PlayerGrabPole(0, object), 0);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_EQ(TorvoScratchOf(player_).actionCounter, 0);
        // Sent again while hanging: the code is cleared and not answered.
        if (c.bar)
            PlayerGrabBar(0, object);
        else
            PlayerGrabPole(0, object);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(work_->subMode, 0);
    }
}

TEST_F(TorvoCarry, TheCarryRequestHoldsTheGivenObject) {
    Task* crate = Object(4);
    // The object is handed over directly, with no contact and no button, so neither Pass nor Press
    // is needed. One step must still end with the same three marks as a real lift: the pointer and
    // the flag on each side.
    ForcePlayerAction37(0, crate);
    Step();
    EXPECT_EQ(work_->mode, kTorvoActStandHolding);
    EXPECT_EQ(player_->heldObject, crate);
    EXPECT_NE(crate->work->flags & kHeldFlag, 0);
    EXPECT_NE(work_->flags & kTorvoFlagHolding, 0);
}

} // namespace
