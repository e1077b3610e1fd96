// PVR images: any input is read as one texture, and its texels go through the converter of every data
// format the reader can meet, into a destination of exactly the picture's size.
#include "quiet.h"
#include "render/pvrfile.h"
#include "render/texconvert.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PvrImage pvr;
    if (!ParsePvr(data, size, 0, &pvr)) return 0;
    if (pvr.texelBytes > size) __builtin_trap();
    const uint32_t w = pvr.width, h = pvr.height;
    if (w == 0 || h == 0 || w > 256 || h > 256) return 0;
    const TexelSource src{pvr.texels, pvr.texelBytes};
    std::vector<uint8_t> out(size_t(w) * h * 2);
    UntwiddleSquare(out.data(), src, w, h, 2);
    UntwiddleNibbles(out.data(), src, w, h);
    CopyTexels(out.data(), src, w, h, 2);
    ConvertBumpMap(out.data(), src, w, h);
    DecodeVq(out.data(), src, w, h, kVqCodebookBytes);
    DecodeVq(out.data(), src, w, h, SmallVqCodebookBytes(w));
    // Mip levels: destination of the stored level's side.
    for (uint32_t k = 0; MipSideOfLevel(k) != 0 && MipSideOfLevel(k) <= w; ++k) {
        const uint32_t side = MipSideOfLevel(k);
        std::vector<uint8_t> level(size_t(side) * side * 2);
        UntwiddleMipLevel(level.data(), src, 2, k, 2);
        UntwiddleMipLevel(level.data(), src, 1, k, 6);
        DecodeVqMipLevel(level.data(), src, k, kVqCodebookBytes);
        DecodeVqMipLevel(level.data(), src, k, 128);
    }
    return 0;
}
