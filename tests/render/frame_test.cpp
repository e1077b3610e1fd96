// The frame: present skip count, frames with nothing but the 2D pass, the composition over the border.
#include "renderer_fixture.h"

#include "Advertise/l_edit.h"
#include "host/automation_pads.h"
#include "host/clock.h"
#include "render/quads.h"
#include "render/shaderconst.h"

#include "../support/filelimit.h"
#include "testpaths.h"

#include <cstdlib>
#include <filesystem>

namespace rendertest {
namespace {

// A machine so slow that every reading of its counter is a tenth of a second later.
uint64_t g_slowBase = 0, g_slowReadings = 0, g_slowFrequency = 1;
uint64_t SlowCounter() {
    return g_slowBase + ++g_slowReadings * g_slowFrequency / 10;
}

// The screens' clock of a scripted run is the paced time of its frames: sixty frames are a second
// however long they took, so a script shows the saving indicator, the staff roll and the pause menu's
// credits the same at any speed; without a script it is the clock.
TEST(IndicatorClock, AScriptedRunTimesTheScreensByItsFramesNotByTheClock) {
    GetIndicatorClock();
    g_slowFrequency = host::CounterFrequency();
    g_slowBase = host::CounterNow();
    g_slowReadings = 0;
    host::SetCounterSource({SlowCounter, g_slowFrequency, nullptr});
    host::InstallPadScript({{100, 0, 0, 0}});
    const int32_t scriptedStart = IndicatorClockMs();
    for (int i = 0; i < 60; ++i)
        FramePace();
    const int32_t scripted = IndicatorClockMs() - scriptedStart;
    host::RemovePadScript();
    const int32_t clockStart = IndicatorClockMs();
    for (int i = 0; i < 60; ++i)
        FramePace();
    const int32_t clocked = IndicatorClockMs() - clockStart;
    host::SetCounterSource({nullptr, 0, nullptr});
    EXPECT_NEAR(scripted, 1000, 1);
    EXPECT_GE(clocked, 6000);
}

TEST_F(RendererTest, ASkipCountOfThreeHoldsThreePresentsAndTheFourthFrameIsShown) {
    SkipPresentFrames(renderer_, 3);
    std::vector<int32_t> results;
    for (int frame = 0; frame < 4; ++frame) {
        renderer_->BeginScene();
        QueueScreenQuad(0, 0, 10, 10, 0.5f, nullptr, 0, 0, 1, 1, 0xFFFFFFFFu);
        renderer_->Draw2DPass();
        results.push_back(renderer_->TakePresentSkip());
        EXPECT_EQ(device_->presents, frame < 3 ? 0 : 1) << "frame " << frame;
    }
    EXPECT_EQ(results, (std::vector<int32_t>{2, 1, 0, 0}));
}

TEST_F(RendererTest, AFrameWhereOnlyTheTwoDPassDrewIsNotPresented) {
    DisplaySetUp();
    renderer_->presentSkipCount = 0;
    renderer_->BeginScene();
    ShowLoadingScreen(1);
    renderer_->Draw2DPass();
    renderer_->TakePresentSkip();
    EXPECT_EQ(device_->presents, 0);
    EXPECT_FALSE(HasSceneContent());

    renderer_->BeginScene();
    renderer_->ApplyDrawStates(); // a shaded draw counts
    renderer_->Draw2DPass();
    renderer_->TakePresentSkip();
    EXPECT_EQ(device_->presents, 1);
}

TEST_F(RendererTest, OnlyASaveThatReachedTheDiskShowsTheSavingIndicatorInTheNextFrame) {
    const std::filesystem::path home = std::filesystem::path(TestBuildDir()) / "testhome" / "render-saving";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("BRAKMOOR_HOME", home.c_str(), 1);
    DisplaySetUp();
    ClearSaveList();
    ResetSaveState();
    auto indicatorDrawnNextFrame = [&] {
        const int before = device_->vectorSends[kPixelStage][103];
        renderer_->BeginScene();
        renderer_->Draw2DPass();
        return device_->vectorSends[kPixelStage][103] > before;
    };
    {
        FileSizeLimit full;
        GetSaveLayerState().newSaveRequested = 1;
        ASSERT_EQ(WriteSaveFile(), -1);
    }
    EXPECT_FALSE(indicatorDrawnNextFrame()) << "the write failed";
    ASSERT_EQ(WriteSaveFile(), 0);
    EXPECT_TRUE(indicatorDrawnNextFrame());
    ShowSavingIndicator(0);
    ClearSaveList();
    ResetSaveState();
}

TEST_F(RendererTest, TheFrameIsCentredWithBorderBandsLeftAndRight) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    DisplaySetUp();
    renderer_->BeginScene();
    QueueScreenQuad(0, 0, kFrameWidth, kFrameHeight, 0.5f, nullptr, 0, 0, 1, 1, 0xFFFF0000u);
    renderer_->Draw2DPass();
    uint32_t w = 0;
    std::vector<uint32_t> px = BackBuffer(&w);
    ASSERT_EQ(w, kBackWidth);
    auto at = [&](uint32_t x, uint32_t y) { return px[size_t(y) * w + x]; };
    const int32_t band = (int32_t(kBackWidth) - kFrameWidth) / 2;
    ASSERT_EQ(band, 160);
    for (uint32_t y : {2u, 360u, 717u}) {
        for (int32_t x : {0, band - 1, band + kFrameWidth, int32_t(kBackWidth) - 1}) {
            EXPECT_NE(at(uint32_t(x), y) & 0xFFFFFF, 0xFF0000u) << x << "," << y << " shows the frame";
            EXPECT_NE(at(uint32_t(x), y) & 0xFFFFFF, 0u) << x << "," << y << " shows no border";
        }
        for (int32_t x : {band, band + kFrameWidth / 2, band + kFrameWidth - 1})
            EXPECT_EQ(at(uint32_t(x), y), 0xFFFF0000u) << x << "," << y;
    }
}

// A frame as large as the back buffer hides the whole border: the border is not drawn under it, and the
// screen shows the frame to its edges.
TEST_F(RendererTest, AFrameThatCoversTheBackBufferLeavesTheBorderUndrawn) {
    auto passDraws = [&](int32_t frameWidth) {
        GetDisplayState().renderWidth = frameWidth;
        DisplaySetUp();
        renderer_->BeginScene();
        QueueScreenQuad(0, 0, frameWidth, kFrameHeight, 0.5f, nullptr, 0, 0, 1, 1, 0xFFFF0000u);
        const int before = device_->draws;
        renderer_->Draw2DPass();
        return device_->draws - before;
    };
    const int framed = passDraws(kFrameWidth);
    const int covering = passDraws(int32_t(kBackWidth));
    EXPECT_EQ(covering, framed - 1);
    if (!HasGl()) return;
    uint32_t w = 0;
    std::vector<uint32_t> px = BackBuffer(&w);
    ASSERT_EQ(w, kBackWidth);
    for (uint32_t y : {0u, kBackHeight / 2, kBackHeight - 1}) {
        for (uint32_t x : {0u, kBackWidth / 2, kBackWidth - 1})
            EXPECT_EQ(px[size_t(y) * w + x], 0xFFFF0000u) << x << "," << y;
    }
}

} // namespace
} // namespace rendertest
