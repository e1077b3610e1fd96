/*
 * Checks the matrix stack, the matrix builders, projection and the vector helpers. Points are row
 * vectors: the translation sits in row 3, and each new operation is applied to a point before the
 * earlier ones. Angles are integers with 65536 to the full turn. Builders take a matrix or null,
 * and null means the top of a global stack that lives in a buffer the caller hands to
 * hxInitMatrixStack.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "lib3d/matrix.h"
#include "lib3d/trig.h"

namespace {

MATRIX Identity() {
    MATRIX m;
    hxUnitMatrix(&m);
    return m;
}

bool Same(const MATRIX& a, const MATRIX& b) {
    // Compares bytes, which is stricter than comparing numbers: 0 and -0 count as different.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectNear(const VECTOR& got, const VECTOR& want, float eps = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// The library keeps pointing into this buffer after the fixture is gone. A test outside the
// fixture that uses the current matrix has to set up its own stack first.
class MatrixStack : public ::testing::Test {
  protected:
    void SetUp() override { hxInitMatrixStack(buffer, 128, 0); }
    MATRIX buffer[128];
};

TEST_F(MatrixStack, InitMakesHalfTurnAboutZ) {
    MATRIX want = Identity();
    // The base is not the identity: x and y are negated, and anything pushed or built on it
    // inherits that.
    want.m[0][0] = -1.0f;
    want.m[1][1] = -1.0f;
    EXPECT_TRUE(Same(*hxCurrentMatrix(), want));
    EXPECT_EQ(hxCurrentMatrix(), &buffer[0]);
    EXPECT_EQ(hxMatrixDepth(), 1);
}

TEST_F(MatrixStack, PushStopsAtTheLimit) {
    // The base counts as level 1, so 127 pushes fill the 128 places.
    for (int i = 0; i < 127; ++i) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, 1.0f, 0.0f, 0.0f);
    }
    EXPECT_EQ(hxMatrixDepth(), 128);
    EXPECT_EQ(hxCurrentMatrix(), &buffer[127]);
    const MATRIX top = buffer[127];
    MATRIX other = Identity();
    hxPushMatrix(&other); // the 128th push changes nothing
    EXPECT_EQ(hxMatrixDepth(), 128);
    EXPECT_EQ(hxCurrentMatrix(), &buffer[127]);
    EXPECT_TRUE(Same(buffer[127], top));
    // The caller's pop still pops a level.
    hxPopMatrix1();
    // A push at the limit is dropped but its pop is not, so a matching pair there ends one level
    // lower than it began.
    EXPECT_EQ(hxCurrentMatrix(), &buffer[126]);
}

TEST_F(MatrixStack, PopsNeverLeaveTheBase) {
    hxPopMatrix1();
    EXPECT_EQ(hxMatrixDepth(), 1);
    hxPushCurrentMatrix();
    hxPushCurrentMatrix();
    // A count that would remove the base is ignored as a whole, not cut down to what is possible.
    // Negative counts are ignored too.
    hxPopMatrix(3); // n = depth: nothing
    EXPECT_EQ(hxMatrixDepth(), 3);
    hxPopMatrix(-1);
    EXPECT_EQ(hxMatrixDepth(), 3);
    hxPopMatrix(2);
    EXPECT_EQ(hxMatrixDepth(), 1);
    EXPECT_EQ(hxCurrentMatrix(), &buffer[0]);
}

TEST_F(MatrixStack, PushCopiesTheGivenMatrixAndNullMeansCurrent) {
    MATRIX given = Identity();
    hxTranslate(&given, 4.0f, 5.0f, 6.0f);
    hxPushMatrix(&given);
    EXPECT_TRUE(Same(buffer[1], given));
    hxPushMatrix(nullptr);
    EXPECT_TRUE(Same(buffer[2], given));
    hxScale(nullptr, 2.0f, 2.0f, 2.0f); // null works on the current matrix
    EXPECT_EQ(buffer[2].m[0][0], 2.0f);
    // The push made a copy, so scaling the top leaves the level below as it was.
    EXPECT_EQ(buffer[1].m[0][0], 1.0f);
}

TEST(Matrix, RotationsAreRightHanded) {
    struct Case {
        const char* what;
        MATRIX* (*rotate)(MATRIX*, int32_t);
        VECTOR from, to;
    } cases[] = {
        {"Z", hxRotateZ, {1, 0, 0}, {0, 1, 0}},
        {"X", hxRotateX, {0, 1, 0}, {0, 0, 1}},
        {"Y", hxRotateY, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        MATRIX m = Identity();
        // 16384 is a quarter turn. The results are compared exactly, so sine and cosine must be
        // exactly 0 and 1 here.
        c.rotate(&m, 16384);
        VECTOR out;
        hxTransformPoint(&m, &c.from, &out);
        EXPECT_EQ(out.x, c.to.x) << c.what;
        EXPECT_EQ(out.y, c.to.y) << c.what;
        EXPECT_EQ(out.z, c.to.z) << c.what;
    }
    MATRIX m = Identity();
    hxRotateZ(&m, 16384);
    // Row 0 is where the x axis goes and row 1 where the y axis goes.
    const float row0[4] = {0, 1, 0, 0}, row1[4] = {-1, 0, 0, 0};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(m.m[0][c], row0[c]);
        EXPECT_EQ(m.m[1][c], row1[c]);
    }
}

TEST(Matrix, TheDepthAloneIsThePointTransformsZBitForBit) {
    MATRIX turned = Identity();
    hxRotateXYZ(&turned, 5000, -12000, 777);
    hxScale(&turned, 1.5f, 0.25f, 3.0f);
    turned.m[3][0] = 12.5f;
    turned.m[3][1] = -0.375f;
    turned.m[3][2] = -1e3f;
    // Mixed sizes make the rounding depend on the order of the additions, so the short form has to
    // add its terms in the same order as the full transform.
    const VECTOR points[] = {{0, 0, 0}, {1e-7f, -3.3f, 1e6f}, {-17.25f, 0.1f, 42.0f}, {3.4e38f, 1, -1}};
    for (const VECTOR& p : points) {
        VECTOR out;
        hxTransformPoint(&turned, &p, &out);
        EXPECT_EQ(hxTransformPointZ(&turned, &p), out.z) << p.x << " " << p.y << " " << p.z;
    }
}

TEST(Matrix, TripleRotationOrders) {
    // XYZ turns a point about X first; YXZ about Z first.
    const int32_t x = 16384, y = 16384, z = 0;
    VECTOR p{0, 1, 0}, out;
    MATRIX m = Identity();
    hxRotateXYZ(&m, x, y, z); // (0,1,0) -X-> (0,0,1) -Y-> (1,0,0)
    hxTransformPoint(&m, &p, &out);
    ExpectNear(out, {1, 0, 0});
    m = Identity();
    hxRotateYXZ(&m, 16384, 16384, 16384); // (0,1,0) -Z-> (-1,0,0) -X-> (-1,0,0) -Y-> (0,0,1)
    hxTransformPoint(&m, &p, &out);
    ExpectNear(out, {0, 0, 1});
    m = Identity();
    MATRIX before = m;
    // Zero angles must leave every byte alone.
    hxRotateXYZ(&m, 0, 0, 0);
    EXPECT_TRUE(Same(m, before));
}

TEST(Matrix, RotateAnglesFollowsTheOrderFlag) {
    MATRIX buffer[4];
    hxInitMatrixStack(buffer, 4, 0);
    const ANGLE3 a{0x1234, -0x2345, 0x3456};
    // Starts from the stack's base with its half turn, because hxRotateAngles works on the current
    // matrix.
    MATRIX want = buffer[0];
    hxRotateXYZ(&want, a.x, a.y, a.z);
    hxRotateAngles(&a, 0);
    EXPECT_TRUE(Same(buffer[0], want));
    // The first rotation changed the base, so it is set up again before the second order is tried.
    hxInitMatrixStack(buffer, 4, 0);
    want = buffer[0];
    hxRotateYXZ(&want, a.x, a.y, a.z);
    hxRotateAngles(&a, 1);
    EXPECT_TRUE(Same(buffer[0], want));
}

TEST(Matrix, TranslateThenScale) {
    MATRIX m = Identity();
    hxTranslate(&m, 1.0f, 2.0f, 3.0f);
    VECTOR origin{0, 0, 0}, unitX{1, 0, 0}, out;
    hxTransformPoint(&m, &origin, &out);
    EXPECT_EQ(out.x, 1.0f);
    EXPECT_EQ(out.y, 2.0f);
    EXPECT_EQ(out.z, 3.0f);
    // The scale comes later in the code but reaches the point first: the origin stays at (1,2,3),
    // and unit x goes to 1 * 2 + 1 = 3.
    hxScale(&m, 2.0f, 2.0f, 2.0f);
    hxTransformPoint(&m, &origin, &out);
    EXPECT_EQ(out.x, 1.0f);
    EXPECT_EQ(out.y, 2.0f);
    EXPECT_EQ(out.z, 3.0f);
    hxTransformPoint(&m, &unitX, &out);
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_EQ(out.y, 2.0f);
    EXPECT_EQ(out.z, 3.0f);
}

TEST(Matrix, InverseAndSingular) {
    MATRIX m = Identity();
    hxTranslate(&m, 5.0f, -3.0f, 2.0f);
    hxRotateXYZ(&m, 0x1000, 0x2000, 0x3000);
    hxScale(&m, 2.0f, 0.5f, 4.0f);
    // The inverse is written over its input, so a copy is inverted.
    MATRIX inv = m;
    EXPECT_EQ(hxInvertMatrix(&inv), 1);
    MATRIX product = inv;
    hxMultiplyMatrix(&product, &m); // m inv
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(product.m[r][c], r == c ? 1.0f : 0.0f, 1e-5f);

    MATRIX singular = Identity();
    singular.m[2][0] = singular.m[2][1] = singular.m[2][2] = singular.m[2][3] = 0.0f;
    EXPECT_EQ(hxDeterminant(&singular), 0.0f);
    // A failed inversion returns 0 and fills the whole matrix with one huge value. A caller that
    // ignores the result loses the original and carries on with these numbers.
    EXPECT_EQ(hxInvertMatrix(&singular), 0);
    for (auto& row : singular.m)
        for (float e : row)
            EXPECT_EQ(e, 3.39999995e38f);
}

TEST(Matrix, Determinant) {
    MATRIX m = Identity();
    hxScale(&m, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(hxDeterminant(&m), 24.0f);
    m.m[0][1] = 1.0f; // upper triangular: unchanged
    EXPECT_EQ(hxDeterminant(&m), 24.0f);
    // A pure rotation has determinant 1, so the 24 of 2 * 3 * 4 stays.
    hxRotateZ(&m, 16384);
    EXPECT_EQ(hxDeterminant(&m), 24.0f);
}

TEST(Matrix, MultiplyAppliesTheLeftFactorFirst) {
    MATRIX m = Identity(), t = Identity();
    hxRotateZ(&m, 16384);
    hxTranslate(&t, 1.0f, 0.0f, 0.0f);
    hxMultiplyMatrix(&m, &t); // m = t m: translate, then turn
    VECTOR p{0, 0, 0}, out;
    hxTransformPoint(&m, &p, &out);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, 1.0f);
}

TEST(Matrix, RotateAxisMatchesThePlaneRotations) {
    struct Case {
        VECTOR axis;
        MATRIX* (*plane)(MATRIX*, int32_t);
    } cases[] = {{{1, 0, 0}, hxRotateX}, {{0, 1, 0}, hxRotateY}, {{0, 0, 1}, hxRotateZ}};
    for (const Case& c : cases) {
        MATRIX a = Identity(), b = Identity();
        // With a translation already in place, the loop over all four rows also shows that the
        // rotation leaves row 3 alone.
        hxTranslate(&a, 1, 2, 3);
        hxTranslate(&b, 1, 2, 3);
        hxRotateAxis(&a, &c.axis, 0x1555);
        c.plane(&b, 0x1555);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(a.m[r][k], b.m[r][k], 1e-6f);
    }
    // A diagonal axis: a third of a turn about (1,1,1)/sqrt 3 cycles the axes.
    const float k = 1.0f / hxSignedSqrt(3.0f);
    VECTOR axis{k, k, k}, p{1, 0, 0}, out;
    MATRIX m = Identity();
    // 65536 / 3 is 21845.33, so the turn falls slightly short, and the tolerance is wider for that
    // reason.
    hxRotateAxis(&m, &axis, 21845);
    hxTransformPoint(&m, &p, &out);
    ExpectNear(out, {0, 1, 0}, 1e-4f);
}

TEST(Matrix, MirrorPlane) {
    struct Case {
        PLANE plane;
        VECTOR p, want;
    } cases[] = {
        {{{0, 5, 0}, {0, 1, 0}}, {1, 7, 2}, {1, 3, 2}},  {{{0, 5, 0}, {0, -2, 0}}, {1, 7, 2}, {1, 3, 2}},
        {{{2, 0, 0}, {3, 0, 0}}, {5, 1, 1}, {-1, 1, 1}}, {{{0, 0, -1}, {0, 0, 1}}, {0, 4, 1}, {0, 4, -3}},
        {{{0, 0, 0}, {1, 1, 0}}, {1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        MATRIX m = Identity();
        hxMirrorPlane(&m, &c.plane);
        VECTOR out;
        hxTransformPoint(&m, &c.p, &out);
        ExpectNear(out, c.want, 1e-3f);
    }
}

TEST(Matrix, TransformVectorNormalisesOnlyWhenAsked) {
    MATRIX buffer[2];
    MATRIX m = Identity();
    hxTranslate(&m, 9, 9, 9);
    hxScale(&m, 3.0f, 4.0f, 1.0f);
    VECTOR v{1, 1, 0}, out;
    hxInitMatrixStack(buffer, 2, 0);
    // A direction ignores the translation of 9 and only takes the scale, which gives (3,4,0).
    hxTransformVector(&m, &v, &out);
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_EQ(out.y, 4.0f);
    EXPECT_EQ(out.z, 0.0f);
    // The last argument switches normalising on, and (3,4,0) is divided by its length of 5.
    hxInitMatrixStack(buffer, 2, 1);
    hxTransformVector(&m, &v, &out);
    EXPECT_FLOAT_EQ(out.x, 0.6f);
    EXPECT_FLOAT_EQ(out.y, 0.8f);
    // The switch is global, so it is turned off again for whatever runs next.
    hxInitMatrixStack(buffer, 2, 0);
}

TEST(Matrix, ProjectionAndClipPlanes) {
    // The first value is the projection distance and the last two are the screen centre.
    const float screen[5] = {400.0f, 0, 0, 320.0f, 240.0f};
    hxSetProjection(screen);
    MATRIX m = Identity();
    VECTOR2 out;
    VECTOR atZero{5, 5, 0}, ahead{10, -20, 100};
    // A depth of 0 can't be divided by; the point goes to the screen centre instead.
    hxProjectScreen(&m, &atZero, &out);
    EXPECT_EQ(out.x, 320.0f);
    EXPECT_EQ(out.y, 240.0f);
    hxProjectScreen(&m, &ahead, &out);
    // 320 + 10 * 400 / 100 = 360, and 240 - 20 * 400 / 100 = 160.
    EXPECT_FLOAT_EQ(out.x, 360.0f);
    EXPECT_FLOAT_EQ(out.y, 160.0f);

    hxSetScreenExtent(640.0f);
    hxCalcProjectionScale(16385); // halved to 8192: tan = 1
    // The scale is half the extent divided by the tangent of half the angle: 320 / 1. The odd unit
    // of 16385 is lost in the halving.
    EXPECT_EQ(hxGetProjectionScale(), 320.0f);

    struct Case {
        float nearZ, farZ, nearDist, farDist;
    } cases[] = {{5, -100000, 1, 65535}, {-10, -500, 10, 500}, {-0.5f, -65535, 1, 65535}};
    for (const Case& c : cases) {
        hxSetClipPlanes(c.nearZ, c.farZ);
        EXPECT_EQ(hxGetNearClip(), c.nearDist);
        EXPECT_EQ(hxGetFarClip(), c.farDist);
    }
}

TEST(Matrix, InitCamera) {
    ViewCameraBlock block;
    // Fills the block with non-zero bytes so that the zeros checked below must have been written.
    std::memset(&block, 0x7F, sizeof block);
    hxInitCamera(&block);
    EXPECT_EQ(block.camera.direction.z, -1.0f);
    EXPECT_EQ(block.camera.position.x, 0.0f);
    EXPECT_EQ(block.camera.roll, 0);
    EXPECT_EQ(block.camera.fov, 10922);
    EXPECT_EQ(block.camera.nearZ, -1.0f);
    EXPECT_EQ(block.camera.farZ, -60000.0f);
    const float axes[6] = {1, 0, 0, 0, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(block.axes[i], axes[i]);
}

TEST(Matrix, SmallHelpers) {
    MATRIX m = Identity();
    hxTranslate(&m, 1, 2, 3);
    VECTOR t;
    hxGetTranslation(&m, &t);
    EXPECT_EQ(t.y, 2.0f);
    MATRIX copy;
    hxSetMatrix(&copy, &m);
    hxSubtractMatrix(&copy, &m);
    for (auto& row : copy.m)
        for (float e : row)
            EXPECT_EQ(e, 0.0f);
    hxClearTranslation(&m);
    // With the translation gone the matrix has to be the identity byte for byte.
    EXPECT_TRUE(Same(m, Identity()));
}

TEST(Vector, Functions) {
    VECTOR a{1, 2, 3}, b{4, 5, 6}, out;
    EXPECT_EQ(hxVectorDot(&a, &b), 32.0f);
    EXPECT_EQ(hxVectorLengthSq(&a), 14.0f);
    VECTOR c{3, 0, 4};
    EXPECT_EQ(hxVectorLength(&c), 5.0f);
    VECTOR x{2, 0, 0}, y{0, 3, 0};
    // The return value is the length of the cross product: 2 * 3 = 6.
    EXPECT_EQ(hxVectorCross(&x, &y, &out), 6.0f);
    EXPECT_EQ(out.z, 6.0f);
    EXPECT_EQ(out.x, 0.0f);
    // The result goes into the first operand: z becomes 3 + 6 = 9, and the subtraction takes it
    // back to 3.
    hxVectorAdd(&a, &b);
    EXPECT_EQ(a.z, 9.0f);
    hxVectorSub(&a, &b);
    EXPECT_EQ(a.z, 3.0f);
    // Summed as y, x, z: (1e8 * 1e8 = 1e16) + (1 * 1) + (-1e16) gives 0, not 1.
    VECTOR big{1, 1e8f, -1e8f}, big2{1, 1e8f, 1e8f};
    EXPECT_EQ(hxVectorDot(&big, &big2), 0.0f);
}

TEST(Vector, NormalizeReturnsTheFormerLengthAndLeavesTheZeroVector) {
    VECTOR v{3, 0, 4};
    EXPECT_EQ(NormalizeVector(&v), 5.0f);
    EXPECT_EQ(v.x, 0.6f);
    EXPECT_EQ(v.z, 0.8f);
    VECTOR zero{0, 0, 0};
    // A length of 0 is returned without dividing, so the vector stays zero and the caller can tell
    // from the result that there is no direction.
    EXPECT_EQ(NormalizeVector(&zero), 0.0f);
    EXPECT_EQ(zero.x, 0.0f);
}

} // namespace
