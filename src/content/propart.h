// The built-in look of the balloon (its body, its knot, the string drawn at half height and the basket
// below it), the grass tuft standing and cut with its leaf, and the plain block the sample objects share.
// Box models made on the first request and kept for the process (linked data, never freed).
#pragma once
#include <cstdint>

struct OBJECT;

enum class PropArt : int32_t {
    kBalloonBody,
    kBalloonKnot,
    kBalloonString,
    kBalloonBasket,
    kGrassStanding,
    kGrassCut,
    kGrassLeaf,
    kSampleBlock,
};

// The model tree, never null.
OBJECT* GetPropArt(PropArt which);
