/*
 * Draws textured sprites, flat shapes and glyph text laid out on a 640 x 480 screen, and turns
 * points of that layout into world positions. Sprite calls pass through one batch routine or a
 * tiling loop and use the texture current in the draw state, while text calls bind the glyph list
 * themselves. Both paths scale to pixels at the last step, so callers work in layout units. Depth
 * compare and depth write are shared renderer state: a text draw leaves them at "less" and on,
 * whatever they were before.
 */
#include "garden/draw2d.h"

#include "garden/glyphfont.h"
#include "garden/text.h"
#include "lib3d/cameraview.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/namedvalues.h"

#include <cmath>

namespace {

// 21 cells of 24 texels fill 504 of the 512 texels in a row; the last 8 are unused.
constexpr int32_t kCellsPerRow = 21;
constexpr float kCellU = 0.046875f;     // 24 / 512
// One texel narrower than the cell, so the cell's last column is never part of the quad's range.
constexpr float kGlyphU = 0.044921875f; // 23 / 512
constexpr float kCellV = 0.09375f;      // 24 / 256
constexpr float kGlyphWidth = 23.0f;
constexpr float kGlyphRows = 24.0f;
constexpr float kTexelRows = 256.0f;
constexpr float kUvUnit = 4096.0f;
constexpr float kSpriteDepth = 1.0f;
constexpr int32_t kDepthLess = 1;
constexpr int32_t kDepthAlways = 7;
constexpr uint32_t kOpaqueAlpha = 0xFF;
constexpr float kVirtualWidth = 640.0f, kVirtualHeight = 480.0f; // the 2D layout's screen

// Text depth is passed as a negated reciprocal: -2 becomes 0.5 and -4 becomes 0.25. Zero has no
// reciprocal and gives 1.
float TextDepth(float depth) {
    return depth != 0.0f ? -1.0f / depth : 1.0f;
}

// Takes two corners in layout units; the draw call wants a corner and a size in pixels, hence the
// differences.
void Rect(float x0, float y0, float x1, float y1, float z, float u0, float v0, float u1, float v1) {
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    DrawTexturedRect2D(x0 * sx, y0 * sy, (x1 - x0) * sx, (y1 - y0) * sy, z, u0, v0, u1, v1);
}

// The current list's current texture, bound for textured rectangles; false when none is ready.
bool BeginCurrentTexture(uint32_t argb) {
    const DrawState& ds = GetDrawState();
    // Fails before the draw is begun, so a caller that gets false must not call End2DTexturedDraw.
    if (ds.texList == nullptr || TexListNotReady(ds.texList) != 0) return false;
    RenderBindTexture(ds.texList, ds.texNumber);
    Begin2DTexturedDraw(true);
    Set2DTextureAndColor(argb);
    return true;
}

// Texture coordinates are stored in 1/4096 units, so 2048 is the middle of the texture. du moves
// the left edge only; the right edge keeps its value.
void SpriteRectAt(const SpriteRect& r, float dx, float dy, float du) {
    Rect(r.leftX + dx, r.topY + dy, r.rightX + dx, r.bottomY + dy, kSpriteDepth, (r.leftU + du) / kUvUnit,
         r.topV / kUvUnit, r.rightU / kUvUnit, r.bottomV / kUvUnit);
}

// On success the caller must finish with EndGlyphs. A null list returns before any state changes,
// leaving nothing to undo.
bool BeginGlyphs() {
    TEXLIST* list = al_glyphtexlist();
    if (list == nullptr) return false;
    SetDepthCompare(kDepthAlways);
    SetZWriteByte(0);
    RenderBindTexture(list, 0);
    Begin2DTexturedDraw(true);
    return true;
}

// Sets fixed values rather than the earlier ones, so a caller that needs "always" has to set it
// again after drawing text.
void EndGlyphs() {
    End2DTexturedDraw();
    SetDepthCompare(kDepthLess);
    SetZWriteByte(1);
}

// Cells run left to right, then down: cell 22 is column 1, row 1, giving u 0.046875 and v 0.09375.
void GlyphUv(int32_t cell, float* u0, float* v0) {
    *u0 = static_cast<float>(cell % kCellsPerRow) * kCellU;
    *v0 = static_cast<float>(cell / kCellsPerRow) * kCellV;
}

void DrawScaled(const PomiText* text, float x, float y, float depth, float scale, float w, float h) {
    // BeginGlyphs stands last because it changes state; the earlier tests must be able to leave
    // without an EndGlyphs.
    if (text == nullptr || text->glyphs == nullptr || DrawsSkipped() || !BeginGlyphs()) return;
    const float z = TextDepth(depth);
    for (int32_t i = 0; i < text->count; ++i) {
        const PomiGlyph& g = text->glyphs[i];
        // A negative cell has no picture in the texture but still holds a place in the glyph
        // array.
        if (g.cell < 0) continue;
        float u0, v0;
        GlyphUv(g.cell, &u0, &v0);
        // Scale applies to the glyph's offset as well as its size, so spacing grows with the
        // letters while x and y stay fixed.
        const float gx = x + scale * g.x;
        const float gy = y + scale * g.y;
        Set2DTextureAndColor(al_rgbatoargb(g.colour));
        Rect(gx, gy, gx + w * scale, gy + h * scale, z, u0, v0, u0 + kGlyphU, v0 + kCellV);
    }
    EndGlyphs();
}

} // namespace

// Moves alpha from the low byte to the high one: 0x11223344 becomes 0x44112233. The unsigned cast
// keeps the right shift from copying a sign bit into the top.
uint32_t al_rgbatoargb(int32_t rgba) {
    const auto c = static_cast<uint32_t>(rgba);
    return c >> 8 | c << 24;
}

void al_set2dstates() {
    SetCullMode(0);
    SetDepthCompare(kDepthAlways);
    SetZWriteByte(1);
}

void al_setdepthless() {
    SetDepthCompare(kDepthLess);
    SetZWriteByte(1);
}

void al_setdepthalways() {
    SetDepthCompare(kDepthAlways);
    SetZWriteByte(1);
}

void al_drawspriterect(const SpriteRect* rect, int32_t colour) {
    al_drawspriterects(rect, 1, colour);
}

void al_drawspriterects(const SpriteRect* rects, int32_t n, int32_t colour) {
    al_drawspriterectsat(rects, n, colour, 0.0f, 0.0f);
}

// The colour is set once for the whole batch, and x and y are added to each rectangle in layout
// units.
void al_drawspriterectsat(const SpriteRect* rects, int32_t n, int32_t colour, float x, float y) {
    if (rects == nullptr || n <= 0 || DrawsSkipped() || !BeginCurrentTexture(al_rgbatoargb(colour))) return;
    for (int32_t i = 0; i < n; ++i)
        SpriteRectAt(rects[i], x, y, 0.0f);
    End2DTexturedDraw();
}

// Repeats each rectangle edge to edge, stepping by its own width and height. With a width of 32
// and three columns, the copies start 0, 32 and 64 to the right, and only the middle one, an odd
// column, gets the left-edge texture shift.
void al_drawtiledrects(const SpriteRect* rects, int32_t n, int32_t colour, int32_t columns, int32_t rows) {
    if (rects == nullptr || n <= 0 || DrawsSkipped() || !BeginCurrentTexture(al_rgbatoargb(colour))) return;
    const auto shift = static_cast<float>(GetNamedValue("TileU0Offset"));
    for (int32_t i = 0; i < n; ++i) {
        const SpriteRect& r = rects[i];
        const auto w = static_cast<float>(r.rightX - r.leftX);
        const auto h = static_cast<float>(r.bottomY - r.topY);
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t col = 0; col < columns; ++col)
                SpriteRectAt(r, w * static_cast<float>(col), h * static_cast<float>(row),
                             (col & 1) != 0 ? shift : 0.0f);
    }
    End2DTexturedDraw();
}

// Steps like the tiled version but from an origin of x, y and with the same texture range in every
// cell.
void al_drawgridrects(const SpriteRect* rects, int32_t n, int32_t colour, int32_t columns, int32_t rows,
                      float x, float y) {
    if (rects == nullptr || n <= 0 || DrawsSkipped() || !BeginCurrentTexture(al_rgbatoargb(colour))) return;
    for (int32_t i = 0; i < n; ++i) {
        const SpriteRect& r = rects[i];
        const auto w = static_cast<float>(r.rightX - r.leftX);
        const auto h = static_cast<float>(r.bottomY - r.topY);
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t col = 0; col < columns; ++col)
                SpriteRectAt(r, x + w * static_cast<float>(col), y + h * static_cast<float>(row), 0.0f);
    }
    End2DTexturedDraw();
}

// Both x values come before both y values, unlike the corner order used elsewhere here. Depth goes
// to the vertices as given, without the reciprocal used for text.
void al_drawrect(float x0, float x1, float y0, float y1, float depth, int32_t colour) {
    if (DrawsSkipped()) return;
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    const uint32_t argb = al_rgbatoargb(colour);
    // The corners go top left, top right, bottom left, bottom right: a zigzag, not a walk around
    // the edge.
    const ColoredVertex2D v[4] = {{x0 * sx, y0 * sy, depth, argb},
                                  {x1 * sx, y0 * sy, depth, argb},
                                  {x0 * sx, y1 * sy, depth, argb},
                                  {x1 * sx, y1 * sy, depth, argb}};
    DrawColoredPolygon2D(v, 4, 0);
}

void al_drawtriangle(float xa, float ya, float xb, float yb, float xc, float yc, float depth,
                     int32_t colour) {
    if (DrawsSkipped()) return;
    const float sx = RenderScreenScaleX();
    const float sy = RenderScreenScaleY();
    const uint32_t argb = al_rgbatoargb(colour);
    const ColoredVertex2D v[3] = {
        {xa * sx, ya * sy, depth, argb}, {xb * sx, yb * sy, depth, argb}, {xc * sx, yc * sy, depth, argb}};
    // The low byte is alpha while the colour is still RGBA, so this tests the argument and not
    // argb. Alpha 0x80 asks for blending, 0xFF does not.
    const bool blended = (static_cast<uint32_t>(colour) & 0xFFu) != kOpaqueAlpha;
    DrawColoredPolygon2D(v, 3, blended ? 1 : 0);
}

// Projects a layout point back to the given depth, relative to the camera's position; its rotation
// is not applied. Returns false, with out untouched, when the projection gives no distance.
bool al_screentoworld(const VECTOR* point, VECTOR* out) {
    // The 3D draw spans the game area (640 x 480 scaled; pillarboxed on a wider screen) with the
    // renderer's projection: its distance to the screen and its centre come from that projection and that
    // area, not from the back buffer's width, so the point lands under the 2D layout at every resolution.
    MATRIX projection{};
    RenderGetProjectionMatrix(&projection);
    const float areaWidth = kVirtualWidth * RenderScreenScaleX();
    const float areaHeight = kVirtualHeight * RenderScreenScaleY();
    // The first matrix entry times half the width is the distance to the screen in pixels: 2 with
    // a 640 wide area gives 640.
    const float distance = std::fabs(projection.m[0][0]) * areaWidth / 2.0f;
    if (distance == 0.0f) return false;
    const VECTOR2 centre{areaWidth / 2.0f, areaHeight / 2.0f};
    const ViewCamera* camera = CameraViewForDrawing();
    const VECTOR eye = camera != nullptr ? camera->position : VECTOR{0.0f, 0.0f, 0.0f};
    const float depth = point->z;
    // With scale 1, distance 640 and the eye at the origin, the point (480, 120) at depth -100
    // gives x = 160 * 100 / 640 = 25 and y = 100 * 120 / 640 = 18.75. Layout y grows downward and
    // world y upward, which is why the two lines differ in sign.
    out->x = eye.x - (point->x * RenderScreenScaleX() - centre.x) * depth / distance;
    out->y = eye.y + depth * (point->y * RenderScreenScaleY() - centre.y) / distance;
    out->z = depth + eye.z;
    return true;
}

void al_translatescreen(float x, float y, float depth) {
    const VECTOR point{x, y, depth};
    VECTOR world;
    // If the conversion fails, the current matrix stays as it was.
    if (al_screentoworld(&point, &world)) hxTranslateCurrentV(&world);
}

void al_drawtext(const PomiText* text, float x, float y, float depth, float scale) {
    DrawScaled(text, x, y, depth, scale, kGlyphWidth, kGlyphRows);
}

// The quad is 22 x 23 units but still covers the full 23 x 24 texel range, so glyphs come out
// slightly smaller than with al_drawtext at scale 1.
void al_drawtextplain(const PomiText* text, float x, float y, float depth) {
    DrawScaled(text, x, y, depth, 1.0f, kGlyphWidth - 1.0f, kGlyphRows - 1.0f);
}

// Clips against a window from 0 to clipheight, vertically only. scaley must not be zero, since the
// cuts divide by it; out is written only when true is returned.
bool al_clipglyph(int32_t cell, float gx, float gy, float clipheight, float scroll, float scalex,
                  float scaley, ClippedGlyph* out) {
    if (cell < 0) return false;
    float u0, v0;
    GlyphUv(cell, &u0, &v0);
    // Scroll is subtracted after scaling, so it counts in layout units and not in unscaled text
    // rows.
    ClippedGlyph g{gx * scalex, gy * scaley - scroll, 0, 0, u0, v0, u0 + kGlyphU, v0 + kCellV};
    g.right = g.left + kGlyphWidth * scalex;
    g.bottom = g.top + kGlyphRows * scaley;
    // A glyph that merely touches an edge counts as outside, so no empty quad is produced.
    if (g.bottom <= 0.0f || g.top >= clipheight) return false;
    if (g.top < 0.0f) {
        // The cut is divided by the scale to get texels: a top of -6 at scale 2 hides 3 rows,
        // moving v0 by 3/256. Without this the visible part would be squashed instead of cut.
        g.v0 += (-g.top / scaley) / kTexelRows;
        g.top = 0.0f;
    }
    if (g.bottom > clipheight) {
        g.v1 -= ((g.bottom - clipheight) / scaley) / kTexelRows;
        g.bottom = clipheight;
    }
    *out = g;
    return true;
}

void al_drawtextclip(const PomiText* text, float x, float y, float depth, float clipheight, float scroll,
                     int32_t n, float scalex, float scaley) {
    if (text == nullptr || text->glyphs == nullptr || scaley == 0.0f || DrawsSkipped() || !BeginGlyphs())
        return;
    // A negative or too large n means the whole text, and 0 draws nothing. The count includes
    // entries with a negative cell.
    if (n < 0 || n > text->count) n = text->count;
    const float z = TextDepth(depth);
    for (int32_t i = 0; i < n; ++i) {
        const PomiGlyph& glyph = text->glyphs[i];
        ClippedGlyph g;
        if (!al_clipglyph(glyph.cell, glyph.x, glyph.y, clipheight, scroll, scalex, scaley, &g)) continue;
        Set2DTextureAndColor(al_rgbatoargb(glyph.colour));
        // Clipping worked relative to the window, so x and y are added only now and are not
        // scaled.
        Rect(x + g.left, y + g.top, x + g.right, y + g.bottom, z, g.u0, g.v0, g.u1, g.v1);
    }
    EndGlyphs();
}
