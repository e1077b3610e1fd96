/*
 * Keeps the gravity direction and its two tilt angles in step, because both functions write all
 * three globals together.
 */
#include "collision/gravity.h"

#include "collision/landmath.h"
#include "lib3d/trig.h"

VECTOR GravityVector = {0.0f, -1.0f, 0.0f};
int32_t GravityAngleX = 0;
int32_t GravityAngleZ = 0;

void ResetGravity() {
    GravityVector = {0.0f, -1.0f, 0.0f};
    GravityAngleX = 0;
    GravityAngleZ = 0;
}

void SetGravityFromAngles(int32_t a, int32_t b) {
    const float x = -hxCos(-a) * hxSin(-b);
    const float y = -hxCos(-a) * hxCos(-b);
    const float z = hxSin(-a);
    GravityVector = {x, y, z};
    // The angles are those of the up vector, hence the negated components.
    LandNormalAngles(VECTOR{-x, -y, -z}, &GravityAngleX, &GravityAngleZ);
}
