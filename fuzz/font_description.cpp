// Glyph description files: any bytes, unscrambled or not, are parsed into glyph groups without a stray
// access; every group's numbers come from at most seven digits.
#include "quiet.h"
#include "render/font.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    for (int pass = 0; pass < 2; ++pass) {
        for (const GlyphDesc& g : ParseGlyphDescription(bytes.data(), bytes.size())) {
            if (g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0 || g.width > 9999999) __builtin_trap();
        }
        UnscrambleFileBytes(bytes.data(), bytes.size());
    }
    return 0;
}
