// The press-start screen under the menu root: start goes on once the menu textures are ready, the idle
// rule hands over to the attract demo, and the layout follows the back buffer's width.
#include "Advertise/pressstart.h"

#include "Advertise/frontend.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "mainloop.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kStart = 0x8;

class PressStart : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        EnableControl();
        GetFrameEndState() = FrameEndState{};
        SetFrameRateMode(1, 1);
        SetPressStartIdleFrames(0);
        scaleX = GetScreenSettings().scaleX;
        scaleY = GetScreenSettings().scaleY;
        host::RemovePadScript();
        ASSERT_NE(CreateMenuRoot(0), nullptr);
        Frames(2);
        ASSERT_NE(GetPressStartRecord(), nullptr);
    }
    void TearDown() override {
        FreeMenuRoot();
        host::RemovePadScript();
        GetScreenSettings().scaleX = scaleX;
        GetScreenSettings().scaleY = scaleY;
    }
    // One menu frame, start pressed on the scripted port when asked (only then is a script installed, so
    // the music runs unscripted). With `scripted` a script stays installed and the game clock goes on by a
    // step, as in a scripted run of the program.
    void Frame(uint32_t buttons = 0) {
        if (scripted_) AdvanceGameClock(1);
        if (buttons != 0 || scripted_) {
            host::InstallPadScript({host::PadScriptStep{1, buttons, 0, 0}});
            host::AdvancePadScript();
        }
        ReadKeyboardToPads();
        UpdatePadInput();
        TaskExecAll();
        TaskDisplayAll();
        if (!scripted_) host::RemovePadScript();
        ReadKeyboardToPads(); // released before the next frame, so each press is a new one
        UpdatePadInput();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames until the screen waits for start.
    void UntilWaiting() {
        for (int i = 0; i < 40 && !(GetPressStartRecord()->state == kPressStartShown &&
                                    GetPressStartRecord()->subState == kPressStartWaiting);
             ++i)
            Frame();
        ASSERT_EQ(GetPressStartRecord()->subState, kPressStartWaiting);
    }
    // Frames until the root holds the attract-demo choice.
    int FramesUntilDemo(int limit) {
        int n = 0;
        while (GetMenuRoot()->choice != 107 && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
    float scaleX = 1.0f, scaleY = 1.0f;
    bool scripted_ = false;
};

TEST_F(PressStart, StartGoesToTheFileSelectOnceTheTexturesAreReady) {
    UntilWaiting();
    SetMenuTexturesReady(0);
    Frame(kStart);
    EXPECT_EQ(GetPressStartRecord()->subState, kPressStartWaiting) << "ignored while the textures load";
    SetMenuTexturesReady(1);
    Frame(kStart);
    EXPECT_EQ(GetPressStartRecord()->subState, kPressStartLeaving);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 2);
    Frames(12);
    EXPECT_EQ(GetMenuRoot()->currentScreen, 2);
}

TEST_F(PressStart, WithoutAnAudioDeviceThreeHundredIdleFramesStartTheDemo) {
    UntilWaiting();
    const int first = FramesUntilDemo(400);
    EXPECT_EQ(first, 300);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 0);
    EXPECT_EQ(GetPressStartIdleFrames(), 0) << "reset when it fires";
}

TEST_F(PressStart, ScriptedTheDemoWaitsForFiveSecondsOfGameClockSinceTheOpeningAndTheTitleTracksEnd) {
    scripted_ = true;
    // The screen opened a while ago and stays up; time before the opening counts for nothing.
    AdvanceGameClock(100000);
    MenuRequestScreen(2);
    Frames(40);
    MenuRequestScreen(5);
    Frames(12);
    UntilWaiting();
    const int frames = FramesUntilDemo(1000);
    // The title track is set two frames after the screen waits (the menu music's delay) and ends 300
    // frames later: after the five seconds, so the track's end decides.
    EXPECT_EQ(frames, 302 + 1);
    EXPECT_GT(GetPressStartRecord()->idleTimer, 5000);
    EXPECT_LT(GetPressStartRecord()->idleTimer, 6000) << "measured from the opening";
    EXPECT_EQ(GetPressStartIdleFrames(), 0) << "the frame count is not used";
}

TEST_F(PressStart, TheIdleCountIsKeptBetweenVisits) {
    UntilWaiting();
    Frames(200);
    MenuRequestScreen(2); // away (the file select) and back
    Frames(40);
    MenuRequestScreen(5);
    Frames(12);
    UntilWaiting();
    EXPECT_LT(FramesUntilDemo(400), 120) << "the second visit fires sooner";
}

TEST_F(PressStart, EachEntryIntoTheMenusWaitsTheWholeIdleTimeAgain) {
    UntilWaiting();
    Frames(200);
    ASSERT_GT(GetPressStartIdleFrames(), 100);
    ResetMenuScreenState(); // the menu re-initialisation of the next entry
    EXPECT_EQ(GetPressStartIdleFrames(), 0);
}

TEST_F(PressStart, AUnitScaleBackBufferScrollsTheSmallLayout) {
    struct Case {
        float scaleX;
        bool small;
        float offset; // after one drawn frame
    } cases[] = {{1.0f, true, 2.105f}, {2.0f, false, 4.21f}, {3.0f, false, 4.21f}};
    for (const Case& c : cases) {
        GetScreenSettings().scaleX = c.scaleX;
        GetScreenSettings().scaleY = c.scaleX;
        EXPECT_EQ(PressStartUsesSmallLayout(), c.small);
        UntilWaiting();
        PressStartRecord& r = *GetPressStartRecord();
        r.scrollOffset = 0.0f;
        r.scrollColumn = c.small ? 4 : 9;
        PressStartDisplay(GetPressStartTask());
        EXPECT_FLOAT_EQ(r.scrollOffset, c.offset);
        r.scrollOffset = 255.0f;
        PressStartDisplay(GetPressStartTask());
        EXPECT_EQ(r.scrollColumn, 0) << "the last column wraps to the first";
    }
}

} // namespace
