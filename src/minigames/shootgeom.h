// Small geometry of the shooting game: turning a vector by a task's angles (z first, then x, then y, as
// the plane and the shots are drawn) and the 16-bit heading angles toward a direction in the plane's and
// the enemies' conventions (atan2 results scaled by 65536 / 6.283184). Pure functions.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

// v turned about z, then x, then y by the angles.
VECTOR ShootTurn(const VECTOR& v, const ANGLE3& angles);
// Angles that turn +z onto d: x = -atan2(d.y, horizontal length), y = 0x4000 - atan2(d.z, d.x).
void ShootAimAngles(const VECTOR& d, int32_t* angleX, int32_t* angleY);
// The enemies' facing (their models face -z): x = atan2(d.y, horizontal length), y = 0xC000 - atan2(d.z,
// d.x).
void ShootFacingAngles(const VECTOR& d, int32_t* angleX, int32_t* angleY);
// Squared distance of two points.
float ShootDistSq(const VECTOR& a, const VECTOR& b);
