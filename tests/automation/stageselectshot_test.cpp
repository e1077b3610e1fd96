// The debug stage select on a real OpenGL device: its debug text (the header, the character's name and the
// cursor marker) reaches the screen in the colours the screen gives it, and level 1 chosen from it shows
// its sky colour and its textured beach.
#include "pngread.h"
#include "programrun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StageSelectShot : public ProgramRun {};

struct StageselectshotRgb {
    int r, g, b;
};

// Pixels of the 4:3 picture that pass the test. The background is a blue gradient, so warm and grey
// pixels come from the text (drawn filtered, so its edges blend into the background).
template <typename Test> int StageselectshotCount(const std::vector<uint32_t>& px, Test test) {
    int n = 0;
    for (uint32_t p : px)
        n += test(StageselectshotRgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}) ? 1 : 0;
    return n;
}

TEST_F(StageSelectShot, TheDebugTextShowsInItsColours) {
    const std::string shot = dir_ + "/shot.png";
    // Offscreen OpenGL where the machine has it (the later setting wins over the fixture's dummy driver).
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_START_MODE=3 BRAKMOOR_SCREENSHOT='" + shot + "'", 100),
              0)
        << Read("err.txt");
    if (!fs::exists(shot)) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The header 0xd0b072, the name 0xc0c0c0, the marker 0xe04054.
    EXPECT_GT(StageselectshotCount(
                  px, [](StageselectshotRgb c) { return c.r > 150 && c.g > 110 && c.b < c.g - 30; }),
              20)
        << "no header text";
    EXPECT_GT(StageselectshotCount(px,
                                   [](StageselectshotRgb c) {
                                       return c.r > 150 && std::abs(c.r - c.b) < 12 &&
                                              std::abs(c.g - c.b) < 12;
                                   }),
              20)
        << "no character name";
    EXPECT_GT(
        StageselectshotCount(px, [](StageselectshotRgb c) { return c.r > 150 && c.g < 100 && c.b < 120; }), 5)
        << "no cursor marker";
}

TEST_F(StageSelectShot, PlayOnLevelOneShowsItsSkyColourAboveTheTexturedSand) {
    // Level 1 act 0 chosen from the select: once play runs, the frames after the title card are presented
    // again, so the act's dark teal sky colour (0x003946) shows above the beach the camera looks along. The
    // title card keeps to real time (122 frames at full speed), so the run goes well past it into play.
    const std::string shot = dir_ + "/shot.png";
    Write("pads.txt", "80 0\n1 20\n10 0\n1 8\n900 0\n");
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt' BRAKMOOR_SCREENSHOT='" + shot + "'",
                  480),
              0)
        << Read("err.txt");
    if (!fs::exists(shot)) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    ASSERT_EQ(px.size(), size_t(w) * h);
    const int sky = StageselectshotCount(px, [](StageselectshotRgb c) {
        return c.r < 16 && std::abs(c.g - 0x39) < 12 && std::abs(c.b - 0x46) < 12;
    });
    EXPECT_GT(sky, static_cast<int>(px.size() / 50))
        << "the sky colour covers " << sky << " of " << px.size();
    // The sand: warm pixels, not the sky's; its texture's grains give it many shades, where an untextured
    // beach under the stage light would show a handful.
    auto sand = [](StageselectshotRgb c) { return c.r > 120 && c.r > c.g && c.g > c.b && c.r - c.b > 40; };
    const int sandPixels = StageselectshotCount(px, sand);
    EXPECT_GT(sandPixels, static_cast<int>(px.size() / 5)) << "the sand covers " << sandPixels;
    std::set<uint32_t> shades;
    for (uint32_t p : px)
        if (sand(StageselectshotRgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}))
            shades.insert(p & 0xFFFFFFu);
    EXPECT_GT(shades.size(), 200u) << "the sand shows " << shades.size() << " shades";

    // The ring counter's three digits from (81, 62) of the 640 x 480 layout: white glyphs, tinted towards
    // red while no ring is held (green and blue fall together), over the sky.
    const uint32_t left = w > h * 4 / 3 ? (w - h * 4 / 3) / 2 : 0;
    const float scale = float(h) / 480.0f;
    int digits = 0;
    for (uint32_t y = uint32_t(62 * scale); y < uint32_t(78 * scale); ++y)
        for (uint32_t x = left + uint32_t(81 * scale); x < left + uint32_t(129 * scale); ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            digits += r > 200 && std::abs(g - b) < 24 ? 1 : 0;
        }
    EXPECT_GT(digits, 20) << "the ring counter's digits";
}

} // namespace
