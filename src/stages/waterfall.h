// "O TAKI": a waterfall curtain whose texture scrolls down every frame. The scrolling is done on a copy
// of the model made in the late-draw arena each frame, so the linked model is never changed; when the
// arena is full the curtain is drawn as it is, standing still. No random draws, no clock.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The loader (TaskWork): position, angle y and a scale vector (drawn scaled by 1 + scale on each axis).
void InitWaterfall(Task* task);
void WaterfallExec(Task* task);
void DrawWaterfall(Task* task);

// How far (of 256 per texture) the texture has moved down after `counter` frames at the fall speed:
// ((speed + 8) x counter) in 8 bits.
uint8_t WaterfallScroll(uint8_t fallSpeed, uint32_t counter);

// The bytes a scrolled copy of the model needs, and the copy made in `block` (the model record, its
// polygon sets and their texture coordinates, v moved up by the scroll); null for a model without sets.
size_t ScrolledModelSize(const MODEL* model);
MODEL* CopyScrolledModel(const MODEL* model, void* block, uint8_t scroll);
