// The final battle seen in the final form: entry 42 as Torvo, stick forward, on the OpenGL device. Once the
// fight runs, Torvo in his final form and the sea below the city are on screen, not only the HUD and the
// sprites over the background colour; the sea is lit, and the boss's life gauge shows its pictures.
#include "Advertise/debugselect.h"
#include "bosses/finalbattle.h"
#include "lib3d/drawstate.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "render/texlist.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int32_t kFinalformshotEntry = 42;
constexpr int32_t kFinalformshotTorvo = 0;
constexpr int32_t kAltTexListSet = 8;
constexpr int32_t kFinalformshotFrames = 660; // the fight has begun and the lock-on camera is behind him
constexpr uint32_t kBackground = 0x46787E;

TEST(FinalFormShot, InTheFinalFormTorvoAndTheSeaAreDrawn) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "finalformshot";
    fs::create_directories(folder);
    const std::string shot = (folder / "fight.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        const DebugStageEntry& entry = GetDebugStageEntry(kFinalformshotEntry);
        stageharness::Stage stage(stageharness::StageSetup{.level = entry.level,
                                                           .act = entry.act,
                                                           .character = kFinalformshotTorvo,
                                                           .pads = "30 0\n20000 0 0 -127\n",
                                                           .device = stageharness::Device::OffscreenGL,
                                                           .screenshot = shot});
        if (!stage.Ready()) return false;
        stage.StepToPicture(kFinalformshotFrames);
        const PlayerWork* pw = GetPlayerWork(0);
        if (pw == nullptr || (pw->upgrades & kUpgradeAlternateForm) == 0) return false;
        // The form's animations draw with the second list set: it has to be there.
        if (TexListNotReady(GetCharacterTexList(kAltTexListSet)) != 0) return false;
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The sea fills the band below the horizon; Torvo stands at the centre. Neither is the flat
    // background colour.
    // Lit from above, the sea shows its blue-green; drawn with the ambient light alone it would be near
    // black (every channel under a quarter).
    int sea = 0, seaBand = 0, seaLit = 0, body = 0, gaugeFill = 0;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t p = px[size_t(y) * w + x] & 0xFFFFFF;
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            const bool central = x > w * 30 / 100 && x < w * 70 / 100;
            if (central && y > h * 60 / 100 && y < h * 75 / 100) {
                ++seaBand;
                if (p != kBackground) ++sea;
                if (std::max(g, b) >= 64 && b > r) ++seaLit;
            }
            // The boss's life gauge at the top right: its fill is warm orange, where a gauge without its
            // pictures would be flat white.
            if (x > w * 55 / 100 && y < h * 15 / 100 && r > 200 && g > 90 && g < 190 && b < 90) ++gaugeFill;
            // Torvo's own deep blue, bluer than the sea's blue-green.
            if (x > w * 45 / 100 && x < w * 55 / 100 && y > h * 50 / 100 && y < h * 75 / 100 && b > 150 &&
                r < 110 && b > g + 50)
                ++body;
        }
    EXPECT_GT(sea, seaBand * 9 / 10) << "the sea below the horizon";
    EXPECT_GT(seaLit, seaBand * 3 / 4) << "the sea lit by the sun, not by the ambient light alone";
    EXPECT_GT(body, int(w * h / 5000)) << "Torvo's model";
    EXPECT_GT(gaugeFill, int(w * h / 5000)) << "the life gauge's fill";
}

} // namespace
