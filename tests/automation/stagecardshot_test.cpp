// The stage-start mission card through the whole program: level 1 chosen in the debug stage select, a
// while into play the card of the stage's next mission stands in the lower middle of the screen.
#include "pngread.h"
#include "programrun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using StageCardShot = ProgramRun;

TEST_F(StageCardShot, TheNextMissionsCardShowsInTheLowerMiddleEarlyInPlay) {
    const std::string shot = dir_ + "/card.png";
    Write("pads.txt", "80 0\n1 20\n10 0\n1 8\n400 0\n");
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt' BRAKMOOR_SCREENSHOT='" + shot + "'",
                  360),
              0)
        << Read("err.txt");
    if (!std::filesystem::exists(shot))
        GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The card's grey face around (320, 360) of the 640 x 480 frame (shown at its full height, centred), and
    // no such grey in the sand above it.
    const float s = static_cast<float>(h) / 480.0f;
    const float left = (static_cast<float>(w) - 640.0f * s) / 2.0f;
    auto grey = [&](float cx, float cy) {
        int n = 0;
        for (int y = int((cy - 20.0f) * s); y < int((cy + 20.0f) * s); ++y)
            for (int x = int(left + (cx - 60.0f) * s); x < int(left + (cx + 60.0f) * s); ++x) {
                const uint32_t p = px[size_t(y) * w + size_t(x)];
                const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
                n += r > 60 && r < 130 && g > 60 && g < 130 && b > 70 && b < 140 && b >= r;
            }
        return n;
    };
    EXPECT_GT(grey(320.0f, 340.0f), 2000) << "the card";
    EXPECT_LT(grey(320.0f, 200.0f), 200) << "the sand";
}

} // namespace
