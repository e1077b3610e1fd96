// Event 510 played headless in the test level's act 2, started as its "TEST EVENT" starts it: the frame
// shot in the white flash's hold is white from edge to edge, and every task the scene made is gone after
// the hand-back.
#include "Advertise/missioncard.h"
#include "content/eventpropart.h"
#include "content/testlevel.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using stageharness::Device;
using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPlayFrames = 250; // the title card and the fade from black
constexpr int kLimit = 600;
constexpr int kIntoHold = 10;

// The calls of the "TEST EVENT" starter.
void StartPropsEvent() {
    EV_Load(kTestPropsEventNumber);
    EV_Start();
}

TEST(PropsEventPlay, TheSceneMakesItsPropsAndTheLiveTaskCountComesBackAfterTheHandBack) {
    Stage stage(StageSetup{.level = kTestLevel, .act = 2});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPlayFrames);
    const int before = stage.Last().tasks;
    StartPropsEvent();
    int frames = 0, most = before, flashWhite = 0;
    bool model = false, effect = false, prop = false, cluster = false, face = false;
    while (frames < kLimit && (frames == 0 || EV_IsActive() != 0)) {
        stage.Step(1);
        ++frames;
        most = std::max(most, stage.Last().tasks);
        model = model || EV_GetModelSlot(0) != nullptr;
        effect = effect || EV_GetEffectSlot(0) != nullptr;
        prop = prop || EV_GetFixedProp() != nullptr;
        cluster = cluster || EV_GetEffectSlot(1) != nullptr;
        face = face || GetPastPersonArt().faces[0]->texture == 3;
        flashWhite += EV_ScreenFlashAlpha() == 255 ? 1 : 0;
    }
    ASSERT_LT(frames, kLimit) << "the event never ended";
    EXPECT_TRUE(model && effect && prop && cluster);
    EXPECT_TRUE(face) << "the person of the past shows the scene's face";
    EXPECT_EQ(flashWhite, 32);
    EXPECT_GE(most, before + 6);
    stage.Step(5);
    EXPECT_EQ(EV_GetModelSlot(0), nullptr);
    EXPECT_EQ(EV_GetEffectSlot(0), nullptr);
    EXPECT_EQ(GetPastPersonArt().faces[0]->texture, kPastFaceRest);
    EXPECT_EQ(stage.Last().tasks, before) << "the scene's tasks are all gone";
}

TEST(PropsEventPlayPicture, AShotInTheFlashsHoldIsWhiteAcrossTheFrame) {
    // The child process runs this test from the top again: the path must be the same in both.
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "propsevent";
    fs::create_directories(folder);
    const std::string shot = (folder / "flash.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        Stage stage(
            StageSetup{.level = kTestLevel, .act = 2, .device = Device::OffscreenGL, .screenshot = shot});
        if (!stage.Ready()) return false;
        if (stageharness::BootedDevice() != Device::OffscreenGL) return true; // no OpenGL: nothing to see
        stage.HoldDrawing(true);
        stage.Step(kPlayFrames);
        // The stage-start card sits over everything while it shows: the shot waits until it has gone.
        for (int f = 0; f < kLimit && GetMissionCardView().mode != -1; ++f)
            stage.Step(1);
        StartPropsEvent();
        for (int f = 0; f < kLimit && EV_ScreenFlashAlpha() != 255; ++f)
            stage.Step(1);
        if (EV_ScreenFlashAlpha() != 255) return false;
        stage.StepToPicture(kIntoHold);
        if (EV_ScreenFlashAlpha() != 255) return false;
        WriteScreenshotIfRequested(); // what the game does at shut-down
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The 4:3 picture in the middle of the back buffer.
    const uint32_t left = w > h * 4 / 3 ? (w - h * 4 / 3) / 2 : 0;
    size_t white = 0, total = 0;
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = left; x < w - left; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            white += (p >> 16 & 0xFF) >= 250 && (p >> 8 & 0xFF) >= 250 && (p & 0xFF) >= 250 ? 1 : 0;
            ++total;
        }
    }
    EXPECT_EQ(white, total) << "pixels that are not white in the flash's hold";
    EXPECT_EQ(px[left] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(px[size_t(h - 1) * w + (w - 1 - left)] & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
