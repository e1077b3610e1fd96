// The race on the OpenGL device: the racers stand and run on the stadium's field.
#include "garden/gardenprompt.h"
#include "garden/racecamera.h"
#include "garden/racework.h"
#include "modedispatch.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(RacePicture, TheRacersAreDrawnOnTheStadium) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "racepicture";
    fs::create_directories(folder);
    const std::string shot = (folder / "race.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        stageharness::Stage stage(stageharness::StageSetup{.level = 42,
                                                           .mode = kTopModeField,
                                                           .device = stageharness::Device::OffscreenGL,
                                                           .screenshot = shot});
        if (!stage.Ready()) return false;
        stage.HoldDrawing(true);
        for (int i = 0; i < 400 && al_getracework() == nullptr; ++i) {
            al_setracecourse(0);
            stage.Step(1);
        }
        if (al_getracework() == nullptr) return false;
        // Into the race: the racers have left the start line.
        for (int i = 0; i < 600; ++i)
            stage.Step(1);
        if (al_getracework() == nullptr || al_getracework()->phase != kRacePhaseRace) return false;
        // The race camera follows the focused creature from close by.
        al_racesetcameramode(al_getracework(), 5);
        stage.StepToPicture(30);
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The children are pale blue; the sky is black, the field green and the roads and walls brown, so
    // that colour is there only with the racers.
    int blue = 0, green = 0;
    for (uint32_t p : px) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        if (b > 180 && g > 140 && r > 60 && r < g && g < b) ++blue;
        if (g > 70 && r < g - 40 && b < g - 40) ++green;
    }
    EXPECT_GT(blue, 300);
    EXPECT_GT(green, 1000);
}

} // namespace
