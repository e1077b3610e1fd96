#include "objects/pathsample.h"

#include "lib3d/trig.h"

#include <gtest/gtest.h>

namespace {

const PathPoint Points[] = {
    {0x100, 0, 10, {0, 0, 0}}, {0x300, 0, 10, {10, 0, 0}}, {0x500, 0, 0, {10, 0, 10}}};
const PathRecord Open{PathOpen, 0, 3, 20.0f, Points, nullptr};

// A square loop of side 10 on the ground.
const PathPoint SquarePoints[] = {
    {0, 0, 10, {0, 0, 0}}, {0, 0, 10, {10, 0, 0}}, {0, 0, 10, {10, 0, 10}}, {0, 0, 10, {0, 0, 10}}};
const PathRecord Square{PathLoop, 0, 4, 40.0f, SquarePoints, nullptr};

TEST(PathSample, AnOpenPathGivesItsEndsAndRefusesBeyondThem) {
    PathSample s{};
    s.distance = 0.0f;
    ASSERT_EQ(GetPathPointAtDistance(&Open, &s), 1);
    EXPECT_EQ(s.position.x, 0.0f);
    EXPECT_EQ(s.positionCopy.x, 0.0f);
    EXPECT_EQ(s.angleX, 0x100); // t = 0: the first point's own angle
    EXPECT_EQ(s.pointAngleX, 0x100);
    EXPECT_EQ(s.direction.x, 1.0f);
    s.distance = 20.0f;
    ASSERT_EQ(GetPathPointAtDistance(&Open, &s), 1);
    EXPECT_EQ(s.position.z, 10.0f); // the last point, t = 0
    EXPECT_EQ(s.pointAngleX, 0x500);
    EXPECT_EQ(s.direction.x, 0.0f); // its segment ends where it starts
    EXPECT_EQ(s.direction.z, 0.0f);
    for (float d : {-0.01f, 20.01f}) {
        PathSample outside{};
        outside.distance = d;
        outside.position = {1, 2, 3};
        outside.angleX = 77;
        EXPECT_EQ(GetPathPointAtDistance(&Open, &outside), 0);
        EXPECT_EQ(outside.position.y, 2.0f);
        EXPECT_EQ(outside.angleX, 77);
        EXPECT_EQ(outside.distance, d);
    }
    s.distance = 15.0f;
    GetPathPointAtDistance(&Open, &s);
    EXPECT_EQ(s.position.x, 10.0f);
    EXPECT_EQ(s.position.z, 5.0f);
    EXPECT_EQ(s.angleX, 0x300); // half-way from 0x200 to 0x400
    EXPECT_EQ(s.pointAngleX, 0x300);
    EXPECT_EQ(s.direction.z, 1.0f);
}

TEST(PathSample, ALoopWrapsAndTakesTheShortArcBetweenAngles) {
    const PathPoint loop[] = {{0x7F00, 0, 10, {0, 0, 0}}, {-0x7F00, 0, 10, {10, 0, 0}}};
    const PathRecord ring{PathLoop, 0, 2, 20.0f, loop, nullptr};
    PathSample s{};
    s.distance = 25.0f;
    ASSERT_EQ(GetPathPointAtDistance(&ring, &s), 1);
    EXPECT_EQ(s.distance, 5.0f);
    EXPECT_EQ(s.position.x, 5.0f);
    s.distance = -5.0f;
    GetPathPointAtDistance(&ring, &s);
    EXPECT_EQ(s.distance, 15.0f);
    EXPECT_EQ(s.position.x, 5.0f); // on the way back from the second point to the first
    s.distance = 0.0f;
    GetPathPointAtDistance(&ring, &s);
    EXPECT_EQ(s.angleX & 0xFFFF, 0x8000); // not 0: across the shorter arc
}

TEST(PathSample, TheUpVectorsFollowTheAngles) {
    // A quarter turn about x stands the up vector on +z; about z it leans to -x.
    const PathPoint tilted[] = {{0x4000, 0, 10, {0, 0, 0}}, {0x4000, 0, 0, {10, 0, 0}}};
    const PathRecord ramp{PathOpen, 0, 2, 10.0f, tilted, nullptr};
    PathSample s{};
    s.distance = 5.0f;
    ASSERT_EQ(GetPathPointAtDistance(&ramp, &s), 1);
    EXPECT_NEAR(s.up.z, 1.0f, 1e-4f);
    EXPECT_NEAR(s.pointUp.y, 0.0f, 1e-4f);
    const VECTOR lean = PathUpVector(0, 0x4000);
    EXPECT_NEAR(lean.x, -1.0f, 1e-4f);
    EXPECT_NEAR(lean.y, 0.0f, 1e-4f);
}

TEST(PathSample, DistancesToPointsSumTheLengthsFromThePointAfterTheFirst) {
    const PathPoint uneven[] = {{0, 0, 3, {0, 0, 0}}, {0, 0, 5, {3, 0, 0}}, {0, 0, 0, {8, 0, 0}}};
    const PathRecord path{PathOpen, 0, 3, 8.0f, uneven, nullptr};
    struct Case {
        uint32_t n;
        int32_t result;
        float distance;
    };
    for (const Case& c : {Case{0, 1, 0.0f}, Case{1, 1, 5.0f}, Case{2, 1, 5.0f}, Case{3, 0, -1.0f}}) {
        float d = -1.0f;
        EXPECT_EQ(GetPathDistanceToPoint(&path, c.n, &d), c.result) << c.n;
        EXPECT_EQ(d, c.distance) << c.n;
    }
}

TEST(PathSample, TheSegmentAtADistanceCountsPastTheTotal) {
    struct Case {
        float distance;
        uint32_t index;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{10.0f, 0}, Case{10.5f, 1}, Case{20.0f, 1}, Case{20.5f, 3}}) {
        uint32_t i = 99;
        EXPECT_EQ(GetPathSegmentAtDistance(&Open, c.distance, &i), 1);
        EXPECT_EQ(i, c.index) << c.distance;
    }
}

TEST(PathSample, TheNearestPointOfAPath) {
    VECTOR foot{};
    float along = 0.0f;
    const VECTOR beside{4, 0, -3};
    EXPECT_FLOAT_EQ(FindNearestPathPoint(&Open, &beside, &foot, &along), 3.0f);
    EXPECT_EQ(foot.x, 4.0f);
    EXPECT_EQ(foot.z, 0.0f);
    EXPECT_FLOAT_EQ(along, 4.0f);

    // The loop's closing segment counts; the open path's nearest point there is its first point.
    const VECTOR left{-2, 0, 6};
    EXPECT_FLOAT_EQ(FindNearestPathPoint(&Square, &left, &foot, &along), 2.0f);
    EXPECT_EQ(foot.z, 6.0f);
    EXPECT_FLOAT_EQ(along, 34.0f);

    // As near to two segments: the earlier one is kept.
    const VECTOR between{7, 0, 3};
    EXPECT_FLOAT_EQ(FindNearestPathPoint(&Open, &between, &foot, &along), 3.0f);
    EXPECT_EQ(foot.x, 7.0f);
    EXPECT_EQ(foot.z, 0.0f);
    EXPECT_FLOAT_EQ(along, 7.0f);

    // Within the snap distance of the line the distance is 0; nulls are allowed.
    const VECTOR onLine{5, 0.1f, 0};
    EXPECT_EQ(FindNearestPathPoint(&Open, &onLine, nullptr, nullptr), 0.0f);
}

TEST(PathSample, AOnePointPathHasNoSegmentToBeNear) {
    const PathPoint one[] = {{0, 0, 0, {5, 5, 5}}};
    const PathRecord single{PathOpen, 0, 1, 0.0f, one, nullptr};
    VECTOR foot{7, 7, 7};
    float along = 9.0f;
    const VECTOR p{0, 0, 0};
    EXPECT_EQ(FindNearestPathPoint(&single, &p, &foot, &along), 0.0f);
    EXPECT_EQ(foot.x, 7.0f);
    EXPECT_EQ(along, 9.0f);
}

} // namespace
