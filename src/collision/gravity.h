// The global direction of gravity, which the player physics accelerates along and measures slopes
// against; some stages tilt it. Plain state, no clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

// Unit vector of gravity; (0, -1, 0) by default.
extern VECTOR GravityVector;
// The two tilt angles (x and z, 16-bit units) of the up vector -GravityVector, as the land probes give
// angles of a normal; 0 by default.
extern int32_t GravityAngleX;
extern int32_t GravityAngleZ;

// Gravity straight down again (stage set-up and restart).
void ResetGravity();
// Gravity from two 16-bit tilt angles: (-cos(-a) sin(-b), -cos(-a) cos(-b), sin(-a)) by the table sine.
void SetGravityFromAngles(int32_t a, int32_t b);
