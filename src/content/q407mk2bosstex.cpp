/*
 * Generates the battle's texture archive and the matching name list from entry numbers alone.
 * LookOf picks a pattern, Picture paints it, and WriteQ407Mk2BossArchive packs every entry with
 * its name and global number. The archive and BuildQ407Mk2BossTexList both walk entries 0 to 79
 * through Q407Mk2BossTextureName, which keeps their order and names in step.
 */
#include "content/q407mk2bosstex.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "../../tools/texwriter/pvrwriter.h"
#include "content/nyruart.h"
#include "host/fileio.h"

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kSide = 32;
constexpr uint32_t kFirstOtherTexture = 0x00200400;
// The emitter flames' two layers: entries 20-22 and 23-26.
constexpr int32_t kFirstFlameEntry = 20, kFlameEntries = 3;
constexpr int32_t kFirstGlowEntry = 23, kGlowEntries = 4;
constexpr uint32_t kFirstFlameTexture = 6260, kFirstGlowTexture = 6345;

enum class Look { kGlow, kFlame, kSea, kTrail, kPlain };

// The sea and trail entries are tested first because the ranges below would class them as plain.
// Entries 20 to 26 all get the flame look, including the four counted by kGlowEntries; 0 to 19 get
// the glow.
Look LookOf(int32_t i) {
    if (i == kQ407Mk2SeaLowerEntry || i == kQ407Mk2SeaUpperEntry) return Look::kSea;
    if (i == kQ407Mk2TrailEntry) return Look::kTrail;
    if (i >= kFirstFlameEntry && i < kFirstGlowEntry + kGlowEntries) return Look::kFlame;
    if (i < kFirstFlameEntry) return Look::kGlow;
    return Look::kPlain;
}

// A round glow (effects), a hot flame, a wavy blue sea, a band across v (the trail) or a flat grey, all
// as ARGB.
pw::Picture Picture(int32_t i) {
    pw::Picture p;
    p.width = p.height = kSide;
    const Look look = LookOf(i);
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            // Samples at texel centres, so u runs symmetrically from -0.96875 at x = 0 to +0.96875
            // at x = 31.
            const float u = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
            // Corners lie about 1.37 from the middle; without the clamp, 1 - r would go negative
            // before the conversion to unsigned.
            const float r = std::fmin(1.0f, std::sqrt(u * u + v * v));
            uint32_t argb = 0xFF808080u;
            if (look == Look::kGlow || look == Look::kFlame) {
                const auto a = static_cast<uint32_t>(255.0f * (1.0f - r));
                argb = a << 24 | (look == Look::kFlame ? 0xFFA040u : 0xC0E0FFu);
            } else if (look == Look::kTrail) {
                const auto a = static_cast<uint32_t>(255.0f * (1.0f - std::fabs(v)));
                argb = a << 24 | 0xFFFFFFu;
            } else if (look == Look::kSea) {
                // The upper layer's wave is shifted by 0.5 * 6 = 3 radians, so the two sea layers
                // don't coincide.
                const float w =
                    0.5f + 0.5f * std::sin((u + (i == kQ407Mk2SeaUpperEntry ? 0.5f : 0.0f)) * 6.0f);
                // Blue stays within 120 to 220, so it and its fractions for red and green fit
                // their bytes without spilling into a neighbouring channel.
                const auto b = static_cast<uint32_t>(120.0f + 100.0f * w);
                argb = 0xC0000000u | (b / 4) << 16 | (b / 2) << 8 | b;
            }
            p.argb.push_back(argb);
        }
    return p;
}

} // namespace

std::string Q407Mk2BossTextureName(int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(kQ407Mk2BossTextures)) return {};
    if (i == kQ407Mk2SeaLowerEntry) return "salt_tev00_00";
    if (i == kQ407Mk2SeaUpperEntry) return "salt_tev01_00";
    char name[32];
    std::snprintf(name, sizeof name, "q407r_eff%02d", i);
    return name;
}

// Entry 21 gives 6261, entry 26 gives 6348, and entry 79 gives 0x00200400 + 79 = 0x0020044F. The
// index is not range-checked here, unlike in the name function.
uint32_t Q407Mk2BossTextureGlobalIndex(int32_t i) {
    if (i >= kFirstFlameEntry && i < kFirstFlameEntry + kFlameEntries)
        return kFirstFlameTexture + static_cast<uint32_t>(i - kFirstFlameEntry);
    if (i >= kFirstGlowEntry && i < kFirstGlowEntry + kGlowEntries)
        return kFirstGlowTexture + static_cast<uint32_t>(i - kFirstGlowEntry);
    return kFirstOtherTexture + static_cast<uint32_t>(i);
}

TEXLIST* BuildQ407Mk2BossTexList() {
    static TEXLIST* list = [] {
        std::vector<std::string> names;
        for (int32_t i = 0; i < static_cast<int32_t>(kQ407Mk2BossTextures); ++i)
            names.push_back(Q407Mk2BossTextureName(i));
        return BuildNyruNamedList(names);
    }();
    return list;
}

bool WriteQ407Mk2BossArchive(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    std::vector<pw::ArchiveTexture> textures;
    for (int32_t i = 0; i < static_cast<int32_t>(kQ407Mk2BossTextures); ++i)
        textures.push_back({Q407Mk2BossTextureName(i), Q407Mk2BossTextureGlobalIndex(i),
                            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide,
                                          pw::Texels16(Picture(i), pw::kArgb4444, true))});
    const pw::Bytes archive = pw::Pvm(textures);
    return host::WriteFileAtomic(folder + "/" + kQ407Mk2BossArchive + ".PVM", archive.data(), archive.size());
}
