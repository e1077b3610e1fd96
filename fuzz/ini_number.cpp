// Ini values read as numbers: any text gives a number inside the s32 range without overflow, and a
// value without a digit reads as 0.
#include "orv/IniFile.h"
#include "quiet.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string value(reinterpret_cast<const char*>(data), size);
    const int32_t n = ReadIniNumber(value);
    if (!HasDigit(value) && n != 0) __builtin_trap();
    return 0;
}
