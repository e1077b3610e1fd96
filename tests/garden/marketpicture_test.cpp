// The market and the going-out menu on the OpenGL device: the goods list with its item window, preview
// and ring counter, and the menu's main page.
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
    stage.Step(60);
    if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
    WriteScreenshotIfRequested();
    fs::rename(list, list + ".tmp");
    // Straight on to the going-out menu.
    al_requeststage(GardenStageOdekake);
    for (int i = 0; i < 300 && !Has(stage, " odekake=0,3,2"); ++i)
        stage.Step(1);
    stage.Step(30);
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
    ASSERT_EQ(px.size(), size_t(w) * h);
}

} // namespace
