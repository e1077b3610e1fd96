/*
 * Draws the garden's flat 2D readouts from two primitives: solid boxes through al_drawbox and 22 x
 * 22 glyph cells cut out of the sprite font. The gauges and texts first turn an alignment code
 * into a top-left corner, then paint back to front at one shared depth. Depth compare and sprite
 * colour are global draw state, so a function that changes them sets them back before it returns.
 * The ten digit sprites are built on first use and kept, while text glyphs are built per
 * character.
 */
#include "garden/gardengauges.h"

#include <cstring>

#include "garden/garden.h"
#include "lib3d/drawstate.h"
#include "lib3d/sprite2d.h"
#include "render/RenderStates.h"

namespace {

// Stacked boxes share one depth, so a later box covers an earlier one only because equal depths
// pass under this compare. The draw functions leave kDepthLess behind them.
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kDepthLess = 1;
constexpr float kDepth = 1.0f;
// Sprites take a view distance: 1 in front of the camera, so the garden drawn before them hides nothing.
constexpr float kSpriteDepth = -1.0f;

// The sprite font.
constexpr float kFontWidth = 512.0f, kFontHeight = 256.0f, kCell = 22.0f;
constexpr int32_t kCellsPerRow = 23;
constexpr int32_t kShortText = 7;

// The number: digits 14 apart, alignment offsets per code step.
constexpr int32_t kNumberDigits = 4;
constexpr float kDigitStep = 14.0f, kNumberHalfWidth = 26.0f, kNumberHalfHeight = 7.0f;

// The timer.
constexpr int32_t kTimerLimit = 10000;
// Indexed by the whole second and by that second plus one, so the ten seconds below kTimerLimit
// need eleven entries. WithAlpha replaces the top byte.
constexpr uint32_t kTimerColours[11] = {0xFF7F7F7F, 0xFFFFFF00, 0xFFFF7F00, 0xFFFF0000,
                                        0xFFFF7FC4, 0xFFFF7FC4, 0xFF00FF6E, 0xFF00A3FF,
                                        0xFFFF0000, 0xFFFF0000, 0xFFFF0000};
constexpr float kInset = 2.0f;

// The bar gauge.
constexpr int32_t kGaugeCells = 10;
// Cells do not follow the width passed in: cell 9 starts at 2 + 81 = 83 and ends at 90, so a box
// 92 wide leaves the same 2 pixels at its right edge.
constexpr float kGaugeCellWidth = 7.0f, kGaugeCellStep = 9.0f;
constexpr uint32_t kGaugeBoth = 0x5A5AFF, kGaugeCount = 0xFF0000, kGaugeLevel = 0xFFFF00,
                   kGaugeNone = 0x7F7F7F;

Sprite2D g_digits[10];
bool g_digitsMade = false;

// The sprite of a cell of the sprite font.
Sprite2D FontCellSprite(int32_t cell) {
    // Cell 47, the digit 0, is column 1 of row 2, so its corner is at (22, 44).
    const float u = float(cell % kCellsPerRow) * kCell, v = float(cell / kCellsPerRow) * kCell;
    return Sprite2D{1,
                    kCell,
                    kCell,
                    u / kFontWidth,
                    v / kFontHeight,
                    (u + kCell) / kFontWidth,
                    (v + kCell) / kFontHeight,
                    al_spritefonttexlist(),
                    0};
}

// The sprites keep the texture list pointer taken on the first call; nothing rebuilds them later.
void MakeDigits() {
    if (g_digitsMade) return;
    for (int32_t d = 0; d < 10; ++d) {
        const int32_t cell = al_fontcell(static_cast<uint8_t>('0' + d));
        g_digits[d] = FontCellSprite(cell);
    }
    g_digitsMade = true;
}

// The top-left corner of a w x h area aligned at (x, y).
float Align(float at, float size, int32_t code) {
    // For a size of 100 at 320, code 0 gives 270 and code 1 gives 220; every other code starts at
    // the point itself.
    return code == 0 ? at - size * 0.5f : (code == 1 ? at - size : at);
}

uint32_t WithAlpha(uint32_t rgb, float alpha) {
    const float a = alpha * 255.0f;
    // Clamped before the cast, because converting an out-of-range float to an integer is
    // undefined. An alpha of 0.5 gives 127.
    const uint32_t byte = a > 0.0f ? (a < 255.0f ? uint32_t(a) : 255u) : 0u;
    return byte << 24 | (rgb & 0xFFFFFF);
}

} // namespace

TEXLIST* al_spritefonttexlist() {
    return al_gardentexlist(kGardenListSpriteFont);
}

int32_t al_fontcell(uint8_t c) {
    // Byte 95 has no cell, so the bytes after it shift down by one more: 94 gives cell 93 and 96
    // gives cell 94.
    if (c >= 1 && c <= 94) return c - 1;
    if (c >= 96 && c <= 254) return c - 2;
    return -1;
}

const Sprite2D* al_digitsprite(int32_t d) {
    if (d < 0 || d > 9) return nullptr;
    MakeDigits();
    // Points into the shared table, so the caller must not free or change it.
    return &g_digits[d];
}

void al_drawbox(float x0, float y0, float x1, float y1, uint32_t argb, float depth) {
    if (DrawsSkipped()) return;
    SetDepthCompare(kDepthLessEqual);
    hxDrawBox2D(argb, x0, y0, x1, y1, depth);
    SetDepthCompare(kDepthLess);
}

void al_drawtimer(int32_t ms, float x, float y, float w, float h, int32_t ax, int32_t ay, float alpha) {
    if (ms < 0 || ms >= kTimerLimit || DrawsSkipped()) return;
    const float x0 = Align(x, w, ax), y0 = Align(y, h, ay);
    const int32_t second = ms / 1000;
    al_drawbox(x0, y0, x0 + w, y0 + h, WithAlpha(0, alpha), kDepth);
    al_drawbox(x0 + kInset, y0 + kInset, x0 + w - kInset, y0 + h - kInset,
               WithAlpha(kTimerColours[second], alpha), kDepth);
    // At 3250 ms in a box 104 wide the bar is 250 * 100 * 0.001 = 25 pixels, in colour 4 over
    // colour 3. As the time runs down the bar shrinks until colour 3 alone is left, and the next
    // second opens with an almost full bar of colour 3.
    const float bar = float(ms % 1000) * (w - 2.0f * kInset) * 0.001f;
    if (bar > 0.0f)
        al_drawbox(x0 + kInset, y0 + kInset, x0 + kInset + bar, y0 + h - kInset,
                   WithAlpha(kTimerColours[second + 1], alpha), kDepth);
}

void al_drawnumber4(int32_t value, float x, float y, int32_t ax, int32_t ay, float alpha) {
    if (DrawsSkipped()) return;
    const float x0 = x - (ax == 0 ? kNumberHalfWidth : (ax == 1 ? 2.0f * kNumberHalfWidth : 0.0f));
    const float y0 = y - (ay == 0 ? kNumberHalfHeight : (ay == 1 ? 2.0f * kNumberHalfHeight : 0.0f));
    // Widened to 64 bits before the negation, since the lowest int32_t has no positive counterpart
    // in 32 bits. The sign is not drawn: -42 shows 0042, and 12345 shows 2345.
    const uint32_t v = static_cast<uint32_t>(value < 0 ? -int64_t(value) : int64_t(value)) % 10000u;
    const uint32_t digits[kNumberDigits] = {v / 1000, v / 100 % 10, v / 10 % 10, v % 10};
    hxSetSpriteColor(alpha, 1.0f, 1.0f, 1.0f);
    SetDepthCompare(kDepthLessEqual);
    for (int32_t i = 0; i < kNumberDigits; ++i)
        hxDrawSprite2D(al_digitsprite(int32_t(digits[i])), x0 + kDigitStep * float(i), y0, kSpriteDepth, 1.0f,
                       1.0f, 0, -1, -1);
    SetDepthCompare(kDepthLess);
    hxResetSpriteColor();
}

void al_drawfonttext(const char* text, float x, float y, float w, float h, int32_t ax, int32_t ay,
                     uint32_t argb, bool whole) {
    if (text == nullptr || DrawsSkipped()) return;
    size_t n = std::strlen(text);
    if (!whole && n > size_t(kShortText)) n = size_t(kShortText);
    // Neighbouring cells overlap by one pixel. Three characters 22 wide take 3 * 21 = 63, so
    // centred on 320 they start at 288.5.
    const float step = w - 1.0f;
    const float x0 = Align(x, step * float(n), ax), y0 = Align(y, h, ay);
    hxSetSpriteColor(float(argb >> 24) / 255.0f, float(argb >> 16 & 0xFF) / 255.0f,
                     float(argb >> 8 & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f);
    SetDepthCompare(kDepthLessEqual);
    for (size_t j = 0; j < n; ++j) {
        const int32_t cell = al_fontcell(static_cast<uint8_t>(text[j]));
        // A byte without a cell still uses up its place and leaves a gap.
        if (cell < 0) continue;
        const Sprite2D glyph = FontCellSprite(cell);
        hxDrawSprite2D(&glyph, x0 + step * float(j), y0, kSpriteDepth, w / kCell, h / kCell, 0, -1, -1);
    }
    SetDepthCompare(kDepthLess);
    hxResetSpriteColor();
}

void al_drawdigits(const char* text, float x, float y, float w, float h, int32_t ax, int32_t ay,
                   uint32_t argb) {
    al_drawfonttext(text, x, y, w, h, ax, ay, argb, false);
}

void al_drawbargauge(int32_t count, int32_t level, float x, float y, float w, float h, int32_t ax, int32_t ay,
                     float alpha) {
    if (DrawsSkipped()) return;
    const float x0 = Align(x, w, ax), y0 = Align(y, h, ay);
    al_drawbox(x0, y0, x0 + w, y0 + h, WithAlpha(0, alpha), kDepth);
    for (int32_t i = 0; i < kGaugeCells; ++i) {
        // With count 3 and level 5, cells 0 to 2 show both, 3 and 4 the level only, and 5 to 9
        // neither. Values below 0 or above 10 need no clamp: they light no cell or all ten.
        const bool c = i < count, l = i < level;
        const uint32_t rgb = c && l ? kGaugeBoth : (c ? kGaugeCount : (l ? kGaugeLevel : kGaugeNone));
        const float cx = x0 + kInset + kGaugeCellStep * float(i);
        al_drawbox(cx, y0 + kInset, cx + kGaugeCellWidth, y0 + h - kInset, WithAlpha(rgb, alpha), kDepth);
    }
}
