// Five garden children side by side in front of the camera in the running city garden (level 39), drawn on
// the OpenGL device in a child process: plain, with an environment sheen, with the overlay spots, as the
// stone figure of body form 1, and wearing an egg shell on the head; against five plain children.
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardenmove.h"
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

// Distance from the camera, along its line of sight, at which the children stand.
constexpr float kAhead = 24.0f;

// The pose is written anew on each call, so nothing else can leave it drifting between the
// pictures compared. The view runs straight along falling z, which makes an x offset in the world
// a purely sideways offset on the screen.
void FixedCamera(CameraParam*) {
    CamWork.position = VECTOR{0.0f, 8.0f, 150.0f};
    CamWork.target = VECTOR{0.0f, 8.0f, 100.0f};
    CamWork.angle = ANGLE3{0, 0, 0};
}
constexpr int32_t kFrames = 200;

// Normalises the line of sight, then goes kAhead along it and 1.5 down. With the fixed camera the
// look is (0, 0, -50), which becomes (0, 0, -1), so the point is (0, 6.5, 126). A zero-length look
// is left as it is to avoid dividing by zero.
VECTOR InFrontOfCamera() {
    VECTOR look{CamWork.target.x - CamWork.position.x, CamWork.target.y - CamWork.position.y,
                CamWork.target.z - CamWork.position.z};
    const float n = std::sqrt(look.x * look.x + look.y * look.y + look.z * look.z);
    if (n > 0.0f) look = VECTOR{look.x / n, look.y / n, look.z / n};
    return VECTOR{CamWork.position.x + look.x * kAhead, CamWork.position.y + look.y * kAhead - 1.5f,
                  CamWork.position.z + look.z * kAhead};
}

// What a child of a band looks like.
enum Look { Plain, Sheen, Spots, Stone, Shell, Looks };
// Sideways offset of each child, indexed by Look. InBand divides by the last entry to find a child
// on the screen, so that entry must be the outermost and not zero.
constexpr float kBandX[Looks] = {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f};

// The tint colour is set to 0 for plain children too, so a dressed child differs from its plain
// counterpart in just the one field its look sets.
void Dress(PomiRecord* r, Look look) {
    PomiPutU8(r, kPomiTintColor, 0);
    switch (look) {
    case Sheen:
        PomiPutU8(r, kPomiEnvMap, 3);
        break;
    case Spots:
        PomiPutU8(r, kPomiOverlay, 1);
        break;
    case Stone:
        PomiPutU8(r, kPomiBodyForm, 1);
        break;
    case Shell:
        PomiPutU8(r, kPomiHead, 20);
        break;
    default:
        break;
    }
}

// One picture: the garden with no children, five plain ones, or the five looks; false on a failed run.
bool Shoot(const std::string& shot, int32_t children, bool dressed) {
    // The run hands back two things: the success flag, and the picture as a file that the parent
    // process reads later.
    return stageharness::RunInChildProcess([&] {
        // An old picture goes first, otherwise a run that draws nothing would leave a stale one to
        // be compared.
        fs::remove(shot);
        Stage stage(StageSetup{
            .level = 39, .mode = kTopModeField, .device = Device::OffscreenGL, .screenshot = shot});
        if (!stage.Ready()) {
            std::fprintf(stderr, "the stage is not ready\n");
            return false;
        }
        // Without the OpenGL device the run still counts as a success but leaves no picture, and
        // the test then skips instead of failing.
        if (stageharness::BootedDevice() != Device::OffscreenGL) return true;
        stage.HoldDrawing(true);
        for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
            stage.Step(1);
        if (stage.Last().text.find("garden=4,8,1") == std::string::npos) {
            std::fprintf(stderr, "the garden did not start: %s\n", stage.Last().text.c_str());
            return false;
        }
        SetCurrentLandTable(PomiTestLand());
        CameraSetFuncLocked(FixedCamera, 0, kCameraPoseLookAt);
        stage.StepLogicFrames(2);
        Task* child[Looks] = {};
        for (int32_t f = 0; f < kFrames; ++f) {
            // Drawing stays held until the last kPicturedFrames of the 200 frames, so the children
            // have settled by the time they are drawn.
            stage.HoldDrawing(f < kFrames - stageharness::kPicturedFrames);
            for (int32_t k = 0; k < children; ++k) {
                VECTOR at = InFrontOfCamera();
                at.x += kBandX[k];
                // A child is made on the first frame and reused afterwards; its position is still
                // set again on each frame.
                if (child[k] == nullptr) {
                    child[k] = CreatePomi(nullptr, 0, &at, 0);
                    if (child[k] == nullptr) {
                        std::fprintf(stderr, "no creature could be made\n");
                        return false;
                    }
                    Dress(al_getrecord(child[k]), dressed ? Look(k) : Plain);
                    // The record is changed after the creature was made, so its shape has to be
                    // flagged for a rebuild to take up the look.
                    al_getpomiwork(child[k])->shapeFlags |= kShapeRebuild;
                }
                // Held in place: no speed is left to carry a child away within the frame.
                child[k]->work->position = at;
                // A fixed heading keeps a child from turning, which would change pixels between
                // the plain and the dressed picture.
                child[k]->work->angle.y = 0;
                if (GardenMoveWork* m = al_getmovework(child[k])) m->velocity = VECTOR{0.0f, 0.0f, 0.0f};
            }
            stage.Step(1);
        }
        WriteScreenshotIfRequested();
        return true;
    });
}

// The band of the screen around child k.
bool InBand(size_t i, uint32_t w, int32_t k) {
    const int32_t x = int32_t(i % w);
    // Scales the child's offset to 34% of the screen width. At width 640 the centres are 103, 212,
    // 320, 428 and 537, and a band reaches 52 pixels to either side, so child 0 has columns 51 to
    // 155 and child 1 has 160 to 264. The gaps are narrow: a wider band or a smaller factor would
    // make neighbours overlap.
    const int32_t centre = int32_t(w) / 2 + int32_t(kBandX[k] / kBandX[Looks - 1] * float(w) * 0.34f);
    return std::abs(x - centre) < int32_t(w) / 12;
}

// Works by two differences: empty against plain shows that a child is drawn at all, plain against
// dressed shows that its look alters the picture.
TEST(PomiFive, PlainSheenSpotsStoneAndShellChildrenEachShowTheirOwnLook) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "pomifive";
    fs::create_directories(folder);
    const std::string empty = (folder / "empty.png").string(), plain = (folder / "plain.png").string(),
                      dressed = (folder / "dressed.png").string();
    const bool shotEmpty = Shoot(empty, 0, false);
    const bool shotPlain = Shoot(plain, Looks, false);
    const bool shotDressed = Shoot(dressed, Looks, true);
    ASSERT_TRUE(shotEmpty && shotPlain && shotDressed);
    uint32_t w = 0, h = 0, w2 = 0, h2 = 0, w3 = 0, h3 = 0;
    const std::vector<uint32_t> a = testsupport::ReadStoredPngFile(empty, &w, &h);
    const std::vector<uint32_t> b = testsupport::ReadStoredPngFile(plain, &w2, &h2);
    const std::vector<uint32_t> c = testsupport::ReadStoredPngFile(dressed, &w3, &h3);
    if (a.empty() || b.empty() || c.empty())
        GTEST_SKIP() << "no OpenGL context on this machine, or no picture";
    // One index and the width of the first picture serve all three, so their sizes must agree.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(b.size(), c.size());
    size_t shown[Looks] = {}, changed[Looks] = {};
    for (size_t i = 0; i < a.size(); ++i)
        for (int32_t k = 0; k < Looks; ++k) {
            if (!InBand(i, w, k)) continue;
            shown[k] += a[i] != b[i] ? 1 : 0;
            changed[k] += b[i] != c[i] ? 1 : 0;
        }
    for (int32_t k = 0; k < Looks; ++k)
        EXPECT_GT(shown[k], 150u) << "child " << k << " shows";
    // Child 0 is dressed as Plain in both runs, so not one pixel of its band may differ. This also
    // requires the runs to repeat exactly and the neighbours to stay out of the band.
    EXPECT_EQ(changed[Plain], 0u) << "the plain child looks as before";
    for (int32_t k = Sheen; k < Looks; ++k)
        EXPECT_GT(changed[k], 100u) << "child " << k << " has its own look";
}

} // namespace
