// Loose-object physics shared by items, debris, pickable objects and garden toys: gravity while
// airborne, friction on the ground, a capped fall speed and a sphere swept through the land to land on
// floors and stop at walls. Also the end-of-frame clearing of contact bits and pushes that every
// colliding object calls, and small flag setters. Deterministic: no clock, no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct MotionWork;

// TaskWork flag of objects that land only on floors (walls stop them without landing).
constexpr uint16_t kObjFloorOnly = 0x0002;

// Sets up physics type 4 to 7 (weight, the type's value in MotionWork word 6, flags, id := type) and
// returns 1; 0 with nothing changed for a null MotionWork or another type.
int32_t InitMoveObject(TaskWork* work, MotionWork* motion, int32_t type);

// One frame of the small-sphere physics (radius 2.5), then collision registration and
// ClearObjectHitFlags. An object under outside control (flag 0x1000) only loses its ground flag.
void UpdateObjectPhysics(Task* task);

// The large-sphere variant (radius 5, stronger air drag); objects on the ground do not sweep while
// further logic steps of the display frame are pending.
void UpdateObjectPhysicsLarge(Task* task);

// Clears the work's contact bits 0x8, 0x10 and 0x20 and, when a MotionWork is given, its push.
void ClearObjectHitFlags(TaskWork* work, MotionWork* motion);

// RegisterCollision of the task's work, then ClearObjectHitFlags with its MotionWork.
void RegisterCollisionAndClearHits(Task* task);

// Turns the vector in place by the work's angles: Z, then X, then Y (zero angles skipped), as a
// direction.
void RotateByTaskAngles(const TaskWork* work, VECTOR* v);

// OR 0x4000, 0x8000, 0x6000 or 0xA000 into the task's TaskWork flags.
void TaskWorkSetFlags4000(Task* task);
void TaskWorkSetFlags8000(Task* task);
void TaskWorkSetFlags6000(Task* task);
void TaskWorkSetFlagsA000(Task* task);
