#include "garden/placeframes.h"

#include "content/gardenframeart.h"

#include <array>

namespace {

constexpr int32_t kUvUnit = 4096;
constexpr int32_t kCorner = kFrameCornerTexels;

constexpr int16_t U(int32_t texel) {
    return static_cast<int16_t>(texel * kUvUnit / static_cast<int32_t>(kFrameSheetWidth));
}
constexpr int16_t V(int32_t texel) {
    return static_cast<int16_t>(texel * kUvUnit / static_cast<int32_t>(kFrameSheetHeight));
}
constexpr int16_t I(int32_t v) {
    return static_cast<int16_t>(v);
}

constexpr SpriteRect Piece(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t u0, int32_t v0, int32_t u1,
                           int32_t v1) {
    return SpriteRect{I(x0), I(x1), I(y0), I(y1), U(u0), U(u1), V(v0), V(v1)};
}

// Nine pieces of a sheet region around x0..x1 by y0..y1: the corners keep their size, edges and centre
// stretch. Top row first, left to right.
template <size_t N>
constexpr void Nine(std::array<SpriteRect, N>& out, size_t at, const FrameSheetRegion& r, int32_t x0,
                    int32_t y0, int32_t x1, int32_t y1) {
    const int32_t xs[4] = {x0, x0 + kCorner, x1 - kCorner, x1};
    const int32_t ys[4] = {y0, y0 + kCorner, y1 - kCorner, y1};
    const int32_t us[4] = {r.x, r.x + kCorner, r.x + r.w - kCorner, r.x + r.w};
    const int32_t vs[4] = {r.y, r.y + kCorner, r.y + r.h - kCorner, r.y + r.h};
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            out[at + row * 3 + col] =
                Piece(xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1]);
}

// Three pieces of a bar region across x0..x1: two caps and the stretched middle.
template <size_t N>
constexpr void Three(std::array<SpriteRect, N>& out, size_t at, const FrameSheetRegion& r, int32_t x0,
                     int32_t y0, int32_t x1, int32_t y1) {
    const int32_t xs[4] = {x0, x0 + kCorner, x1 - kCorner, x1};
    const int32_t us[4] = {r.x, r.x + kCorner, r.x + r.w - kCorner, r.x + r.w};
    for (size_t col = 0; col < 3; ++col)
        out[at + col] = Piece(xs[col], y0, xs[col + 1], y1, us[col], r.y, us[col + 1], r.y + r.h);
}

// The centre piece of a region stretched over x0..x1 by y0..y1.
constexpr SpriteRect Centre(const FrameSheetRegion& r, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return Piece(x0, y0, x1, y1, r.x + kCorner, r.y + r.h / 2 - 1, r.x + r.w - kCorner, r.y + r.h / 2 + 1);
}

// The board, drawn from (84, 56): its panel round the window and the paper under the text.
constexpr std::array<SpriteRect, kBoardFrameRects> BoardLayout() {
    std::array<SpriteRect, kBoardFrameRects> a{};
    Nine(a, 0, kSheetPanel, 0, 0, 472, 368);
    Nine(a, 9, kSheetPaper, 28, 52, 444, 284);
    return a;
}

// The list, drawn from (320, 52): the plate over the panel, the panel, two rails beside the rows.
constexpr std::array<SpriteRect, kBookListRects> ListLayout() {
    std::array<SpriteRect, kBookListRects> a{};
    Three(a, 0, kSheetBand, -80, 0, 80, 32);
    Nine(a, 3, kSheetPanel, -176, 24, 176, 380);
    a[12] = Centre(kSheetPaper, -168, 76, -162, 332);
    a[13] = Centre(kSheetPaper, 162, 76, 168, 332);
    return a;
}

// The page, drawn from (84, 56): the panel, the title band, the paper under the body and the button strip.
constexpr std::array<SpriteRect, kBookPageRects> PageLayout() {
    std::array<SpriteRect, kBookPageRects> a{};
    Nine(a, 0, kSheetPanel, 0, 0, 472, 376);
    Three(a, 9, kSheetBand, 80, 16, 392, 54);
    Nine(a, 12, kSheetPaper, 30, 58, 450, 282);
    a[21] = Centre(kSheetBar, 12, 316, 460, 364);
    return a;
}

constexpr std::array<SpriteRect, kBookRowRects> RowLayout() {
    std::array<SpriteRect, kBookRowRects> a{};
    Three(a, 0, kSheetBar, -156, 0, 156, 36);
    return a;
}

// The page cursor, drawn from (x + 84, 56) with x 16, 136 or 352: one button's bar.
constexpr std::array<SpriteRect, kBookCursorRects> CursorLayout() {
    std::array<SpriteRect, kBookCursorRects> a{};
    Three(a, 0, kSheetBar, 0, 320, 104, 360);
    return a;
}

constexpr SpriteRect Arrow(const FrameSheetRegion& r) {
    return Piece(-12, 0, 12, 24, r.x, r.y, r.x + r.w, r.y + r.h);
}

std::array<SpriteRect, kBoardFrameRects> g_board = BoardLayout();
std::array<SpriteRect, kBookListRects> g_list = ListLayout();
std::array<SpriteRect, kBookRowRects> g_row = RowLayout();
std::array<SpriteRect, kBookPageRects> g_page = PageLayout();
std::array<SpriteRect, kBookCursorRects> g_cursor = CursorLayout();
SpriteRect g_up = Arrow(kSheetUpArrow);
SpriteRect g_down = Arrow(kSheetDownArrow);

// The values the first rectangles hold until they are fitted.
constexpr int16_t kBoardUnshifted = BoardLayout()[0].rightX;
constexpr int16_t kBookUnscaled = ListLayout()[0].leftX;
static_assert(kBoardUnshifted == 16 && kBookUnscaled == -80);

int16_t Fit(int16_t v, float scale, float add) {
    return static_cast<int16_t>(static_cast<float>(v) * scale + add);
}

} // namespace

void al_shiftrects(SpriteRect* rects, int32_t n, float sx, float sy) {
    const float dx = 320.0f * (sx - 1.0f), dy = 240.0f * (sy - 1.0f);
    for (int32_t i = 0; rects != nullptr && i < n; ++i) {
        SpriteRect& r = rects[i];
        r.leftX = Fit(r.leftX, 1.0f, dx);
        r.rightX = Fit(r.rightX, 1.0f, dx);
        r.topY = Fit(r.topY, 1.0f, dy);
        r.bottomY = Fit(r.bottomY, 1.0f, dy);
    }
}

void al_scalerects(SpriteRect* rects, int32_t n, float sx, float sy) {
    for (int32_t i = 0; rects != nullptr && i < n; ++i) {
        SpriteRect& r = rects[i];
        r.leftX = Fit(r.leftX, sx, 0.0f);
        r.rightX = Fit(r.rightX, sx, 0.0f);
        r.topY = Fit(r.topY, sy, 0.0f);
        r.bottomY = Fit(r.bottomY, sy, 0.0f);
    }
}

void al_layoutboardframe(float sx, float sy) {
    if (g_board[0].rightX != kBoardUnshifted) return;
    al_shiftrects(g_board.data(), kBoardFrameRects, sx, sy);
}

void al_layoutbookframes(float sx, float sy) {
    if (g_list[0].leftX != kBookUnscaled) return;
    al_scalerects(g_list.data(), kBookListRects, sx, sy);
    al_scalerects(&g_up, 1, sx, sy);
    al_scalerects(&g_down, 1, sx, sy);
    al_scalerects(g_row.data(), kBookRowRects, sx, sy);
    al_scalerects(g_page.data(), kBookPageRects, sx, sy);
    al_scalerects(g_cursor.data(), kBookCursorRects, sx, sy);
}

const SpriteRect* al_boardframe() {
    return g_board.data();
}
const SpriteRect* al_booklistframe() {
    return g_list.data();
}
const SpriteRect* al_bookuparrow() {
    return &g_up;
}
const SpriteRect* al_bookdownarrow() {
    return &g_down;
}
const SpriteRect* al_bookrowframe() {
    return g_row.data();
}
const SpriteRect* al_bookpageframe() {
    return g_page.data();
}
const SpriteRect* al_bookcursorframe() {
    return g_cursor.data();
}
