// The story summary: which page a story has reached, the fades, the scroll by frame step, the last
// story's picture and theme, and the pages of every language.
#include "Advertise/storysummary.h"

#include "Advertise/menuquery.h"
#include "Advertise/msgwindow.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "mainloop.h"
#include "objects/storysequence.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Runs the story summary frame by frame: a fade-in from black (state 0), the scrolling text, then
// a fade-out (state 2), after which the step returns 1. The page follows from event flags and seen
// events, so a test sets these and the character index before StorySummaryInit, which returns -1
// when there is no page to show. Flags, index and frame step are global, so TearDown puts them
// back.
class StorySummaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetStoryProgress();
        EV_ResetSeen();
        MenuCharacterIndex = 0;
    }
    void TearDown() override {
        TaskKillAll(); // the screen's tasks release the picture and the text's texture
        MSGC_ReleaseTextures();
        ResetStoryProgress();
        EV_ResetSeen();
        MenuCharacterIndex = 0;
        SetFrameRateMode(1, 1);
    }
    static void Step(uint32_t pressed = 0) {
        PortPads[0].pressed = pressed;
        StorySummaryStep();
        PortPads[0].pressed = 0;
    }
    // Runs the fade-in from black (the text starts when it ends).
    static void FadeIn() {
        // The cap of 40 is twice the 20 frames that the fade-in takes, so it only stops a fade
        // that does not end.
        for (int i = 0; i < 40 && GetStorySummaryView().state == 0; ++i)
            Step();
    }
};

TEST_F(StorySummaryTest, ThePageIsTheLastProgressPointReachedUnlessTheStoryIsFinished) {
    EXPECT_EQ(GetSummaryPage(0), -1) << "no point reached";
    SetEventFlag(176); // Torvo's point 0
    EXPECT_EQ(GetSummaryPage(0), 0);
    SetEventFlag(172); // point 5
    // Points 1 to 4 were not set here, so a gap does not matter and the highest point counts. The
    // flag numbers do not rise with the points: 172 stands for a later point than 176.
    EXPECT_EQ(GetSummaryPage(0), 5);
    EventSeenFlags[50] = 1; // Kipo's point 0 is an event seen
    EXPECT_EQ(GetSummaryPage(1), 0);
    SetEventFlag(72); // Torvo's story finished
    // The flags of points 0 and 5 are still set, so the finished flag outweighs them.
    EXPECT_EQ(GetSummaryPage(0), -1);
    // Stories run from 0 to 6, so 7 and -1 lie just outside the range on either side.
    EXPECT_EQ(GetSummaryPage(7), -1);
    EXPECT_EQ(GetSummaryPage(-1), -1);
}

TEST_F(StorySummaryTest, AStoryWithoutAPageStartsAtOnce) {
    EXPECT_EQ(StorySummaryInit(), -1);
    SetEventFlag(166);
    EXPECT_EQ(StorySummaryInit(), 0);
    EXPECT_EQ(GetStorySummaryView().state, 0);
    // An alpha of 1 means that the screen starts fully black, and the fade-in then uncovers it.
    EXPECT_EQ(GetStorySummaryView().overlayAlpha, 1.0f);
}

TEST_F(StorySummaryTest, ItFadesInForTwentyFramesAndConfirmFadesOutAtOnce) {
    SetEventFlag(166);
    ASSERT_EQ(StorySummaryInit(), 0);
    int frames = 0;
    while (GetStorySummaryView().state == 0 && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_TRUE(GetStorySummaryView().textShown);
    Step();
    Step(0x08); // start
    EXPECT_EQ(GetStorySummaryView().state, 2) << "no need to wait for the text";
    frames = 0;
    int32_t result = 0;
    while (result == 0 && frames < 40) {
        PortPads[0].pressed = 0;
        // The step is called directly because the Step helper drops its result; the pad is cleared
        // by hand for the same reason.
        result = StorySummaryStep();
        ++frames;
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(frames, 21) << "20 frames to black, then the close";
    EXPECT_EQ(CountLiveTasks(), 0) << "every task is killed at the end";
    // A finished screen may be stepped again and still returns 1, with its tasks already gone.
    EXPECT_EQ(StorySummaryStep(), 1);
}

TEST_F(StorySummaryTest, AtFrameStepTwoTheTextScrollsTwiceAsFarPerFrame) {
    SetEventFlag(166);
    ASSERT_EQ(StorySummaryInit(), 0);
    FadeIn();
    Step();
    Step();
    const float y0 = GetStorySummaryView().scrollY;
    Step();
    const float step1 = y0 - GetStorySummaryView().scrollY;
    SetFrameRateMode(1, 2);
    const float y1 = GetStorySummaryView().scrollY;
    Step();
    const float step2 = y1 - GetStorySummaryView().scrollY;
    // scrollY falls as the text moves, so old minus new is positive: 0.5 at frame step 1 and 1.0
    // at frame step 2.
    EXPECT_FLOAT_EQ(step1, 0.5f);
    EXPECT_FLOAT_EQ(step2, 2.0f * step1);
}

TEST_F(StorySummaryTest, TheLastStoryUsesItsOwnPictureAndTheme) {
    SetEventFlag(79);
    // Index 6 is the last of the seven stories, and flag 79 gives it a page, without which the
    // init would return -1.
    MenuCharacterIndex = 6;
    ASSERT_EQ(StorySummaryInit(), 0);
    Step();
    Step();
    const StorySummaryView v = GetStorySummaryView();
    EXPECT_STREQ(v.background, "smrybg_supertorvo");
    EXPECT_EQ(v.musicTrack, 20);
}

TEST_F(StorySummaryTest, AMissingPictureLeavesTheTextScrollingOnBlack) {
    SetEventFlag(166);
    const std::filesystem::path folder = std::filesystem::current_path();
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "brakmoor_summary_nodata";
    std::filesystem::create_directories(empty);
    // The picture is looked up from the working folder during the init, so the empty folder is
    // needed for that call alone.
    std::filesystem::current_path(empty);
    ASSERT_EQ(StorySummaryInit(), 0);
    std::filesystem::current_path(folder);
    EXPECT_FALSE(GetStorySummaryView().backgroundLoaded);
    FadeIn();
    const float y0 = GetStorySummaryView().scrollY;
    Step();
    Step();
    EXPECT_TRUE(GetStorySummaryView().textShown);
    // A y0 of 0 is taken as no position yet; the text then only has to be above 240.
    EXPECT_LT(GetStorySummaryView().scrollY, y0 == 0.0f ? 240.0f : y0);
}

TEST(SummaryPages, EveryLanguageHasAPagePerProgressPointWithCentredLines) {
    // The counts add up to 81 pages in each language. They have to agree between languages because
    // a progress point picks its page by index.
    const int32_t points[kSummaryStories] = {21, 14, 13, 8, 8, 13, 4};
    for (int32_t language = 0; language < kSummaryLanguages; ++language)
        for (int32_t story = 0; story < kSummaryStories; ++story) {
            const SummaryPageList list = GetSummaryPages(language, story);
            ASSERT_EQ(list.count, points[story]) << language << " " << story;
            for (int32_t p = 0; p < list.count; ++p) {
                EXPECT_EQ(list.pages[p].speed, 1.0f);
                EXPECT_GE(list.pages[p].lineCount, 6u);
                // The first byte of each line is 9, which marks the line as centred.
                for (uint32_t l = 0; l < list.pages[p].lineCount; ++l)
                    EXPECT_EQ(list.pages[p].lines[l][0], '\x09');
            }
        }
    EXPECT_STREQ(GetSummaryPages(5, 2).pages[3].lines[0], GetSummaryPages(1, 2).pages[3].lines[0])
        << "Italian reads the English pages";
    // Language 6 gives an empty list, so a loop over its count reads no page.
    EXPECT_EQ(GetSummaryPages(6, 0).count, 0);
}

} // namespace
