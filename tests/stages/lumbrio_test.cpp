// Level 9's routines: the ball-count display, the first table's lamps, the ring payout and drain, the
// music starter's delay, the flip-book pictures and their shared texture-point copies, the scroll's wrap,
// the scaled scenery's clamp and the goal gem's reach on this level.
#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "content/lumbrio.h"
#include "content/modelkit.h"
#include "content/pinball.h"
#include "coopthread.h"
#include "event/event.h"
#include "gamestate.h"
#include "lib3d/levelfog.h"
#include "music.h"
#include "objects/pathsample.h"
#include "objects/spritepool.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "spritecounter.h"
#include "stageharness.h"
#include "stageload.h"
#include "stages/lumbrio.h"
#include "stages/lumbriodebris.h"
#include "stages/lumbriohall.h"
#include "stages/lumbriokit.h"
#include "stages/lumbriopath.h"
#include "stages/lumbrioshared.h"
#include "stages/lumbriotimers.h"
#include "stages/pinballcontact.h"
#include "stages/pinballlamps.h"
#include "stages/pinballramps.h"
#include "stages/thimbray.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The tests that call Step pass this before they read PlayerTaskWorks[0] or make tasks of their
// own, so that the stage has already run when they do.
constexpr int kLumbrioWait = 220;

TEST(LumbrioRoutines, TheBallDisplayShowsTheBallsBehindTheOneInPlay) {
    // Each pair is a ball count and the value shown for it: one less than the count, held between
    // 0 and 3. So 0 gives 0 and not -1, and 9 gives 3 and not 8.
    const int kShown[][2] = {{3, 2}, {2, 1}, {1, 0}, {0, 0}, {9, 3}};
    for (const auto& c : kShown)
        EXPECT_EQ(LumbrioBallDisplayValue(c[0]), c[1]) << c[0];
}

TEST(LumbrioRoutines, TheDrawRowsFollowActAndClipLevel) {
    struct Case {
        int16_t act;
        int32_t clip;
        float landFar, farLandFar;
        uint32_t colour, fogOn;
    };
    // Act 0 appears at clip levels 0 and 2 to show that only the land distance moves with the
    // level, from -1300 to -900, while the far land stays at -4000. Act 1 is the one row with fog
    // switched on and a colour of its own.
    const Case kCases[] = {
        {0, 0, -1300.0f, -4000.0f, 0xFF2020FFu, 0},  {0, 2, -900.0f, -4000.0f, 0xFF2020FFu, 0},
        {1, 1, -1000.0f, -4000.0f, 0xFF4756A9u, 1},  {2, 2, -500.0f, -4000.0f, 0xFF2020FFu, 0},
        {3, 0, -9000.0f, -11000.0f, 0xFF2020FFu, 0},
    };
    // This test runs without a Stage and writes straight to globals, so both values are kept here
    // and put back after the loop. The checks inside are EXPECTs, which let a failing row go on to
    // the restore.
    const int32_t savedClip = ClipLevel;
    const int16_t savedAct = GetGameState().act;
    for (const Case& c : kCases) {
        GetGameState().act = c.act;
        ClipLevel = c.clip;
        SetLumbrioFogAndClip();
        // The fog distances are literals because they hold for every row; only the colour and the
        // switch depend on the act.
        EXPECT_FLOAT_EQ(LevelFog.nearZ, 1.0f);
        EXPECT_FLOAT_EQ(LevelFog.farZ, 1700.0f);
        EXPECT_EQ(LevelFog.colour, c.colour) << c.act;
        EXPECT_EQ(LevelFog.enabled, c.fogOn) << c.act;
        EXPECT_FLOAT_EQ(StageViewSettings.clipNear, -1.0f);
        EXPECT_FLOAT_EQ(StageViewSettings.clipFar, c.landFar) << c.act << " " << c.clip;
        EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, c.farLandFar) << c.act;
    }
    ClipLevel = savedClip;
    GetGameState().act = savedAct;
}

TEST(LumbrioRoutines, TheLampGroupsSwapTexturesEveryEightFrames) {
    // The groups work in pairs that share two textures in opposite phase: 0 and 1 swap 6 with 7, 2
    // and 5 swap 10 with 11, 3 and 4 swap 14 with 15. Whenever one of a pair shows the first
    // texture, the other shows the second.
    const uint32_t kLow[kLumbrioLampGroups] = {6, 7, 10, 15, 14, 11};
    const uint32_t kHigh[kLumbrioLampGroups] = {7, 6, 11, 14, 15, 10};
    for (int32_t g = 0; g < kLumbrioLampGroups; ++g) {
        // Frames 7, 8 and 16 lie on the edges of the swap: 7 / 8 = 0 is even and gives the low
        // row, 8 / 8 = 1 gives the high row, and 16 / 8 = 2 gives the low row again. A whole cycle
        // is 16 frames.
        EXPECT_EQ(LumbrioLampTexture(g, 7), kLow[g]) << g;
        EXPECT_EQ(LumbrioLampTexture(g, 8), kHigh[g]) << g;
        EXPECT_EQ(LumbrioLampTexture(g, 16), kLow[g]) << g;
    }
}

// Runs the ring task until it goes; the runs on which a ring came and the run it ended on.
struct RingRuns {
    // Runs are numbered from 1, so an entry of 6 means that the sixth call added a ring.
    std::vector<int> rings;
    // Stays 0 when the task is still going after the most runs allowed.
    int ended = 0;
};
// Calls the exec directly instead of stepping the stage, so one call is exactly one frame of the
// task. Payouts and drains both go through here, but only a rise of the ring count is recorded; a
// drain shows itself through the count left over and the run it ended on.
RingRuns RunRingTask(Task* task, int most) {
    RingRuns out;
    for (int run = 1; run <= most; ++run) {
        const int32_t before = GetRings();
        RingPayoutExec(task);
        if (GetRings() > before) out.rings.push_back(run);
        // The end of the task is read from its exec having been replaced. The loop has to stop
        // there, or it would go on running a task that is already finished.
        if (task->exec != RingPayoutExec) {
            out.ended = run;
            break;
        }
    }
    return out;
}

TEST(LumbrioRoutines, PayoutsAndDrainsKeepTheirPace) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    // Starts from zero, so that the total of 3 checked below is exactly what the payout gave.
    ResetRings();
    const RingRuns three = RunRingTask(StartRingPayout(3), 60);
    // The first ring comes on run 6 and the others 7 runs apart: 6, 13, 20. The task then lasts
    // one more interval and ends on 20 + 7 = 27.
    EXPECT_EQ(three.rings, (std::vector<int>{6, 13, 20}));
    EXPECT_EQ(three.ended, 27);
    EXPECT_EQ(GetRings(), 3);
    const RingRuns none = RunRingTask(StartRingPayout(0), 60);
    EXPECT_TRUE(none.rings.empty());
    // An empty payout still waits until run 6, where the first ring would have come, and ends
    // there without giving one.
    EXPECT_EQ(none.ended, 6);
    // A drain takes one a frame, at most its count.
    RunRingTask(StartRingDrain(2), 60);
    // Three rings were left by the first payout, and a drain of 2 takes them down to 1.
    EXPECT_EQ(GetRings(), 1);
    ResetRings();
    EXPECT_EQ(RunRingTask(StartRingDrain(5), 60).ended, 1) << "with no rings it ends at once";
}

TEST(LumbrioRoutines, TheMusicStartsOnTheTenthFrame) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    // Track 13 is the request already standing on this act, which lets the later change to 14 be
    // pinned on the starter alone.
    EXPECT_EQ(GetRequestedBGM(), 13);
    Task* music = CreateTask(kTaskFlagTaskWork, 0, LumbrioMusicStarter);
    ASSERT_NE(music, nullptr);
    // The starter reads its track from mode and its delay in frames from userByte.
    music->work->mode = 14;
    music->work->userByte = 10;
    // Runs 1 to 9 only count the delay down and must leave the request alone; the tenth call,
    // after the loop, makes it.
    for (int frame = 1; frame < 10; ++frame) {
        LumbrioMusicStarter(music);
        EXPECT_EQ(GetRequestedBGM(), 13) << frame;
    }
    LumbrioMusicStarter(music);
    EXPECT_EQ(GetRequestedBGM(), 14);
}

// A cutscene that plays for 40 frames, in an event slot nothing else uses.
constexpr int32_t kCutscene = 501;
// Phases other than play return at once. In the play phase the function stays in EV_Wait, which
// keeps the event playing while the test runs the music task by hand.
void CutsceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_Wait(40);
}
// A lone null row, so the header names no texture list for the event.
constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
// EventTable is given this header's address and not a copy, so it lives at namespace scope and
// outlasts the event that uses it.
const EventHeader kCutsceneHeader = {CutsceneMain, kNoLists};

TEST(LumbrioRoutines, TheMusicWaitsOutACutsceneThenStartsOnItsTenthFrame) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    // The slot has to be filled before EV_Load, which is handed only its number. It is emptied
    // again at the end because the table outlives this test.
    EventTable[kCutscene] = &kCutsceneHeader;
    EV_ResetSeen();
    EV_Load(kCutscene);
    EV_Start();
    // The event may need some frames to begin. The limit of 10 turns an event that never starts
    // into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && EV_IsPlaying() == 0; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(EV_IsPlaying(), 1);
    // Run by hand, so that only these calls count.
    Task* music = CreateTask(kTaskFlagTaskWork, 0, nullptr);
    ASSERT_NE(music, nullptr);
    music->work->mode = 14;
    music->work->userByte = 10;
    const int32_t before = GetRequestedBGM();
    // Thirty calls are three times the delay, so a starter that ignored the event would have made
    // its request on the tenth. The stage is not stepped in between, so the event stays in play
    // for the whole loop.
    for (int frame = 0; frame < 30; ++frame)
        LumbrioMusicStarter(music);
    EXPECT_EQ(GetRequestedBGM(), before);
    EXPECT_EQ(music->work->userByte, 10) << "the count does not run during the cutscene";
    // Waits for the event to stop being active, not just for its playing part to end. The limit of
    // 400 frames leaves plenty of room over the 40 it plays.
    for (int i = 0; i < 400 && EV_IsActive() != 0; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(EV_IsPlaying(), 0);
    // Read afresh, because the stage has run since the first reading and its own tasks may have
    // asked for another track.
    const int32_t after = GetRequestedBGM();
    // The count was held at 10 during the event, so the whole delay is still to come: nine quiet
    // calls, then the request.
    for (int frame = 1; frame < 10; ++frame) {
        LumbrioMusicStarter(music);
        EXPECT_EQ(GetRequestedBGM(), after) << frame;
    }
    LumbrioMusicStarter(music);
    EXPECT_EQ(GetRequestedBGM(), 14);
    EventTable[kCutscene] = nullptr;
}

TEST(LumbrioRoutines, ThePathActionBoxHoldsTheChosenPointsLessTheOffset) {
    // The points come out as (0, 0, 0), (10, -1, 4), (20, -2, 0), (30, -3, 4) and (40, -4, 0). As
    // x rises while y falls, the box's least and greatest corners have to be gathered axis by axis
    // and cannot be copied from a single point.
    PathPoint points[5] = {};
    for (int i = 0; i < 5; ++i)
        points[i].position = {float(i) * 10.0f, float(-i), float(i % 2) * 4.0f};
    const PathRecord path{PathOpen, 0, 5, 40.0f, points, nullptr};
    // first is how many points are left out at the start and tail how many at the end; the offset
    // is taken away from what remains.
    struct Case {
        int32_t first, tail;
        VECTOR offset;
        bool some;
        VECTOR min, max;
    };
    // With first 1 and tail 1, points 1 to 3 are left and x runs from 10 to 30. With 2 and 2 only
    // (20, -2, 0) is left, and less the offset (5, 1, -1) it gives (15, -3, 1) for both corners.
    // With 3 and 2, or 0 and 5, all five points are gone.
    const Case kCases[] = {
        {0, 0, {0.0f, 0.0f, 0.0f}, true, {0.0f, -4.0f, 0.0f}, {40.0f, 0.0f, 4.0f}},
        {1, 1, {0.0f, 0.0f, 0.0f}, true, {10.0f, -3.0f, 0.0f}, {30.0f, -1.0f, 4.0f}},
        {2, 2, {5.0f, 1.0f, -1.0f}, true, {15.0f, -3.0f, 1.0f}, {15.0f, -3.0f, 1.0f}},
        {3, 2, {0.0f, 0.0f, 0.0f}, false, {}, {}},
        {0, 5, {0.0f, 0.0f, 0.0f}, false, {}, {}},
    };
    for (const Case& c : kCases) {
        VECTOR min{}, max{};
        EXPECT_EQ(PathActionBox(&path, c.first, c.offset, c.tail, &min, &max), c.some) << c.first << c.tail;
        if (!c.some) {
            // Even when the call returns false the corners are written, with the least x above the
            // greatest, so that no x can pass both comparisons.
            EXPECT_GT(min.x, max.x) << "an empty box holds nothing";
            continue;
        }
        EXPECT_FLOAT_EQ(min.x, c.min.x);
        EXPECT_FLOAT_EQ(min.y, c.min.y);
        EXPECT_FLOAT_EQ(min.z, c.min.z);
        EXPECT_FLOAT_EQ(max.x, c.max.x);
        EXPECT_FLOAT_EQ(max.y, c.max.y);
        EXPECT_FLOAT_EQ(max.z, c.max.z);
    }
    VECTOR min{}, max{};
    // A null path is answered with false, like a choice that leaves no points.
    EXPECT_FALSE(PathActionBox(nullptr, 0, {}, 0, &min, &max));
}

TEST(LumbrioRoutines, APathActionTakesAPlayerAtItsFirstPointOnceRearmedAndEndsWithTheAct) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    // Four points in a straight line at height 500, with z at 0, -20, -40 and -60. The distances
    // tried below are therefore simply differences in z from the first point.
    PathPoint points[4] = {};
    for (int i = 0; i < 4; ++i)
        points[i].position = {0.0f, 500.0f, -20.0f * float(i)};
    const PathRecord path{PathOpen, 0, 4, 60.0f, points, nullptr};
    // Run by hand: the path manager's own tasks are not stepped here.
    Task* tag = CreateTask(kTaskFlagTaskWork, 2, nullptr);
    ASSERT_NE(tag, nullptr);
    // The task is given the address of the local path, not a copy, as the check on the player's
    // user1 shows. The path must stay alive for as long as the task is run.
    tag->work->user0.p = const_cast<PathRecord*>(&path);
    // The level goes above the low eight bits and the act into them. The shift binds tighter than
    // the OR, so no brackets are needed round it.
    tag->work->value = static_cast<uint32_t>(kLumbrioLevel << 8 | 0);
    LumbrioPathTag(tag);
    // The tag routine is only a set-up step: it hangs a record on user1, installs the destructor
    // and hands the task over to PathActionExec, which does the work from then on.
    ASSERT_EQ(tag->exec, PathActionExec);
    EXPECT_EQ(tag->destructor, PathActionDestroy);
    const auto* record = static_cast<const PathActionRecord*>(tag->work->user1.p);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->params, &kLumbrioPathActionParams);
    TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    // A player marked as attached counts as riding, so the mark has to be off before the action
    // can take this one.
    p->flags &= static_cast<uint16_t>(~kTaskWorkAttached);
    // At the first point it is taken on the frame after the re-arm time, and handed the path.
    p->position = {0.0f, 502.0f, 5.0f};
    // The player stands in the right place from the start, yet each of the first rearm runs must
    // leave him alone. Only the run after them may take him.
    for (int i = 0; i < kLumbrioPathActionParams.rearm; ++i) {
        PathActionExec(tag);
        ASSERT_EQ(record->riding, 0u) << i;
    }
    PathActionExec(tag);
    EXPECT_EQ(record->riding, 1u);
    EXPECT_EQ(p->user1.p, &path);
    // While it rides it is left alone; once it is off the path it waits out the re-arm time again.
    p->flags |= kTaskWorkAttached;
    PathActionExec(tag);
    EXPECT_EQ(record->riding, 1u);
    p->flags &= static_cast<uint16_t>(~kTaskWorkAttached);
    // This run sees the player off the path and clears both the riding state and the wait. He is
    // still at the first point, so without the cleared wait the next run would take him again at
    // once.
    PathActionExec(tag);
    EXPECT_EQ(record->riding, 0u);
    EXPECT_EQ(record->wait[0], 0u);
    PathActionExec(tag);
    EXPECT_EQ(record->riding, 0u) << "not again at once";
    // Inside the box but beyond reach of the first point: not taken, however long it waits.
    p->position = {0.0f, 500.0f, -45.0f};
    // At z -45 he lies between the points at -40 and -60, so inside the box but 45 from the start.
    // The 80 runs also use up the re-arm time, which is why the single run after the move to -15
    // is enough to take him.
    for (int i = 0; i < 80; ++i)
        PathActionExec(tag);
    EXPECT_EQ(record->riding, 0u);
    p->position = {0.0f, 500.0f, -15.0f};
    PathActionExec(tag);
    EXPECT_EQ(record->riding, 1u) << "within reach of the first point";
    // Another act ends it.
    tag->work->value = static_cast<uint32_t>(kLumbrioLevel << 8 | 1);
    PathActionExec(tag);
    EXPECT_EQ(tag->exec, FreeTask);
    // Having FreeTask as its exec would remove the task on its next run, but nothing steps the
    // stage again here, so it is freed by hand.
    FreeTask(tag);
}

TEST(LumbrioRoutines, APathActionWithoutAPathIsDeleted) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Task* tag = CreateTask(kTaskFlagTaskWork, 2, nullptr);
    ASSERT_NE(tag, nullptr);
    // No path has been put into user0, so the routine must give up before it makes a record; user1
    // staying null below shows that it did.
    LumbrioPathTag(tag);
    EXPECT_EQ(tag->exec, FreeTask);
    EXPECT_EQ(tag->work->user1.p, nullptr);
    FreeTask(tag);
}

TEST(LumbrioRoutines, AFlipBookOfPitchPShowsEachPictureForPPlus2Frames) {
    struct Case {
        int32_t pitch, pictures;
        std::vector<int32_t> shown;
    };
    // The pictures count from 0 up to and including the number given, so 3 means four pictures, 0
    // to 3. Pitch 0 holds each for two frames and pitch 1 for three; at pitch -2 the sum is 0, but
    // a picture still gets one frame.
    const Case kCases[] = {
        {0, 3, {0, 0, 1, 1, 2, 2, 3, 3, 0, 0}},
        {-2, 3, {0, 1, 2, 3, 0, 1}},
        {1, 1, {0, 0, 0, 1, 1, 1, 0}},
    };
    for (const Case& c : kCases) {
        int32_t picture = 0;
        int16_t counter = 0;
        std::vector<int32_t> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            // Noted before the advance, so the first entry is the picture shown on the very first
            // frame. The counter is kept by the caller and carried from call to call through its
            // pointer.
            shown.push_back(picture);
            picture = AdvanceUvPicture(picture, &counter, c.pitch, c.pictures);
        }
        EXPECT_EQ(shown, c.shown) << c.pitch;
    }
}

TEST(LumbrioRoutines, TwoUsersShareOneShiftedCopyFreedWithTheLast) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    // Two flip-book rows of the same table, as the layout places them.
    UvFrameEntry* table = GetLumbrioArt().hallRows[HallYukh].frames;
    ASSERT_NE(table, nullptr);
    // Rows placed by the stage itself may already be using the table, so the later counts are
    // compared with this number and not with zero.
    const uint16_t before = table[0].users;
    Task* a = CreateTask(kLumbrioKitWork, 3, LumbrioHallRowLoad);
    Task* b = CreateTask(kLumbrioKitWork, 3, LumbrioHallRowLoad);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    for (Task* t : {a, b}) {
        // The value chooses the hall row. Both tasks name the same one, so both come to the same
        // table.
        t->work->value = HallYukh;
        t->work->position = PlayerTaskWorks[0]->position;
    }
    a->exec(a);
    const MESHSET_UV* copy = table[0].shifted;
    ASSERT_NE(copy, nullptr);
    // The user count is kept on the table's first entry and stands for the whole table.
    EXPECT_EQ(table[0].users, before + 1);
    b->exec(b);
    EXPECT_EQ(table[0].shifted, copy) << "built once";
    EXPECT_EQ(table[0].users, before + 2);
    // The first shifted entry lies 64 further along u than the points it was made from, while the
    // base points keep their own values.
    EXPECT_EQ(copy[0].u, table[0].base[0].u + 64);
    FreeTask(a);
    EXPECT_EQ(table[0].shifted, copy) << "kept while a user is left";
    EXPECT_EQ(table[0].users, before + 1);
    FreeTask(b);
    EXPECT_EQ(table[0].users, before);
    // Holds either way: with no earlier users the copy must be gone, and with some it must still
    // be there.
    EXPECT_EQ(table[0].shifted == nullptr, before == 0) << "freed with the last user";
}

TEST(LumbrioRoutines, TheScrollRepeatsEvery1024TicksAndStopsAtItsBuffer) {
    OBJECT* panel = GetLumbrioArt().hallRows[HallMizuA].model;
    UvScrollEntry* entries = GetLumbrioArt().hallRows[HallMizuA].scroll;
    ASSERT_TRUE(panel != nullptr && entries != nullptr);
    // Has to come before the first scroll. Scrolling points the meshsets at the caller's buffer,
    // so their own arrays must be on record for the restore.
    SaveScrollUvs(entries, 2);
    // Eight points are enough for both entries, at four points each.
    MESHSET_UV a[8], b[8];
    ScrollUvs(entries, 2, a, 8, 5);
    // Puts the sets back on their own points, so that the second scroll starts from the same
    // values as the first. Ticks 5 and 1029 can then be compared directly.
    RestoreScrollUvs(entries, 2);
    ScrollUvs(entries, 2, b, 8, 5 + 1024);
    RestoreScrollUvs(entries, 2);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a[i].u, b[i].u) << i;
        EXPECT_EQ(a[i].v, b[i].v) << i;
    }
    // A buffer with room for the first entry only leaves the second on its own points.
    MESHSET_UV small[4];
    // Read after a restore, so this is the second set's own array and not one of the buffers
    // above.
    const MESHSET_UV* own = panel->model->meshsets[1].uvs;
    ScrollUvs(entries, 2, small, 4, 5);
    EXPECT_EQ(panel->model->meshsets[0].uvs, small);
    EXPECT_EQ(panel->model->meshsets[1].uvs, own);
    // The first set points into a local array at this moment. Without this last restore the shared
    // model would keep that address after the test has returned.
    RestoreScrollUvs(entries, 2);
}

TEST(LumbrioRoutines, AScaledRowClampsItsParametersAtMinus1) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    Task* t = CreateTask(kLumbrioKitWork, 3, LumbrioHallRowLoad);
    ASSERT_NE(t, nullptr);
    t->work->value = HallDento;
    t->work->position = PlayerTaskWorks[0]->position;
    // Only x lies below the limit. At the clamped value of -1 the first collision shape's a comes
    // out as exactly 0, as checked below.
    t->work->scale = {-3.0f, 0.0f, 1.0f};
    t->exec(t);
    EXPECT_EQ(t->work->scale.x, -1.0f);
    ASSERT_NE(t->work->collision, nullptr);
    EXPECT_EQ(t->work->collision->shapes[0].a, 0.0f);
    FreeTask(t);
}

TEST(LumbrioRoutines, TheGemsReachIs10ForCharacter0And14ForTheOthers) {
    struct Case {
        int32_t character;
        float distance;
        int32_t touched;
    };
    // Each reach is bracketed by a distance one under and one over it: 9 and 11 around 10, 13 and
    // 15 around 14. The character is chosen when a stage is set up, so every row gets a new one.
    const Case kCases[] = {{0, 9.0f, 1}, {0, 11.0f, 0}, {2, 13.0f, 1}, {2, 15.0f, 0}};
    for (const Case& c : kCases) {
        Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kLumbrioWait);
        Task* gem = CreateTask(kTaskFlagTaskWork, 3, GoalGemExec);
        ASSERT_NE(gem, nullptr);
        const VECTOR& p = PlayerTaskWorks[0]->position;
        // The reach is measured from the player's body centre.
        gem->work->position = {p.x + c.distance, p.y + (PlayerWorks[0]->params.centreHeight), p.z};
        // With the gem level with the body centre, the whole distance lies along x and equals the
        // number in the row. The touch test is called directly, without the gem's own exec.
        EXPECT_EQ(CheckGoalGemTouch(gem), c.touched) << c.character << " " << c.distance;
        FreeTask(gem);
    }
}

TEST(LumbrioRoutines, DebrisPiecesFlyLandBurnAndGo) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    OBJECT* tree = BuildFigure(5, 0xFF808080u, 20.0f);
    EXPECT_EQ(CountDebrisNodes(tree), 5);
    // A copy of the root alone, so the flag set on it leaves the real tree at five pieces. Its
    // links still lead to the same children, which the flag makes the count pass over.
    OBJECT lone = *tree;
    lone.flags |= 0x10; // skip children: one piece
    EXPECT_EQ(CountDebrisNodes(&lone), 1);
    // Cleared first, so that fields not named below are zero.
    DebrisTemplate shape{};
    shape.root = tree;
    shape.baseVelocity = {0.0f, 0.3f, 0.0f};
    shape.gravity = {0.0f, -0.08f, 0.0f};
    shape.reach = 300.0f;
    shape.spread = 0.2f;
    shape.spinDivisor = 8.0f;
    shape.outward = 0.4f;
    shape.drag = 0.96f;
    shape.smokeBase = 0.05f;
    shape.sizeFactor = 0.1f;
    // The tree stands 0.05 above the break's ground: its pieces start at ground + 0.1 at least.
    const VECTOR at{0.0f, -tree->pos.y + 0.05f, 0.0f};
    const ANGLE3 still{0, 0, 0};
    const VECTOR none{0.0f, 0.0f, 0.0f};
    Task* task = SpawnDebris(&at, &still, &none, &none, 0.0f, &shape);
    ASSERT_NE(task, nullptr);
    auto* debris = static_cast<Debris*>(task->work->user0.p);
    ASSERT_NE(debris, nullptr);
    ASSERT_EQ(debris->count, 5);
    // The tree was placed 0.05 above the ground, under the least starting height, so the piece
    // must have been lifted to 0.1. The small allowance is for float rounding.
    EXPECT_GE(debris->pieces[0].position.y, 0.1f - 1e-4f);
    // Every piece lands within a few hundred frames, burns 41 frames and goes; then the task ends.
    int frames = 0;
    while (task->exec == DebrisExec && frames < 600) {
        DebrisExec(task);
        ++frames;
    }
    EXPECT_NE(task->exec, DebrisExec) << "still alive after 600 frames";
    // The task has given up its exec but has not been freed, so its pieces can still be read here.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_NE(debris->pieces[i].state & DebrisDead, 0u) << i;
}

TEST(LumbrioRoutines, ASparkleFadesInBeforeItGrows) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    static const LumbrioSparkleEmitter kEmitter{
        1.0f, 0.1f, 0.5f, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.2f, {1.0f, 1.0f, 1.0f}};
    SpriteTask* s = SpawnLumbrioSparkle(&kEmitter);
    ASSERT_NE(s, nullptr);
    // The sparkle starts at 0.05 and gains as much on each update, so three updates bring it to
    // 0.20, the emitter's full value. Its scale stays at 1.0 until then and only afterwards grows
    // by 0.1 an update.
    EXPECT_FLOAT_EQ(s->alpha, 0.05f);
    for (float expected : {0.10f, 0.15f, 0.20f}) {
        LumbrioSparkleUpdate(s, nullptr);
        EXPECT_FLOAT_EQ(s->alpha, expected);
        EXPECT_FLOAT_EQ(s->scale, 1.0f);
    }
    LumbrioSparkleUpdate(s, nullptr);
    EXPECT_FLOAT_EQ(s->scale, 1.1f) << "grows once fully faded in";
    // Past picture 7 it fades out and ends.
    for (int i = 0; i < 40 && s->exec != nullptr; ++i)
        LumbrioSparkleUpdate(s, nullptr);
    EXPECT_EQ(s->exec, nullptr);
}

TEST(LumbrioRoutines, BonusTimersShowTensAndUnitsOfSeconds) {
    // The input is in frames, 60 to a second, with the remainder dropped: 5999 / 60 = 99 shows 9
    // and 9, 599 / 60 = 9 shows 0 and 9, and 59 shows 0 and 0.
    const int kCases[][3] = {{5999, 9, 9}, {600, 1, 0}, {599, 0, 9}, {59, 0, 0}, {1800, 3, 0}};
    for (const auto& c : kCases) {
        EXPECT_EQ(BonusTimerTens(c[0]), c[1]) << c[0];
        EXPECT_EQ(BonusTimerUnits(c[0]), c[2]) << c[0];
    }
    // The result is a mask and can hold more than one bit, as it does for 3.
    EXPECT_EQ(BonusTimerModeBit(3), 0x800001u);
    EXPECT_EQ(BonusTimerModeBit(7), 0x20000u);
}

TEST(LumbrioRoutines, SlotTimersEndTheirModeAndTheRingSymbolScattersRings) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    // One frame left: it ends on its next run and its mode bit goes.
    Task* last = CreateTask(kTaskFlagTaskWork, 3, SlotBonusTimerExec<4>);
    ASSERT_NE(last, nullptr);
    last->work->userWord = 1;
    // The mode bit is set by hand because only the timer is made here, not whatever starts the
    // mode.
    PinballState.flags |= BonusTimerModeBit(4);
    SlotBonusTimerExec<4>(last);
    EXPECT_NE(last->exec, SlotBonusTimerExec<4>);
    EXPECT_EQ(PinballState.flags & BonusTimerModeBit(4), 0u);
    // Symbol 1: its first run makes the 16 rings and the 20-ring payout.
    Task* rings = CreateTask(kTaskFlagTaskWork, 3, SlotBonusTimerExec<1>);
    ASSERT_NE(rings, nullptr);
    rings->work->userWord = 300;
    SlotBonusTimerExec<1>(rings);
    int children = 0;
    for (const Task* c = rings->child; c != nullptr; c = c->next)
        ++children;
    EXPECT_EQ(children, 16);
    // Each stands its height above the land under it (the felt's plane, carried on beside the rails).
    for (const Task* c = rings->child; c != nullptr; c = c->next) {
        const VECTOR& at = c->work->position;
        EXPECT_NEAR(at.y - GetGroundHeight(at.x, at.y, at.z, nullptr), 5.55f, 0.01f) << at.x << ", " << at.z;
    }
    EXPECT_NE(PinballState.flags & 0x1800u, 0u) << "both ring fountains asked to fire";
    // The run that makes the rings also counts as one of the timer's frames: 300 - 1 = 299. The
    // five stepped frames below then bring it to 294.
    EXPECT_EQ(rings->work->userWord, 299);
    stage.StepLogicFrames(5); // the rings run under their timer
    EXPECT_EQ(rings->work->userWord, 294);
    EXPECT_NE(rings->child, nullptr);
}

TEST(LumbrioRoutines, FreeingACardTimerClearsEveryHandBit) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 3, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    Task* timer = CreateTask(kTaskFlagTaskWork, 3, CardBonusTimerExec<6>);
    ASSERT_NE(timer, nullptr);
    timer->work->userWord = 100;
    // The destructor is put in place by the timer's first run, so that run has to come before the
    // task is freed.
    CardBonusTimerExec<6>(timer);
    EXPECT_EQ(timer->destructor, CardBonusTimerDestroy);
    // All four bits are raised, and freeing this one timer must take every one of them down.
    PinballState.flags |= 0xF0000u;
    FreeTask(timer);
    EXPECT_EQ(PinballState.flags & 0xF0000u, 0u);
}

} // namespace

namespace {

// Every object task of the level's list and its children, with where it stands.
void CollectPieces(const Task* task, std::vector<const Task*>& out) {
    // Siblings are followed by the loop and children by recursion. A task without work is not
    // listed, but its children are still visited.
    for (; task != nullptr; task = task->next) {
        if (task->work != nullptr) out.push_back(task);
        CollectPieces(task->child, out);
    }
}

// Land on the vertical line through the point: probed from just above the felt's plane there, which
// falls from 30 at z -40 by 0.08 a unit of z.
bool OverLand(const VECTOR& at) {
    // At z 60, for example, the felt lies at 30 - 0.08 x 100 = 22 and the probe starts from 27. A
    // piece's own height plays no part, so one that stands high over the table is judged by the
    // same land as a low one.
    const float felt = 30.0f - 0.08f * (at.z + 40.0f);
    return GetGroundHeight(at.x, felt + 5.0f, at.z, nullptr) != kNoGround;
}

} // namespace

TEST(LumbrioRoutines, EveryPieceOfTheFirstTableStandsOverLand) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    // The ring symbol's rings stand along the ramps and the table's right side.
    Task* rings = CreateTask(kTaskFlagTaskWork, 3, SlotBonusTimerExec<1>);
    ASSERT_NE(rings, nullptr);
    rings->work->userWord = 300;
    SlotBonusTimerExec<1>(rings);
    std::vector<const Task*> pieces;
    CollectPieces(FirstTaskOfLevel(3), pieces);
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    ASSERT_GT(pieces.size(), 60u);
    for (const Task* t : pieces) {
        const VECTOR& at = t->work->position;
        EXPECT_TRUE(OverLand(at)) << at.x << ", " << at.y << ", " << at.z;
    }
    // The drain stays open beyond the felt's low end.
    EXPECT_FALSE(OverLand({9.0f, 0.0f, 170.0f}));
    // The status lamps lie their height above the land under them (the felt lamps just above it).
    Task* lamps = nullptr;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr && lamps == nullptr; t = t->next)
        if (t->exec == RunChildTasks && StatusLamp(t, 18) != nullptr) lamps = t;
    ASSERT_NE(lamps, nullptr);
    for (int n = 0; n < 19; ++n) {
        const VECTOR& at = StatusLamp(lamps, n)->work->position;
        // Taking off the height and adding 0.25 starts the probe a quarter unit above the land
        // expected there. For a lamp at height 0.5 that is just below the lamp itself.
        const float height = n < 3 ? 63.0f : 0.5f; // probed from just above the felt (a roller lies over one)
        EXPECT_NEAR(at.y - GetGroundHeight(at.x, at.y - height + 0.25f, at.z, nullptr), height, 0.01f) << n;
    }
}

TEST(LumbrioRoutines, SlotTimersHoldThroughAReplayAndDrawOnlyInTheWholeTableView) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioWait);
    Task* timer = CreateTask(kTaskFlagTaskWork, 3, SlotBonusTimerExec<2>);
    ASSERT_NE(timer, nullptr);
    timer->work->userWord = 1000;
    PinballState.flags |= BonusTimerModeBit(2) | 0x8000000u;
    stage.StepLogicFrames(3);
    EXPECT_EQ(timer->work->userWord, 1000) << "held while the replay bit is set";
    PinballState.flags &= ~0x8000000u;
    SpriteCounter digits(GetLumbrioArt().timerDigits->anim);
    // The counter is a local object, so the earlier back end is kept and put back before the test
    // returns.
    DrawBackEnd* previous = SetDrawBackEnd(&digits);
    struct Case {
        uint8_t preset;
        bool drawn;
    };
    // Only 0x80 exactly draws the digits. 0x81 and 0x88 contain the same bit and still draw
    // nothing, so the preset must be compared as a whole.
    for (const Case c : {Case{0x80, true}, Case{0x81, false}, Case{0x00, false}, Case{0x88, false}}) {
        PinballState.cameraPreset = c.preset;
        stage.StepLogicFrames(1);
        EXPECT_EQ(digits.Take() > 0, c.drawn) << int(c.preset);
    }
    SetDrawBackEnd(previous);
    // The three held frames cost nothing and the four after them one each, drawn or not: 1000 - 4
    // = 996.
    EXPECT_EQ(timer->work->userWord, 996);
}

namespace {

// The level's ramp lift standing at `at`.
Task* LiftAt(const VECTOR& at) {
    // The two lifts are told apart by x alone. The comparison is exact, so it finds a lift only
    // when its x is the very value asked for.
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->work != nullptr && RampLiftSensor(t) != nullptr && t->work->position.x == at.x) return t;
    return nullptr;
}

} // namespace

// A fast ball sent up either ramp rides its return, falls from the return's end through the jackpot
// sensor (20 rings) and lands on the felt, then rolls on down the table: it is neither held by a piece
// nor left under or on top of anything.
TEST(LumbrioRoutines, ABallOffEitherReturnLandsOnTheFeltAndRollsOn) {
    for (const VECTOR& liftAt : {kRampLiftLeft, kRampLiftRight}) {
        Stage stage(StageSetup{.level = kLumbrioLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kLumbrioWait);
        Task* lift = LiftAt(liftAt);
        ASSERT_NE(lift, nullptr) << liftAt.x;
        const PathRecord* ramp =
            GetPinballPath(liftAt.x == kRampLiftLeft.x ? PinballPath::kRampLeft : PinballPath::kRampRight);
        // The ball is set down on the ramp path's first point and kicked from there, so the test
        // does not depend on a shot made from the table.
        const VECTOR& gate = ramp->points[0].position;
        SetPlayerPosition(0, gate.x, gate.y, gate.z);
        PinballKick(8.0f, 0);
        int frames = 0;
        for (; GetRampLiftMode(lift) != RampLiftMode::kFalling && frames < 600; ++frames)
            stage.StepLogicFrames(1);
        ASSERT_EQ(GetRampLiftMode(lift), RampLiftMode::kFalling) << liftAt.x;
        // Taken while the ball is still falling, before the sensor's reward, and compared at the
        // very end.
        const int rings = stage.Last().rings;
        for (frames = 0; GetRampLiftMode(lift) == RampLiftMode::kFalling && frames < 100; ++frames)
            stage.StepLogicFrames(1);
        ASSERT_EQ(GetRampLiftMode(lift), RampLiftMode::kWaiting) << liftAt.x;
        // A copy and not a reference, since the player's position goes on changing while the ball
        // rolls.
        const VECTOR landed = PlayerTaskWorks[0]->position;
        float lowest = 1e9f, furthest = landed.z;
        // Stops at z 150, short of the open drain, so that the heights are measured over the felt
        // only.
        for (frames = 0; frames < 150 && PlayerTaskWorks[0]->position.z < 150.0f; ++frames) {
            stage.StepLogicFrames(1);
            const VECTOR& at = PlayerTaskWorks[0]->position;
            // Height above the felt's plane at the ball's own z. The least value must come within
            // 1 of the plane: lower means the ball went through, higher means it stayed on top of
            // something.
            lowest = std::fmin(lowest, at.y - (30.0f - 0.08f * (at.z + 40.0f)));
            furthest = std::fmax(furthest, at.z);
        }
        EXPECT_GT(lowest, -1.0f) << liftAt.x << ": below the felt";
        EXPECT_LT(lowest, 1.0f) << liftAt.x << ": never on the felt";
        EXPECT_GT(furthest, landed.z + 20.0f) << liftAt.x << ": did not roll on";
        // Gives the reward more time to be paid out before the rings are compared. The check
        // allows more than 20, since the ball may earn others on its way.
        stage.StepLogicFrames(60);
        EXPECT_GE(stage.Last().rings - rings, 20) << liftAt.x;
    }
}
