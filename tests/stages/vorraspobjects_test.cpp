// Level 6's objects: the wind streaks and their emitters and obstacles, act 1's deck collapse, the deck
// parts (kinds, motions, the land pool running out, sinking for good), the poles' grab and fling, and the
// deck devices (decal numbers, the tilt lever).
#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "collision/landtable.h"
#include "content/vorrasp.h"
#include "gamestate.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "stageharness.h"
#include "stages/levelstate.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcollapse.h"
#include "stages/vorraspdevices.h"
#include "stages/vorraspparts.h"
#include "stages/vorraspstreaks.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kVorraspobjectsWait = 220; // the title card and the fade

// Searches each list of levels 0 to 8 in order and looks one step down into children, so a
// grandchild is never found. A task is tried before its own children and the first match wins. It
// returns null when nothing matches, so callers check the result before they use it.
template <typename F> Task* FindTask(F match) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next) {
            if (match(t)) return t;
            for (Task* c = t->child; c != nullptr; c = c->next)
                if (match(c)) return c;
        }
    return nullptr;
}

Task* CollapseTask() {
    return FindTask([](const Task* t) { return t->exec == DeckCollapseTask; });
}

// A task of the stage at player 0's side.
Task* MakeNearPlayer(uint8_t flags, TaskFunc exec) {
    // t->work is written without a check of its own, so flags must ask for a task work, as all
    // callers here do. Without a player 0 the task keeps the position it was created with, and a
    // failed creation is passed on as null.
    Task* t = CreateTask(flags, 3, exec);
    if (t != nullptr && PlayerTaskWorks[0] != nullptr) t->work->position = PlayerTaskWorks[0]->position;
    return t;
}

TEST(VorraspStreaks, ATrailExpiringWithAllStreaksLiveOnlyReloads) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    ResetWindStreaks();
    WindStreak* streaks = GetWindStreaks();
    // A life of 100 on every streak leaves the emitter no free one. TrailExec is then called by
    // hand and the stage is not stepped, so any life that differs from 100 later must have been
    // changed by the emitter.
    for (int32_t i = 0; i < kWindStreaks; ++i)
        streaks[i].life = 100;
    Task* trail = MakeNearPlayer(kTaskFlagTaskWork, TrailExec);
    ASSERT_NE(trail, nullptr);
    TrailExec(trail);
    EXPECT_GE(trail->work->user1.i, 0) << "the first timer is 30 r";
    EXPECT_LT(trail->work->user1.i, 30);
    // A timer of 0 makes the next call the one that expires. The reload is then a base of 240 plus
    // a random 0 to 29, and with no free streak that reload is the only change allowed.
    trail->work->user1.i = 0;
    TrailExec(trail);
    EXPECT_GE(trail->work->user1.i, 240);
    EXPECT_LT(trail->work->user1.i, 270);
    for (int32_t i = 0; i < kWindStreaks; ++i)
        EXPECT_EQ(streaks[i].life, 100) << i;
    // With one streak free it starts there: five points at the emitter, 3 along x, 10 frames apart.
    streaks[7].life = -1;
    trail->work->user1.i = 0;
    TrailExec(trail);
    EXPECT_EQ(streaks[7].life, kStreakLife);
    // The delays come out as 0, 10, 20, 30 and so on: all points share one start position and
    // speed, and only the staggered delays draw them out into a trail.
    for (int32_t p = 0; p < kStreakPoints; ++p) {
        EXPECT_EQ(streaks[7].points[p].delay, 10 * p);
        EXPECT_FLOAT_EQ(streaks[7].points[p].velocity.x, 3.0f);
        EXPECT_FLOAT_EQ(streaks[7].points[p].position.x, trail->work->position.x);
    }
    FreeTask(trail);
    // The streaks are shared by all tests in this program, so they are emptied again before the
    // next test reads them.
    ResetWindStreaks();
}

// Runs without a stage, on the shared streak and obstacle arrays alone. In one update a speed of 3
// along x grows to 3.2; a deflected point then loses 0.3 of that, 0.96, and ends at 2.24, with
// 0.95 * 0.4 = 0.38 along z, signed by the side of the axis it is on.
TEST(VorraspStreaks, AKindZeroObstacleDeflectsOnlyUpstreamPoints) {
    struct Case {
        VECTOR at;
        float vx, vz;
    };
    // Radius 20, half length 40 at the origin: upstream and level with it the point is pushed away from
    // the axis and slowed; downstream (d.x >= 0) it only speeds up.
    const Case kCases[] = {
        {{-10.0f, 0.0f, 5.0f}, 3.2f - 0.3f * 3.2f, (1.2f - 0.25f) * 0.4f},
        {{-10.0f, 0.0f, -5.0f}, 3.2f - 0.3f * 3.2f, (-1.2f + 0.25f) * 0.4f},
        {{10.0f, 0.0f, 5.0f}, 3.2f, 0.0f},
        {{0.0f, 0.0f, 5.0f}, 3.2f, 0.0f},
        {{-10.0f, 45.0f, 5.0f}, 3.2f, 0.0f}, // beyond the half length
    };
    for (const Case& c : kCases) {
        ResetWindStreaks();
        StreakObstacle* o = GetStreakObstacles();
        // The fourth value is the squared distance from the centre to the cylinder's rim, 400 +
        // 1600 = 2000. The last case's point lies at 100 + 2025 + 25 = 2150, outside that reach as
        // well as beyond the half length.
        o[0] = StreakObstacle{
            nullptr, StreakCylinderY, {0.0f, 0.0f, 0.0f}, 20.0f * 20.0f + 40.0f * 40.0f, 20.0f, 40.0f};
        WindStreak& s = GetWindStreaks()[0];
        s.life = 10;
        // All points are first parked with a delay of 100, so that only point 0, given a delay of
        // 0 below, moves in the single update. Point 1 then shows the countdown, from 100 to 99.
        for (StreakPoint& p : s.points)
            p = StreakPoint{100, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
        s.points[0] = StreakPoint{0, c.at, {3.0f, 0.0f, 0.0f}};
        UpdateWindStreaks();
        EXPECT_NEAR(s.points[0].velocity.x, c.vx, 1e-5f) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_NEAR(s.points[0].velocity.z, c.vz, 1e-5f) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_EQ(s.points[1].delay, 99) << "a waiting point only counts down";
    }
    ResetWindStreaks();
}

TEST(VorraspStreaks, TheBackgroundEntersPlayerZeroAsASphereOfRadius15) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    bool found = false;
    for (int32_t i = 0; i < kStreakObstacles; ++i) {
        const StreakObstacle& o = GetStreakObstacles()[i];
        // Kind and radius pick out the player's entry among the obstacles. Its position is then
        // compared along x alone, with 10 units of slack.
        if (o.kind != StreakSphere || o.radius != kPlayerStreakRadius) continue;
        found = std::fabs(o.position.x - PlayerTaskWorks[0]->position.x) < 10.0f;
    }
    EXPECT_TRUE(found);
}

TEST(VorraspCollapse, TheDeckGivesWayBehindPlayerZero) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    Task* collapse = CollapseTask();
    ASSERT_NE(collapse, nullptr);
    EXPECT_EQ(collapse->work->mode, kCollapseWaiting);
    EXPECT_EQ(LandGroupMask, kDeckPieceGroup);
    LANDTABLE* land = GetCurrentLandTable();
    ASSERT_NE(land, nullptr);
    int pieces = 0, holding = 0;
    // Two counts from one pass: every entry of the piece group, which must match the number of
    // falling children, and those entries of the hold group that are still solid, which must not
    // be none or the later check that they lose the flag would prove nothing.
    for (int32_t i = 0; i < land->entryCount; ++i) {
        pieces += (land->entries[i].groupMask & kDeckPieceGroup) != 0 ? 1 : 0;
        if (land->entries[i].groupMask & kDeckHoldGroup)
            holding += (land->entries[i].attributes & kLandSolid) != 0;
    }
    int children = 0;
    for (Task* c = collapse->child; c != nullptr; c = c->next)
        children += c->exec == FallingDeckExec ? 1 : 0;
    EXPECT_EQ(children, pieces) << "one falling piece per piece of group 2";
    EXPECT_GT(holding, 0);
    EXPECT_EQ(IsInCollapseArea(0.0f, 0.0f, 100.0f), 0) << "no front yet";

    // Past the deck's end, above 100: the collapse starts.
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // The z of -50 matters as well as the x: at z > 0 the collapse does not start. The same
    // position is written again before every later step, so that the player's own movement cannot
    // carry it away from this spot.
    const VECTOR past{kVorraspAct1Change.x, kVorraspAct1Change.y, -50.0f};
    p->position = past;
    stage.StepLogicFrames(1);
    ASSERT_EQ(collapse->work->mode, kCollapseTriggered);
    EXPECT_FLOAT_EQ(VorraspState.collapseFrontX, -1000.0f);
    EXPECT_FLOAT_EQ(VorraspState.collapseFrontY, -100.0f);
    EXPECT_EQ(LandGroupMask & kDeckPieceGroup, 0u) << "the pieces draw themselves now";
    // The supports lose their solid flag in the very frame of the trigger, long before the front
    // starts to move.
    for (int32_t i = 0; i < land->entryCount; ++i) {
        if (land->entries[i].groupMask & kDeckHoldGroup) {
            EXPECT_EQ(land->entries[i].attributes & kLandSolid, 0u);
        }
    }
    // The front holds for 121 frames, then moves 4 a frame.
    for (int f = 0; f < 121; ++f) {
        p->position = past;
        stage.StepLogicFrames(1);
        ASSERT_FLOAT_EQ(VorraspState.collapseFrontX, -1000.0f) << f;
    }
    // One flag per land entry, indexed by the piece's subMode, which therefore has to stay below
    // entryCount.
    std::vector<bool> seen(size_t(land->entryCount), false);
    int delayed = 0;
    for (int f = 1; f <= 400; ++f) {
        p->position = past;
        stage.StepLogicFrames(1);
        // The front's place follows from the frame count alone: after frame 1 it is at -996, after
        // frame 400 at -1000 + 1600 = 600.
        ASSERT_FLOAT_EQ(VorraspState.collapseFrontX, -1000.0f + 4.0f * float(f));
        for (Task* c = collapse->child; c != nullptr; c = c->next) {
            const TaskWork* w = c->work;
            // Each piece is looked at only in the first frame it is seen delayed. Its userWord
            // still holds nearly the whole delay then; later frames would only show what is left
            // of it.
            if (c->exec != FallingDeckExec || w->mode != kPieceDelayed || seen[w->subMode]) continue;
            seen[w->subMode] = true;
            ++delayed;
            EXPECT_GE(w->userWord, 1);
            EXPECT_LE(w->userWord, 121) << "a delay of 1..121 frames";
        }
    }
    EXPECT_GT(delayed, 0);
    // In the other acts nothing is in the area.
    GetGameState().act = 0;
    // The same point is asked about twice with the front unchanged, so the act alone decides
    // between 0 and 1.
    EXPECT_EQ(IsInCollapseArea(-1000.0f, -1000.0f, 10.0f), 0);
    GetGameState().act = 1;
    EXPECT_EQ(IsInCollapseArea(-1000.0f, -1000.0f, 10.0f), 1);
}

TEST(VorraspParts, KindsAndMotionsOutsideTheirRangesAreNone) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    struct Case {
        int32_t kind, motion;
        uint8_t storedKind, storedMotion;
    };
    // A motion is stored as its number + 1, which leaves 0 free to mean none: 8 becomes 9 and 10
    // becomes 11, while -1 and 11 both give 0. A kind is stored as it is, and 81 and -3 fall back
    // to 0.
    const Case kCases[] = {{50, 8, 50, 9}, {81, -1, 0, 0}, {-3, 11, 0, 0}, {65, 10, 65, 11}, {4, 0, 4, 1}};
    for (const Case& c : kCases) {
        Task* t = MakeNearPlayer(kTaskFlagTaskWork | kTaskFlagWork3, EmptyFunction);
        ASSERT_NE(t, nullptr);
        t->work->scale = {1.0f, 0.0f, 0.0f};
        LoadDeckPart(t, c.kind, c.motion);
        EXPECT_EQ(t->work->subMode, c.storedKind) << c.kind;
        EXPECT_EQ(t->work->userByte, c.storedMotion) << c.motion;
        // Loading a second time takes the path of a part that is already loaded, as happens when a
        // part's exec runs again.
        LoadDeckPart(t, c.kind, c.motion);
        FreeTask(t);
    }
}

TEST(VorraspParts, APartFindingTheLandPoolUsedUpStaysLandless) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    static MODEL held{};
    std::vector<OBJECT*> taken;
    // Nodes are taken until the pool answers null, and kept in the vector so that they can be
    // given back. Their model points at a static object of this test, so the pointer is cleared
    // before each node is freed.
    while (OBJECT* node = AllocDynamicLand()) {
        node->model = &held;
        taken.push_back(node);
    }
    Task* part = MakeNearPlayer(kTaskFlagTaskWork | kTaskFlagWork3, EmptyFunction);
    ASSERT_NE(part, nullptr);
    part->work->scale = {1.0f, 0.0f, 0.0f};
    LoadDeckPart(part, 24, -1);
    EXPECT_EQ(part->work->user0.p, nullptr);
    for (OBJECT* node : taken) {
        node->model = nullptr;
        FreeDynamicLand(node);
    }
    // The pool has nodes again, yet the second load does not try for one: the first failure is
    // final for this part, and only a new task gets land.
    LoadDeckPart(part, 24, -1);
    EXPECT_EQ(part->work->user0.p, nullptr) << "stays landless";
    FreeTask(part);
    // A part made with the pool free stands as land at once.
    Task* other = MakeNearPlayer(kTaskFlagTaskWork | kTaskFlagWork3, EmptyFunction);
    other->work->scale = {1.0f, 0.0f, 0.0f};
    LoadDeckPart(other, 24, -1);
    EXPECT_NE(other->work->user0.p, nullptr);
    FreeTask(other);
}

TEST(VorraspParts, ASunkPartIsGoneForTheAct) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    Task* part = FindTask([](const Task* t) { return t->exec == DeckPartExec<24>; });
    ASSERT_NE(part, nullptr) << "act 1 places BLOCK_0 on the breakable stretch";
    // The set status is kept because it outlives the part. Its task pointer turns null when the
    // part is gone, and from then on the part pointer must not be used.
    SetStatus* status = part->setStatus;
    ASSERT_NE(status, nullptr);
    // The front is past it; player 0 runs far off (staying at z > 0, where the collapse does not start
    // again), so that the part ranges out while sinking.
    VorraspState.collapseFrontX = VorraspState.collapseFrontY = 5000.0f;
    stage.StepLogicFrames(2);
    EXPECT_LT(part->work->position.y, kVorraspStartAct1.y) << "it sinks";
    const VECTOR far{kVorraspStartAct1.x, kVorraspStartAct1.y, 20000.0f};
    for (int i = 0; i < 300 && status->task != nullptr; ++i) {
        // Player and camera are both moved, and again before each step, so that neither keeps the
        // part in range. The loop ends as soon as the status has lost its task.
        PlayerTaskWorks[0]->position = far;
        if (CameraTaskWork != nullptr) CameraTaskWork->position = far;
        stage.StepLogicFrames(1);
    }
    EXPECT_EQ(status->task, nullptr);
    // Back beside it: it does not come back.
    PlayerTaskWorks[0]->position = kVorraspStartAct1;
    // With the front taken away, a part made anew would simply stand here and be seen. A null task
    // therefore means that it was never made again, not that it sank a second time.
    VorraspState.collapseFrontX = VorraspState.collapseFrontY = kVorraspNoFront;
    stage.StepLogicFrames(5);
    EXPECT_EQ(status->task, nullptr);
}

TEST(VorraspParts, APoleCatchesAPlayerNotRunningAtItAndFlingsItOnRelease) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    TaskWork* p = PlayerTaskWorks[0];
    MotionWork* m = PlayerMotionWorks[0];
    PlayerWork* pw = GetPlayerWork(0);
    ASSERT_TRUE(p != nullptr && m != nullptr && pw != nullptr);
    // Static because the pole's work keeps a pointer to it, and a failed ASSERT leaves the test
    // without freeing the pole.
    static PoleGrabRecord grab{0.0f, 20.0f, 0.0f, 10.0f, 20.0f};
    Task* pole = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, EmptyFunction);
    ASSERT_NE(pole, nullptr);
    pole->motionWork->userWord.p = &grab;
    // The pole stands 5 to the player's left, so the direction from pole to player is +x. A speed
    // of (2, 0, 0) gives a dot of 1 and no catch; (0, 0, 2) gives 0 and is caught.
    pole->work->position = {p->position.x - 5.0f, p->position.y, p->position.z};
    pole->work->user1.i = 0x00010001; // both re-grab countdowns at 1
    // Moving along the direction from the pole to the player (dot 0.5 or more): no catch.
    m->speed = {2.0f, 0.0f, 0.0f};
    UpdatePoleGrab(pole, 0);
    EXPECT_EQ(pw->heldObject, nullptr);
    // Running past it: caught.
    m->speed = {0.0f, 0.0f, 2.0f};
    UpdatePoleGrab(pole, 0);
    ASSERT_EQ(pw->heldObject, pole);
    // Out of the cylinder: released with the fling and no re-grab for 60 frames.
    p->position.x += 20.0f;
    UpdatePoleGrab(pole, 0);
    // The player is now 5 + 20 = 25 from the pole along x, so a is 0 and the fling points along
    // -0x4000, a quarter turn. Its cosine is about 0, so nearly nothing of the 1.2 shows in x,
    // while y gets the fixed 2.2.
    const float dx = p->position.x - pole->work->position.x;
    const int32_t a = static_cast<int32_t>(std::atan2(0.0f, dx) * 65536.0f / 6.2831853f);
    EXPECT_NEAR(m->speed.y, 2.2f, 1e-4f);
    EXPECT_NEAR(m->speed.x, 1.2f * std::cos((-0x4000 - a) * 6.2831853f / 65536.0f), 1e-3f);
    // user1 holds two 16-bit countdowns, and the first of them belongs to player 0.
    EXPECT_EQ(reinterpret_cast<int16_t*>(&pole->work->user1.i)[0], kPoleRegrabFrames);
    DropPlayerHeldObject(0);
    pw->heldObject = nullptr;
    p->position.x -= 20.0f;
    m->speed = {0.0f, 0.0f, 2.0f};
    int frames = 0;
    // A count of 60 drops by one a call and a catch is possible again at 1, so call 59 catches.
    // The limit of 100 keeps a pole that never catches from hanging the test.
    while (pw->heldObject == nullptr && frames < 100) {
        UpdatePoleGrab(pole, 0);
        ++frames;
    }
    EXPECT_EQ(frames, kPoleRegrabFrames - 1) << "caught again once the countdown is back at 1";
    DropPlayerHeldObject(0);
    FreeTask(pole);
}

TEST(VorraspDevices, DecalNumbersAreClampedTo0To17) {
    const struct {
        float parameter;
        int32_t number;
    } kCases[] = {{-1.0f, 0}, {0.0f, 0}, {3.9f, 3}, {17.0f, 17}, {40.0f, 17}, {NAN, 0}, {1e30f, 17}};
    for (const auto& c : kCases)
        EXPECT_EQ(DecalNumber(c.parameter), c.number) << c.parameter;
}

TEST(VorraspDevices, TheLeverTargetsFollowTheSideAndThePush) {
    struct Case {
        int32_t a;
        float pushX, pushZ;
        int32_t targetX, targetZ;
    };
    // Two unlike start tilts, so that a result shows which axis it came from. Without a push along
    // the lever's side the target is the start tilt of that axis; the other axis always goes to 0.
    const int32_t x0 = 0x123, z0 = -0x456;
    // The angle a selects the side. Near 0 or 0x8000, and still at 0xF000, pushZ drives targetX
    // with its own sign; at 0x4000 and 0xC000 pushX drives targetZ with the opposite sign, so a
    // push of 1 gives -kLeverTilt.
    const Case kCases[] = {
        {0x0000, 0.0f, 1.0f, kLeverTilt, 0},  {0x8000, 0.0f, -1.0f, -kLeverTilt, 0},
        {0xF000, 0.0f, 0.0f, x0, 0},          {0x4000, 1.0f, 0.0f, 0, -kLeverTilt},
        {0xC000, -1.0f, 0.0f, 0, kLeverTilt}, {0x4000, 0.0f, 1.0f, 0, z0}, // x side, no push along x
    };
    for (const Case& c : kCases) {
        // Both start at -1, which no case expects, so an output left unwritten is noticed.
        int32_t tx = -1, tz = -1;
        LeverTargets(c.a, c.pushX, c.pushZ, x0, z0, &tx, &tz);
        EXPECT_EQ(tx, c.targetX) << std::hex << c.a;
        EXPECT_EQ(tz, c.targetZ) << std::hex << c.a;
    }
}

TEST(VorraspDevices, TheLeverTiltsTheShipAtMost0xB6AFrameWhileHeld) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    Task* handle = FindTask([](const Task* t) { return t->exec == LeverHandleExec; });
    ASSERT_NE(handle, nullptr) << "act 2 places the lever by the start";
    PlayerWork* pw = GetPlayerWork(0);
    TaskWork* p = PlayerTaskWorks[0];
    // Player 0 on the handle's z side, holding it, pushing along +z.
    p->position = {handle->work->position.x, handle->work->position.y, handle->work->position.z + 10.0f};
    pw->heldObject = handle;
    // The stage has already run for a while, so tilt and mode are put back to a known start. The
    // first call only changes the mode to turning; the loop below watches the turn itself.
    handle->work->angle.x = handle->work->angle.z = 0;
    handle->work->mode = kLeverIdle;
    handle->motionWork->push = {0.0f, 0.0f, 1.0f};
    LeverHandleExec(handle);
    ASSERT_EQ(handle->work->mode, kLeverTurning);
    int32_t last = 0;
    for (int i = 0; i < 30 && handle->work->mode == kLeverTurning; ++i) {
        PlayerPads[0].held = 0x400;
        LeverHandleExec(handle);
        // The cast reads the low 16 bits as a signed tilt, so that an angle just below a full turn
        // counts as a small negative one.
        const int32_t x = static_cast<int16_t>(handle->work->angle.x);
        EXPECT_LE(x - last, kLeverStep);
        last = x;
    }
    EXPECT_LT(GravityVector.z, -0.3f) << "the ship rolls with the handle";
    EXPECT_EQ(last, kLeverTilt);
    EXPECT_EQ(handle->work->mode, kLeverIdle) << "the target was reached";
    // Freed with its base, the handle keeps its tilt for the lever that comes back.
    Task* base = handle->parent;
    ASSERT_NE(base, nullptr);
    // The player lets go first, as freeing the base frees the handle too and heldObject would
    // point at a freed task.
    pw->heldObject = nullptr;
    FreeTask(base);
    EXPECT_EQ(Level6SavedTiltX, kLeverTilt);
    EXPECT_EQ(Level6SavedTiltZ, 0);
    // The saved tilt and the gravity are globals that outlast this stage; left as they are, they
    // would tilt a later test's ship.
    Level6SavedTiltX = Level6SavedTiltZ = 0;
    ResetGravity();
}

} // namespace

// A deck part keeps its motion's number + 1 in its work; its display plays that motion: the cold fan's
// 30 frames (its counter runs to 60 before it restarts) and the control tower's 20 (past 40).
TEST(VorraspParts, ADeckPartPlaysTheMotionItsLoaderStored) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    struct Case {
        TaskFunc exec;
        float afterFifty, afterSeventy;
    };
    // The counter passes through 0 to 60, 61 values, and starts over: 50 calls give 50, and 70
    // give 70 - 61 = 9. The tower's runs through 0 to 40, 41 values: 50 - 41 = 9 and 70 - 41 = 29.
    const Case cases[] = {{DeckPartExec<50, 8>, 50.0f, 9.0f}, {DeckPartExec<65, 10>, 9.0f, 29.0f}};
    for (const Case& c : cases) {
        Task* part = CreateTask(kTaskFlagTaskWork, 3, c.exec);
        ASSERT_NE(part, nullptr);
        part->work->position = PlayerTaskWorks[0]->position;
        part->work->scale.x = 1.0f;
        for (int i = 0; i < 50; ++i)
            part->exec(part);
        // scale.z is the motion's counter here, not a size. The exec is called by hand, so it
        // advances once per call.
        EXPECT_FLOAT_EQ(part->work->scale.z, c.afterFifty);
        for (int i = 0; i < 20; ++i)
            part->exec(part);
        EXPECT_FLOAT_EQ(part->work->scale.z, c.afterSeventy);
        FreeTask(part);
    }
}

// A restart after the deck has collapsed stands the player on act 1's supports again (the act is set up
// before its table is current once more).
TEST(VorraspCollapse, ARestartAfterTheCollapseStandsOnTheSupportsAgain) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 1, .character = 0, .mode = 4});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspobjectsWait);
    LANDTABLE* land = GetCurrentLandTable();
    ASSERT_NE(land, nullptr);
    // Counts through the land pointer taken at the start, also after the restart, so the test
    // relies on the act using the same table in place again.
    auto solidSupports = [land] {
        int solid = 0;
        for (int32_t i = 0; i < land->entryCount; ++i)
            if (land->entries[i].groupMask & kDeckHoldGroup)
                solid += (land->entries[i].attributes & kLandSolid) != 0;
        return solid;
    };
    const int before = solidSupports();
    ASSERT_GT(before, 0);
    // Starts the collapse directly, with the player still at the start, so that the supports
    // vanish from under it.
    CollapseStart();
    EXPECT_EQ(solidSupports(), 0);
    // Down through the deck to the death zone, and the restart.
    const int lives = stage.Last().lives;
    // The snapshot may be without a player for some frames, so lives is read only when there is
    // one. The loop gives up after 900 frames, and the check below then fails with the snapshot's
    // text.
    for (int i = 0; i < 900 && !(stage.Last().player && stage.Last().lives != lives); ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(stage.Last().lives, lives - 1) << stage.Last().text;
    stage.StepLogicFrames(300);
    EXPECT_EQ(solidSupports(), before);
    // The height proves that the supports really carry the player: after 300 frames on a deck
    // without solid supports it would have fallen far below its start.
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, kVorraspStartAct1.y, 1.0f) << stage.Last().text;
}
