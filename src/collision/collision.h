// Object collision records of tasks.
#pragma once

struct TaskWork;

// Releases the collision record held by the work (its separately allocated shape array first) to the game
// heap and nulls the work's collision pointer. Called by FreeTaskWork.
void FreeCollision(TaskWork* work);

#include <cstdint>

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

// Sets (on) or clears a flag on every shape of the collision record; nothing for null.
void SetAllCollisionShapeFlag(CollisionInfo* info, uint32_t flag, bool on);

// The task the work stands on this frame (ground contact with a collision partner), or null.
Task* GetGroundContactPartner(const TaskWork* work);
