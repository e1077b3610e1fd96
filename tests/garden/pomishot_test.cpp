// A garden creature on the screen: a child in front of the camera in the running city garden (level 39),
// drawn on the OpenGL device in a child process, and the same with another alignment (which may change
// only the child's own pixels).
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/pomimodel.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "modedispatch.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using stageharness::Device;
using stageharness::Stage;
using stageharness::StageSetup;

constexpr float kAhead = 20.0f;

void FixedCamera(CameraParam*) {
    CamWork.position = VECTOR{0.0f, 8.0f, 150.0f};
    CamWork.target = VECTOR{0.0f, 8.0f, 100.0f};
    CamWork.angle = ANGLE3{0, 0, 0};
}
constexpr int32_t kFrames = 200;

VECTOR InFrontOfCamera() {
    VECTOR look{CamWork.target.x - CamWork.position.x, CamWork.target.y - CamWork.position.y,
                CamWork.target.z - CamWork.position.z};
    const float n = std::sqrt(look.x * look.x + look.y * look.y + look.z * look.z);
    if (n > 0.0f) look = VECTOR{look.x / n, look.y / n, look.z / n};
    return VECTOR{CamWork.position.x + look.x * kAhead, CamWork.position.y + look.y * kAhead - 1.5f,
                  CamWork.position.z + look.z * kAhead};
}

// One picture: the garden with (or without) a child 20 in front of the camera; false on a failed run.
bool Shoot(const std::string& shot, bool creature, float alignment) {
    return stageharness::RunInChildProcess([&] {
        fs::remove(shot);
        Stage stage(StageSetup{
            .level = 39, .mode = kTopModeField, .device = Device::OffscreenGL, .screenshot = shot});
        if (!stage.Ready()) {
            std::fprintf(stderr, "the stage is not ready\n");
            return false;
        }
        if (stageharness::BootedDevice() != Device::OffscreenGL) return true;
        stage.HoldDrawing(true);
        for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
            stage.Step(1);
        if (stage.Last().text.find("garden=4,8,1") == std::string::npos) {
            std::fprintf(stderr, "the garden did not start: %s\n", stage.Last().text.c_str());
            return false;
        }
        SetCurrentLandTable(PomiTestLand());
        // A fixed camera: the garden's own camera is a body that a creature before it would move.
        CameraSetFuncLocked(FixedCamera, 0, kCameraPoseLookAt);
        stage.StepLogicFrames(2);
        // The garden has no ground under the camera's view yet: the child is held 20 in front of the
        // camera every frame (the camera follows the falling player down).
        Task* child = nullptr;
        for (int32_t f = 0; f < kFrames; ++f) {
            stage.HoldDrawing(f < kFrames - stageharness::kPicturedFrames);
            const VECTOR at = InFrontOfCamera();
            if (creature && child == nullptr) {
                child = CreatePomi(nullptr, 0, &at, 0);
                if (child == nullptr) {
                    std::fprintf(stderr, "no creature could be made\n");
                    return false;
                }
                // No tint: the body shows its own blended colours.
                PomiPutU8(al_getrecord(child), kPomiTintColor, 0);
                PomiPutF32(al_getrecord(child), kPomiAlignment, alignment);
                al_getpomiwork(child)->shapeFlags |= kShapeRebuild;
            }
            if (child != nullptr) child->work->position = at;
            stage.Step(1);
        }
        WriteScreenshotIfRequested();
        return true;
    });
}

TEST(PomiShot, AChildInFrontOfTheCameraShowsAndItsAlignmentChangesNothingAroundIt) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "pomishot";
    fs::create_directories(folder);
    const std::string empty = (folder / "empty.png").string(), plain = (folder / "child.png").string(),
                      hero = (folder / "hero.png").string();
    // Each child process runs this test again from the top, passing the other pictures' calls by: no
    // result may stop the test before the last call.
    const bool shotEmpty = Shoot(empty, false, 0.0f);
    const bool shotPlain = Shoot(plain, true, 0.0f);
    const bool shotHero = Shoot(hero, true, 0.5f);
    ASSERT_TRUE(shotEmpty && shotPlain && shotHero);
    uint32_t w = 0, h = 0, w2 = 0, h2 = 0, w3 = 0, h3 = 0;
    const std::vector<uint32_t> a = testsupport::ReadStoredPngFile(empty, &w, &h);
    const std::vector<uint32_t> b = testsupport::ReadStoredPngFile(plain, &w2, &h2);
    const std::vector<uint32_t> c = testsupport::ReadStoredPngFile(hero, &w3, &h3);
    if (a.empty() || b.empty() || c.empty())
        GTEST_SKIP() << "no OpenGL context on this machine, or no picture";
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(h, 480u);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(b.size(), c.size());
    size_t silhouette = 0, recoloured = 0, outside = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const bool inside = a[i] != b[i];
        silhouette += inside ? 1 : 0;
        if (b[i] != c[i]) (inside ? recoloured : outside) += 1;
    }
    EXPECT_GT(silhouette, 150u) << "the child covers part of the screen";
    EXPECT_LT(silhouette, a.size() / 3) << "and is a figure, not the whole screen";
    EXPECT_GT(recoloured, 0u) << "the alignment recolours the child";
    EXPECT_EQ(outside, 0u) << "and nothing outside it";
}

} // namespace
