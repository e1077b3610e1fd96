#include "content/boardart.h"

#include "content/paint.h"

#include <cstdint>

namespace {

constexpr uint32_t kBoardIndex = 0x00EC0000; // the board's own global indices
constexpr uint32_t kSide = 64;
constexpr uint32_t kStripe = 8;

// The deck: a base colour with a lighter stripe every other band across it and a dark rim.
paint::Picture Deck(uint32_t base, uint32_t stripe) {
    paint::Picture p = paint::Blank(kSide, kSide, base);
    for (uint32_t y = 0; y < kSide; y += 2 * kStripe)
        paint::Fill(p, 0, y, kSide, y + kStripe, stripe);
    paint::Border(p, 3, 0xFF202020u);
    return p;
}

} // namespace

bool WriteBoardArt(const std::string& folder) {
    return paint::WritePvr(folder + "/tvboard.pvr", kBoardIndex, Deck(0xFFE06020u, 0xFFF0C040u)) &&
           paint::WritePvr(folder + "/tvboard_alt0.pvr", kBoardIndex + 1, Deck(0xFF2050C0u, 0xFF60C0F0u)) &&
           paint::WritePvr(folder + "/kpboard.pvr", kBoardIndex + 2, Deck(0xFFE0C020u, 0xFFF06020u));
}
