// The sound test under the menu root: the category dialog, the music lists and their scrolling, and the
// sound-effect test's columns, bank loads and channel 31.
#include "Advertise/soundtest.h"

#include "Advertise/dialog.h"
#include "Advertise/menuroot.h"
#include "gameheap.h"
#include "mainloop.h"
#include "menuframes.h"

#include <gtest/gtest.h>

namespace {

using namespace menuframes;

// Drives the sound test through the menu root with simulated button frames and reads the outcome
// from its view. SetUp builds the heap and the task pool before it enters the screen, and one more
// frame brings up the category choice. Choose answers that dialog: item 1 opens a scrolling music
// list, item 6 the effect test. Cancel leads back to the dialog, and a cancel there ends the sound
// test.
constexpr int32_t kSoundTestScreen = 4;

class SoundTestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetSoundQueue();
        SetFrameRateMode(1, 1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // screen that was not entered.
        ASSERT_TRUE(EnterScreen(1, kSoundTestScreen));
        Frame();
        ASSERT_EQ(GetSoundTestView().subState, SoundTestChoose);
    }
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
    }
    // Chooses dialog item `item` (the dialog opens on category 0).
    static void Choose(int32_t item) {
        // Button presses wait until the dialog is active. Callers run one more frame after the
        // answer before they expect the chosen sub-state.
        UntilDialogActive();
        for (int32_t i = 0; i < item; ++i)
            Frame(kDown);
        Frame(kDecide);
        UntilAnswered();
    }
    static SoundTestView View() { return GetSoundTestView(); }
};

TEST_F(SoundTestTest, TheTablesHaveTheirCountsAndTheJapaneseBankRow) {
    const int32_t kCounts[kSoundTestCategories] = {11, 40, 11, 12, 10, 18};
    for (int32_t c = 0; c < kSoundTestCategories; ++c) {
        EXPECT_EQ(SoundTestListCount(c), kCounts[c]) << c;
        // The last title exists and the one past it is null, so each count is the exact end of its
        // list: category 0 has a title at index 10 and none at 11.
        EXPECT_NE(SoundTestTitle(c, kCounts[c] - 1), nullptr) << c;
        EXPECT_EQ(SoundTestTitle(c, kCounts[c]), nullptr) << c;
    }
    EXPECT_EQ(SoundTestBankRow(30, 0), 52);
    EXPECT_EQ(SoundTestBankRow(30, 1), 53);
    EXPECT_EQ(SoundTestBankRow(0, 1), 61);
    EXPECT_EQ(SoundTestBankRow(33, 1), 56);
    EXPECT_EQ(SoundTestBankRow(34, 1), -1);
    EXPECT_EQ(SoundTestGroupCount(0), 6);
    EXPECT_EQ(SoundTestGroupCount(8), 2);
    EXPECT_EQ(SoundTestGroupSlot(25, 1), 6);
    EXPECT_EQ(SoundTestSampleCount(1, 4), 2);
}

TEST_F(SoundTestTest, SteppingTheBankSetLoadsARowEachStepAndStopsAtBothEnds) {
    Choose(6);
    Frame();
    ASSERT_EQ(View().subState, SoundTestEffects);
    EXPECT_EQ(View().bankLoads, 1);
    EXPECT_EQ(View().lastBankRow, 61);
    for (int32_t i = 0; i < 40; ++i)
        Frame(kUp);
    EXPECT_EQ(View().bankSet, 33);
    // Entering loads one row, then 33 of the 40 presses move the set and the other seven load
    // nothing: 1 + 33 = 34. The way back adds 33 more, which gives 67.
    EXPECT_EQ(View().bankLoads, 34) << "one row for each of the 33 steps";
    EXPECT_EQ(View().lastBankRow, 56);
    for (int32_t i = 0; i < 40; ++i)
        Frame(kDown);
    EXPECT_EQ(View().bankSet, 0);
    EXPECT_EQ(View().bankLoads, 67);
    EXPECT_EQ(View().direction, 1);
}

TEST_F(SoundTestTest, ANewGroupResetsTheSampleAndTheSameSampleRestartsOnChannel31) {
    Choose(6);
    Frame();
    Frame(kRight);
    Frame(kRight);
    Frame(kRight);
    EXPECT_EQ(View().column, 2) << "the last column";
    for (int32_t i = 0; i < 30; ++i)
        Frame(kUp);
    EXPECT_EQ(View().sample, 26) << "set 0's first group has 27 samples";
    Frame(kLeft);
    Frame(kUp);
    EXPECT_EQ(View().group, 1);
    // The sample stood at 26, so 0 here shows that the group step reset it.
    EXPECT_EQ(View().sample, 0);
    // Only the difference over the two plays below is compared, as the channel may have been
    // stopped before.
    const int32_t stops = View().channelStops;
    Frame(kDecide);
    Frame(kDecide);
    EXPECT_EQ(View().samplesPlayed, 2);
    EXPECT_EQ(View().channelStops, stops + 2) << "each start stops the channel first";
    EXPECT_EQ(View().channelVolume, 0) << "at full volume";
    Frame(kCancel);
    Frame();
    EXPECT_EQ(View().subState, SoundTestChoose);
    EXPECT_EQ(View().channelVolume, -127);
    EXPECT_EQ(View().lastBankRow, 61) << "the menu sounds are loaded outside the test's count";
}

TEST_F(SoundTestTest, AListScrollsFiveAtATimePlaysItsTrackAndCancelReturnsToTheCategory) {
    Choose(1);
    Frame();
    ASSERT_EQ(View().subState, SoundTestList);
    EXPECT_EQ(View().listCount, 40);
    for (int32_t i = 0; i < 3; ++i)
        Frame(kDown);
    // Three presses put the cursor on entry 3, which is shown in the third of five rows: 3 - 2 =
    // 1. At the end of the list the top stops at 40 - 5 = 35, with entry 39 in the fifth row.
    EXPECT_EQ(View().scrollTop, 1) << "the list moves once the cursor passes the third row";
    for (int32_t i = 0; i < 40; ++i)
        Frame(kDown);
    EXPECT_EQ(View().selected, 39);
    EXPECT_EQ(View().scrollTop, 35);
    Frame(kDecide);
    EXPECT_EQ(View().lastTrack, SoundTestTrack(1, 39));
    Frame(kCancel);
    Frame();
    EXPECT_EQ(View().subState, SoundTestChoose);
    UntilDialogActive();
    EXPECT_EQ(GetDialogRecord()->cursor, 1) << "the same category highlighted";
    Frame(kCancel);
    UntilAnswered();
    EXPECT_EQ(View().subState, SoundTestDone);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 7);
}

} // namespace
