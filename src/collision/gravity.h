// The global direction of gravity.
#pragma once

#include "lib3d/types.h"

// Unit vector of gravity; (0, -1, 0) by default.
extern VECTOR GravityVector;
