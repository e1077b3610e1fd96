// Character 6's task, state machine, object handling and display, driven through the calls its task and
// the control interface make.
#include "Advertise/gamestatus.h"
#include "characters/players.h"
#include "characters/q408.h"
#include "characters/q408state.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "modedispatch.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408weapon.h"
#include "soundqueue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Runs character 6 one call at a time, with no stage around it. The fixture rebuilds the heap,
// task pool, pads and globals, creates the character's task and keeps pointers to its work blocks.
// A test plants a state such as a mode, an animation frame or a lock state in those blocks, calls
// a single step like Check, Q408Main or Q408Display, and reads the blocks back. The globals
// outlive a test, so table-driven tests call SetUp again for each row. The derived fixture near
// the end adds model data, which the laser test needs for a posed body.
constexpr uint32_t kActionButton = 0x2;

// The cached pointers belong to the latest SetUp: it rebuilds the heap and pool they point into,
// so a task or work pointer copied before a second SetUp must not be used after it.
class Q408 : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        ResetSoundQueue();
        Camera = CameraState{};
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        // Character and level have to be set before Make runs below, because the creation pass
        // settles the countdown flag from the level.
        GetGameState().character = 6;
        GetGameState().level = 1;
        ModeWord = kTopModeTitle;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        std::memset(PublishedPadAngle, 0, sizeof(PublishedPadAngle));
        // The action button 0x2 is one of the two bits in 0x402, so holding it satisfies masks 0
        // and 4 but not mask 1, which is 0x4.
        PadButtonMasks[0] = 0x402;
        PadButtonMasks[1] = 0x4;
        PadButtonMasks[4] = 0x402;
        SetStageTime(3, 0);
        task_ = Make(0, 1);
        work_ = task_->work;
        motion_ = task_->motionWork;
        player_ = PlayerWorks[0];
        q_ = GetQ408Work(player_);
        weapon_ = GetQ408Weapon(player_);
    }

    // Number and id go into the work block before the first Q408Main call, because that call is
    // the creation and already depends on them. The node matrices are computed once afterwards, so
    // a display or check called next has joint positions to read.
    Task* Make(int32_t n, uint8_t id) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, Q408Main);
        t->work->value = static_cast<uint32_t>(n);
        t->work->id = id;
        Q408Main(t); // creation
        PlayerCalcNodeMatrices(t->work, t->motionWork, t->motionWork->playerWork);
        return t;
    }

    // Sets the ground bit by hand, since the fixture builds no floor for the character to stand
    // on.
    void Grounded() { work_->flags |= 0x0001; }
    void Check() { Q408CheckAction(task_, motion_, player_); }
    // Both edges are worked out against the old held value, so held must be written last. From
    // nothing held, Hold(0x2) gives pressed 0x2 and released 0; a second Hold(0x2) gives pressed
    // 0.
    void Hold(uint32_t buttons) {
        PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
        PlayerPads[0].released = PlayerPads[0].held & ~buttons;
        PlayerPads[0].held = buttons;
    }
    void Stick(float magnitude, uint32_t angle) {
        PublishedPadMagnitude[0] = magnitude;
        PublishedPadAngle[0] = angle;
    }

    Task* task_ = nullptr;
    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
    Q408Work* q_ = nullptr;
    Q408WeaponWork* weapon_ = nullptr;
};

TEST_F(Q408, CreationStandsWithThreeShapesItsBlocksAndTheCountdown) {
    ASSERT_NE(player_, nullptr);
    ASSERT_NE(q_, nullptr);
    ASSERT_NE(weapon_, nullptr);
    EXPECT_EQ(CharacterIdOf(work_), 6);
    EXPECT_EQ(work_->mode, kQ408ActStand);
    EXPECT_EQ(task_->display, Q408Display);
    EXPECT_EQ(task_->destructor, Q408Destroy);
    // The fatal checks on the pointer and the shape count come first because the next lines read
    // through them.
    ASSERT_NE(work_->collision, nullptr);
    ASSERT_EQ(work_->collision->shapeCount, 3);
    EXPECT_FLOAT_EQ(work_->collision->shapes[0].a, 4.0f);
    EXPECT_EQ(GetQ408CountdownEnabled(), 1);
    EXPECT_NE(task_->child, nullptr) << "the last-seconds warning";
}

TEST_F(Q408, NoCountdownOnHubFieldsOrForASecondCopy) {
    struct Case {
        const char* what;
        int32_t level;
        uint8_t id;
        uint8_t countdown;
    };
    const Case cases[] = {
        {"stage 25", 25, 1, 1},
        {"hub field 26", 26, 1, 0},
        {"second copy", 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        GetGameState().level = c.level;
        // This is a second creation on top of the one in SetUp, which ran on level 1 with id 1 and
        // left the flag at 1. A result of 0 therefore shows that creation clears the flag too, and
        // does not merely leave it unset.
        Make(1, c.id);
        EXPECT_EQ(GetQ408CountdownEnabled(), c.countdown);
    }
}

TEST_F(Q408, WhileAimingTheStickReachesTheMovementSevenFramesLate) {
    Grounded();
    weapon_->lockState = LockSweeping;
    weapon_->lockWindow = 1000;
    Hold(kActionButton); // the sweep goes on while the button is held
    // Eight steps with the stick at rest fill the delay with neutral input, so nothing older can
    // reach the movement during the second loop.
    for (int i = 0; i < 8; ++i) {
        Stick(0.0f, 0);
        Q408Main(task_);
        Grounded();
    }
    // The full stick given at step 0 moves the character at step 7. The published pad must still
    // show the real stick after each step, so the delayed value may stand there only while the
    // step runs. Grounded() is repeated so that each step starts with the ground bit set, whatever
    // the last one did to the flags.
    for (int i = 0; i < 8; ++i) {
        Stick(1.0f, 0x4000);
        Q408Main(task_);
        Grounded();
        EXPECT_FLOAT_EQ(PublishedPadMagnitude[0], 1.0f) << "the real stick after the frame";
        EXPECT_EQ(PublishedPadAngle[0], 0x4000u);
        if (i < 7)
            EXPECT_EQ(work_->mode, kQ408ActStand) << "frame " << i;
        else
            EXPECT_EQ(work_->mode, kQ408ActRun) << "frame " << i;
    }
}

TEST_F(Q408, OneHundredThirtyThreeFramesAtTwoStartTheWheelRunAndOneFrameBelowRestarts) {
    // Returns the index of the step that leaves the run, or -1 if none does. SetUp at the start
    // gives each run a fresh count, and the speed is written again before each Check so that the
    // planted value is what the check sees.
    const auto run = [&](int frames, int dipAt) {
        SetUp();
        Grounded();
        work_->mode = kQ408ActRun;
        player_->anim.reqAnim = 2;
        work_->angle.y = 0;
        for (int i = 0; i < frames; ++i) {
            Stick(1.0f, 0);
            player_->localSpeed.x = i == dipAt ? 1.9f : 2.0f;
            Check();
            if (work_->mode != kQ408ActRun) return i;
        }
        return -1;
    };
    EXPECT_EQ(run(200, -1), 132) << "the 133rd frame switches";
    EXPECT_EQ(work_->mode, kQ408ActWheel);
    EXPECT_EQ(player_->anim.reqAnim, 3);
    // The dip at index 50 throws away the count so far. Indices 51 to 183 are then 133 unbroken
    // steps at 2.0, and 183 is 50 + 133. The next line stops one step short, at 132, and must not
    // switch.
    EXPECT_EQ(run(200, 50), 50 + 133);
    EXPECT_EQ(run(132, -1), -1);
}

TEST_F(Q408, TimeUpKillsThroughStateFortyNineAndOnlyTheFirstCopy) {
    struct Case {
        const char* what;
        uint8_t id;
        int16_t frames;
        uint8_t shots;
        uint8_t mode;
    };
    const Case cases[] = {
        {"player", 1, 60, 0, kQ408ActTimeUp},
        {"second copy", 3, 60, 0, kQ408ActStand},
        {"first second of play", 1, 59, 0, kQ408ActStand},
        {"a shot in flight", 1, 60, 1, kQ408ActStand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        work_->id = c.id;
        q_->frameCounter = c.frames;
        weapon_->shotCount = c.shots;
        // The countdown and time-up flags are set the same way for each row, so id, frame count
        // and shots in flight alone decide the outcome. The frame count passes from 60 on, and 59
        // is still too early.
        SetQ408CountdownEnabled(1);
        Q408Flags().timeUp = 1;
        Q408CheckTimeUp(work_, motion_, player_);
        EXPECT_EQ(work_->mode, c.mode);
        if (c.mode == kQ408ActTimeUp) {
            EXPECT_EQ(player_->anim.reqAnim, 69);
        }
    }
    SetUp();
    work_->mode = kQ408ActTimeUp;
    player_->anim.reqAnim = 69;
    // The death waits for animation 69 to reach frame 78; one frame earlier the state must hold.
    player_->anim.frame = 77.0f;
    Check();
    EXPECT_EQ(work_->mode, kQ408ActTimeUp);
    player_->anim.frame = 78.0f;
    Check();
    EXPECT_EQ(work_->mode, kQ408ActDead);
}

// Each row puts one animation at one frame and asks for a single release check. Animation 38 lets
// go at 6 but not at 7, so the frame has to match exactly and a step that jumps over it releases
// nothing.
TEST_F(Q408, ThrowsAndThePutDownLetGoAtTheirExactFrames) {
    struct Case {
        uint16_t anim;
        float frame;
        bool releases;
    };
    const Case cases[] = {
        {36, 24.0f, true}, {36, 23.0f, false}, {38, 6.0f, true},   {38, 7.0f, false},
        {39, 12.0f, true}, {39, 11.0f, false}, {35, 20.0f, false}, // no target to throw at
        {37, 7.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anim * 100 + static_cast<int>(c.frame));
        SetUp();
        Task* object = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 2, EmptyFunction);
        // Holding is recorded on both sides: bit 0x1000 on the object, and heldObject plus a flag
        // on the character. A release has to clear the object's bit and the pointer together,
        // otherwise one side would still count the object as held.
        object->work->flags |= 0x1000;
        player_->heldObject = object;
        work_->flags |= kQ408FlagHolding;
        player_->anim.reqAnim = c.anim;
        player_->anim.frame = c.frame;
        EXPECT_EQ(Q408ReleaseHeld(work_, motion_, player_), c.releases ? 1 : 0);
        EXPECT_EQ(player_->heldObject == nullptr, c.releases);
        EXPECT_EQ((object->work->flags & 0x1000) == 0, c.releases);
    }
}

TEST_F(Q408, TheDeathFadeStaysWithinAByte) {
    EXPECT_EQ(Q408FadeAlpha(40.0f), 255);
    // A straight fade from 40 to 80 gives 255 * 20 / 40 = 127.5 here, cut to 127. Carried on to
    // frame 89 it would give about -57, which a byte would show as 199, hence the floor at 0.
    EXPECT_EQ(Q408FadeAlpha(60.0f), 127);
    EXPECT_EQ(Q408FadeAlpha(80.0f), 0);
    EXPECT_EQ(Q408FadeAlpha(89.0f), 0) << "the held last frame does not wrap to opaque";
}

TEST_F(Q408, TheBlinkHidesTheBodyAndItsShapesKeepTheirCentres) {
    Q408Display(task_);
    const VECTOR before = work_->collision->shapes[0].offset;
    work_->position.x += 10.0f;
    // With userWord at 2 the pass leaves the shape where the last drawn pass put it, although the
    // position has moved by 10. The next pass that draws takes up the whole 10 at once.
    work_->userWord = 2;
    Q408Display(task_);
    EXPECT_FLOAT_EQ(work_->collision->shapes[0].offset.x, before.x);
    work_->userWord = 1;
    Q408Display(task_);
    EXPECT_FLOAT_EQ(work_->collision->shapes[0].offset.x, before.x + 10.0f);
}

TEST_F(Q408, TheHeadTurnsAtMostOneStepAFrameUnlessItTracks) {
    weapon_->lockState = LockSweeping;
    work_->angle.y = 0x4000;
    Stick(1.0f, 0);
    Q408Display(task_);
    // Angles run to 65536 for a full turn, so 0x5B0 (1456) is about 8 degrees. The stick lies a
    // quarter turn from the heading, far beyond one step, so two passes give exactly two steps.
    EXPECT_EQ(q_->headTurnAngle, 0x5B0);
    Q408Display(task_);
    EXPECT_EQ(q_->headTurnAngle, 2 * 0x5B0);
    weapon_->lockState = LockIdle;
    Q408Display(task_);
    EXPECT_EQ(q_->headTurnAngle, 0x5B0) << "back toward 0 when not aiming";
}

} // namespace

namespace {

// While a scripted action blends in from the one before it, the pose is the blend of the previous
// action's last frame (root at x 8) and the new action's first keys (the root's own position 0), by
// (frame + 1) / (link frames + 1); with no blend running there is no pose of its own.
TEST_F(Q408, AScriptedBlendGivesThePoseBetweenTheTwoActions) {
    // The scale has to be set by hand because a zeroed OBJECT would have scale 0. Its position
    // stays 0, which is the end the blend moves toward.
    OBJECT root{};
    root.scl = {1.0f, 1.0f, 1.0f};
    KEY_VECTOR keys[2] = {{0, 4.0f, 0.0f, 0.0f}, {1, 8.0f, 0.0f, 0.0f}};
    MOTION_KEYS keyed[2] = {{keys, 2}, {}};
    MOTION_KEYS unkeyed[2] = {};
    MOTION before{keyed, 2, kMotionPosition | kMotionAngles, 2};
    MOTION after{unkeyed, 10, kMotionPosition | kMotionAngles, 2};
    ASSERT_NE(CharExtQueueMotion(work_, &root, &before, nullptr, 1.0f, 0, 0), nullptr);
    EXPECT_EQ(Q408EvalScriptedPose(work_), 0) << "nothing before it";
    // Draws the two-frame action to its end, which makes it the previous action and gives the next
    // one something to blend from.
    DrawCharScriptedAction(work_);
    ASSERT_NE(work_->extension->actionPrev, nullptr) << "the two-frame action moved on";
    ASSERT_NE(CharExtQueueMotion(work_, &root, &after, nullptr, 1.0f, 0, 3), nullptr);
    ASSERT_EQ(Q408EvalScriptedPose(work_), 1);
    MATRIX m;
    ASSERT_EQ(GetMotionNodeMatrix(0, &m), 1);
    // At frame 0 with three link frames the weight is (0 + 1) / (3 + 1) = 0.25, so the root is at
    // 8 * 0.75 = 6. One more draw makes it 2 / 4, and the root is at 4.
    EXPECT_NEAR(m.m[3][0], 8.0f * (1.0f - 0.25f), 1e-4f);
    DrawCharScriptedAction(work_);
    ASSERT_EQ(Q408EvalScriptedPose(work_), 1);
    ASSERT_EQ(GetMotionNodeMatrix(0, &m), 1);
    EXPECT_NEAR(m.m[3][0], 8.0f * (1.0f - 0.5f), 1e-4f);
    CharExtQueueMotion(work_, &root, &after, nullptr, 1.0f, 0, 0);
    CharExtClearActions(work_);
    EXPECT_EQ(Q408EvalScriptedPose(work_), 0);
}

} // namespace

namespace {

// Character 6 on its own model data, as the game starts it.
class Q408Posed : public Q408 {
  protected:
    // The tables must be filled before the base SetUp, whose creation call and matrix pass use
    // them. The null test keeps the loading to one time, although the laser test calls SetUp again
    // for each facing.
    void SetUp() override {
        if (Q408AnimTable[0].action == nullptr) {
            LoadModelModulesOnce();
            FillCharacterTables();
        }
        Q408::SetUp();
    }

    // The laser the aiming machine reads after one display pass under the given current matrix.
    std::pair<VECTOR, VECTOR> LaserUnder(const MATRIX& current) {
        // Push and pop are paired, so the matrix stack is as it was for the next call. The result
        // is returned by value, which lets a caller compare it with a later pass that overwrites
        // the weapon's fields.
        hxPushMatrix(&current);
        Q408Display(task_);
        hxPopMatrix1();
        return {weapon_->aimOrigin, weapon_->aimDir};
    }
};

// The laser leaves the weapon at the mech's body height and points the way it faces, wherever the
// drawing's current matrix happens to stand (a camera's view or none).
TEST_F(Q408Posed, TheLaserLeavesTheBodyWhereItFacesWhateverTheDrawingMatrix) {
    ASSERT_NE(BoundTables.Q408_ACTIONS, nullptr);
    MATRIX unit;
    hxUnitMatrix(&unit);
    // An arbitrary shift and two rotations, large enough that any leak of the current matrix into
    // the laser would show far outside the tolerances below.
    MATRIX view = unit;
    hxTranslate(&view, 300.0f, -120.0f, 450.0f);
    hxRotateY(&view, 0x3000);
    hxRotateX(&view, 0x0800);
    for (const int32_t facing : {0, 0x4000, 0x8000, 0xC000}) {
        SCOPED_TRACE(facing);
        SetUp();
        Grounded();
        work_->position = {100.0f, 50.0f, -30.0f};
        work_->angle.y = facing;
        Q408Main(task_); // poses the body
        const auto [origin, dir] = LaserUnder(unit);
        const float dx = origin.x - work_->position.x, dz = origin.z - work_->position.z;
        EXPECT_LT(std::sqrt(dx * dx + dz * dz), 15.0f) << origin.x << " " << origin.z;
        EXPECT_GT(origin.y, work_->position.y + 5.0f);
        EXPECT_LT(origin.y, work_->position.y + 30.0f);
        // Dot product with the heading, where 0 faces +x and 0x4000 faces +z. For a direction of
        // length 1, more than 0.95 means within about 18 degrees.
        const float along = dir.x * std::cos(facing * 6.2831853f / 65536.0f) +
                            dir.z * std::sin(facing * 6.2831853f / 65536.0f);
        EXPECT_GT(along, 0.95f) << dir.x << " " << dir.y << " " << dir.z;
        // No Q408Main runs between the two passes, so the pose is the same and the current matrix
        // is the one thing that differs.
        const auto [origin2, dir2] = LaserUnder(view);
        EXPECT_NEAR(origin2.x, origin.x, 1e-3f);
        EXPECT_NEAR(origin2.y, origin.y, 1e-3f);
        EXPECT_NEAR(origin2.z, origin.z, 1e-3f);
        EXPECT_NEAR(dir2.x, dir.x, 1e-4f);
        EXPECT_NEAR(dir2.y, dir.y, 1e-4f);
        EXPECT_NEAR(dir2.z, dir.z, 1e-4f);
    }
}

} // namespace
