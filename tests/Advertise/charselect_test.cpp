// The character select under the menu root: turning the ring, the slot count by mode, greyed slots,
// the story dialogs, the game-clock wait after the voice, and the 3D scene's actor in view.
#include "Advertise/charselect.h"

#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menushape.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/clock.h"
#include "mainloop.h"
#include "menuframes.h"
#include "objects/storysequence.h"

#include <gtest/gtest.h>

namespace {

using namespace menuframes;

// The host time the tests see, in microseconds. It is a global because the counter callback
// captures nothing, and it moves only when a test changes it.
uint64_t g_nowUs = 0;

// Drives the character select through the menu root with a hand-moved clock. The slot, mode and
// story progress are globals that outlive a test, so they are cleared both before and after each
// one.
class CharSelectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_nowUs = 1000000;
        // The rate of 1000000 counts a second makes one unit of g_nowUs a microsecond.
        host::SetCounterSource({[] { return g_nowUs; }, 1000000, nullptr});
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetSoundQueue();
        SetFrameRateMode(1, 1);
        ResetStoryProgress();
        MenuCharacterIndex = 0;
        RememberedSlotByte = 0;
        MainMenuMode = 0;
    }
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
        ResetStoryProgress();
        MainMenuMode = 0;
        MenuCharacterIndex = 0;
        RememberedSlotByte = 0;
        TrialKindByte = 0;
        // The null callback takes the fake clock out again, so later tests do not read g_nowUs.
        host::SetCounterSource({nullptr, 0, nullptr});
    }
    static void OpenAllCharacters() {
        // Flag 71, which opens the seventh slot, is left out, so a test that wants seven slots
        // sets it itself.
        for (int flag = 65; flag <= 70; ++flag)
            SetEventFlag(flag);
    }
    // Turns the ring one step (left or right) and returns the frames the turn took.
    static int Turn(uint32_t direction) {
        // The frame with the press is not counted, only those after it until subState is 0 again.
        // A press that starts no turn therefore gives 0, and a turn that never ends gives 100.
        Frame(direction);
        int frames = 0;
        while (GetCharSelectView().subState != 0 && frames < 100) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CharSelectTest, LeftFromTheFirstSlotWrapsToTheLastOfSixOrSeven) {
    OpenAllCharacters();
    struct Case {
        bool seventhOpen;
        int32_t landsOn;
    };
    // Flag 71 stays set once it is given, so the case with six slots has to run first. Left from
    // slot 0 lands on count - 1, which is 5 or 6, and right from there wraps back to 0.
    for (const Case c : {Case{false, 5}, Case{true, 6}}) {
        if (c.seventhOpen) SetEventFlag(71);
        ASSERT_TRUE(EnterScreen(1, 1));
        EXPECT_EQ(GetCharSelectSlotCount(), c.seventhOpen ? 7 : 6);
        EXPECT_EQ(Turn(kLeft), 20) << "a turn takes 20 frames at frame step 1";
        EXPECT_EQ(GetCharSelectView().slot, c.landsOn);
        EXPECT_EQ(MenuCharacterIndex, c.landsOn);
        EXPECT_EQ(Turn(kRight), 20);
        EXPECT_EQ(GetCharSelectView().slot, 0);
        // The root is freed before the heap and the pool are set up again, so the next case builds
        // its menu from nothing.
        FreeMenuRoot();
        GameHeapInit();
        TaskPoolInit();
    }
}

TEST_F(CharSelectTest, TheMissionModeNeverShowsTheSeventhSlot) {
    OpenAllCharacters();
    // The seventh slot is open by its flag, so the count of 6 below can come only from the mode.
    SetEventFlag(71);
    for (int flag = 72; flag <= 78; ++flag)
        SetEventFlag(flag); // every story cleared
    MainMenuMode = 2;
    // Both remembered values name slot 6, which is out of range in a ring of six.
    RememberedSlotByte = 6;
    MenuCharacterIndex = 6;
    ASSERT_TRUE(EnterScreen(1, 1));
    EXPECT_EQ(GetCharSelectSlotCount(), 6);
    EXPECT_EQ(GetCharSelectView().slot, 0) << "an entry on the seventh slot starts on the first";
    EXPECT_EQ(Turn(kLeft), 20);
    EXPECT_EQ(GetCharSelectView().slot, 5);
}

TEST_F(CharSelectTest, DecideOnAGreyedSlotDoesNothing) {
    SetEventFlag(65); // only Torvo open
    MenuCharacterIndex = 0;
    ASSERT_TRUE(EnterScreen(1, 1));
    // The ring turns onto a greyed slot as onto any other; only the decision is refused.
    Turn(kRight);
    ASSERT_EQ(GetCharSelectView().slot, 1);
    EXPECT_FALSE(IsSlotAvailable(1));
    Frame(kDecide);
    // A few more frames, so that a dialog opening late would be noticed too.
    Frames(3);
    EXPECT_EQ(GetCharSelectView().subState, 0);
    EXPECT_EQ(GetDialogRecord()->state, kDialogIdle) << "no dialog opened";
}

TEST_F(CharSelectTest, CancellingTheStoryDialogReturnsToTheRingOnTheSameCharacter) {
    OpenAllCharacters();
    ASSERT_TRUE(EnterScreen(1, 1));
    Turn(kRight);
    Turn(kRight);
    ASSERT_EQ(GetCharSelectView().slot, 2);
    Frame(kDecide);
    EXPECT_EQ(GetCharSelectView().subState, 4) << "dialog 7: the story is not cleared";
    // The cancel waits until the dialog is active, because a dialog does not take answers while it
    // opens.
    UntilDialogActive();
    Frame(kCancel);
    UntilAnswered();
    // One more frame lets the character select act on the dialog's answer.
    Frame();
    EXPECT_EQ(GetCharSelectView().subState, 0);
    EXPECT_EQ(GetCharSelectView().slot, 2);
    EXPECT_EQ(GetCharSelectView().chosenAction, 3);
}

TEST_F(CharSelectTest, TheWaitAfterTheVoiceCountsGameClockMilliseconds) {
    OpenAllCharacters();
    SetEventFlag(71);
    struct Case {
        int32_t slot, waitMs, choice;
    };
    // Story mode, start: 101 after 3000 ms for slots 0 and 6, 4000 ms for the others.
    for (const Case c : {Case{0, 3000, 101}, Case{3, 4000, 101}, Case{6, 3000, 101}}) {
        // Both the index and the remembered slot are set, so the screen opens on the wanted
        // character without turning the ring.
        MenuCharacterIndex = static_cast<uint8_t>(c.slot);
        RememberedSlotByte = static_cast<uint8_t>(c.slot);
        ASSERT_TRUE(EnterScreen(1, 1));
        ASSERT_EQ(GetCharSelectView().slot, c.slot);
        Frame(kDecide);
        UntilDialogActive();
        Frame(kDecide); // the first item: start
        UntilAnswered();
        Frame();
        ASSERT_EQ(GetCharSelectView().subState, 9) << c.slot;
        // Frames do not count, nor does real time: only the game clock, one step 1000 / 60 ms.
        Frames(300);
        // Ten seconds of host time is longer than either wait, yet the next frame below still
        // finds the wait running.
        g_nowUs += 10000000;
        EXPECT_EQ(GetCharSelectView().subState, 9);
        // One step is 1000 / 60 ms, so 3000 ms are 180 steps and 4000 ms are 240. The clock stops
        // one step short, at 179 or 239, to show that the wait does not end early.
        AdvanceGameClock(c.waitMs * 60 / 1000 - 1);
        Frame();
        EXPECT_EQ(GetCharSelectView().subState, 9) << c.slot;
        AdvanceGameClock(1);
        // The clock is read when the screen runs, so advancing it needs a frame before the state
        // changes.
        Frame();
        EXPECT_EQ(GetCharSelectView().subState, 10) << c.slot;
        EXPECT_EQ(GetMenuRoot()->choice, c.choice);
        EXPECT_EQ(GetMenuRoot()->requestedScreen, 0);
        FreeMenuRoot();
        GameHeapInit();
        TaskPoolInit();
    }
}

TEST_F(CharSelectTest, TrialsGoOnToTheCourseSelectOfTheTrialKind) {
    SetEventFlag(65);
    // One clear in this count is what opens the trials; the character flag alone opens the slot.
    GetStoryProgress().clearCounts[kCharacterTorvo][2] = 1; // Torvo's trials open
    MainMenuMode = 1;
    for (const uint8_t kind : {uint8_t{0}, uint8_t{1}}) {
        TrialKindByte = kind;
        ASSERT_TRUE(EnterScreen(1, 1));
        Frame(kDecide);
        // The trial mode goes from the decision straight into its wait, with no dialog to answer
        // first.
        EXPECT_EQ(GetCharSelectView().subState, 3);
        AdvanceGameClock(180); // 3000 ms
        Frame();
        // Kind 1 goes to screen 9 and kind 0 to screen 3.
        EXPECT_EQ(GetMenuRoot()->requestedScreen, kind == 1 ? 9 : 3);
        FreeMenuRoot();
        GameHeapInit();
        TaskPoolInit();
    }
}

TEST_F(CharSelectTest, OnlyTheSelectedCharacterStandsInViewAndChangesAtTheEndOfTheTurn) {
    OpenAllCharacters();
    ASSERT_TRUE(EnterScreen(1, 1));
    Frames(3);
    EXPECT_EQ(GetCharSelectActorInView(), 0);
    Frame(kRight);
    // A turn takes 20 frames after the press. 18 are checked here and three more run below, so the
    // test does not depend on the exact frame of the change.
    for (int i = 0; i < 18; ++i) {
        Frame();
        EXPECT_EQ(GetCharSelectActorInView(), 0) << "still the old character while turning";
    }
    Frames(3);
    EXPECT_EQ(GetCharSelectActorInView(), 1);
}

TEST(StoryProgress, ThePercentageOfTheLastPointReached) {
    // There is no fixture here, so the test clears the story progress and the seen events itself,
    // before and after.
    ResetStoryProgress();
    EV_ResetSeen();
    EXPECT_EQ(GetStoryProgressPercent(0), 0);
    SetEventFlag(166);
    EXPECT_EQ(GetStoryProgressPercent(0), 10);
    SetEventFlag(176); // an earlier point does not lower it
    EXPECT_EQ(GetStoryProgressPercent(0), 10);
    EventSeenFlags[50] = 1;
    EXPECT_EQ(GetStoryProgressPercent(1), 5) << "Kipo's first point is an event seen";
    // Flags 72 to 78 mark the cleared stories in order, so 78 belongs to index 6. Index 7 has no
    // story and stays at 0.
    SetEventFlag(78);
    EXPECT_EQ(GetStoryProgressPercent(6), 100);
    EXPECT_EQ(GetStoryProgressPercent(7), 0);
    ResetStoryProgress();
    EV_ResetSeen();
}

} // namespace
