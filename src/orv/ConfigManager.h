// The machine-facing settings: four read-only XML files beside the program ("system_config.xml",
// "input_config.xml", "default_input_config.xml", "keycap_config.xml"), read once at start-up into
// process-wide records that the display, sound and input code read directly. A missing or broken file
// leaves the defaults; no file is ever written.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A 16-byte device GUID in the usual layout (Data1 to Data3 little-endian, then eight bytes).
using DeviceGuid = std::array<uint8_t, 16>;

// One "adapter" element; text fields hold at most 31, 511 and 511 characters.
struct GraphicsAdapterInfo {
    int32_t height;
    int32_t width;
    int32_t refresh;
    char name[32];
    char description[512];
    int32_t vendorId;
    int32_t deviceId;
    char adapterId[512];
};

// Volumes outside this range in system_config.xml are ignored (the default stands).
constexpr int32_t kVolumeMin = 0;
constexpr int32_t kVolumeMax = 100;

struct SystemSettings {
    std::vector<GraphicsAdapterInfo> adapters;
    DeviceGuid outputDevice{}; // all 0xFF: no sound output
    char outputDeviceName[100]{};
    DeviceGuid inputDevice{};
    char inputDeviceName[100]{};
    int32_t seVolume = 80; // 0..100
    int32_t voiceVolume = 80;
    int32_t bgmVolume = 80;
    int32_t antiAliasing = 0;
    int32_t vSync = 1;
    int32_t fxaa = 0;
    int32_t selectedAdapter = -1; // index into adapters
};

// The process-wide settings the renderer, sound device and settings initialisation read.
extern SystemSettings ProcessSystemSettings;

// type: 0 none, 1 axis, 2 rotation axis, 3 trigger, 4 hat, 5 button; index: which one; dir: the axis
// direction (-1/+1) or the hat value that counts as pressed.
struct PadButtonBinding {
    int32_t type;
    int32_t index;
    int32_t dir;
};

// Buttons in this order: START, UP, DOWN, LEFT, RIGHT, A, B, X, Y, LS, RS.
constexpr int kPadButtonCount = 11;
struct PadConfig {
    DeviceGuid guid;
    PadButtonBinding buttons[kPadButtonCount];
};

// The user list (input_config.xml; the only one consulted) and the default list (default_input_config.xml).
extern std::vector<PadConfig> UserPadConfigs;
extern std::vector<PadConfig> DefaultPadConfigs;

extern const DeviceGuid KeyboardGuid;      // all 0
extern const DeviceGuid XInputProductGuid; // every byte 0x11

struct KeyCapDeviceImage {
    std::vector<uint8_t> image;
    DeviceGuid guid;
};

// One button-prompt image slot; images are absent (empty) until keycap_config.xml or the key-cap builder
// fills them.
struct KeyCapEntry {
    int32_t width;
    int32_t height;
    int32_t button;   // 0..10 in PadConfig order
    int32_t promptId; // 0..47
    std::vector<uint8_t> keyboardImage;
    std::vector<uint8_t> xinputImage;
    std::vector<KeyCapDeviceImage> deviceImages; // DirectInput controllers

    // The index of the first device image for this GUID, or -1 (defined with the key-cap builder).
    int32_t FindDeviceImage(const DeviceGuid& guid) const;
};
constexpr int kKeyCapCount = 44;
extern KeyCapEntry KeyCapTable[kKeyCapCount];

class ConfigManager {
  public:
    virtual ~ConfigManager() = default;
    // The single instance, constructed on the first call and destroyed at exit.
    static ConfigManager& GetInstance();
    bool KeycapsLoaded = false;

  private:
    ConfigManager() = default;
};

// Empty their list, then read their file into it; true when the document loaded.
bool ReadDefaultInputConfig();
bool ReadInputConfig();

// Reads system_config.xml: adapters and the selected index go to `settings`, the graphics options, audio
// devices and volumes to ProcessSystemSettings (a volume outside 0..100 is ignored). True when the document
// loaded. Each settings file is refused (false, defaults kept, a line on the debug log) when it is not a
// regular file or larger than its limit (4 MiB; 16 MiB for keycap_config.xml).
bool ReadSystemConfig(SystemSettings& settings);

// Reads keycap_config.xml into KeyCapTable; sets KeycapsLoaded and returns true when the document loaded.
bool ReadKeycapConfig(ConfigManager& manager);

// The parsing step of the readers over a document already in memory: the file's text is applied as its
// reader applies it (the pad lists are emptied first; system settings go to `settings` and
// ProcessSystemSettings; key-cap images to KeyCapTable). False, nothing changed, when it is not well-formed.
enum class SettingsFileKind { kDefaultInput, kInput, kSystem, kKeycaps };
bool ReadSettingsText(SettingsFileKind kind, const char* text, size_t size, SystemSettings& settings);

// The binding to use for a device and button 0..10: the first user record with that GUID, else the built-in
// binding of the keyboard, the XInput pads or any other device. A button outside 0..10 gets type 0.
const PadButtonBinding& FindPadButton(const DeviceGuid& guid, int button);

// The selected adapter, or null when the index is negative or not below the list's length.
const GraphicsAdapterInfo* GetSelectedAdapter(const SystemSettings& settings);

// GUID from "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"; null gives all 0.
DeviceGuid ParseGuidText(const char* text);

// Decodes the six-bit image text (each character c carries c - 63, least significant bits first) into at
// most `binSize` bytes. Empty when binSize is not positive, there is no text, or binSize exceeds what the
// text can hold (length x 6 / 8).
std::vector<uint8_t> DecodeKeycapImage(int64_t binSize, const char* text);

// The program's folder, without a trailing separator.
std::string GetModuleFolder();
