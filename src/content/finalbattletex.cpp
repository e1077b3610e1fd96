/*
 * Paints the final battle's textures by formula. Nyru7Texture takes an archive name and an entry,
 * has LookOf turn them into a pattern and an animation phase, runs Texel for each of the 32 x 32
 * texels and packs the result as a twiddled ARGB4444 chunk. Nothing is kept between calls, so the
 * same name and entry give the same picture. The entry ranges tested in LookOf follow the list
 * layouts in the header and must change with them.
 */
#include "content/finalbattletex.h"

#include "content/paint.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

namespace pw = pvrwrite;

// The road line at columns 15 and 16 and the 8-texel window and brick cells are laid out for this
// size.
constexpr uint32_t kSide = 32;
constexpr float kTau = 6.2831853f;

enum class Look {
    kWater,
    kRipple,
    kConcrete,
    kRoad,
    kWindows,
    kBrick,
    kPaint,
    kFall,
    kChevron,
    kBand,
    kRing,
    kGlow,
    kBubble,
    kPuff
};

// A fixed hash of the texel, so the grain of concrete and brick is the same on every run.
float Grain(uint32_t x, uint32_t y, uint32_t seed) {
    return static_cast<float>(paint::Hash(x, y, seed) & 0xFF) / 255.0f;
}

uint32_t Argb(float a, float r, float g, float b) {
    // Clamping keeps a component from spilling into its neighbour's bits; the added half rounds,
    // so 0.5 becomes 128.
    auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// How entry `entry` of the archive looks, and the phase (0..1) of its animation step.
Look LookOf(std::string_view archive, uint32_t entry, float* phase) {
    *phase = 0.0f;
    if (archive == kNyru7ObjectArchive) {
        if (entry >= kNyru7SplashFirst && entry < kNyru7SplashFirst + kNyru7SplashFrames) {
            *phase = static_cast<float>(entry - kNyru7SplashFirst) / static_cast<float>(kNyru7SplashFrames);
            return Look::kPuff;
        }
        switch (entry) {
        case kNyru7SeaTexture:
            return Look::kWater;
        case kNyru7SurfaceTexture:
            return Look::kRipple;
        case kNyru7RoadTexture:
            return Look::kRoad;
        case kNyru7WindowTexture:
            return Look::kWindows;
        case kNyru7BrickTexture:
            return Look::kBrick;
        case kNyru7CarTexture:
            return Look::kPaint;
        case kNyru7FallTexture:
            return Look::kFall;
        case kNyru7PanelTexture:
            return Look::kChevron;
        case kNyru7TentacleTexture:
            return Look::kRipple;
        default:
            return Look::kConcrete;
        }
    }
    // The twelve still textures keep phase 0. Frame entries restart for each table: entry 17 is
    // table 1, frame 1, phase 0.25.
    if (archive == kNyru7BodyArchive) {
        if (entry >= static_cast<uint32_t>(kNyru7BodyFrameTables))
            *phase = static_cast<float>((entry - kNyru7BodyFrameTables) % kNyru7BodyAnimFrames) /
                     static_cast<float>(kNyru7BodyAnimFrames);
        return Look::kRipple;
    }
    // Entries outside the three ranges below share a glow with a phase that repeats every ten:
    // entry 54 gets 0.4.
    if (archive == kNyru7BreathArchive || archive == kNyru7Breath2Archive) {
        if (entry >= 1 && entry <= 8) {
            *phase = static_cast<float>((entry - 1) % 4) / 4.0f;
            return Look::kBand;
        }
        if (entry >= 19 && entry <= 34) {
            *phase = static_cast<float>(entry - 19) / 16.0f;
            return Look::kRing;
        }
        if (entry >= 35 && entry <= 50) {
            *phase = static_cast<float>(entry - 35) / 16.0f;
            return Look::kGlow;
        }
        *phase = static_cast<float>(entry % 10) / 10.0f;
        return Look::kGlow;
    }
    // The order of these tests matters: the ripple takes 0-23, the glow 32-33 and the band 34 up,
    // which leaves the spray's 24-31 for the puff.
    if (archive == kNyru7WakeArchive) {
        *phase = static_cast<float>(entry % kNyru7WakeSetFrames) / static_cast<float>(kNyru7WakeSetFrames);
        if (entry < kNyru7WakeSpraySet) return Look::kRipple;
        if (entry >= kNyru7SparkleLooks && entry < kNyru7StreakSets) return Look::kGlow;
        if (entry >= kNyru7StreakSets) return Look::kBand;
        return Look::kPuff;
    }
    if (archive == kNyru7WaterExpArchive && entry >= static_cast<uint32_t>(kNyru7FlashFirst)) {
        // Bubbles are tested first because the flash below has no upper bound of its own. Entries
        // under 16 skip this block and become puffs.
        if (entry >= static_cast<uint32_t>(kNyru7BubbleFirst)) {
            *phase = static_cast<float>(entry - kNyru7BubbleFirst) / static_cast<float>(kNyru7BubbleLooks);
            return Look::kBubble;
        }
        *phase = static_cast<float>(entry - kNyru7FlashFirst) / static_cast<float>(kNyru7FlashFrames);
        return Look::kGlow;
    }
    // The bursts and the end effects: puffs that open out and fade through their frames.
    *phase = static_cast<float>(entry % 16) / 16.0f;
    // A list longer than 16 starts over: entry 16 of the end effects is again a small, dense puff
    // at phase 0.
    return Look::kPuff;
}

// The tint of the archive: the first phase's breath is pale blue, the second's violet; the end effects
// are white-violet.
void Tint(std::string_view archive, float* r, float* g, float* b) {
    *r = 0.7f, *g = 0.9f, *b = 1.0f;
    if (archive == kNyru7Breath2Archive) *r = 0.85f, *g = 0.6f, *b = 1.0f;
    if (archive == kNyru7DeadPatchArchive) *r = 0.95f, *g = 0.85f, *b = 1.0f;
}

uint32_t Texel(std::string_view archive, Look look, float phase, uint32_t entry, uint32_t x, uint32_t y) {
    // Sampling at texel centres keeps the picture symmetric; cu and cv run from -1 to 1, so radius
    // reaches about 1.37 in the corners.
    const float u = (static_cast<float>(x) + 0.5f) / kSide, v = (static_cast<float>(y) + 0.5f) / kSide;
    const float cu = u * 2.0f - 1.0f, cv = v * 2.0f - 1.0f;
    const float radius = std::sqrt(cu * cu + cv * cv);
    float tr = 0.0f, tg = 0.0f, tb = 0.0f;
    Tint(archive, &tr, &tg, &tb);
    switch (look) {
    case Look::kWater: {
        const float w =
            0.5f + 0.25f * std::sin((u + phase) * kTau * 2.0f) + 0.25f * std::sin(v * kTau * 3.0f);
        return Argb(1.0f, 0.30f + 0.15f * w, 0.55f + 0.20f * w, 0.62f + 0.25f * w);
    }
    // Both waves fit the square a whole number of times, so the edges meet when it repeats, and a
    // phase of 1 would be two full turns, so the frames loop.
    case Look::kRipple: {
        const float w = 0.5f + 0.5f * std::sin((u + v + phase) * kTau * 2.0f) * std::cos((u - v) * kTau);
        return Argb(0.6f + 0.3f * w, 0.35f + 0.4f * w, 0.60f + 0.3f * w, 0.75f + 0.25f * w);
    }
    case Look::kConcrete: {
        const float g = 0.50f + 0.12f * Grain(x, y, entry) + 0.04f * static_cast<float>(entry % 3);
        return Argb(1.0f, g, g, g * 0.97f);
    }
    // Dashes fill rows 0-7 and 16-23 of the two middle columns; the gap at the bottom keeps the
    // rhythm across repeats.
    case Look::kRoad: {
        const bool line = x >= 15 && x <= 16 && (y / 8) % 2 == 0;
        const float g = 0.22f + 0.08f * Grain(x, y, entry);
        return line ? Argb(1.0f, 0.9f, 0.85f, 0.5f) : Argb(1.0f, g, g, g);
    }
    case Look::kWindows: {
        const bool pane = x % 8 >= 2 && x % 8 <= 6 && y % 8 >= 2 && y % 8 <= 5;
        return pane ? Argb(1.0f, 0.35f, 0.50f, 0.60f) : Argb(1.0f, 0.55f, 0.55f, 0.52f);
    }
    case Look::kBrick: {
        // Odd rows shift by half a brick, so row 1 has its upright joints at x = 4, 12, 20 and 28.
        const uint32_t row = y / 4, shift = (row % 2) * 4;
        const bool mortar = y % 4 == 0 || (x + shift) % 8 == 0;
        const float g = 0.1f * Grain(x / 8, row, entry);
        return mortar ? Argb(1.0f, 0.6f, 0.58f, 0.55f) : Argb(1.0f, 0.55f + g, 0.27f + g, 0.2f);
    }
    case Look::kPaint: {
        const float shine = std::max(0.0f, 1.0f - std::fabs(cv + 0.3f) * 4.0f);
        return Argb(1.0f, 0.8f + 0.2f * shine, 0.8f + 0.2f * shine, 0.8f + 0.2f * shine);
    }
    case Look::kFall: {
        // The row is not used, so each streak runs straight down and repeats without a seam.
        const float s = 0.5f + 0.5f * std::sin(u * kTau * 6.0f + Grain(x, 0, entry) * 2.0f);
        return Argb(0.55f + 0.35f * s, 0.7f + 0.3f * s, 0.85f + 0.15f * s, 1.0f);
    }
    case Look::kChevron: {
        // Adding the distance from the middle bends three stripes into arrows whose tips point
        // towards larger v.
        const bool arrow = std::fmod(v * 3.0f + std::fabs(cu), 1.0f) < 0.4f;
        return arrow ? Argb(1.0f, 1.0f, 0.85f, 0.2f) : Argb(1.0f, 0.25f, 0.25f, 0.3f);
    }
    case Look::kBand: {
        const float across = 1.0f - std::fabs(cv);
        const float flow = 0.75f + 0.25f * std::sin((u + phase) * kTau * 2.0f);
        return Argb(across * flow, tr, tg, tb);
    }
    // The ring widens from radius 0.3 and fades as it goes: breath entry 27 has phase 0.5, so it
    // lies at 0.6 with 0.65 of full alpha.
    case Look::kRing: {
        const float at = 0.3f + 0.6f * phase;
        const float a = std::max(0.0f, 1.0f - std::fabs(radius - at) * 8.0f) * (1.0f - 0.7f * phase);
        return Argb(a, tr, tg, tb);
    }
    case Look::kGlow: {
        // Alpha reaches zero at radius 1, so the corners stay clear and no square outline shows.
        const float a = std::max(0.0f, 1.0f - radius) * (1.0f - 0.6f * phase);
        return Argb(a, tr + (1.0f - tr) * (1.0f - radius), tg, tb);
    }
    case Look::kBubble: {
        // A thin bright rim, a faint inside and a highlight up on one side.
        const float rim = std::max(0.0f, 1.0f - std::fabs(radius - 0.8f) * 10.0f);
        const float hx = cu + 0.35f, hy = cv + 0.35f;
        // The highlight shrinks from look to look, from a radius of 0.2 to about 0.16.
        const float shine = std::max(0.0f, 1.0f - std::sqrt(hx * hx + hy * hy) * (5.0f + 2.0f * phase));
        // The rim has faded to zero by radius 0.9, so the corners are clear.
        const float a = radius < 0.9f ? std::min(1.0f, 0.15f + rim + shine) : rim;
        return Argb(a, tr + (1.0f - tr) * shine, tg + (1.0f - tg) * shine, tb);
    }
    case Look::kPuff: {
        // The puff opens while it thins: at phase 0.5 it reaches radius 0.6 with alpha between 0.3
        // and 0.5. The grain is seeded by the entry, so it changes with the frame.
        const float edge = 0.3f + 0.6f * phase;
        const float a = radius < edge ? (1.0f - phase) * (0.6f + 0.4f * Grain(x / 2, y / 2, entry)) : 0.0f;
        return Argb(a, tr, tg, tb);
    }
    }
    return 0;
}

} // namespace

uint32_t Nyru7ArchiveTextures(const std::string& archive) {
    for (const Nyru7Archive& a : kNyru7Archives)
        if (archive == a.name) return a.textures;
    return 0;
}

// The index is only passed through and has no effect on the picture. Neither name nor entry is
// checked here: an unknown name would come out as a puff.
pvrwrite::ArchiveTexture Nyru7Texture(const std::string& archive, uint32_t index, uint32_t entry) {
    float phase = 0.0f;
    const Look look = LookOf(archive, entry, &phase);
    pw::Picture p;
    p.width = p.height = kSide;
    // Rows are the outer loop because the texels are appended in order, row after row.
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x)
            p.argb.push_back(Texel(archive, look, phase, entry, x, y));
    return {archive + "_" + std::to_string(entry), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kArgb4444, true))};
}
