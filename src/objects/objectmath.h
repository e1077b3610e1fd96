// Small geometry shared by the common set objects.
#pragma once

#include "lib3d/types.h"

// v turned as the matrix stack turns an object drawn with these angles (rotations z, then x, then y,
// each only when not 0); withY false leaves the y rotation out.
VECTOR TurnByAngles(const ANGLE3& angles, const VECTOR& v, bool withY = true);
