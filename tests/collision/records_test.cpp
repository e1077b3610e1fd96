/*
 * Checks the collision record attached to a task's work: how it is created, measured, queried,
 * switched and freed. CreateCollision gives the record its own copy of the shapes, while
 * CreateCollisionShared points it at the caller's array, which must therefore outlive the record.
 * The bounding radius is derived from the shapes, and after a shared shape is edited
 * CalcCollisionRadius has to be called to bring it up to date. World centres and axes are worked
 * out on request from the work's position and angles.
 */
#include "collisionfixture.h"

#include <cmath>

namespace {

using Records = CollisionTest;

TEST_F(Records, RadiusIsTheFarthestReachTimesOnePointOhOneOrTwentyFiveForTinyShapes) {
    struct Case {
        std::vector<CollisionShape> shapes;
        // Reach is the offset's length plus the shape's own extent. The first sphere gives 5 + 2 =
        // 7, then 7.07; the cylinder's rim is sqrt(9 + 16) = 5 away, then 5.05. With several
        // shapes the farthest counts: the capsule reaches 1 + 2 = 3, the sphere beside it only 2.
        float radius;
    } cases[] = {
        {{Shape(ShapeSphere, 2.0f, 0, 0, {0, 3, 4})}, 7.07f},
        {{Shape(ShapeSphere, 0.05f), Shape(ShapeBox, 0.01f, 0.02f, 0.03f)}, 25.0f},
        {{Shape(ShapeCylinder, 3.0f, 4.0f)}, 5.05f},
        {{Shape(ShapeCapsule, 1.0f, 2.0f), Shape(ShapeSphere, 1.0f, 0, 0, {0, 1, 0})}, 3.03f},
        {{Shape(ShapeBox, 1.0f, 2.0f, 2.0f)}, 3.03f},
    };
    for (const Case& c : cases) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        ASSERT_EQ(CreateCollision(t, c.shapes.data(), static_cast<int32_t>(c.shapes.size()), 4), 1);
        EXPECT_NEAR(t->work->collision->radius, c.radius, 1e-4f);
    }
}

TEST_F(Records, ShapeFormIsMinusOneOutsideTheRecordAndTheSixteenSlots) {
    TaskWork* w = Make({Shape(ShapeSphere, 1), Shape(ShapeBox, 1, 1, 1)}, 4, {0, 0, 0});
    EXPECT_EQ(GetCollisionShapeForm(w, 1), ShapeBox);
    // Index 2 is the first past this record's two shapes, and 16 is the first past the slots.
    for (int32_t n : {-1, 2, 16})
        EXPECT_EQ(GetCollisionShapeForm(w, n), -1) << n;
    EXPECT_EQ(GetCollisionShapeForm(nullptr, 0), -1);
    EXPECT_EQ(GetCollisionKind(w), 4);
    EXPECT_EQ(GetCollisionKind(nullptr), -1);
}

TEST_F(Records, CreationCopiesTheShapesFlagsNearTargetsAndReplacesAnEarlierRecord) {
    CollisionShape shapes[] = {Shape(ShapeSphere, 3)};
    Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    // The last argument packs the kind with option bits: 0x103 is kind 3 plus 0x100, which sets
    // CollisionNearTarget.
    ASSERT_EQ(CreateCollision(t, shapes, 1, 0x103), 1);
    CollisionInfo* first = t->work->collision;
    EXPECT_EQ(first->kind, 3);
    EXPECT_EQ(first->flags, CollisionOwnsShapes | CollisionNearTarget);
    EXPECT_EQ(first->owner, t);
    EXPECT_NE(first->shapes, shapes);
    EXPECT_EQ(first->hits[0].partnerShape, kCollisionFreeEntry);
    EXPECT_EQ(first->lastOwnShape, -1);

    // The new record starts from its own arguments, so the near-target flag is gone. The old
    // pointer is not read from here on.
    ASSERT_EQ(CreateCollision(t, shapes, 1, 4), 1);
    EXPECT_EQ(t->work->collision->flags, CollisionOwnsShapes);
    // A negative shape count is refused, as is a task created without a TaskWork to hold the
    // record.
    EXPECT_EQ(CreateCollision(t, shapes, -1, 4), 0);
    EXPECT_EQ(CreateCollision(CreateTask(0, 3, nullptr), shapes, 1, 4), 0) << "no TaskWork";
}

TEST_F(Records, ASharedArrayIsSeenLiveAndNeverFreed) {
    CollisionShape shapes[] = {Shape(ShapeSphere, 3)};
    Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    ASSERT_EQ(CreateCollisionShared(t, shapes, 1, 4), 1);
    EXPECT_EQ(t->work->collision->shapes, shapes);
    shapes[0].a = 9.0f;
    // The edit shows through the shared pointer, but the stored radius changes only with this
    // call: 9 * 1.01 = 9.09.
    CalcCollisionRadius(t->work);
    EXPECT_NEAR(t->work->collision->radius, 9.09f, 1e-4f);
    FreeTaskCollision(t);
    EXPECT_EQ(t->work->collision, nullptr);
    EXPECT_EQ(shapes[0].a, 9.0f);
    // Freeing accepts a null task, and a work whose record is already gone.
    FreeTaskCollision(nullptr);
    FreeCollision(t->work);
}

TEST_F(Records, WorldCentreTurnsTheOffsetByTheWorkAnglesUnlessTheFlagsSayOtherwise) {
    TaskWork* w = Make({Shape(ShapeSphere, 1)}, 4, {10, 20, 30});
    // A full turn is 0x10000, so this is a quarter turn.
    w->angle.y = 0x4000;
    struct Case {
        uint32_t flags;
        VECTOR expect;
    } cases[] = {
        {0, {10, 20, 29}},                   // +x turned a quarter about y points along -z
        {ShapeOffsetUnturned, {11, 20, 30}}, // added unturned
        {ShapeWorldOffset, {1, 0, 0}},       // the offset is the world position
    };
    for (const Case& c : cases) {
        CollisionShape s = Shape(ShapeSphere, 1, 0, 0, {1, 0, 0}, 0, 0, c.flags);
        VECTOR out;
        GetShapeWorldCentre(w, &s, &out);
        EXPECT_NEAR(out.x, c.expect.x, 1e-5f) << c.flags;
        EXPECT_NEAR(out.y, c.expect.y, 1e-5f) << c.flags;
        EXPECT_NEAR(out.z, c.expect.z, 1e-5f) << c.flags;
    }
    // A tube tilted a quarter about z by its own rotation lies along -x, then the work's yaw turns it to +z.
    CollisionShape tube = Shape(ShapeTube, 1, 5);
    // The tube's own rotation is applied before the work's; the other order would give a different
    // axis.
    tube.rot.z = 0x4000;
    VECTOR axis;
    GetShapeAxis(w, &tube, &axis);
    EXPECT_NEAR(axis.x, 0.0f, 1e-5f);
    EXPECT_NEAR(axis.y, 0.0f, 1e-5f);
    EXPECT_NEAR(axis.z, 1.0f, 1e-5f);
    VECTOR body;
    const CollisionShape b = PlayerBody();
    // This takes a position and no angles, so the yaw set above cannot affect the result. The
    // body's centre lies 4 above the position's height of 20.
    GetBodyCentre(&w->position, &b, &body);
    EXPECT_EQ(body.y, 24.0f);
}

TEST_F(Records, ShapeSwitchesAndTheGroundPartner) {
    TaskWork* w = Make({Shape(ShapeSphere, 1), Shape(ShapeSphere, 1)}, 0, {0, 0, 0});
    DisableCollisionShape(w, 1);
    EXPECT_EQ(GetCollisionShape(w, 1)->flags, ShapeDisabled);
    EnableCollisionShape(w, 1);
    EXPECT_EQ(GetCollisionShape(w, 1)->flags, 0u);
    SetAllCollisionShapeFlag(w->collision, ShapeDisabled, true);
    // The AND keeps the bit only if both shapes carry it, so one check proves that the whole
    // record was switched.
    EXPECT_EQ(GetCollisionShape(w, 0)->flags & GetCollisionShape(w, 1)->flags, ShapeDisabled);
    SetAllCollisionShapeFlag(nullptr, ShapeDisabled, true);
    EXPECT_EQ(GetCollisionShape(nullptr, 0), nullptr);
    EXPECT_EQ(GetGroundContactPartner(w), nullptr);
    EXPECT_EQ(GetLastContactPartner(w), nullptr);
    EXPECT_EQ(GetLastContactPartner(nullptr), nullptr);
}

} // namespace
