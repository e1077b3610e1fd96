// Collision volumes: sizes from the parameters, the marker id bytes, the box test of the no-water
// volume and its clearing of the players' water bits.
#include "collision/camerastate.h"
#include "objectfixture.h"
#include "objects/volumes.h"

#include <gtest/gtest.h>

namespace {

class Volumes : public ObjectTest {};

TEST_F(Volumes, SizesAreTheParametersPlusTenOfTheKindAndForm) {
    struct Case {
        TaskFunc exec;
        uint8_t form;
        uint16_t kind;
        uint8_t id;
    };
    // In this table both wall forms carry kind 8 and the other shapes kind 4; only the two volumes
    // with ids 12 and 13 set a nonzero id.
    const Case cases[] = {
        {CollisionSphereExec, ShapeSphere, 4, 0}, {CollisionCylinderExec, ShapeCylinder, 4, 0},
        {CollisionCubeExec, ShapeBox, 4, 0},      {CollisionWallExec, ShapeSoftWall, 8, 0},
        {OttottoVolumeExec, ShapeBox, 4, 12},     {WaterJumpVolumeExec, ShapeBox, 4, 13},
        {CollisionPlaneExec, ShapeRingWall, 8, 0}};
    MakePlayer(0, 0, {0, 0, 200});
    for (const Case& c : cases) {
        Task* zero = Spawn(c.exec, {0, 0, 0});
        // With parameters 5, 20 and 1 the sizes become 15, 30 and 11, while zero parameters leave
        // the base size of 10 on each axis.
        Task* sized = Spawn(c.exec, {0, 0, 0}, {5, 20, 1});
        Step();
        ASSERT_NE(zero->work->collision, nullptr);
        const CollisionShape* s = GetCollisionShape(zero->work, 0);
        EXPECT_EQ(s->form, c.form);
        EXPECT_EQ(zero->work->collision->kind, c.kind);
        EXPECT_EQ(zero->work->id, c.id);
        EXPECT_EQ(s->a, 10.0f);
        EXPECT_EQ(s->b, 10.0f);
        EXPECT_EQ(s->c, 10.0f);
        const CollisionShape* t = GetCollisionShape(sized->work, 0);
        EXPECT_EQ(t->a, 15.0f);
        EXPECT_EQ(t->b, 30.0f);
        EXPECT_EQ(t->c, 11.0f);
        EXPECT_EQ(zero->work->mode, 1);
    }
}

TEST_F(Volumes, SphereInVolumeBoxAddsTheRadiusOnEveryAxis) {
    TaskWork box{};
    box.position = {100, 0, 0};
    box.scale = {10, 10, 10};
    struct Case {
        VECTOR centre;
        float radius;
        int32_t inside;
    };
    // The radius is added to the signed offset from the box centre before comparing with the half
    // size. At x 109 with radius 2 that gives 9 + 2 = 11, outside 10; at x 89 with radius 1 it
    // gives -11 + 1 = -10, still inside, and x 88 gives -11, outside.
    const Case cases[] = {
        {{100, 0, 0}, 1, 1}, {{108, 0, 0}, 2, 1}, {{109, 0, 0}, 2, 0},
        {{89, 0, 0}, 1, 1},  {{88, 0, 0}, 1, 0},  {{100, 0, 130}, 1, 0},
    };
    for (const Case& c : cases) {
        CollisionShape probe{};
        probe.offset = c.centre;
        probe.a = c.radius;
        EXPECT_EQ(IsSphereInVolumeBox(&probe, &box), c.inside) << c.centre.x << "," << c.centre.z;
    }
    // Turned a quarter about y, the long side lies along x.
    box.scale = {2, 10, 40};
    // A full turn is 0x10000. After the quarter turn an offset of 30 along x is measured against
    // the half size of 40 and passes, while 30 along z meets the half size of 2 and fails.
    box.angle.y = 0x4000;
    CollisionShape probe{};
    probe.offset = {130, 0, 0};
    probe.a = 1;
    EXPECT_EQ(IsSphereInVolumeBox(&probe, &box), 1);
    probe.offset = {100, 0, 30};
    EXPECT_EQ(IsSphereInVolumeBox(&probe, &box), 0);
}

TEST_F(Volumes, NoWaterClearsTheWaterBitsOfPlayersInsideAndHoldsTheCamera) {
    // Players keep their body's world centre in the shape's offset.
    TaskWork* inside = MakePlayer(0, 0, {0, 0, 0});
    TaskWork* outside = MakePlayer(1, 0, {200, 0, 0});
    inside->collision->shapes[0].offset = {0, 5, 0};
    outside->collision->shapes[0].offset = {200, 5, 0};
    // Bit 0x1 stands beside the water bits 0x400002 to show that the volume clears just those and
    // leaves the other bit alone.
    PlayerWorks[0]->ground.aboveFlags = 0x400002 | 0x1;
    PlayerWorks[1]->ground.aboveFlags = 0x400002;
    TaskWork camera{};
    camera.position = {0, 5, 0};
    CameraTaskWork = &camera;
    // Cleared first so that the 1 expected below comes from the volume, which has the camera
    // inside it.
    Camera.skipWater = 0;
    Spawn(NoWaterVolumeExec, {0, 0, 0}, {50, 50, 50});
    Step(2);
    EXPECT_EQ(PlayerWorks[0]->ground.aboveFlags, 0x1u);
    EXPECT_EQ(PlayerWorks[1]->ground.aboveFlags, 0x400002u) << "it never sets them";
    EXPECT_EQ(Camera.skipWater, 1);
}

} // namespace
