#include "content/yorrelart.h"

#include <cmath>

#include "content/paint.h"

#include "content/yorrel.h"

namespace pw = pvrwrite;

namespace {

constexpr uint32_t kSide = 32;
constexpr float kTurn = 6.2831853f;

uint32_t Grey(uint32_t level) {
    const uint32_t l = level > 255u ? 255u : level;
    return 0xFF000000u | l << 16 | l << 8 | l;
}

// Snow: bright grains over soft drifts that run across the picture (whole waves, so the tiles meet).
uint32_t SnowTexel(uint32_t x, uint32_t y) {
    const float fx = static_cast<float>(x) / kSide, fy = static_cast<float>(y) / kSide;
    const float drift = std::sin(kTurn * (fy + 0.15f * std::sin(kTurn * fx)));
    const uint32_t sparkle = paint::Grain(x, y, 11) % 23u == 0u ? 18u : 0u;
    return Grey(222u + static_cast<uint32_t>(std::lround(12.0f * drift + 12.0f)) +
                paint::Grain(x, y, 12) % 8u + sparkle);
}

// Ice: a clear ground with long pale streaks along the diagonal and a few dark flaws.
uint32_t IceTexel(uint32_t x, uint32_t y) {
    const float streak = std::sin(kTurn * 2.0f * static_cast<float>(x + y) / kSide);
    if (paint::Grain(x, y, 21) % 61u == 0u) return Grey(150u);
    return Grey(200u + static_cast<uint32_t>(std::lround(25.0f * streak + 25.0f)) +
                paint::Grain(x, y, 22) % 6u);
}

// Rock: cells of 8 texels in darker and lighter greys with cracks along their edges.
uint32_t RockTexel(uint32_t x, uint32_t y) {
    constexpr uint32_t kCell = 8;
    if (x % kCell == 0 || y % kCell == 0) return Grey(120u);
    return Grey(170u + paint::Grain(x / kCell, y / kCell, 31) % 60u + paint::Grain(x, y, 32) % 16u);
}

pw::Picture Paint(uint32_t (*texel)(uint32_t, uint32_t)) {
    pw::Picture p;
    p.width = p.height = kSide;
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x)
            p.argb.push_back(texel(x, y));
    return p;
}

} // namespace

bool IsYorrelLandPicture(const std::string& archive, uint32_t entry) {
    return archive == kYorrelLandArchive &&
           (entry == kYorrelSnowTexture || entry == kYorrelIceTexture || entry == kYorrelRockTexture);
}

pw::ArchiveTexture YorrelLandTexture(const std::string& archive, uint32_t index, uint32_t entry) {
    const pw::Picture p = Paint(entry == kYorrelIceTexture    ? IceTexel
                                : entry == kYorrelRockTexture ? RockTexel
                                                              : SnowTexel);
    return {archive + "_" + std::to_string(entry), index,
            pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kRgb565, true))};
}
