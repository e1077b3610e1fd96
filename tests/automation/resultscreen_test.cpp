// The action-stage result screen in play: the test level's goal clears the stage, the tally runs with its
// windows and lines, and the stage ends through the screen.
#include "Advertise/gamestatus.h"
#include "Advertise/results.h"
#include "Advertise/savedata.h"
#include "content/testlevel.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using stageharness::Device;
using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kTallyState = 9;
constexpr int32_t kMenuStageMode = 9;

// Steps one frame at a time until the result screen reaches `state` (-1 once it is gone); false past
// `limit` frames.
bool StepTo(Stage& stage, int32_t state, int32_t limit) {
    for (int32_t i = 0; i < limit; ++i) {
        if (GetResultScreenState() == state) return true;
        stage.Step(1);
    }
    return GetResultScreenState() == state;
}

TEST(ResultScreenPlay, TheGoalsClearRunsTheTallyAndEndsTheStage) {
    Stage stage(StageSetup{.level = kTestLevel, .character = 0});
    ASSERT_TRUE(stage.Ready());
    const uint32_t ringsBefore = GetTotalRings();
    ASSERT_TRUE(StepTo(stage, 1, 1200)) << "the clear starts the result screen: " << stage.Last().text;
    EXPECT_EQ(stage.Last().mode, kMenuStageMode);
    const int32_t score = GetGameStatus().score;
    EXPECT_GE(score, 5000) << "the time bonus of a quick clear is in the score";
    EXPECT_EQ(GetTotalRings(), ringsBefore + static_cast<uint32_t>(GetRings()));
    ASSERT_TRUE(StepTo(stage, kTallyState, 600));
    ASSERT_TRUE(StepTo(stage, -1, 2000)) << stage.Last().text;
    // The stage end leaves stage play for the menus.
    stage.Step(120);
    EXPECT_NE(stage.Last().mode, kMenuStageMode) << stage.Last().text;
}

TEST(ResultScreenPlay, AScreenshotInTheTallyShowsItsWindowsLabelsAndDigits) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "resultscreen";
    fs::create_directories(folder);
    const std::string shot = (folder / "tally.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        Stage stage(StageSetup{.level = kTestLevel, .device = Device::OffscreenGL, .screenshot = shot});
        if (!stage.Ready()) return false;
        if (stageharness::BootedDevice() != Device::OffscreenGL) return true; // no OpenGL: nothing to see
        stage.HoldDrawing(true);
        if (!StepTo(stage, kTallyState, 1800)) return false;
        stage.StepToPicture(20);
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The window pieces are blue with a white rim, the labels yellow (the scene has neither colour), the
    // digits pure white: inside the windows, where the scene shows only through the blue fill and the rim
    // is a bluish white, only they are.
    int windowBlue = 0, yellow = 0, digitWhite = 0;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            if (b > 80 && b > r + 40 && b > g + 20) ++windowBlue;
            if (r > 200 && g > 200 && b < 170) ++yellow;
            // The bonus rows' digit column on the 4:3 screen the harness draws.
            const bool inWindows =
                x > w * 64 / 100 && x < w * 86 / 100 && y > h * 43 / 100 && y < h * 71 / 100;
            if (inWindows && r >= 250 && g >= 250 && b >= 250) ++digitWhite;
        }
    EXPECT_GT(windowBlue, int(w * h / 20)) << "the tally's windows";
    EXPECT_GT(yellow, 500) << "the labels";
    EXPECT_GT(digitWhite, int(w * h / 2000)) << "the tally's digits";
}

} // namespace

namespace {

// A stage starts from no score: the total the last stage's result screen left (with its bonuses) is not
// carried into the next stage and its records.
TEST(ResultScreenPlay, AStageStartsWithNoScore) {
    {
        Stage stage(StageSetup{.level = kTestLevel, .character = 0});
        ASSERT_TRUE(stage.Ready());
        ASSERT_TRUE(StepTo(stage, 1, 1200)) << stage.Last().text;
        ASSERT_GE(GetGameStatus().score, 5000);
    }
    Stage next(StageSetup{.level = kTestLevel, .character = 0});
    ASSERT_TRUE(next.Ready());
    constexpr int32_t kPlaying = 15;
    for (int32_t i = 0; i < 400 && next.Last().state != kPlaying; ++i)
        next.Step(1);
    ASSERT_EQ(next.Last().state, kPlaying);
    EXPECT_EQ(GetGameStatus().score, 0);
    EXPECT_EQ(GetGameStatus().enemyBonus, 0);
}

} // namespace
