/*
 * Samples animation key tables at a fractional frame and turns the resulting rotations into
 * matrices. A search finds the key at or before the frame, the pair functions add the following
 * key and a blend factor t, and the interpolators mix the two values; the spline takes four
 * neighbouring keys instead. Tables must hold at least one key and be sorted by ascending frame.
 * The key after the last one is the first.
 */
#include "lib3d/keyframe.h"

#include <cmath>
#include <cstring>

#include "lib3d/matrix.h"
#include "lib3d/trig.h"

namespace {

const unsigned char* Record(const void* keys, uint32_t recordSize, uint32_t i) {
    return static_cast<const unsigned char*>(keys) + static_cast<size_t>(i) * recordSize;
}

// Each record starts with its 32-bit frame number. Copying the bytes lets records of different
// types share one search without alignment demands.
int32_t FrameOf(const void* record) {
    uint32_t frame;
    std::memcpy(&frame, record, sizeof frame);
    return static_cast<int32_t>(frame);
}

int32_t TruncateFrame(float frame) {
    // Written as a negated range test so that NaN is caught too; converting such values to an
    // integer would be undefined.
    if (!(frame > -2147483648.0f && frame < 2147483648.0f)) return 0;
    return static_cast<int32_t>(frame);
}

// Between keys at 10 and 20, frame 15 gives 0.5. When the second key is not later, as when the
// last key pairs with the first, t is the plain frame offset, which is 0 exactly on the last key.
// With a single key both ends are equal and t has no influence on a linear blend.
float PairT(float frame, int32_t f0, int32_t f1) {
    const int32_t d = f1 - f0;
    const float offset = frame - static_cast<float>(f0);
    if (d > 0) return offset / static_cast<float>(d);
    return offset;
}

float Lerp(float a, float b, float t) {
    const float d = b - a;
    const float dt = d * t;
    return a + dt;
}

int32_t LerpAngle(int32_t a, int32_t b, float t) {
    // Cutting the difference to 16 signed bits picks the shorter way round. From 0xF000 to 0x1000
    // it is 0x2000 rather than -0xE000, so halfway gives 0x10000, the same direction as 0. The
    // result is not wrapped back to 16 bits.
    const int16_t d = static_cast<int16_t>(b - a);
    const float step = static_cast<float>(d) * t;
    const float sum = static_cast<float>(a) + step;
    if (!(sum > -2147483648.0f && sum < 2147483648.0f)) return a;
    return static_cast<int32_t>(sum);
}

} // namespace

// Binary search for the last key whose frame is not after the given one. For frames 0, 10, 20, 30
// and frame 12, the middle key 2 (20) lowers hi to 2, key 1 (10) raises lo to 1, and 1 is
// returned. A frame before the first key returns 0, and among equal frames the last is found.
uint32_t hxSearchKey(const void* keys, uint32_t recordSize, uint32_t count, float frame) {
    const int32_t f = TruncateFrame(frame);
    uint32_t lo = 0, hi = count;
    while (hi - lo > 1) {
        const uint32_t mid = (lo + hi) / 2;
        if (f < FrameOf(Record(keys, recordSize, mid)))
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

uint32_t hxSearchKey16(const KEY_ANGLE16* keys, uint32_t count, float frame) {
    // The frame is cut to 16 bits for the search only, so 65537 searches as 1; hxKeyPair16 still
    // computes t from the full frame.
    const uint16_t f = static_cast<uint16_t>(TruncateFrame(frame));
    uint32_t lo = 0, hi = count;
    while (hi - lo > 1) {
        const uint32_t mid = (lo + hi) / 2;
        if (f < keys[mid].frame)
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

void hxKeyPair(const void* keys, uint32_t recordSize, uint32_t count, float frame, const void** k0,
               const void** k1, float* t) {
    const uint32_t i = hxSearchKey(keys, recordSize, count, frame);
    const void* a = Record(keys, recordSize, i);
    const void* b = i + 1 < count ? Record(keys, recordSize, i + 1) : keys;
    *k0 = a;
    *k1 = b;
    *t = PairT(frame, FrameOf(a), FrameOf(b));
}

void hxKeyPair16(const KEY_ANGLE16* keys, uint32_t count, float frame, const KEY_ANGLE16** k0,
                 const KEY_ANGLE16** k1, float* t) {
    const uint32_t i = hxSearchKey16(keys, count, frame);
    const KEY_ANGLE16* a = &keys[i];
    const KEY_ANGLE16* b = i + 1 < count ? &keys[i + 1] : &keys[0];
    *k0 = a;
    *k1 = b;
    *t = PairT(frame, a->frame, b->frame);
}

void hxInterpLinear(const void* keys, uint32_t count, float frame, VECTOR* out) {
    const void *p0, *p1;
    float t;
    hxKeyPair(keys, sizeof(KEY_VECTOR), count, frame, &p0, &p1, &t);
    KEY_VECTOR a, b;
    std::memcpy(&a, p0, sizeof a);
    std::memcpy(&b, p1, sizeof b);
    out->x = Lerp(a.x, b.x, t);
    out->y = Lerp(a.y, b.y, t);
    out->z = Lerp(a.z, b.z, t);
}

void hxInterpLinearXY(const void* keys, uint32_t count, float frame, VECTOR* out) {
    hxInterpLinear(keys, count, frame, out);
    out->z = 0.0f;
}

void hxInterpSpline(const void* keys, uint32_t count, float frame, VECTOR* out) {
    const auto* k = static_cast<const KEY_VECTOR*>(keys);
    const uint32_t i = hxSearchKey(keys, sizeof(KEY_VECTOR), count, frame);
    // Neighbours wrap round the table, so the curve treats the keys as a loop. Adding count before
    // subtracting 1 keeps the unsigned index from wrapping below zero when i is 0.
    const KEY_VECTOR& p0 = k[(i + count - 1) % count];
    const KEY_VECTOR& p1 = k[i];
    const KEY_VECTOR& p2 = k[(i + 1) % count];
    const KEY_VECTOR& p3 = k[(i + 2) % count];
    const float t = PairT(frame, static_cast<int32_t>(p1.frame), static_cast<int32_t>(p2.frame));
    const float t2 = t * t;
    const float t3 = t * t2;
    // Catmull-Rom weights, which sum to 1 for any t. At t = 0 only p1 counts, at t = 1 only p2,
    // and at 0.5 the inner keys weigh 0.5625 each and the outer ones -0.0625.
    const float w1 = 1.5f * t3 - 2.5f * t2 + 1.0f;
    const float w0 = 0.5f * (2.0f * t2 - t3 - t);
    const float w2 = 2.0f * t2 - 1.5f * t3 + 0.5f * t;
    const float w3 = 0.5f * (t3 - t2);
    auto blend = [&](float a0, float a1, float a2, float a3) {
        const float q1 = a1 * w1;
        const float q0 = a0 * w0;
        const float q2 = a2 * w2;
        const float q3 = a3 * w3;
        return q1 + q0 + q2 + q3;
    };
    out->x = blend(p0.x, p1.x, p2.x, p3.x);
    out->y = blend(p0.y, p1.y, p2.y, p3.y);
    out->z = blend(p0.z, p1.z, p2.z, p3.z);
}

void hxInterpAngles(const void* keys, uint32_t count, float frame, ANGLE3* out) {
    const void *p0, *p1;
    float t;
    hxKeyPair(keys, sizeof(KEY_ANGLE), count, frame, &p0, &p1, &t);
    KEY_ANGLE a, b;
    std::memcpy(&a, p0, sizeof a);
    std::memcpy(&b, p1, sizeof b);
    out->x = LerpAngle(a.x, b.x, t);
    out->y = LerpAngle(a.y, b.y, t);
    out->z = LerpAngle(a.z, b.z, t);
}

void hxInterpAngles16(const void* keys, uint32_t count, float frame, ANGLE3* out) {
    const KEY_ANGLE16 *a, *b;
    float t;
    hxKeyPair16(static_cast<const KEY_ANGLE16*>(keys), count, frame, &a, &b, &t);
    out->x = LerpAngle(a->x, b->x, t);
    out->y = LerpAngle(a->y, b->y, t);
    out->z = LerpAngle(a->z, b->z, t);
}

void hxInterpAngle(const void* keys, uint32_t count, float frame, int32_t* out) {
    const void *p0, *p1;
    float t;
    hxKeyPair(keys, sizeof(KEY_ONE), count, frame, &p0, &p1, &t);
    KEY_ONE a, b;
    std::memcpy(&a, p0, sizeof a);
    std::memcpy(&b, p1, sizeof b);
    *out = LerpAngle(a.value, b.value, t);
}

void hxInterpQuat(const void* keys, uint32_t count, float frame, QUATERNION* out) {
    const void *p0, *p1;
    float t;
    hxKeyPair(keys, sizeof(KEY_QUAT), count, frame, &p0, &p1, &t);
    KEY_QUAT a, b;
    std::memcpy(&a, p0, sizeof a);
    std::memcpy(&b, p1, sizeof b);
    const QUATERNION qa{a.w, a.x, a.y, a.z}, qb{b.w, b.x, b.y, b.z};
    hxQuatSlerp(&qa, &qb, t, out);
}

// Blends the components linearly and rescales to unit length, so the turning speed is not quite
// even as a true spherical blend's would be. The result is complete before out is written, so out
// may be one of the inputs.
void hxQuatSlerp(const QUATERNION* a, const QUATERNION* b, float t, QUATERNION* out) {
    const float dw = a->w * b->w;
    const float dx = a->x * b->x;
    const float dy = a->y * b->y;
    const float dz = a->z * b->z;
    const float dot = dw + dx + dy + dz;
    const float u = 1.0f - t;
    // A quaternion and its negative are the same rotation; flipping b when the dot product is not
    // positive takes the shorter arc. For unit inputs and t within 0..1 this also keeps len at
    // about 0.707 or more.
    const float v = dot > 0.0f ? t : -t;
    auto mix = [&](float p, float q) {
        const float pu = p * u;
        const float qv = q * v;
        return pu + qv;
    };
    QUATERNION r{mix(a->w, b->w), mix(a->x, b->x), mix(a->y, b->y), mix(a->z, b->z)};
    const float rw = r.w * r.w;
    const float rx = r.x * r.x;
    const float ry = r.y * r.y;
    const float rz = r.z * r.z;
    const float len = hxSignedSqrt(rw + rx + ry + rz);
    out->w = r.w / len;
    out->x = r.x / len;
    out->y = r.y / len;
    out->z = r.z / len;
}

namespace {

struct HalfAngles {
    float sx, cx, sy, cy, sz, cz;
};

// Quaternions are built from sines and cosines of half the angles, hence the shift; an odd angle
// loses its lowest bit.
HalfAngles Halves(const ANGLE3* a) {
    return {hxSin(a->x >> 1), hxCos(a->x >> 1), hxSin(a->y >> 1),
            hxCos(a->y >> 1), hxSin(a->z >> 1), hxCos(a->z >> 1)};
}

float Prod(float a, float b, float c) {
    const float ab = a * b;
    return ab * c;
}

} // namespace

void hxAnglesToQuatXYZ(const ANGLE3* angles, QUATERNION* out) {
    const HalfAngles h = Halves(angles);
    out->w = Prod(h.cy, h.cx, h.cz) + Prod(h.sy, h.sx, h.sz);
    out->x = Prod(h.cz, h.cy, h.sx) - Prod(h.sz, h.cx, h.sy);
    out->y = Prod(h.cx, h.cz, h.sy) + Prod(h.sx, h.cy, h.sz);
    out->z = Prod(h.cy, h.cx, h.sz) - Prod(h.sy, h.cz, h.sx);
}

// Differs from the XYZ order only in the signs of the second terms of x and y. A turn about a
// single axis therefore gives the same quaternion in both: x = 0x4000 alone yields w and x of
// about 0.707.
void hxAnglesToQuatZXY(const ANGLE3* angles, QUATERNION* out) {
    const HalfAngles h = Halves(angles);
    out->w = Prod(h.cy, h.cx, h.cz) + Prod(h.sy, h.sx, h.sz);
    out->x = Prod(h.cz, h.cy, h.sx) + Prod(h.sz, h.cx, h.sy);
    out->y = Prod(h.cx, h.cz, h.sy) - Prod(h.sx, h.cy, h.sz);
    out->z = Prod(h.cy, h.cx, h.sz) - Prod(h.sy, h.cz, h.sx);
}

// Recovers axis and angle from a unit quaternion and builds the rotation matrix from them. For w =
// x = 0.7071, s is 0.7071, the axis is (1, 0, 0), the cosine c is 0 and the sine sn is 1, a
// quarter turn about x.
void hxRotateQuaternion(const QUATERNION* q) {
    float w2 = q->w * q->w;
    float s, k;
    if (w2 <= 0.0f) {
        s = 1.0f;
        k = 1.0f;
    } else if (w2 >= 1.0f) {
        // Rounding can push w slightly past 1, where the square root would be NaN and the
        // reciprocal infinite. Setting s and k to 0 yields the identity matrix instead.
        w2 = 1.0f;
        s = 0.0f;
        k = 0.0f;
    } else {
        s = std::sqrt(1.0f - w2);
        k = 1.0f / s;
    }
    const float ax = q->x * k, ay = q->y * k, az = q->z * k;
    // Double-angle formulas: w and s are the cosine and sine of half the angle, c and sn those of
    // the whole.
    const float c = 2.0f * w2 - 1.0f;
    const float twoW = 2.0f * q->w;
    const float sn = twoW * s;
    const float t = 1.0f - c;
    auto tt = [&](float a, float b) {
        const float ta = t * a;
        return ta * b;
    };
    MATRIX r{};
    r.m[0][0] = tt(ax, ax) + c;
    r.m[0][1] = tt(ax, ay) + sn * az;
    r.m[0][2] = tt(ax, az) - sn * ay;
    r.m[1][0] = tt(ay, ax) - sn * az;
    r.m[1][1] = tt(ay, ay) + c;
    r.m[1][2] = tt(ay, az) + sn * ax;
    r.m[2][0] = tt(az, ax) + sn * ay;
    r.m[2][1] = tt(az, ay) - sn * ax;
    r.m[2][2] = tt(az, az) + c;
    r.m[3][3] = 1.0f;
    hxMultiplyMatrix(nullptr, &r);
}
