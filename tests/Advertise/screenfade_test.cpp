// The screen fades' frame-by-frame timing and the game-over screen's single "done".
#include "Advertise/screenfade.h"

#include "lib3d/latedraw.h"
#include "mainloop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Starts each fade, then calls its update once per frame and checks the alpha it leaves, the
// number of calls until it reports the end, and the final colour. The fade, its colour and the
// frame step are shared state outside the fixture, so SetUp sets step 1 and colour 0 before each
// test and TearDown puts the step back.
class ScreenFadeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetLateDrawArena();
        SetFrameRateMode(1, 1);
        SetFadeColor(0);
    }
    void TearDown() override { SetFrameRateMode(1, 1); }
};

TEST_F(ScreenFadeTest, FromBlackHoldsFiveFramesThenFallsBySixFromTheTop) {
    StartFadeFromBlack();
    std::vector<int> drawn;
    int calls = 0;
    int result = 0;
    while ((result = UpdateScreenFade()) == 0 && calls < 100) {
        ++calls;
        drawn.push_back(GetScreenFade().alpha);
    }
    // The call that returns -1 ends the loop uncounted, so 54 is the number of calls that returned
    // 0. From 291, 48 moves of 6 reach 3, the value at index 52.
    EXPECT_EQ(calls, 54);
    EXPECT_EQ(result, -1);
    // The alpha seen after each call: five holds at 291, 48 moving frames drawn at 291 ... 9.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(drawn[static_cast<size_t>(i)], 291) << i;
    EXPECT_EQ(drawn[5], 285);
    EXPECT_EQ(drawn[52], 3);
    EXPECT_EQ(GetFadeColor(nullptr), 0u);
    EXPECT_EQ(UpdateScreenFade(), -1);
}

TEST_F(ScreenFadeTest, ToBlackReportsDoneOnTheFortySixthCall) {
    StartFadeToBlack();
    int call = 0;
    while (UpdateFadeToBlack() == 0 && call < 100)
        ++call;
    // The call that ends the loop is not counted in it, hence the + 1.
    EXPECT_EQ(call + 1, 46);
    EXPECT_EQ(GetScreenFade().alpha, 255);
    EXPECT_EQ(GetFadeColor(nullptr), 0xFF000000u);
    // The next fade from the current colour starts from black.
    StartFadeFromCurrentColor();
    EXPECT_EQ(GetScreenFade().alpha, 255);
}

TEST_F(ScreenFadeTest, AFrameStepOfThreeMovesThreeStepsAndIsClampedToSix) {
    StartFadeFromBlack();
    for (int i = 0; i < 5; ++i)
        UpdateScreenFade();
    SetFrameRateMode(1, 3);
    UpdateScreenFade();
    EXPECT_EQ(GetScreenFade().alpha, 291 - 18);
    SetFrameRateMode(1, 9);
    UpdateScreenFade();
    // The step of 9 reads back as 6, so this update moves 6 * 6 = 36, from 273 to 237.
    EXPECT_EQ(GetFrameEndState().frameRateValue, 6);
    EXPECT_EQ(GetScreenFade().alpha, 291 - 18 - 36);
}

TEST_F(ScreenFadeTest, GameOverReportsDoneOnceThenShowsThePicture) {
    StartFadeToBlack();
    std::vector<int> results;
    for (int i = 0; i < 80; ++i)
        results.push_back(GameOverScreen(0));
    int done = 0;
    for (int r : results)
        done += r == -1 ? 1 : 0;
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GetScreenFade().hold, 0) << "the frame after the fade loaded the picture";
    FreeGameOver();
    EXPECT_EQ(GetScreenFade().alpha, 255);
}

} // namespace
