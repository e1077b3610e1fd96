// The built-in look of Thimbray's breakable objects: the three cube sizes, the spinner (a base and a
// top that turns) and the stage's piece table that breaking objects scatter (entries 1 to 8 the spinner's
// pieces, 10 and 11 the cube's; 0 and 9 are the whole objects). Linked data, made on the first request and
// kept for the process.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kBreakCubeSizes = 3;
inline constexpr int32_t kBreakPieceCount = 12;

// One entry of the piece table: the model and its offset from the breaking object's position.
struct BreakPieceModel {
    MODEL* model = nullptr;
    VECTOR offset = {};
};

struct BreakArt {
    MODEL* cubes[kBreakCubeSizes] = {};   // large, middle, small; centred on their origin
    float cubeLift[kBreakCubeSizes] = {}; // how far each is drawn above the placed position
    MODEL* spinnerBase = nullptr;
    MODEL* spinnerTop = nullptr;
    BreakPieceModel pieces[kBreakPieceCount] = {};
};

// Never null.
const BreakArt* GetBreakArt();
