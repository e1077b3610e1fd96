/*
 * Loads the XML settings files from the program folder and turns them into pad bindings, system
 * settings and key-cap images. Each reader passes through LoadSettingsDocument, which hands back a
 * parsed document or false, and then an Apply function copies the recognised attributes into the
 * shared globals. Unreadable numbers and missing attributes leave the target field alone, so
 * defaults survive a partial file. ReadSettingsText feeds the same Apply functions from memory.
 * FindPadButton and GetSelectedAdapter then answer from what was loaded, so AppStartup runs the
 * readers before SettingsInit.
 */
#include "orv/ConfigManager.h"

#include "host/debuglog.h"
#include "host/fileio.h"
#include "render/pathops.h"

#include <cstdio>
#include <cstring>
#include <tinyxml2.h>

// AppStartup has ReadSystemConfig fill this record, and SettingsInit later hands it to
// ApplyScreenSettings.
SystemSettings ProcessSystemSettings;
// FindPadButton searches this list before the built-in tables, so a record here overrides them for
// its device.
std::vector<PadConfig> UserPadConfigs;
// Filled from default_input_config.xml; FindPadButton does not consult it and falls back to the
// built-in tables instead.
std::vector<PadConfig> DefaultPadConfigs;

const DeviceGuid KeyboardGuid{};
const DeviceGuid XInputProductGuid{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                   0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};

// Four prompt sizes; within a size the entries stand A, B, X, Y, LS, RS, START, UP, DOWN, LEFT, RIGHT.
KeyCapEntry KeyCapTable[kKeyCapCount] = {
    // 30 x 30 prompts
    {30, 30, 5, 0, {}, {}, {}},
    {30, 30, 6, 1, {}, {}, {}},
    {30, 30, 7, 2, {}, {}, {}},
    {30, 30, 8, 3, {}, {}, {}},
    {30, 30, 9, 11, {}, {}, {}},
    {30, 30, 10, 10, {}, {}, {}},
    {30, 30, 0, 4, {}, {}, {}},
    {30, 30, 1, 6, {}, {}, {}},
    {30, 30, 2, 7, {}, {}, {}},
    {30, 30, 3, 8, {}, {}, {}},
    {30, 30, 4, 9, {}, {}, {}},
    // 16 x 16 prompts
    {16, 16, 5, 12, {}, {}, {}},
    {16, 16, 6, 13, {}, {}, {}},
    {16, 16, 7, 14, {}, {}, {}},
    {16, 16, 8, 15, {}, {}, {}},
    {16, 16, 9, 23, {}, {}, {}},
    {16, 16, 10, 22, {}, {}, {}},
    {16, 16, 0, 16, {}, {}, {}},
    {16, 16, 1, 18, {}, {}, {}},
    {16, 16, 2, 19, {}, {}, {}},
    {16, 16, 3, 20, {}, {}, {}},
    {16, 16, 4, 21, {}, {}, {}},
    // 70 x 70 prompts
    {70, 70, 5, 24, {}, {}, {}},
    {70, 70, 6, 25, {}, {}, {}},
    {70, 70, 7, 26, {}, {}, {}},
    {70, 70, 8, 27, {}, {}, {}},
    {70, 70, 9, 35, {}, {}, {}},
    {70, 70, 10, 34, {}, {}, {}},
    {70, 70, 0, 28, {}, {}, {}},
    {70, 70, 1, 30, {}, {}, {}},
    {70, 70, 2, 31, {}, {}, {}},
    {70, 70, 3, 32, {}, {}, {}},
    {70, 70, 4, 33, {}, {}, {}},
    // 23 x 23 prompts
    {23, 23, 5, 36, {}, {}, {}},
    {23, 23, 6, 37, {}, {}, {}},
    {23, 23, 7, 38, {}, {}, {}},
    {23, 23, 8, 39, {}, {}, {}},
    {23, 23, 9, 47, {}, {}, {}},
    {23, 23, 10, 46, {}, {}, {}},
    {23, 23, 0, 40, {}, {}, {}},
    {23, 23, 1, 42, {}, {}, {}},
    {23, 23, 2, 43, {}, {}, {}},
    {23, 23, 3, 44, {}, {}, {}},
    {23, 23, 4, 45, {}, {}, {}},
};

namespace {

// The position in this list is the button number taken by FindPadButton, and the binding tables
// below and PadConfig::buttons share the order. BTN_A is 5, for example, which is also the third
// number of the A entries in KeyCapTable. Reordering one means reordering all of them.
const char* const ButtonNames[kPadButtonCount] = {"BTN_START", "BTN_UP", "BTN_DOWN", "BTN_LEFT",
                                                  "BTN_RIGHT", "BTN_A",  "BTN_B",    "BTN_X",
                                                  "BTN_Y",     "BTN_LS", "BTN_RS"};

// Built-in bindings per button, used when the user list has no record for the device. The keyboard's
// indexes are DirectInput key codes.
const PadButtonBinding KeyboardBindings[kPadButtonCount] = {
    {5, 28, 0}, {5, 200, 0}, {5, 208, 0}, {5, 203, 0}, {5, 205, 0}, {5, 31, 0},
    {5, 32, 0}, {5, 30, 0},  {5, 17, 0},  {5, 16, 0},  {5, 18, 0}};
// A direction pair shares its first two numbers and differs in the sign of the third: BTN_UP is
// {1, 1, -1} and BTN_DOWN {1, 1, 1}.
const PadButtonBinding XInputBindings[kPadButtonCount] = {{5, 4, 0}, {1, 1, -1}, {1, 1, 1}, {1, 0, -1},
                                                          {1, 0, 1}, {5, 0, 0},  {5, 1, 0}, {5, 2, 0},
                                                          {5, 3, 0}, {5, 9, 0},  {5, 8, 0}};
const PadButtonBinding OtherBindings[kPadButtonCount] = {{5, 9, 0}, {1, 1, -1}, {1, 1, 1}, {1, 0, -1},
                                                         {1, 0, 1}, {5, 2, 0},  {5, 3, 0}, {5, 0, 0},
                                                         {5, 1, 0}, {5, 6, 0},  {5, 4, 0}};
// FindPadButton returns a reference, so the answer for a button number out of range needs an
// object that outlives the call.
const PadButtonBinding NoBinding{0, 0, 0};

// The settings files are read whole before parsing; larger files are refused (the defaults stand) so that
// memory stays bounded whatever they hold. The pad and system files are a few kilobytes (4 MiB holds
// thousands of pad records); the key-cap file carries images as text, about 0.4 MB per device.
constexpr size_t kSettingsFileLimit = 4 << 20;
constexpr size_t kKeycapFileLimit = 16 << 20;

// Loads <program folder>\<name> through the resolver. False when missing, not a regular file, over the
// limit or not well-formed.
bool LoadSettingsDocument(const char* name, tinyxml2::XMLDocument& doc, size_t limit = kSettingsFileLimit) {
    // GetModuleFolder's result is joined with a backslash here, and NormalizePath converts the
    // whole path before the file is opened.
    std::string path = NormalizePath(GetModuleFolder() + "\\" + name);
    std::vector<uint8_t> bytes;
    // ReadFileBytes names every refusal but a missing file itself; the defaults stand either way.
    if (host::ReadFileBytes(path, bytes, limit) != host::ReadResult::kOk) return false;
    // The length is passed because the bytes carry no terminating zero. Parse copies the text into
    // the document, so the elements stay usable after this buffer is gone. An empty file fails
    // here too and counts as malformed.
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == tinyxml2::XML_SUCCESS)
        return true;
    host::OutputDebugFormat("ConfigManager: %s is malformed (%s); the defaults stand\n", path.c_str(),
                            doc.ErrorStr());
    return false;
}

// Copies an attribute text into a fixed field, cut to fit; a missing attribute leaves the field.
template <size_t N> void CopyText(const tinyxml2::XMLElement* e, const char* attribute, char (&field)[N]) {
    // N is deduced from the array, so the limit follows the field's declared size and a plain
    // pointer does not compile.
    const char* text = e->Attribute(attribute);
    if (text == nullptr) return;
    std::strncpy(field, text, N - 1);
    // strncpy writes no terminator when the text has N - 1 or more characters, so the last byte is
    // set by hand.
    field[N - 1] = '\0';
}

// The value is parsed into a local first, so a missing or non-numeric attribute leaves the field,
// and with it the default, untouched.
void QueryInt(const tinyxml2::XMLElement* e, const char* attribute, int32_t& field) {
    int v;
    if (e->QueryIntAttribute(attribute, &v) == tinyxml2::XML_SUCCESS) field = v;
}

// A volume is taken only inside 0..100; anything else leaves the field at its value.
void QueryVolume(const tinyxml2::XMLElement* e, const char* attribute, int32_t& field) {
    // The start value lies below the accepted range, so a missing or unreadable attribute fails
    // the same test as an out-of-range one. A volume of 150 is dropped, not cut to 100.
    int32_t v = -1;
    QueryInt(e, attribute, v);
    if (v >= kVolumeMin && v <= kVolumeMax) field = v;
}

// Appends one record per pad_config element, in file order. If two records carry the same GUID,
// the first wins, because FindPadButton stops at the first match. The elements must stand at the
// top level of the document; nested ones are not found.
void ApplyPadConfigs(const tinyxml2::XMLDocument& doc, std::vector<PadConfig>& list) {
    for (const tinyxml2::XMLElement* pad = doc.FirstChildElement("pad_config"); pad != nullptr;
         pad = pad->NextSiblingElement("pad_config")) {
        // A record without a device GUID could only match by accident: it is skipped.
        const char* guid = pad->Attribute("guid");
        if (guid == nullptr) continue;
        PadConfig config{};
        config.guid = ParseGuidText(guid);
        char playerName[16];
        // The number is fixed at 0, so only the player_0 element of a record is read.
        std::snprintf(playerName, sizeof playerName, "player_%d", 0);
        if (const tinyxml2::XMLElement* player = pad->FirstChildElement(playerName)) {
            for (int b = 0; b < kPadButtonCount; ++b) {
                const tinyxml2::XMLElement* button = player->FirstChildElement(ButtonNames[b]);
                // A button the file leaves out keeps its value-initialised binding; it does not
                // fall back to the built-in table.
                if (button == nullptr) continue;
                QueryInt(button, "type", config.buttons[b].type);
                QueryInt(button, "index", config.buttons[b].index);
                QueryInt(button, "dir", config.buttons[b].dir);
            }
        }
        // A record with a GUID but no player element is still added, and so still hides the
        // built-in bindings for that device.
        list.push_back(config);
    }
}

bool ReadPadConfigFile(const char* name, std::vector<PadConfig>& list) {
    // Cleared before loading, so a missing or malformed file leaves an empty list, not the earlier
    // records.
    list.clear();
    tinyxml2::XMLDocument doc;
    if (!LoadSettingsDocument(name, doc)) return false;
    ApplyPadConfigs(doc, list);
    return true;
}

// Reads the "k1_<id>" image elements of one device element; `store` puts each decoded image in place.
template <class Store> void ReadKeyCapImages(const tinyxml2::XMLElement* device, Store store) {
    for (KeyCapEntry& entry : KeyCapTable) {
        char name[16];
        std::snprintf(name, sizeof name, "k1_%d", static_cast<int>(entry.promptId));
        const tinyxml2::XMLElement* image = device->FirstChildElement(name);
        if (image == nullptr) continue;
        int64_t binSize = 0;
        // A size of 0 makes DecodeKeycapImage return nothing, so an element without a readable
        // BinSize is skipped and the entry keeps what it had.
        if (image->QueryInt64Attribute("BinSize", &binSize) != tinyxml2::XML_SUCCESS) binSize = 0;
        std::vector<uint8_t> bytes = DecodeKeycapImage(binSize, image->GetText());
        if (!bytes.empty()) store(entry, std::move(bytes));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Up to `digits` hexadecimal digits from the start of the group; reading stops at the first other character.
uint32_t ReadHex(const std::string& group, size_t from, size_t digits) {
    uint32_t v = 0;
    for (size_t i = from; i < group.size() && i < from + digits; ++i) {
        int h = HexValue(group[i]);
        if (h < 0) break;
        v = v * 16 + static_cast<uint32_t>(h);
    }
    return v;
}

// Only the adapter list and the selected id go into `settings`; graphics options and volumes go to
// ProcessSystemSettings whichever record is passed. AppStartup passes that same record, so there
// the two coincide.
void ApplySystemConfig(const tinyxml2::XMLDocument& doc, SystemSettings& settings) {
    SystemSettings& global = ProcessSystemSettings;
    for (const tinyxml2::XMLElement* g = doc.FirstChildElement("graphics_adapters"); g != nullptr;
         g = g->NextSiblingElement("graphics_adapters")) {
        QueryInt(g, "selected_id", settings.selectedAdapter);
        for (const tinyxml2::XMLElement* a = g->FirstChildElement("adapter"); a != nullptr;
             a = a->NextSiblingElement("adapter")) {
            GraphicsAdapterInfo info;
            // Zeroing makes absent attributes read as 0 or empty text. ApplyScreenSettings relies
            // on this: a width or height of 0 keeps the default screen size.
            std::memset(&info, 0, sizeof info);
            QueryInt(a, "vendorid", info.vendorId);
            QueryInt(a, "deviceid", info.deviceId);
            QueryInt(a, "width", info.width);
            QueryInt(a, "height", info.height);
            QueryInt(a, "refresh", info.refresh);
            CopyText(a, "adapter_name", info.name);
            CopyText(a, "adapter_description", info.description);
            CopyText(a, "adapter_id", info.adapterId);
            // Adapters are added behind those already in the list, and selected_id is a position
            // in that list, so the order of the elements matters.
            settings.adapters.push_back(info);
        }
    }
    for (const tinyxml2::XMLElement* o = doc.FirstChildElement("custom_gfx_options"); o != nullptr;
         o = o->NextSiblingElement("custom_gfx_options")) {
        QueryInt(o, "AA", global.antiAliasing);
        QueryInt(o, "v_sync", global.vSync);
        QueryInt(o, "fxaa", global.fxaa);
    }
    for (const tinyxml2::XMLElement* a = doc.FirstChildElement("audio_adapters"); a != nullptr;
         a = a->NextSiblingElement("audio_adapters")) {
        if (const char* id = a->Attribute("output_device_id")) global.outputDevice = ParseGuidText(id);
        if (const char* id = a->Attribute("input_device_id")) global.inputDevice = ParseGuidText(id);
        CopyText(a, "output_device_name", global.outputDeviceName);
        CopyText(a, "input_device_name", global.inputDeviceName);
        QueryVolume(a, "se_volume", global.seVolume);
        QueryVolume(a, "voice_volume", global.voiceVolume);
        QueryVolume(a, "bgm_volume", global.bgmVolume);
    }
}

// Keyboard and xbox images replace the entry's single image, while each dinput controller appends
// one tagged with its GUID. Applying a second document therefore adds further device images
// instead of replacing them.
void ApplyKeycapConfig(const tinyxml2::XMLDocument& doc) {
    for (const tinyxml2::XMLElement* caps = doc.FirstChildElement("key_caps"); caps != nullptr;
         caps = caps->NextSiblingElement("key_caps")) {
        if (const tinyxml2::XMLElement* k = caps->FirstChildElement("keyboard"))
            ReadKeyCapImages(k,
                             [](KeyCapEntry& e, std::vector<uint8_t> b) { e.keyboardImage = std::move(b); });
        if (const tinyxml2::XMLElement* x = caps->FirstChildElement("xbox"))
            ReadKeyCapImages(x, [](KeyCapEntry& e, std::vector<uint8_t> b) { e.xinputImage = std::move(b); });
        if (const tinyxml2::XMLElement* d = caps->FirstChildElement("dinput")) {
            for (const tinyxml2::XMLElement* c = d->FirstChildElement("controller"); c != nullptr;
                 c = c->NextSiblingElement("controller")) {
                const char* guid = c->Attribute("guid");
                if (guid == nullptr) continue;
                DeviceGuid g = ParseGuidText(guid);
                ReadKeyCapImages(c, [&g](KeyCapEntry& e, std::vector<uint8_t> b) {
                    e.deviceImages.push_back(KeyCapDeviceImage{std::move(b), g});
                });
            }
        }
    }
}

} // namespace

ConfigManager& ConfigManager::GetInstance() {
    static ConfigManager instance;
    return instance;
}

bool ReadDefaultInputConfig() {
    return ReadPadConfigFile("default_input_config.xml", DefaultPadConfigs);
}

bool ReadInputConfig() {
    return ReadPadConfigFile("input_config.xml", UserPadConfigs);
}

bool ReadSystemConfig(SystemSettings& settings) {
    tinyxml2::XMLDocument doc;
    if (!LoadSettingsDocument("system_config.xml", doc)) return false;
    ApplySystemConfig(doc, settings);
    return true;
}

bool ReadKeycapConfig(ConfigManager& manager) {
    tinyxml2::XMLDocument doc;
    if (!LoadSettingsDocument("keycap_config.xml", doc, kKeycapFileLimit)) return false;
    // Set as soon as the document parses, whatever images it holds. AppStartup calls BuildKeyCaps
    // only while this is false.
    manager.KeycapsLoaded = true;
    ApplyKeycapConfig(doc);
    return true;
}

// Parses before any list is cleared, so refused text leaves the earlier pad records in place,
// unlike the file readers. `settings` matters only for kSystem, and the key-cap case does not set
// KeycapsLoaded.
bool ReadSettingsText(SettingsFileKind kind, const char* text, size_t size, SystemSettings& settings) {
    tinyxml2::XMLDocument doc;
    if (text == nullptr || doc.Parse(text, size) != tinyxml2::XML_SUCCESS) return false;
    switch (kind) {
    case SettingsFileKind::kDefaultInput:
        DefaultPadConfigs.clear();
        ApplyPadConfigs(doc, DefaultPadConfigs);
        break;
    case SettingsFileKind::kInput:
        UserPadConfigs.clear();
        ApplyPadConfigs(doc, UserPadConfigs);
        break;
    case SettingsFileKind::kSystem:
        ApplySystemConfig(doc, settings);
        break;
    case SettingsFileKind::kKeycaps:
        ApplyKeycapConfig(doc);
        break;
    }
    return true;
}

// Looks in the user records first, then in the table for the keyboard, XInput or any other device.
// The reference may point into UserPadConfigs, so it must not be held across another read of the
// input settings.
const PadButtonBinding& FindPadButton(const DeviceGuid& guid, int button) {
    if (button < 0 || button >= kPadButtonCount) return NoBinding;
    for (const PadConfig& config : UserPadConfigs)
        if (config.guid == guid) return config.buttons[button];
    if (guid == KeyboardGuid) return KeyboardBindings[button];
    if (guid == XInputProductGuid) return XInputBindings[button];
    return OtherBindings[button];
}

// Returns null when the selected position is negative or past the end, and the caller then keeps
// its default size. The pointer goes stale when adapters are added.
const GraphicsAdapterInfo* GetSelectedAdapter(const SystemSettings& settings) {
    int32_t i = settings.selectedAdapter;
    if (i < 0 || static_cast<size_t>(i) >= settings.adapters.size()) return nullptr;
    return &settings.adapters[static_cast<size_t>(i)];
}

// The first three groups are stored low byte first, the last two in written order:
// 00112233-4455-6677-8899-aabbccddeeff becomes 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff.
// Missing groups or digits give zeros, and null gives an all-zero result.
DeviceGuid ParseGuidText(const char* text) {
    DeviceGuid g{};
    if (text == nullptr) return g;
    std::string groups[5];
    int n = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        // After the fourth hyphen the index stays at 4, so extra hyphens land in the last group
        // and cannot run past the array.
        if (*p == '-' && n < 4) {
            ++n;
        } else {
            groups[n] += *p;
        }
    }
    uint32_t data1 = ReadHex(groups[0], 0, 8);
    uint32_t data2 = ReadHex(groups[1], 0, 4);
    uint32_t data3 = ReadHex(groups[2], 0, 4);
    for (int i = 0; i < 4; ++i)
        g[i] = static_cast<uint8_t>(data1 >> (8 * i));
    for (int i = 0; i < 2; ++i)
        g[4 + i] = static_cast<uint8_t>(data2 >> (8 * i));
    for (int i = 0; i < 2; ++i)
        g[6 + i] = static_cast<uint8_t>(data3 >> (8 * i));
    for (int i = 0; i < 2; ++i)
        g[8 + i] = static_cast<uint8_t>(ReadHex(groups[3], 2 * i, 2));
    for (int i = 0; i < 6; ++i)
        g[10 + i] = static_cast<uint8_t>(ReadHex(groups[4], 2 * i, 2));
    return g;
}

// Each character carries six bits, its code minus 63, and earlier characters fill the lower bits.
// "@A" holds 1 and 2, so the first byte is 1 + 2 * 64 = 129, and four bits are left over for the
// next one.
std::vector<uint8_t> DecodeKeycapImage(int64_t binSize, const char* text) {
    if (binSize <= 0 || text == nullptr) return {};
    // The text can hold at most length x 6 / 8 bytes; a larger size is a damaged element.
    uint64_t capacity = static_cast<uint64_t>(std::strlen(text)) * 6 / 8;
    // Checked before the reserve, so a damaged BinSize cannot ask for more memory than the text
    // justifies. Past this test the loop always reaches binSize bytes; surplus characters are
    // ignored.
    if (static_cast<uint64_t>(binSize) > capacity) return {};
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(binSize));
    uint32_t a = 0;
    int k = 0;
    for (const char* c = text; *c != '\0' && out.size() < static_cast<size_t>(binSize); ++c) {
        a |= static_cast<uint32_t>((static_cast<uint8_t>(*c) - 63) & 0x3F) << k;
        k += 6;
        if (k >= 8) {
            out.push_back(static_cast<uint8_t>(a));
            a >>= 8;
            k -= 8;
        }
    }
    return out;
}

std::string GetModuleFolder() {
    return GetProgramFolderStub();
}
