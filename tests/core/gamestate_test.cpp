/*
 * Exercises the state that outlives a single frame: event flags, story progress, level and act
 * words, and where a player starts. Most tests write the global game state or story record
 * directly, call one function and read the globals back. The fixture therefore resets the stage
 * world and the story progress first, so that no test sees values left by another.
 */
#include "gamestate.h"
#include "objects/storysequence.h"

#include "Advertise/frontend.h"
#include "content/testlevel.h"
#include "leveltables.h"
#include "modedispatch.h"
#include "stagefixture.h"
#include "stagemode.h"

namespace {

class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStageWorld();
        ResetStoryProgress();
    }
};

TEST_F(GameStateTest, EventFlagsAreIndependent) {
    EXPECT_EQ(GetEventFlag(300), 0);
    EXPECT_EQ(SetEventFlag(71), 71);
    // Setting 71 must not spill into the flags after it.
    for (int f = 72; f <= 77; ++f)
        EXPECT_EQ(GetEventFlag(f), 0);
    EXPECT_EQ(ClearEventFlag(71), 71);
    EXPECT_EQ(GetEventFlag(71), 0);
    EXPECT_EQ(GetEventFlag(65), 1) << "character 0's notice flag is set by the reset";
}

// Slots 0, 2, 3, 5 and 6 leave flag 71 clear, and slot 7, as the sixth completed, sets it. Flag 72
// is cleared before each later completion so that a set flag can only come from that call.
TEST_F(GameStateTest, TheSixthStorySetsFlag71Once) {
    StoryProgress& story = GetStoryProgress();
    for (int slot : {0, 2, 3, 5, 6}) {
        story.slot = static_cast<int16_t>(slot);
        CompleteCharacterStory();
        EXPECT_EQ(GetEventFlag(71), 0);
    }
    story.slot = 7;
    CompleteCharacterStory();
    EXPECT_EQ(GetEventFlag(71), 1);
    EXPECT_EQ(GetEventFlag(459), 1);
    ClearEventFlag(72);
    story.slot = 0;
    CompleteCharacterStory();
    EXPECT_EQ(GetEventFlag(72), 1);
    story.slot = 4;
    ClearEventFlag(72);
    CompleteCharacterStory();
    EXPECT_EQ(GetEventFlag(72), 0) << "the last story sets nothing";
}

TEST_F(GameStateTest, FadeFirstEventStarts17FieldFramesLater) {
    StoryProgress& story = GetStoryProgress();
    static const StoryScenario scenario = {nullptr, nullptr};
    story.storyMode = 1;
    story.current = &story.records[0];
    story.records[0] = StoryRecord{0, 0, 0, 0, 0, -1};
    story.scenario = &scenario;
    story.fieldFrames = 10;
    StartStoryEvent(40);
    // The count starts at 18 but is used up after 17 steps, so the two numbers must not be taken
    // for the same thing.
    EXPECT_EQ(story.pendingEventCount, 18);
    int frames = 0;
    // The limit of 40 ends the loop if the count never reaches 0.
    while (story.pendingEventCount != 0 && frames < 40) {
        FieldStoryStep();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
    EXPECT_EQ(story.pendingEvent, 40);
}

TEST_F(GameStateTest, ChangeActNowWrapsAfterAct7) {
    GetGameState().level = 1;
    GetGameState().act = 7;
    ChangeActNow(1);
    EXPECT_EQ(GetGameState().act, 0);
}

TEST_F(GameStateTest, StartWithoutATableRowIsTheOrigin) {
    GetGameState().level = 13; // no character has a start row there
    Task* t = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    t->work->value = 0 << 8;
    // A position away from the origin shows that the call really writes it.
    t->work->position = {5.0f, 6.0f, 7.0f};
    SetPlayerStartPosition(t->work);
    EXPECT_FLOAT_EQ(t->work->position.x, 0.0f);
    EXPECT_FLOAT_EQ(t->work->position.z, 0.0f);
    EXPECT_EQ(t->work->angle.y, 0);
    GetGameState().level = kTestLevel;
    GetGameState().act = 1;
    SetPlayerStartPosition(t->work);
    EXPECT_FLOAT_EQ(t->work->position.z, 2000.0f);
}

TEST_F(GameStateTest, TorvoStartsTheDescentsLastActAtHisRowOnlyFromTheSubGameTrial) {
    GetGameState().level = 8;
    GetGameState().act = 2;
    ModeWord = kTopModeMenuStage;
    Task* t = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    for (const uint8_t trial : {0, 1}) {
        SubGameTrialFlag = trial;
        t->work->value = 0 << 8;
        t->work->position = {5.0f, 6.0f, 7.0f};
        SetPlayerStartPosition(t->work);
        // The same level, act and mode run twice, and only the trial flag differs: at 0 the marker
        // 5.0 survives, at 1 it is replaced.
        if (trial == 0) {
            EXPECT_FLOAT_EQ(t->work->position.x, 5.0f) << "left to the level";
        } else {
            EXPECT_NE(t->work->position.x, 5.0f) << "his start row";
        }
    }
    // These globals are put back by hand; the checks above do not leave the test early, so this is
    // reached even when one fails.
    SubGameTrialFlag = 0;
    ModeWord = 0;
}

TEST_F(GameStateTest, LevelClassesAndActChangeStates) {
    struct Case {
        int level;
        int32_t levelClass;
    };
    // The levels are the edges of the ranges: 26 to 34 and 39 to 42 are field levels, and their
    // neighbours 25, 35 and 38 are action levels.
    const Case kCases[] = {{0, kLevelClassAction}, {25, kLevelClassAction}, {26, kLevelClassField},
                           {34, kLevelClassField}, {35, kLevelClassAction}, {38, kLevelClassAction},
                           {39, kLevelClassField}, {42, kLevelClassField}};
    for (const Case& c : kCases) {
        GetGameState().level = static_cast<int16_t>(c.level);
        EXPECT_EQ(GetLevelClass(), c.levelClass) << c.level;
    }
    for (int mode = 0; mode <= kStageModeLast; ++mode) {
        GetGameState().stageMode = static_cast<int16_t>(mode);
        const bool changesAct =
            mode == kStageModeRestartFade || mode == kStageModeStartPlay || mode == kStageModePlay;
        EXPECT_EQ(CanChangeAct(), changesAct ? 1 : 0) << mode;
        EXPECT_EQ(IsGamePaused(), mode == kStageModePause || mode == kStageModeHeld ? 1 : 0) << mode;
    }
}

TEST_F(GameStateTest, LevelActWordsAndEntrance) {
    SetLevelAct(26, 3);
    // Both arguments are cut to their low byte, 5 and 2, which pack to 0x0502. The pair stored
    // before, 26 and 3, becomes the previous one.
    EXPECT_EQ(SetLevelAct(0x105, 0x102), 5);
    EXPECT_EQ(GetLevelAct(), 0x0502);
    EXPECT_EQ(GetPreviousLevelAct(), 26 * 256 + 3);
    SetEntrance(0x1FF);
    // Only the low byte is the entrance: 0x1FF is kept as 0xFF, and the high byte 0x12 of the
    // argument passes through.
    EXPECT_EQ(GetEntrance(0x1234), 0x12FF);
}

} // namespace
