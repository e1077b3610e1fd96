// BRAKMOOR_START_MODE=2 through the program: the title left alone starts the first attract demo, and Y
// with X held on it opens the debug stage select; read back from the frame trace.
#include <gtest/gtest.h>

#include "pngread.h"
#include "programrun.h"

#include <cstdint>
#include <filesystem>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

class TitleStartRun : public ProgramRun {
  protected:
    // Each trace line's fields by name.
    std::vector<std::map<std::string, std::string>> Trace() {
        std::vector<std::map<std::string, std::string>> frames;
        std::istringstream trace(Read("trace.txt"));
        for (std::string line; std::getline(trace, line);) {
            std::map<std::string, std::string> fields;
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                const size_t eq = word.find('=');
                if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
            }
            frames.push_back(fields);
        }
        return frames;
    }
};

TEST_F(TitleStartRun, LeftAloneTheTitleRuns162FramesThenTheFirstAttractDemoPlays) {
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=2 BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", 200), 0)
        << Read("err.txt");
    const auto frames = Trace();
    ASSERT_EQ(frames.size(), 200u);
    size_t i = 0;
    while (i < frames.size() && frames[i].at("mode") != "2")
        ++i;
    ASSERT_LT(i, 3u) << "the title comes where the logo would";
    const size_t first = i;
    while (i < frames.size() && frames[i].at("mode") == "2")
        ++i;
    EXPECT_EQ(i - first, 162u);
    ASSERT_LT(i, frames.size());
    EXPECT_EQ(frames[i].at("mode"), "5");
    EXPECT_EQ(frames[i].at("level"), "29");
    EXPECT_EQ(frames[i].at("act"), "2");
}

TEST_F(TitleStartRun, YAndXHeldOnTheTitleOpenTheDebugStageSelect) {
    Write("pads.txt", "5 0\n20 600\n");
    ASSERT_EQ(Run("BRAKMOOR_START_MODE=2 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                      "/trace.txt'",
                  40),
              0)
        << Read("err.txt");
    const auto frames = Trace();
    ASSERT_EQ(frames.size(), 40u);
    EXPECT_EQ(frames.back().at("mode"), "3");
}

TEST_F(TitleStartRun, TheAttractDemoShowsTheBlinkingPressStartBannerInTheUpperRight) {
    const std::string shot = dir_ + "/shot.png";
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_START_MODE=2 BRAKMOOR_SCREENSHOT='" + shot + "'", 200),
              0)
        << Read("err.txt");
    if (!std::filesystem::exists(shot))
        GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    ASSERT_EQ(px.size(), size_t(w) * h);
    // Sharp steps of brightness between neighbouring pixels in a box of the banner's size around a point of
    // the 640 x 480 frame, which the window shows at its full height, centred: the word's strokes make many
    // (it is dim at this point of its blink); the scene behind it, sky or deck, few.
    const float s = static_cast<float>(h) / 480.0f;
    const float left = (static_cast<float>(w) - 640.0f * s) / 2.0f;
    auto luma = [](uint32_t p) {
        return static_cast<int>(((p >> 16 & 0xFF) * 299 + (p >> 8 & 0xFF) * 587 + (p & 0xFF) * 114) / 1000);
    };
    auto edges = [&](float cx, float cy) {
        int n = 0;
        for (int y = int((cy - 16.0f) * s); y < int((cy + 16.0f) * s); ++y)
            for (int x = int(left + (cx - 128.0f) * s); x < int(left + (cx + 128.0f) * s); ++x) {
                if (x < 0 || y < 0 || x + 1 >= int(w) || y >= int(h)) continue;
                const int step =
                    luma(px[size_t(y) * w + size_t(x)]) - luma(px[size_t(y) * w + size_t(x) + 1]);
                n += step > 12 || step < -12;
            }
        return n;
    };
    const int banner = edges(471.0f, 63.0f);
    const int scene = edges(169.0f, 63.0f);
    EXPECT_GT(banner, scene + 100) << "the banner, not the scene: " << banner << " against " << scene;
}

} // namespace
