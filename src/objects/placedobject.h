// Routines placed objects share on top of the matrix stack and the model-tree drawing: drawing a tree
// at a task's position and angles, objects acting as moving ground (their land node, transform, entry
// and removal), the player-near flag, a bounce step for loose point objects and an in-place shuffle.
// The drawing routines do nothing while draws are skipped. Game thread only; the shuffle uses the
// game's random generator.
#pragma once
#include <cstddef>
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct TaskWork3Block;
struct CollisionShape;

// A shape list as the objects keep it.
struct CollisionShapeList {
    const CollisionShape* shapes;
    int32_t count;
};

// Push; translate by the work's position; RotateAnglesZXY by its angles; the list (null: the level's
// object list) current; draw the tree; pop. Returns 0.
int32_t DrawObjectAtWork(const OBJECT* object, const TaskWork* work, TEXLIST* list);

// The same rotating about Z, then Y, then X, then scaling uniformly.
int32_t DrawObjectAtWorkScaled(const OBJECT* object, const TaskWork* work, float scale, TEXLIST* list);

// SetTexList with the list, or the level's object texture list when null.
void SetTexListOrLevel(TEXLIST* list);

// The current matrix rotated about Z, then X, then Y, each only when its angle is not 0.
void RotateAnglesZXY(const ANGLE3* angles);

// The same about Y, then X, then Z.
void RotateAnglesYXZ(const ANGLE3* angles);

// About Y by the triple's y angle unless it is 0.
void hxRotateYOptional(const ANGLE3* angles);

// All three axes by s.
void hxScaleUniform(float s);

// A node of the dynamic-land pool with the template's flags (bits 0 and 1 cleared), model, child and
// sibling and a scale of 1; null when the pool is empty.
OBJECT* CreateLandObjectNode(const OBJECT* templateNode);

// The node's position and angles from the work, its scale (s, s, s).
void SetLandObjectTransform(OBJECT* node, const TaskWork* work, float s);

// The node at the work's position and angles with the template's model, child and sibling, kept in the
// work's user0 (its flags and scale are the caller's).
void PlaceLandNodeAtWork(OBJECT* node, TaskWork* work, const OBJECT* templateNode);

// Enters the node for the task with the attribute bits OR 1 and a size class from radius x scale in
// bits 29-30 (above 200: 0, above 100: 1, above 30: 2, else 3).
void AddLandObject(Task* task, OBJECT* node, uint32_t attributes, float scale);

// Removes the task's entry and returns the node to the pool; nothing for a null node.
void RemoveLandObject(Task* task, OBJECT* node);

// Sets bit 0x100 of the work's flags when player 1 or 2 is within the radius, else clears it; returns
// 1 or 0.
int32_t CheckPlayerNear(TaskWork* work, float radius);

// Clears the six words after the block's first word. Returns 0.
int32_t ClearTaskWork3(TaskWork3Block* block);

// The frame's motion for the riders of moving ground: both blocks of the task's third work (none: nothing)
// get a null first word, three zero words and the move.
void SetRiderMotion(Task* task, const VECTOR& move);

// The task's collision record from a shape list and a kind.
void CollisionInitFromList(Task* task, const CollisionShapeList* list, const uint8_t* kind);

// One frame of a loose point object over the level's ground: gravity, bounces by the factors, rolling
// friction on contact. 0 once it has come to rest, else 1.
int32_t BounceOnGround(VECTOR* position, VECTOR* velocity, float bottomOffset, const VECTOR* factors);

// Shuffles `count` records of `size` bytes in place (the game's random generator).
void ShuffleRecords(void* records, int32_t count, size_t size);
