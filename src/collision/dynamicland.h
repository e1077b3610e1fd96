// Dynamic land: object nodes that moving platforms, doors and lifts enter into the dynamic land list so
// that the gathering, the triangle cache and every land query treat them like land-table entries; the
// pool of 256 land nodes; and the land-scenery chain, a hidden root under which static land scenery
// copies are drawn in one pass. Order of entries is order of addition; nothing reads the clock.
#pragma once
#include <cstdint>

#include "collision/landcollision.h"
#include "lib3d/types.h"

struct Task;
struct TaskWork;

inline constexpr int kDynamicLandCount = 256;
// TaskWork flag of an owner whose land takes part in the gathering (a player is near).
inline constexpr uint16_t kTaskWorkLandActive = 0x100;

// Adds {flags, node, task} at the end unless 256 entries exist, with kLandRotated added when the model
// centre lies 15 or more from its origin and the node's angles turn it; sets the task's land-active flag.
void AddDynamicLand(uint32_t flags, Task* task, OBJECT* node);
// Removes the last entry of this task and node (order of the rest kept) and drops the node's cached
// triangles at the next land update. Nothing when there is none.
void RemoveDynamicLand(Task* task, OBJECT* node);
// The highest-numbered free node of the pool (model, child and sibling null), or null when all are used.
OBJECT* AllocDynamicLand();
// Returns a pool node; other addresses are ignored.
void FreeDynamicLand(OBJECT* node);
// Frees the whole pool and empties the list (the land-table task's first run).
void ClearDynamicLandPool();
void ClearDynamicLandList();
// A pool node copying the template (flags without no-translate and no-rotate, model, child, sibling),
// placed at the task's position and angles and added with `flags`; null when the pool is used up.
OBJECT* AddObjectDynamicLand(const OBJECT* templateNode, Task* task, uint32_t flags);
// AddObjectDynamicLand with the node taking the template's scale as well, so that the land is solid at
// the template's size (a pool node's own scale is 0, which flattens every triangle); null when the pool
// is used up.
OBJECT* AddScaledDynamicLand(const OBJECT* templateNode, Task* task, uint32_t flags);

// The list as the gathering reads it.
int32_t GetDynamicLandCount();
const LandListEntry* GetDynamicLandEntries();

// Stage start: clears the switch-state table and the release registry, makes the land-scenery chain and its
// task, then the stage-start resets of the object layout (the rocket slots and the dynamite list among them).
void InitLandSceneryChain();
// Appends a heap copy of the work's land node (word user0) to the chain and keeps it in the work's
// template word (user1); 1 on success, 0 when there is no chain or no memory.
int32_t AddLandSceneryCopy(TaskWork* work);
// Unlinks and frees a chain member.
void UnlinkLandSceneryNode(OBJECT* node);
