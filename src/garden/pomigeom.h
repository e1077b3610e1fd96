// Small geometric and contact measures of a garden creature.
#pragma once
#include <cstdint>

struct Task;

// 1 when the creature's horizontal velocity is shorter than 0.04.
int32_t al_isstill(const Task* task);
// The partner task of the creature's first collision hit whose partner shape carries the list and key.
Task* al_findhit(Task* task, int32_t list, int32_t key);
// 16-bit heading of a velocity-like x, z pair.
int32_t al_headingof(float x, float z);

struct VECTOR;
// 1 when the item table has a free entry of the category, else 0.
int32_t al_findfreeitemslot(int32_t category);
// Makes garden item `id` at the position with the heading and velocity (null when none can be made).
Task* al_createitem(int32_t id, const VECTOR* position, int32_t heading, const VECTOR* velocity);
// The velocity times f while the creature is on the ground.
void al_scalevelocity(Task* task, float f);
