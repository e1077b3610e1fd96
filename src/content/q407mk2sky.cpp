/*
 * Draws four small square textures in memory and packs them into one archive file. Each picture is
 * filled by Sky, with Mix blending the colours of the first two, then converted to 16-bit texels
 * and wrapped as a texture chunk. The folder is made first, and a failure there ends the call
 * before anything is drawn.
 */
#include "content/q407mk2sky.h"

#include <cstdint>
#include <vector>

#include "../../tools/texwriter/pvrwriter.h"
#include "host/fileio.h"

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kIndexBase = 0x00200300;
constexpr uint32_t kTextures = 4;
constexpr uint32_t kSide = 64;
// Zenith, horizon haze (the fog's colour) and the sea's far glow.
constexpr uint32_t kZenith = 0xFF2C4C86u, kHaze = 0xFF6593BBu, kGlow = 0xFFA8C4D8u;

// Blends the three colour bytes separately and sets alpha to FF. The span must not be zero and t
// must not exceed it, or the unsigned subtraction wraps. Red from 44 to 101 at t 21 of 63 gives
// 63.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t t, uint32_t span) {
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t ca = a >> shift & 0xFF, cb = b >> shift & 0xFF;
        out |= ((ca * (span - t) + cb * t) / span) << shift;
    }
    return out;
}

// Texture i: a vertical blend, from the zenith to the haze (0), the haze to the glow (1), or flat.
pw::Picture Sky(uint32_t i) {
    pw::Picture p;
    p.width = kSide;
    p.height = kSide;
    // Dividing by kSide - 1 lets row 63 reach the second colour exactly, so texture 0 ends on the
    // haze that texture 1 begins with.
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x)
            p.argb.push_back(i == 0   ? Mix(kZenith, kHaze, y, kSide - 1)
                             : i == 1 ? Mix(kHaze, kGlow, y, kSide - 1)
                             : i == 2 ? kHaze
                                      : kZenith);
    return p;
}

} // namespace

bool WriteQ407Mk2SkyArchive(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    std::vector<pw::ArchiveTexture> textures;
    for (uint32_t i = 0; i < kTextures; ++i)
        textures.push_back({std::string("q407r_sky_") + std::to_string(i), kIndexBase + i,
                            pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kSide, kSide,
                                          pw::Texels16(Sky(i), pw::kRgb565, true))});
    const pw::Bytes archive = pw::Pvm(textures);
    return host::WriteFileAtomic(folder + "/" + kQ407Mk2SkyArchive + ".PVM", archive.data(), archive.size());
}
