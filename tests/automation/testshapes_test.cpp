// "TEST SHAPES" on a real OpenGL device: the test level's first act, played until the fade from black is
// over, shows the chunk and basic models in their colours in the game's screenshot, the lit strip without
// vertex colours included, and no texture archive or file of the stage is reported missing.
#include "content/testlevel.h"
#include "content/texlisttables.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using stageharness::Device;
using stageharness::Stage;
using stageharness::StageSetup;

// The title card (122 frames) and the fade from black (54) come before play.
constexpr int kTestshapesFramesToPlay = 250;

struct TestshapesRgb {
    int r, g, b;
};

TestshapesRgb Split(uint32_t px) {
    return {int(px >> 16 & 0xFF), int(px >> 8 & 0xFF), int(px & 0xFF)};
}

// One of the three primaries the models are coloured with: that channel strong, the others weak.
bool IsPrimary(uint32_t px, int channel) {
    const TestshapesRgb c = Split(px);
    const int v[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        if (i == channel ? v[i] < 150 : v[i] > 110) return false;
    }
    return true;
}

// The lit strip's magenta (full red and blue, no green): neither the primaries' blends (red and blue add up
// to at most one full channel between them) nor any other surface of the level gives it.
bool IsLitStripMagenta(uint32_t px) {
    const TestshapesRgb c = Split(px);
    return c.r > 150 && c.b > 150 && c.g < 40;
}

// A colour as the 16-bit (red 5, green 6, blue 5 bits) texture holds it, widened back to 8 bits.
TestshapesRgb Through565(uint32_t argb) {
    const TestshapesRgb c = Split(argb);
    const int r = c.r >> 3, g = c.g >> 2, b = c.b >> 3;
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

// The pixel is the texel lit by some factor between a fifth and full light: each channel k x texel.
bool IsLitTexel(uint32_t px, const TestshapesRgb& texel) {
    const TestshapesRgb p = Split(px);
    const double dot = double(p.r) * texel.r + double(p.g) * texel.g + double(p.b) * texel.b;
    const double norm = double(texel.r) * texel.r + double(texel.g) * texel.g + double(texel.b) * texel.b;
    const double k = norm > 0.0 ? dot / norm : 0.0;
    if (k < 0.2 || k > 1.05) return false;
    auto near = [k](int pc, int tc) { return std::abs(pc - k * tc) <= 10.0; };
    return near(p.r, texel.r) && near(p.g, texel.g) && near(p.b, texel.b);
}

TEST(TestShapes, TheModelsShowTheirColoursOnTheScreen) {
    // The child process runs this test from the top again: the path must be the same in both.
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "testshapes";
    fs::create_directories(folder);
    const std::string shot = (folder / "shot.png").string();
    const std::string log = (folder / "debug.log").string();
    fs::remove(shot);
    fs::remove(log);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot, &log] {
        // The child's debug output (standard error) goes to a file the test reads afterwards.
        if (std::freopen(log.c_str(), "w", stderr) == nullptr) return false;
        Stage stage(StageSetup{.level = kTestLevel, .device = Device::OffscreenGL, .screenshot = shot});
        if (!stage.Ready()) return false;
        if (stageharness::BootedDevice() != Device::OffscreenGL) return true; // no OpenGL: nothing to see
        stage.StepToPicture(kTestshapesFramesToPlay);
        WriteScreenshotIfRequested(); // what the game does at shut-down
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The 4:3 picture in the middle of the back buffer.
    const uint32_t left = w > h * 4 / 3 ? (w - h * 4 / 3) / 2 : 0;
    int primaries[3] = {};
    int litStrip = 0;
    // The textured meshset and strips show texture 0 of the level's first object list, a checkerboard.
    const CheckerColours checker = ArchiveCheckerColours("OBJ_SHORE", 0);
    ASSERT_NE(checker.a, 0u);
    const TestshapesRgb cells[2] = {Through565(checker.a), Through565(checker.b)};
    int textured[2] = {};
    std::set<uint32_t> shades;
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = left; x < w - left; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            shades.insert(p);
            for (int c = 0; c < 3; ++c)
                primaries[c] += IsPrimary(p, c) ? 1 : 0;
            litStrip += IsLitStripMagenta(p) ? 1 : 0;
            for (int k = 0; k < 2; ++k)
                textured[k] += IsLitTexel(p, cells[k]) ? 1 : 0;
        }
    }
    EXPECT_GT(primaries[0], 20) << "no red";
    EXPECT_GT(primaries[1], 20) << "no green";
    EXPECT_GT(primaries[2], 20) << "no blue";
    EXPECT_GT(shades.size(), 200u) << "lit and blended surfaces give many shades";
    EXPECT_GT(litStrip, 200) << "the lit strip without vertex colours is drawn in its material's colour";
    EXPECT_GT(textured[0], 200) << "the texture's first checker colour";
    EXPECT_GT(textured[1], 200) << "the texture's second checker colour";

    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* missing :
         {"texture archive not found", "the texture archive cannot be read", "the texture archive is missing",
          "the texture file cannot be read", "the texture file is missing", "the palette is missing",
          "the palette is malformed", "it is ignored"})
        EXPECT_EQ(text.str().find(missing), std::string::npos) << missing << "\n" << text.str();
}

} // namespace
