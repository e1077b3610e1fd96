// The display-frequency screen under the menu root: the two choices store the 50 Hz flag and switch the
// frame pacer as the screen is left, the test shows the 60 Hz display for its five steps and then puts
// the stored setting back, and cancel changes nothing.
#include "Advertise/frequency.h"

#include "Advertise/menuroot.h"
#include "gameheap.h"
#include "host/clock.h"
#include "mainloop.h"
#include "menuframes.h"

#include <gtest/gtest.h>

namespace {

using namespace menuframes;

constexpr int32_t kFrequencyScreen = 12;
constexpr int32_t kFrequencyOptionsScreen = 7;

// A counter of 600,000 counts per second that moves only when read or slept on.
uint64_t g_now = 0;
uint64_t ScriptedNow() {
    return g_now++;
}
void ScriptedSleep(uint64_t counts) {
    g_now += counts;
}

// The counts one paced frame of one display refresh lasts.
uint64_t PacedFrame() {
    SetFrameTickInterval(1);
    FramePace();
    const uint64_t start = g_now;
    FramePace();
    return g_now - start;
}

class FrequencyScreenTest : public ::testing::Test {
  public:
    void SetUp() override {
        host::SetCounterSource(host::CounterSource{ScriptedNow, 600000, ScriptedSleep});
        ClockInit();
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetSoundQueue();
        SetFrameRateMode(1, 1);
        ApplyDisplayFrequency(kDisplay60Hz, true);
        ASSERT_TRUE(EnterScreen(1, kFrequencyScreen));
    }
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
        ApplyDisplayFrequency(kDisplay60Hz, true);
        // The pacer back on the real clock, so that the next tests see no frames due from scripted time.
        host::SetCounterSource(host::CounterSource{nullptr, 0, nullptr});
        ClockInit();
        SetFrameTickInterval(1);
    }
    // Answers the screen's dialog with the item `moves` steps right of where its cursor is.
    static void Answer(int32_t moves) {
        Frame();
        UntilDialogActive();
        for (int32_t i = 0; i < moves; ++i)
            Frame(kRight);
        Frame(kDecide);
        UntilAnswered();
    }
    // Frames until the root has made the requested screen current and this one has faded out.
    static void UntilLeft() {
        for (int i = 0; i < 40 && GetFrequencyView().state != 0; ++i)
            Frame();
    }
};

// Answers with the item `moves` steps right of the first and leaves for the options: the 50 Hz flag
// and the pacing of one refresh (counts at 600,000 per second) once the screen has gone.
void ExpectChoiceStored(int32_t moves, uint8_t flag, uint64_t counts) {
    ApplyDisplayFrequency(flag != 0 ? kDisplay60Hz : kDisplay50Hz, true);
    FrequencyScreenTest::Answer(moves);
    EXPECT_EQ(GetFrequencyView().choice, moves + 1);
    EXPECT_EQ(GetFrequencyView().subState, FrequencyDone);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, kFrequencyOptionsScreen);
    EXPECT_NE(Display50HzFlag(), flag) << "nothing is stored before the screen is left";
    FrequencyScreenTest::UntilLeft();
    EXPECT_EQ(Display50HzFlag(), flag);
    const uint64_t paced = PacedFrame();
    EXPECT_GE(paced, counts);
    EXPECT_LT(paced, counts + 100);
}

TEST_F(FrequencyScreenTest, The50HzChoiceIsStoredAndPacedWhenTheScreenIsLeft) {
    ExpectChoiceStored(0, 1, 12000);
}

TEST_F(FrequencyScreenTest, The60HzChoiceIsStoredAndPacedWhenTheScreenIsLeft) {
    ExpectChoiceStored(1, 0, 10000);
}

TEST_F(FrequencyScreenTest, TheTestShows60HzForFiveStepsThenPutsTheStoredSettingBack) {
    ApplyDisplayFrequency(kDisplay50Hz, true);
    Answer(2);
    EXPECT_EQ(GetFrequencyView().cursor, 2);
    Frame();
    ASSERT_EQ(GetFrequencyView().subState, FrequencyTest);
    EXPECT_EQ(GetFrequencyView().testStep, -1);
    EXPECT_LT(PacedFrame(), 10100u) << "the test runs at 60 Hz";
    EXPECT_EQ(Display50HzFlag(), 1) << "without storing it";
    Frames(30);
    EXPECT_NEAR(GetFrequencyView().pictureAlpha, 30.0f / 60.0f, 0.02f) << "the picture fades in";
    Frames(31);
    EXPECT_EQ(GetFrequencyView().testStep, 0);
    EXPECT_FLOAT_EQ(GetFrequencyView().pictureAlpha, 1.0f);
    Frames(4 * 61 - 1);
    EXPECT_EQ(GetFrequencyView().testStep, 3);
    EXPECT_EQ(GetFrequencyView().subState, FrequencyTest);
    Frame();
    EXPECT_EQ(GetFrequencyView().subState, FrequencyOpen);
    EXPECT_GE(PacedFrame(), 12000u) << "back at the stored 50 Hz";
    Frame();
    EXPECT_EQ(GetFrequencyView().subState, FrequencyChoose) << "the dialog opens again";
}

TEST_F(FrequencyScreenTest, CancelGoesBackAndChangesNothing) {
    ApplyDisplayFrequency(kDisplay50Hz, true);
    Frame();
    UntilDialogActive();
    Frame(kCancel);
    UntilAnswered();
    EXPECT_EQ(GetFrequencyView().subState, FrequencyDone);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, kFrequencyOptionsScreen);
    UntilLeft();
    EXPECT_EQ(GetFrequencyView().choice, 0);
    EXPECT_EQ(Display50HzFlag(), 1);
}

} // namespace
