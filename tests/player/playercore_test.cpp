/*
 * Checks the player code one step at a time: a test builds a player task through Spawn, writes its
 * inputs straight into the work blocks, flags and stick tables, calls one function and compares
 * the fields it leaves behind. The code under test keeps its state in globals indexed by player
 * slot, so the fixture resets them before each test. Spawn must come before a test reads
 * PlayerWorks, because PlayerInit fills that slot. The scheduler is not run here; the last test
 * chains the single steps by hand in frame order and repeats the run to compare the results.
 */
#include "angleutil.h"
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "pad.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

class PlayerCore : public ::testing::Test {
  protected:
    // These globals outlive a single test, so each one is put back here. The heap comes first and
    // the task pool next, since the tasks and work blocks of a test are made after both. Leftover
    // event flags would change the upgrades, and a leftover stick would count as input in tests
    // that expect none.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        for (int f = 0; f < 512; ++f)
            ClearEventFlag(f);
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadAngle, 0, sizeof(PublishedPadAngle));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
    }

    // A player task of the character in slot n, built as the character's first exec would.
    Task* Spawn(int32_t n, int32_t character, VECTOR at = {0, 0, 0}) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        // The slot sits in the low byte and the character in the byte above: Spawn(1, 2) stores
        // 0x201.
        t->work->value = static_cast<uint32_t>(n) | static_cast<uint32_t>(character) << 8;
        // The position must be in place before PlayerInit, which fills the position history with
        // it.
        t->work->position = at;
        PlayerInit(n, t);
        return t;
    }

    static int32_t CountTasksWith(TaskFunc exec) { return CountTasksWithExec(exec); }

    // Writes the published stick directly, bypassing the pad records. A full turn is 0x10000, and
    // a magnitude of 0 means no input.
    static void Stick(int32_t n, int32_t angle, float m) {
        PublishedPadAngle[n] = static_cast<uint32_t>(angle);
        PublishedPadMagnitude[n] = m;
    }
};

// The flags are set before Spawn because the upgrade mask is already complete when PlayerInit
// returns.
TEST_F(PlayerCore, UpgradesFollowTheStoryFlagsOfTheOwnCharacterOnly) {
    SetEventFlag(141);
    SetEventFlag(159);
    SetEventFlag(205); // Kipo's flag does nothing for Torvo
    EXPECT_EQ(PlayerWorks[0] == nullptr, true);
    Spawn(0, 0);
    ASSERT_NE(PlayerWorks[0], nullptr);
    EXPECT_EQ(PlayerWorks[0]->upgrades, 0x0006);

    // With all 512 flags set, any upgrade that is not the character's own would show as an extra
    // bit. Character 2 gets 0x0018, which shares no bit with the 0x0006 of character 0 above.
    for (int f = 0; f < 512; ++f)
        SetEventFlag(f);
    Spawn(1, 2);
    EXPECT_EQ(PlayerWorks[1]->upgrades, 0x0018);
}

// Character 8 is one past the 7 that the next test accepts, and slots 8 and -1 lie just outside
// both ends of the table. A refused call leaves no half-made player behind.
TEST_F(PlayerCore, ABadCharacterIdOrSlotFillsNoSlot) {
    Spawn(0, 8);
    EXPECT_EQ(PlayerTasks[0], nullptr);
    EXPECT_EQ(PlayerWorks[0], nullptr);
    Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 1, nullptr);
    PlayerInit(8, t);
    PlayerInit(-1, t);
    // There is no table entry to look at for a refused slot, so the task's own link shows that
    // nothing was attached.
    EXPECT_EQ(t->motionWork->playerWork, nullptr);
}

TEST_F(PlayerCore, InitCopiesTheRowAndSetsTheDefaults) {
    Task* t = Spawn(0, 7);
    PlayerWork* p = PlayerWorks[0];
    EXPECT_EQ(t->motionWork->playerWork, p);
    EXPECT_FLOAT_EQ(p->params.maxSpeedXZ, 5.0f);
    EXPECT_FLOAT_EQ(p->ground.shadowSize, 9.5f * 0.2f);
    EXPECT_EQ(t->work->id, 1);
    EXPECT_FLOAT_EQ(t->motionWork->weight, 1.0f);
    // The animation reads the forward speed through a pointer into the same PlayerWork, so copying
    // or moving that block would leave the pointer on the old one.
    EXPECT_EQ(p->anim.speedRefA, &p->localSpeed.x);
    EXPECT_NE(t->work->extension, nullptr);
    EXPECT_EQ(t->work->extension->groundFlags, 3);
    EXPECT_EQ(CountTasksWith(BubbleEmitterInit), 1);
    // Freeing cuts both links, from the table to the task and from the task to its player work.
    // The task itself stays, which is why t can still be read below.
    PlayerFree(0);
    EXPECT_EQ(PlayerTasks[0], nullptr);
    EXPECT_EQ(t->motionWork->playerWork, nullptr);
    PlayerFree(0); // an empty slot is tolerated
}

// The history is a ring of 256 entries, read by how many frames back to look: 0 is the newest, and
// 256 lands on the same entry again.
TEST_F(PlayerCore, HistoryStartsAtTheStartAndWrapsAfter256Frames) {
    Task* t = Spawn(0, 0, {10, 20, 30});
    VECTOR v{};
    // Asks for the oldest entry before any frame has run, so the answer can only come from the
    // fill at init.
    ASSERT_EQ(GetPlayerHistory(0, 255, &v, nullptr), 1);
    EXPECT_FLOAT_EQ(v.x, 10.0f); // no trace of a previous stage
    // The frames store x = 0 to 255 and so replace each entry once. Afterwards 0 back gives 255
    // and 1 back gives 254.
    for (int frame = 0; frame < 256; ++frame) {
        t->work->position.x = static_cast<float>(frame);
        PlayerFrameBegin(t->work, t->motionWork, PlayerWorks[0]);
    }
    VECTOR now{}, back{};
    GetPlayerHistory(0, 0, &now, nullptr);
    GetPlayerHistory(0, 256, &back, nullptr);
    EXPECT_FLOAT_EQ(now.x, 255.0f);
    EXPECT_FLOAT_EQ(back.x, 255.0f);
    GetPlayerHistory(0, 1, &back, nullptr);
    EXPECT_FLOAT_EQ(back.x, 254.0f);
}

TEST_F(PlayerCore, FrameBeginDropsAnUntakenRequestAndClearsTheFrameInputs) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    t->work->flags |= kTaskWorkRequestPending;
    t->work->flags |= kTaskWorkContact1 | kTaskWorkOnGround;
    p->frameVector = {1, 2, 3};
    p->accel = {1, 1, 1};
    t->motionWork->push = {4, 5, 6};
    p->noInputTimer = 1;
    PlayerPushedOutFlag = 1;
    PlayerFrameBegin(t->work, t->motionWork, p);
    // An exact comparison: the pending request and the contact bit go, while the ground bit must
    // survive into the new frame.
    EXPECT_EQ(t->work->flags, kTaskWorkOnGround);
    EXPECT_EQ(p->frameVector.y, 0.0f);
    EXPECT_EQ(p->accel.x, 0.0f);
    EXPECT_EQ(t->motionWork->push.z, 0.0f);
    EXPECT_EQ(p->noInputTimer, 0);
    EXPECT_EQ(PlayerPushedOutFlag, 0);
    // A second call with the timer already at 0 shows that it stops there and does not run below
    // zero.
    PlayerFrameBegin(t->work, t->motionWork, p);
    EXPECT_EQ(p->noInputTimer, 0);
}

// A head exactly level with the surface already counts as under water, so the limit itself belongs
// to the submerged side.
TEST_F(PlayerCore, OneDrowningCountdownStartsOnThe1080thFrameWithTheHeadAtTheSurface) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    // No ground check runs in this test, so the water flag and height are written by hand and stay
    // in force through the repeated frames.
    p->ground.prevAboveFlags = WaterShallow;
    p->ground.aboveHeight = p->params.eyeHeight; // head exactly at the surface
    for (int frame = 1; frame <= 1079; ++frame)
        PlayerFrameBegin(t->work, t->motionWork, p);
    EXPECT_EQ(CountTasksWith(DrownCountdownExec), 0);
    PlayerFrameBegin(t->work, t->motionWork, p);
    EXPECT_EQ(CountTasksWith(DrownCountdownExec), 1);
    // The condition still holds long after the 1080th frame, yet it must not start a second
    // countdown.
    for (int frame = 0; frame < 100; ++frame)
        PlayerFrameBegin(t->work, t->motionWork, p);
    EXPECT_EQ(CountTasksWith(DrownCountdownExec), 1);
    // Out of the water the count falls straight back to 0, so a later dive gets its full time
    // again.
    p->ground.prevAboveFlags = 0;
    PlayerFrameBegin(t->work, t->motionWork, p);
    EXPECT_EQ(p->underwaterFrames, 0);
}

// Forward speed is cut to zero only without stick input, but small sideways speed is cut even with
// the stick held.
TEST_F(PlayerCore, VelocityUpdateStopsSlowPlayersWithoutInput) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    p->surfaceUpDot = 1.0f;
    struct Case {
        float m; // stick magnitude (0: none)
        VECTOR speed, accel;
        // Without input, 0.3 - 0.1 = 0.2 becomes 0; with the stick held the same sum stays 0.2.
        // Sideways, 0.2 is dropped, while 0.5 just loses its acceleration of 0.05 and ends at
        // 0.45.
        VECTOR expected;
    } cases[] = {
        {0.0f, {0.3f, 0, 0}, {-0.1f, 0, 0}, {0.0f, 0, 0}},
        {1.0f, {0.3f, 0, 0}, {-0.1f, 0, 0}, {0.2f, 0, 0}},
        {1.0f, {1.0f, 0, 0.2f}, {0, 0, 0}, {1.0f, 0, 0.0f}},
        {1.0f, {1.0f, 0, 0.5f}, {0, 0, -0.05f}, {1.0f, 0, 0.45f}},
    };
    for (const Case& c : cases) {
        Stick(0, 0, c.m);
        p->localSpeed = c.speed;
        p->accel = c.accel;
        PlayerUpdateVelocity(t->work, t->motionWork, p);
        EXPECT_NEAR(p->localSpeed.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(p->localSpeed.z, c.expected.z, 1e-6f);
    }
}

// The step depends on how far the target is: a difference of 0x800 turns by an eighth (0x100) and
// 0x1800 by a quarter (0x600). At 0x3000 a quarter would be 0xC00, but the step is 0x800.
TEST_F(PlayerCore, TurnStepsFollowTheAngleDifference) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    struct Case {
        int32_t target, turned;
    } cases[] = {{0x3000, 0x800}, {0x1800, 0x600}, {0x800, 0x100}};
    for (const Case& c : cases) {
        // The turn changes the heading itself, so each case starts again from 0 to keep its
        // difference equal to the target.
        t->work->angle.y = 0;
        PlayerTurnToward(t->work, t->motionWork, p, c.target);
        EXPECT_EQ(t->work->angle.y, c.turned) << std::hex << c.target;
    }
    // Far above rushSpeed the running turn's step would go negative; it stays at 0.
    t->work->angle.y = 0;
    p->localSpeed = {22.0f, 0, 0};
    PlayerTurnRunning(t->work, t->motionWork, p, 0x4000);
    EXPECT_EQ(t->work->angle.y, 0);
}

// Each call advances jumpHoldCount, so it measures calls, not time: calling it twice in a frame
// would halve the longest hold.
TEST_F(PlayerCore, JumpHoldCountsForSixtyCalls) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    PlayerPads[0].held = kPadJumpButton;
    p->jumpHoldCount = 0;
    for (int call = 1; call <= 60; ++call)
        EXPECT_EQ(CheckPlayerJumpHold(t->work, p), 1) << call;
    EXPECT_EQ(CheckPlayerJumpHold(t->work, p), 0);
    PlayerPads[0].held = 0;
    // The count goes back to 0 so that the refusal comes from the released button and not from the
    // used-up count.
    p->jumpHoldCount = 0;
    EXPECT_EQ(CheckPlayerJumpHold(t->work, p), 0);
}

// The steps run from plain input to the exceptions: a running noInputTimer blocks the stick, the
// attached flag overrides the timer, and automatic control reports input without writing any
// output. Null output pointers are accepted throughout.
TEST_F(PlayerCore, StickInputHonoursTheNoInputTimerAndAutomaticControl) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    Stick(0, 0x1234, 0.7f);
    int32_t angle = 0;
    float m = 0.0f;
    EXPECT_EQ(GetPlayerAnalog(t->work, &angle, &m), 1);
    EXPECT_EQ(angle, 0x1234);
    EXPECT_FLOAT_EQ(m, 0.7f);
    p->noInputTimer = 5;
    EXPECT_EQ(GetPlayerAnalog(t->work, nullptr, nullptr), 0);
    t->work->flags |= kTaskWorkAttached;
    EXPECT_EQ(GetPlayerAnalog(t->work, nullptr, nullptr), 1);
    // Assigning instead of OR-ing also drops the attached flag. The timer still reads 5, so the 1
    // returned below is owed to automatic control alone.
    t->work->flags = kTaskWorkControlOff;
    t->work->extension->autoMode = kAutoGoToPoint;
    angle = -1;
    EXPECT_EQ(GetPlayerAnalog(t->work, &angle, nullptr), 1);
    EXPECT_EQ(angle, -1) << "no output under automatic control";
    // In the stop mode the reverse check ends automatic control: it returns 1, gives control back
    // by clearing the flag and takes away the forward speed.
    t->work->extension->autoMode = kAutoStop;
    p->localSpeed = {1, 0, 0};
    EXPECT_EQ(CheckPlayerReverseInput(t->work), 1);
    EXPECT_EQ(t->work->flags & kTaskWorkControlOff, 0);
    EXPECT_EQ(p->localSpeed.x, 0.0f);
}

TEST_F(PlayerCore, RunDriveIsCutInTheJogBand) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    t->work->flags = kTaskWorkOnGround;
    p->surfaceUpDot = 1.0f;
    p->localSpeed = {2.0f, 0, 0};
    Stick(0, 0, 0.85f);
    PlayerAccelRun(t->work, t->motionWork, p);
    // 0.05 times the stick's 0.85 would give 0.0425; the factor 0.3 is the cut and leaves 0.01275.
    // The drive is kept in the motion work, so it can be checked apart from the final
    // acceleration.
    EXPECT_FLOAT_EQ(t->motionWork->words[kMotionWordDrive].f, 0.05f * 0.3f * 0.85f);
}

TEST_F(PlayerCore, StandingStillOnAFlatFloorGivesNoForwardAcceleration) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    t->work->flags = kTaskWorkOnGround;
    p->surfaceUpDot = 1.0f;
    PlayerAccelRun(t->work, t->motionWork, p);
    EXPECT_EQ(p->accel.x, 0.0f);
}

TEST_F(PlayerCore, FrictionStopsThePlayerExactlyWhenItWouldReverse) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    t->work->flags = kTaskWorkOnGround;
    // The speed is smaller than one step of friction. The deceleration is limited to exactly that
    // speed, so adding it gives 0 instead of a slide backwards.
    p->localSpeed = {0.05f, 0, 0};
    PlayerAccelFriction(t->work, t->motionWork, p);
    EXPECT_FLOAT_EQ(p->accel.x, -0.05f);
}

TEST_F(PlayerCore, GoToPointArrivesWithinOneUnit) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    t->work->flags = kTaskWorkOnGround;
    t->work->flags |= kTaskWorkControlOff;
    CharExtWork* ext = t->work->extension;
    ext->autoMode = kAutoGoToPoint;
    // From the origin the point is about 0.71 away on the ground, inside the limit of 1. With the
    // height of 50 counted it would be far outside.
    ext->autoParam.f[0] = 0.5f;
    ext->autoParam.f[1] = 50.0f; // height does not count
    ext->autoParam.f[2] = 0.5f;
    p->localSpeed = {1, 0, 0};
    PlayerAccelRun(t->work, t->motionWork, p);
    EXPECT_EQ(ext->autoMode, kAutoStop);
    EXPECT_EQ(p->localSpeed.x, 0.0f);

    // Arrival changed the mode to kAutoStop, so it has to be set again before the far point is
    // tried.
    ext->autoMode = kAutoGoToPoint;
    ext->autoParam.f[0] = 100.0f;
    PlayerAccelRun(t->work, t->motionWork, p);
    EXPECT_EQ(ext->autoMode, kAutoGoToPoint);
    // The stick is still at zero, so this forward push shows the automatic control heading for the
    // point.
    EXPECT_GT(p->accel.x, 0.0f);
}

TEST_F(PlayerCore, FrameTransformsRoundTripAndTurnTheForwardAxis) {
    Task* t = Spawn(0, 0);
    // 0x2000 is an eighth of a turn, or 45 degrees. A positive heading turns the forward axis +x
    // towards +z.
    t->work->angle = {0, 0x2000, 0};
    VECTOR f{1, 0, 0};
    LocalToWorldVector(t->work, &f);
    EXPECT_NEAR(f.x, std::cos(0.785398f), 1e-5f);
    EXPECT_NEAR(f.z, std::sin(0.785398f), 1e-5f);
    // With all three angles in use the order of the rotations matters, so the way back must undo
    // them in reverse. A single angle would not show a wrong order.
    t->work->angle = {0x1234, 0x5678, 0x9ABC};
    VECTOR v{0.3f, -1.2f, 2.5f};
    VECTOR w = v;
    LocalToWorldVector(t->work, &w);
    WorldToLocalVector(t->work, &w);
    EXPECT_NEAR(w.x, v.x, 1e-5f);
    EXPECT_NEAR(w.y, v.y, 1e-5f);
    EXPECT_NEAR(w.z, v.z, 1e-5f);
    // The normal has unit length (0.36 + 0.64 = 1) and leans, so the tilt takes part in the round
    // trip as well as the quarter turn.
    const VECTOR n{0.6f, 0.8f, 0.0f};
    w = v;
    SurfaceToWorldVector(&n, &w, 0x4000);
    SurfaceToLocalVector(&n, &w, 0x4000);
    EXPECT_NEAR(w.x, v.x, 1e-5f);
    EXPECT_NEAR(w.z, v.z, 1e-5f);
    // Converting NaN to an integer is undefined in C++, so it must be caught before the cast.
    EXPECT_EQ(ToAngle16(NAN), 0);
}

TEST_F(PlayerCore, LocalSpeedDropsSmallStandingDriftAndRewritesTheUpDot) {
    Task* t = Spawn(0, 0);
    PlayerWork* p = PlayerWorks[0];
    t->work->flags = kTaskWorkOnGround;
    p->groundNormal = {0, 1, 0};
    // On level ground the vertical 3.0 is dropped, and the forward 0.005 and sideways 0.04 are
    // small enough to count as drift.
    t->motionWork->speed = {0.005f, 3.0f, 0.04f};
    UpdatePlayerLocalSpeed(t->work, t->motionWork, p);
    EXPECT_EQ(p->localSpeed.x, 0.0f);
    EXPECT_EQ(p->localSpeed.y, 0.0f);
    EXPECT_EQ(p->localSpeed.z, 0.0f);
    EXPECT_FLOAT_EQ(p->surfaceUpDot, 1.0f);
    p->prevSurfaceFlags = SurfaceNoStopFriction; // kept on slippery ground
    // The second call works from the same world speed, so the first must have left
    // motionWork->speed untouched.
    UpdatePlayerLocalSpeed(t->work, t->motionWork, p);
    EXPECT_NE(p->localSpeed.z, 0.0f);
}

// One scripted input run through the models, twice: the same state bit for bit.
TEST_F(PlayerCore, ASixHundredFrameRunIsDeterministic) {
    // Calling SetUp again rebuilds the heap, tasks and tables, so the second run starts from the
    // same state as the first.
    auto run = [this]() {
        SetUp();
        Task* t = Spawn(0, 0);
        PlayerWork* p = PlayerWorks[0];
        t->work->flags = kTaskWorkOnGround;
        p->groundNormal = {0, 1, 0};
        for (int frame = 0; frame < 600; ++frame) {
            // The stick angle moves on by 97 each frame, up to 58103, and the magnitude climbs
            // from 0 to 0.98 every 50 frames, so frames without input are part of the run.
            Stick(0, (frame * 97) & 0xFFFF, (frame % 50) / 50.0f);
            if (frame % 120 < 60)
                PlayerAccelRun(t->work, t->motionWork, p);
            else
                PlayerAccelFriction(t->work, t->motionWork, p);
            // The order matters: the acceleration is added to the speed here, the move uses the
            // resulting world speed, and that is then turned back into local speed.
            // PlayerFrameBegin comes last because it clears the acceleration.
            PlayerUpdateVelocity(t->work, t->motionWork, p);
            t->work->position.x += t->motionWork->speed.x;
            t->work->position.z += t->motionWork->speed.z;
            UpdatePlayerLocalSpeed(t->work, t->motionWork, p);
            PlayerFrameBegin(t->work, t->motionWork, p);
        }
        struct State {
            VECTOR pos, speed;
            int32_t heading;
        } s{t->work->position, p->localSpeed, t->work->angle.y};
        return s;
    };
    const auto a = run();
    const auto b = run();
    // Comparing bytes is stricter than ==, which would let 0.0 and -0.0 pass as equal.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    // Two runs in which nothing moved would match as well, so this makes sure the input had an
    // effect.
    EXPECT_NE(a.pos.x, 0.0f);
}

} // namespace
