/*
 * Writes small XML settings files next to the test program, runs the system, input and keycap
 * readers on them, and compares what they leave in memory. The readers look for fixed file names
 * in the module folder, so a file lives for one case and the tests must not run side by side in
 * one folder. Part of the result lands in process-wide state (ProcessSystemSettings,
 * UserPadConfigs, KeyCapTable), which the tests put back because a later test would otherwise
 * start from it.
 */
#include "orv/ConfigManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Writes a settings file beside the test program for the duration of one test.
class SettingsFile {
  public:
    // The stream is a temporary, closed at the end of its statement, so the text is written out
    // before the reader under test opens the file.
    SettingsFile(const char* name, const std::string& text) : path_(fs::path(GetModuleFolder()) / name) {
        std::ofstream(path_) << text;
    }
    // Runs on an early ASSERT return as well, so a failed case leaves no file for the next one.
    ~SettingsFile() { fs::remove(path_); }

  private:
    fs::path path_;
};

const char* const kPadGuid = "6f1d2b61-d5a0-11cf-bfc7-444553540000";

} // namespace

TEST(ConfigManager, GuidTextUsesTheUsualLayout) {
    DeviceGuid g = ParseGuidText(kPadGuid);
    // The first three groups are stored low byte first, 6f1d2b61 becoming 61 2b 1d 6f, and the
    // last eight bytes follow the order of the text.
    const DeviceGuid want{0x61, 0x2b, 0x1d, 0x6f, 0xa0, 0xd5, 0xcf, 0x11,
                          0xbf, 0xc7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00};
    EXPECT_EQ(g, want);
    EXPECT_EQ(ParseGuidText(nullptr), KeyboardGuid);
}

TEST(ConfigManager, SystemConfigSelectsAnAdapterOnlyInsideTheList) {
    struct Case {
        const char* selected;
        int width; // 0: no adapter selected
    } cases[] = {{"0", 1280}, {"1", 1680}, {"2", 0}, {"-1", 0}};
    // Ids count from 0, so with two adapters listed 2 is one past the end. Such an id does not
    // fail the read; it selects nothing.
    for (const Case& c : cases) {
        SettingsFile file("system_config.xml",
                          std::string("<graphics_adapters selected_id=\"") + c.selected +
                              "\">"
                              "<adapter width=\"1280\" height=\"720\" refresh=\"60\" adapter_name=\"" +
                              std::string(80, 'n') +
                              "\"/>"
                              "<adapter width=\"1680\" height=\"1050\" refresh=\"75\"/></graphics_adapters>"
                              "<audio_adapters se_volume=\"55\" "
                              "output_device_id=\"ffffffff-ffff-ffff-ffff-ffffffffffff\"/>");
        SystemSettings s;
        ASSERT_TRUE(ReadSystemConfig(s));
        ASSERT_EQ(s.adapters.size(), 2u);
        EXPECT_EQ(std::strlen(s.adapters[0].name), 31u) << "a long name is cut to its field";
        const GraphicsAdapterInfo* a = GetSelectedAdapter(s);
        EXPECT_EQ(a == nullptr ? 0 : a->width, c.width) << c.selected;
        // The audio values are checked in the process-wide settings, not in s. voice_volume is
        // absent from the file and stays at its default of 80.
        EXPECT_EQ(ProcessSystemSettings.seVolume, 55);
        EXPECT_EQ(ProcessSystemSettings.voiceVolume, 80);
        EXPECT_EQ(ProcessSystemSettings.outputDevice[15], 0xFF);
    }
    // Drops the volume of 55 and the output device just read, so they do not reach later tests.
    ProcessSystemSettings = SystemSettings();
    SystemSettings untouched;
    EXPECT_FALSE(ReadSystemConfig(untouched)) << "missing file";
    SettingsFile broken("system_config.xml", "<graphics_adapters selected_id=\"0\"><adapter");
    EXPECT_FALSE(ReadSystemConfig(untouched));
    EXPECT_TRUE(untouched.adapters.empty());
    EXPECT_EQ(ProcessSystemSettings.bgmVolume, 80);
}

TEST(ConfigManager, VolumesOutsideZeroToHundredKeepTheDefault) {
    struct Case {
        const char* value;
        int want;
    } cases[] = {{"0", 0}, {"100", 100}, {"101", 80}, {"-1", 80}, {"loud", 80}, {"99999999999", 80}};
    for (const Case& c : cases) {
        // Without a reset per case, a refused 101 would be compared with the 100 left by the case
        // before it instead of the default 80.
        ProcessSystemSettings = SystemSettings();
        SettingsFile file("system_config.xml", std::string("<audio_adapters se_volume=\"") + c.value +
                                                   "\" voice_volume=\"" + c.value + "\" bgm_volume=\"" +
                                                   c.value + "\"/>");
        SystemSettings s;
        ASSERT_TRUE(ReadSystemConfig(s));
        EXPECT_EQ(ProcessSystemSettings.seVolume, c.want) << c.value;
        EXPECT_EQ(ProcessSystemSettings.voiceVolume, c.want) << c.value;
        EXPECT_EQ(ProcessSystemSettings.bgmVolume, c.want) << c.value;
    }
    ProcessSystemSettings = SystemSettings();
}

TEST(ConfigManager, OversizedOrNonRegularSettingsFilesAreRefusedWithoutBlocking) {
    const fs::path path = fs::path(GetModuleFolder()) / "input_config.xml";
    const std::string record = std::string("<pad_config guid=\"") + kPadGuid +
                               "\"><player_0><BTN_A type=\"5\" index=\"12\"/></player_0></pad_config>\n";
    {
        // Just over the 4 MiB limit: refused as a whole, the list stays empty.
        std::string text;
        // Each record is well formed by itself, and the loop stops at the first one past 4,194,304
        // bytes, which leaves size as the reason for the refusal.
        while (text.size() <= (4u << 20))
            text += record;
        SettingsFile big("input_config.xml", text);
        EXPECT_FALSE(ReadInputConfig());
        EXPECT_TRUE(UserPadConfigs.empty());
    }
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(ReadInputConfig()) << "a FIFO is refused at once, as a missing file";
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_FALSE(ReadInputConfig());
    fs::remove(path);
    EXPECT_TRUE(UserPadConfigs.empty());
}

TEST(ConfigManager, PadBindingsFromTheUserListElseBuiltIn) {
    SettingsFile file(
        "input_config.xml",
        std::string("<pad_config guid=\"") + kPadGuid +
            "\"><player_0>"
            "<BTN_A type=\"5\" index=\"12\" dir=\"0\"/><BTN_UP type=\"4\" index=\"0\" dir=\"0\"/>"
            "</player_0></pad_config>"
            "<pad_config guid=\"" +
            kPadGuid +
            "\"><player_0><BTN_A type=\"5\" index=\"99\"/></player_0></pad_config>"
            "<pad_config><player_0><BTN_A type=\"5\" index=\"77\"/></player_0></pad_config>");
    ASSERT_TRUE(ReadInputConfig());
    EXPECT_EQ(UserPadConfigs.size(), 2u) << "the record without a GUID is skipped";
    DeviceGuid pad = ParseGuidText(kPadGuid);
    // Button 5 is BTN_A and button 1 is BTN_UP. A device found in the user list does not fall back
    // to the built-in bindings for buttons its record lacks.
    EXPECT_EQ(FindPadButton(pad, 5).index, 12) << "the first record for a GUID wins";
    EXPECT_EQ(FindPadButton(pad, 1).type, 4);
    EXPECT_EQ(FindPadButton(pad, 0).type, 0) << "a button the file leaves out is never pressed";

    // Matches neither a user record nor the keyboard or XInput GUID, so it gets a general built-in
    // table. Button 11 yields an all-zero binding there.
    DeviceGuid other = ParseGuidText("01234567-89ab-cdef-0123-456789abcdef");
    struct Case {
        DeviceGuid guid;
        int button;
        PadButtonBinding want;
    } cases[] = {
        {KeyboardGuid, 0, {5, 28, 0}},
        {KeyboardGuid, 4, {5, 205, 0}},
        {XInputProductGuid, 0, {5, 4, 0}},
        {XInputProductGuid, 1, {1, 1, -1}},
        {other, 0, {5, 9, 0}},
        {other, 10, {5, 4, 0}},
        {other, 11, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PadButtonBinding& b = FindPadButton(c.guid, c.button);
        EXPECT_EQ(b.type, c.want.type);
        EXPECT_EQ(b.index, c.want.index);
        EXPECT_EQ(b.dir, c.want.dir);
    }
    UserPadConfigs.clear();
}

TEST(ConfigManager, KeycapImagesDecodeAndDamagedOnesAreDropped) {
    std::vector<uint8_t> three = DecodeKeycapImage(3, "?\?\?\?");
    EXPECT_EQ(three, std::vector<uint8_t>(3, 0));
    // Each character carries six bits, ? standing for 0 and @ for 1, low bits first: four
    // characters make three bytes, and a leading @ sets the first byte to 1.
    EXPECT_EQ(DecodeKeycapImage(3, "@???"), (std::vector<uint8_t>{1, 0, 0}));
    EXPECT_TRUE(DecodeKeycapImage(4, "?\?\?\?").empty()) << "more bytes than the text holds";
    EXPECT_TRUE(DecodeKeycapImage(0x7fffffff, "?\?\?\?").empty());
    EXPECT_TRUE(DecodeKeycapImage(-3, "?\?\?\?").empty());
    EXPECT_TRUE(DecodeKeycapImage(3, nullptr).empty());

    ConfigManager& cm = ConfigManager::GetInstance();
    {
        SettingsFile file(
            "keycap_config.xml",
            "<key_caps><keyboard><k1_0 BinSize=\"3\">?\?\?\?</k1_0><k1_5 BinSize=\"3\">?\?\?\?</k1_5>"
            "</keyboard><dinput><controller guid=\"6f1d2b61-d5a0-11cf-bfc7-444553540000\">"
            "<k1_12 BinSize=\"1000000\">?\?</k1_12><k1_13 BinSize=\"1\">@?</k1_13></controller>"
            "<controller><k1_14 BinSize=\"1\">@?</k1_14></controller></dinput></key_caps>");
        ASSERT_TRUE(ReadKeycapConfig(cm));
    }
    EXPECT_TRUE(cm.KeycapsLoaded);
    int withImages = 0;
    for (KeyCapEntry& e : KeyCapTable) {
        EXPECT_NE(e.promptId % 12, 5) << "slot 5 has no entry";
        if (e.promptId == 0) {
            EXPECT_EQ(e.keyboardImage.size(), 3u);
        }
        if (e.promptId == 13) {
            ASSERT_EQ(e.deviceImages.size(), 1u);
            EXPECT_EQ(e.deviceImages[0].image, std::vector<uint8_t>{1});
        }
        if (!e.keyboardImage.empty() || !e.deviceImages.empty()) ++withImages;
        // The table is process-wide, so each entry is emptied once it has been counted.
        e.keyboardImage.clear();
        e.deviceImages.clear();
    }
    EXPECT_EQ(withImages, 2) << "the oversized image and the controller without a GUID are skipped";
}
