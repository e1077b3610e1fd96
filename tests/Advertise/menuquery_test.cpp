// The menus' queries: open characters and trial stages, the Metal Torvo unlock, the saved settings and
// records, and the save wrappers of the file select.
#include "Advertise/menuquery.h"

#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/menuscreen.h"
#include "Advertise/savedata.h"
#include "gamestate.h"
#include "mainloop.h"
#include "orv/AppMain.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the menus' queries by writing story progress, event flags and save fields straight into
// the globals and comparing the answers. SetUp puts the shared state back to a fresh file before
// each test. There is no TearDown, so what a test changes lasts until something resets it. Within
// a test the steps build on each other: entered levels, flags and the chosen menu character stay
// as set, and later expectations count on them.
class MenuQueries : public ::testing::Test {
  protected:
    // The fresh file from InitSaveData also supplies the default records that
    // CourseRecordsReadTheirSlots reads without writing them. SubGameTrialFlag and
    // MenuCharacterIndex need the reset because they change what the queries answer.
    void SetUp() override {
        GetStoryProgress() = StoryProgress{};
        GetGameState() = GameStateWords{};
        MenuCharacterIndex = 0;
        MainMenuMode = 0;
        MetalTorvoLatch = 0;
        SubGameTrialFlag = 0;
        GetScreenSettings().language = 1;
        GetSaveLayerState().saveBlocked = 0;
        GetMainLoopBlock().saveRequest = 0;
        InitSaveData();
    }
    // A clear count of 1 is enough for a level to count as entered. Calls add up, so a second call
    // extends the first.
    void Enter(int32_t character, std::initializer_list<int32_t> levels) {
        for (int32_t level : levels)
            GetStoryProgress().clearCounts[character][level] = 1;
    }
    // Clears the whole field before setting the lowest n bits, so a later call can also lower the
    // count. For n = 19, bytes 0 and 1 become 0xFF and byte 2 becomes 0x07.
    void SetEmblems(int32_t n) {
        std::memset(GetSaveData().emblemBits, 0, sizeof GetSaveData().emblemBits);
        for (int32_t i = 0; i < n; ++i)
            GetSaveData().emblemBits[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    }
};

} // namespace

TEST_F(MenuQueries, TrialStagesOpenOnceTheNextOneIsReached) {
    Enter(kCharacterLirra, {3, 12, 10});
    MenuCharacterIndex = 3;
    StageChoiceList list;
    BuildTrialStageList(list);
    ASSERT_EQ(list.count, 3);
    const uint8_t kWant[3][2] = {{3, 1}, {12, 0}, {10, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.pairs[i][0], kWant[i][0]);
        EXPECT_EQ(list.pairs[i][1], kWant[i][1]);
    }

    Enter(kCharacterTorvo, {1, 2, 9});
    // Three levels are entered but two are open: the furthest one reached stays closed until its
    // successor is entered.
    EXPECT_EQ(CountOpenTrialStages(0), 2);
    MenuCharacterIndex = 0;
    BuildTrialStageList(list);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.pairs[1][0], 2);
    // Level 10 ends this character's row and opens on its own entry. The count follows the
    // furthest level reached, so four entered levels now give ten open stages.
    Enter(kCharacterTorvo, {10});
    EXPECT_EQ(CountOpenTrialStages(0), 10);
    EXPECT_EQ(CountOpenTrialStages(1), 0) << "character 2 has not entered its first level";
}

TEST_F(MenuQueries, CharactersOpenByTheirFlags) {
    // Brings the fresh file's event flags into play, which the first expectation below depends on.
    UnpackSaveData();
    EXPECT_TRUE(IsMenuCharacterOpen(0)) << "a new file has character 0's flag";
    EXPECT_FALSE(IsMenuCharacterOpen(4));
    SetEventFlag(70);
    EXPECT_TRUE(IsMenuCharacterOpen(4));
    EXPECT_FALSE(IsMenuCharacterOpen(7));
    EXPECT_FALSE(IsTrialCharacterOpen(0)) << "no second trial level entered";
    Enter(kCharacterTorvo, {2});
    EXPECT_TRUE(IsTrialCharacterOpen(0));
    EXPECT_TRUE(AnyTrialCharacterOpen());
    SubGameTrialFlag = 1;
    EXPECT_FALSE(IsTrialCharacterOpen(0)) << "the sub-game trials ask for an entered sub-game";
    Enter(kCharacterTorvo, {36});
    EXPECT_TRUE(IsTrialCharacterOpen(0));
    EXPECT_EQ(TotalOpenSubGames(), 1);

    // Character 6 must get the same answer from both queries in either menu mode, before and after
    // its flags are set. SubGameTrialFlag is still 1 here, yet no sub-game level is asked of this
    // character.
    for (uint8_t mode : {uint8_t{0}, kMainMenuTrials}) {
        MainMenuMode = mode;
        EXPECT_EQ(IsTrialCharacterOpen(6), IsMenuCharacterOpen(6));
        SetEventFlag(71);
        SetEventFlag(89);
        EXPECT_EQ(IsTrialCharacterOpen(6), IsMenuCharacterOpen(6));
        EXPECT_TRUE(IsTrialCharacterOpen(6));
        // Without clearing both flags, the second mode would start with them already set and its
        // first comparison would repeat the later one.
        ClearEventFlag(71);
        ClearEventFlag(89);
    }
}

TEST_F(MenuQueries, MetalTorvoOpensAtOneHundredThirtyEmblems) {
    SetEmblems(129);
    EXPECT_FALSE(IsMetalTorvoOpen());
    EXPECT_EQ(GetEventFlag(89), 0);
    SetEmblems(130);
    // The query has a side effect: the first time the count suffices, it sets flag 89 and the
    // latch itself. At 129 it left the flag clear.
    EXPECT_TRUE(IsMetalTorvoOpen());
    EXPECT_EQ(GetEventFlag(89), 1);
    EXPECT_EQ(MetalTorvoLatch, 1);
    SetEmblems(0);
    EXPECT_TRUE(IsMetalTorvoOpen()) << "flag 89 alone answers afterwards";
}

TEST_F(MenuQueries, TwentyEmblemsOrMissionsUnlock) {
    SetEmblems(19);
    EXPECT_FALSE(IsEmblemUnlock20());
    SetEmblems(20);
    EXPECT_TRUE(IsEmblemUnlock20());
    // With no emblems left, the next yes can come from the mission bytes alone.
    SetEmblems(0);
    for (int i = 0; i < 20; ++i)
        MissionProgressBytes[i] = 0x80;
    EXPECT_TRUE(IsEmblemUnlock20());
    // The array is global, so the twenty marks would otherwise outlast this test.
    std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
}

// Bits 4 to 6 of the settings byte hold the text language plus one and bits 2 and 3 the voice
// language plus one, with 0 meaning unset. For 0x68 the fields are 6 and 2, giving text 5 and
// voice 1. A text field of 7 is out of range and falls back to the current language. An unset
// voice gives 0 when the current language is 0, otherwise 1.
TEST_F(MenuQueries, SavedLanguagesFallBackToTheCurrentOne) {
    struct Case {
        uint8_t settings;
        int32_t current, text, voice;
    } kCases[] = {
        {0x00, 1, 1, 1}, {0x00, 0, 0, 0}, {0x70, 3, 3, 1}, {0x14, 1, 0, 0},
        {0x68, 0, 5, 1}, {0x0C, 0, 0, 1}, {0x30, 4, 2, 1},
    };
    for (const Case& c : kCases) {
        GetSaveData().settings = c.settings;
        GetScreenSettings().language = c.current;
        EXPECT_EQ(GetSavedTextLanguage(), c.text) << int{c.settings};
        EXPECT_EQ(GetSavedVoiceLanguage(), c.voice) << int{c.settings};
    }
    GetSaveData().settings = 0x02;
    SetSavedTextLanguage(4);
    SetSavedVoiceLanguage(0);
    // The setters replace their own field and keep the rest: 0x02 becomes 0x56, with bit 1 still
    // marking message text as off.
    EXPECT_EQ(GetSaveData().settings, 0x02 | 5 << 4 | 1 << 2);
    EXPECT_TRUE(GetMessageTextOff());
    SetMessageTextOff(false);
    SetSavedVoiceLanguage(1);
    EXPECT_EQ(GetSaveData().settings, 5 << 4 | 2 << 2);
}

// Both tables are indexed by the saved character number. Characters 6 and 7 swap places in the
// menu order, and those without a menu place of their own give 0.
TEST_F(MenuQueries, TheSavedCharacterGivesTheGreetingRowAndMenuCharacter) {
    const int32_t kRow[10] = {1, 0, 2, 3, 0, 4, 5, 6, 7, 8};
    const int32_t kMenu[10] = {0, 0, 1, 2, 0, 3, 5, 4, 0, 0};
    for (uint8_t c = 0; c < 10; ++c) {
        GetSaveData().character = c;
        EXPECT_EQ(GetSavedGreetingRow(), kRow[c]) << int{c};
        EXPECT_EQ(GetSavedMenuCharacter(), kMenu[c]) << int{c};
    }
    // The loop has left character 9 in the save, hence row 8.
    SetGreetingRowFromSave();
    EXPECT_EQ(MenuGreetingRow, 8);
}

TEST_F(MenuQueries, CourseRecordsReadTheirSlots) {
    SaveData& s = GetSaveData();
    s.bestScore[12] = 777;     // menu character 1 (slot base 10), level 6 is its third course
    s.mostRings[23 + 3] = 55;  // menu character 5, level 10
    s.metalScore[5] = 999;     // level 6 in the Metal Torvo block
    s.catchTotals[2][0] = 150; // character 7's level 8
    s.shootingLevel37[1][2] = 42;
    EXPECT_EQ(GetCourseBestScore(1, 6), 777);
    EXPECT_EQ(GetCourseBestRings(5, 10), 55);
    EXPECT_EQ(FindCourseIndex(11, 0), 10) << "a level outside the row gives its count";
    EXPECT_EQ(FindCourseIndex(12, 4), 3);
    // The stored 150 comes back multiplied by ten.
    EXPECT_EQ(GetBestCatchWeight(8), 1500);
    EXPECT_EQ(GetMiniGameScore(1, 37, 2), 42);
    // Nothing was written for level 36, so this is the fresh file's default. Level 5 is no
    // sub-game and gives 0.
    EXPECT_EQ(GetMiniGameScore(0, 36, 0), 8000);
    EXPECT_EQ(GetMiniGameScore(0, 5, 0), 0);
    SaveTime t;
    GetBossTrialTime(t, 4, 0);
    EXPECT_EQ(t.seconds, 15) << "menu character 4 keeps the boss trial of character 7";
    GetCartRaceTime(t, 0, 4);
    EXPECT_EQ(t.minutes, 7);
    // From here the score queries read the Metal Torvo block, although the character argument is
    // still 0.
    MenuCharacterIndex = kMenuCharacterLast;
    EXPECT_EQ(GetCourseBestScore(0, 6), 999);
    EXPECT_EQ(GetMiniGameScore(0, 38, 1), 6000);
    EXPECT_EQ(GetMiniGameScore(0, 36, 0), 0);
    // The kind depends on character and level together: level 22 is kind 2 for character 0 but
    // kind 0 for character 5.
    EXPECT_EQ(GetCourseKind(0, 22), 2);
    EXPECT_EQ(GetCourseKind(5, 25), 2);
    EXPECT_EQ(GetCourseKind(5, 35), 1);
    EXPECT_EQ(GetCourseKind(5, 22), 0);
}

TEST_F(MenuQueries, StoryLevelAndPlayTimeOfTheFile) {
    SaveData& s = GetSaveData();
    // The level is the high byte of a story position, 0x21 = 33, whereas lastLevel below keeps it
    // in the low byte, 0x0C = 12.
    s.stories[kCharacterKipo].position = 0x2101;
    // Play time counts 3600 units to the minute, and the 59 left over are dropped.
    s.playTime = 3600 * 125 + 59;
    s.lastLevel = 0x010C;
    EXPECT_EQ(GetStoryLevelOf(1), 33);
    EXPECT_EQ(GetStoryLevelOf(0), 26);
    SetEventFlag(73);
    EXPECT_EQ(GetStoryLevelOf(1), 26) << "a cleared story stands in the first field";
    EXPECT_EQ(GetPlayMinutes(), 125u);
    EXPECT_EQ(GetLastEnteredLevel(), 12);
}

TEST_F(MenuQueries, SaveNowPacksWhileSavingIsOffAndAsksForTheWriteOtherwise) {
    GetGameState().playTime = 500;
    GetSaveLayerState().saveBlocked = 1;
    // The return value is 0 whether or not saving is blocked, so saveRequest is what tells the two
    // cases apart.
    EXPECT_EQ(SaveGameNow(), 0);
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 0);
    EXPECT_EQ(GetSaveData().playTime, 500u);
    GetSaveLayerState().saveBlocked = 0;
    EXPECT_EQ(SaveGameNow(), 0);
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 1);
    GetMainLoopBlock().saveRequest = 0;

    SetEventFlag(300);
    GetSaveData().playTime = 9;
    ResetForNewFile();
    EXPECT_EQ(GetEventFlag(300), 0);
    EXPECT_EQ(GetSaveData().playTime, 0u);
    EXPECT_EQ(GetSaveFreeBlocks(), 15);
}
