/*
 * Turns placed tasks into collision volumes whose size comes from the task's scale, and runs a box
 * that takes players and the camera out of water. The solid and marker execs differ in shape, kind
 * and range check, and share RunVolume, which creates the shape in one frame and registers it in
 * the following ones. The water box creates no collision; it tests positions itself and changes
 * player and camera state directly. The arena wall has its own exec, without a mode or a range
 * check.
 */
#include "objects/volumes.h"
#include "objects/arena.h"

#include <cmath>

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "lib3d/matrix.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr float kArenaMargin = 10.0f;
constexpr int32_t kArenaKind = 8;

enum : uint8_t { kVolumeSetUp = 0, kVolumeActive = 1 };

constexpr uint32_t kSolidKind = 4;
constexpr uint32_t kWallKind = 8;
constexpr float kSizeMargin = 10.0f;
// 3000 units, squared.
constexpr float kPlaneRangeSq = 9000000.0f;
constexpr uint32_t kInWaterBits = 0x2 | 0x400000;
constexpr float kCameraProbeRadius = 10.0f;

// The sizes passed in are replaced at set-up by SizeCollisionVolume; the form and the other values
// stay.
constexpr CollisionShape Solid(uint8_t form, float a, float b, float c, uint32_t flags = 0) {
    return CollisionShape{0, form, 0x77, 0xE0, flags, {0, 0, 0}, a, b, c, 0, {0, 0, 0}};
}
constexpr CollisionShape Marker() {
    return CollisionShape{0, ShapeBox, 0x70, 0x00, 0, {0, 0, 0}, 40.0f, 30.0f, 10.0f, 0, {0, 0, 0}};
}

const CollisionShape kSphere = Solid(ShapeSphere, 10.0f, 10.0f, 10.0f);
const CollisionShape kCylinder = Solid(ShapeCylinder, 10.0f, 10.0f, 10.0f);
const CollisionShape kCube = Solid(ShapeBox, 40.0f, 30.0f, 10.0f, 0x2000);
const CollisionShape kWall = Solid(ShapeSoftWall, 40.0f, 30.0f, 10.0f);
const CollisionShape kPlane = Solid(ShapeRingWall, 60.0f, 1.0f, 10.0f);
const CollisionShape kMarker = Marker();

// When CreateCollision fails the mode stays at set-up, so the next frame tries again. Any mode
// other than the two known ones goes back to set-up.
void RunVolume(Task* task, bool removed, const CollisionShape& shape, uint32_t kind, uint8_t id) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kVolumeSetUp:
        if (removed) return;
        if (CreateCollision(task, &shape, 1, kind) == 0) return;
        SizeCollisionVolume(w);
        // An id of 0 means that the id the task already has is kept.
        if (id != 0) w->id = id;
        w->mode = kVolumeActive;
        break;
    case kVolumeActive:
        RegisterCollision(w);
        break;
    default:
        w->mode = kVolumeSetUp;
        break;
    }
}

// A volume reported out of range still goes through RunVolume, where this stops set-up but not the
// registration of an active shape. MarkerVolume returns at once instead.
void SolidVolume(Task* task, const CollisionShape& shape, uint32_t kind) {
    const bool removed = CheckRangeOut(task) != 0;
    RunVolume(task, removed, shape, kind, 0);
}

void MarkerVolume(Task* task, uint8_t id) {
    if (CheckRangeOut(task)) return;
    RunVolume(task, false, kMarker, kSolidKind, id);
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

} // namespace

void CollisionSphereExec(Task* task) {
    SolidVolume(task, kSphere, kSolidKind);
}
void CollisionCylinderExec(Task* task) {
    SolidVolume(task, kCylinder, kSolidKind);
}
void CollisionCubeExec(Task* task) {
    SolidVolume(task, kCube, kSolidKind);
}
void CollisionWallExec(Task* task) {
    SolidVolume(task, kWall, kWallKind);
}
void OttottoVolumeExec(Task* task) {
    MarkerVolume(task, kLedgeMarkerId);
}
void WaterJumpVolumeExec(Task* task) {
    MarkerVolume(task, kWaterJumpMarkerId);
}

void CollisionPlaneExec(Task* task) {
    const bool removed = CheckRangeOutDist(task, kPlaneRangeSq) != 0;
    RunVolume(task, removed, kPlane, kWallKind, 0);
}

void NoWaterVolumeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kVolumeSetUp) {
        // The first frame only leaves set-up; testing starts on the next.
        w->mode = kVolumeActive;
        return;
    }
    if (w->mode != kVolumeActive) {
        w->mode = kVolumeSetUp;
        return;
    }
    for (int32_t n = 1; n >= 0; --n) {
        const TaskWork* p = PlayerTaskWorks[n];
        PlayerWork* pw = PlayerWorks[n];
        // The test reads the first shape, so a player without one is passed over.
        if (p == nullptr || pw == nullptr || p->collision == nullptr || p->collision->shapeCount < 1)
            continue;
        if (IsSphereInVolumeBox(&p->collision->shapes[0], w)) pw->ground.aboveFlags &= ~kInWaterBits;
    }
    if (const TaskWork* cam = CameraTaskWork) {
        CollisionShape probe{};
        probe.form = ShapeSphere;
        probe.offset = cam->position;
        // The camera is tested as a sphere of radius 10; of the probe, only the offset and a are
        // read.
        probe.a = probe.b = probe.c = kCameraProbeRadius;
        if (IsSphereInVolumeBox(&probe, w)) Camera.skipWater = 1;
    }
}

// A scale of 50 gives a size of 60. The collision's radius is recalculated last because it depends
// on the sizes just written.
void SizeCollisionVolume(TaskWork* w) {
    if (w == nullptr || w->collision == nullptr || w->collision->shapeCount < 1) return;
    CollisionShape& s = w->collision->shapes[0];
    s.a = w->scale.x + kSizeMargin;
    s.b = w->scale.y + kSizeMargin;
    s.c = w->scale.z + kSizeMargin;
    CalcCollisionRadiusFromInfo(w->collision);
}

int32_t IsSphereInVolumeBox(const CollisionShape* probe, const TaskWork* volume) {
    const float r = probe->a;
    VECTOR d{probe->offset.x - volume->position.x, probe->offset.y - volume->position.y,
             probe->offset.z - volume->position.z};
    // A cheap rejection before the rotation: with a scale of (30, 40, 0) the corner is 50 away, so
    // a probe of radius 10 whose centre is more than 60 off cannot touch.
    if (Length(d) > Length(volume->scale) + r) return 0;
    // Into the volume's frame: the inverse of its z, x, y turn.
    MATRIX m;
    hxUnitMatrix(&m);
    if (volume->angle.y) hxRotateY(&m, -volume->angle.y);
    if (volume->angle.x) hxRotateX(&m, -volume->angle.x);
    if (volume->angle.z) hxRotateZ(&m, -volume->angle.z);
    hxTransformPoint(&m, &d, &d);
    // The absolute value keeps -half to half a real range when a scale is negative.
    const float half[3] = {std::fabs(volume->scale.x), std::fabs(volume->scale.y),
                           std::fabs(volume->scale.z)};
    const float at[3] = {d.x + r, d.y + r, d.z + r};
    for (int i = 0; i < 3; ++i)
        if (at[i] < -half[i] || at[i] > half[i]) return 0;
    return 1;
}

// The fight arena's boundary: one ring wall of kind 8 whose sizes are the scale + 10, registered every
// frame for as long as the fight keeps the task.
void ArenaBoundaryExec(Task* task) {
    TaskWork* w = task->work;
    // The scale is read once, at creation, so later changes do not resize the wall. A failed
    // creation is tried again next frame. Unlike the volumes above, the wall is registered in the
    // same frame that creates it.
    if (w->collision == nullptr) {
        const CollisionShape wall{0,
                                  ShapeRingWall,
                                  0x07,
                                  0,
                                  0,
                                  {0, 0, 0},
                                  w->scale.x + kArenaMargin,
                                  w->scale.y + kArenaMargin,
                                  w->scale.z + kArenaMargin,
                                  0,
                                  {0, 0, 0}};
        if (CreateCollision(task, &wall, 1, kArenaKind) == 0) return;
    }
    RegisterCollision(w);
}
