// The menu root: start lists, the ten-frame switch, leaving with the reported result, the choice handed
// to the game state, the music and voice delays and the fade colours.
#include "Advertise/menuroot.h"

#include "Advertise/frontend.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuscreen.h"
#include "Advertise/msgwindow.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "collection/helpoptions.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "music.h"
#include "orv/ControllerManager.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Drives the menu root task pass by pass and checks its state after exact numbers of passes. A
// root is created for a start kind, screen requests are counted down by its task, and leaving runs
// through the leaving, reporting and done states before the result can be read. The delayed music
// and voice starts are tasks in the same pool, so the same passes move them on. Other tests call
// the choice, entry and colour functions directly, without a root.
class MenuRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
    }
    // Frees the root and stops the music while the task pool they use is still the current one.
    // The flags are zeroed because MenuApplyChoice and the entry tests leave them set.
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
        MenuCharacterIndex = 0;
        MainMenuMode = 0;
        SubGameTrialFlag = 0;
        MetalTorvoMode = 0;
        AlternateFormFlag = 0;
        GetStoryProgress().lastStory = 0;
    }
    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function
    // that returns a reference. The reference is good until FreeMenuRoot.
    MenuRootRecord& Start(int32_t kind) {
        EXPECT_NE(CreateMenuRoot(kind), nullptr);
        MenuRootRecord* r = GetMenuRoot();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    // One pass counts as one root frame. No pad input is fed in, so screens change by request
    // only.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            TaskExecAll();
    }
};

TEST_F(MenuRoot, TheStartKindChoosesTheListAndItsFirstScreen) {
    struct Case {
        int32_t kind, firstScreen;
    };
    // Kinds 1 and 2 open on the same screen, and kind 9 opens on the same one as kind 0.
    for (const Case c : {Case{0, 5}, Case{1, 1}, Case{2, 1}, Case{3, 21}, Case{9, 5}}) {
        MenuRootRecord& r = Start(c.kind);
        EXPECT_EQ(r.currentScreen, c.firstScreen) << c.kind;
        EXPECT_EQ(r.activeScreen, c.firstScreen) << c.kind;
        EXPECT_EQ(r.previousScreen, 0);
        EXPECT_EQ(r.choice, -1);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(GetMenuRootResult(), 0);
        // The next round creates a new root, so this one has to go first.
        FreeMenuRoot();
    }
}

TEST_F(MenuRoot, ScreensAreCreatedInTheFirstPassAndFreedWithTheRoot) {
    Start(0);
    EXPECT_EQ(GetHelpOptionsRecord(), nullptr) << "not before the first pass";
    Frames(1);
    EXPECT_NE(GetHelpOptionsRecord(), nullptr);
    EXPECT_EQ(FrontEndActive, 1);
    FreeMenuRoot();
    EXPECT_EQ(GetHelpOptionsRecord(), nullptr);
    EXPECT_EQ(FrontEndActive, 0);
    EXPECT_EQ(GetMenuRoot(), nullptr);
    // The value -2 keeps "no root" apart from 0, which means the menus are still running.
    EXPECT_EQ(GetMenuRootResult(), -2) << "no root";
    EXPECT_EQ(MenuCurrentScreen(), 0);
}

TEST_F(MenuRoot, ScreensWithoutACreatorAnswerNull) {
    // Slots 0 and 23 lie outside the table, while 15 to 17 are gaps within it.
    for (int32_t slot : {0, 15, 16, 17, 23})
        EXPECT_EQ(GetScreenTableEntry(slot), nullptr) << slot;
    for (int32_t slot = 1; slot <= kScreenSlots; ++slot) {
        if (slot >= 15 && slot <= 17) continue;
        ASSERT_NE(GetScreenTableEntry(slot), nullptr) << slot;
    }
}

TEST_F(MenuRoot, TheSwitchComesInTheTenthRootFrameAndARequestRestartsIt) {
    MenuRootRecord& r = Start(0);
    Frames(1);
    MenuRequestScreen(2);
    // Nine passes after the request the old screen still stands, and the tenth makes the switch.
    Frames(9);
    EXPECT_EQ(r.currentScreen, 5);
    Frames(1);
    EXPECT_EQ(r.currentScreen, 2);
    EXPECT_EQ(r.previousScreen, 5);

    MenuRequestScreen(14);
    Frames(5);
    // Fourteen passes after the request for 14 nothing has switched, because this request began a
    // new count. Screen 14 never becomes current, so the previous screen ends up as 2.
    MenuRequestScreen(6); // replaces 14 and counts ten again
    Frames(9);
    EXPECT_EQ(r.currentScreen, 2);
    Frames(1);
    EXPECT_EQ(r.currentScreen, 6);
    EXPECT_EQ(r.previousScreen, 2);
}

TEST_F(MenuRoot, RequestingTheCurrentScreenChangesNothing) {
    MenuRootRecord& r = Start(0);
    MenuRequestScreen(5);
    // Twelve passes would be enough for a switch. previousScreen staying 0 shows that none took
    // place, since a switch would have stored 5 there.
    Frames(12);
    EXPECT_EQ(r.currentScreen, 5);
    EXPECT_EQ(r.previousScreen, 0);
}

TEST_F(MenuRoot, LeavingWaitsForTheFadeOutThenReportsTheMappedChoiceAFrameLater) {
    struct Case {
        int32_t choice, result;
    };
    // Choices 105 and 108 have no result of their own and report -1, the same as making no choice.
    for (const Case c : {Case{107, 107}, Case{100, 100}, Case{101, 101}, Case{106, 106}, Case{109, 109},
                         Case{105, -1}, Case{108, -1}, Case{-1, -1}}) {
        MenuRootRecord& r = Start(0);
        Frames(1);
        MenuRequestScreen(15); // no screen answers 15: nothing sets the leave-done flag but the test
        // Long enough for the ten-frame switch and for the old screen to finish, so that a flag it
        // sets cannot end the wait below early.
        Frames(30);
        if (c.choice != -1) MenuSetResultCode(c.choice);
        // Requesting screen 0 means leaving the menus. It takes the same ten frames as a switch,
        // then waits for the leave-done flag for as long as needed.
        MenuRequestScreen(0);
        Frames(10);
        EXPECT_EQ(r.currentScreen, kMenuStateLeaving);
        Frames(20);
        EXPECT_EQ(GetMenuRootResult(), 0) << "the old screen has not faded out";
        MenuSetFadeDone(1);
        Frames(1);
        EXPECT_EQ(r.currentScreen, kMenuStateReporting);
        EXPECT_EQ(GetMenuRootResult(), 0);
        // The result appears one pass after the reporting state is entered, and it stays readable
        // until the root is freed.
        Frames(1);
        EXPECT_EQ(GetMenuRootResult(), c.result) << c.choice;
        EXPECT_EQ(r.currentScreen, kMenuStateDone);
        Frames(3);
        EXPECT_EQ(GetMenuRootResult(), c.result);
        FreeMenuRoot();
    }
}

// A flag left over from an earlier fade would otherwise let the next leave skip its wait.
TEST_F(MenuRoot, ALeaveDoneFlagSetWhileAScreenIsShownIsCleared) {
    MenuRootRecord& r = Start(0);
    MenuSetFadeDone(1);
    Frames(1);
    EXPECT_EQ(r.leaveDone, 0);
}

TEST_F(MenuRoot, TheChoiceSetsCharacterStageAndModeFlags) {
    struct Case {
        uint8_t menuCharacter, menuMode, subGameTrial, level, act;
        int32_t character, wantLevel, wantAct;
        uint8_t lastStory, metal;
    };
    // In the sub-game trials the chosen level is exchanged for the character's trial level and the
    // act becomes 0: character 0 turns 22 into 15, character 6 turns 25 into 24. A level without a
    // match for that character is kept. Menu characters 4 and 5 map to 7 and 6, in crossed order.
    const Case cases[] = {
        {6, kMainMenuTrials, 1, 22, 3, 0, 15, 0, 0, 1}, // Metal Torvo in the sub-game trials
        {6, 0, 0, 5, 1, 0, 5, 1, 1, 0},                 // the last story
        {0, 0, 1, 22, 2, 0, 15, 0, 0, 0},
        {1, 0, 1, 21, 1, 2, 20, 0, 0, 0},
        {2, 0, 1, 18, 2, 3, 16, 0, 0, 0},
        {2, 0, 0, 18, 2, 3, 18, 2, 0, 0}, // not from the sub-game trials: kept
        {3, 0, 1, 25, 0, 5, 25, 0, 0, 0}, // no trial level for this character
        {4, kMainMenuTrials, 0, 7, 1, 7, 7, 1, 0, 0},
        {5, 0, 1, 25, 1, 6, 24, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MenuCharacterIndex = c.menuCharacter;
        MainMenuMode = c.menuMode;
        SubGameTrialFlag = c.subGameTrial;
        MenuChosenLevel = c.level;
        MenuChosenAct = c.act;
        // Both flags start at 1 so that the cases expecting 0 prove they are cleared and not
        // merely left alone.
        GetStoryProgress().lastStory = 1;
        MetalTorvoMode = 1;
        MenuApplyChoice();
        EXPECT_EQ(GetCurrentCharacter(), c.character) << int(c.menuCharacter);
        EXPECT_EQ(GetGameState().level, c.wantLevel) << int(c.menuCharacter);
        EXPECT_EQ(GetGameState().act, c.wantAct) << int(c.menuCharacter);
        EXPECT_EQ(GetStoryProgress().lastStory, c.lastStory) << int(c.menuCharacter);
        EXPECT_EQ(MetalTorvoMode, c.metal) << int(c.menuCharacter);
        EXPECT_EQ(SubtitleOption, GetMessageTextOff() ? 0 : 1);
    }
}

TEST_F(MenuRoot, TheControllerKeptWhenAFieldQuitIsActiveAgainInTheNextMenus) {
    ControllerManager* pads = ControllerManager::GetInstance();
    const int32_t before = pads->GetActiveIndex();
    pads->SetActiveIndex(3);
    RememberActiveController(3);
    // With no controller active, the 3 expected below can come only from the remembered index.
    pads->SetActiveIndex(-1);
    CreateMenuRootTask(0);
    EXPECT_EQ(pads->GetActiveIndex(), 3);
    FreeMenuRoot();
    pads->SetActiveIndex(5);
    CreateMenuRootTask(2);
    EXPECT_EQ(pads->GetActiveIndex(), 5) << "restored once only";
    FreeMenuRoot();
    // The manager is shared by the whole process, so its earlier index is put back.
    pads->SetActiveIndex(before);
}

TEST_F(MenuRoot, AFreshEntryForgetsTheMainMenuModeAndTheSubGameTrialFlag) {
    for (const bool fresh : {true, false}) {
        MainMenuMode = 2;
        SubGameTrialFlag = 1;
        ClearMenuEntryState(fresh);
        EXPECT_EQ(MainMenuMode, fresh ? 0 : 2) << fresh;
        EXPECT_EQ(SubGameTrialFlag, fresh ? 0 : 1) << fresh;
        EXPECT_EQ(MenuSpecialStartFlag(), fresh ? 0 : 1) << "the sub-game trial's special start";
    }
}

TEST_F(MenuRoot, TheRootStartClearsTheStageChoice) {
    MenuChosenLevel = 4;
    MenuChosenAct = 2;
    Start(1);
    EXPECT_EQ(MenuChosenLevel, 0);
    EXPECT_EQ(MenuChosenAct, 0);
}

TEST_F(MenuRoot, MusicStartsFromTheSecondDelayRunOnceTheTexturesAreReady) {
    EXPECT_EQ(MenuPlayMusicById(-1), nullptr) << "a negative track only silences the menu";
    // Holds the delay back past its second run, which shows that readiness is a separate condition
    // from the run count.
    SetMenuTexturesReady(0);
    Task* delay = MenuPlayMusicById(101);
    ASSERT_NE(delay, nullptr);
    Frames(3);
    EXPECT_TRUE(IsTaskLive(delay)) << "waits for the textures";
    SetMenuTexturesReady(1);
    Frames(1);
    EXPECT_FALSE(IsTaskLive(delay));
    EXPECT_EQ(RestoreBGM(), 1) << "the track was requested";

    // The textures are ready already, so only the run count holds this one back: it survives the
    // first pass and ends in the second.
    delay = MenuPlayMusicById(102);
    Frames(1);
    EXPECT_TRUE(IsTaskLive(delay)) << "never in the first run";
    Frames(1);
    EXPECT_FALSE(IsTaskLive(delay));
}

TEST_F(MenuRoot, ASecondVoiceRequestWhileOneWaitsIsDropped) {
    SetMenuTexturesReady(1);
    EXPECT_EQ(MenuPlayCharacterVoice(0), 1);
    // Character and greeting voices share one waiting place, so either kind blocks the other until
    // the delay has run.
    EXPECT_EQ(MenuPlayGreetingVoice(3), 0);
    Frames(2);
    EXPECT_EQ(MenuPlayGreetingVoice(3), 1) << "the first has played";
    // The greeting accepted just before is still waiting. The request removes it, which is why the
    // next voice is accepted at once.
    MenuRequestScreen(4); // a request stops the delays
    EXPECT_EQ(MenuPlayCharacterVoice(1), 1);
}

// Fade-in alpha is t of full, while fade-out alpha is 0.75 - t, held at 0. At t = 0.5 the fade-out
// gives 0.25 * 255 = 63.75, cut to 0x3F.
TEST(MenuFadeColours, WhiteWithTheFadedAlpha) {
    struct Case {
        float t;
        uint32_t in, out;
    };
    for (const Case c : {Case{0.0f, 0x00FFFFFFu, 0xBFFFFFFFu}, Case{0.5f, 0x7FFFFFFFu, 0x3FFFFFFFu},
                         Case{0.75f, 0xBFFFFFFFu, 0u}, Case{1.0f, 0xFFFFFFFFu, 0u}}) {
        EXPECT_EQ(MenuFadeOutColor(c.t), c.out) << c.t;
        EXPECT_EQ(MenuFadeInColor(c.t) & 0x00FFFFFFu, 0x00FFFFFFu) << c.t;
        // Alpha may differ by one step here, which leaves room for rounding. The fade-out colours
        // above must match exactly.
        EXPECT_NEAR(static_cast<double>(MenuFadeInColor(c.t) >> 24), static_cast<double>(c.in >> 24), 1.0)
            << c.t;
    }
}

} // namespace
