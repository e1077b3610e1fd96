#include "stagemode.h"

#include "Advertise/hud.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "content/testlevel.h"
#include "fenwold/sysrecords.h"
#include "leveltables.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "pad.h"
#include "setmanager.h"
#include "stagefixture.h"

namespace {

class StageModeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStageWorld();
        // The test level's land, as the start-up tables give it: the player stands and stays on it.
        static LANDTABLE* const lands[kTestLevelActs] = {BuildTestLevelLand(0), BuildTestLevelLand(1),
                                                         BuildTestLevelLand(2)};
        for (int32_t act = 0; act < kTestLevelActs; ++act)
            LevelLandTables[kTestLevel * kLandTableActs + act] = lands[act];
        ResetLives();
        // The menu mode reloads lives from the save record's slots.
        for (int8_t& slot : GetSaveData().lives)
            slot = 4;
        ModeWord = kTopModeStoryStage;
        GetFrameEndState() = FrameEndState{};
        SetFrameRateMode(1, 1);
    }
    void TearDown() override {
        ModeWord = kTopModeStart;
        ReleaseSetFile();
        ReleaseCamFile();
    }
    void SetLives(int32_t n) { AddLives(n - GetLives()); }
    int16_t Mode() { return GetGameState().stageMode; }
    // Steps the machine until it leaves its current state (a fade runs for some frames); the last result.
    int32_t StepOutOfMode() {
        const int16_t mode = Mode();
        int32_t result = 0;
        for (int i = 0; i < 200 && Mode() == mode; ++i)
            result = StageModeStep();
        return result;
    }
};

TEST_F(StageModeTest, LosingTheLastLife) {
    struct Case {
        int32_t topMode;
        int16_t afterRequest;
        int16_t afterFade;
    };
    // Outside the menu stage mode the game-over screen follows; there the fade leads back to the menus.
    const Case kCases[] = {{kTopModeStoryStage, kStageModeGameOver, kStageModeGameOverPrepare},
                           {kTopModeMenuStage, kStageModeDeath, kStageModeToMenusFromPause}};
    for (const Case& c : kCases) {
        SetUp();
        ModeWord = c.topMode;
        GetGameState().level = 1;
        GetGameState().stageMode = kStageModePlay;
        SetLives(0);
        GetSaveData().lives[0] = 0; // the menu mode's stored lives of character 0
        RequestStageEnd(kStageEndLifeLost);
        EXPECT_EQ(StageModeStep(), 0);
        EXPECT_EQ(Mode(), c.afterRequest) << "mode " << c.topMode;
        EXPECT_EQ(GetStageEndRequest(), 0);
        EXPECT_EQ(StepOutOfMode(), 0);
        EXPECT_EQ(Mode(), c.afterFade) << "mode " << c.topMode;
    }
}

TEST_F(StageModeTest, BossFromTheMenusRestartsWithoutLosingALife) {
    ModeWord = kTopModeMenuStage;
    GetGameState().level = 16;
    GetGameState().stageMode = kStageModePlay;
    RequestStageEnd(kStageEndLifeLost);
    StageModeStep();
    StepOutOfMode();
    EXPECT_EQ(Mode(), kStageModeRestartFade);
    EXPECT_EQ(GetLives(), 4);
    EXPECT_EQ(GetRetryCount(), 1);
}

TEST_F(StageModeTest, RestartCostsALifeExceptInTheCartRace) {
    for (int level : {1, 35}) {
        SetUp();
        GetGameState().level = static_cast<int16_t>(level);
        GetGameState().stageMode = kStageModePlay;
        RequestStageRestart();
        StageModeStep();
        EXPECT_EQ(Mode(), kStageModeRestartRequest);
        StepOutOfMode();
        EXPECT_EQ(Mode(), kStageModeRestartFade);
        EXPECT_EQ(GetLives(), level == 35 ? 4 : 3) << level;
    }
}

TEST_F(StageModeTest, ClearOfALaterActOfTheCartRaceLeavesForTheMenus) {
    GetGameState().level = 35;
    GetGameState().act = 1;
    GetGameState().stageMode = kStageModePlay;
    RequestStageEnd(kStageEndClear);
    StageModeStep();
    EXPECT_EQ(Mode(), kStageModeClear);
    StepOutOfMode();
    EXPECT_EQ(Mode(), kStageModeToMenus);
    EXPECT_EQ(StageModeStep(), kStageStepToMenus);
}

TEST_F(StageModeTest, AStateOutsideTheTableBecomesNextLevel) {
    GetGameState().stageMode = kStageModeLast + 1;
    EXPECT_EQ(StageModeStep(), 0);
    EXPECT_EQ(Mode(), kStageModeNextLevel);
    GetGameState().stageMode = -3;
    EXPECT_EQ(FieldModeStep(), 0);
    EXPECT_EQ(Mode(), kStageModeNextLevel);
}

// Records the pressed word of pad 0 at every logic step and presses START during the first.
uint32_t g_seenPressed[6];
int g_stepsRun;
void PressRecorder(Task*) {
    g_seenPressed[g_stepsRun] = PortPads[0].pressed;
    if (g_stepsRun == 0) GetPortRecordByPeripheral(0)->held |= 0x8;
    ++g_stepsRun;
}

TEST_F(StageModeTest, APressBetweenLogicStepsIsSeenByTheLaterSteps) {
    ASSERT_NE(GetPortRecordByPeripheral(0), nullptr);
    GetPortRecordByPeripheral(0)->held = 0;
    ReadKeyboardToPads();
    ReadKeyboardToPads();
    ASSERT_EQ(PortPads[0].pressed, 0u);
    CreateTask(0, 0, PressRecorder);
    g_stepsRun = 0;
    GetFrameEndState().logicFramesDue = 2;
    RunLogicSteps();
    ASSERT_EQ(g_stepsRun, 3);
    EXPECT_EQ(g_seenPressed[0] & 0x8, 0u);
    EXPECT_NE(g_seenPressed[1] & 0x8, 0u);
    EXPECT_NE(g_seenPressed[2] & 0x8, 0u);
    EXPECT_NE(PortPads[0].pressed & 0x8, 0u) << "the merged presses are stored back";
    EXPECT_EQ(GetFrameEndState().logicFramesDue, 0);
    GetPortRecordByPeripheral(0)->held = 0;
}

TEST_F(StageModeTest, LogicStepsAreCappedAtSix) {
    CreateTask(0, 0, [](Task*) { ++g_stepsRun; });
    g_stepsRun = 0;
    GetFrameEndState().logicFramesDue = 40;
    RunLogicSteps();
    EXPECT_EQ(g_stepsRun, 6);
}

// Plays the test level from the stage machine's idle state until the step returns, counting the frames
// in which placed objects were alive.
struct LevelRun {
    int32_t result = 0;
    int frames = 0;
    int framesWithObjects = 0;
};
LevelRun PlayTestLevel() {
    LevelRun run;
    for (; run.frames < 2000 && run.result == 0; ++run.frames) {
        run.result = StageModeStep();
        const SetStatusTable& t = GetSetStatusTable();
        for (int i = 0; i < t.count; ++i) {
            if (t.entries[i].flags & kSetStatusSpawned) {
                ++run.framesWithObjects;
                break;
            }
        }
    }
    return run;
}

TEST_F(StageModeTest, MenuStageLoadsSpawnsAndReturnsToTheMenus) {
    ModeWord = kTopModeMenuStage;
    SetLevelAct(kTestLevel, 0);
    SetCharacterRaw(0);
    StageStateReset();
    LevelRun run = PlayTestLevel();
    EXPECT_EQ(run.result, kStageStepToMenus);
    EXPECT_GT(run.framesWithObjects, 150);
    EXPECT_EQ(Mode(), kStageModeIdle);
    EXPECT_EQ(GetStoryProgress().clearCounts[0][kTestLevel], 1);
    EXPECT_EQ(LastClearedLevel(), kTestLevel) << "kept for the menus";
    EXPECT_EQ(PlayerTaskWorks[0], nullptr) << "the stage was released";
}

TEST_F(StageModeTest, StoryStageClearGoesOnToTheField) {
    ModeWord = kTopModeStoryStage;
    SetLevelAct(kTestLevel, 0);
    SetCharacterRaw(0);
    StageStateReset();
    LevelRun run = PlayTestLevel();
    EXPECT_EQ(run.result, kLevelClassField) << "the level class of the hub field that follows";
    EXPECT_EQ(GetGameState().level, 26);
    EXPECT_EQ(GetGameState().previousLevel, kTestLevel);
}

} // namespace

namespace {

// A stage from the menus through the top-level machine: the stage loads, objects spawn, the goal clears
// it, the result screen runs, and the machine returns to the menu entry, after a stage.
TEST_F(StageModeTest, ModeDispatchRunsAStageFromTheMenusAndGoesBack) {
    SetLevelAct(kTestLevel, 0);
    SetCharacterRaw(0);
    StageStateReset();
    ModeWord = kTopModeMenuStage;
    int frames = 0;
    bool spawned = false;
    while (ModeWord == kTopModeMenuStage && frames < 2000) {
        ModeDispatch();
        ++frames;
        const SetStatusTable& t = GetSetStatusTable();
        for (int i = 0; i < t.count; ++i)
            spawned = spawned || (t.entries[i].flags & kSetStatusSpawned) != 0;
    }
    EXPECT_EQ(ModeWord, kTopModeMenuEntry);
    EXPECT_EQ(ModeArgument, kMenuEntryAfterStage);
    EXPECT_TRUE(spawned);
    EXPECT_LT(frames, 1600); // the result screen's tally and emblem award come before the stage end
}

} // namespace
