// Creatures at play in front of the city garden's playhouse, drawn on the OpenGL device: one reads a book
// that turns a page, one rings a bell, one beats a drum; the playhouse stands behind them.
#include "garden/gardenstage.h"
#include "garden/playobjects.h"
#include "garden/pomidance.h"
#include "garden/pomimusic.h"
#include "garden/pomiplay.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomitoys.h"
#include "lib3d/drawstate.h"
#include "modedispatch.h"
#include "player/playercontrol.h"
#include "pngread.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "task.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A creature with every need low, so the play it is given is the play it keeps.
Task* Calm(float x, float y, float z, int32_t heading) {
    const VECTOR at{x, y, z};
    Task* t = CreatePomi(nullptr, 0, &at, heading);
    if (t == nullptr) return nullptr;
    for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
        al_setparam(t, p, 0);
    return t;
}

TEST(PlayPicture, AReaderABellAndADrumBeforeThePlayhouse) {
    const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "playpicture";
    fs::create_directories(folder);
    const std::string shot = (folder / "play.png").string();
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
        // The camera that follows the player at its spot looks south-south-east from north of it: the
        // playhouse is brought onto that view beyond the player, the three stand in a row before the
        // player, all facing the camera.
        constexpr int32_t kTowardCamera = 0xEE94;
        if (Task* old = al_getplayobject(0)) DestroyTask(old);
        const VECTOR houseAt{24.0f, 2.0f, 92.1f};
        Task* house = al_createplayobject(0, &houseAt, kTowardCamera);
        if (house == nullptr || al_getplayobject(0) != house) return false;
        Task* reader = Calm(12.6f, 2.0f, 108.9f, kTowardCamera);
        Task* ringer = Calm(15.8f, 2.0f, 110.3f, kTowardCamera);
        Task* drummer = Calm(19.0f, 2.0f, 111.7f, kTowardCamera);
        if (reader == nullptr || ringer == nullptr || drummer == nullptr) return false;
        PomiPutU8(al_getrecord(ringer), kPomiType, 5);
        // The band's signal keeps the two players playing (a band stops once its signal is gone).
        const VECTOR band{17.4f, 2.0f, 111.0f};
        if (al_createsignalplain(kSignalMusic, &band, 8.0f, 0) == nullptr) return false;
        al_setbehavior(reader, al_bhvbook);
        al_setbehavior(ringer, al_bhvbell);
        al_setbehavior(drummer, al_bhvdrum);
        for (int i = 0; i < 200; ++i) {
            stage.HoldDrawing(i < 200 - stageharness::kPicturedFrames);
            // Player 1 stands east of the row and looks west at it.
            SetPlayerPosition(0, 20.0f, 0.0f, 101.0f);
            SetPlayerAngle(0, 0, 0x8000, 0);
            // Once the book is open it turns a page.
            if (i == 150) al_setbookstate(al_getpomiwork(reader)->auxTask, kBookTurning);
            stage.Step(1);
        }
        if (stageharness::BootedDevice() != stageharness::Device::OffscreenGL) return true;
        WriteScreenshotIfRequested();
        return true;
    }));
    uint32_t w = 0, hgt = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &hgt);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ASSERT_EQ(px.size(), size_t(w) * hgt);
    // The playhouse's walls fill the middle; the open book's pages are white; the drum is bright red; the
    // roof a darker red.
    int roof = 0, walls = 0, pages = 0, drum = 0;
    for (uint32_t p : px) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        if (r > 90 && r <= 170 && g < 50 && b < 50) ++roof;
        if (r > 170 && g < 100 && b < 110) ++drum;
        if (r > 110 && g > 95 && b > 50 && b < 130 && r > b + 30) ++walls;
        if (r > 200 && g > 200 && b > 190) ++pages;
    }
    std::printf("roof %d walls %d pages %d drum %d\n", roof, walls, pages, drum);
    EXPECT_GT(roof, 300);
    EXPECT_GT(walls, 3000);
    EXPECT_GT(pages, 400);
    EXPECT_GT(drum, 500);
}

} // namespace
