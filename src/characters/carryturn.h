// A carried object's offset from its carrier turned into the world: the carrier's z and x angles, then the
// half turn less its y angle, as the characters' carry actions place what they hold. Game thread only.
#pragma once
#include "lib3d/types.h"

struct TaskWork;

// The local point (with the matrix's translation, which is none) turned by the carrier's angles.
VECTOR CarrierTurnedPoint(const TaskWork* carrier, const VECTOR& local);

// The same for a direction.
VECTOR CarrierTurnedVector(const TaskWork* carrier, const VECTOR& local);
