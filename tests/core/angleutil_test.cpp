/*
 * Checks the angle, vector, node tree, morph, normal, screen and land sweep helpers against
 * hand-worked values, mostly in tables. Angles are integers with 0x10000 to a full turn, and the
 * helpers differ in whether they return them wrapped or signed. Tree and Square build the linked
 * structures that the node and normal tests walk. Some helpers depend on global state:
 * CopyNodeMatrix reads what an earlier GetObjectNodeMatrix left, and IsPointOnScreen needs the
 * projection, the screen settings and the camera pointer set first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/landsweep.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "orv/AppMain.h"
#include "task.h"

namespace {

TEST(AngleUtil, AngleArithmetic) {
    // A step larger than the remaining difference lands on the target instead of passing it: 0x20
    // is left in the first row and the step is 0x40. Results are wrapped to 16 bits, so 0 less
    // 0x100 gives 0xFF00.
    struct Adjust {
        int32_t angle, target, step, want;
    } adjust[] = {
        {0xFFF0, 0x0010, 0x40, 0x0010},                                   // crosses 0, difference 0x20
        {0x0000, 0x1000, 0x100, 0x0100}, {0x0000, 0xF000, 0x100, 0xFF00}, // the short way is down, through 0
        {0x8000, 0x8000, 0, 0x8000},     {0x10010, 0x10, 4, 0x10},
    };
    for (const Adjust& c : adjust)
        EXPECT_EQ(AdjustAngle(c.angle, c.target, c.step), c.want) << std::hex << c.angle;

    // The difference is b minus a taken the short way, from -0x8000 to 0x7FFF. An exact half turn
    // comes out negative, while its absolute value is 0x8000.
    struct Diff {
        int32_t a, b, diff, abs;
    } diff[] = {
        {0, 0x8000, -0x8000, 0x8000}, {0, 0x7FFF, 0x7FFF, 0x7FFF}, {0xFFF0, 0x10, 0x20, 0x20},
        {0x10, 0xFFF0, -0x20, 0x20},  {0x12345, 0x2345, 0, 0},
    };
    for (const Diff& c : diff) {
        EXPECT_EQ(DiffAngle(c.a, c.b), c.diff) << std::hex << c.a << " " << c.b;
        EXPECT_EQ(DiffAngleAbs(c.a, c.b), c.abs) << std::hex << c.a << " " << c.b;
    }

    // Each result equals the reference plus DiffAngle(reference, a). From 0x0010 to 0x1FFF0 that
    // difference is -0x20, giving -0x10, so the result can be negative or exceed one turn.
    struct Unwrap {
        int32_t reference, a, want;
    } unwrap[] = {
        {0x10000, 0x0010, 0x10010}, // just above the reference, a turn below: moved up
        {0x0010, 0x1FFF0, -0x10},   // just below, a turn above: moved down to below the reference
        {0x30000, 0x0100, 0x30100}, {0x5000, 0x5000, 0x5000},
        {0x5000, 0x15000, 0x5000}, // difference 0: the reference itself
        {0x0, 0x100, 0x100},       // already on its side
    };
    for (const Unwrap& c : unwrap)
        EXPECT_EQ(UnwrapAngle(c.reference, c.a), c.want) << std::hex << c.a;
}

TEST(AngleUtil, AngleBetweenVectors) {
    const VECTOR x{1, 0, 0}, minusX{-1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, minusZ{0, 0, -1};
    // Without a third vector the angle has no side and stays within 0 to 0x8000. With one, its
    // side relative to the cross product chooses between the angle and 0x10000 less the angle.
    EXPECT_EQ(GetAngleBetweenVectors(&x, &x, nullptr), 0);
    EXPECT_EQ(GetAngleBetweenVectors(&x, &minusX, nullptr), 0x8000);
    EXPECT_EQ(GetAngleBetweenVectors(&x, &y, nullptr), 0x4000);
    EXPECT_EQ(GetAngleBetweenVectors(&x, &y, &z), 0x4000);      // x × y = z: same side
    EXPECT_EQ(GetAngleBetweenVectors(&x, &y, &minusZ), 0xC000); // the other side
}

TEST(AngleUtil, VectorToAngles) {
    // The y angle is 0 towards -z and grows towards +x, so (1, 0, -1) gives an eighth of a turn,
    // 0x2000.
    struct Case {
        VECTOR d;
        int32_t y, z;
    } cases[] = {
        {{0, 0, -1}, 0, 0},      {{1, 0, 0}, 0x4000, 0},
        {{0, 0, 1}, 0x8000, 0},  {{0, -1, 0}, 0x8000, 0x4000}, // atan2(0, -0) is a half turn
        {{1, 0, -1}, 0x2000, 0},
    };
    for (const Case& c : cases) {
        // The preset values show which fields are written: y and z are replaced, while x must
        // still be 111.
        ANGLE3 out{111, 222, 333};
        VectorToAngles(&c.d, nullptr, &out);
        EXPECT_EQ(out.x, 111);
        EXPECT_EQ(out.y, c.y) << c.d.x << " " << c.d.z;
        EXPECT_EQ(out.z, c.z) << c.d.y;
    }
    const VECTOR a{1, 0, 0}, b{0, 0, -1};
    ANGLE3 rel{};
    // With a second vector the result is relative: a's heading 0x4000 less b's heading 0.
    VectorToAngles(&a, &b, &rel);
    EXPECT_EQ(rel.y, 0x4000);
}

TEST(AngleUtil, DirectionToAnglesTakesThePolesAndNearUprightDirectionsAsStraight) {
    struct Case {
        // Off the axis the first angle is the arcsine of c: -0.5 is -30 degrees, or -5461 once the
        // fraction is dropped. That form is signed, whereas the straight-down shortcut returns
        // 0xC000 and not -0x4000, so raw results of the two forms don't share one range.
        float a, b, c;
        int32_t first, second;
    } cases[] = {
        {0.0f, 0.0f, 1.0f, 0x4000, 0},
        {0.001f, 0.001f, -0.5f, 0xC000, 0}, // a and b below 0.002: straight down, whatever c says
        {1.0f, 0.0f, 0.0f, 0, -16384},
        {0.003f, 0.0f, -0.5f, -5461, -16384}, // just off the axis: the asin and atan2 forms
    };
    for (const Case& c : cases) {
        // Starting from 1 shows that both outputs are written even where the answer is 0.
        int32_t first = 1, second = 1;
        DirectionToAngles(c.a, c.b, c.c, &first, &second);
        EXPECT_EQ(first, c.first) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(second, c.second) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(AngleUtil, FloatHelpers) {
    // The remainder takes the sign of the divisor, unlike fmod: -1 by 3 gives 2, and 1 by -3 gives
    // -2. A divisor of 0 gives 0.
    struct Mod {
        float a, b, want;
    } mods[] = {{-1, 3, 2}, {1, -3, -2}, {7, 3, 1}, {5, 0, 0}, {-6, 3, 0}};
    for (const Mod& c : mods)
        EXPECT_EQ(FloatMod(c.a, c.b), c.want) << c.a << " " << c.b;
    // The value is held within centre ± half, so 3 around 10 with half 5 becomes 5. A half of 0
    // pins it to the centre.
    struct Clamp {
        float centre, value, half, want;
    } clamps[] = {{10, 3, 5, 5}, {10, 17, 5, 15}, {10, 12, 5, 12}, {10, 99, 0, 10}};
    for (const Clamp& c : clamps)
        EXPECT_EQ(ClampAround(c.centre, c.value, c.half), c.want);
}

// root -> (a -> (a1), b); root's sibling r2.
struct Tree {
    OBJECT root{}, a{}, a1{}, b{}, r2{};
    // The links point at this object's own members, so a copied Tree would still lead into the one
    // it was copied from.
    Tree() {
        root.child = &a;
        a.child = &a1;
        a.sibling = &b;
        root.sibling = &r2;
        // Value-initialised nodes have scale 0, which would flatten everything beneath them in the
        // matrix test.
        for (OBJECT* n : {&root, &a, &a1, &b, &r2})
            n->scl = {1, 1, 1};
    }
};

TEST(AngleUtil, NodeIndexAndList) {
    Tree t;
    OBJECT outside{};
    // Numbering is depth first, child before sibling: root 0, a 1, a1 2, b 3, r2 4. The root's own
    // sibling is counted too, so the walk is not limited to the subtree under the node passed in.
    EXPECT_EQ(GetObjectNodeIndex(&t.root, &t.root), 0);
    EXPECT_EQ(GetObjectNodeIndex(&t.root, &t.a1), 2);
    EXPECT_EQ(GetObjectNodeIndex(&t.root, &t.b), 3);
    EXPECT_EQ(GetObjectNodeIndex(&t.root, &t.r2), 4);
    EXPECT_EQ(GetObjectNodeIndex(&t.root, &outside), -1);
    // CollectObjectNodes is given no capacity, so the caller's array must be large enough for the
    // whole walk.
    OBJECT* nodes[8];
    ASSERT_EQ(CollectObjectNodes(&t.root, nodes), 5);
    const OBJECT* want[] = {&t.root, &t.a, &t.a1, &t.b, &t.r2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(nodes[i], want[i]);
}

TEST(AngleUtil, NodeMatrices) {
    Tree t;
    t.root.pos = {1, 0, 0};
    t.a.pos = {0, 2, 0};
    t.a.ang = {0, 0, 0x4000}; // a turns its children a quarter about Z
    t.a1.pos = {3, 0, 0};
    t.b.pos = {0, 0, 5};
    t.root.flags = kObjNoTranslate; // flags are not looked at
    MATRIX start;
    hxUnitMatrix(&start);
    const MATRIX* m = GetObjectNodeMatrix(&start, &t.root, 2);
    ASSERT_NE(m, nullptr);
    const VECTOR origin{0, 0, 0};
    VECTOR p;
    hxTransformPoint(m, &origin, &p);
    EXPECT_FLOAT_EQ(p.x, 1.0f); // 1 + the child's (3, 0, 0) turned onto +Y
    EXPECT_FLOAT_EQ(p.y, 5.0f);
    MATRIX copy;
    // No tree is passed here: the matrix comes from the GetObjectNodeMatrix call above. That call
    // asked for node 2, yet node 3 can be read, so the walk goes on past the requested index. Node
    // b is a's sibling and takes only the root's offset, giving (1, 0, 5).
    CopyNodeMatrix(&copy, 3);
    hxTransformPoint(&copy, &origin, &p);
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 5.0f);
    // Five nodes make 0 to 4 the valid indices; either side of that range gives null.
    EXPECT_EQ(GetObjectNodeMatrix(&start, &t.root, 5), nullptr);
    EXPECT_EQ(GetObjectNodeMatrix(&start, &t.root, -1), nullptr);
}

TEST(AngleUtil, MotionPlayer) {
    MotionPlayer rec;
    // The 0x55 fill exposes a field that the initialiser leaves alone, including those whose
    // expected value is 0.
    std::memset(&rec, 0x55, sizeof rec);
    OBJECT tree{};
    MOTION motion{};
    EXPECT_EQ(InitMotionPlayer(&rec, &tree, &motion), &rec);
    EXPECT_EQ(rec.x, 0.0f);
    EXPECT_EQ(rec.z, 0.0f);
    EXPECT_EQ(rec.scaleX, 1.0f);
    EXPECT_EQ(rec.scaleY, 1.0f);
    EXPECT_EQ(rec.word, 0);
    EXPECT_EQ(rec.object, &tree);
    EXPECT_EQ(rec.motion, &motion);
}

TEST(AngleUtil, Morph) {
    const VECTOR a[2] = {{0, 0, 0}, {1, 2, 3}}, b[2] = {{10, 20, 30}, {-1, -2, -3}};
    VECTOR out[2];
    // Each component is a + (b - a) * weight: 3 + (-3 - 3) * 0.25 = 1.5 for the last z.
    MorphVertices(a, b, out, 0.25f, 2);
    EXPECT_EQ(out[0].x, 2.5f);
    EXPECT_EQ(out[1].z, 1.5f);
    MorphVerticesEased(a, b, out, 1.0f, 2);
    // memcmp wants identical bits, so at full weight the eased blend must reproduce b without any
    // rounding.
    EXPECT_EQ(std::memcmp(out, b, sizeof b), 0);
    // The weight turns into an angle of 0.5 * 0x4000 = 8192, so halfway in time is already about
    // 0.71 of the way.
    MorphVerticesEased(a, b, out, 0.5f, 2); // weight sin(8192) = 0.707107
    EXPECT_FLOAT_EQ(out[0].x, 10 * hxSin(8192));
}

// A unit square in the xz plane as two triangles, one quad, or one strip, facing +Y.
struct Square {
    VECTOR points[4] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    VECTOR normals[4] = {};
    VECTOR faces[2] = {};
    int16_t indices[6] = {};
    MESHSET set{};
    MODEL model{};
    // The model points into this object's own arrays, so a copy would still use the source's. The
    // table in RebuildNormals relies on C++17 building each Square in place.
    Square(uint16_t kind, std::initializer_list<int16_t> idx, uint16_t count) {
        std::copy(idx.begin(), idx.end(), indices);
        set.typeMat = kind;
        set.count = count;
        set.indices = indices;
        set.normals = faces;
        model.points = points;
        model.normals = normals;
        model.pointCount = 4;
        model.meshsets = &set;
        model.meshsetCount = 1;
    }
};

TEST(AngleUtil, RebuildNormals) {
    // A strip's first index is its vertex count, with bit 0x8000 reversing the winding. Every
    // second triangle is flipped, so 0, 1, 3 and then 1, 3, 2 both face +Y; in the reversed strip
    // the flip falls on the first triangle instead. Four vertices make two faces.
    struct Case {
        const char* what;
        Square square;
        int faces;
    } cases[] = {
        {"triangles", Square(kMeshTriangles, {0, 1, 2, 0, 2, 3}, 2), 2},
        {"quad", Square(kMeshQuads, {0, 1, 2, 3}, 1), 1},
        {"strip", Square(kMeshStrips, {4, 0, 1, 3, 2}, 1), 2},
        {"reversed strip", Square(kMeshStrips, {static_cast<int16_t>(0x8004), 1, 0, 2, 3}, 1), 2},
    };
    for (Case& c : cases) {
        RebuildFaceNormals(&c.square.model);
        for (int f = 0; f < c.faces; ++f) {
            EXPECT_FLOAT_EQ(c.square.faces[f].y, 1.0f) << c.what << " face " << f;
            EXPECT_EQ(c.square.faces[f].x, 0.0f) << c.what;
        }
        RebuildVertexNormals(&c.square.model);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(c.square.normals[i].y, 1.0f) << c.what << " point " << i;
    }
    // A point no polygon uses keeps its normal; a set of n-sided polygons ends the work.
    Square s(kMeshTriangles, {0, 1, 2}, 1);
    s.normals[3] = {7, 7, 7};
    MESHSET sets[2] = {s.set, s.set};
    sets[0].typeMat = kMeshPolygons;
    // Both sets write to the same face array, and the triangle set comes second. Its normals
    // staying 0 shows that it was not reached.
    s.model.meshsets = sets;
    s.model.meshsetCount = 2;
    RebuildFaceNormals(&s.model);
    EXPECT_EQ(s.faces[0].y, 0.0f);
    s.model.meshsets = &s.set;
    s.model.meshsetCount = 1;
    RebuildVertexNormals(&s.model);
    EXPECT_EQ(s.normals[3].x, 7.0f);
}

TEST(AngleUtil, MorphModelRebuildsNormals) {
    Square s(kMeshQuads, {0, 1, 2, 3}, 1);
    VECTOR flat[4] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    VECTOR tilted[4] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}; // the yz plane, facing -X
    const MorphSource src{flat, tilted, 4};
    // Weight 1 puts the tilted points into the model. Edges (0, 0, 1) and (0, 1, 1) then give the
    // normal (-1, 0, 0), and since both normal arrays began as zeros, the values checked come from
    // this call.
    MorphModel(&src, &s.model, 1.0f);
    EXPECT_FLOAT_EQ(s.faces[0].x, -1.0f);
    EXPECT_FLOAT_EQ(s.normals[2].x, -1.0f);
    EXPECT_EQ(s.points[2].y, 1.0f);
}

TEST(AngleUtil, IsPointOnScreen) {
    static MATRIX buffer[4]; // the stack keeps it after the test
    hxInitMatrixStack(buffer, 4, 0);
    hxUnitMatrix(nullptr);
    // The projection spans the game area: the 640 x 480 layout at scale 1, and the 1440 x 1080 area of a
    // 1920 x 1080 screen, which must see the same.
    const ScreenSettings saved = GetScreenSettings();
    for (const float scale : {1.0f, 2.25f}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        GetScreenSettings().scaleX = scale;
        GetScreenSettings().scaleY = scale;
        const float screen[5] = {320.0f * scale, 0, 0, 320.0f * scale, 240.0f * scale};
        hxSetProjection(screen);
        TaskWork camera{};
        TaskWork work{};
        work.position = {0, 0, 100};
        CameraTaskWork = nullptr;
        // Without a camera even a point in the centre of the view counts as off screen.
        EXPECT_EQ(IsPointOnScreen(&work), 0);
        CameraTaskWork = &camera;
        // On screen when -margin <= x <= 640 + margin and -margin < y < 480 + margin, margin = 3000 /
        // distance.
        struct Case {
            // At scale 1 a point lands at x = 320 + 320 * x / z and y = 240 + 320 * y / z, so (0,
            // 80, 100) gives y 496. The margin uses the straight distance from the camera, not the
            // depth: sqrt(80² + 100²) is 128, and 3000 / 128 = 23.4.
            VECTOR p;
            int32_t on;
        } cases[] = {
            {{0, 0, 100}, 1},   // the centre
            {{100, 0, 100}, 1}, // x 640, margin 21.2
            {{110, 0, 100}, 0}, // x 672, margin 20.2
            {{0, 80, 100}, 1},  // y 496, margin 23.4
            {{0, -80, 100}, 1}, // y -16
            {{0, 90, 100}, 0},  // y 528, margin 22.3
        };
        for (const Case& c : cases) {
            work.position = c.p;
            EXPECT_EQ(IsPointOnScreen(&work), c.on) << c.p.x << " " << c.p.y;
        }
        work.position = {0, 200, 100}; // y 880: far below
        EXPECT_EQ(IsPointOnScreen(&work), 0);
        // The camera is local to this loop pass, so the global pointer must be cleared before it
        // goes out of scope.
        CameraTaskWork = nullptr;
    }
    GetScreenSettings() = saved;
}

TEST(AngleUtil, SweepWithoutLandFindsNothing) {
    VECTOR pos{1, 2, 3}, disp{0, -1, 0};
    ANGLE3 slope{5, 6, 7};
    // A miss returns 0 and leaves position, displacement and slope as they were. The displacement
    // is not added to the position, and SweepSphereOnLand also takes a null slope.
    EXPECT_EQ(SweepSphereOnLandEx(&pos, &disp, &slope, 0, 4.0f), 0);
    EXPECT_EQ(SweepSphereOnLand(&pos, &disp, nullptr, 4.0f), 0);
    EXPECT_EQ(pos.y, 2.0f);
    EXPECT_EQ(disp.y, -1.0f);
    EXPECT_EQ(slope.x, 5);
}

} // namespace
