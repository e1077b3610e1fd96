// The market and the going-out menu on the OpenGL device: the goods list's ring counter shows its ring
// and the total, the list its goods' icons; a shell hat carried in for sale its cup in the preview; the
// menu's main page its header and labelled buttons in frames with rounded ends over the flowered background;
// the farewell page the creature's card with its labels, levels and stat bars and the partner's icon.
#include "Advertise/savedata.h"
#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenshop.h"
#include "garden/gardenstage.h"
#include "garden/items.h"
#include "garden/linkmanager.h"
#include "garden/marketstock.h"
#include "garden/odekake.h"
#include "garden/pomirecord.h"
#include "garden/population.h"
#include "host/automation_pads.h"
#include "modedispatch.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
bool Flowery(int r, int g, int b) {
    return b > 150 && b > r + 60 && g > 100;
}
bool Green(int r, int g, int b) {
    return g > r + 80 && g > b + 60;
}
bool Grey(int r, int g, int b) {
    return r > 120 && r < 200 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
}
bool Leafy(int, int g, int b) {
    return g > 120 && b < 100;
}
bool Yellowish(int r, int g, int b) {
    return r > 60 && g > 60 && b < 60;
}

// The most changes between passing and failing pixels along one row of [x0, x1) in rows [y0, y1).
int MostChanges(const std::vector<uint32_t>& px, uint32_t w, uint32_t x0, uint32_t x1, uint32_t y0,
                uint32_t y1, bool (*test)(int, int, int)) {
    int most = 0;
    for (uint32_t y = y0; y < y1; ++y) {
        int changes = 0;
        bool before = false;
        for (uint32_t x = x0; x < x1; ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            const bool now = test(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF));
            if (x > x0 && now != before) ++changes;
            before = now;
        }
        most = std::max(most, changes);
    }
    return most;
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

// A creature with known stats for the going-out menu: its stat values 1999, 3999, ... 9999.
void HandOverCreature() {
    uint8_t* record = al_pomirecord(al_getgardendata(), 0);
    record[kPomiType] = 2;
    std::memcpy(record + kPomiName, "PIP", 4);
    for (int row = 0; row < 5; ++row) {
        const int value = 2000 * (row + 1) - 1;
        record[kPomiSkillPoints + 2 * row] = static_cast<uint8_t>(value);
        record[kPomiSkillPoints + 2 * row + 1] = static_cast<uint8_t>(value >> 8);
    }
    HandheldLinkManagerSetPomiRecord(record);
}

// Takes the shop to its goods list, writes the picture to `list`, then with a shell hat (index 17, the
// shared shell in colour kind 1) carried in the selling question to `sell`, then the going-out menu with
// a creature handed over to `menu` and its farewell page to `farewell`.
bool Shoot(const std::string& list, const std::string& sell, const std::string& menu,
           const std::string& farewell) {
    stageharness::Stage stage(stageharness::StageSetup{
        .level = 39, .mode = kTopModeField, .device = stageharness::Device::OffscreenGL, .screenshot = list});
    if (!stage.Ready()) return false;
    stage.HoldDrawing(true);
    for (int i = 0; i < 400 && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    if (!Has(stage, "garden=4,8,1")) return false;
    SetTotalRings(1234);
    al_requeststage(kGardenStageMarket);
    for (int i = 0; i < 300 && al_shopstate() != kShopMenuInput; ++i) {
        if (al_shopwindowbusy() != 0)
            Press(stage, 0x400);
        else
            stage.Step(1);
    }
    if (al_shopstate() != kShopMenuInput) return false;
    al_clearcarrieditem();
    ObjectRecord* shell = al_findfreeitemslot(kItemHat);
    if (shell == nullptr) return false;
    ObjectPut(shell, kObjectId, 17);
    al_setcarrieditem(kItemHat, shell);
    Press(stage, 0x4);
    stage.StepToPicture(40); // the counter slides in

    if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
    WriteScreenshotIfRequested();
    fs::rename(list, list + ".tmp");
    stage.HoldDrawing(true);
    // Back to the menu, on to selling, and the question asked.
    Press(stage, 0x2);
    for (int i = 0; i < 100 && al_shopstate() != kShopMenuInput; ++i)
        stage.Step(1);
    Press(stage, 0x20);
    Press(stage, 0x4);
    for (int i = 0; i < 100 && al_shoplastmessage(0) != 25; ++i)
        Press(stage, al_shopwindowbusy() != 0 ? 0x400 : 0);
    stage.StepToPicture(10);
    WriteScreenshotIfRequested();
    fs::rename(list, sell);
    if (al_shoplastmessage(0) != 25) return false;
    al_clearobjectrecord(shell);
    al_clearcarrieditem();
    stage.HoldDrawing(true);
    // Straight on to the going-out menu.
    HandOverCreature();
    al_requeststage(kGardenStageOdekake);
    for (int i = 0; i < 300 && !Has(stage, " odekake=0,3,2"); ++i)
        stage.Step(1);
    stage.StepToPicture(20);
    WriteScreenshotIfRequested();
    fs::rename(list, menu);
    if (!Has(stage, " odekake=0,3,2")) return false;
    stage.HoldDrawing(true);
    // Down to the farewell button and in.
    Press(stage, 0x20);
    Press(stage, 0x4);
    for (int i = 0; i < 300 && !Has(stage, " odekake=4,2,"); ++i)
        stage.Step(1);
    stage.StepToPicture(10);
    WriteScreenshotIfRequested();
    fs::rename(list, farewell);
    fs::rename(list + ".tmp", list);
    return Has(stage, " odekake=4,2,");
}

TEST(MarketPicture, GoodsListAndGoingOutMenu) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "marketpicture";
    fs::create_directories(folder);
    const std::string list = (folder / "list.png").string();
    const std::string menu = (folder / "menu.png").string();
    const std::string farewell = (folder / "farewell.png").string();
    const std::string sell = (folder / "sell.png").string();
    for (const std::string& path : {list, sell, menu, farewell})
        fs::remove(path);
    ASSERT_TRUE(stageharness::RunInChildProcess([&] { return Shoot(list, sell, menu, farewell); }));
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
    uint32_t sw = 0, sh = 0;
    const std::vector<uint32_t> sx = testsupport::ReadStoredPngFile(sell, &sw, &sh);
    ASSERT_EQ(sx.size(), size_t(640) * 480);
    // The carried shell in the item window's preview, in its egg's yellow: a cup whose broken rim shows
    // as separate points above its body.
    EXPECT_GT(Count(sx, sw, 355, 425, 210, 250, Yellowish), 600);
    EXPECT_GE(MostChanges(sx, sw, 355, 425, 212, 224, Yellowish), 6);
    uint32_t mw = 0, mh = 0;
    const std::vector<uint32_t> mx = testsupport::ReadStoredPngFile(menu, &mw, &mh);
    ASSERT_EQ(mx.size(), size_t(640) * 480);
    // The main page's header backing, and the dark word on the light back button.
    EXPECT_GT(Count(mx, mw, 100, 540, 44, 88, Teal), 5000);
    EXPECT_GT(Count(mx, mw, 232, 408, 308, 334, Dark), 30);
    // The back button's frame: its rim along the top, no face in the rounded-off corner.
    EXPECT_GT(Count(mx, mw, 300, 340, 305, 308, Teal), 60);
    EXPECT_EQ(Count(mx, mw, 228, 232, 305, 309, Light), 0);
    // The background's upper layer: a flower in each tile, lighter than the ground.
    EXPECT_GT(Count(mx, mw, 0, 640, 100, 200, Flowery), 400);
    uint32_t fw = 0, fh = 0;
    const std::vector<uint32_t> fx = testsupport::ReadStoredPngFile(farewell, &fw, &fh);
    ASSERT_EQ(fx.size(), size_t(640) * 480);
    // The card's first bar (value 1999 of 9999) is filled a fifth of the way; the rest of its track
    // shows the card through it, not a dark box.
    EXPECT_GT(Count(fx, fw, 116, 128, 191, 199, Green), 40);
    EXPECT_EQ(Count(fx, fw, 150, 200, 191, 199, Dark), 0);
    // The small labels read light, each row's two-digit level shows under its label, and the longest
    // label (STAMINA) ends before its bar.
    EXPECT_GT(Count(fx, fw, 64, 100, 190, 204, White), 40);
    for (uint32_t row = 0; row < 5; ++row) {
        const uint32_t ry = 198 + 33 * row;
        EXPECT_GT(Count(fx, fw, 84, 104, ry + 7, ry + 22, Light), 25) << "row " << row;
    }
    EXPECT_GT(Count(fx, fw, 64, 110, 322, 336, Light), 100);
    EXPECT_EQ(Count(fx, fw, 110, 114, 322, 336, Light), 0);
    // The partner panel's face icon, tinted in the menu's blue while its choice is not highlighted:
    // grey on the light panel, with the panel showing through its eyes.
    EXPECT_GT(Count(fx, fw, 440, 520, 210, 290, Grey), 1500);
}

} // namespace
