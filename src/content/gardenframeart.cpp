/*
 * Draws one 128 x 64 sheet of frame parts in any of three colour sets. FrameSheetPicture starts
 * from a clear picture and lets Box and Arrow fill fixed regions that do not overlap, so the order
 * of drawing does not matter. Only the colours differ between looks; the shapes stay the same, so
 * one set of rectangles fits all three.
 */
#include "content/gardenframeart.h"

#include "content/paint.h"

#include <algorithm>
#include <cstdlib>

namespace {

namespace pw = pvrwrite;

struct Look {
    uint32_t panel, panelRim, panelLine;
    uint32_t paper, paperRim;
    uint32_t bar, barRim;
    uint32_t band, bandRim;
    uint32_t arrow, arrowEdge;
};

// The values are matched to Look's fields by position, so a new field must go into the same place
// in all three rows.
constexpr Look kLooks[kFrameSheetLooks] = {
    // plain
    {0xE0203A6Cu, 0xFFE2C472u, 0xFF5876B4u, 0xF4F6EEDAu, 0xFFB49464u, 0xE0304C88u, 0xFFE2C472u, 0xF0285C70u,
     0xFFE2C472u, 0xFFE2C472u, 0xFF5A4420u},
    // dim
    {0xC0283040u, 0xFF808898u, 0xFF484E60u, 0xE0B8B4AAu, 0xFF7C7468u, 0xC0384058u, 0xFF8890A4u, 0xD0304850u,
     0xFF8890A4u, 0xFF6C7080u, 0xFF303440u},
    // lit
    {0xE8284888u, 0xFFFFF0B0u, 0xFF80A8E8u, 0xFFFFF8E8u, 0xFFD8B070u, 0xF0C87C28u, 0xFFFFF4C8u, 0xF83C7C94u,
     0xFFFFF0B0u, 0xFFFFF080u, 0xFF806010u},
};

// Negative coordinates are rejected before the casts, which would turn them into huge unsigned
// values.
void Put(pw::Picture& p, int32_t x, int32_t y, uint32_t argb) {
    if (x >= 0 && y >= 0 && static_cast<uint32_t>(x) < p.width && static_cast<uint32_t>(y) < p.height)
        p.argb[size_t(y) * p.width + static_cast<uint32_t>(x)] = argb;
}

// A rounded box filling the region: corners cut on a radius, a rim of `rim` texels and, when `line` is
// not 0, a thin inner line two texels inside the rim.
void Box(pw::Picture& p, const FrameSheetRegion& r, int32_t radius, int32_t rim, uint32_t fill, uint32_t edge,
         uint32_t line) {
    for (int32_t y = 0; y < r.h; ++y)
        for (int32_t x = 0; x < r.w; ++x) {
            // Both sides count outward from the straight part: with w = 48 and radius 12, x = 11
            // and x = 36 give 1, x = 0 and x = 47 give 12. Squared distances avoid a root.
            const int32_t dx = x < radius ? radius - x : (x >= r.w - radius ? x - (r.w - radius - 1) : 0);
            const int32_t dy = y < radius ? radius - y : (y >= r.h - radius ? y - (r.h - radius - 1) : 0);
            const int32_t d2 = dx * dx + dy * dy;
            if (d2 > radius * radius) continue;
            const int32_t inset = std::min({x, y, r.w - 1 - x, r.h - 1 - y});
            // The rim test comes before the inner line, so the line ends where it meets the curved
            // rim. In the panel, texel (5, 5) has d2 = 98 > 81 and is rim, while (7, 5) has 74 and
            // is line.
            const bool outer = d2 > (radius - rim) * (radius - rim) || inset < rim;
            uint32_t c = fill;
            if (outer)
                c = edge;
            else if (line != 0 && inset == rim + 2)
                c = line;
            Put(p, r.x + x, r.y + y, c);
        }
}

// A triangle in the region, pointing up or down, with an edge of one texel.
void Arrow(pw::Picture& p, const FrameSheetRegion& r, bool up, uint32_t fill, uint32_t edge) {
    const float cx = static_cast<float>(r.w) / 2.0f;
    for (int32_t y = 2; y < r.h - 2; ++y) {
        // Row 0 is the tip in both directions. In a region 16 high, row 0 is two texels wide and
        // row 11, the base, twelve; the base is drawn wholly in the edge colour.
        const int32_t row = up ? y - 2 : r.h - 3 - y;
        const float half = static_cast<float>(row) * 0.5f + 0.5f;
        for (int32_t x = 0; x < r.w; ++x) {
            const float d = std::abs(static_cast<float>(x) + 0.5f - cx);
            if (d > half) continue;
            const bool rim = d > half - 1.0f || row == r.h - 5;
            Put(p, r.x + x, r.y + y, rim ? edge : fill);
        }
    }
}

} // namespace

pw::Picture FrameSheetPicture(uint32_t look) {
    // A look outside the table falls back to look 0.
    const Look& l = kLooks[look < kFrameSheetLooks ? look : 0];
    pw::Picture p = paint::Blank(kFrameSheetWidth, kFrameSheetHeight, paint::kClear);
    // The radii stay below the 16-texel corners and caps, so no curve reaches a piece that is
    // stretched.
    Box(p, kSheetPanel, 12, 3, l.panel, l.panelRim, l.panelLine);
    Box(p, kSheetPaper, 8, 2, l.paper, l.paperRim, 0);
    Box(p, kSheetBar, 7, 2, l.bar, l.barRim, 0);
    Box(p, kSheetBand, 7, 2, l.band, l.bandRim, 0);
    Arrow(p, kSheetUpArrow, true, l.arrow, l.arrowEdge);
    Arrow(p, kSheetDownArrow, false, l.arrow, l.arrowEdge);
    return p;
}

pw::Bytes FrameSheetChunk(uint32_t look) {
    return paint::RectangleChunk(FrameSheetPicture(look));
}
