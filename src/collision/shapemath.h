// Small vector helpers shared by the collision modules: plain float arithmetic in a fixed order, and the
// turn about the up-down axis with the same table sine and sign as the 3D library's hxRotateY.
#pragma once
#include <cmath>
#include <cstdint>

#include "lib3d/trig.h"
#include "lib3d/types.h"

namespace shapemath {

inline VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline VECTOR Scale(const VECTOR& a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float LengthSq(const VECTOR& a) {
    return Dot(a, a);
}
inline float Length(const VECTOR& a) {
    return std::sqrt(LengthSq(a));
}
inline VECTOR Horizontal(const VECTOR& a) {
    return {a.x, 0.0f, a.z};
}
inline bool IsFinite(const VECTOR& a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// The push-out direction: v normalised, or (0, 0, 0.1) when v has no length.
inline VECTOR PushDirection(const VECTOR& v) {
    const float len = Length(v);
    if (!(len > 0.0f)) return {0.0f, 0.0f, 0.1f};
    return Scale(v, 1.0f / len);
}

// v normalised; v itself when it has no length.
inline VECTOR Normalised(const VECTOR& v) {
    const float len = Length(v);
    if (!(len > 0.0f)) return v;
    return Scale(v, 1.0f / len);
}

// v turned about the up-down axis by the angle, as a point transformed by hxRotateY of the identity.
inline VECTOR TurnAboutUp(const VECTOR& v, int32_t angle) {
    const float s = hxSin(angle);
    const float c = hxCos(angle);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

// v turned about the z axis, as hxRotateZ of the identity turns a point.
inline VECTOR TurnAboutZ(const VECTOR& v, int32_t angle) {
    const float s = hxSin(angle);
    const float c = hxCos(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

} // namespace shapemath
