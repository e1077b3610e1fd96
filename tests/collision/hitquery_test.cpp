/*
 * Runs a pass to fill the contact lists and then asks the query functions who was hit. Some
 * queries step on to the next contact with every call and others give the first match each time,
 * so the order of the calls is part of what is tested. A large sphere of radius 50 usually plays
 * the object, with small ones placed inside it.
 */
#include "collisionfixture.h"

#include "collision/hitquery.h"

namespace {

using Hits = CollisionTest;

// The attribute is the value the keyed and angle queries look for.
CollisionShape Tagged(uint8_t attr, float r) {
    CollisionShape s = Shape(ShapeSphere, r);
    s.attr = attr;
    return s;
}

TEST_F(Hits, PlayerHitsComeInEntryOrderAndAnotherQueryRestartsThem) {
    // The players stand 40 out with radius 2, all inside the object's sphere but clear of each
    // other, so it lists these three contacts in the order they registered.
    TaskWork* o = Make({Shape(ShapeSphere, 50)}, 4, {0, 0, 0});
    TaskWork* p1 = Make({Shape(ShapeSphere, 2)}, 0, {40, 0, 0});
    TaskWork* p2 = Make({Shape(ShapeSphere, 2)}, 0, {0, 0, 40});
    TaskWork* p3 = Make({Shape(ShapeSphere, 2)}, 0, {-40, 0, 0});
    Step({p1, p2, p3, o});
    ASSERT_EQ(o->collision->hitCount, 3);
    EXPECT_EQ(GetHitPlayerWork(o), p1);
    EXPECT_EQ(GetHitPlayerWork(o), p2);
    // Asking for another kind resets the position in the list even though nothing is found, so the
    // next player query begins at p1 again instead of going on to p3.
    EXPECT_EQ(GetHitWorkKind1(o), nullptr);
    EXPECT_EQ(GetHitPlayerWork(o), p1);
    EXPECT_EQ(GetHitPlayerWork(o), p2);
    EXPECT_EQ(GetHitPlayerWork(o), p3);
    EXPECT_EQ(GetHitPlayerWork(o), nullptr);
    EXPECT_EQ(GetHitPlayerWork(o), nullptr);
    EXPECT_EQ(GetHitWorkKind4or5(p2), o);
    EXPECT_EQ(GetHitPlayerOwnerByShape(o, 0), p1->collision->owner);
    EXPECT_EQ(GetHitPlayerWorkByShape(o, 1), nullptr);
    EXPECT_EQ(IsCollisionHit(o), 1);
    EXPECT_EQ(IsCollisionPushed(o), 0);
    EXPECT_EQ(GetHitPlayerWork(nullptr), nullptr);
}

TEST_F(Hits, KeyedQueriesAlwaysAnswerTheFirstMatch) {
    TaskWork* o = Make({Shape(ShapeSphere, 50)}, 4, {0, 0, 0});
    TaskWork* p1 = Make({Tagged(5, 2)}, 0, {40, 0, 0});
    TaskWork* p2 = Make({Tagged(5, 2)}, 0, {-40, 0, 0});
    Step({p1, p2, o});
    EXPECT_EQ(GetHitWorkByPartnerShapeKind(o, 5), p1);
    // Only the low byte of the key counts: 0x105 is treated as 5.
    EXPECT_EQ(GetHitWorkByPartnerShapeKind(o, 0x105), p1);
    EXPECT_EQ(GetHitTaskByPartnerShapeKind(o, 5), p1->collision->owner);
    EXPECT_EQ(GetHitWorkByPartnerShapeKind(o, 6), nullptr);
    EXPECT_EQ(GetHitTaskByShapeAndAttr(o, 0, 5), p1->collision->owner);
    // This query does step on, so the same call now gives the second player.
    EXPECT_EQ(GetHitTaskByShapeAndAttr(o, 0, 5), p2->collision->owner);
}

TEST_F(Hits, NearestInAngleTakesTheWindowAndThenTheDistance) {
    TaskWork* o = Make({Shape(ShapeSphere, 50)}, 4, {0, 0, 0});
    TaskWork* ahead = Make({Tagged(3, 2)}, 0, {0, 0, 10});
    TaskWork* side = Make({Tagged(3, 2)}, 0, {20, 0, 0});
    TaskWork* other = Make({Tagged(4, 2)}, 0, {0, 0, -5});
    Step({ahead, side, other, o});
    // A window of 0x8000 lets in every direction. The nearer sphere at distance 10 beats the one
    // at 20, and the one at 5 drops out for its attribute, 4.
    EXPECT_EQ(GetNearestHitInAngle(o, 0, 0x8000, 3), ahead);
    EXPECT_EQ(GetNearestHitInAngle(o, 0x4000, 0, 3), side);
    // With a window of 0 the direction must match: 0x4000 is +x and 0x8000 is -z, but nothing lies
    // at 0x2000, halfway between +z and +x.
    EXPECT_EQ(GetNearestHitInAngle(o, 0x2000, 0, 3), nullptr);
    EXPECT_EQ(GetNearestHitInAngle(o, 0x8000, 0, 4), other);
}

TEST_F(Hits, PushVectorPointsFromThePartnerShapeTowardsTheFirstShape) {
    struct Case {
        CollisionShape partner;
        VECTOR expect;
    } cases[] = {
        {Shape(ShapeSphere, 2), {0, -1, 0}},
        {Shape(ShapeCylinder, 2, 2), {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SetUp();
        TaskWork* p = Make({Shape(ShapeSphere, 2)}, 0, {0, 0, 0});
        TaskWork* e = Make({c.partner}, 2, {0, 3, 0});
        Step({p, e});
        VECTOR out;
        ASSERT_TRUE(CalcHitPushVector(p, &out));
        EXPECT_NEAR(out.x, c.expect.x, 1e-6f);
        EXPECT_NEAR(out.y, c.expect.y, 1e-6f);
        EXPECT_NEAR(out.z, c.expect.z, 1e-6f);
    }
    VECTOR out;
    // No pass has run for this object, so there is no contact to take a direction from.
    EXPECT_FALSE(CalcHitPushVector(Make({Shape(ShapeSphere, 2)}, 0, {0, 0, 0}), &out));
}

} // namespace
