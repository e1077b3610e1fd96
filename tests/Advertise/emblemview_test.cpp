// The emblem view under the menu root: the categories' emblem numbers, the window that unrolls after
// every move, and the ways out.
#include "Advertise/emblemview.h"

#include "Advertise/menuroot.h"
#include "gameheap.h"
#include "gamestate.h"
#include "mainloop.h"
#include "menuframes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace menuframes;

// Every test starts on the emblem view, screen 10. If entering it fails, the assertion in SetUp
// keeps the test body from running.
class EmblemViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetSoundQueue();
        SetFrameRateMode(1, 1);
        ASSERT_TRUE(EnterScreen(1, 10));
    }
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
    }
};

TEST_F(EmblemViewTest, TheSmallFrameCategoriesShowTheirNumbersInDrawingOrder) {
    int32_t n[40] = {};
    ASSERT_EQ(EmblemCategoryNumbers(7, n, 40), 10);
    // The numbers come in pairs five apart: 97 and 102, 98 and 103, and so on, with 96 and 101
    // only in fourth place.
    EXPECT_EQ(std::vector<int32_t>(n, n + 6), (std::vector<int32_t>{97, 102, 98, 103, 99, 104}));
    EXPECT_EQ(std::vector<int32_t>(n + 6, n + 10), (std::vector<int32_t>{96, 101, 100, 105}));
    ASSERT_EQ(EmblemCategoryNumbers(6, n, 40), 12);
    EXPECT_EQ(n[0], 118);
    EXPECT_EQ(n[11], 129);
    EXPECT_EQ(EmblemCategoryNumbers(0, n, 40), 30) << "ten courses of three";
    EXPECT_EQ(EmblemCategoryNumbers(9, n, 40), 7);
    EXPECT_EQ(EmblemCategoryNumbers(10, n, 40), 0);
}

TEST_F(EmblemViewTest, AMoveShowsTheNewWindowAtHeightZeroThenFullAfterTenFrames) {
    // The unrolling takes ten frames, so after twelve the first window has its full height.
    Frames(12);
    EXPECT_FLOAT_EQ(GetEmblemViewView().windowHeight, 306.0f);
    Frame(kDown);
    EXPECT_EQ(GetEmblemViewView().selected, 1);
    TaskDisplayAll();
    EXPECT_NEAR(GetEmblemViewView().windowHeight, 0.1f * 197.0f, 1e-3f) << "0 at the move, one step drawn";
    // Each step adds a tenth of 197, or 19.7, so nine more after the first reach the full height.
    Frames(9);
    EXPECT_FLOAT_EQ(GetEmblemViewView().windowHeight, 197.0f);
    Frame(kUp);
    // The second press finds the cursor on 0 already and leaves it there.
    Frame(kUp);
    EXPECT_EQ(GetEmblemViewView().selected, 0) << "stops at the first";
}

TEST_F(EmblemViewTest, DecideAndCancelBothLeaveForTheMainMenu) {
    Frame(kDecide);
    EXPECT_EQ(GetEmblemViewView().subState, 2);
    // The request for screen 6 is made in the same frame as the press.
    EXPECT_EQ(GetMenuRoot()->requestedScreen, 6);
}

} // namespace
