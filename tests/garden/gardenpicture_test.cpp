// The city garden on the OpenGL device: its trees with their fruit, the new garden's eggs and fruit lying
// on the lawn are drawn.
#include "collision/camerastate.h"
#include "garden/gardenstage.h"
#include "garden/items.h"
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

void LawnCamera(CameraParam*) {
    CamWork.position = VECTOR{30.0f, 30.0f, 140.0f};
    CamWork.target = VECTOR{20.0f, 0.0f, 50.0f};
    CamWork.angle = ANGLE3{0, 0, 0};
}

TEST(GardenPicture, TreesEggsAndFruitAreDrawn) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "gardenpicture";
    fs::create_directories(folder);
    const std::string shot = (folder / "garden.png").string();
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
        // A fixed camera above the lawn (the garden's own camera springs low behind the player).
        CameraSetFuncLocked(LawnCamera, 0, kCameraPoseLookAt);
        for (int i = 0; i < 4; ++i) {
            const VECTOR at{45.0f + 5.0f * float(i), 3.0f, 96.0f - 5.0f * float(i)};
            al_createfruit(i * 3, &at, i * 0x3000, nullptr, nullptr);
        }
        for (int i = 0; i < 240; ++i) {
            stage.HoldDrawing(i < 240 - stageharness::kPicturedFrames);
            // Player 1 looks west over the lawn, with the trees and the eggs before it.
            SetPlayerPosition(0, 30.0f, 0.0f, 100.0f);
            SetPlayerAngle(0, 0, 0, 0);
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
    // Trunks are brown, the fruit on the lawn and on the trees red, the eggs cream; the lawn is green and
    // the sky black, so none of these colours is there without the objects.
    int trunk = 0, red = 0, cream = 0;
    for (uint32_t p : px) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        if (r > 50 && r < 160 && g > 20 && g < r - 15 && b < g) ++trunk;
        if (r > 150 && g < 80 && b < 80) ++red;
        if (r > 150 && g > 140 && b > 110 && r > b + 12) ++cream;
    }
    EXPECT_GT(trunk, 100);
    EXPECT_GT(red, 20);
    EXPECT_GT(cream, 10);
}

} // namespace
