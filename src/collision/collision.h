// Object collision records of tasks: a task's collision record with its shapes, the creation and
// release of records and the per-frame registration into the kind lists of the collision pass.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// One collision shape, as objects keep them in their static data.
struct CollisionShape {
    uint8_t attr;
    uint8_t form;   // 0 sphere, 1 upright cylinder, ... (the collision pass reads it)
    uint8_t push;   // low nibble: kinds this shape pushes; high nibble: kinds that cannot push it
    uint8_t damage; // attack and defence levels and the kinds it harms
    uint32_t flags;
    VECTOR offset; // centre offset in the work's frame
    float a, b, c; // sizes by form (a: the sphere radius)
    float d;
    ANGLE3 rot;
};

struct CollisionInfo;

// One contact of a frame.
struct CollisionHit {
    uint8_t ownShape;
    uint8_t partnerShape; // 0xFF marks a free entry
    uint16_t landing;
    TaskWork* partner;
};

// A task's collision record, hung on its TaskWork.
struct CollisionInfo {
    uint16_t kind; // 0 to 9
    uint16_t hitCount;
    uint16_t flags;
    int16_t shapeCount;
    float radius;
    CollisionShape* shapes;
    CollisionHit hits[16];
    float pushDir[3];
    Task* owner;
    int16_t lastOwnShape;
    int16_t lastPartnerShape;
    CollisionInfo* lastPartner;
};

// Releases the collision record held by the work (its separately allocated shape array first) to the game
// heap and nulls the work's collision pointer. Called by FreeTaskWork.
void FreeCollision(TaskWork* work);

// Gives the task's TaskWork a new record of the kind (0 to 9) holding its own copy of the shapes (an
// earlier record is freed first). 1 on success; 0 when the task has no work or the heap is full.
int32_t CreateCollision(Task* task, const CollisionShape* shapes, int32_t count, uint32_t kind);

// Enters the work's record into this frame's list of its kind; 1 when entered, 0 when the work has no
// record, its task is being freed or the kind's list is full. Objects call it once per frame after
// moving.
int32_t RegisterCollision(TaskWork* work);

// The player gravity vector back to straight down.
void ResetGravity();

// The act's land table: load, release, move to act + n, and clear the level/act slot.
void LoadLandTable(int32_t level, int32_t act);
void ReleaseLandTable();
void ChangeLandTableAct(int32_t n);
void ClearLandTableSlot(int32_t level, int32_t act);
// Creates the task that keeps the land table (stage start).
void CreateLandTableTask();

// Stage start: empties the dynamic land list and makes its head, then resets the object layout
// manager's status table (ResetStatusTable).
void InitDynamicLand();
// The collision lists: reset at stage start, one pass per logic step.
void InitCollisionLists();
void BeginCollisionPass();
// The dynamic land list's step of a logic frame.
void UpdateDynamicLand();

struct OBJECT;
struct Task;
struct CollisionInfo;

// A free land OBJECT of the dynamic-land pool (flags and child cleared), or null; entering it into this
// frame's dynamic land list for the task.
OBJECT* AllocDynamicLand();
void AddDynamicLand(uint32_t attributes, Task* task, OBJECT* object);
// Removes the task's entry from the dynamic land list; returns a node to the pool.
void RemoveDynamicLand(Task* task);
void FreeDynamicLand(OBJECT* object);

// Sets (on) or clears a flag on every shape of the collision record; nothing for null.
void SetAllCollisionShapeFlag(CollisionInfo* info, uint32_t flag, bool on);

// The task the work stands on this frame (ground contact with a collision partner), or null.
Task* GetGroundContactPartner(const TaskWork* work);
