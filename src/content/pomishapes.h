// A garden creature's five collision shapes: the lift cylinder (the key the players' grab looks for),
// the body that pushes and is pushed, the reach sphere of holding, the head and the feet.
#pragma once
#include "collision/collision.h"

#include <cstdint>

inline constexpr int32_t kPomiCollisionShapeCount = 5;

const CollisionShape* PomiCollisionShapes();
