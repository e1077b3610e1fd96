// The garden places' own pictures on the OpenGL device: the city garden's notice board and hint book, read
// where the player stands, draw their frames from the garden's 2D sheets, the book's rows and titles white
// over black; the fortress garden's pond shows its swaying water.
#include "collision/camerastate.h"
#include "garden/hintorb.h"
#include "garden/placeframes.h"
#include "modedispatch.h"
#include "player/playercontrol.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// The pad scripts press their first button on this frame.
constexpr uint32_t kPressFrame = 61;

struct Shot {
    const char* name;
    const char* pads;
    VECTOR at;      // where player 1 is held until the first press
    int32_t frames; // frames run in all
};

// Runs the city garden with player 1 held at the spot until the first press, then `frames` in all, and
// reads the picture; empty without an OpenGL context.
std::vector<uint32_t> Picture(const Shot& s, bool* reached) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "gardenframes";
    fs::create_directories(folder);
    const std::string shot = (folder / (std::string(s.name) + ".png")).string();
    fs::remove(shot);
    *reached = stageharness::RunInChildProcess([&s, &shot] {
        stageharness::Stage stage(stageharness::StageSetup{.level = 39,
                                                           .mode = kTopModeField,
                                                           .pads = s.pads,
                                                           .device = stageharness::Device::OffscreenGL,
                                                           .screenshot = shot});
        if (!stage.Ready()) return false;
        for (int32_t i = 0; i < s.frames; ++i) {
            stage.HoldDrawing(i < s.frames - stageharness::kPicturedFrames);
            if (stage.Last().frame + 1 < kPressFrame) SetPlayerPosition(0, s.at.x, s.at.y, s.at.z);
            stage.Step(1);
        }
        if (stage.Last().text.find("garden=4,") == std::string::npos) {
            std::fprintf(stderr, "not in the city garden: %s\n", stage.Last().text.c_str());
            return false;
        }
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        WriteScreenshotIfRequested();
        return true;
    });
    uint32_t w = 0, h = 0;
    std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    EXPECT_TRUE(px.empty() || px.size() == size_t(w) * h);
    return px;
}

struct Count {
    int gold = 0, paper = 0, navy = 0, white = 0, orange = 0;
};

Count Colours(const std::vector<uint32_t>& px) {
    Count c;
    for (uint32_t p : px) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        if (r > 200 && g > 170 && g < 215 && b > 90 && b < 140) ++c.gold;
        if (r > 235 && g > 225 && b > 200 && b < 230) ++c.paper;
        if (r < 60 && g > 45 && g < 90 && b > 90 && b < 150) ++c.navy;
        if (r > 245 && g > 245 && b > 245) ++c.white;
        if (r > 180 && g > 100 && g < 150 && b < 70) ++c.orange;
    }
    return c;
}

TEST(GardenFrames, TheBoardMovesWithTheScreenAndTheBookScalesOnce) {
    struct Case {
        float sx, sy;
        SpriteRect shifted, scaled;
    };
    const SpriteRect r{-80, 16, 10, 40, 100, 200, 300, 400};
    const Case cases[] = {
        {1.0f, 1.0f, r, r},
        {1.5f, 1.25f, {80, 176, 70, 100, 100, 200, 300, 400}, {-120, 24, 12, 50, 100, 200, 300, 400}},
        {2.0f, 0.5f, {240, 336, -110, -80, 100, 200, 300, 400}, {-160, 32, 5, 20, 100, 200, 300, 400}},
    };
    const auto same = [](const SpriteRect& a, const SpriteRect& b) {
        return a.leftX == b.leftX && a.rightX == b.rightX && a.topY == b.topY && a.bottomY == b.bottomY &&
               a.leftU == b.leftU && a.rightU == b.rightU && a.topV == b.topV && a.bottomV == b.bottomV;
    };
    for (const Case& c : cases) {
        SpriteRect shifted = r, scaled = r;
        al_shiftrects(&shifted, 1, c.sx, c.sy);
        al_scalerects(&scaled, 1, c.sx, c.sy);
        EXPECT_TRUE(same(shifted, c.shifted)) << c.sx << " " << shifted.leftX << "," << shifted.topY;
        EXPECT_TRUE(same(scaled, c.scaled)) << c.sx << " " << scaled.leftX << "," << scaled.topY;
    }
    // The board's first corner ends at 16 and the book's list starts at -80 until they are fitted, once.
    ASSERT_EQ(al_boardframe()[0].rightX, 16);
    ASSERT_EQ(al_booklistframe()[0].leftX, -80);
    al_layoutboardframe(1.5f, 1.25f);
    al_layoutboardframe(1.5f, 1.25f);
    EXPECT_EQ(al_boardframe()[0].rightX, 176);
    EXPECT_EQ(al_boardframe()[0].topY, 60);
    al_layoutbookframes(1.5f, 2.0f);
    al_layoutbookframes(1.5f, 2.0f);
    EXPECT_EQ(al_booklistframe()[0].leftX, -120);
    EXPECT_EQ(al_bookrowframe()[2].bottomY, 72);
}

TEST(GardenFrames, TheNoticeBoardFramesItsPagesOnPaper) {
    bool reached = false;
    const std::vector<uint32_t> px =
        Picture({"board", "60 0\n1 400\n200 0\n", {73.0f, 0.0f, -138.0f}, 240}, &reached);
    ASSERT_TRUE(reached);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    const Count c = Colours(px);
    // The gold rim round the navy panel and the cream paper under the text.
    EXPECT_GT(c.gold, 1000);
    EXPECT_GT(c.navy, 10000);
    EXPECT_GT(c.paper, 40000);
}

// In front of the orb at (-40, 20, -40), which faces heading 30720. (One picture per test: each runs in a
// child process of its own.)
constexpr VECTOR kOrbFront = {-49.8f, 0.0f, -38.05f};

TEST(GardenFrames, TheHintBookListsItsTopics) {
    bool reached = false;
    const std::vector<uint32_t> px = Picture({"booklist", "60 0\n1 400\n160 0\n", kOrbFront, 220}, &reached);
    ASSERT_TRUE(reached);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    const Count c = Colours(px);
    EXPECT_GT(c.gold, 1000);
    EXPECT_GT(c.navy, 10000);
    // The lit row of the cursor and the white topic titles.
    EXPECT_GT(c.orange, 2000);
    EXPECT_GT(c.white, 300);
}

TEST(GardenFrames, TheHintBookOpensAPage) {
    bool reached = false;
    const std::vector<uint32_t> px =
        Picture({"bookpage", "60 0\n1 400\n160 0\n1 4\n240 0\n", kOrbFront, 470}, &reached);
    ASSERT_TRUE(reached);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    const Count c = Colours(px);
    EXPECT_GT(c.paper, 40000);
    EXPECT_GT(c.gold, 1000);
    EXPECT_GT(c.white, 200);
}

// A fixed camera over the water of the garden being run.
VECTOR g_eye, g_target;
void WaterCamera(CameraParam*) {
    CamWork.position = g_eye;
    CamWork.target = g_target;
    CamWork.angle = ANGLE3{0, 0, 0};
}

// The counts of see-through water (blue-green, where the lawn has little blue) and of the pale foam of
// the water picture, seen from the eye in garden level `level` (stage `stage`); -1 each without OpenGL.
std::pair<int, int> Water(int32_t level, int32_t stage, VECTOR eye, VECTOR target, const char* name) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "gardenframes";
    fs::create_directories(folder);
    const std::string shot = (folder / (std::string(name) + ".png")).string();
    fs::remove(shot);
    g_eye = eye;
    g_target = target;
    const std::string ready = "garden=" + std::to_string(stage) + ",8,1";
    EXPECT_TRUE(stageharness::RunInChildProcess([&] {
        stageharness::Stage stage(stageharness::StageSetup{.level = level,
                                                           .mode = kTopModeField,
                                                           .device = stageharness::Device::OffscreenGL,
                                                           .screenshot = shot});
        if (!stage.Ready()) return false;
        stage.HoldDrawing(true);
        for (int i = 0; i < 300 && stage.Last().text.find(ready) == std::string::npos; ++i)
            stage.Step(1);
        if (stage.Last().text.find(ready) == std::string::npos) return false;
        CameraSetFuncLocked(WaterCamera, 0, kCameraPoseLookAt);
        stage.StepToPicture(120);
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) return {-1, -1};
    int water = 0, foam = 0;
    for (uint32_t p : px) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        if (r < 130 && g > 110 && b > 110) ++water;
        if (r > 150 && g > 200 && b > 150) ++foam;
    }
    return {water, foam};
}

TEST(GardenFrames, TheFortressPondShowsItsSwayingWater) {
    const auto [water, foam] = Water(40, 5, {-180.0f, 70.0f, 230.0f}, {-180.0f, 0.0f, 130.0f}, "pond");
    if (water < 0) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    EXPECT_GT(water, 20000);
    EXPECT_GT(foam, 300);
}

TEST(GardenFrames, TheJunglesWaterStripShowsTheWaterPicture) {
    const auto [water, foam] = Water(41, 6, {-140.0f, 45.0f, 60.0f}, {-178.0f, 0.0f, -10.0f}, "junglewater");
    if (water < 0) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    EXPECT_GT(water, 20000);
    EXPECT_GT(foam, 300);
}

} // namespace
