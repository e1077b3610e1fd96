// The statistics file's text: parsed into achievement marks without a stray access; every name read is a
// line's text before its first "=".
#include "host/steamstats.h"
#include "quiet.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [name, achieved] : host::ParseStatsText(text)) {
        (void)achieved;
        if (name.find('=') != std::string::npos || name.find('\n') != std::string::npos) __builtin_trap();
    }
    return 0;
}
