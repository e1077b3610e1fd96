// Quaternions and keyframe interpolation. Key lists are sorted by frame; past the last key a list
// wraps to its first key, and frames before the first key extrapolate. Every interpolator takes a key
// list, its count (at least 1), the frame and an output; the motion evaluation calls them through its
// per-kind slots.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Index of the last key whose frame is not above trunc(frame) (signed compare), or 0 when the frame
// is before the first key or count < 2. Keys of `recordSize` bytes, frame in their first u32.
uint32_t hxSearchKey(const void* keys, uint32_t recordSize, uint32_t count, float frame);

// hxSearchKey on KEY_ANGLE16 lists: the frame's low 16 bits, compared unsigned.
uint32_t hxSearchKey16(const KEY_ANGLE16* keys, uint32_t count, float frame);

// The key pair around a frame and the position between them: k1 is the key after k0, or key 0 after
// the last one. t = (frame - k0.frame) / (k1.frame - k0.frame) when that difference is positive,
// else frame - k0.frame; never clamped.
void hxKeyPair(const void* keys, uint32_t recordSize, uint32_t count, float frame, const void** k0,
               const void** k1, float* t);
void hxKeyPair16(const KEY_ANGLE16* keys, uint32_t count, float frame, const KEY_ANGLE16** k0,
                 const KEY_ANGLE16** k1, float* t);

// Interpolators of the motion evaluation; the key type is fixed per function.
using hxVectorInterp = void (*)(const void* keys, uint32_t count, float frame, VECTOR* out);
using hxAngleInterp = void (*)(const void* keys, uint32_t count, float frame, ANGLE3* out);
using hxOneInterp = void (*)(const void* keys, uint32_t count, float frame, int32_t* out);

// KEY_VECTOR: k0 + (k1 - k0) t per component.
void hxInterpLinear(const void* keys, uint32_t count, float frame, VECTOR* out);

// KEY_VECTOR: x and y as hxInterpLinear, z = 0.
void hxInterpLinearXY(const void* keys, uint32_t count, float frame, VECTOR* out);

// KEY_VECTOR: cyclic Catmull-Rom spline through the keys before, at, after and two after the pair.
void hxInterpSpline(const void* keys, uint32_t count, float frame, VECTOR* out);

// KEY_ANGLE: k0 + d t truncated toward 0, d = k1 - k0 as a signed 16-bit value (the short way
// round); the result is not reduced modulo 65536.
void hxInterpAngles(const void* keys, uint32_t count, float frame, ANGLE3* out);

// The same on KEY_ANGLE16 lists.
void hxInterpAngles16(const void* keys, uint32_t count, float frame, ANGLE3* out);

// The same for the single value of KEY_ONE lists.
void hxInterpAngle(const void* keys, uint32_t count, float frame, int32_t* out);

// KEY_QUAT: hxQuatSlerp of the pair.
void hxInterpQuat(const void* keys, uint32_t count, float frame, QUATERNION* out);

// Normalised linear blend along the shorter arc: a (1 - t) + b t when a . b > 0, else a (1 - t) - b t,
// then divided by its length.
void hxQuatSlerp(const QUATERNION* a, const QUATERNION* b, float t, QUATERNION* out);

// The rotation of hxRotateXYZ (order flag clear) as a quaternion, from the half angles.
void hxAnglesToQuatXYZ(const ANGLE3* angles, QUATERNION* out);

// The rotation of hxRotateYXZ (order flag set) as a quaternion.
void hxAnglesToQuatZXY(const ANGLE3* angles, QUATERNION* out);

// Multiplies the current matrix on the left by the rotation of q, so q acts before it.
void hxRotateQuaternion(const QUATERNION* q);
