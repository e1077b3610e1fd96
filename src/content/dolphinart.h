// The built-in look of level 1's dolphins: a jointed body, its two leap motions and a shape motion that
// bends the body's first model. Made on the first request and kept for the process (linked data).
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct DolphinArt {
    OBJECT* tree = nullptr;
    MOTION* leapA = nullptr; // 60 frames
    MOTION* leapB = nullptr; // 45 frames
    MOTION* shape = nullptr; // vertex keys for the root's model, as long as leap A
};

const DolphinArt& GetDolphinArt();
