// The city garden on the OpenGL device with a creature's skill panel open: the panel's frame, its row
// backgrounds and progress gauges, and the action prompt's backdrop in the upper right are drawn; the
// prompt's lines show only at full alpha, while the backdrop fades.
#include "collision/camerastate.h"
#include "garden/gardenprompt.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/skillpanel.h"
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

struct Rgb {
    int r, g, b;
};
Rgb At(const std::vector<uint32_t>& px, uint32_t w, uint32_t h, int x, int y) {
    // The picture is the back buffer; the virtual screen's 640 x 480 are scaled onto it.
    const uint32_t sx = uint32_t(float(x) * float(w) / 640.0f), sy = uint32_t(float(y) * float(h) / 480.0f);
    const uint32_t p = px[size_t(sy) * w + sx];
    return Rgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
}

TEST(SkillPanelPicture, TheFrameRowsGaugesAndThePromptBackdropAreDrawn) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "skillpanelpicture";
    fs::create_directories(folder);
    const std::string shot = (folder / "fading.png").string();
    const std::string whole = (folder / "panel.png").string();
    fs::remove(shot);
    fs::remove(whole);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot, &whole] {
        stageharness::Stage stage(stageharness::StageSetup{.level = 39,
                                                           .mode = kTopModeField,
                                                           .device = stageharness::Device::OffscreenGL,
                                                           .screenshot = shot});
        if (!stage.Ready()) return false;
        stage.HoldDrawing(true);
        for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
            stage.Step(1);
        if (stage.Last().text.find("garden=4,8,1") == std::string::npos) return false;
        CameraSetFuncLocked(LawnCamera, 0, kCameraPoseLookAt);
        // The garden fades in and writes its file first.
        for (int i = 0; i < 200; ++i) {
            SetPlayerPosition(0, 30.0f, 0.0f, 100.0f);
            stage.Step(1);
        }
        const VECTOR at{25.0f, 2.0f, 80.0f};
        Task* child = CreatePomi(nullptr, 0, &at, 0);
        if (child == nullptr) return false;
        PomiRecord* r = al_getrecord(child);
        // Swim level 3 with 40 % of the next, fly level 0 with nothing.
        PomiPutU8(r, kPomiSkillLevel + 0, 3);
        PomiPutU8(r, kPomiSkillProgress + 0, 40);
        PomiPutU8(r, kPomiSkillLevel + 1, 0);
        PomiPutU8(r, kPomiSkillProgress + 1, 0);
        al_showstatuspanel(child);
        for (int i = 0; i < 40; ++i) {
            stage.HoldDrawing(i < 40 - stageharness::kPicturedFrames);
            SetPlayerPosition(0, 30.0f, 0.0f, 100.0f);
            stage.Step(1);
        }
        if (al_getstatuspanel() == nullptr) return false;
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        WriteScreenshotIfRequested();
        std::error_code ec;
        fs::copy_file(shot, whole, fs::copy_options::overwrite_existing, ec);
        // A garden flag fades the prompt: four frames take its alpha to 207.
        al_setgardenflag(0);
        stage.Step(4);
        WriteScreenshotIfRequested();
        return !ec;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(whole, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The swim row's background is blue (x 48..200, y 120..156); its gauge (x 106..198, y 145..153) shows
    // four blue cells of ten, then grey ones.
    const Rgb swim = At(px, w, h, 52, 150);
    EXPECT_GT(swim.b, swim.r + 40) << swim.r << "," << swim.g << "," << swim.b;
    const Rgb full = At(px, w, h, 112, 149), empty = At(px, w, h, 190, 149);
    EXPECT_GT(full.b, 200) << full.r << "," << full.g << "," << full.b;
    EXPECT_LT(full.r, 120);
    EXPECT_NEAR(empty.r, 127, 12);
    EXPECT_NEAR(empty.b, 127, 12);
    // The power row (the fourth, y 240..276) is red.
    const Rgb power = At(px, w, h, 52, 270);
    EXPECT_GT(power.r, power.b + 60) << power.r << "," << power.g << "," << power.b;
    // The frame shows faintly around the rows (x 32..208): its side edge left of the rows.
    const Rgb side = At(px, w, h, 40, 200);
    const Rgb outside = At(px, w, h, 20, 200);
    EXPECT_NE(side.r * 65536 + side.g * 256 + side.b, outside.r * 65536 + outside.g * 256 + outside.b);
    // The prompt's backdrop (x 394..592, y 48..124): its light edge against the garden behind it.
    const Rgb edge = At(px, w, h, 500, 48), inside = At(px, w, h, 500, 80);
    EXPECT_GT(edge.r + edge.g + edge.b, inside.r + inside.g + inside.b + 60)
        << edge.r << "," << edge.g << "," << edge.b << " / " << inside.r << "," << inside.g << ","
        << inside.b;

    // The second line ("call") in white letters at full alpha; none while fading, the backdrop still there.
    uint32_t fw = 0, fh = 0;
    const std::vector<uint32_t> fading = testsupport::ReadStoredPngFile(shot, &fw, &fh);
    ASSERT_EQ(fading.size(), size_t(w) * h);
    auto letters = [&](const std::vector<uint32_t>& picture) {
        int n = 0;
        for (int y = 53; y < 71; ++y)
            for (int x = 440; x < 560; ++x) {
                const Rgb c = At(picture, w, h, x, y);
                n += c.r > 85 && c.g > 85 ? 1 : 0; // the letters are grey over the blue band
            }
        return n;
    };
    EXPECT_GT(letters(px), 20);
    EXPECT_EQ(letters(fading), 0);
    const Rgb fadedEdge = At(fading, w, h, 500, 48), fadedInside = At(fading, w, h, 500, 80);
    EXPECT_GT(fadedEdge.r + fadedEdge.g + fadedEdge.b, fadedInside.r + fadedInside.g + fadedInside.b + 40);
}

} // namespace
