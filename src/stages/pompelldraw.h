// Draw settings shared by level 3's games, traps and scenery: the faded look of a sinking piece, the
// white look (depth compare less-or-equal, constant white colour, control flag 16) and texture points
// shifted along v for one draw. Each restores what it changed. Game thread only; no random draws, no
// clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Draws the model under the current matrix faded: constant colour offset (alpha -0.5, red, green and
// blue 0) added, material attribute bit 0x100000 forced on.
void DrawModelFaded(MODEL* model);

// The white look between Begin and End: less-or-equal depth compare, constant white colour and control
// flag 16; End puts back the settings Begin found.
struct WhiteDrawSave {
    uint32_t controlFlags;
    float colour[4];
};
WhiteDrawSave BeginWhiteDraw();
void EndWhiteDraw(const WhiteDrawSave& saved);

// Adds `delta` to the v coordinate of texture points first .. first + count - 1 of polygon set `set` of
// the model; nothing for a set or a point range the model does not have.
void ShiftTexturePointsV(MODEL* model, int32_t set, int32_t first, int32_t count, int32_t delta);
