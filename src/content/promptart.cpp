#include "content/promptart.h"

#include "content/paint.h"

#include <cmath>

namespace {

namespace pw = pvrwrite;

// The skill panel's sheet: entries 10..21.
constexpr SheetRect kSheet[12] = {
    {160, 112, 16, 16}, // 10 the plus sign
    {184, 112, 24, 16}, // 11 the level label
    {216, 112, 24, 24}, // 12 the star
    {0, 0, 152, 36},    // 13..17 the row backgrounds
    {0, 36, 152, 36},   {0, 72, 152, 36}, {0, 108, 152, 36}, {0, 144, 152, 36}, {248, 112, 8, 8}, // 18 blank
    {160, 0, 176, 40},  // 19 the frame's top piece
    {160, 40, 176, 40}, // 20 its middle piece
    {160, 80, 176, 24}, // 21 its bottom piece
};
constexpr int32_t kFirstSheetEntry = 10;

constexpr const char* kSkillNames[5] = {"SWIM", "FLY", "RUN", "POWER", "STAMINA"};
constexpr uint32_t kSkillColours[5] = {0xE02868C8u, 0xE048A8D8u, 0xE038A048u, 0xE0C04040u, 0xE0D08830u};
constexpr uint32_t kFrame = 0xF0182848u, kFrameEdge = 0xFF90B0E0u, kFrameLight = 0xFF3C5C8Cu;
constexpr uint32_t kYellow = 0xFFFFE040u, kOutline = 0xFF302000u;

constexpr uint32_t kBackdrop = 0xB0101C38u, kBackdropEdge = 0xFFA0C0F0u, kBand = 0xC0304C80u;
constexpr uint32_t kButton = 0xFFE8E8F0u, kButtonFrench = 0xFFF0E0A0u;

// Pixels of the picture within the rectangle, plainly.
void Rect(pw::Picture& p, const SheetRect& r, uint32_t argb) {
    paint::Fill(p, r.x, r.y, uint32_t(r.x) + r.w, uint32_t(r.y) + r.h, argb);
}

// A rectangle with its corners cut by `corner` texels and an edge of one texel.
void Rounded(pw::Picture& p, uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, uint32_t corner, uint32_t fill,
             uint32_t edge) {
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t dx = x < corner ? corner - x : (x >= w - corner ? x - (w - corner - 1) : 0);
            const uint32_t dy = y < corner ? corner - y : (y >= h - corner ? y - (h - corner - 1) : 0);
            if (dx + dy > corner) continue;
            const bool rim = x == 0 || y == 0 || x == w - 1 || y == h - 1 || dx + dy == corner;
            if (x0 + x < p.width && y0 + y < p.height)
                p.argb[size_t(y0 + y) * p.width + x0 + x] = rim ? edge : fill;
        }
}

void Disc(pw::Picture& p, float cx, float cy, float r, uint32_t argb) {
    for (uint32_t y = 0; y < p.height; ++y)
        for (uint32_t x = 0; x < p.width; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            if (dx * dx + dy * dy <= r * r) p.argb[size_t(y) * p.width + x] = argb;
        }
}

// A five-pointed star centred in the rectangle: a texel is inside when its centre lies within the star
// polygon (even-odd rule).
void Star(pw::Picture& p, const SheetRect& r, uint32_t fill, uint32_t edge) {
    float px[10], py[10];
    const float cx = float(r.x) + float(r.w) / 2.0f, cy = float(r.y) + float(r.h) / 2.0f;
    const float outer = float(r.w) / 2.0f - 0.5f, inner = outer * 0.45f;
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * 3.14159265f / 5.0f;
        const float rad = i % 2 == 0 ? outer : inner;
        px[i] = cx + rad * std::sin(a);
        py[i] = cy - rad * std::cos(a);
    }
    auto inside = [&](float x, float y) {
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++)
            if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
                in = !in;
        return in;
    };
    for (uint32_t y = r.y; y < uint32_t(r.y) + r.h; ++y)
        for (uint32_t x = r.x; x < uint32_t(r.x) + r.w; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            if (inside(fx, fy))
                p.argb[size_t(y) * p.width + x] = inside(fx - 1.0f, fy) && inside(fx + 1.0f, fy) &&
                                                          inside(fx, fy - 1.0f) && inside(fx, fy + 1.0f)
                                                      ? fill
                                                      : edge;
        }
}

pw::Picture Sheet() {
    pw::Picture p = paint::Blank(kPanelSheetWidth, kPanelSheetHeight);
    paint::StartFace();
    for (int32_t i = 0; i < 5; ++i) {
        const SheetRect& r = kSheet[13 - kFirstSheetEntry + i];
        Rounded(p, r.x, r.y, r.w, r.h, 4, kSkillColours[i],
                paint::Shade(kSkillColours[i] | 0xFF000000u, 1, 2));
        paint::FitText(p, kSkillNames[i], 10.0f, 52.0f, float(r.x) + 30.0f, float(r.y) + 9.0f);
    }
    // The frame: the top piece holds the name, the middle pieces stack, the bottom closes it.
    const SheetRect& top = kSheet[19 - kFirstSheetEntry];
    const SheetRect& mid = kSheet[20 - kFirstSheetEntry];
    const SheetRect& bottom = kSheet[21 - kFirstSheetEntry];
    Rounded(p, top.x, top.y, top.w, top.h + 8, 8, kFrame, kFrameEdge);
    paint::Fill(p, top.x + 8, uint32_t(top.y) + top.h - 3, uint32_t(top.x) + top.w - 8,
                uint32_t(top.y) + top.h - 2, kFrameLight);
    Rect(p, mid, kFrame);
    paint::Fill(p, mid.x, mid.y, mid.x + 1u, uint32_t(mid.y) + mid.h, kFrameEdge);
    paint::Fill(p, uint32_t(mid.x) + mid.w - 1, mid.y, uint32_t(mid.x) + mid.w, uint32_t(mid.y) + mid.h,
                kFrameEdge);
    // The top piece's rounded rectangle ran 8 texels into the middle piece's place: the middle is painted
    // over it above, and the bottom piece is a rounded rectangle cut at its top.
    pw::Picture closing = paint::Blank(bottom.w, bottom.h + 8u);
    Rounded(closing, 0, 0, bottom.w, bottom.h + 8u, 8, kFrame, kFrameEdge);
    for (uint32_t y = 0; y < bottom.h; ++y)
        for (uint32_t x = 0; x < bottom.w; ++x)
            p.argb[size_t(bottom.y + y) * p.width + bottom.x + x] = closing.At(x, y + 8u);
    // The plus sign, the level label and the star.
    const SheetRect& plus = kSheet[0];
    paint::Fill(p, plus.x + 6u, plus.y + 1u, plus.x + 10u, plus.y + 15u, kOutline);
    paint::Fill(p, plus.x + 1u, plus.y + 6u, plus.x + 15u, plus.y + 10u, kOutline);
    paint::Fill(p, plus.x + 7u, plus.y + 2u, plus.x + 9u, plus.y + 14u, kYellow);
    paint::Fill(p, plus.x + 2u, plus.y + 7u, plus.x + 14u, plus.y + 9u, kYellow);
    const SheetRect& label = kSheet[1];
    paint::FitText(p, "Lv", 11.0f, float(label.w), float(label.x) + float(label.w) / 2.0f,
                   float(label.y) + float(label.h) / 2.0f, kYellow);
    Star(p, kSheet[2], kYellow, 0xFFC08000u);
    return p;
}

// The prompt's backdrop: a dark panel over the 198 x 76 screen area with a band under each line and a
// button mark before it. The picture is stretched onto the area, so the bands sit where the prompt's
// windows are: the second line at 439..560 x 53..71, the action line at 463..584 x 93..111.
pw::Picture Backdrop(bool french) {
    pw::Picture p = paint::Blank(kPromptBackdropWidth, kPromptBackdropHeight);
    Rounded(p, 0, 0, kPromptBackdropWidth, kPromptBackdropHeight, 14, kBackdrop, kBackdropEdge);
    const float sx = float(kPromptBackdropWidth) / 198.0f, sy = float(kPromptBackdropHeight) / 76.0f;
    const uint32_t reach = french ? 20u : 0u;
    struct Line {
        float x0, x1, y0, y1;
    };
    const Line lines[2] = {{439.0f - 394.0f, 560.0f - 394.0f, 53.0f - 48.0f, 71.0f - 48.0f},
                           {463.0f - 394.0f, 584.0f - 394.0f, 93.0f - 48.0f, 111.0f - 48.0f}};
    for (const Line& l : lines) {
        const uint32_t x0 = uint32_t(l.x0 * sx) - 4u - reach, y0 = uint32_t(l.y0 * sy) - 2u;
        const uint32_t x1 = uint32_t(l.x1 * sx) + 4u, y1 = uint32_t(l.y1 * sy) + 2u;
        Rounded(p, x0, y0, x1 - x0, y1 - y0, 6, kBand, paint::Shade(kBackdropEdge, 3, 4));
        const float r = float(y1 - y0) * 0.35f;
        Disc(p, float(x0) - r - 4.0f, float(y0 + y1) / 2.0f, r, french ? kButtonFrench : kButton);
    }
    return p;
}

} // namespace

const SheetRect* PanelSheetRect(int32_t entry) {
    if (entry < kFirstSheetEntry || entry >= kFirstSheetEntry + 12) return nullptr;
    return &kSheet[entry - kFirstSheetEntry];
}

pvrwrite::Picture PromptArtPicture(uint32_t i) {
    if (i == 2) return Sheet();
    return Backdrop(i == 1);
}

pvrwrite::Bytes PromptArtChunk(uint32_t i) {
    return paint::RectangleChunk(PromptArtPicture(i));
}
