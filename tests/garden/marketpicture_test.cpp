// The market and the going-out menu on the OpenGL device: the goods list's ring counter shows its ring
// and the total, the list its goods' icons; the menu's main page its header and labelled buttons in
// frames with rounded ends.
#include "Advertise/savedata.h"
#include "garden/garden.h"
#include "garden/gardenshop.h"
#include "garden/gardenstage.h"
#include "garden/linkmanager.h"
#include "garden/marketstock.h"
#include "garden/odekake.h"
#include "host/automation_pads.h"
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

bool Has(const stageharness::Stage& stage, const std::string& field) {
    return stage.Last().text.find(field) != std::string::npos;
}

bool Gold(int r, int g, int b) {
    return r > 180 && g > 110 && b < 110 && r > b + 80;
}
bool White(int r, int g, int b) {
    return r > 200 && g > 200 && b > 200;
}
bool Teal(int r, int g, int b) {
    return b > r + 40 && g > r + 30;
}
bool Dark(int r, int g, int b) {
    return r < 90 && g < 90 && b < 110;
}
bool Light(int r, int g, int b) {
    return r > 150 && g > 150 && b > 150;
}
bool Leafy(int, int g, int b) {
    return g > 120 && b < 100;
}

// The pixels of [x0, x1) x [y0, y1) whose colour passes the test.
int Count(const std::vector<uint32_t>& px, uint32_t w, uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1,
          bool (*test)(int, int, int)) {
    int n = 0;
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            if (test(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF))) ++n;
        }
    return n;
}

void Press(stageharness::Stage& stage, uint32_t buttons) {
    host::InstallPadScript({{1, buttons, 0, 0}});
    stage.Step(3);
}

// Takes the shop to its goods list, writes the picture to `list`, then the going-out menu to `menu`.
bool Shoot(const std::string& list, const std::string& menu) {
    stageharness::Stage stage(stageharness::StageSetup{
        .level = 39, .mode = TopModeField, .device = stageharness::Device::OffscreenGL, .screenshot = list});
    if (!stage.Ready()) return false;
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    if (!Has(stage, "garden=4,8,1")) return false;
    SetTotalRings(1234);
    al_requeststage(GardenStageMarket);
    for (int i = 0; i < 300 && al_shopstate() != ShopMenuInput; ++i) {
        if (al_shopwindowbusy() != 0)
            Press(stage, 0x400);
        else
            stage.Step(1);
    }
    if (al_shopstate() != ShopMenuInput) return false;
    Press(stage, 0x4);
    stage.Step(40); // the counter slides in

    if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
    WriteScreenshotIfRequested();
    fs::rename(list, list + ".tmp");
    // Straight on to the going-out menu.
    al_requeststage(GardenStageOdekake);
    for (int i = 0; i < 300 && !Has(stage, " odekake=0,3,2"); ++i)
        stage.Step(1);
    stage.Step(20);
    WriteScreenshotIfRequested();
    fs::rename(list, menu);
    fs::rename(list + ".tmp", list);
    return Has(stage, " odekake=0,3,2");
}

TEST(MarketPicture, GoodsListAndGoingOutMenu) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "marketpicture";
    fs::create_directories(folder);
    const std::string list = (folder / "list.png").string();
    const std::string menu = (folder / "menu.png").string();
    fs::remove(list);
    fs::remove(menu);
    ASSERT_TRUE(stageharness::RunInChildProcess([&] { return Shoot(list, menu); }));
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(list, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(px.size(), size_t(w) * h);
    // The ring counter at rest: the gold ring icon left of its frame, the white digits of 1234 in it.
    EXPECT_GT(Count(px, w, 420, 460, 60, 115, Gold), 30);
    EXPECT_GT(Count(px, w, 470, 600, 75, 100, White), 20);
    // The first good's icon (the pear) left of its name, over the list's frames.
    EXPECT_GT(Count(px, w, 40, 70, 140, 170, Leafy), 30);
    uint32_t mw = 0, mh = 0;
    const std::vector<uint32_t> mx = testsupport::ReadStoredPngFile(menu, &mw, &mh);
    ASSERT_EQ(mx.size(), size_t(640) * 480);
    // The main page's header backing, and the dark word on the light back button.
    EXPECT_GT(Count(mx, mw, 100, 540, 44, 88, Teal), 5000);
    EXPECT_GT(Count(mx, mw, 232, 408, 308, 334, Dark), 30);
    // The back button's frame: its rim along the top, no face in the rounded-off corner.
    EXPECT_GT(Count(mx, mw, 300, 340, 305, 308, Teal), 60);
    EXPECT_EQ(Count(mx, mw, 228, 232, 305, 309, Light), 0);
}

} // namespace
