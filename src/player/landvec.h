// Small vector arithmetic of the player's movement routines (plain floats, no state).
#pragma once

#include "lib3d/types.h"

#include <cmath>

namespace landvec {

inline VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline VECTOR Scale(const VECTOR& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
inline VECTOR Neg(const VECTOR& v) {
    return {-v.x, -v.y, -v.z};
}
inline float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Length(const VECTOR& v) {
    return std::sqrt(Dot(v, v));
}
inline bool IsNull(const VECTOR& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}
inline VECTOR Cross(const VECTOR& a, const VECTOR& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The unit vector of v; the null vector stays null.
inline VECTOR Unit(const VECTOR& v) {
    const float len = Length(v);
    return len > 0.0f ? Scale(v, 1.0f / len) : VECTOR{0.0f, 0.0f, 0.0f};
}

} // namespace landvec
