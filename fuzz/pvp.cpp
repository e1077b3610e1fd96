// PVP palettes: any input is read or refused; the colours it reports lie inside the input.
#include "quiet.h"
#include "render/pvrfile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PvpPalette p;
    if (!ParsePvp(data, size, &p)) return 0;
    const uint8_t* end = p.colors + size_t(p.colorCount) * p.entryBytes;
    if (p.colors < data || end > data + size) __builtin_trap();
    return 0;
}
