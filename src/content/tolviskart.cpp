#include "content/tolviskart.h"

#include <algorithm>
#include <cmath>

#include "content/paint.h"

#include "content/tolvisk.h"

namespace pw = pvrwrite;

namespace {

constexpr uint32_t kSide = 32;
constexpr float kTurn = 6.2831853f;

uint32_t Grey(uint32_t alpha, uint32_t level) {
    const uint32_t l = level > 255u ? 255u : level;
    return alpha << 24 | l << 16 | l << 8 | l;
}

// Sand: light grains on a pale ground.
uint32_t SandTexel(uint32_t x, uint32_t y, float) {
    return Grey(0xFF, 200u + paint::Grain(x, y, 1) % 56u);
}

// Rock: cells of 8 texels in darker and lighter greys with cracks along their edges.
uint32_t RockTexel(uint32_t x, uint32_t y, float) {
    constexpr uint32_t kCell = 8;
    if (x % kCell == 0 || y % kCell == 0) return Grey(0xFF, 110u);
    return Grey(0xFF, 160u + paint::Grain(x / kCell, y / kCell, 2) % 70u + paint::Grain(x, y, 3) % 20u);
}

// Water: bands across the picture that move one cycle along with the phase (a share of a turn).
uint32_t WaterTexel(uint32_t x, uint32_t y, float phase) {
    const float wave = std::sin(kTurn * (static_cast<float>(y) / kSide + phase) +
                                1.5f * std::sin(kTurn * static_cast<float>(x) / kSide));
    return Grey(0xFF, 205u + static_cast<uint32_t>(std::lround(45.0f * wave)) + paint::Grain(x, y, 4) % 6u);
}

// The overlay: white foam crests of varying see-through, moving along with the phase.
uint32_t FoamTexel(uint32_t x, uint32_t y, float phase) {
    const float crest = std::sin(kTurn * (static_cast<float>(x + y) / kSide + phase));
    const float a = crest > 0.5f ? 200.0f * (crest - 0.5f) * 2.0f : 30.0f;
    return Grey(static_cast<uint32_t>(a), 255u);
}

pw::Picture Paint(uint32_t (*texel)(uint32_t, uint32_t, float), float phase) {
    pw::Picture p;
    p.width = p.height = kSide;
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x)
            p.argb.push_back(texel(x, y, phase));
    return p;
}

// The footprint: a sole with its toes at the top row, its ball and heel two soft-edged ovals joined by a
// narrower instep; white, opaque within and clear round it.
uint32_t FootprintTexel(uint32_t x, uint32_t y, float) {
    const float u = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f; // -1 .. 1 across
    const float t = (static_cast<float>(y) + 0.5f) / kSide;               // 0 at the toes, 1 at the heel
    struct Oval {
        float t, halfU, halfT;
    };
    constexpr Oval kParts[] = {{0.3f, 0.72f, 0.26f}, {0.77f, 0.52f, 0.19f}, {0.55f, 0.42f, 0.18f}};
    constexpr float kEdge = 0.25f; // the soft share of each oval's radius
    float cover = 0.0f;
    for (const Oval& o : kParts) {
        const float du = u / o.halfU, dt = (t - o.t) / o.halfT;
        const float r = std::sqrt(du * du + dt * dt);
        const float a = r <= 1.0f - kEdge ? 1.0f : r >= 1.0f ? 0.0f : (1.0f - r) / kEdge;
        cover = std::max(cover, a);
    }
    return Grey(static_cast<uint32_t>(std::lround(cover * 255.0f)), 255u);
}

pw::Picture LandPicture(uint32_t entry) {
    float phase = 0.0f;
    if (IsTolviskWaterTexture(entry, &phase)) return Paint(WaterTexel, phase);
    return Paint(entry == kTolviskRockTexture ? RockTexel : SandTexel, 0.0f);
}

pw::Picture SeaPicture(uint32_t entry) {
    // The cycle's frames, then the strips' second layers half a step apart.
    const float phase = entry < kTolviskSeaCycle
                            ? static_cast<float>(entry) / kTolviskSeaCycle
                            : 0.5f + 0.25f * static_cast<float>(entry - kTolviskSeaCycle);
    return Paint(FoamTexel, phase);
}

} // namespace

bool IsTolviskArchive(const std::string& archive) {
    return archive == kTolviskLandArchive || archive == kTolviskSeaArchive;
}

bool IsTolviskFootprintPicture(const std::string& archive, uint32_t entry) {
    return archive == kTolviskObjectArchive && entry == kTolviskFootprintTexture;
}

pw::ArchiveTexture TolviskTexture(const std::string& archive, uint32_t index, uint32_t entry) {
    if (IsTolviskFootprintPicture(archive, entry)) {
        const pw::Picture p = Paint(FootprintTexel, 0.0f);
        return {
            archive + "_" + std::to_string(entry), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kArgb4444, true))};
    }
    const bool land = archive == kTolviskLandArchive;
    const pw::Picture p = land ? LandPicture(entry) : SeaPicture(entry);
    const uint8_t format = land ? pw::kRgb565 : pw::kArgb4444;
    return {archive + "_" + std::to_string(entry), index,
            pw::PvrtChunk(format, pw::kTwiddled, kSide, kSide, pw::Texels16(p, format, true))};
}
