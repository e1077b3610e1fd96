// The gaming hall's mechanisms through the stage harness: which statue each character meets and what
// breaks it, the statue's pieces, the gold heap's height, stages and count services, the shutters, the
// reel's payouts, and the hand with its barrier and boards.
#include "Advertise/gamestatus.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "content/lumbrio.h"
#include "content/lumbriodecor.h"
#include "content/lumbriomech.h"
#include "gameheap.h"
#include "objects/rings.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbriodoors.h"
#include "stages/lumbriogold.h"
#include "stages/lumbriohand.h"
#include "stages/lumbriolights.h"
#include "stages/lumbriolion.h"
#include "stages/lumbrioneon.h"
#include "stages/lumbriopole.h"
#include "stages/lumbrioreel.h"
#include "stages/lumbrioscenery.h"
#include "stages/lumbriosigns.h"
#include "stages/lumbriostatue.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The tests that build a stage pass this to Step straight after the Ready check, before they look
// up or create a task, so their own frame counts start from a hall already in play.
constexpr int kLumbriohallWait = 220; // the title card and the fade

// Goes through levels 0 to 8 and returns the first match in list order, or null. Where several
// tasks share an exec, as the two breakable statues of character 3 do, only the first is ever
// seen.
Task* FindTaskLumbriohall(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

// Walks the same nine levels as the search above but doesn't stop at a match. Tests compare a
// count before and after an action, so tasks already alive don't disturb the result.
int CountTasksLumbriohall(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

// Player 0 walks up to a place (the objects there come into range) and stands still.
void GoNear(Stage& stage, const VECTOR& at, float dz = 150.0f) {
    // Only x and z come from the place; the height is fixed at -201. The offset dz keeps the
    // player beside the object instead of inside it, and a negative one puts him on the other
    // side.
    SetPlayerPosition(0, at.x, -201.0f, at.z + dz);
    // Cleared so that speed left from earlier frames can't carry him off during the five steps.
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    stage.StepLogicFrames(5);
}

TEST(kLumbrioHall, TorvoMeetsTheGoldenStatueAndTheOthersTheBreakableOne) {
    struct Case {
        int32_t character;
        bool breakable;
    };
    // The character is part of the stage setup, so each case builds its own Stage, which is
    // destroyed at the end of the pass before the next one is made.
    for (const Case c : {Case{0, false}, Case{3, true}}) {
        Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kLumbriohallWait);
        GoNear(stage, kLumbrioStatue);
        // The global pointer and the task are checked separately: one could be set without the
        // other.
        EXPECT_EQ(LumbrioBreakableStatue != nullptr, c.breakable) << c.character;
        EXPECT_EQ(FindTaskLumbriohall(BreakableStatueExec) != nullptr, c.breakable) << c.character;
        // Brudo's golden-statue entry makes a breakable statue as well.
        EXPECT_EQ(LumbrioStatue != nullptr, c.character != 3) << c.character;
        // For character 3 the count is 2, one from the breakable statue's own entry and one from
        // the golden statue's. Character 0 gets none.
        EXPECT_EQ(CountTasksLumbriohall(BreakableStatueExec), c.breakable ? 2 : 0) << c.character;
    }
}

// A strike as the collision pass leaves it: a contact, the damage bit, a grounded striker.
void Strike(Task* statue) {
    // Uses player 0's work and both collisions without a null check, so the test asserts the
    // player's side before it strikes.
    TaskWork* w = statue->work;
    TaskWork* p = PlayerTaskWorks[0];
    // Bit 0 of the player's flags is the grounded state.
    p->flags |= 1;
    w->collision->flags |= CollisionHitNow;
    // Names player 0 as the one who touched the statue; the hit bit alone wouldn't say who struck.
    w->collision->lastPartner = p->collision;
    w->flags |= CollisionWorkDamaged;
}

TEST(kLumbrioHall, AStrikeBreaksTheStatueOnlyWhileTheCameraIsFree) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    GoNear(stage, kLumbrioStatue);
    Task* statue = FindTaskLumbriohall(BreakableStatueExec);
    ASSERT_NE(statue, nullptr);
    ASSERT_NE(PlayerTaskWorks[0], nullptr) << stage.Last().text;
    ASSERT_NE(PlayerTaskWorks[0]->collision, nullptr);
    // Setting a camera function pushes the camera, which is the state in which a strike must do
    // nothing. The next line makes sure of it, or the first half of the test would prove nothing.
    CameraSetFunc(CameraFuncSavedPose, 0, 0);
    ASSERT_EQ(CameraIsPushed(), 1);
    Strike(statue);
    // The exec is called directly, so no collision pass runs between setting the marks and reading
    // them.
    BreakableStatueExec(statue);
    EXPECT_EQ(statue->work->mode, kStatueStanding) << "a pushed camera keeps it whole";
    CameraRestore();
    // The marks are set again, so the second attempt doesn't depend on what the first call left of
    // them. The only intended difference is the restored camera.
    Strike(statue);
    BreakableStatueExec(statue);
    EXPECT_EQ(statue->work->mode, kStatueBreaking);
    EXPECT_EQ(CameraIsPushed(), 1) << "the break watches from its own pose";
    // Rubble shows from the frame the statue is broken; the statue never stands again.
    stage.StepLogicFrames(kStatueBreakFrames + 5);
    // Five frames past the break's length the statue must have left the breaking mode by itself,
    // and the camera it pushed must be released as well.
    EXPECT_EQ(statue->work->mode, kStatueRest);
    EXPECT_EQ(CameraIsPushed(), 0);
}

TEST(kLumbrioHall, ThePiecesAreLetGoOverThirtyFramesAndBounceOnlyWhenFast) {
    // Pairs of frame and number of pieces let go. The values follow 168 * frame / 30 rounded down:
    // frame 1 gives 5.6, so 5; frame 29 gives 162.4, so 162. From frame 30 on the number stays at
    // 168.
    const int32_t kMoving[][2] = {{0, 0}, {1, 5}, {15, 84}, {29, 162}, {30, 168}, {150, 168}};
    for (const auto& c : kMoving)
        EXPECT_EQ(StatuePiecesMoving(c[0]), c[1]) << c[0];
    // Starts 0.5 above a floor at height 0 and falls 3 a frame, so this one move would take it
    // through the floor. It must be put back on the floor exactly, and the call reports a bounce.
    StatuePiece fast{{0.0f, 0.5f, 0.0f}, {0.0f, -3.0f, 0.0f}, 0, 0, 0, 0};
    EXPECT_TRUE(MoveStatuePiece(&fast, 0.0f));
    EXPECT_FLOAT_EQ(fast.position.y, 0.0f);
    // Of the fall speed 3, 15 % is 0.45; gravity takes 0.13, leaving 0.32, and the 0.98 drag gives
    // 0.3136 upward.
    EXPECT_NEAR(fast.velocity.y, (3.0f * 0.15f - 0.13f) * 0.98f, 1e-5f) << "15 % kept, turned upward";
    // The sideways speed after a bounce is checked only against its limit, 1.3 * 0.98 = 1.274, not
    // against a fixed value.
    EXPECT_LE(std::fabs(fast.velocity.x), 1.3f * 0.98f);
    // Also crosses the floor in this move, but at 1.5 it is too slow to bounce. The speed that
    // decides therefore lies between 1.5 and 3.
    StatuePiece slow{{0.0f, 0.5f, 0.0f}, {0.0f, -1.5f, 0.0f}, 0, 0, 0, 0};
    EXPECT_FALSE(MoveStatuePiece(&slow, 0.0f));
    EXPECT_FLOAT_EQ(slow.position.y, 0.0f);
    EXPECT_FLOAT_EQ(slow.velocity.x, 0.0f);
    // The fall speed is dropped before gravity is applied, so what remains is -0.13 * 0.98 =
    // -0.1274 and not a share of the -1.5.
    EXPECT_NEAR(slow.velocity.y, -0.13f * 0.98f, 1e-6f) << "at rest, only this frame's gravity";
}

TEST(kLumbrioHall, TheHeapRisesWithTheGoldPaidAndItsStagesChangeAtTheirCounts) {
    // The offset climbs in a straight line from -92 at no gold to 0 at 400, which is 0.23 for each
    // coin: 200 gives -46 and 399 gives -0.23. Above 400 it stays at 0. The counts are stored as
    // floats here and cast back for the call.
    const float kOffsets[][2] = {{0, -92.0f}, {200, -46.0f}, {399, -0.23f}, {400, 0.0f}, {3000, 0.0f}};
    for (const auto& c : kOffsets)
        EXPECT_NEAR(GoldPileOffset(int32_t(c[0]), 0), c[1], 1e-4f) << c[0];
    // With character 3 the count has no influence: even 0 gold gives offset 0, where character 0
    // gets -92.
    EXPECT_EQ(GoldPileOffset(0, 3), 0.0f) << "Brudo sees it at full height";
    // Each limit is tested from both sides: 199 and 200, 999 and 1000, 2499 and 2500, 4999 and
    // 5000. A limit belongs to the higher stage.
    const int32_t kStages[][2] = {{199, 0},  {200, 1},  {999, 1},  {1000, 2},
                                  {2499, 2}, {2500, 3}, {4999, 3}, {5000, 4}};
    for (const auto& c : kStages)
        EXPECT_EQ(GoldPileStage(c[0]), c[1]) << c[0];

    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    GoNear(stage, kLumbrioGoldHeap);
    ASSERT_NE(LumbrioGoldPile, nullptr);
    Task* heap = FindTaskLumbriohall(GoldPileExec);
    ASSERT_NE(heap, nullptr);
    SetPlayerPosition(0, heap->work->position.x + 150.0f, heap->work->position.y, heap->work->position.z);
    // The setter returns 1 when there is a heap to take the count and 0 when there is none, as the
    // end of this test shows.
    EXPECT_EQ(SetLumbrioGoldCount(1000), 1);
    // The heap's offset and stage are read from its work after a logic step, since its own exec is
    // what turns the count into them.
    stage.StepLogicFrames(1);
    // 1000 is past the 400 at which the heap is fully risen, so the offset is 0, and it is exactly
    // the count where stage 2 begins.
    EXPECT_EQ(heap->work->user1.f, 0.0f);
    EXPECT_EQ(heap->work->subMode, 2);
    EXPECT_EQ(LumbrioStatue->subMode, 2) << "the heap hands its stage to the golden statue";
    // A count above the maximum is still accepted with 1, but is stored as the maximum.
    EXPECT_EQ(SetLumbrioGoldCount(12000), 1);
    EXPECT_EQ(GetLumbrioGoldCount(), kGoldCountMax);
    // Lowering the count must work as well: the heap sinks back to half its rise instead of
    // keeping its highest position.
    SetLumbrioGoldCount(200);
    stage.StepLogicFrames(1);
    EXPECT_NEAR(heap->work->user1.f, -46.0f, 1e-4f);
    // Without a heap the count is neither read nor written.
    TaskWork* saved = LumbrioGoldPile;
    // Clearing the pointer stands in for a hall with no heap, though the heap's task is still
    // alive.
    LumbrioGoldPile = nullptr;
    EXPECT_EQ(GetLumbrioGoldCount(), 0);
    EXPECT_EQ(SetLumbrioGoldCount(77), 0);
    // Read from the variable itself, because the getter returns 0 without a heap and couldn't show
    // that the 77 was refused.
    EXPECT_EQ(LumbrioGoldCount, 200);
    LumbrioGoldPile = saved;
}

// Holds player 0 at a point of the shutter's frame for a frame.
void StandAtLumbriohall(Stage& stage, const Task* shutter, float localZ) {
    // The offset is added to world z, while x and y are the shutter's own. Each call runs one
    // logic step, so the number of calls is the number of frames.
    const VECTOR& p = shutter->work->position;
    SetPlayerPosition(0, p.x, p.y, p.z + localZ);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    stage.StepLogicFrames(1);
}

TEST(kLumbrioHall, AShutterDropsAfterTwelveFramesPassedAndTakesEveryShutterOfItsId) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    int count = 0;
    Task* near = nullptr;
    // The shutters form a list linked through word 1 of their work4, ending in null. The walk
    // counts them and keeps the one with subMode 0 to test with.
    for (Task* t = LumbrioShutterList; t != nullptr;
         t = t->work4->words[1].p != nullptr ? static_cast<Task*>(t->work4->words[1].p) : nullptr) {
        ++count;
        if (t->work->subMode == 0) near = t;
    }
    ASSERT_EQ(count, 2);
    ASSERT_NE(near, nullptr);
    // The player has to be seen in front first; only then do the frames at -8 count as having
    // passed through.
    StandAtLumbriohall(stage, near, 15.0f); // in front, at the opening
    for (int i = 0; i < kShutterDropFrames - 1; ++i)
        StandAtLumbriohall(stage, near, -8.0f);
    EXPECT_EQ(near->work->mode, kLumbrioShutterOpen) << "11 frames behind";
    // This is the twelfth frame behind the shutter. The check above made sure that eleven were not
    // enough.
    StandAtLumbriohall(stage, near, -8.0f);
    // The list also holds the shutter the player never went near. It must drop along with the one
    // he passed.
    for (Task* t = LumbrioShutterList; t != nullptr; t = static_cast<Task*>(t->work4->words[1].p))
        EXPECT_EQ(t->work->mode, kLumbrioShutterDropping) << "every open shutter of id 3 drops";
}

TEST(kLumbrioHall, ADroppingShutterBouncesWhileItMeetsTheFloorFasterThanPoint4) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    Task* shutter = LumbrioShutterList;
    ASSERT_NE(shutter, nullptr);
    // The drop is set up by hand: dropping mode, height 50 in user1 and no speed in scale.y. The
    // step function is then called directly, so the player's position plays no part.
    shutter->work->mode = kLumbrioShutterDropping;
    shutter->work->user1.f = 50.0f;
    shutter->work->scale.y = 0.0f;
    int bounces = 0;
    // The limit of 1000 ends the loop even if the shutter never comes to rest; the check for the
    // closed mode below then fails instead of the test hanging.
    for (int i = 0; i < 1000 && shutter->work->mode == kLumbrioShutterDropping; ++i) {
        const float before = shutter->work->scale.y;
        if (StepShutterDrop(shutter)) {
            ++bounces;
            // A bounce turns the speed round and keeps 0.4 of it, so dividing by -0.4 gives back
            // the speed of impact. A new speed of 0.4, for example, means it landed at -1.0.
            // Landings no faster than 0.4 must not count as bounces.
            EXPECT_LT(shutter->work->scale.y / -0.4f, -0.4f) << "bounced below -0.4";
            EXPECT_LT(before, 0.0f);
        }
    }
    EXPECT_GE(bounces, 2);
    EXPECT_EQ(shutter->work->mode, kLumbrioShutterClosed);
    EXPECT_EQ(shutter->work->user1.f, 0.0f);
}

TEST(kLumbrioHall, TheReelPays4321AndIsNoTargetForSixtyFramesAfterEachStrike) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    GoNear(stage, kLumbrioReel);
    Task* reel = FindTaskLumbriohall(ReelExec);
    ASSERT_NE(reel, nullptr);
    TaskWork* w = reel->work;
    SetPlayerPosition(0, w->position.x - 150.0f, -201.0f, w->position.z);
    // The loop counter is also the expected payout: the first strike pays 4 rings, the last pays
    // 1.
    for (int strike = kReelStrikes; strike >= 1; --strike) {
        stage.StepLogicFrames(kReelNoTarget);
        EXPECT_NE(w->collision->flags & CollisionNearTarget, 0) << strike;
        // Rings from earlier strikes may still be lying about, so only the difference is compared.
        const int before = CountTasksLumbriohall(DroppedRingExec);
        // The damage bit is set by hand and the exec called at once, so the payout and the lost
        // target bit can be checked before any other task runs.
        w->flags |= CollisionWorkDamaged;
        ReelExec(reel);
        EXPECT_EQ(CountTasksLumbriohall(DroppedRingExec) - before, strike);
        EXPECT_EQ(w->collision->flags & CollisionNearTarget, 0);
        // After 58 of the 60 frames the reel must still be no target. The two steps at the end of
        // the pass and the full wait at the top of the next take it safely past the limit.
        stage.StepLogicFrames(kReelNoTarget - 2);
        // Makes sure the reel is still alive, because w points into its work and is read again
        // below.
        ASSERT_EQ(FindTaskLumbriohall(ReelExec), reel) << stage.Last().text;
        EXPECT_EQ(w->collision->flags & CollisionNearTarget, 0) << "no target yet";
        stage.StepLogicFrames(2);
    }
    const float spin = w->scale.y;
    // All strikes are used up by now, so one more call shows the slowing alone: the spin is
    // multiplied by 0.98 once.
    ReelExec(reel);
    EXPECT_NEAR(w->scale.y, spin * 0.98f, 1e-5f) << "spent: it slows 2 % a frame";
    EXPECT_EQ(w->scale.z, -1.0f);
}

TEST(kLumbrioHall, TheHandTurnsSwitch1OffWithoutAGrabWhenThePlayerHasNoRings) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    Task* hand = FindTaskLumbriohall(LumbrioHandExec);
    ASSERT_NE(hand, nullptr);
    // The rings are emptied before the switch goes on, so the hand finds nothing to take when its
    // wait ends.
    ResetRings();
    SetSwitchState(kHandSwitch, 1);
    stage.StepLogicFrames(kHandWait + 2);
    EXPECT_EQ(GetSwitchState(kHandSwitch), 0);
    // Still in the waiting mode although the switch has been handled: the hand skipped the grab
    // rather than finishing one.
    EXPECT_EQ(hand->work->mode, kHandWaiting);
}

TEST(kLumbrioHall, TorvosBarrierGoesInTheFrameTheGoldReaches400AndBoard5IsNeverSet) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    ASSERT_EQ(CountTasksLumbriohall(LumbrioGoldBarrierExec), 1);
    GoNear(stage, kLumbrioGoldHeap, -90.0f);
    // One coin short, and three steps are given, so a barrier that went too early would be
    // noticed. At 400 a single step must be enough.
    SetLumbrioGoldCount(399);
    stage.StepLogicFrames(3);
    EXPECT_EQ(CountTasksLumbriohall(LumbrioGoldBarrierExec), 1);
    SetLumbrioGoldCount(400);
    stage.StepLogicFrames(1);
    EXPECT_EQ(CountTasksLumbriohall(LumbrioGoldBarrierExec), 0);
    // Boards: 1 and 2 registered, 5 and above ignored; a set board settles its digits in turn.
    ASSERT_NE(LumbrioCounterBoards[1], nullptr);
    // Neither call is followed by a check of its own. Indices beyond the table on either side must
    // simply be ignored.
    SetLumbrioCounterBoard(5, 1234);
    SetLumbrioCounterBoard(-1, 1234);
    TaskWork* board = LumbrioCounterBoards[1];
    SetPlayerPosition(0, board->position.x, board->position.y, board->position.z + 40.0f);
    SetLumbrioCounterBoard(1, 12345);
    // The board keeps its target number in the upper 16 bits of user0. 12345 has too many digits
    // for it and is held at the maximum.
    EXPECT_EQ(static_cast<int32_t>(board->user0.u >> 16), kCounterBoardMax);
    stage.StepLogicFrames(300);
    // subMode counts the digits that have settled. With all four done, each reads 9, so the board
    // shows 9999 and not the last four digits of 12345.
    EXPECT_EQ(board->subMode, 4);
    for (int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(CounterBoardDigit(board, k), 9) << k;
}

TEST(kLumbrioHall, ABuzzLightWithNoOnTimeIsLitForOneFrameAtATime) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    Task* light = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    ASSERT_NE(light, nullptr);
    // Placed at the player so that distance can't put the light out of action.
    light->work->position = PlayerTaskWorks[0]->position;
    light->work->scale = {0.0f, 4.0f, 0.0f};
    LoadBuzzLightR(light);
    ASSERT_EQ(light->exec, BuzzLightExec);
    int lit = 0, run = 0, longest = 0;
    for (int i = 0; i < 200; ++i) {
        BuzzLightExec(light);
        // The run goes back to 0 in each dark frame, so the longest run tells whether the light
        // ever stayed lit for two frames together.
        run = light->work->mode != 0 ? run + 1 : 0;
        lit += light->work->mode != 0 ? 1 : 0;
        longest = std::max(longest, run);
    }
    // Without this a light that stayed dark nearly all the time could also pass the check on the
    // longest run.
    EXPECT_GT(lit, 10);
    EXPECT_EQ(longest, 1);
    DestroyTask(light);
}

TEST(kLumbrioHall, TheNeonWithPitch0ChangesPictureEverySecondFrameThrough0To3) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    Task* neon = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    ASSERT_NE(neon, nullptr);
    neon->work->position = PlayerTaskWorks[0]->position;
    LoadNeon(neon);
    ASSERT_EQ(neon->exec, NeonExec);
    // Pictures 1-3 shift set 0 along u and sets 1 and 2 along v, by 64, 128 and 194.
    const UvFrameEntry* frames = GetLumbrioMechArt().neonFrames;
    for (int picture = 0; picture < kNeonPictures; ++picture)
        for (int set = 0; set < kNeonSets; ++set) {
            SCOPED_TRACE(picture * kNeonSets + set);
            const UvFrameEntry& e = frames[picture * kNeonSets + set];
            ASSERT_NE(e.shifted, nullptr);
            ASSERT_NE(e.base, nullptr);
            // Here picture 0 to 2 stands for pictures 1 to 3, since picture 0 needs no shifted
            // copy. The shifts are 64, 128 and 194; the last breaks the pattern, which would give
            // 192.
            const int step = picture == 2 ? 194 : 64 * (picture + 1);
            for (int k = 0; k < e.uvCount; ++k) {
                EXPECT_EQ(e.shifted[k].u - e.base[k].u, set == 0 ? step : 0) << "point " << k;
                EXPECT_EQ(e.shifted[k].v - e.base[k].v, set == 0 ? 0 : step) << "point " << k;
            }
        }
    std::vector<int> pictures;
    for (int i = 0; i < 10; ++i) {
        NeonExec(neon);
        pictures.push_back(neon->work->subMode);
    }
    // The first call still shows picture 0, then each picture holds for two calls, and after 3 it
    // returns to 0.
    EXPECT_EQ(pictures, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0, 0, 1}));
    DestroyTask(neon);
}

TEST(kLumbrioHall, ANeonWhoseCopiesTheHeapRefusedStaysOnPicture0AndLeavesAnotherNeonsCopiesAlone) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    UvFrameEntry* frames = GetLumbrioMechArt().neonFrames;
    ASSERT_EQ(frames[0].users, 0) << "no neon may be alive before";
    // Both tasks are created while the heap still has room, so that only the loader meets the full
    // heap.
    Task* refused = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    Task* live = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    ASSERT_NE(refused, nullptr);
    ASSERT_NE(live, nullptr);
    refused->work->position = live->work->position = PlayerTaskWorks[0]->position;
    std::vector<void*> blocks;
    // Takes blocks of each size until the heap refuses, then halves the size, from 1 MB down to 8
    // bytes. The large sizes use up the big gaps quickly and the small ones fill what is left.
    for (size_t size = 1u << 20; size >= 8; size /= 2)
        while (void* p = GameMalloc(size))
            blocks.push_back(p);
    LoadNeon(refused);
    for (void* p : blocks)
        GameFree(p);
    ASSERT_EQ(refused->exec, NeonExec);
    // A load that got no copies must not be entered as a user, or the entries would never get back
    // to 0.
    EXPECT_EQ(frames[0].users, 0);
    // Six calls are enough to show a wrong change: a neon with its copies would be on picture 3 by
    // then.
    for (int i = 0; i < 6; ++i) {
        NeonExec(refused);
        EXPECT_EQ(refused->work->subMode, 0);
    }
    LoadNeon(live);
    ASSERT_NE(frames[0].shifted, nullptr);
    // The refused neon goes first, while the live one holds the only use of each entry. If its
    // destructor gave back a use it never had, the count would fall to 0 under the live neon.
    FreeTask(refused); // its destructor runs now
    for (int i = 0; i < kNeonSets * kNeonPictures; ++i) {
        EXPECT_EQ(frames[i].users, 1) << i;
        EXPECT_NE(frames[i].shifted, nullptr) << i;
    }
    FreeTask(live);
    EXPECT_EQ(frames[0].users, 0);
}

TEST(kLumbrioHall, AFlipBookWhoseCopiesTheHeapRefusedReleasesNoneOfAnotherObjectsCopies) {
    // The first table's act: none of these objects stands there, so no entry has a user yet.
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    // Per loader: its flip-book entries, whether its work's subMode is the picture, and the record it
    // takes from the heap before its copies (left free while the heap is full).
    struct Case {
        const char* name;
        void (*load)(Task*);
        UvFrameEntry* frames;
        int32_t count;
        // False for the lion and the counter board: their subMode doesn't hold the picture, so for
        // them the six frames only have to run.
        bool picture;
        size_t record;
    };
    const LumbrioDecorArt& decor = GetLumbrioDecorArt();
    const LumbrioMechArt& mech = GetLumbrioMechArt();
    const Case cases[] = {
        {"O KBS", LoadKbsSign, decor.kbsFrames, kKbsEntries * 3, true, 0},
        {"O KBC", LoadKbcSign, decor.kbcFrames, kKbcEntries * 3, true, 0},
        {"O TENSS", LoadTransferSignS, decor.transfer[0].frames, decor.transfer[0].perPicture * 3, true, 0},
        {"O TENSC", LoadTransferSignC, decor.transfer[1].frames, decor.transfer[1].perPicture * 3, true, 0},
        {"O NEON K", LoadNeonSign, decor.signFrames[0], kSignEntries[0] * kSignPictures, true, 0},
        {"O SLOTKAN", LoadSlotSign, decor.signFrames[1], kSignEntries[1] * kSignPictures, true, 0},
        {"O CARDKAN", LoadCardSign, decor.signFrames[2], kSignEntries[2] * kSignPictures, true, 0},
        {"reel", LoadReel, mech.reelFrames, kReelPictures, true, 0},
        {"lion", LoadLumbrioLion, mech.lionFlash, kLionFlashEntries, false, sizeof(LionRecord)},
        {"counter board", InitLumbrioCounterBoard, mech.boardFlash, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(c.frames[i].users, 0) << "none of its kind may be alive before, entry " << i;
        // One set of flags serves the whole table, so each task gets work3 and work4 whether or
        // not its loader uses them.
        Task* refused = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3, nullptr);
        Task* live = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3, nullptr);
        ASSERT_NE(refused, nullptr);
        ASSERT_NE(live, nullptr);
        refused->work->position = live->work->position = PlayerTaskWorks[0]->position;
        // Reserved before the heap is filled and given back just before the load, which leaves one
        // gap of the record's size. The lion then gets its record while its copies are still
        // refused.
        void* record = c.record != 0 ? GameCalloc(1, c.record) : nullptr;
        std::vector<void*> blocks;
        for (size_t size = 1u << 20; size >= 8; size /= 2)
            while (void* p = GameMalloc(size))
                blocks.push_back(p);
        GameFree(record);
        c.load(refused);
        for (void* p : blocks)
            GameFree(p);
        // The loader must install an exec even without its copies, since the loop below calls
        // through this pointer.
        ASSERT_NE(refused->exec, nullptr);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(c.frames[i].users, 0) << i;
        for (int i = 0; i < 6; ++i) {
            refused->exec(refused);
            if (c.picture) {
                EXPECT_EQ(refused->work->subMode, 0) << "frame " << i;
            }
        }
        // Loaded while the refused object is still alive, so both share the entries when the
        // refused one is freed.
        c.load(live);
        ASSERT_NE(live->exec, nullptr);
        FreeTask(refused); // its destructor runs now
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(c.frames[i].users, 1) << i;
            EXPECT_NE(c.frames[i].shifted, nullptr) << i;
        }
        FreeTask(live);
        // The live object's destructor must give back every entry it used, which also leaves the
        // table clean for the next case.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(c.frames[i].users, 0) << i;
    }
}

TEST(kLumbrioHall, ThePoleStartsWrappedIntoItsMotionAndAdvancesPoint2EveryLogicStep) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriohallWait);
    Task* pole = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    ASSERT_NE(pole, nullptr);
    pole->work->position = PlayerTaskWorks[0]->position;
    // The starting frame is given as the motion's length plus 5, so the loader has to wrap it to
    // 5.
    pole->work->scale = {float(kPoleFrames) + 5.0f, 0.0f, 0.0f};
    LoadLumbrioPole(pole);
    ASSERT_EQ(pole->exec, LumbrioPoleExec);
    LumbrioPoleExec(pole);
    EXPECT_NEAR(pole->work->user0.f, 5.0f + kPoleStep, 1e-4f);
    stage.StepLogicFrames(5);
    // The direct call above counts as the first step and these five make six, so at 0.2 a step the
    // frame is 5 + 1.2 = 6.2.
    EXPECT_NEAR(pole->work->user0.f, 5.0f + 6.0f * kPoleStep, 1e-4f);
    DestroyTask(pole);
}

} // namespace
