// The top-level mode machine's start road, the two-frame menu entry and the full reset's random seed.
#include "host/random.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "vibration.h"

#include <gtest/gtest.h>

namespace {

TEST(ModeDispatch, StartGoesThroughTheLogoEntryToTheLogo) {
    MenuStateSlots[2][1] = 9;
    ModeWord = kTopModeStart;
    ModeDispatch();
    EXPECT_EQ(ModeWord, kTopModeLogoEntry);
    EXPECT_EQ(MenuStateSlots[2][1], 0); // the start clears the menus' remembered slots
    ModeDispatch();                     // the logo entry runs the logo screen in the same frame
    EXPECT_EQ(ModeWord, kTopModeLogo);
}

TEST(ModeDispatch, MenuEntryWithReleasePendingTakesTwoFramesAndRunsNoMenuFrame) {
    ModeWord = kTopModeMenuEntry;
    ModeArgument = kMenuEntryAfterScreen;
    ReleasePending = 1;
    ModeDispatch(); // releases, then ends the frame
    EXPECT_EQ(ModeWord, kTopModeMenuEntry);
    EXPECT_EQ(ReleasePending, 2);
    ModeDispatch(); // re-initialises; the menus do not run in this frame
    EXPECT_EQ(ModeWord, kTopModeMenus);
    EXPECT_EQ(ReleasePending, 0);
}

TEST(ModeDispatch, TutorialAndStoryEndEntriesRunTheirScreensInTheSameFrame) {
    struct Case {
        int32_t entry;
        int32_t screen;
    };
    for (const Case& c :
         {Case{kTopModeMenuTutorialEntry, kTopModeMenuTutorial},
          Case{kTopModeTutorialEntry, kTopModeTutorial}, Case{kTopModeStoryEndEntry, kTopModeStoryEnd}}) {
        ModeWord = c.entry;
        GetFrameEndState().presentHold = 1;
        ModeDispatch();
        EXPECT_EQ(ModeWord, c.screen) << c.entry;
    }
    // The story end's entry presents every frame again.
    EXPECT_EQ(GetFrameEndState().presentHold, 0);
}

TEST(ResetGameSystem, SeedsTheGameGeneratorTheSameEveryTime) {
    ResetGameSystem();
    const int first[3] = {host::rand(), host::rand(), host::rand()};
    host::rand();
    ResetGameSystem();
    for (int value : first)
        EXPECT_EQ(host::rand(), value);
    host::srand(0xDEAD0CABu);
    EXPECT_EQ(host::rand(), first[0]);
}

} // namespace
