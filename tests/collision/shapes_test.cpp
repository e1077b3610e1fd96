/*
 * Sets up small scenes through the shared collision fixture, runs one Step over their tasks and
 * compares positions, hit counts and flags with hand-worked values. Most scenes put a sphere
 * against one other shape, offset so that the expected push lies along a single axis. The face
 * test is the exception: it calls NearestBoxFace directly and needs no tasks.
 */
#include "collisionfixture.h"

#include "collision/shapetests.h"

namespace {

using Shapes = CollisionTest;

TEST_F(Shapes, SpheresAboveEachOtherPartAlongTheFallbackDirection) {
    TaskWork* a = Make({Shape(ShapeSphere, 2, 0, 0, {0, 0, 0}, 0x0F)}, 5, {0, 3, 0});
    TaskWork* b = Make({Shape(ShapeSphere, 2, 0, 0, {0, 0, 0}, 0x0F)}, 5, {0, 0, 0});
    // The centres are 3 apart and the radii sum to 4, so the spheres overlap, but x and z are
    // equal and give no horizontal direction. The push goes 0.1 each way along z and leaves y
    // alone.
    Step({a, b});
    EXPECT_EQ(a->collision->hitCount, 1);
    EXPECT_FLOAT_EQ(a->position.z, 0.1f);
    EXPECT_FLOAT_EQ(b->position.z, -0.1f);
    EXPECT_FLOAT_EQ(a->position.y, 3.0f);
}

TEST_F(Shapes, ASphereOnACylinderLandsInTheTopFifthRestsAtTheTopAndIsPushedAsideBelow) {
    // The cylinder's top fifth spans y 3 to 5. At 5.5 the sphere's bottom is at 3.5, so its centre
    // is set to 5 + 2 = 7.
    struct Case {
        float sphereY; // radius 2 against a cylinder of radius 3 and half-height 5 at the origin
        float x;
        bool hit;
        float endY, endX;
    } cases[] = {
        {7.0f, 1.0f, false, 7.0f, 1.0f}, // bottom exactly at the top
        {5.5f, 1.0f, true, 7.0f, 1.0f},  // bottom in the top fifth: lifted onto the top
        {0.0f, 4.0f, true, 0.0f, 4.45f}, // side: 0.45 of the overlap of 1
    };
    for (const Case& c : cases) {
        // gtest calls SetUp once per test, not per table row, so each case calls it again.
        SetUp();
        TaskWork* a = Make({Shape(ShapeSphere, 2, 0, 0, {0, 0, 0}, 0)}, 5, {c.x, c.sphereY, 0});
        TaskWork* b = Make({Shape(ShapeCylinder, 3, 5, 0, {0, 0, 0}, 0x04)}, 4, {0, 0, 0});
        Step({a, b});
        EXPECT_EQ(a->collision->hitCount == 1, c.hit) << c.sphereY;
        EXPECT_NEAR(a->position.y, c.endY, 1e-5f) << c.sphereY;
        EXPECT_NEAR(a->position.x, c.endX, 1e-5f) << c.sphereY;
        EXPECT_EQ(b->position.x, 0.0f);
    }
}

TEST_F(Shapes, ASweepReportsASphereItPassedInOneStep) {
    TaskWork* sweep = Make({Shape(ShapeSweep, 1)}, 1, {0, 0, 0});
    TaskWork* ball = Make({Shape(ShapeSphere, 2)}, 2, {25, 1, 0});
    sweep->collision->shapes[0].flags |= ShapeSweepStartValid;
    sweep->collision->shapes[0].offset = {0, 0, 0};
    sweep->position = {50, 0, 0};
    sweep->collision->radius = 60.0f;
    // The path from the stored offset (0, 0, 0) to the position (50, 0, 0) passes the ball at
    // distance 1, within 1 + 2 = 3. Neither end touches it.
    Step({sweep, ball});
    EXPECT_EQ(ball->collision->hitCount, 1);
    EXPECT_EQ(sweep->position.x, 50.0f) << "a sweep moves nothing";
}

TEST_F(Shapes, NearestBoxFaceSplitsTheRectangleByItsDiagonals) {
    struct Case {
        float x, z, hx, hz;
        // Faces are 0 for -x, 1 for +x, 2 for -z and 3 for +z. For (2, 3) in a 10 by 4 rectangle,
        // 2/10 is less than 3/4, so z decides: face 3.
        int32_t face;
    } cases[] = {
        {-9, 0, 10, 4, 0}, {9, 1, 10, 4, 1},  {0, -3, 10, 4, 2}, {2, 3, 10, 4, 3},
        {-3, 2, 4, 10, 0}, {1, -9, 4, 10, 2}, {1, 9, 4, 10, 3},  {1.0f, -1.01f, 5, 5, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestBoxFace(c.x, c.z, c.hx, c.hz), c.face) << c.x << " " << c.z;
}

TEST_F(Shapes, ASphereBesideATurnedBoxLeavesThroughTheNearestFace) {
    // A box of half-extents 10, 5, 4 turned a quarter: its long side runs along world z.
    TaskWork* box = Make({Shape(ShapeBox, 10, 5, 4, {0, 0, 0}, 0x04)}, 4, {0, 0, 0});
    box->angle.y = 0x4000;
    TaskWork* ball = Make({Shape(ShapeSphere, 2)}, 5, {5, 0, 3});
    Step({box, ball});
    EXPECT_TRUE(ball->collision->flags & CollisionSide);
    // Once turned, the box reaches x = 4, so a sphere of radius 2 touches at 6. It ends 0.001
    // short of that, and z keeps its value.
    EXPECT_NEAR(ball->position.x, 5.999f, 1e-4f);
    EXPECT_NEAR(ball->position.z, 3.0f, 1e-4f);
    EXPECT_NEAR(ball->collision->pushDir.x, -1.0f, 1e-5f) << "the face's inward normal";
}

TEST_F(Shapes, ASphereDropsOntoATubeEndAndIntoACapsuleSide) {
    TaskWork* tube = Make({Shape(ShapeTube, 2, 5, 0, {0, 0, 0}, 0x04)}, 4, {0, 0, 0});
    TaskWork* ball = Make({Shape(ShapeSphere, 2)}, 5, {3, 0, 0});
    Step({tube, ball});
    // Radii 2 + 2 less the distance 3 leave an overlap of 1, of which 0.9 is applied.
    EXPECT_NEAR(ball->position.x, 3.9f, 1e-5f);
    EXPECT_TRUE(tube->collision->flags & CollisionSide);

    // Capsules are only ever the second shape of a pair: an enemy's sphere meets a set object's capsule.
    TaskWork* capsule = Make({Shape(ShapeCapsule, 2, 5, 0, {0, 0, 0}, 0x02)}, 4, {50, 0, 0});
    TaskWork* top = Make({Shape(ShapeSphere, 2)}, 3, {50, 8, 0});
    Step({capsule, top});
    // The upper cap is centred at y 5, so the distance is 3 and the overlap again 1: 8 + 0.9.
    EXPECT_NEAR(top->position.y, 8.9f, 1e-5f);
    EXPECT_TRUE(capsule->collision->flags & CollisionRestedOn);
}

} // namespace
