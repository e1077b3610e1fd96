// Mission play on the test level, seen: 150 frames into play player 0 has started mission 1 on its card,
// and the screen shows the start banner and the mission's text window.
#include "Advertise/mission.h"
#include "Advertise/savedata.h"
#include "content/testlevel.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using stageharness::Device;
using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kMissionstartshotMissionMode = 10;

TEST(MissionStartShot, OneHundredFiftyFramesIntoPlayTheBannerAndTheTextShow) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "missionstartshot";
    fs::create_directories(folder);
    const std::string shot = (folder / "start.png").string();
    fs::remove(shot);
    ASSERT_TRUE(stageharness::RunInChildProcess([&shot] {
        std::memset(MissionProgressBytes, 0, sizeof MissionProgressBytes);
        Stage stage(StageSetup{.level = kTestLevel,
                               .act = 0,
                               .mode = kMissionstartshotMissionMode,
                               .pads = "600 0\n",
                               .device = Device::OffscreenGL,
                               .screenshot = shot});
        if (!stage.Ready()) return false;
        if (stageharness::BootedDevice() != Device::OffscreenGL) return true; // no OpenGL: nothing to see
        stage.StepToPicture(150);
        if (MissionProgressBytes[0] != (kMissionRunning | kMissionCardFound)) return false;
        if (GetMissionTextState() == MissionTextClosed) return false;
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The banner, still fading in, is a dark blue box at the centre; the text is white, in two lines in the
    // lower part of the picture. Around both the scene shows only the black of the far background.
    int bannerBlue = 0, textWhite = 0;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            const bool banner = x > w * 43 / 100 && x < w * 57 / 100 && y > h * 45 / 100 && y < h * 58 / 100;
            const bool text = x > w * 22 / 100 && x < w * 70 / 100 && y > h * 75 / 100 && y < h * 90 / 100;
            if (banner && b >= 32 && b > r + 20 && b > g + 10) ++bannerBlue;
            if (text && r >= 230 && g >= 230 && b >= 230) ++textWhite;
        }
    EXPECT_GT(bannerBlue, int(w * h / 200)) << "the start banner";
    EXPECT_GT(textWhite, int(w * h / 1000)) << "the mission's text";
}

} // namespace
