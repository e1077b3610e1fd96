/*
 * Rotates vectors by 16-bit angles, 65536 to the turn, and derives such angles from directions.
 * ShootTurn with the ShootAimAngles result and z 0 carries +z onto the direction.
 */
#include "minigames/shootgeom.h"

#include "lib3d/trig.h"
#include "minigames/shootstate.h"

#include <cmath>

namespace {

int32_t ToAngle(float radians) {
    // Truncates toward zero: a quarter turn, about 1.5708, gives 0x4000.
    return static_cast<int32_t>(radians * 65536.0f / kShootTwoPi);
}

} // namespace

VECTOR ShootTurn(const VECTOR& v, const ANGLE3& angles) {
    // About z.
    float c = hxCos(angles.z), s = hxSin(angles.z);
    VECTOR a{v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    // About x (+y toward +z).
    c = hxCos(angles.x);
    s = hxSin(angles.x);
    VECTOR b{a.x, a.y * c - a.z * s, a.y * s + a.z * c};
    // About y (+z toward +x).
    c = hxCos(angles.y);
    s = hxSin(angles.y);
    return VECTOR{b.x * c + b.z * s, b.y, -b.x * s + b.z * c};
}

// The x angle is negated because a positive x turn takes +z toward -y. Results are not wrapped: y
// runs from -0x4000 to 0xC000.
void ShootAimAngles(const VECTOR& d, int32_t* angleX, int32_t* angleY) {
    const float h = std::sqrt(d.x * d.x + d.z * d.z);
    *angleX = -ToAngle(std::atan2(d.y, h));
    *angleY = 0x4000 - ToAngle(std::atan2(d.z, d.x));
}

void ShootFacingAngles(const VECTOR& d, int32_t* angleX, int32_t* angleY) {
    const float h = std::sqrt(d.x * d.x + d.z * d.z);
    *angleX = ToAngle(std::atan2(d.y, h));
    *angleY = 0xC000 - ToAngle(std::atan2(d.z, d.x));
}

float ShootDistSq(const VECTOR& a, const VECTOR& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}
