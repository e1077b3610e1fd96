// The pause options: the screens' cursors and transitions, the camera dialog's stops, the vibration test
// on the active pad, the message switch, and the credits roll's scroll and end time.
#include "Advertise/frontend.h"
#include "Advertise/menuquery.h"
#include "Advertise/msgwindow.h"
#include "Advertise/pauseoptions.h"
#include "Advertise/savedata.h"
#include "collection/staffroll.h"
#include "collision/camerastate.h"
#include "gameheap.h"
#include "host/clock.h"
#include "host/input_fake.h"
#include "orv/AppMain.h"
#include "orv/ControllerManager.h"
#include "pad.h"
#include "render/quads.h"
#include "soundqueue.h"
#include "sysroutines.h"
#include "task.h"
#include "vibration.h"

#include <gtest/gtest.h>

namespace {

// Bits for the pressed word of port 0. Start confirms an item just as kConfirm does, which the
// back item test uses.
constexpr uint32_t kPauseoptionsCancel = 0x02, kConfirm = 0x04, kStart = 0x08;
constexpr uint32_t kPauseoptionsUp = 0x10, kDown = 0x20, kLeft = 0x40, kRight = 0x80;

// Counts requests for one sound that still have frames left. Tests empty the queue first when only
// the next press should count.
int32_t QueuedSE(int32_t id) {
    int32_t n = 0;
    for (int32_t i = 0; i < 20; ++i)
        n += GetSoundRequest(i).id == id && GetSoundRequest(i).framesLeft != 0 ? 1 : 0;
    return n;
}

// Drives the options through PauseMenu's commands alone. Its state outlives a test, so the menu
// and the camera dialog are closed at both ends, and the player's settings are saved and put back.
class PauseOptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetSoundQueue();
        ResetPadRecords();
        PauseMenu(kPauseMenuClose);
        PauseCameraOptionDialog(kCameraDialogClose);
        savedCamera_ = GetCameraOptionFlag();
        savedVibration_ = VibrationEnabled;
        savedSettings_ = GetSaveData().settings;
    }
    void TearDown() override {
        // Closed before the settings are restored, so that no open dialog remains over the values
        // written back below.
        PauseMenu(kPauseMenuClose);
        PauseCameraOptionDialog(kCameraDialogClose);
        SetCameraOptionFlag(savedCamera_);
        VibrationEnabled = savedVibration_;
        GetSaveData().settings = savedSettings_;
        SubtitleOption = 1;
        ResetPadRecords();
    }
    // One paused frame with these buttons newly pressed on port 0.
    int32_t Step(uint32_t pressed = 0) {
        // The press is there for a single call and then removed, so a following Step without
        // buttons is a frame with nothing pressed.
        PortPads[0].pressed = pressed;
        // The result is 1 when the options took the frame, the closing frame included, and 0 when
        // they were closed.
        const int32_t r = PauseMenu(kPauseMenuRun);
        PortPads[0].pressed = 0;
        return r;
    }
    void Open() {
        PauseMenu(kPauseMenuOpen);
        // A failed ASSERT in a helper leaves just the helper; the test that called it goes on.
        ASSERT_TRUE(GetPauseOptionsView().open);
    }
    // Down to the options item and confirm.
    void Choose(int32_t item) {
        // The steps count from the current cursor, so this reaches the named item when the screen
        // has just opened on item 0.
        for (int32_t i = 0; i < item; ++i)
            Step(kDown);
        Step(kConfirm);
    }
    int32_t savedCamera_ = 0;
    uint8_t savedVibration_ = 0;
    uint8_t savedSettings_ = 0;
};

TEST_F(PauseOptionsTest, OpensOnTheFirstItemAndTheCursorWrapsBothWays) {
    EXPECT_EQ(Step(), 0) << "closed: the frame is not taken";
    Open();
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenOptions);
    EXPECT_EQ(Step(kPauseoptionsUp), 1);
    // Five items, 0 to 4, with back as the last.
    EXPECT_EQ(GetPauseOptionsView().cursor, 4) << "up from the top wraps to back";
    EXPECT_EQ(QueuedSE(1), 1);
    Step(kDown);
    EXPECT_EQ(GetPauseOptionsView().cursor, 0) << "down from back wraps to the top";
    Step(kDown);
    PauseMenu(kPauseMenuOpen);
    EXPECT_EQ(GetPauseOptionsView().cursor, 1) << "opening again while open changes nothing";
    PauseMenu(kPauseMenuClose);
    EXPECT_EQ(Step(), 0);
}

TEST_F(PauseOptionsTest, ConfirmAndUpInOneFrameDoesTheConfirmOnly) {
    Open();
    Step(kDown);
    Step(kDown);
    // Two steps down have put the cursor on item 2, the settings. Confirm opens them, and if the
    // up were also taken, the new screen's cursor would not be left at 0.
    Step(kConfirm | kPauseoptionsUp);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenSettings);
    EXPECT_EQ(GetPauseOptionsView().cursor, 0);
}

TEST_F(PauseOptionsTest, EachScreenReturnsToTheItemThatOpenedIt) {
    // A settingsItem of -1 marks a screen opened straight from the options; otherwise two choices
    // are made, first in the options and then in the settings.
    struct Case {
        int32_t optionsItem, settingsItem, screen, backScreen, backCursor;
    };
    const Case cases[] = {
        {1, -1, PauseScreenControls, PauseScreenOptions, 1},
        {2, -1, PauseScreenSettings, PauseScreenOptions, 2},
        {3, -1, PauseScreenCredits, PauseScreenOptions, 3},
        {2, 0, PauseScreenVibration, PauseScreenSettings, 0},
        {2, 1, PauseScreenMessages, PauseScreenSettings, 1},
    };
    for (const Case& c : cases) {
        // A case ends with the options still open, and opening them again would change nothing, so
        // they are closed to bring the cursor back to 0.
        PauseMenu(kPauseMenuClose);
        Open();
        Choose(c.optionsItem);
        if (c.settingsItem >= 0) Choose(c.settingsItem);
        EXPECT_EQ(GetPauseOptionsView().screen, c.screen) << c.screen;
        EXPECT_EQ(Step(kPauseoptionsCancel), 1);
        EXPECT_EQ(GetPauseOptionsView().screen, c.backScreen) << c.screen;
        EXPECT_EQ(GetPauseOptionsView().cursor, c.backCursor) << c.screen;
    }
    // The settings screen's back item, then the options screen's.
    Step(kDown);
    // The last case left the settings cursor on 1, so one step down is the back item, 2.
    Step(kConfirm);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenOptions);
    EXPECT_EQ(GetPauseOptionsView().cursor, 2);
    // The options cursor came back to 2, the item that opened the settings; two steps take it to
    // 4, back.
    Step(kDown);
    Step(kDown);
    Step(kStart);
    EXPECT_FALSE(GetPauseOptionsView().open) << "back closes the options";
    Open();
    Step(kDown);
    EXPECT_EQ(Step(kPauseoptionsCancel), 1) << "the closing frame is still the options'";
    EXPECT_FALSE(GetPauseOptionsView().open);
    // Closing also puts the cursor back to 0, though it stood on 1 when cancel was pressed.
    EXPECT_EQ(GetPauseOptionsView().cursor, 0);
}

// Unlike the other lists this dialog does not wrap. Its value is a working copy that reaches the
// stored flag on confirm; cancel throws it away.
TEST_F(PauseOptionsTest, TheCameraDialogStopsAtItsEndsSilentlyAndStoresOnConfirm) {
    SetCameraOptionFlag(0);
    Open();
    Step(kConfirm);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenCamera);
    EXPECT_TRUE(GetPauseOptionsView().cameraOpen);
    EXPECT_EQ(GetPauseOptionsView().cameraValue, 0);
    // Opening the dialog may have queued sounds, so the queue is emptied to count the coming press
    // alone.
    ResetSoundQueue();
    Step(kLeft);
    EXPECT_EQ(GetPauseOptionsView().cameraValue, 0);
    EXPECT_EQ(QueuedSE(1), 0) << "left on value 0 is silent";
    Step(kRight);
    EXPECT_EQ(GetPauseOptionsView().cameraValue, 1);
    EXPECT_EQ(QueuedSE(1), 1);
    ResetSoundQueue();
    Step(kRight);
    EXPECT_EQ(QueuedSE(1), 0) << "right on value 1 is silent";
    Step(kPauseoptionsCancel);
    EXPECT_FALSE(GetPauseOptionsView().cameraOpen);
    EXPECT_EQ(GetCameraOptionFlag(), 0) << "cancel stores nothing";
    // The dialog is already closed by the cancel frame. This extra frame lets the screen go back
    // to the options, and the confirm further down needs one too.
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenOptions);
    EXPECT_EQ(GetPauseOptionsView().cursor, 0);
    Step(kConfirm);
    Step(kRight);
    Step(kConfirm);
    EXPECT_EQ(GetCameraOptionFlag(), 1);
    Step();
    Step(kConfirm);
    EXPECT_EQ(GetPauseOptionsView().cameraValue, 1) << "the dialog opens on the stored setting";
}

TEST_F(PauseOptionsTest, TheMessageSwitchSetsTheSaveBitAndTheWindowFlag) {
    // With the settings cleared the messages are shown, so the cursor must open on choice 0.
    GetSaveData().settings = 0;
    Open();
    Choose(2);
    Choose(1);
    EXPECT_EQ(GetPauseOptionsView().cursor, 0) << "messages shown: the first choice";
    Step(kLeft);
    EXPECT_EQ(GetPauseOptionsView().cursor, 1) << "left wraps";
    Step(kConfirm);
    EXPECT_TRUE(GetMessageTextOff());
    // The two values run opposite ways: text off set means SubtitleOption 0, text off clear means
    // 1. One confirm has to change both.
    EXPECT_EQ(SubtitleOption, 0);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenSettings);
    EXPECT_EQ(GetPauseOptionsView().cursor, 1);
    // The cursor is back on the messages item, so a single confirm opens the same screen again.
    Step(kConfirm);
    EXPECT_EQ(GetPauseOptionsView().cursor, 1) << "messages off: the second choice";
    Step(kRight);
    Step(kConfirm);
    EXPECT_FALSE(GetMessageTextOff());
    EXPECT_EQ(SubtitleOption, 1);
}

// Adds a fake gamepad, so that rumble can be read back and time moved by hand.
class PauseVibrationTest : public PauseOptionsTest {
  protected:
    void SetUp() override {
        PauseOptionsTest::SetUp();
        // The backend goes in and its pad is attached before Init, so the manager starts up on the
        // fake device.
        host::SetInputBackend(&fake);
        fake.AttachGamepad(0);
        manager = ControllerManager::GetInstance();
        manager->Init(nullptr, nullptr);
        // The vibration test is sent to the active controller. Index 2 is the one whose motors
        // show up as the fake's gamepad 0.
        manager->SetActiveIndex(2);
    }
    void TearDown() override {
        manager->GetController(2)->StopVibration();
        // Moves far past the half-second test and polls, so that no rumble is still waiting to end
        // when the manager shuts down.
        fake.AdvanceMs(100000.0);
        manager->Poll();
        manager->Shutdown();
        manager->SetActiveIndex(-1);
        // The fake is a member and dies with the fixture, so the backend pointer must be dropped
        // first.
        host::SetInputBackend(nullptr);
        PauseOptionsTest::TearDown();
    }
    host::FakeInput fake;
    ControllerManager* manager = nullptr;
};

TEST_F(PauseVibrationTest, OnTestsTheMotorsForHalfASecondAndOffDoesNot) {
    VibrationEnabled = 0;
    Open();
    Choose(2);
    Choose(0);
    EXPECT_EQ(GetPauseOptionsView().cursor, 1) << "vibration off: the second choice";
    Step(kConfirm);
    EXPECT_EQ(VibrationEnabled, 0);
    EXPECT_FALSE(fake.GamepadRumble(0).running) << "off tests nothing";
    // Reopens the vibration screen, which starts on the stored choice, off. Right then wraps from
    // 1 to 0, on.
    Step(kConfirm);
    EXPECT_EQ(GetPauseOptionsView().cursor, 1);
    Step(kRight);
    Step(kConfirm);
    EXPECT_EQ(VibrationEnabled, 1);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenSettings);
    const host::FakeInput::Rumble r = fake.GamepadRumble(0);
    EXPECT_TRUE(r.running);
    EXPECT_EQ(r.left, 60000) << "strength 30000: the XInput-class pad's motor speed is twice it";
    EXPECT_EQ(r.right, 60000);
    // 499 ms leaves the motors on and one more makes 500, where they stop. Each advance is
    // followed by a poll, which gives the manager the chance to act on the new time.
    fake.AdvanceMs(499.0);
    manager->Poll();
    EXPECT_TRUE(fake.GamepadRumble(0).running);
    fake.AdvanceMs(1.0);
    manager->Poll();
    EXPECT_FALSE(fake.GamepadRumble(0).running) << "500 ms";
}

// A counter the test moves by hand in milliseconds. The renderer's clock keeps the frequency of the source
// it was made under, so the counts of a millisecond are measured first.
uint64_t g_nowMs = 0;
// The counter is g_base + g_nowMs * g_countsPerMs. With 10000 counts to a millisecond, g_nowMs = 5
// reads 50000 above the base.
uint64_t g_base = 0, g_countsPerMs = 1;
uint64_t NowCounter() {
    return g_base + g_nowMs * g_countsPerMs;
}
void MeasureCountsPerMs() {
    // With a rate of 1, g_nowMs stands for raw counts during the measurement.
    g_countsPerMs = 1;
    g_nowMs = 0;
    const int32_t start = GetTimerMs(GetIndicatorClock());
    // Tries 1, 10, 100 and so on until the timer has moved at least a second. If 10000000 counts
    // read as 1000 ms, a millisecond is 10000 counts.
    for (uint64_t counts = 1; counts <= 1000000000u; counts *= 10) {
        g_nowMs = counts;
        if (GetTimerMs(GetIndicatorClock()) - start >= 1000) {
            g_countsPerMs = counts >= 1000 ? counts / 1000 : 1;
            break;
        }
    }
    // The counts spent on measuring go into the base, because setting g_nowMs to 0 alone would
    // turn the counter back.
    g_base += g_nowMs; // the clock only moves on
    g_nowMs = 0;
}

class PauseCreditsTest : public PauseOptionsTest {
  protected:
    void SetUp() override {
        PauseOptionsTest::SetUp();
        // The clock has to exist before the counter source is swapped, as it keeps the frequency
        // it was made with.
        GetTimerMs(GetIndicatorClock()); // made now if not yet
        // Starting from the real counter's present value lets the hand-moved one carry on from
        // there instead of jumping back.
        g_base = host::CounterNow();
        host::SetCounterSource({NowCounter, 1000, nullptr});
        MeasureCountsPerMs();
        saved_ = GetScreenSettings();
    }
    void TearDown() override {
        // Puts the host's own counter back for the tests that follow.
        host::SetCounterSource({nullptr, 0, nullptr});
        GetScreenSettings() = saved_;
        PauseOptionsTest::TearDown();
    }
    void StartCredits() {
        Open();
        Choose(3);
        ASSERT_EQ(GetPauseOptionsView().screen, PauseScreenCredits);
    }
    ScreenSettings saved_{};
};

TEST_F(PauseCreditsTest, TheListScrollsEightPixelsAFrameAtAnySize) {
    for (int32_t height : {480, 1080}) {
        // Keeps the width at 4:3: 640 for 480 and 1440 for 1080.
        GetScreenSettings().backBufferWidth = height * 4 / 3;
        GetScreenSettings().backBufferHeight = height;
        PauseMenu(kPauseMenuClose);
        StartCredits();
        // The list starts one screen height down and the confirming frame does not move it yet.
        // Two steps of 8 then take 480 to 464 and 1080 to 1064, the same distance at both sizes.
        EXPECT_EQ(GetCreditsState().scroll, static_cast<float>(height));
        Step();
        Step();
        EXPECT_EQ(GetCreditsState().scroll, static_cast<float>(height - 16)) << height;
    }
}

TEST_F(PauseCreditsTest, TheRollEndsFiveSecondsAfterTheEndPictureIsCentred) {
    GetScreenSettings().backBufferWidth = 640;
    GetScreenSettings().backBufferHeight = 480;
    StartCredits();
    CreditsState& c = GetCreditsState();
    c.lines.clear(); // no list: the end picture rises at once
    c.scroll = -700.0f;
    // The picture is 270 high on a 690 scale: about 187.8 at height 480, which puts its top near
    // 146.1. The loop below compares floats for equality, so the rise has to land on this very
    // value and not step past it.
    const float centre = (480.0f - 270.0f * (480.0f / 690.0f)) / 2.0f;
    int frames = 0;
    // The rise goes by frames: g_nowMs stands still here. The cap of 1000 ends the loop if the
    // centre is never met.
    while (c.pictureTop != centre && frames < 1000) {
        Step();
        ++frames;
    }
    ASSERT_EQ(c.pictureTop, centre) << "the rise stops on the centre line";
    EXPECT_EQ(c.pictureMoving, 0);
    EXPECT_EQ(c.pictureColour, 0xFFFFFFFFu);
    const uint64_t arrived = g_nowMs;
    // Steps of 13 ms, so the roll sees many frames on its way; the last one in the loop falls at
    // 4992 ms, and the two times around the limit are then set exactly.
    while (g_nowMs + 13 <= arrived + 4999) {
        g_nowMs += 13;
        Step();
        ASSERT_EQ(GetPauseOptionsView().screen, PauseScreenCredits) << g_nowMs - arrived;
    }
    g_nowMs = arrived + 4999;
    Step();
    ASSERT_EQ(GetPauseOptionsView().screen, PauseScreenCredits) << "still running at 4999 ms";
    EXPECT_LT(c.pictureColour >> 24, 0xFFu) << "faded after three seconds";
    EXPECT_GT(c.fadeColour >> 24, 0u);
    // The fade works on the alpha byte alone; the picture's colour stays white.
    EXPECT_EQ(c.pictureColour & 0xFFFFFFu, 0xFFFFFFu);
    g_nowMs = arrived + 5000;
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenOptions);
    EXPECT_EQ(GetPauseOptionsView().cursor, 3);
    // The roll lets go of its three pictures as it ends, and the pointers must be null afterwards.
    EXPECT_EQ(c.backdrop, nullptr);
    EXPECT_EQ(c.endPicture, nullptr);
    EXPECT_EQ(c.strip, nullptr);
}

TEST_F(PauseCreditsTest, CancelEndsTheRollAtOnce) {
    StartCredits();
    Step();
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenCredits);
    // The clock has not moved since the start, so it is the press and not the time limit that ends
    // the roll.
    Step(kPauseoptionsCancel);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenOptions);
    EXPECT_EQ(GetPauseOptionsView().cursor, 3);
}

} // namespace
