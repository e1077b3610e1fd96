// The garden's 2D drawing on the 640 x 480 virtual screen: render states, textured rectangles from
// sprite rectangles (texture coordinates in 1/4096) with the current texture list, flat rectangles and
// triangles, and the texts of the glyph cache (whole, plain, or clipped to a window's text area). Colours
// are RGBA words (alpha in the low byte; -1 opaque white). Nothing is drawn while the frame's logic steps
// are still pending. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct PomiText;

struct SpriteRect {
    int16_t leftX, rightX, topY, bottomY;
    int16_t leftU, rightU, topV, bottomV;
};

// The renderer's ARGB of an RGBA colour word.
uint32_t al_rgbatoargb(int32_t rgba);

void al_set2dstates();
void al_setdepthless();
void al_setdepthalways();

void al_drawspriterect(const SpriteRect* rect, int32_t colour);
void al_drawspriterects(const SpriteRect* rects, int32_t n, int32_t colour);
void al_drawspriterectsat(const SpriteRect* rects, int32_t n, int32_t colour, float x, float y);
void al_drawtiledrects(const SpriteRect* rects, int32_t n, int32_t colour, int32_t columns, int32_t rows);
void al_drawgridrects(const SpriteRect* rects, int32_t n, int32_t colour, int32_t columns, int32_t rows,
                      float x, float y);
void al_drawrect(float x0, float x1, float y0, float y1, float depth, int32_t colour);
void al_drawtriangle(float xa, float ya, float xb, float yb, float xc, float yc, float depth, int32_t colour);

// The world point under the virtual-screen point (x, y) at view depth `depth`, by the renderer's current
// projection across the game area (centred on it) and the camera position (the origin while no camera
// runs); false, out untouched, while no projection is set.
bool al_screentoworld(const VECTOR* point, VECTOR* out);
// Translates the current matrix to the world point under the screen point.
void al_translatescreen(float x, float y, float depth);

// Texts from the glyph texture; glyphs without a cache cell are skipped.
void al_drawtext(const PomiText* text, float x, float y, float depth, float scale);
void al_drawtextplain(const PomiText* text, float x, float y, float depth);
// The first n glyphs (all when n is negative or above the count), each at x + gx * scalex with its top at
// gy * scaley - scroll, cut to 0 .. clipheight, then moved down by y.
void al_drawtextclip(const PomiText* text, float x, float y, float depth, float clipheight, float scroll,
                     int32_t n, float scalex, float scaley);

// A glyph quad as al_drawtextclip places it: false when the glyph lies wholly outside the clip. Top and
// bottom are relative to the clip (before y is added); v0 and v1 are the glyph's texture rows after the cut.
struct ClippedGlyph {
    float left, top, right, bottom;
    float u0, v0, u1, v1;
};
bool al_clipglyph(int32_t cell, float gx, float gy, float clipheight, float scroll, float scalex,
                  float scaley, ClippedGlyph* out);
