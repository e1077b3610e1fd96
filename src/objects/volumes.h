// Collision volumes: invisible set objects that shape play. Solid spheres, cylinders, boxes and walls
// ("C SPHERE", "C CYLINDER", "C CUBE", "C WALL" and their long names), ledge markers that stop a
// grounded runner ("C OTTOTTO", id byte 12), the marker where character 7 can jump out of the water
// ("DUNMOWJUMP", id byte 13), boxes inside which water does not count ("C NOT UNDER WATER", "NO WATER")
// and the collision plane the player core creates. The SetEntry parameters plus 10 are the sizes.
// Nothing is drawn. No clock, no random numbers. Game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct CollisionShape;

// Id bytes the players look at.
inline constexpr uint8_t kLedgeMarkerId = 12;
inline constexpr uint8_t kWaterJumpMarkerId = 13;

// The volumes' loaders, which are also their execs.
void CollisionSphereExec(Task* task);
void CollisionCylinderExec(Task* task);
void CollisionCubeExec(Task* task);
void CollisionWallExec(Task* task);
void OttottoVolumeExec(Task* task);
void WaterJumpVolumeExec(Task* task);
void NoWaterVolumeExec(Task* task);
// The plane (created by the player core with its position and scale set); ranges out at 3000 units.
void CollisionPlaneExec(Task* task);

// The shape's sizes from the work's scale (each + 10), then the record's broad-phase radius.
void SizeCollisionVolume(TaskWork* work);
// 1 when the probe sphere (its stored centre, radius its first size) lies in the volume's box (the
// volume's scale as half sizes, in its own frame), else 0.
int32_t IsSphereInVolumeBox(const CollisionShape* probe, const TaskWork* volume);
