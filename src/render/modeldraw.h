// The model draw back end's entry points that the 3D library calls for chunk models and motion draws.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Takes `base` (the library's current matrix at the start of a tree or model draw) as the tree's base
// world transform. Does not touch the device.
void RenderSetWorldMatrix(const MATRIX* base);

// Draws one chunk model at once with the current world transform; either list may be null.
void RenderChunkModel(int32_t* vlist, int16_t* plist);

// The renderer's model draw used by the custom motion draw: draws one model at once.
void CustomModelDraw(CNK_MODEL* model);

// Preparation before, and clean-up after, a custom motion draw walks its tree (the end step clears the
// renderer's per-draw flags).
void CustomTreeDrawBegin();
void CustomTreeDrawEnd();
