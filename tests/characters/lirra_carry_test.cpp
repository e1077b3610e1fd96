// Lirra's lifting, carrying, throwing and pushing, driven through the calls her task makes: the collision
// pass leaves the contacts, her action step reads them.
#include "characters/lirra.h"
#include "characters/lirrastate.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

// Shares its bit with masks 0 and 4 set in SetUp (0x402) and not with mask 1 (0x4).
constexpr uint32_t kB = 0x2;
// Sits in the flags of the object's own work. Her side of a hold is kept separately, in
// kLirraFlagHolding and heldObject, so the tests check both sides.
constexpr uint16_t kHeldFlag = 0x1000;

// Drives Lirra without a frame loop: a test places the objects, runs a collision pass, sets the
// pad and the animation frame by hand, then makes one action step. Nothing advances between those
// calls, so each test decides exactly which contact, button edge and frame the step sees.
class LirraCarry : public ::testing::Test {
  protected:
    // Rebuilds the global state as well as the fixture. The heap and the task pool come before
    // CreateTask, and the player tables are cleared before LirraMain is called by hand, after
    // which PlayerWorks[0] is read. The table tests call this again for each row, so task pointers
    // taken before such a call must not be used after it.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        InitCollisionLists();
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
        task_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, LirraMain);
        LirraMain(task_);
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
        ASSERT_NE(player_, nullptr);
        // Overrides whatever the first LirraMain call left, so every test begins at the origin, on
        // the ground and standing.
        work_->position = {0.0f, 0.0f, 0.0f};
        work_->angle = {0, 0, 0};
        work_->mode = kLirraActStand;
        work_->flags |= kTaskWorkOnGround;
    }

    // An object of the weight class, a box of half size 3 standing 5 ahead of her (she faces +x).
    Task* Object(uint8_t weight, VECTOR at = {5.0f, 0.0f, 0.0f}) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, EmptyFunction);
        // The centre is 3 up with a half size of 3, so the box rests on its position: at the
        // default place it spans x 2 to 8 and y 0 to 6.
        const CollisionShape box{0,    ShapeBox, 0x77, 0xE0, 0,        {0.0f, 3.0f, 0.0f},
                                 3.0f, 3.0f,     3.0f, 0,    {0, 0, 0}};
        CreateCollision(t, &box, 1, 4);
        // The weight class travels in the work's id; the steps under test choose between lifting
        // and pushing by it.
        t->work->id = weight;
        t->work->flags |= 0x40;
        t->work->position = at;
        return t;
    }
    // Something to aim at, made without motion work because it is never thrown. The ball has no
    // offset, so its position is also its centre.
    Task* Target(VECTOR at) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, EmptyFunction);
        const CollisionShape ball{0,    ShapeSphere, 0x77, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                  1.0f, 1.0f,        1.0f, 0,    {0, 0, 0}};
        CreateCollision(t, &ball, 1, 3);
        t->work->position = at;
        return t;
    }
    // One collision pass over her (the body shape at her centre) and the given tasks.
    void Pass(std::initializer_list<Task*> others) {
        // Her shape's offset is written in world coordinates, 5 above her position. It has to be
        // set before she is registered, since no step here does it for her.
        work_->collision->shapes[0].offset = {work_->position.x, work_->position.y + 5.0f, work_->position.z};
        RegisterCollision(work_);
        for (Task* t : others)
            RegisterCollision(t->work);
        RunCollisionPass();
    }
    // Derives the press edge from the previous call: with 0x2 already held, a second Press(0x2)
    // gives pressed 0. A test that needs a new press must call Press(0) in between, as Carrying
    // does.
    void Press(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].held = buttons;
    }
    void Step() { LirraCheckAction(work_, motion_, player_); }
    // Requested and current animation are set alike, so the step sees the animation as already
    // running at the given frame.
    void Anim(uint16_t n, float frame) {
        player_->anim.reqAnim = player_->anim.curAnim = n;
        player_->anim.frame = frame;
    }
    // Holding a light object lifted by the real steps.
    Task* Carrying() {
        // Takes two steps: the press in contact only starts the lift, and the object changes hands
        // at frame 12 of animation 43. The button is released in between, so a caller's next
        // Press(kB) counts as a new press.
        Task* crate = Object(4);
        Pass({crate});
        Press(kB);
        Step();
        EXPECT_EQ(work_->mode, kLirraActLift);
        EXPECT_EQ(player_->anim.reqAnim, 43);
        Press(0);
        Pass({crate});
        Anim(43, 12.0f);
        Step();
        EXPECT_EQ(work_->mode, kLirraActStandHolding);
        EXPECT_EQ(player_->heldObject, crate);
        EXPECT_NE(crate->work->flags & kHeldFlag, 0);
        return crate;
    }

    // Refreshed by every SetUp; these point into the pools and tables and own nothing.
    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(LirraCarry, BByTheWeightOfTheTouchedObject) {
    struct Case {
        uint8_t weight;
        uint8_t action;
        uint16_t anim;
        bool holds;
    };
    // Light: lifted; movable: grabbed to push; heavy: pressed against without taking it.
    const Case cases[] = {{4, kLirraActLift, 43, false},
                          {5, kLirraActPushHolding, 61, true},
                          {7, kLirraActPushHolding, 61, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.weight));
        // A fresh player for each row, so a hold or a pressed button from the row before cannot
        // decide this one.
        SetUp();
        Task* object = Object(c.weight);
        Pass({object});
        Press(kB);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_EQ((work_->flags & kLirraFlagHolding) != 0, c.holds);
        EXPECT_EQ(player_->heldObject, c.holds ? object : nullptr);
        EXPECT_EQ(object->work->flags & kHeldFlag, 0) << "only a lifted object is marked held";
    }
}

TEST_F(LirraCarry, TheLiftTakesTheCrateAtFrameTwelveAndCarriesItAtHerHands) {
    Task* crate = Carrying();
    // The hands' z values cancel. The midpoint less centre and reach is (1 - 1.5, 6 - 3, 0) =
    // (-0.5, 3, 0); the half turn makes it (0.5, 3, 0), and the body centre (0, 5, 0) brings it to
    // (0.5, 8, 0).
    player_->nodePos[0] = {1.0f, 6.0f, 1.0f};
    player_->nodePos[1] = {1.0f, 6.0f, -1.0f};
    work_->collision->shapes[0].offset = {0.0f, 5.0f, 0.0f};
    LirraCarryHeld(work_, motion_, player_);
    // The midpoint of the hands (1, 6, 0) less the crate's centre (0, 3, 0) and 1.5 along x, turned by
    // heading 0 (a half turn about y), added to the body centre.
    EXPECT_NEAR(crate->work->position.x, 0.5f, 1e-4f);
    EXPECT_NEAR(crate->work->position.y, 5.0f + 3.0f, 1e-4f);
    EXPECT_NEAR(crate->work->position.z, 0.0f, 1e-4f);
}

TEST_F(LirraCarry, ThrowsAreForwardWithoutTargetsAndAimedWithThem) {
    struct Case {
        bool grounded;
        bool targets;
        uint8_t action;
        uint16_t anim;
    };
    // Ground or air picks the action, while a target in the contacts picks the animation: 67 and
    // 69 are aimed, 68 and 70 go straight ahead.
    const Case cases[] = {{true, false, kLirraActThrowRun, 68},
                          {true, true, kLirraActThrowRun, 67},
                          {false, false, kLirraActThrowAir, 70},
                          {false, true, kLirraActThrowAir, 69}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim);
        SetUp();
        Task* crate = Carrying();
        Task* target = Target({40.0f, 5.0f, 0.0f});
        RegisterCollision(work_);
        // The target exists in every row; only registering it lets the pass find it.
        if (c.targets) RegisterCollision(target->work);
        RunCollisionPass();
        player_->localSpeed.x = 1.0f;
        work_->mode = kLirraActRunHolding;
        if (!c.grounded) {
            work_->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
            work_->mode = kLirraActFallHolding;
        }
        Press(kB);
        Step();
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_EQ(player_->heldObject, crate) << "let go only at the release frame";
    }
}

TEST_F(LirraCarry, TheReleaseFramesLetGoAndTheForwardThrowFliesAtTwoAndPointEight) {
    struct Case {
        uint8_t action;
        uint16_t anim;
        float frame;
        bool releases;
    };
    // Each releasing frame is paired with a neighbour that must not release. The air row uses the
    // frame after, 7, which shows that the release belongs to frame 6 itself and not to every
    // frame from 6 on.
    const Case cases[] = {
        {kLirraActThrowRun, 68, 24.0f, true},  {kLirraActThrowRun, 68, 23.0f, false},
        {kLirraActThrowAir, 70, 6.0f, true},   {kLirraActThrowAir, 70, 7.0f, false},
        {kLirraActPutDown, 71, 12.0f, true},   {kLirraActPutDown, 71, 11.0f, false},
        {kLirraActThrowRun, 67, 20.0f, false}, // no target to throw at
    };
    for (const Case& c : cases) {
        // Labels a failure with animation and frame together: 68 at frame 24 reads 6824.
        SCOPED_TRACE(c.anim * 100 + static_cast<int>(c.frame));
        SetUp();
        Task* crate = Carrying();
        work_->mode = c.action;
        if (c.action == kLirraActThrowAir) work_->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
        Anim(c.anim, c.frame);
        Step();
        EXPECT_EQ(player_->heldObject == nullptr, c.releases);
        EXPECT_EQ((crate->work->flags & kHeldFlag) == 0, c.releases);
        EXPECT_EQ((work_->flags & kLirraFlagHolding) == 0, c.releases);
        // Putting down also releases, but it is not a throw, so its speed is left out of this
        // check.
        if (c.releases && c.anim != 71) {
            VECTOR v{2.0f, 0.8f, 0.0f};
            LocalToWorldVector(work_, &v);
            EXPECT_FLOAT_EQ(crate->motionWork->speed.x, v.x);
            EXPECT_FLOAT_EQ(crate->motionWork->speed.y, v.y);
        }
    }
}

TEST_F(LirraCarry, AnAimedThrowFliesAtThreeTowardTheNearestTarget) {
    Task* crate = Carrying();
    // From the origin this one is 50 away and the other about 81. The far one lies below her, so
    // aiming at it would give a downward slope and fail the check.
    Task* nearTarget = Target({40.0f, 30.0f, 0.0f});
    Task* farTarget = Target({80.0f, -10.0f, 0.0f});
    RegisterCollision(work_);
    RegisterCollision(nearTarget->work);
    RegisterCollision(farTarget->work);
    RunCollisionPass();
    work_->mode = kLirraActThrowRun;
    Anim(67, 20.0f);
    Step();
    ASSERT_EQ(player_->heldObject, nullptr);
    const VECTOR v = crate->motionWork->speed;
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 3.0f, 1e-4f);
    // Toward the nearer target in her upright plane.
    const VECTOR d{40.0f - work_->position.x, 30.0f - work_->position.y, -work_->position.z};
    // From the origin the slope is 30 / 40 = 0.75, which at speed 3 means 1.8 up and 2.4 along.
    // The horizontal length has no sign, so the check on x below rules out a throw the opposite
    // way.
    EXPECT_NEAR(v.y / std::hypot(v.x, v.z), d.y / std::hypot(d.x, d.z), 1e-4f);
    EXPECT_GT(v.x, 0.0f);
}

TEST_F(LirraCarry, AHeldObjectLostInTheAirLeavesTheHoldingJumpPose) {
    Task* crate = Carrying();
    work_->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
    work_->mode = kLirraActFallHolding;
    // Frees the object behind her back: heldObject still names the task, and the step itself has
    // to notice the loss and clear the hold.
    FreeTaskWork(crate);
    Step();
    EXPECT_EQ(work_->mode, kLirraActJumpHolding);
    EXPECT_EQ(player_->anim.reqAnim, 14);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(work_->flags & kLirraFlagHolding, 0);
    // Still in the air the pose stays; on landing she takes up the plain run or stand.
    Step();
    EXPECT_EQ(work_->mode, kLirraActJumpHolding);
    work_->flags |= kTaskWorkOnGround;
    Step();
    EXPECT_EQ(work_->mode, kLirraActStand);
}

TEST_F(LirraCarry, AHitTossesALightObjectOutOfHerHands) {
    Task* crate = Carrying();
    work_->flags |= kLirraFlagHit;
    work_->userWord = 0;
    player_->itemFlags = ItemShieldA; // no rings to lose
    Step();
    // The expected toss is given in her own axes and turned by the same helper as the throws, so
    // the check does not depend on her heading.
    VECTOR toss{1.0f, 1.0f, 0.0f};
    LocalToWorldVector(work_, &toss);
    EXPECT_EQ(work_->mode, kLirraActHurt);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(crate->work->flags & kHeldFlag, 0);
    EXPECT_FLOAT_EQ(crate->motionWork->speed.x, toss.x);
    EXPECT_FLOAT_EQ(crate->motionWork->speed.y, toss.y);
}

TEST_F(LirraCarry, AGrabbedObjectIsLetGoOnceAnotherTakesItsPlaceInTheContact) {
    Task* block = Object(5);
    Pass({block});
    Press(kB);
    Step();
    ASSERT_EQ(player_->heldObject, block);
    Task* other = Object(7, {5.0f, 0.0f, 0.0f});
    // The block goes far out of reach while the other stands exactly where it was, so her contact
    // now names an object she does not hold. She must drop the block without taking the other in
    // its place.
    block->work->position = {200.0f, 0.0f, 0.0f};
    Pass({block, other});
    // The carry step, not the action step, is what ends the hold here.
    LirraCarryHeld(work_, motion_, player_);
    EXPECT_EQ(player_->heldObject, nullptr);
    EXPECT_EQ(work_->flags & kLirraFlagHolding, 0);
    EXPECT_EQ(work_->mode, kLirraActStand);
}

} // namespace
