/*
 * Checks distances, feet of perpendiculars, intersections and angle tests on small figures whose
 * answers can be worked out by hand. PLANE serves for both planes and lines: a point with either a
 * normal or a direction, which need not have length 1. The intersection functions return 0 when
 * they find a crossing and the distance when the two count as parallel.
 */
#include <gtest/gtest.h>

#include "lib3d/geometry.h"

namespace {

void ExpectVector(const VECTOR& got, const VECTOR& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.z, want.z);
}

TEST(Geometry, PointPlane) {
    // The normal has length 3, so a result not divided by that length would be three times too
    // large. The distance has no sign: 7 - 5 = 2 above and 5 + 7 = 12 below.
    const PLANE plane{{0, 5, 0}, {0, 3, 0}};
    struct Case {
        VECTOR p;
        float dist;
        VECTOR foot;
    } cases[] = {{{1, 7, 2}, 2.0f, {1, 5, 2}}, {{1, -7, 2}, 12.0f, {1, 5, 2}}};
    for (const Case& c : cases) {
        VECTOR foot;
        EXPECT_FLOAT_EQ(hxDistancePointPlane(&c.p, &plane, &foot), c.dist);
        ExpectVector(foot, c.foot);
        // The foot is optional.
        EXPECT_FLOAT_EQ(hxDistancePointPlane(&c.p, &plane, nullptr), c.dist);
    }
}

TEST(Geometry, PointLine) {
    const PLANE line{{0, 0, 0}, {2, 0, 0}};
    struct Case {
        VECTOR p;
        float dist;
    } cases[] = {{{0, 3, 0}, 3.0f}, {{0, 0.1f, 0}, 0.0f}, {{0, 0.2f, 0}, 0.2f}, {{5, 0, 4}, 4.0f}};
    for (const Case& c : cases) {
        VECTOR foot;
        EXPECT_FLOAT_EQ(hxDistancePointLine(&c.p, &line, &foot), c.dist) << c.p.y;
        ExpectVector(foot, {c.p.x, 0, 0});
    }
}

TEST(Geometry, LinePlane) {
    const PLANE ground{{0, 0, 0}, {0, 2, 0}};
    // From height 5 the line falls 1 for each step in x, so it meets the ground at x = 5.
    const PLANE down{{0, 5, 0}, {1, -1, 0}};
    VECTOR out;
    EXPECT_EQ(hxIntersectLinePlane(&down, &ground, &out), 0.0f);
    ExpectVector(out, {5, 0, 0});
    EXPECT_EQ(hxIntersectLinePlane(&down, &ground, nullptr), 0.0f);
    // Nearly level: counts as parallel and reports the distance with the foot point.
    const PLANE level{{0, 5, 0}, {1, 0.01f, 0}};
    // A true crossing would lie 500 steps back, at x = -500. The result is the height of the
    // line's own point.
    EXPECT_FLOAT_EQ(hxIntersectLinePlane(&level, &ground, &out), 5.0f);
    ExpectVector(out, {0, 0, 0});
}

TEST(Geometry, Planes) {
    const PLANE a{{1, 2, 3}, {0, 0, 1}};
    const PLANE b{{4, -1, 2}, {1, 0, 0}};
    PLANE line;
    EXPECT_EQ(hxIntersectPlanes(&a, &b, &line), 0.0f);
    // The planes are z = 3 and x = 4. The y of -1 comes from the second plane's point, and the
    // direction is the first normal crossed with the second.
    ExpectVector(line.point, {4, -1, 3});
    ExpectVector(line.normal, {0, 1, 0});

    const PLANE c{{0, 1, 0}, {0, 1, 0}};
    const PLANE d{{0, 4, 0}, {0, 2, 0.01f}};
    // Filled with 9 to show that near-parallel planes overwrite the line with zeros.
    PLANE cleared{{9, 9, 9}, {9, 9, 9}};
    EXPECT_NEAR(hxIntersectPlanes(&c, &d, &cleared), 3.0f, 1e-3f);
    ExpectVector(cleared.point, {0, 0, 0});
    ExpectVector(cleared.normal, {0, 0, 0});
}

TEST(Geometry, AngleTests) {
    struct Case {
        VECTOR a, b;
        bool parallel, perpendicular;
    } cases[] = {
        {{1, 0, 0}, {1, 0.2f, 0}, true, false}, {{1, 0, 0}, {-1, 0.3f, 0}, false, false},
        {{1, 0, 0}, {-3, 0, 0}, true, false},   {{1, 0, 0}, {0.02f, 1, 0}, false, true},
        {{0, 0, 2}, {0, 5, 0}, false, true},
    };
    for (const Case& c : cases) {
        const PLANE a{{0, 0, 0}, c.a}, b{{7, 7, 7}, c.b};
        EXPECT_EQ(hxIsParallel(&a, &b), c.parallel) << c.b.x << " " << c.b.y;
        EXPECT_EQ(hxIsPerpendicular(&a, &b), c.perpendicular) << c.b.x << " " << c.b.y;
    }
}

TEST(Geometry, Spheres) {
    struct Case {
        float distance;
        bool overlap;
    } cases[] = {{2.0f, false}, {1.99f, true}, {0.0f, true}, {3.0f, false}};
    // Both radii are 1, so at distance 2 the spheres just touch, which is not an overlap.
    for (const Case& c : cases) {
        const SPHERE a{1, 1, 1, 1}, b{1, 1 + c.distance, 1, 1};
        EXPECT_EQ(hxSpheresOverlap(&a, &b), c.overlap) << c.distance;
    }
}

} // namespace
