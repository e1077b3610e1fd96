// The global direction of gravity.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

// Unit vector of gravity; (0, -1, 0) by default.
extern VECTOR GravityVector;
// The two tilt angles (x and z, 16-bit units) that turn the up axis onto -GravityVector; 0 by default.
extern int32_t GravityAngleX;
extern int32_t GravityAngleZ;
