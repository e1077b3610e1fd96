// The garden's 2D numbers, texts and gauges on the 640 x 480 virtual screen: flat boxes, the countdown
// timer, the four-digit number of digit sprites, the ten-cell bar gauge and texts in the garden sprite
// font (a 512 x 256 texture of 22 x 22 cells, 23 a row). Alignment codes, for x and for y: -1 at the
// point, 0 centred on it, 1 ending at it. Nothing is drawn while draws are skipped. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Sprite2D;

// The list holding the garden sprite font texture (number 0), which the digit sprites and the font texts
// draw from; the garden loads its texture.
TEXLIST* al_spritefonttexlist();
// The digit sprite of digit d (0..9), or null.
const Sprite2D* al_digitsprite(int32_t d);
// The font cell of a byte: c - 1 for 1..94, c - 2 for 96..254, -1 (nothing drawn) for 0, 95 and 255.
int32_t al_fontcell(uint8_t c);

void al_drawbox(float x0, float y0, float x1, float y1, uint32_t argb, float depth);
// Below 10000 ms: a black box, 2 pixels inside it a box in the colour of the whole second and over it a
// bar for the part second in the colour of the next one; all with alpha x 255.
void al_drawtimer(int32_t ms, float x, float y, float w, float h, int32_t ax, int32_t ay, float alpha);
// The four low decimal digits of the value, 14 pixels apart.
void al_drawnumber4(int32_t value, float x, float y, int32_t ax, int32_t ay, float alpha);
// The text's cells at x + j * (w - 1), each w x h; the whole string when `whole` is set, else at most
// seven characters.
void al_drawfonttext(const char* text, float x, float y, float w, float h, int32_t ax, int32_t ay,
                     uint32_t argb, bool whole);
void al_drawdigits(const char* text, float x, float y, float w, float h, int32_t ax, int32_t ay,
                   uint32_t argb);
// A black box and ten cells: both counts, the count only, the level only, or neither.
void al_drawbargauge(int32_t count, int32_t level, float x, float y, float w, float h, int32_t ax, int32_t ay,
                     float alpha);
