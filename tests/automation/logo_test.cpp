// Start-up without a start mode: the studio logo runs its 194 frames, the opening movie (no movie file in
// the build's data) returns at once, and the menus are built and run; on a real OpenGL device the logo's
// picture reaches the screen.
#include "pngread.h"
#include "programrun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

class LogoRun : public ProgramRun {
  protected:
    // The top modes of the trace as runs of (mode, frames).
    std::vector<std::pair<std::string, int>> ModeRuns() {
        std::istringstream trace(Read("trace.txt"));
        std::vector<std::pair<std::string, int>> runs;
        for (std::string line; std::getline(trace, line);) {
            const size_t at = line.find(" mode=");
            if (at == std::string::npos) continue;
            const std::string mode = line.substr(at + 6, line.find(' ', at + 1) - at - 6);
            if (runs.empty() || runs.back().first != mode)
                runs.push_back({mode, 1});
            else
                ++runs.back().second;
        }
        return runs;
    }
};

TEST_F(LogoRun, TheLogoHandsOverThroughTheOpeningMovieToTheMenus) {
    ASSERT_EQ(Run("BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", 240), 0) << Read("err.txt");
    const std::vector<std::pair<std::string, int>> runs = ModeRuns();
    ASSERT_EQ(runs.size(), 5u) << Read("trace.txt").substr(0, 400);
    // The first frame enters the logo; its 194th step reports the movie, so the trace (written after
    // each frame) shows the logo for 193 frames and the movie mode in the 194th.
    EXPECT_EQ(runs[0], (std::pair<std::string, int>{"24", 1}));
    EXPECT_EQ(runs[1], (std::pair<std::string, int>{"1", 193}));
    EXPECT_EQ(runs[2], (std::pair<std::string, int>{"8", 1}));
    EXPECT_EQ(runs[3], (std::pair<std::string, int>{"11", 1}));
    EXPECT_EQ(runs[4].first, "12") << "the menus run";
    EXPECT_EQ(runs[4].second, 240 - 196);
}

TEST_F(LogoRun, TheLogoPictureShowsOnWhite) {
    const std::string shot = dir_ + "/shot.png";
    // Offscreen OpenGL where the machine has it (the later setting wins over the fixture's dummy driver).
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "'", 100), 0) << Read("err.txt");
    if (!fs::exists(shot)) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    ASSERT_EQ(px.size(), size_t(w) * h);
    int white = 0, ink = 0, gold = 0;
    for (uint32_t p : px) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        white += r > 230 && g > 230 && b > 230;
        ink += b > r + 60 && b > 100 && r < 80;
        gold += r > 160 && g > 120 && b < 90;
    }
    const int n = static_cast<int>(px.size());
    EXPECT_GT(white, n / 2) << "the paper";
    EXPECT_GT(ink, n / 100) << "the ring and the name";
    EXPECT_GT(gold, n / 400) << "the core";
}

// BRAKMOOR_SCREENSHOT_FRAMES: beside the last picture, the picture of each frame listed, as it was shown
// at that frame's end; a frame the run does not reach gets none, and shut-down says so.
TEST_F(LogoRun, TheListedFramesArePicturedAsShownThen) {
    const std::string shot = dir_ + "/shot.png";
    ASSERT_EQ(
        Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_SCREENSHOT_FRAMES=40,3,60",
            40),
        0)
        << Read("err.txt");
    if (!fs::exists(shot)) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    auto lit = [](const std::string& file) {
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(file, &w, &h);
        EXPECT_EQ(px.size(), size_t(w) * h) << file;
        int n = 0;
        for (uint32_t p : px)
            n += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) > 60 ? 1 : 0;
        return std::pair<int, int>{n, int(px.size())};
    };
    const auto [early, earlyPixels] = lit(dir_ + "/shot-3.png");
    EXPECT_GT(earlyPixels, 0);
    EXPECT_EQ(early, 0) << "the logo's third frame, still black";
    const auto [shown, shownPixels] = lit(dir_ + "/shot-40.png");
    EXPECT_GT(shown, shownPixels / 2) << "the logo on its paper";
    const auto bytes = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    EXPECT_EQ(bytes(dir_ + "/shot-40.png"), bytes(shot)) << "the run's last frame is its last picture";
    EXPECT_FALSE(fs::exists(dir_ + "/shot-60.png"));
    EXPECT_NE(Read("err.txt").find("the run ended before frame 60"), std::string::npos) << Read("err.txt");
}

} // namespace
