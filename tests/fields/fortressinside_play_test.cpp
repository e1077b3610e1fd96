// The fortress inside played headless through the stage harness: the hint actor of act 3 and the
// cutscene hooks, the detail setting taken at the act set-up, the pause map's areas, the act-4
// reservoir, the warp pad's contact count and rings, and the scene-change volume's destinations.
#include "fenwold/debugtext.h"
#include "fields/fieldentry.h"
#include "fields/fieldmap.h"
#include "fields/fortress/fifield.h"
#include "fields/fortress/fihints.h"
#include "fields/fortress/fiwarp.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kFortressinsidePlayLevel = 32;

// Searches levels 0 to 6 and gives the first match, or null. Child lists are not searched.
Task* FindTask(TaskFunc exec) {
    for (int level = 0; level < 7; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(FortressInsidePlay, OnlyActThreeHasAHintActorAndCutscenesTakeItAway) {
    for (int32_t act = 0; act < kFIActs; ++act) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = kFortressinsidePlayLevel, .act = act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(200);
        EXPECT_EQ(FKInsideHintCount(), act == kFIHintAct ? 1 : 0) << act;
        if (act != kFIHintAct) continue;
        // The live task count is the baseline for the hooks: ending the hint must remove exactly
        // one task, not merely its list entry, and starting it twice must come back to this number
        // instead of one above it.
        const int live = CountLiveTasks();
        RunFieldEventHook(kFortressinsidePlayLevel, 0);
        EXPECT_EQ(FKInsideHintCount(), 0);
        EXPECT_EQ(CountLiveTasks(), live - 1);
        RunFieldEventHook(kFortressinsidePlayLevel, 1);
        RunFieldEventHook(kFortressinsidePlayLevel, 1); // a second start frees the listed actor first
        EXPECT_EQ(FKInsideHintCount(), 1);
        EXPECT_EQ(CountLiveTasks(), live);
    }
}

TEST(FortressInsidePlay, TheDetailSettingTakesEffectAtTheNextActSetup) {
    SetEntrance(0);
    // Set before the stage is built, because the act's set-up is what reads it.
    ClipLevel = 0;
    Stage stage(StageSetup{.level = kFortressinsidePlayLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(250);
    EXPECT_FLOAT_EQ(StageViewSettings.clipFar, -1000.0f);
    EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, -2000.0f);
    EXPECT_FLOAT_EQ(LevelFog.farZ, 944.0f);
    // Changed in mid-act on purpose: the view values must not move until the next act is set up.
    ClipLevel = 2;
    stage.Step(30);
    EXPECT_FLOAT_EQ(StageViewSettings.clipFar, -1000.0f) << "the act's pair stays until its next set-up";
    SetEntrance(0);
    GoToLevelAct(kFortressinsidePlayLevel, 2);
    stage.Step(300);
    // Asserted first, since without the act change the clip distance below would still be the old
    // act's.
    ASSERT_EQ(GetGameState().act, 2);
    EXPECT_FLOAT_EQ(StageViewSettings.clipFar, -200.0f);
    ClipLevel = 0;
}

TEST(FortressInsidePlay, ThePauseMapHasAreasZeroToFive) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = kFortressinsidePlayLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(60);
    EXPECT_EQ(FKInsideMapLoad(6), 0);
    // Area 6 has just been refused, so this draw has nothing loaded behind it and must simply
    // return. Nothing is freed for it, whereas area 5 is loaded, drawn and freed in that order.
    FKInsideMapDraw(6, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(FKInsideMapLoad(5), 1);
    FKInsideMapDraw(5, 0.0f, 0.0f, 0.0f);
    FKInsideMapFree(5);
}

TEST(FortressInsidePlay, TheReservoirRunsOnlyWithItsFlag) {
    for (const bool full : {false, true}) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = kFortressinsidePlayLevel, .act = kFIReservoirAct, .character = 0});
        ASSERT_TRUE(stage.Ready());
        // Set before the stage is stepped, so the reservoir's first frames already see it.
        if (full) SetEventFlag(kFIFlagReservoirFull);
        stage.Step(150);
        Task* reservoir = FKInsideSceneTask(0);
        ASSERT_NE(reservoir, nullptr);
        EXPECT_EQ(reservoir->work->mode, full ? FIReservoirFull : FIReservoirEmpty);
        // Only the full reservoir has a display function; the empty one keeps its task but draws
        // nothing.
        EXPECT_EQ(reservoir->display != nullptr, full);
        const int32_t before = FKInsideReservoirFrame(reservoir);
        stage.StepLogicFrames(4);
        // The texture moves on every second logic frame, so 4 steps add 2, and from 13 it wraps to
        // (13 + 2) % 14 = 1. An empty reservoir stays at frame 0.
        EXPECT_EQ(FKInsideReservoirFrame(reservoir), full ? (before + 2) % 14 : 0) << full;
        if (full) ClearEventFlag(kFIFlagReservoirFull);
    }
}

// Does not check for a missing player, so callers must first know that player 1 exists.
void PutPlayer(float x, float y, float z) {
    PlayerTaskWorks[0]->position = {x, y, z};
}

TEST(FortressInsidePlay, TheWarpNeedsFiftyOneFramesOfContactThenMakesFiveRingsAndLeaves) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = kFortressinsidePlayLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    Task* pad = FindTask(EggWarpExec);
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR on = pad->work->position;
    PutPlayer(on.x, on.y + 4.49f, on.z);
    stage.StepLogicFrames(40);
    EXPECT_EQ(pad->work->mode, FIWarpWaiting);
    PutPlayer(0.0f, 0.0f, -100.0f); // one frame off the pad
    stage.StepLogicFrames(1);
    PutPlayer(on.x, on.y + 4.49f, on.z);
    // 40 + 49 = 89 frames of contact in total, well past the 51 needed, so a pad still waiting
    // here proves that the single frame off it reset the count.
    stage.StepLogicFrames(49);
    EXPECT_EQ(pad->work->mode, FIWarpWaiting) << "stepping off restarted the count";
    int32_t frames = 0;
    while (pad->work->mode == FIWarpWaiting && frames < 10) {
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(pad->work->mode, FIWarpStopping);
    // 49 + 2 makes the 51st frame of contact; the third leaves room for one frame of delay.
    EXPECT_LE(frames, 3);
    std::vector<int32_t> ringFrames;
    // Taken before the loop, so rings that already exist are not counted as new.
    int32_t rings = FKInsideLightRingCount();
    for (int32_t f = 0; f < 200 && pad->work->mode != FIWarpLeaving; ++f) {
        stage.StepLogicFrames(1);
        // Records the frame of each change in the count. Five rings 21 frames apart span 84
        // frames, well inside the limit of 200.
        if (FKInsideLightRingCount() != rings) ringFrames.push_back(f);
        rings = FKInsideLightRingCount();
    }
    ASSERT_EQ(ringFrames.size(), 5u);
    for (size_t i = 1; i < ringFrames.size(); ++i)
        EXPECT_EQ(ringFrames[i] - ringFrames[i - 1], 21) << i;
    // The pad asks for the new level only after entering FIWarpLeaving, so it gets two more
    // frames.
    stage.StepLogicFrames(2);
    EXPECT_EQ(GetNextLevelAct(), kFIWarpLevel << 8);
    EXPECT_EQ(GetEntrance(0), 0);
}

TEST(FortressInsidePlay, TheSceneChangeLeadsWhereItsCodeSays) {
    struct Case {
        int32_t character, code;
        bool destinationFlag;
        bool fires;
        int32_t next; // level << 8 | act asked for; 0 none
    };
    // Firing and having a destination are separate: character 2 with 0x200 and code 0x77 both fire
    // but ask for no level. Requests are packed, so level 32 act 2 is 32 << 8 | 2 = 8194.
    const Case cases[] = {
        {0, 0x32, false, true, kFortressinsidePlayLevel << 8 | 2},
        {0, 0x35, false, true, kFortressinsidePlayLevel << 8 | 5},
        {5, 0x200, false, true, 12 << 8 | 0},
        {7, 0x200, false, true, 12 << 8 | 0},
        {6, 0x200, false, true, 12 << 8 | 2},
        {2, 0x200, false, true, 0},
        {0, 0x77, false, true, 0},
        {0, 0x12, false, false, 0},
        {0, 0x12, true, true, 0},
        {0, 0x22, true, false, 0},
    };
    // Indexed by character, with -1 where there is no flag. It is read only for cases with
    // destinationFlag set, and those all use character 0, so -1 never reaches SetEventFlag.
    const int32_t flags[8] = {145, -1, 208, 268, -1, 330, 392, 457};
    for (const Case& c : cases) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = kFortressinsidePlayLevel, .act = 0, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(150);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        if (c.destinationFlag) SetEventFlag(flags[c.character]);
        GetGameState().nextLevel = GetGameState().nextAct = 0;
        // 9 differs from the volume's own entrance 3, so the check below can tell an entrance that
        // was set from one left alone.
        SetEntrance(9);
        Task* volume = CreateTask(kTaskFlagTaskWork, 2, ObjectSceneChangeInside);
        volume->work->position = PlayerTaskWorks[0]->position;
        // The volume takes its parameters from its angle: x holds the code and z the entrance to
        // set when it fires.
        volume->work->angle = {c.code, 0, 3};
        volume->work->scale = {30.0f, 20.0f, 0.0f};
        stage.StepLogicFrames(2);
        EXPECT_EQ(volume->work->mode, c.fires ? 1 : 0) << c.character << " " << c.code;
        EXPECT_EQ(GetEntrance(0), c.fires ? 3 : 9) << c.code;
        EXPECT_EQ(GetNextLevelAct(), c.next) << c.character << " " << c.code;
        if (c.code == 0x77) {
            EXPECT_NE(std::string(DebugPrintLastMessage()).find("0x77"), std::string::npos);
        }
        // Flag and entrance are put back, since the next case starts a new stage and must not
        // inherit them.
        if (c.destinationFlag) ClearEventFlag(flags[c.character]);
        SetEntrance(0);
    }
}

} // namespace
