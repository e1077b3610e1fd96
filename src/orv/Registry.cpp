/*
 * Fills the language id and save location from an ini file: the defaults are set first, the file
 * is read within a size limit and parsed into a flat map, and accepted values then overwrite the
 * defaults. Text copies from the lookup belong to the caller, which frees them.
 */
#include "orv/Registry.h"

#include "host/fileio.h"
#include "orv/IniFile.h"

#include <cstdlib>
#include <cstring>
#include <vector>

int32_t LanguageId = 1033;
char SaveLocation[260] = {};

namespace {

constexpr size_t kRegistryTextLimit = 2048;
constexpr size_t kRegistryFileLimit = 64 * 1024;

} // namespace

std::string RegistryFilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // A relative or empty XDG_CONFIG_HOME is passed over for .config under HOME.
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : "") + "/.config";
    }
    return base + "/Valdrin/Brakmoor/registry.ini";
}

char* ReadRegistryText(const char* valueName, const RegistryKey& key) {
    if (valueName == nullptr) return nullptr;
    auto it = key.find(std::string("Brakmoor&") + valueName);
    // The terminator counts towards the limit: 2047 characters pass, 2048 are refused.
    if (it == key.end() || it->second.size() >= kRegistryTextLimit) return nullptr;
    char* copy = new char[it->second.size() + 1];
    std::memcpy(copy, it->second.c_str(), it->second.size() + 1);
    return copy;
}

bool ReadRegistrySettings() {
    LanguageId = 1033;
    std::memset(SaveLocation, 0, sizeof SaveLocation);

    std::vector<uint8_t> bytes;
    if (host::ReadFileBytes(RegistryFilePath(), bytes, kRegistryFileLimit) != host::ReadResult::kOk)
        return true;
    ApplyRegistryText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

void ApplyRegistryText(std::string_view text) {
    RegistryKey key;
    ParseIniText(text, key);
    if (char* locale = ReadRegistryText("locale", key)) {
        // Text without a leading number gives 0, which is not in the list, so the id stays.
        long id = std::strtol(locale, nullptr, 10);
        if (id == 1041 || id == 1033 || id == 1036 || id == 3082 || id == 1031 || id == 1040)
            LanguageId = static_cast<int32_t>(id);
        delete[] locale;
    }
    if (char* location = ReadRegistryText("save_location", key)) {
        // At most 259 characters are copied, so the last byte stays zero.
        std::strncpy(SaveLocation, location, sizeof SaveLocation - 1);
        delete[] location;
    }
}
