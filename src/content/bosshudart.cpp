#include "content/bosshudart.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/paint.h"

using paint::Blank;
using paint::Fill;
using paint::Picture;

namespace {

constexpr uint32_t kFirstIndex = 0x00EE0000; // the boss pictures' own range of global indices
constexpr uint32_t kCell = 32, kGrid = 8;
constexpr uint32_t kLetter = 0xFFFFFFFFu, kLetterShade = 0xFF203048u;
constexpr uint32_t kFrame = 0xFFE8ECF4u, kFrameDark = 0xFF303848u, kGroove = 0xFF101418u;

// The letter of cell n, as the text task picks cells: digits, capitals, then 'a' to '|'.
char CellLetter(uint32_t n) {
    if (n < 10) return static_cast<char>('0' + n);
    if (n < 36) return static_cast<char>('A' + n - 10);
    return static_cast<char>('a' + n - 36);
}

Picture Font() {
    Picture p = Blank(kCell * kGrid, kCell * kGrid);
    for (uint32_t n = 0; n < kGrid * kGrid; ++n) {
        const std::string letter(1, CellLetter(n));
        const float cx = static_cast<float>(kCell * (n % kGrid)) + kCell / 2.0f;
        const float cy = static_cast<float>(kCell * (n / kGrid)) + kCell / 2.0f;
        // A dark shade down and to the right keeps the letters readable over a bright sky.
        paint::Text(p, letter, 24.0f, cx + 1.5f, cy + 1.5f, kLetterShade);
        paint::Text(p, letter, 24.0f, cx, cy, kLetter);
    }
    return p;
}

// 128 x 128: the label over the top half (sprite u 0-255, v 0-127); below it the end cap (u 0-44) and the
// bar segment (u 48-108), each a frame around a dark groove that the fill shows through.
Picture Bar() {
    constexpr uint32_t kSide = 128, kHalf = 64;
    Picture p = Blank(kSide, kSide);
    paint::Text(p, "LIFE", 36.0f, kSide / 2.0f + 2.0f, kHalf / 2.0f + 2.0f, kFrameDark);
    paint::Text(p, "LIFE", 36.0f, kSide / 2.0f, kHalf / 2.0f, kFrame);
    // The end cap: a rounded block whose inner edge is open toward the bar.
    for (uint32_t y = kHalf; y < kSide - 1; ++y)
        for (uint32_t x = 0; x < 22; ++x) {
            const int32_t dy = static_cast<int32_t>(y) - static_cast<int32_t>(kHalf + 31);
            const int32_t dx = static_cast<int32_t>(x) - 22;
            const int32_t r2 = dx * dx + dy * dy;
            if (r2 < 22 * 22) p.argb[size_t(y) * kSide + x] = r2 < 12 * 12 ? kGroove : kFrame;
        }
    // The bar segment: rims top and bottom, the groove between.
    Fill(p, 24, kHalf, 55, kSide - 1, kFrame);
    Fill(p, 24, kHalf + 14, 55, kSide - 15, kGroove);
    Fill(p, 24, kHalf + 12, 55, kHalf + 14, kFrameDark);
    Fill(p, 24, kSide - 15, 55, kSide - 13, kFrameDark);
    return p;
}

// 64 x 64: the fill, drawn added to what is below: a warm band brightest along its middle.
Picture Fill64() {
    constexpr uint32_t kSide = 64;
    Picture p = Blank(kSide, kSide);
    for (uint32_t y = 0; y < kSide; ++y) {
        const float t = 1.0f - std::abs(static_cast<float>(y) - 31.5f) / 32.0f;
        const auto channel = [t](float base) {
            return static_cast<uint32_t>(std::clamp(base * (0.45f + 0.55f * t), 0.0f, 1.0f) * 255.0f);
        };
        const uint32_t argb = 0xFF000000u | channel(1.0f) << 16 | channel(0.55f) << 8 | channel(0.15f);
        Fill(p, 0, y, kSide, y + 1, argb);
    }
    return p;
}

} // namespace

bool WriteBossHudArt(const std::string& folder) {
    paint::StartFace();
    const Picture font = Font();
    return paint::WritePvr(folder + "/b32ascii.pvr", kFirstIndex, font) &&
           paint::WritePvr(folder + "/b32ascii_j.pvr", kFirstIndex + 1, font) &&
           paint::WritePvr(folder + "/target_hpbar.pvr", kFirstIndex + 2, Bar()) &&
           paint::WritePvr(folder + "/target_hp.pvr", kFirstIndex + 3, Fill64());
}
