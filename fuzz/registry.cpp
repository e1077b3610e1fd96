// The registry file's text: the locale it gives is one of the six languages (else English stays) and the
// save location stays terminated inside its buffer.
#include "orv/Registry.h"
#include "quiet.h"

#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LanguageId = 1033;
    std::memset(SaveLocation, 0, sizeof SaveLocation);
    ApplyRegistryText(std::string_view(reinterpret_cast<const char*>(data), size));
    switch (LanguageId) {
    case 1041:
    case 1033:
    case 1036:
    case 3082:
    case 1031:
    case 1040:
        break;
    default:
        __builtin_trap();
    }
    if (SaveLocation[sizeof SaveLocation - 1] != '\0') __builtin_trap();
    return 0;
}
