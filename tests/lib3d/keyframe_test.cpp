/*
 * Checks keyframe playback from the bottom up: finding the key for a frame, choosing the pair of
 * keys and the fraction between them, and then interpolating vectors, angles and quaternions.
 * Frames before the first key and after the last are part of the contract, because the pair wraps
 * round to key 0 and the fraction may leave the range 0 to 1. The last tests turn quaternions into
 * matrices and compare them with the angle rotations.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "lib3d/keyframe.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"

namespace {

// Each key is its frame followed by x, y, z. The drop of x back to 0 at frame 30 makes the wrap
// and the spline's outer points visible.
const KEY_VECTOR kKeys[] = {{0, 0, 0, 0}, {10, 10, 1, 0}, {20, 20, 2, 0}, {30, 0, 3, 0}};

TEST(KeySearch, FindsTheLastKeyNotAfterTheFrame) {
    struct Case {
        float frame;
        // A frame before the first key gives index 0 and one after the last stays on the last, so
        // the result can index the array without a further check as long as there is a key.
        uint32_t index;
    } cases[] = {{-3, 0}, {0, 0}, {9.9f, 0}, {10, 1}, {29.5f, 2}, {30, 3}, {35, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(hxSearchKey(kKeys, sizeof(KEY_VECTOR), 4, c.frame), c.index) << c.frame;
    EXPECT_EQ(hxSearchKey(kKeys, sizeof(KEY_VECTOR), 1, 25.0f), 0u);
    EXPECT_EQ(hxSearchKey(kKeys, sizeof(KEY_VECTOR), 0, 25.0f), 0u);
    // The compact form compares the frame's low 16 bits unsigned: 65546 reads as 10.
    const KEY_ANGLE16 k16[] = {{0, 0, 0, 0}, {10, 0, 0, 0}, {20, 0, 0, 0}};
    EXPECT_EQ(hxSearchKey16(k16, 3, 65546.0f), 1u);
    EXPECT_EQ(hxSearchKey16(k16, 3, 25.0f), 2u);
}

TEST(KeyPair, WrapsAndExtrapolates) {
    struct Case {
        float frame;
        int k0, k1;
        float t;
    } cases[] = {{29.5f, 2, 3, 0.95f}, {35, 3, 0, 5.0f}, {-3, 0, 1, -0.3f}, {15, 1, 2, 0.5f}};
    for (const Case& c : cases) {
        const void *a, *b;
        float t;
        hxKeyPair(kKeys, sizeof(KEY_VECTOR), 4, c.frame, &a, &b, &t);
        EXPECT_EQ(a, &kKeys[c.k0]) << c.frame;
        EXPECT_EQ(b, &kKeys[c.k1]) << c.frame;
        EXPECT_FLOAT_EQ(t, c.t) << c.frame;
    }
}

TEST(Interp, LinearAndSpline) {
    struct Case {
        const char* what;
        hxVectorInterp interp;
        float frame;
        VECTOR want;
    } cases[] = {
        {"linear 29.5", hxInterpLinear, 29.5f, {1.0f, 2.95f, 0}},
        {"linear 35 wraps to key 0", hxInterpLinear, 35, {0.0f, -12.0f, 0}},
        {"linear -3", hxInterpLinear, -3, {-3.0f, -0.3f, 0}},
        {"linear xy", hxInterpLinearXY, 15, {15.0f, 1.5f, 0}},
        {"spline 15", hxInterpSpline, 15, {16.875f, 1.5f, 0}},
        {"spline 5", hxInterpSpline, 5, {4.375f, 0.25f, 0}},
    };
    for (const Case& c : cases) {
        // Starts at 9 so that the z of 0 must have been written, by the XY form too.
        VECTOR out{9, 9, 9};
        c.interp(kKeys, 4, c.frame, &out);
        EXPECT_FLOAT_EQ(out.x, c.want.x) << c.what;
        EXPECT_FLOAT_EQ(out.y, c.want.y) << c.what;
        EXPECT_EQ(out.z, c.want.z) << c.what;
    }
    // The spline at frame 5 reads the key at 30 as its first point: change it and the result moves.
    KEY_VECTOR changed[4];
    std::memcpy(changed, kKeys, sizeof changed);
    changed[3].x = 40;
    VECTOR a, b;
    hxInterpSpline(kKeys, 4, 5, &a);
    hxInterpSpline(changed, 4, 5, &b);
    // The bracket is the spline's weight for its first point at t = 0.5, which is -0.0625. Raising
    // that key's x by 40 moves the result by -2.5.
    EXPECT_FLOAT_EQ(b.x - a.x, 40 * (0.5f * (2 * 0.25f - 0.125f - 0.5f)));
}

TEST(Interp, OneKeyHoldsItsValue) {
    const KEY_VECTOR one[] = {{7, 1, 2, 3}};
    // Frames before, on and after the only key give the same value.
    for (float frame : {-5.0f, 7.0f, 100.0f}) {
        VECTOR out;
        hxInterpLinear(one, 1, frame, &out);
        EXPECT_EQ(out.x, 1.0f);
        EXPECT_EQ(out.z, 3.0f);
    }
    VECTOR out;
    hxInterpSpline(one, 1, 7.0f, &out);
    EXPECT_EQ(out.y, 2.0f);
}

TEST(Interp, AnglesTakeTheShortWay) {
    // From 65000 to 500 is -64500 directly but +1036 in 16 bits, so x goes up through the wrap.
    const KEY_ANGLE keys[] = {{0, 65000, 0, -100}, {10, 500, 0x4000, 100}};
    ANGLE3 out;
    hxInterpAngles(keys, 2, 5.0f, &out);
    EXPECT_EQ(out.x, 65518); // 65000 + 1036 / 2, not reduced modulo 65536
    EXPECT_EQ(out.y, 0x2000);
    EXPECT_EQ(out.z, 0);
    hxInterpAngles(keys, 2, 9.0f, &out);
    EXPECT_EQ(out.x, 65000 + 932); // 1036 * 0.9 = 932.4, truncated
    // The first key is 65000 written as a signed 16-bit value, so the same halfway point comes out
    // as -536 + 518 = -18.
    const KEY_ANGLE16 k16[] = {{0, -536, 0, 0}, {10, 500, 0, 0}};
    hxInterpAngles16(k16, 2, 5.0f, &out);
    EXPECT_EQ(out.x, -18);
    const KEY_ONE one[] = {{0, 100}, {4, 40000}};
    int32_t v;
    hxInterpAngle(one, 2, 2.0f, &v);
    EXPECT_EQ(v, 100 + (-25636) / 2); // 39900 as a signed 16-bit difference is -25636
}

TEST(Quat, Slerp) {
    struct Case {
        QUATERNION a, b;
        float t;
        // The second quaternion is negated unless the dot product is positive. At a dot product of
        // 0 this already happens, which explains the minus on x in the first case; in the second,
        // -1 becomes equal to the start, so nothing turns.
        QUATERNION want;
    } cases[] = {
        {{1, 0, 0, 0}, {0, 1, 0, 0}, 0.5f, {0.70710677f, -0.70710677f, 0, 0}},
        {{1, 0, 0, 0}, {-1, 0, 0, 0}, 0.5f, {1, 0, 0, 0}},
        {{1, 0, 0, 0}, {0.6f, 0.8f, 0, 0}, 1.0f, {0.6f, 0.8f, 0, 0}},
    };
    for (const Case& c : cases) {
        QUATERNION out;
        hxQuatSlerp(&c.a, &c.b, c.t, &out);
        EXPECT_FLOAT_EQ(out.w, c.want.w);
        EXPECT_FLOAT_EQ(out.x, c.want.x);
        EXPECT_FLOAT_EQ(out.y, c.want.y);
        EXPECT_FLOAT_EQ(out.z, c.want.z);
    }
    // Frame first, then w, x, y, z. Frame 5 of 10 gives t = 0.5 and so the first case again.
    const KEY_QUAT keys[] = {{0, 1, 0, 0, 0}, {10, 0, 1, 0, 0}};
    QUATERNION out;
    hxInterpQuat(keys, 2, 5.0f, &out);
    EXPECT_FLOAT_EQ(out.w, 0.70710677f);
    EXPECT_FLOAT_EQ(out.x, -0.70710677f);
}

// The quaternion of an angle triple turns points as the matching triple rotation (odd angles lose half
// a unit when halved, hence the tolerance).
TEST(Quat, AnglesToQuatMatchTheRotationOrders) {
    const ANGLE3 triples[] = {{0x1000, 0, 0}, {0, 0x2345, 0}, {0, 0, -0x3000}, {0x1234, -0x2345, 0x3456}};
    for (const ANGLE3& a : triples) {
        for (int order = 0; order < 2; ++order) {
            MATRIX buffer[3];
            hxInitMatrixStack(buffer, 3, 0);
            // The quaternion acts on the current matrix, and a new stack starts with a half turn
            // about Z, so it has to be reset before the comparison.
            hxUnitMatrix(nullptr);
            QUATERNION q;
            if (order)
                hxAnglesToQuatZXY(&a, &q);
            else
                hxAnglesToQuatXYZ(&a, &q);
            hxRotateQuaternion(&q);
            MATRIX byAngles;
            hxUnitMatrix(&byAngles);
            if (order)
                hxRotateYXZ(&byAngles, a.x, a.y, a.z);
            else
                hxRotateXYZ(&byAngles, a.x, a.y, a.z);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(buffer[0].m[r][c], byAngles.m[r][c], 1.5e-4f) << order << " " << r << c;
        }
    }
}

TEST(Quat, RotateQuaternion) {
    MATRIX buffer[2];
    hxInitMatrixStack(buffer, 2, 0);
    hxTranslate(nullptr, 1, 2, 3);
    const MATRIX before = buffer[0];
    const QUATERNION identity{1, 0, 0, 0};
    hxRotateQuaternion(&identity);
    // Byte equality, so the identity must not even change a rounding or the sign of a zero.
    EXPECT_EQ(std::memcmp(&before, &buffer[0], sizeof before), 0);

    hxUnitMatrix(nullptr);
    // With w = 0 and z = 1 this is a half turn about Z: x and y change sign and z stays.
    const QUATERNION halfZ{0, 0, 0, 1};
    hxRotateQuaternion(&halfZ);
    const float want[4][4] = {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(buffer[0].m[r][c], want[r][c]);
}

} // namespace
