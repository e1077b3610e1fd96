/*
 * Works out flat push directions and squared distances on the x-z plane, ignoring height, and
 * scales the host's random numbers to a fraction.
 */
#include "stages/chaserpush.h"

#include "host/random.h"

#include <cmath>

namespace {

VECTOR FlatUnit(float x, float z) {
    const float len = std::sqrt(x * x + z * z);
    // The negated test also sends a NaN length to the zero result.
    if (!(len > 0.0f)) return {0.0f, 0.0f, 0.0f};
    return {x / len, 0.0f, z / len};
}

} // namespace

ChaserPush GetChaserPush(const VECTOR& point, const VECTOR& chaser, const VECTOR& heading) {
    const float dx = point.x - chaser.x, dz = point.z - chaser.z;
    const float side = dx * heading.z - dz * heading.x;
    // With heading +z and the point at dx 1, side is 1 and the push points along +x.
    const VECTOR s = side >= 0.0f ? FlatUnit(heading.z, -heading.x) : FlatUnit(-heading.z, heading.x);
    return {FlatUnit(dx, dz), s};
}

float HorizontalDistanceSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float CourseRandom() {
    return static_cast<float>(host::rand()) / static_cast<float>(host::kRandMax + 1);
}
