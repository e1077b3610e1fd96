// What level 1's course objects in the chaser's way share: the push away from its path that a toppling
// rock or a smashed pier section takes, and the game generator as a fraction. No clock.
#pragma once

#include "lib3d/types.h"

// The horizontal directions of a point seen from the chaser: `away` from the chaser to the point and
// `side` the normal of the chaser's heading on the point's side (the side x heading cross product not
// negative gives (n.z, 0, -n.x), else its reverse); both of length 1 (0 when degenerate).
struct ChaserPush {
    VECTOR away;
    VECTOR side;
};
ChaserPush GetChaserPush(const VECTOR& point, const VECTOR& chaser, const VECTOR& heading);

// The horizontal squared distance between two points.
float HorizontalDistanceSq(const VECTOR& a, const VECTOR& b);

// The next value of the game generator over 32768, in [0, 1).
float CourseRandom();
