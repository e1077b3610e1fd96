// Immediate 2D sprites and coloured rectangles on the 640 x 480 virtual screen, outside the deferred
// queue: the sprite's list and texture are bound, the renderer enters its 2D states and four
// pre-transformed vertices are drawn as one strip. One sprite colour and one blend selector apply to
// every sprite. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Sprite2D {
    uint32_t uvMode; // 0: s1..t2 in 1/256 units; otherwise texture coordinates as they stand
    float width;
    float height;
    float s1, t1, s2, t2; // left, top, right, bottom
    TEXLIST* texList;
    uint32_t texIndex;
};

// The sprite colour back to opaque white; the blend selector (1: the alternative destination blend)
// back to 0.
void hxResetSpriteColor();
void hxResetSpriteBlend();

// The sprite colour from four floats (each times 255, truncated to a byte).
void hxSetSpriteColor(float a, float r, float g, float b);
uint32_t hxGetSpriteColor();

// Draws the sprite at (x, y) of the virtual screen scaled by (sx, sy); horizontal anchor 0 centres it,
// 1 puts its right edge at x, others its left edge; vertical anchor 0 centres it, 1 puts its bottom at
// y, others its top. The seventh argument is not read.
void hxDrawSprite2D(const Sprite2D* sprite, float x, float y, float depth, float sx, float sy, int32_t unused,
                    int32_t hAnchor, int32_t vAnchor);

// The sprite over a rectangle given in screen pixels (UVs always in 1/256 units).
void hxDrawSpriteRect2D(const Sprite2D* sprite, float x1, float y1, float x2, float y2, float depth);

// An untextured rectangle in virtual-screen coordinates.
void hxDrawColorRect(uint32_t argb, float x1, float y1, float x2, float y2, float depth);
