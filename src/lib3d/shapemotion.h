// Shape motions and motion links. A shape motion morphs the points and normals of the models of a posed
// tree (its tracks hold vertex and normal key lists); a motion link poses a tree by a blend of two
// motions, each at its own frame. Both reuse the motion walk of lib3d/motiondraw.h.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// One key of a shape track: the frame and one vector per model point (or normal).
struct SHAPE_KEY {
    uint32_t frame;
    const VECTOR* vectors;
};
