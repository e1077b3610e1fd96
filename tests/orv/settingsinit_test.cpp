/*
 * Checks how the system settings turn into screen size, game area, scale and music volume, and how
 * a locale id becomes a language number. ApplyScreenSettings writes its results to shared records,
 * which the test reads back through two getters after each case.
 */
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"

#include <gtest/gtest.h>

namespace {

// The game area keeps the full height at 4:3, so 1050 gives 1400. Both scales are the height over
// 480: 1050 / 480 = 2.1875.
TEST(SettingsInit, ScreenAndGameAreaFollowTheSelectedAdapter) {
    struct Case {
        int height, width, selected;
        int screenW, screenH, areaW;
        float scaleX, scaleY;
    } cases[] = {
        {1080, 1920, 0, 1920, 1080, 1440, 2.25f, 2.25f},
        {1050, 1680, 0, 1680, 1050, 1400, 2.1875f, 2.1875f},
        {720, 1280, 5, 1920, 1080, 1440, 2.25f, 2.25f}, // out of range: the default screen
        {720, 1280, -1, 1920, 1080, 1440, 2.25f, 2.25f},
        // Sizes no display has (0 x 0 is what a size that is not a number leaves) keep the default.
        {0, 0, 0, 1920, 1080, 1440, 2.25f, 2.25f},
        {-720, 1280, 0, 1920, 1080, 1440, 2.25f, 2.25f},
        {720, -1280, 0, 1920, 1080, 1440, 2.25f, 2.25f},
        {2147483647, 1280, 0, 1920, 1080, 1440, 2.25f, 2.25f},
    };
    for (const Case& c : cases) {
        SystemSettings settings;
        GraphicsAdapterInfo adapter{};
        adapter.height = c.height;
        adapter.width = c.width;
        adapter.refresh = 60;
        settings.adapters.push_back(adapter);
        // The list holds one adapter, so 0 is the only valid choice; 5 and -1 must fall back
        // without reading the list.
        settings.selectedAdapter = c.selected;
        settings.bgmVolume = 50;
        ApplyScreenSettings(settings);
        const ScreenSettings& screen = GetScreenSettings();
        const SystemSetupRecord& setup = GetSystemSetupRecord();
        EXPECT_EQ(screen.screenWidth, c.screenW) << c.height << "/" << c.selected;
        EXPECT_EQ(screen.screenHeight, c.screenH);
        EXPECT_EQ(setup.gameAreaWidth, c.areaW);
        EXPECT_EQ(setup.gameAreaHeight, c.screenH);
        EXPECT_FLOAT_EQ(screen.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(screen.scaleY, c.scaleY);
        EXPECT_FLOAT_EQ(screen.musicVolume, 0.5f);
    }
}

TEST(SettingsInit, LocaleGivesTheLanguageNumber) {
    struct Case {
        int id, language;
    } cases[] = {{1041, 0}, {1033, 1}, {1036, 2}, {3082, 3}, {1031, 4}, {1040, 5}, {1042, 1}};
    // 1042 is not among the known ids and gets 1, the same number as 1033.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageNumberFromId(c.id), c.language) << c.id;
}

} // namespace
