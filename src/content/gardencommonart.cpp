#include "content/gardencommonart.h"

#include "content/paint.h"

#include <cmath>

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kSheetWidth = 256, kSheetHeight = 64;
constexpr uint32_t kFontWidth = 512, kFontHeight = 256, kFontCell = 22, kFontColumns = 23;
constexpr uint32_t kFirstGlyph = 1, kLastGlyph = 94, kGlyphCharacterOffset = 32;
constexpr float kFontPoints = 17.0f;

constexpr uint32_t kGold = 0xFFF0C030u, kGoldLight = 0xFFFFF0A0u, kGoldDark = 0xFFA06810u;
constexpr uint32_t kPanel = 0xC0101828u, kPanelEdge = 0xFFE8E0C8u;

// The ring: a gold band round a clear middle, lit toward its top left, in the icon's 32 x 40 cell.
void Ring(pw::Picture& p) {
    const float cx = 16.0f, cy = 20.0f, rx = 14.0f, ry = 17.0f;
    for (uint32_t y = 0; y < 40; ++y)
        for (uint32_t x = 0; x < 32; ++x) {
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 1.0f || r < 0.62f) continue;
            const float lit = -(dx + dy) * 0.7f;
            const uint32_t c = lit > 0.35f ? kGoldLight : lit < -0.45f ? kGoldDark : kGold;
            p.argb[size_t(y) * kSheetWidth + x] = c;
        }
}

// The frame: a dark glassy band with a light edge along its top and bottom and down its left end; the
// end piece closes it on the right with its last texels. The gap between the two pieces is painted like
// the band, so that a scaled-up draw sampling across a piece's border finds no clear texels there.
void Frame(pw::Picture& p) {
    paint::Fill(p, 40, 0, 200, 40, kPanel);
    paint::Fill(p, 40, 0, 200, 2, kPanelEdge);
    paint::Fill(p, 40, 38, 200, 40, kPanelEdge);
    paint::Fill(p, 40, 0, 42, 40, kPanelEdge);
    paint::Fill(p, 198, 0, 200, 40, kPanelEdge);
}

pw::Picture CounterSheet() {
    pw::Picture p = paint::Blank(kSheetWidth, kSheetHeight);
    Ring(p);
    Frame(p);
    return p;
}

pw::Picture NumberFont() {
    pw::Picture p = paint::Blank(kFontWidth, kFontHeight);
    paint::StartFace();
    for (uint32_t g = kFirstGlyph; g <= kLastGlyph; ++g) {
        const uint32_t cell = g - 1;
        const float cx = float(cell % kFontColumns * kFontCell) + float(kFontCell) * 0.5f;
        const float cy = float(cell / kFontColumns * kFontCell) + float(kFontCell) * 0.5f;
        paint::Text(p, std::string(1, char(g + kGlyphCharacterOffset)), kFontPoints, cx, cy, paint::kWhite);
    }
    return p;
}

} // namespace

bool IsGardenCommonPicture(const std::string& archive, uint32_t n) {
    return archive == kGardenCommonArchive && (n == kGardenCounterSheet || n == kGardenNumberFont);
}

pw::Picture GardenCommonPicture(uint32_t n) {
    return n == kGardenCounterSheet ? CounterSheet() : NumberFont();
}

pw::ArchiveTexture GardenCommonTexture(const std::string& archive, uint32_t index, uint32_t n) {
    const pw::Picture p = GardenCommonPicture(n);
    return {archive + "_" + std::to_string(n), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kRectangle, p.width, p.height,
                          pw::Texels16(p, pw::kArgb4444, false))};
}
