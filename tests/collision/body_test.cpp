/*
 * Runs single collision steps on small sets of bodies, boxes and walls, and checks where the
 * bodies end up and what contact is recorded. Each case makes its objects, optionally gives a body
 * a previous position through the history, and passes them all to Step. Positions, flags and hit
 * records are then read back from the same objects. Loops over cases call SetUp again so that
 * nothing made for one case takes part in the next.
 */
#include "collisionfixture.h"

#include <cmath>

namespace {

using Bodies = CollisionTest;

CollisionShape Block(uint8_t form, float a, float b, float c, uint8_t push = 0x77) {
    return Shape(form, a, b, c, {0, 0, 0}, push);
}

TEST_F(Bodies, ABodyFallingThirtyUnitsInOneStepLandsOnAThinBoxAndTheHistoryKeepsIt) {
    for (bool history : {true, false}) {
        SetUp();
        TaskWork* body = Make({PlayerBody()}, 0, {0, -5, 0});
        // The history tells the step that the body came from y 25, so the path is swept down to -5
        // and meets the top of the box. Without it only the end point is known.
        if (history) testhistory::Set(0, body, {0, 25, 0}, {0, -5, 0});
        TaskWork* box = Make({Block(ShapeBox, 10, 2, 10)}, 4, {0, 0, 0});
        Step({body, box});
        if (history) {
            // The box reaches up to y 2, and the body is left 0.01 below the top.
            EXPECT_FLOAT_EQ(body->position.y, 1.99f);
            EXPECT_TRUE(body->flags & CollisionWorkStanding);
            EXPECT_TRUE(body->collision->flags & CollisionRestsOn);
            EXPECT_TRUE(box->flags & CollisionWorkTouchedAbove);
            EXPECT_EQ(testhistory::Current(0).y, body->position.y);
        } else {
            // Seen only where it ended, the body is inside the box and pushed out of its side.
            EXPECT_FLOAT_EQ(body->position.y, -5.0f);
            EXPECT_TRUE(body->collision->flags & CollisionSide);
        }
        EXPECT_EQ(box->position.y, 0.0f);
    }
}

TEST_F(Bodies, ATeleportOrANonFinitePreviousPositionStillEndsInOneBoundedSweep) {
    // A huge start and NaN must both end as an ordinary landing; NaN fails every comparison, so a
    // plain distance limit would not catch it.
    for (float from : {1e9f, NAN}) {
        SetUp();
        TaskWork* body = Make({PlayerBody()}, 0, {0, -1, 0});
        testhistory::Set(0, body, {0, from, 0}, {0, -1, 0});
        TaskWork* box = Make({Block(ShapeBox, 10, 2, 10)}, 4, {0, 0, 0});
        Step({body, box});
        EXPECT_FLOAT_EQ(body->position.y, 1.99f) << from;
    }
}

TEST_F(Bodies, BodiesPushEachOtherByTheirPushBytesExceptCharactersZeroAndTwo) {
    struct Case {
        uint32_t charA, charB;
        uint8_t pushA, pushB;
        float endA, endB;
    } cases[] = {
        {0, 2, 0x07, 0x07, 0.0f, 5.0f},
        {2, 0, 0x07, 0x07, 0.0f, 5.0f},
        {3, 5, 0x07, 0x07, -1.47f, 6.47f}, // 0.49 of the overlap of 3 each
        {3, 5, 0x06, 0x06, 0.0f, 5.0f},    // 0x06 pushes no body
    };
    for (const Case& c : cases) {
        SetUp();
        // The low byte tells the two bodies apart and the character number sits above it; the
        // shift binds before the or, so body 1 with character 5 gives 0x501.
        TaskWork* a = Make({PlayerBody(c.pushA)}, 0, {0, 0, 0}, 0 | c.charA << 8);
        TaskWork* b = Make({PlayerBody(c.pushB)}, 0, {5, 0, 0}, 1 | c.charB << 8);
        Step({a, b});
        // The contact and its direction are recorded even in the cases where neither body is
        // moved.
        EXPECT_EQ(a->collision->hitCount, 1);
        EXPECT_FLOAT_EQ(a->collision->pushDir.x, -1.0f);
        EXPECT_NEAR(a->position.x, c.endA, 1e-5f) << c.charA << " " << c.charB;
        EXPECT_NEAR(b->position.x, c.endB, 1e-5f) << c.charA << " " << c.charB;
    }
}

TEST_F(Bodies, ASoftWallEasesABodyAwayAndSnapsOneJustBehindItsFace) {
    struct Case {
        // At 49 the body is eased out by 0.3; just behind the face, at -0.1, it is set to 4.1 in
        // front in one step. At -1 it is too far behind, and at 60 too far in front, to be
        // touched.
        float z, endZ;
    } cases[] = {{49.0f, 49.3f}, {-0.1f, 4.1f}, {-1.0f, -1.0f}, {60.0f, 60.0f}};
    for (const Case& c : cases) {
        SetUp();
        TaskWork* body = Make({PlayerBody()}, 0, {0, 0, c.z});
        TaskWork* wall = Make({Shape(ShapeSoftWall, 20, 20)}, 8, {0, 0, 0});
        SetCollisionRadius(wall->collision, 100.0f);
        Step({body, wall});
        EXPECT_NEAR(body->position.z, c.endZ, 1e-4f) << c.z;
        EXPECT_EQ(body->collision->hitCount, 0) << "volumes record nothing";
    }
}

TEST_F(Bodies, ARingWallKeepsABodyInside) {
    TaskWork* body = Make({PlayerBody()}, 0, {30, 0, 0});
    TaskWork* ring = Make({Shape(ShapeRingWall, 20)}, 8, {0, 0, 0});
    SetCollisionRadius(ring->collision, 100.0f);
    Step({body, ring});
    // One step takes back 0.7 of the excess of 14.1, so the body goes from 30 to 20.13 and is
    // eased in, not snapped.
    EXPECT_NEAR(body->position.x, 30.0f - 14.1f * 0.7f, 1e-4f);
}

TEST_F(Bodies, ABodyRestingOnAnAlignedBoxEndsWithItsFeetJustBelowTheTop) {
    TaskWork* body = Make({PlayerBody()}, 0, {1, 1.5f, 2});
    TaskWork* box = Make({Block(ShapeAlignedBox, 10, 2, 10, 0x01)}, 2, {0, 0, 0});
    // Repeated steps must neither sink the body nor lift it off: it stays 0.001 below the top at
    // 2, and contact is found anew in each step.
    for (int step = 0; step < 3; ++step) {
        Step({body, box});
        EXPECT_NEAR(body->position.y, 1.999f, 1e-5f) << step;
        EXPECT_TRUE(body->collision->flags & CollisionRestsOn);
        EXPECT_EQ(body->collision->hits[0].landing & 1, 1);
    }
}

TEST_F(Bodies, ABodyLandsOnASolidCylinderAndTheGroundPartnerNamesIt) {
    TaskWork* body = Make({PlayerBody()}, 0, {0, 4.5f, 0});
    TaskWork* post = Make({Block(ShapeCylinder, 3, 5, 0, 0x01)}, 4, {0, 0, 0});
    Step({body, post});
    EXPECT_FLOAT_EQ(body->position.y, 4.99f);
    EXPECT_EQ(GetGroundContactPartner(body), post->collision->owner);
    // The relation goes one way: the body rests on the post, while the post rests on nothing and
    // gets null.
    EXPECT_EQ(GetGroundContactPartner(post), nullptr);
    EXPECT_EQ(GetLastContactPartner(body), post->collision->owner);
}

} // namespace
