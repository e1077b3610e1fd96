// The message pages of the test level's message board (act 2) in play: the pause stays locked
// while they show.
#include <gtest/gtest.h>

#include "Advertise/hints.h"
#include "content/testlevel.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kMessageAct = 2;
constexpr int32_t kMessagePlayState = 15;
constexpr int32_t kMessagePauseState = 16;
constexpr int32_t kMessageFrameLimit = 1500;

struct MessageSpan {
    int32_t first = -1; // the first frame in which the message runs
    int32_t end = -1;   // the first frame after it
};

// Plays act 2 until the board's message has ended.
MessageSpan PlayUntilTheMessageEnds(Stage& stage) {
    MessageSpan span;
    for (int32_t frame = 1; frame <= kMessageFrameLimit && span.end < 0; ++frame) {
        stage.Step(1);
        if (span.first < 0 && IsMessageRunning()) span.first = frame;
        if (span.first >= 0 && !IsMessageRunning()) span.end = frame;
    }
    return span;
}

TEST(MessageBoard, StartPausesOnlyOnceThePagesAreOver) {
    MessageSpan span;
    {
        Stage probe(StageSetup{.level = kTestLevel, .act = kMessageAct});
        ASSERT_TRUE(probe.Ready());
        span = PlayUntilTheMessageEnds(probe);
    }
    ASSERT_GT(span.first, 0) << "the board speaks";
    ASSERT_GT(span.end, span.first);
    // Three pages of 60 frames with their fades and waits: about 250 logic steps.
    EXPECT_GE(span.end - span.first, 240);

    // START 30 frames into the pages, and again 30 frames after them.
    const int32_t during = span.first + 30;
    const int32_t after = span.end + 30;
    const std::string pads =
        std::to_string(during - 1) + " 0\n1 8\n" + std::to_string(after - during - 1) + " 0\n1 8\n60 0\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = kMessageAct, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(after + 20);
    const std::vector<stageharness::TraceFrame>& trace = stage.Trace();
    for (int32_t f = during; f < span.end; ++f)
        ASSERT_EQ(trace[static_cast<size_t>(f)].state, kMessagePlayState)
            << trace[static_cast<size_t>(f)].text;
    bool paused = false;
    for (int32_t f = after; f < after + 20; ++f)
        paused = paused || trace[static_cast<size_t>(f)].state == kMessagePauseState;
    EXPECT_TRUE(paused) << "START pauses once the pages are over";
}

TEST(MessageBoard, TheSecondPageShowsItsTextInTheBand) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "message";
    fs::create_directories(folder);
    const std::string shot = (folder / "page2.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        Stage stage(StageSetup{.level = kTestLevel,
                               .act = kMessageAct,
                               .device = stageharness::Device::OffscreenGL,
                               .screenshot = shot});
        if (!stage.Ready()) return false;
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        stage.HoldDrawing(true);
        for (int32_t frame = 0; frame < kMessageFrameLimit && !IsMessageRunning(); ++frame)
            stage.Step(1);
        if (!IsMessageRunning()) return false;
        // Past the first page (its 60 frames, fades and wait): the second page shows.
        stage.StepToPicture(110);
        if (!IsMessageRunning()) return false;
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // The band of the message window: y 380 to 440 of the 480-line screen, with white letters in it.
    int letters = 0;
    for (uint32_t y = h * 380 / 480; y < h * 440 / 480; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            letters += (p >> 16 & 0xFF) > 230 && (p >> 8 & 0xFF) > 230 && (p & 0xFF) > 230;
        }
    EXPECT_GT(letters, int(w / 4)) << "text in the band";
}

} // namespace
