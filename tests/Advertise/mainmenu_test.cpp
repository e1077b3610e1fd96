// The top menu, the main menu and the placeholder under the menu root: fades, cancel targets, the
// quit question, the trial submenu and the idle timeout to the attract demo.
#include "Advertise/mainmenu.h"

#include "../audio/testworld.h"
#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/pressstart.h"
#include "Advertise/savedata.h"
#include "collection/helpoptions.h"
#include "gameheap.h"
#include "gamestate.h"
#include "mainloop.h"
#include "music.h"
#include "objects/storysequence.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kMainmenuDecide = 0x4;
constexpr uint32_t kMainmenuCancel = 0x2;
constexpr uint32_t kMainmenuDown = 0x20;

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        SetFrameRateMode(1, 1);
        MainMenuMode = 0;
        QuitFlag = 0;
        GetSaveData() = SaveData{};
    }
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
        MainMenuMode = 0;
        TrialKindByte = 0;
        QuitFlag = 0;
        MenuHelpStripWord = 3;
        MenuPromptsHidden = 0;
    }
    // Builds the menus of start kind 0 and brings screen n up, running until it is fully shown.
    void Enter(int32_t screen) {
        ASSERT_NE(CreateMenuRoot(0), nullptr);
        Frame();
        MenuRequestScreen(screen);
        for (int i = 0; i < 40 && ActiveIs() != screen; ++i)
            Frame();
    }
    int32_t ActiveIs() const { return GetMenuRoot() != nullptr ? GetMenuRoot()->activeScreen : -1; }
    // One menu frame as the mode machine runs it, with these buttons newly pressed on pad 1.
    void Frame(uint32_t pressed = 0) {
        PortPads[0].pressed = pressed;
        PortPads[0].held = pressed;
        UpdatePadInput();
        EnableControl();
        TaskExecAll();
        TaskDisplayAll();
        PortPads[0].pressed = 0;
        PortPads[0].held = 0;
        ++frames;
    }
    // Frames until the dialog has an answer or the limit.
    void FramesUntilAnswered(int limit = 100) {
        for (int i = 0; i < limit && (GetDialogResult() & 0x80) != 0; ++i)
            Frame();
    }
    // Runs until the root has a result (or the limit): the result.
    int32_t RunToResult(int limit = 200) {
        for (int i = 0; i < limit && GetMenuRootResult() == 0; ++i)
            Frame();
        return GetMenuRootResult();
    }
    int frames = 0;
};

TEST_F(MainMenuTest, AFadeLastsTenFramesAndAnIdleScreenDrawsNothing) {
    ASSERT_NE(CreateMenuRoot(0), nullptr);
    Frame();
    const MenuScreenRecord* top = GetTopMenuRecord();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->fadeState, 0);
    EXPECT_EQ(top->tint, 0u);
    DialogCallbackFirst = 0;
    TopMenuScreenDisplay(nullptr); // not its task: nothing
    Frame();
    EXPECT_EQ(DialogCallbackFirst, 0) << "a screen in state 0 draws nothing";

    MenuRequestScreen(14);
    int fadeFrames = 0;
    for (int i = 0; i < 40 && top->fadeState != 2; ++i) {
        Frame();
        if (top->fadeState == 1 || (fadeFrames > 0 && top->fadeState == 2)) ++fadeFrames;
    }
    EXPECT_EQ(fadeFrames, 10) << "fading in from the entry frame to the frame it reaches 1.0";
    Frame();
    EXPECT_EQ(top->tint, 0xFFFFFFFFu) << "shown at once after the fade";

    // Leaving: ten frames of fade-out, then idle again with nothing drawn.
    MenuRequestScreen(6);
    int outFrames = 0;
    for (int i = 0; i < 40 && top->fadeState != 0; ++i) {
        Frame();
        if (top->fadeState == 3 || outFrames > 0) ++outFrames;
    }
    EXPECT_EQ(outFrames, 10);
    EXPECT_EQ(top->tint, 0u);
}

TEST_F(MainMenuTest, CancelLeadsToTheTitleFromTheTopMenuAndToTheTopMenuFromTheMainMenu) {
    // In start list 0 both screens are created with the file select (2) as their back target.
    struct Case {
        int32_t screen, expectedBack;
    };
    for (const Case c : {Case{14, 5}, Case{6, 14}}) {
        Enter(c.screen);
        ASSERT_EQ(ActiveIs(), 6) << c.screen; // both write the main menu's id
        // Once either was entered, start on the press-start screen goes straight to the top menu.
        ASSERT_NE(GetPressStartRecord(), nullptr);
        EXPECT_EQ(GetPressStartRecord()->nextScreen, 14) << c.screen;
        GetSaveData().character = 3;
        Frame(kMainmenuCancel);
        FramesUntilAnswered();
        Frame();
        EXPECT_EQ(GetMenuRoot()->requestedScreen, c.expectedBack) << c.screen;
        EXPECT_EQ(GetSaveData().character, 0) << "the cancel reverts from the save record";
        FreeMenuRoot();
        GameHeapInit();
        TaskPoolInit();
    }
}

TEST_F(MainMenuTest, QuitThenNoReshowsTheTopMenuAtOnceWithTheCursorKept) {
    Enter(14);
    Frame(kMainmenuDown);
    Frame(kMainmenuDown);
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    const MenuScreenRecord* top = GetTopMenuRecord();
    EXPECT_EQ(top->logicState, 8) << "the quit question";
    EXPECT_EQ(MenuHelpStripWord, 1);
    ASSERT_NE(GetDialogRecord(), nullptr);
    EXPECT_EQ(GetDialogRecord()->desc, &MenuDialogTable[30]);
    EXPECT_EQ(GetDialogRecord()->cursor, 1) << "opened on no";

    // No: the top menu's dialog is back, active at once, on the quit item.
    FramesUntilAnswered(1);
    for (int i = 0; i < 30 && GetDialogRecord()->state != kDialogActive; ++i)
        Frame();
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    EXPECT_EQ(top->logicState, 0) << "no: back to showing the top menu's dialog";
    Frame();
    EXPECT_EQ(top->logicState, 1);
    EXPECT_EQ(MenuHelpStripWord, 3);
    EXPECT_EQ(GetDialogRecord()->desc, &MenuDialogTable[24]);
    EXPECT_EQ(GetDialogRecord()->state, kDialogActive) << "shown without its opening animation";
    EXPECT_EQ(GetDialogRecord()->cursor, 2);
    EXPECT_EQ(QuitFlag, 0);

    // Quit, yes: the main loop's quit flag.
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    for (int i = 0; i < 30 && GetDialogRecord()->state != kDialogActive; ++i)
        Frame();
    Frame(0x40); // left, onto yes
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    EXPECT_EQ(QuitFlag, 1);
}

// Torvo open with his first two trial stages entered: the trial item and its stage list are enabled.
void OpenTorvoTrials() {
    SetEventFlag(65);
    GetStoryProgress().clearCounts[kCharacterTorvo][1] = 1;
    GetStoryProgress().clearCounts[kCharacterTorvo][2] = 1;
}

TEST_F(MainMenuTest, TheTrialSubmenuSetsTheTrialKindAndCancelReopensTheModes) {
    ResetStoryProgress();
    OpenTorvoTrials();
    Enter(6);
    const MenuScreenRecord* menu = GetMainMenuRecord();
    ASSERT_NE(menu, nullptr);
    Frame(kMainmenuDown);
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    EXPECT_EQ(MainMenuMode, 1);
    EXPECT_EQ(menu->logicState, 2);
    EXPECT_EQ(GetDialogRecord()->desc, &MenuDialogTable[4]);
    // Cancel in the submenu: the modes again, with their opening animation, on the trial item.
    for (int i = 0; i < 30 && GetDialogRecord()->state != kDialogActive; ++i)
        Frame();
    Frame(kMainmenuCancel);
    FramesUntilAnswered();
    Frame();
    Frame();
    EXPECT_EQ(menu->logicState, 1);
    EXPECT_EQ(GetDialogRecord()->desc, &MenuDialogTable[3]);
    EXPECT_EQ(GetDialogRecord()->cursor, 1);
    // Trial, then the action stages: the character select with the stage trial as its next screen.
    for (int i = 0; i < 30 && GetDialogRecord()->state != kDialogActive; ++i)
        Frame();
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    for (int i = 0; i < 30 && GetDialogRecord()->state != kDialogActive; ++i)
        Frame();
    TrialKindByte = 7;
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    EXPECT_EQ(TrialKindByte, 0);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 1);
    EXPECT_EQ(CharSelectArgument, 3);
    EXPECT_EQ(menu->logicState, 6);
    ResetStoryProgress();
}

TEST_F(MainMenuTest, TheTrialSubmenusFourthItemLeadsToTheCollection) {
    ResetStoryProgress();
    OpenTorvoTrials();
    Enter(6);
    const MenuScreenRecord* menu = GetMainMenuRecord();
    ASSERT_NE(menu, nullptr);
    Frame(kMainmenuDown);
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    ASSERT_EQ(GetDialogRecord()->desc, &MenuDialogTable[4]);
    for (int i = 0; i < 30 && GetDialogRecord()->state != kDialogActive; ++i)
        Frame();
    for (int i = 0; i < 3; ++i)
        Frame(kMainmenuDown);
    Frame(kMainmenuDecide);
    FramesUntilAnswered();
    Frame();
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 13);
    EXPECT_EQ(menu->logicState, 6);
    ResetStoryProgress();
}

// The menus with music files: the title track (which loops) and a short track that plays once, which
// the tests put on to let the menu music end.
class MenuIdleTest : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        folder = std::filesystem::current_path();
        testworld::EnterScratchFolder("mainmenu_idle");
        testworld::StartAudio();
        CreateMusicHandles();
        std::filesystem::create_directories("SoundData/BGM/WMA");
        for (const char* track : {"SoundData/BGM/WMA/title.adx", "SoundData/BGM/WMA/lirra.adx"})
            ASSERT_TRUE(testsounds::WriteFile(
                track, testsounds::MakeAdx(testsounds::Sine(1600, 2, 24000, 300.0), 2, 24000, {})));
    }
    void TearDown() override {
        MainMenuTest::TearDown();
        ReleaseMusicHandles();
        ORVAudioSystem::GetInstance()->Shutdown();
        std::filesystem::current_path(folder);
    }
    std::filesystem::path folder;
    void AudioFrame(uint32_t pressed = 0) {
        Frame(pressed);
        ORVAudioSystem::GetInstance()->Update();
        testworld::Render();
    }
    // Lets the menu's (looping) title track play a while, then puts on the short track and runs until
    // it has ended, checking that the idle count does not grow while music plays (the dialog counts the
    // frame after the menu has cleared it).
    void PlayTheTrackOut() {
        int played = 0;
        for (int i = 0; i < 600 && GetMusicState() != 5; ++i) {
            if (i == 100) SetBGM(6);
            AudioFrame();
            if (GetMusicState() == 3) {
                ++played;
                EXPECT_LE(GetDialogIdleFrames(), 1) << "no idle count while the music plays";
            }
        }
        ASSERT_EQ(GetMusicState(), 5);
        EXPECT_GT(played, 0);
    }
    // Frames until the menu leaves the sub-state.
    int FramesWhileIn(const MenuScreenRecord* r, int32_t logic) {
        const int start = frames;
        for (int i = 0; i < 600 && r->logicState == logic; ++i) {
            AudioFrame();
        }
        return frames - start;
    }
};

TEST_F(MenuIdleTest, TheTopMenuWaitsForTheMusicThenLeavesForTheAttractDemo) {
    Enter(14);
    GetSaveData().character = 5;
    PlayTheTrackOut();
    const MenuScreenRecord* top = GetTopMenuRecord();
    // The frame the track ended on is the first idle frame the dialog counts.
    EXPECT_EQ(FramesWhileIn(top, 1), 479) << "480 idle frames counted after the track ended";
    EXPECT_EQ(GetSaveData().character, 0) << "the timeout reverts from the save record";
    const int closing = frames;
    for (int i = 0; i < 100 && GetMenuRoot()->requestedScreen != 0; ++i)
        AudioFrame();
    EXPECT_GE(frames - closing, 20) << "the dialog closes, then 20 frames";
    EXPECT_EQ(RunToResult(), 107);
}

TEST_F(MenuIdleTest, TheTrialSubmenuTimesOutWithoutTheRevert) {
    ResetStoryProgress();
    OpenTorvoTrials();
    Enter(6);
    const MenuScreenRecord* menu = GetMainMenuRecord();
    AudioFrame(kMainmenuDown);
    AudioFrame(kMainmenuDecide);
    for (int i = 0; i < 60 && menu->logicState != 2; ++i)
        AudioFrame();
    ASSERT_EQ(menu->logicState, 2);
    GetSaveData().character = 5;
    PlayTheTrackOut();
    FramesWhileIn(menu, 2);
    EXPECT_EQ(menu->logicState, 3);
    EXPECT_EQ(GetSaveData().character, 5) << "no revert from the trial submenu";
    EXPECT_EQ(RunToResult(), 107);
    ResetStoryProgress();
}

TEST_F(MenuIdleTest, TheHelpScreenWaitsForTheMusicThenRevertsAndLeavesForTheAttractDemo) {
    Enter(19);
    const MenuScreenRecord* help = GetHelpOptionsRecord();
    ASSERT_NE(help, nullptr);
    GetSaveData().character = 5;
    PlayTheTrackOut();
    EXPECT_EQ(FramesWhileIn(help, 1), 479) << "480 idle frames counted after the track ended";
    EXPECT_EQ(GetSaveData().character, 0) << "the timeout reverts the live record";
    const int closing = frames;
    for (int i = 0; i < 100 && GetMenuRoot()->requestedScreen != 0; ++i)
        AudioFrame();
    EXPECT_GE(frames - closing, 21) << "the dialog closes, then 20 frames";
    EXPECT_EQ(RunToResult(), 107);
}

TEST_F(MainMenuTest, ThePlaceholderWaitsTenFramesAfterDecideAndLeavesWithTheStoryChoice) {
    Enter(8);
    EXPECT_EQ(ActiveIs(), 8);
    Frame(kMainmenuDecide);
    for (int i = 0; i < 9; ++i)
        Frame();
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 8) << "not yet";
    Frame();
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 1);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(GetMenuRoot()->choice, 101);
}

} // namespace
