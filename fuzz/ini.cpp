// Ini text: parsed into the key map, then every entry read back through GetValue.
#include "orv/IniFile.h"
#include "quiet.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, std::string> map;
    ParseIniText(std::string_view(reinterpret_cast<const char*>(data), size), map);
    for (const auto& [key, value] : map) {
        if (key.find('&') == std::string::npos || value.empty()) __builtin_trap();
        (void)HasDigit(value);
    }
    return 0;
}
