// A courting creature's ring of flowers and a growing creature's cocoon on the city garden's lawn, drawn on
// the OpenGL device.
#include "garden/gardenstage.h"
#include "garden/pomicocoon.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"
#include "lib3d/drawstate.h"
#include "modedispatch.h"
#include "player/playercontrol.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PomiLifePicture, FlowersRingTheCallerAndACocoonStandsRoundTheGrowingOne) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "pomilifepicture";
    fs::create_directories(folder);
    const std::string shot = (folder / "flowers.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        stageharness::Stage stage(stageharness::StageSetup{.level = 39,
                                                           .mode = kTopModeField,
                                                           .device = stageharness::Device::OffscreenGL,
                                                           .screenshot = shot});
        if (!stage.Ready()) return false;
        stage.HoldDrawing(true);
        for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
            stage.Step(1);
        if (stage.Last().text.find("garden=4,8,1") == std::string::npos) return false;
        const VECTOR callerAt{12.0f, 2.0f, 96.0f};
        Task* caller = CreatePomi(nullptr, 0, &callerAt, 0);
        const VECTOR growingAt{12.0f, 2.0f, 106.0f};
        Task* growing = CreatePomi(nullptr, 0, &growingAt, 0);
        if (caller == nullptr || growing == nullptr) return false;
        PomiPutU8(al_getrecord(caller), kPomiType, 5);
        for (int i = 0; i < 200; ++i) {
            stage.HoldDrawing(i < 200 - stageharness::kPicturedFrames);
            // Player 1 looks west at the two creatures.
            SetPlayerPosition(0, 20.0f, 0.0f, 101.0f);
            SetPlayerAngle(0, 0, 0x8000, 0);
            if (i == 0) {
                al_setbehavior(caller, al_bhvcourted);
                al_setbehavior(growing, al_bhvevolve);
            }
            if (i == 10) al_createcocoon(growing, kCocoonEvolve);
            stage.Step(1);
        }
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The pink petals and the pale cocoon stand out of the green lawn and the black sky.
    int pink = 0, pale = 0;
    for (uint32_t p : px) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        if (r > 180 && g < 150 && b > 110 && r > g + 60) ++pink;
        if (r > 170 && g > 160 && b > 100 && b < g) ++pale;
    }
    EXPECT_GT(pink, 3) << "the flowers stand small in the distance";
    EXPECT_GT(pale, 30);
    // The shell is still faint: inside it the creatures' blue shows through (an opaque shell is tan all
    // over, bluer than red nowhere but at its rim).
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(h, 480u);
    int bluish = 0;
    for (uint32_t y = 215; y <= 385; ++y)
        for (uint32_t x = 120; x <= 250; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            if (int(p & 0xFF) > int(p >> 16 & 0xFF) + 10) ++bluish;
        }
    EXPECT_GT(bluish, 1500);
}

} // namespace
