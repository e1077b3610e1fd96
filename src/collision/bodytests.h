// Tests in which a body shape (form 7: radius a, half-height b, foot radius c, feet at the work's
// position) is the first shape A: landing on solid objects and slopes, head bumps, sliding along box
// sides, swept along the player's position history so that fast bodies do not tunnel, and the invisible
// volumes (soft walls and ring walls) that only players feel.
//
// A sweep takes 2.5-unit samples from the previous position to the current one, at most
// BodySweepMaxSamples of them; a step that is not finite counts as standing still.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct TaskWork;
struct CollisionInfo;
struct CollisionShape;

inline constexpr int32_t BodySweepMaxSamples = 64;

// The dispatch for the first shape of a kind-0 record against a kind-4 or kind-5 shape, by B's form.
void CollideBodyShape(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);

void CollideBodyBody(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideBodySolidCylinder(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB,
                              CollisionShape* shapeB);
void CollideBodyBox(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideBodyTube(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideBodySlope(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideBodyAlignedBox(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideBodySoftWall(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideBodyRingWall(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);

// The position one step back from the history of the player in the work's player number when the record
// is of kind 0 (the current position when the history has no entry), else the current position.
void GetBodyPrevPosition(const TaskWork* work, const CollisionInfo* info, VECTOR* out);
// Writes the position into that history's current entry when the record is of kind 0.
void StoreBodyPosition(const TaskWork* work, const CollisionInfo* info, const VECTOR* pos);
