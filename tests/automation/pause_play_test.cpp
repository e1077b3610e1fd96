// The pause list in play: start opens it, the cursor walks the present items and wraps, the tips atlases
// are read once per stage, cancel resumes play in the next frame; on a real OpenGL device the list's
// continue strip reaches the screen across lines 500-552 of 690; the options item runs the options
// screens inside the pause.
#include "Advertise/pausemenu.h"
#include "Advertise/pauseoptions.h"
#include "Advertise/savedata.h"
#include "content/testlevel.h"
#include "gamestate.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using stageharness::Device;
using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPausePlayWait = 220; // the title card and the fade from black
constexpr int kPausePlayPlayState = 15;
constexpr int kPausePlayPauseState = 16;

TEST(PausePlay, StartPausesTheCursorWrapsAndCancelResumes) {
    // Start; down three times (restart, quit, then the top item); up once; start; cancel; start again.
    Stage stage(StageSetup{
        .level = kTestLevel,
        .pads = std::to_string(kPausePlayWait) +
                " 0\n1 8\n2 0\n1 20\n2 0\n1 20\n2 0\n1 20\n2 0\n1 10\n2 0\n1 2\n3 0\n1 8\n20 0\n"});
    ASSERT_TRUE(stage.Ready());
    GetSaveData().lives[0] = 4; // a life to restart with
    stage.Step(kPausePlayWait);
    ASSERT_EQ(stage.Last().state, kPausePlayPlayState) << stage.Last().text;
    stage.Step(1);
    EXPECT_EQ(stage.Last().state, kPausePlayPauseState) << "start pauses";
    EXPECT_EQ(GetGameState().pauseSelection, PauseItemContinue);
    stage.Step(2);
    ASSERT_NE(GetPauseTipsAtlas(PauseTipsAtlas), nullptr) << "the first paused frame reads the atlas";
    RenderTexture* const atlas = GetPauseTipsAtlas(PauseTipsAtlas);
    const int32_t expected[] = {PauseItemRestart, PauseItemQuit, PauseItemOptions};
    for (int32_t item : expected) {
        stage.Step(1);
        EXPECT_EQ(GetGameState().pauseSelection, item);
        stage.Step(2);
    }
    stage.Step(1);
    EXPECT_EQ(GetGameState().pauseSelection, PauseItemQuit) << "up from the top wraps to quit";
    stage.Step(2);
    stage.Step(1);
    EXPECT_EQ(stage.Last().state, kPausePlayPlayState) << "cancel resumes play in the same frame's step";
    stage.Step(3);
    stage.Step(1);
    EXPECT_EQ(stage.Last().state, kPausePlayPauseState);
    EXPECT_EQ(GetGameState().pauseSelection, PauseItemContinue) << "each pause starts on continue";
    stage.Step(2);
    EXPECT_EQ(GetPauseTipsAtlas(PauseTipsAtlas), atlas) << "pausing again reads no atlas file";
}

TEST(PausePlay, TheOptionsItemRunsTheOptionsInsideThePause) {
    // Start; up to options; confirm; down twice to settings; confirm; cancel twice; cancel again.
    std::string pads = std::to_string(kPausePlayWait) + " 0\n1 8\n2 0\n1 10\n2 0\n1 4\n2 0\n";
    pads += "1 20\n2 0\n1 20\n2 0\n1 4\n2 0\n1 2\n2 0\n1 2\n2 0\n1 2\n20 0\n";
    Stage stage(StageSetup{.level = kTestLevel, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    GetSaveData().lives[0] = 0; // continue, quit and options
    stage.Step(kPausePlayWait + 1);
    ASSERT_EQ(stage.Last().state, kPausePlayPauseState) << stage.Last().text;
    stage.Step(3);
    ASSERT_EQ(GetGameState().pauseSelection, PauseItemOptions) << "up from continue wraps to options";
    stage.Step(3);
    EXPECT_TRUE(GetPauseOptionsView().open);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenOptions);
    stage.Step(6);
    EXPECT_EQ(GetPauseOptionsView().cursor, 2);
    EXPECT_EQ(GetGameState().pauseSelection, PauseItemOptions)
        << "the list's cursor stays while the options run";
    stage.Step(3);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenSettings);
    stage.Step(3);
    EXPECT_EQ(GetPauseOptionsView().screen, PauseScreenOptions);
    EXPECT_EQ(GetPauseOptionsView().cursor, 2) << "back on the settings item";
    stage.Step(3);
    EXPECT_FALSE(GetPauseOptionsView().open);
    EXPECT_EQ(stage.Last().state, kPausePlayPauseState) << "cancel on the options goes back to the list";
    stage.Step(3);
    EXPECT_EQ(stage.Last().state, kPausePlayPlayState) << "and cancel there resumes play";
}

TEST(PausePlay, TheContinueStripShowsOnTheScreen) {
    // The child process runs this test from the top again: the path must be the same in both.
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "pauseshot";
    fs::create_directories(folder);
    const std::string shot = (folder / "shot.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        Stage stage(StageSetup{.level = kTestLevel,
                               .pads = std::to_string(kPausePlayWait) + " 0\n1 8\n40 0\n",
                               .device = Device::OffscreenGL,
                               .screenshot = shot});
        if (!stage.Ready()) return false;
        if (stageharness::BootedDevice() != Device::OffscreenGL) return true; // no OpenGL: nothing to see
        stage.StepToPicture(kPausePlayWait + 30);
        if (stage.Last().state != kPausePlayPauseState) return false;
        WriteScreenshotIfRequested(); // what the game does at shut-down
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The strip's ground is (0x11, 0x22, 0x66) with white words on it, across the whole width.
    auto stripPixels = [&](uint32_t line) {
        const uint32_t y = line * h / 690;
        int n = 0;
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            n += std::abs(r - 0x11) < 12 && std::abs(g - 0x22) < 12 && std::abs(b - 0x66) < 12 ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(stripPixels(503), int(w) / 2) << "the strip's top";
    EXPECT_GT(stripPixels(549), int(w) / 2) << "the strip's bottom";
    EXPECT_LT(stripPixels(494), int(w) / 10) << "nothing of it above line 500";
    EXPECT_LT(stripPixels(558), int(w) / 10) << "nothing of it below line 552";
}

} // namespace
