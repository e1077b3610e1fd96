// Level 5's stage control through the stage harness: the act change at the change point (character 0
// only), character 2's stage end, the view tables, the background's clip and colour, and act 2's updraft.
#include "stages/kaldreth.h"

#include "content/kaldreth.h"
#include "fenwold/display.h"
#include "gamestate.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "music.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageharness.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/levelstate.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kKaldrethWait = 220; // the title card and the fade

// Follows only the next links, so children of the listed tasks are not counted.
int CountTasksOfLevel(int level) {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
        ++n;
    return n;
}

// A slot counts only while it has frames left. An id still standing in a spent or stopped slot is
// therefore not taken for a sound, which the check that 966 was stopped relies on.
bool SoundQueuedKaldreth(int32_t id) {
    for (int32_t i = 0; i < kSoundQueueSize; ++i)
        if (GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0) return true;
    return false;
}

Task* Background() {
    for (Task* t = FirstTaskOfLevel(1); t != nullptr; t = t->next)
        if (t->exec == KaldrethBackgroundExec) return t;
    return nullptr;
}

// One frame of one logic step (the harness's frame clock may otherwise give a frame two).
void OneLogicStep(Stage& stage) {
    // With the count of due frames at zero, the step cannot catch up with a second logic frame.
    // Tests that count frames exactly go through here.
    GetFrameEndState().logicFramesDue = 0;
    stage.Step(1);
}

// Player 0 held 15 from the change point (within 20) on the frame's logic.
void HoldAtChangePoint() {
    PlayerTaskWorks[0]->position = {kKaldrethChangePoint.x + 15.0f, kKaldrethChangePoint.y,
                                    kKaldrethChangePoint.z};
}

TEST(KaldrethStage, Character0AtTheChangePointMovesToAct1ThatFrame) {
    Stage stage(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kKaldrethWait);
    ASSERT_EQ(stage.Last().act, 0);
    EXPECT_EQ(GetRequestedBGM(), 73);
    Task* master = GetGameState().levelTask;
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(KaldrethMagmaWork, master->work);
    // Counted before the change, so a flare added by entering act 1 would show as a higher number.
    const int flares = CountTasksOfLevel(4); // the lens flare's list
    HoldAtChangePoint();
    OneLogicStep(stage);
    EXPECT_EQ(stage.Last().act, 1) << "on that frame";
    EXPECT_EQ(CountTasksOfLevel(4), flares) << "no new lens flare in act 1";
    EXPECT_TRUE(SoundQueuedKaldreth(968));
    EXPECT_FALSE(SoundQueuedKaldreth(966)) << "the act change stopped act 0's ambience";
    // The music starter counts its delay of 3 below 0 on its fourth run, one run per logic frame.
    int frames = 0;
    // The delay goes 3, 2, 1, 0, -1, and the music is requested on the run that passes below 0,
    // the fourth. The cap of 10 turns music that never starts into a failed check and not an
    // endless loop.
    while (GetRequestedBGM() != 74 && frames < 10) {
        OneLogicStep(stage);
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "the music starter's delay";
    stage.Step(2);
    // Starting at 1, which is not the expected opaque black, makes a corner that was never written
    // fail the checks.
    uint32_t tl = 1, tr = 1, bottom = 1;
    hxGetBackgroundColors(&tl, &tr, &bottom);
    EXPECT_EQ(tl, 0xFF000000u);
    EXPECT_EQ(bottom, 0xFF000000u);
    EXPECT_EQ(Background()->work->mode, 4) << "the background's act-1 group";
    EXPECT_EQ(StageViewSettings.skyClipFar, -8500.0f);
    EXPECT_EQ(LevelFog.farZ, 4346.0f);
}

TEST(KaldrethStage, OtherCharactersNeverChangeTheActThere) {
    for (int32_t character : {5, 7}) {
        Stage stage(StageSetup{.level = kKaldrethLevel, .act = 0, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kKaldrethWait);
        // Character 0 changes act on a single such frame, so five of them leave room for a late
        // change to show. The position is set again each time because the player's own movement
        // could carry it out of reach.
        for (int i = 0; i < 5; ++i) {
            HoldAtChangePoint();
            stage.Step(1);
        }
        EXPECT_EQ(stage.Last().act, 0) << character;
    }
}

TEST(KaldrethStage, Character2EndsTheStageInTheMastersFirstFrameWithoutMusic) {
    Stage stage(StageSetup{.level = kKaldrethLevel, .act = 1, .character = 2});
    ASSERT_TRUE(stage.Ready());
    bool ended = false;
    for (int i = 0; i < kKaldrethWait && !ended; ++i) {
        stage.Step(1);
        const Task* master = GetGameState().levelTask;
        // Frames are skipped while there is no master or it still waits in its set-up mode. The
        // request is then checked once, on the first frame the master has left that mode.
        if (master == nullptr || master->work->mode == kKaldrethMasterSetup) continue;
        // The first frame the master has run in.
        EXPECT_EQ(GetStageEndRequest(), kStageEndClear);
        ended = true;
    }
    EXPECT_TRUE(ended);
    // Thirty frames are well beyond the four runs the music starter needs, so music that was
    // merely delayed would be caught too.
    for (int i = 0; i < 30; ++i) {
        stage.Step(1);
        EXPECT_NE(GetRequestedBGM(), 74);
    }
}

TEST(KaldrethStage, TheCutsceneEntryGivesAct2sFarthestFogAndTheDetailEntryComesBack) {
    Stage stage(StageSetup{.level = kKaldrethLevel, .act = 2, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kKaldrethWait);
    // ClipLevel is a global that outlives the stage, so the old value is kept and put back at the
    // end.
    const int32_t saved = ClipLevel;
    ClipLevel = 2;
    ApplyActFogForDetail(); // what the act's set-up does at detail 2
    EXPECT_EQ(LevelFog.farZ, 5053.0f);
    // Entry 0 overrides the entry chosen by detail, moving the fog's far end from 5053 to 6053,
    // until ApplyActFogForDetail chooses by ClipLevel again.
    SetActFogEntry(0);
    EXPECT_EQ(LevelFog.farZ, 6053.0f);
    EXPECT_EQ(StageViewSettings.clipFar, -2284.0f);
    ApplyActFogForDetail();
    EXPECT_EQ(LevelFog.farZ, 5053.0f);
    EXPECT_EQ(StageViewSettings.clipFar, -1100.0f);
    SetActFogEntry(3); // outside the tables: nothing changes
    EXPECT_EQ(LevelFog.farZ, 5053.0f);
    // ClipLevel must be restored before the fog is applied again, since the entry is chosen from
    // it.
    ClipLevel = saved;
    ApplyActFogForDetail();
}

// Distances are negative, so 1000 less means 1000 further away: -50000 becomes -51000 in acts 0
// and 2, and -7500 becomes -8500 in act 1.
TEST(KaldrethStage, TheBackgroundsFarClipIsTheTablesLess1000) {
    struct Case {
        int16_t act;
        int32_t character;
        float far;
    };
    for (const Case& c : {Case{0, 0, -51000.0f}, Case{1, 0, -8500.0f}, Case{2, 3, -51000.0f}}) {
        Stage stage(StageSetup{.level = kKaldrethLevel, .act = c.act, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kKaldrethWait);
        EXPECT_EQ(StageViewSettings.skyClipFar, c.far) << c.act;
        EXPECT_EQ(StageViewSettings.skyClipNear, -1.0f);
    }
}

TEST(KaldrethStage, OnSolidGroundTheAct2UpdraftDecaysBy4ToZero) {
    Stage stage(StageSetup{.level = kKaldrethLevel, .act = 2, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kKaldrethWait);
    ASSERT_NEAR(stage.Last().pos[1], kKaldrethStartAct2.y, 2.0f) << "on the ledge: " << stage.Last().text;
    ASSERT_EQ(Background()->work->mode, 7);
    HeatUpdraftLevel = 10;
    // From 10 the level falls to 6 and then 2. The next step would give -2 but stops at 0, and the
    // last one shows that it stays there.
    for (int32_t want : {6, 2, 0, 0}) {
        stage.Step(1);
        EXPECT_EQ(HeatUpdraftLevel, want);
    }
}

TEST(KaldrethStage, LowOverTheGapTheUpdraftGrowsAndPushesUp) {
    Stage stage(StageSetup{.level = kKaldrethLevel, .act = 2, .character = 3});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kKaldrethWait);
    HeatUpdraftLevel = 0;
    // The gap's bounds are distances from act 2's start toward smaller x, so the middle is
    // subtracted from the start's x below.
    const float middle = (kKaldrethGapStart + kKaldrethGapEnd) * 0.5f;
    for (int32_t want : {1, 2, 3}) {
        // Below height 150 and far above the gap's floor, every frame.
        PlayerTaskWorks[0]->position = {kKaldrethStartAct2.x - middle, 100.0f, kKaldrethStartAct2.z};
        // Cleared before each call, so the checks see what one call adds and not a running sum.
        PlayerMotionWorks[0]->push = {0.0f, 0.0f, 0.0f};
        // Called directly, without stepping the stage, so the level rises by exactly one per pass
        // and the player does not fall in between.
        KaldrethHeatUpdraft();
        EXPECT_EQ(HeatUpdraftLevel, want);
        // At level 2 this is 2 * 0.0075 * 0.25 = 0.00375. The sideways push does not depend on the
        // level: it is 51 * 0.002 = 0.102 in all three passes.
        EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->push.y, want * 0.0075f * 0.25f) << "quartered from rest";
        EXPECT_FLOAT_EQ(PlayerMotionWorks[0]->push.x, (150.0f - 99.0f) * 0.002f);
    }
    EXPECT_TRUE(SoundQueuedKaldreth(966));
}

TEST(KaldrethStage, TheMagmaRecordGoesWithTheMaster) {
    {
        // The inner block ends this stage's life, so the check after it sees what the teardown
        // leaves in the global.
        Stage stage(StageSetup{.level = kKaldrethLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kKaldrethWait);
        ASSERT_NE(KaldrethMagmaWork, nullptr);
    }
    EXPECT_EQ(KaldrethMagmaWork, nullptr);
    // A stage of another level must not bring the record back.
    Stage other(StageSetup{.level = kKaldrethLevel - 2, .act = 0, .character = 0});
    ASSERT_TRUE(other.Ready());
    other.Step(10);
    EXPECT_EQ(KaldrethMagmaWork, nullptr);
}

// Only the reset function is run, with no stage loaded. Both globals start nonzero, so a value it
// failed to clear would show.
TEST(KaldrethStage, LoadingLevel6ClearsItsSavedTilt) {
    Level6SavedTiltX = 0x1234;
    Level6SavedTiltZ = -77;
    ResetLevel6SavedTilt();
    EXPECT_EQ(Level6SavedTiltX, 0);
    EXPECT_EQ(Level6SavedTiltZ, 0);
}

} // namespace
