/*
 * Checks the settings read from registry.ini and config.ini, and the fog table. Each registry case
 * writes its own file under a redirected config folder, calls ReadRegistrySettings and looks at
 * the globals it fills. The fog test calls InitFog repeatedly, with config.ini absent and then
 * present, since the call reads the file anew.
 */
#include "orv/Fog.h"
#include "orv/Registry.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Points the config folder at a fresh test folder and writes registry.ini there (no file for null text).
void SetRegistry(const char* text) {
    fs::path config = fs::path(TestBuildDir()) / "testhome" / "orv-config";
    // The case without a file depends on this, as the file of the case before would otherwise
    // still be read.
    fs::remove_all(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    if (text == nullptr) return;
    fs::create_directories(config / "Valdrin" / "Brakmoor");
    std::ofstream(config / "Valdrin" / "Brakmoor" / "registry.ini") << text;
}

} // namespace

TEST(Registry, LocaleGivesTheLanguageId) {
    struct Case {
        const char* text;
        int32_t language;
    } cases[] = {
        {"[Brakmoor]\nlocale=1041\n", 1041}, {"[Brakmoor]\nlocale=1042\n", 1033},
        {"[Brakmoor]\nlocale=3082\n", 3082}, {"[Brakmoor]\nlocale=abc\n", 1033},
        {"[Other]\nlocale=1041\n", 1033},    {nullptr, 1033},
    };
    for (const Case& c : cases) {
        SetRegistry(c.text);
        // -1 is no valid result, so a 1033 afterwards was really written as the default.
        LanguageId = -1;
        EXPECT_TRUE(ReadRegistrySettings());
        EXPECT_EQ(LanguageId, c.language) << (c.text ? c.text : "(no file)");
    }
}

TEST(Registry, LongTextsNeverOverrun) {
    std::string text =
        "[Brakmoor]\nsave_location=" + std::string(400, 'p') + "\nlocale=" + std::string(3000, '1') + "\n";
    SetRegistry(text.c_str());
    ReadRegistrySettings();
    // 259 characters and the terminator make 260; the rest of the 400 is cut off.
    EXPECT_EQ(std::strlen(SaveLocation), 259u);
    EXPECT_EQ(LanguageId, 1033); // over 2048 bytes: the value cannot be read
}

// Entry i is 2^(i / 16) * (1 + (i % 16) / 16) with whole division: entry 31 is 2 * 1.9375 = 3.875.
TEST(Fog, BaseTableAndSwitch) {
    InitFog();
    EXPECT_EQ(FogBaseTable[0], 1.0f);
    EXPECT_EQ(FogBaseTable[1], 1.0625f);
    EXPECT_EQ(FogBaseTable[16], 2.0f);
    EXPECT_EQ(FogBaseTable[31], 3.875f);
    EXPECT_EQ(FogBaseTable[127], 248.0f);

    fs::path ini = ConfigIniPath();
    std::string path = ini.string();
    for (char& c : path)
        if (c == '\\') c = '/';
    fs::remove(path);
    InitFog();
    EXPECT_EQ(FogSetting, 1) << "a missing config.ini leaves fog on";
    EXPECT_FALSE(fs::exists(path)) << "config.ini is never created";

    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "[Brakmoor]\n  FOG = 0\n";
    InitFog();
    EXPECT_EQ(FogSetting, 0);
    fs::remove(path);
}
