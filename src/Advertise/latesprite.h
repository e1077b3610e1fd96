// Menu sprites queued through the late-draw queue, so that they can turn and blend additively: a sprite
// of a texture list centred on a point, its scale being half its drawn width and height on the
// 640 x 480 frame. The display-frequency screen's countdown and the presentation draw with them.
//
// Game thread only; draws nothing of its own state.
#pragma once
#include <cstdint>

struct TEXLIST;

// Queues texture `sprite` of `list` centred at (x, y) (already in screen pixels), half-size (scaleX,
// scaleY) pixels, turned by `rotation` (16-bit angle), coloured `argb`, at the late-draw depth of the
// menu depth `depth`. Nothing for a null list.
void DrawLateSpriteRotated(float x, float y, float depth, float scaleX, float scaleY, int32_t rotation,
                           TEXLIST* list, uint32_t sprite, uint32_t argb);
// The same with additive blending and no turn.
void DrawLateSpriteAdditive(float x, float y, float depth, float scaleX, float scaleY, TEXLIST* list,
                            uint32_t sprite, uint32_t argb);

// The late-draw depth of a menu depth: the negated depth, plus 22048 when that lies from -3 up to 12048.
float LateSpriteDepth(float depth);
