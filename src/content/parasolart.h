// The built-in look of the breakable parasols: five designs, each a pole with a canopy, the collision
// pair of pole and canopy, and the pieces the parasol bursts into. Linked data, made on the first request
// and kept for the process.
#pragma once
#include <cstdint>

#include "collision/collision.h"
#include "lib3d/types.h"

inline constexpr int32_t kParasolDesigns = 5;

// One entry of a design's piece list: the model and its offset from the parasol's position.
struct ParasolPiece {
    OBJECT* model = nullptr;
    VECTOR offset = {};
};

struct ParasolDesign {
    OBJECT* model = nullptr;
    CollisionShape shapes[2] = {};
    const ParasolPiece* pieces = nullptr; // entry 0 the whole parasol, then the pieces
    int32_t pieceCount = 0;               // entries of the list, entry 0 included
};

// Design 0-4 (another number reads as 0); never null.
const ParasolDesign* GetParasolDesign(int32_t design);
