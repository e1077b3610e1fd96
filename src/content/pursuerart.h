// The built-in look of the pursuing robot: a jointed body of 31 nodes (node 1 the upper body, node 6 the
// head, node 10 the ray arm's muzzle, nodes 26 to 29 the rocket arm and node 30 its hand), its 21 motions
// with their frame counts, the chain link, the slam ring and the two icons. Linked data: made on the first
// request and kept for the process.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kPursuerMotionCount = 21;
inline constexpr int32_t kPursuerNodeCount = 31;

struct PursuerArt {
    OBJECT* body = nullptr;
    ACTION* motions[kPursuerMotionCount] = {}; // every one over `body`
    OBJECT* link = nullptr;                    // 10 long along +x from its origin
    OBJECT* ring = nullptr;                    // flat, radius 5
    OBJECT* alertIcon = nullptr;
    OBJECT* searchIcon = nullptr;
};

// Never null.
const PursuerArt* GetPursuerArt();
