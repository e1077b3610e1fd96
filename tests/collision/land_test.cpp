/*
 * Builds small floors and walls and sends each kind of land query at them: ground, vertical,
 * six-way, sphere, ray and segment. Land has to be added first and then built, because the queries
 * work on the built polygon lists. The strip, dynamic land and gravity tests at other points need
 * no built land and call their functions directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/landray.h"
#include "collision/landtable.h"
#include "gameheap.h"
#include "realland.h"
#include "task.h"

namespace {

// The added land outlives a single test, so it is cleared on both sides of each one, after the
// heap and task pool have been set up afresh.
struct Land : testing::Test {
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        realland::Clear();
    }
    void TearDown() override { realland::Clear(); }
};

TEST_F(Land, GroundProbeFindsAFloor) {
    OBJECT* floor = realland::AddFloor(2.0f);
    realland::Build();
    ASSERT_NE(FindLandPolyList(floor), nullptr);
    // Collects the land around the query point, which lies 10 above the floor. The single floor
    // must come out as one entry.
    MakeLandCollisionList(0.0f, 12.0f, 0.0f, 5.0f);
    ASSERT_EQ(LandCollisionList.count, 1);
    LandGroundQuery q{};
    q.point = {0.0f, 12.0f, 0.0f};
    ASSERT_EQ(GetLandObjectGround(&q, floor), 1);
    EXPECT_EQ(q.ground.coordinate, 2.0f);
}

} // namespace
namespace {

// The vertical probe finds a floor right under the point whatever the size of its triangles (a wide water
// sheet is two triangles whose corners lie far off), and nothing beyond its reach of 220.
TEST_F(Land, VerticalProbeFindsAFloorUnderThePointOfAnySize) {
    // x is the point's offset from the middle of the floor and above its height over it. On a
    // sheet of half-width 400, x 390 is still over the floor and 410 is past its edge.
    struct Case {
        float half, x, above;
        bool found;
    };
    for (const Case& c :
         {Case{100.0f, 0.0f, 20.0f, true}, Case{400.0f, 0.0f, 20.0f, true}, Case{400.0f, 390.0f, 20.0f, true},
          Case{400.0f, 410.0f, 20.0f, false}, Case{400.0f, 0.0f, 230.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "half " << c.half << " x " << c.x << " above " << c.above);
        // Without this the floors of earlier cases would stay in the land beside the new one.
        realland::Clear();
        OBJECT* floor = realland::AddFloor(-10.0f, 1, c.half);
        realland::Build();
        LandVerticalQuery v{};
        // Heights count from the floor at -10, so 230 above puts the point at y 220, 10 beyond the
        // reach.
        v.point = {c.x, -10.0f + c.above, 0.0f};
        EXPECT_EQ(ProbeLandObjectVertical(&v, floor), c.found ? 1 : 0);
        if (c.found) {
            EXPECT_FLOAT_EQ(v.below.coordinate, -10.0f);
        }
    }
}

TEST_F(Land, VerticalWallAnswersOnlyTheSixWayProbe) {
    OBJECT* wall = realland::AddWall(-3.0f);
    realland::Build();
    LandGroundQuery g{};
    g.point = {0.0f, 0.0f, 0.0f};
    // An upright face has no height to offer, so both the ground and the vertical probe report no
    // hit although the wall is close by.
    EXPECT_EQ(GetLandObjectGround(&g, wall), 0);
    LandVerticalQuery v{};
    v.point = {0.0f, 5.0f, 0.0f};
    EXPECT_EQ(ProbeLandObjectVertical(&v, wall), 0);
    EXPECT_EQ(v.below.hit, 0u);
    EXPECT_EQ(v.below.coordinate, 225.0f); // nothing below: p.y + 220
    LandSixQuery six{};
    six.point = {0.0f, 0.0f, 0.0f};
    ASSERT_EQ(ProbeLandObject6Dir(&six, wall), 1);
    EXPECT_EQ(six.side[0].hit, 1u);
    // The side that hits gives the wall's own coordinate, -3, not the distance of 3 from the
    // point.
    EXPECT_EQ(six.side[0].coordinate, -3.0f);
    EXPECT_EQ(six.side[1].hit, 0u);
}

// A wall across z answers the six-way probe on z alone.
TEST_F(Land, AWallAcrossZAnswersTheSixWayProbeOnZ) {
    const VECTOR corners[4] = {{-100, -100, 7}, {100, -100, 7}, {-100, 100, 7}, {100, 100, 7}};
    OBJECT* wall = realland::AddQuads(corners, 1);
    realland::Build();
    LandGroundQuery g{};
    g.point = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(GetLandObjectGround(&g, wall), 0);
    LandSixQuery six{};
    six.point = {0.0f, 0.0f, 0.0f};
    ASSERT_EQ(ProbeLandObject6Dir(&six, wall), 1);
    for (int side = 0; side < 5; ++side)
        EXPECT_EQ(six.side[side].hit, 0u) << side;
    // Side 5 is the one towards +z, where the wall stands at 7; the other five must stay empty.
    EXPECT_EQ(six.side[5].hit, 1u);
    EXPECT_EQ(six.side[5].coordinate, 7.0f);
}

struct StripSink {
    std::vector<int> order;
    const VECTOR* base;
};

TEST_F(Land, StripWindingAlternates) {
    // Each point's x equals its index, so the order collected by the sink reads directly as vertex
    // numbers.
    VECTOR points[5] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    // The low bits of the first word give the strip's length, 5 vertices and so 3 triangles. Its
    // top bit reverses the starting winding: the first triangle comes out as 0, 2, 1, the second
    // as 1, 2, 3 and the third reversed again as 2, 4, 3.
    int16_t indices[6] = {int16_t(0x8005), 0, 1, 2, 3, 4};
    MESHSET set{kMeshStrips, 1, indices, nullptr, nullptr, nullptr, nullptr, nullptr};
    MODEL model{points, nullptr, 5, &set, nullptr, 1, 0, {0, 0, 0}, 1.0f};
    StripSink sink{{}, points};
    CutModelTriangles(
        &model, points,
        [](void* ctx, const VECTOR& a, const VECTOR& b, const VECTOR& c, uint32_t) {
            auto* s = static_cast<StripSink*>(ctx);
            for (const VECTOR* v : {&a, &b, &c})
                s->order.push_back(int(v->x));
            return true;
        },
        &sink);
    EXPECT_EQ(sink.order, (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 4, 3}));
}

TEST_F(Land, SphereRestingOnAFloorIsPushedOut) {
    realland::AddFloor(0.0f);
    realland::Build();
    LandSphereQuery q{};
    q.radius = 5.0f;
    // The centre is 3 above the floor with a radius of 5, so the sphere starts 2 deep and is
    // moving further down. It must end with its centre one radius up, at y 5.
    q.centre = {10.0f, 3.0f, 10.0f};
    q.motion = {0.0f, -1.0f, 0.0f};
    ASSERT_GT(GatherLandPolygons(&q), 0);
    ASSERT_EQ(LandCollisionList.count, 1);
    ASSERT_EQ(CollideSphereLandObject(&q, LandCollisionList.entries[0].object), 1);
    EXPECT_NEAR(q.hitCentre.y, 5.0f, 1e-4f);
    EXPECT_NEAR(q.normal.y, 1.0f, 1e-5f);
    // A motion that is not finite still ends.
    q.motion = {0.0f, -std::numeric_limits<float>::infinity(), 0.0f};
    // The polygons are gathered again because the motion belongs to the query. No result is
    // checked; returning from both calls is the test.
    GatherLandPolygons(&q);
    CollideSphereLandObject(&q, LandCollisionList.entries[0].object);
}

TEST_F(Land, RaysSeeFrontFacesAndDoubleSidedBacks) {
    struct Case {
        uint32_t material;
        float fromY, dirY;
        uint32_t hit;
    };
    // The floor faces up. From above it is hit with no flag, from below only when the material is
    // marked double-sided.
    const Case cases[] = {{0, 50.0f, -1.0f, 1}, {0, -50.0f, 1.0f, 0}, {kLandDoubleSided, -50.0f, 1.0f, 1}};
    for (const Case& c : cases) {
        realland::Clear();
        realland::AddFloor(0.0f, 1, 100.0f, 0.0f, 0.0f, c.material);
        realland::Build();
        for (float length : {0.0f, 1000.0f}) { // both cast 400
            LandRayQuery r{};
            r.length = length;
            r.origin = {10.0f, c.fromY, 10.0f};
            r.direction = {0.0f, c.dirY, 0.0f};
            EXPECT_EQ(RayCastLand(&r), int32_t(c.hit)) << length;
            // The cast writes the length it really used back into the query, replacing both 0 and
            // 1000.
            EXPECT_EQ(r.length, 400.0f) << length;
            if (c.hit) {
                EXPECT_NEAR(r.distance, 50.0f, 1e-3f);
            }
        }
    }
    LandSegmentQuery s{};
    s.start = {10.0f, 50.0f, 20.0f};
    // The segment is a full offset and not a unit direction. From y 50 it ends exactly on the
    // floor, which still counts as a hit, with t at 1. The second one starts below the floor and
    // leads away from it.
    s.segment = {0.0f, -50.0f, 0.0f};
    EXPECT_NE(CastRayOnLand(&s, nullptr), nullptr);
    EXPECT_EQ(s.t, 1.0f);
    s.start = {10.0f, -1.0f, 20.0f};
    s.segment = {0.0f, -50.0f, 0.0f};
    EXPECT_EQ(CastRayOnLand(&s, nullptr), nullptr);
}

TEST_F(Land, DynamicLandPoolAndRotatedFlag) {
    OBJECT* a = AllocDynamicLand();
    OBJECT* b = AllocDynamicLand();
    EXPECT_EQ(b + 1, a); // record 255, then 254
    struct Case {
        float centre;
        int32_t angle;
        bool rotated;
    };
    // Two things must hold for the flag: a model centre at least 15 from the origin and a real
    // rotation. 14.9 falls just short, and 0x10000 is a whole turn, which leaves the node as it
    // was.
    const Case cases[] = {{14.9f, 0x10, false}, {15.0f, 0x10, true}, {15.0f, 0x10000, false}};
    for (const Case& c : cases) {
        // Clearing first makes the new entry number 0 and keeps the count at 1 in every case.
        ClearDynamicLandList();
        MODEL m{};
        m.centre = {c.centre, 0.0f, 0.0f};
        OBJECT node{};
        node.model = &m;
        node.ang.y = c.angle;
        AddDynamicLand(1, nullptr, &node);
        ASSERT_EQ(GetDynamicLandCount(), 1);
        EXPECT_EQ((GetDynamicLandEntries()[0].flags & kLandRotated) != 0, c.rotated);
    }
    FreeDynamicLand(a);
    // The freed record is handed out again, ahead of those that have not been used yet.
    EXPECT_EQ(AllocDynamicLand(), a);
}

TEST_F(Land, GravityFromAngles) {
    // 0x4000 is a quarter turn. About x it swings the downward vector to -z, and about z to +x.
    SetGravityFromAngles(0x4000, 0);
    EXPECT_NEAR(GravityVector.x, 0.0f, 1e-6f);
    EXPECT_NEAR(GravityVector.y, 0.0f, 1e-6f);
    EXPECT_NEAR(GravityVector.z, -1.0f, 1e-6f);
    EXPECT_EQ(GravityAngleX, 0x4000);
    // The angles are absolute: applied on top of the previous call, a turn about z would have left
    // the vector at -z.
    SetGravityFromAngles(0, 0x4000);
    EXPECT_NEAR(GravityVector.x, 1.0f, 1e-6f);
    EXPECT_EQ(GravityAngleZ, 0x4000);
    // Gravity is global, so this also puts it back to straight down for whatever runs next.
    ResetGravity();
    EXPECT_EQ(GravityVector.y, -1.0f);
}

} // namespace
