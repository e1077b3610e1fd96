// Small geometric and contact measures of a garden creature.
#pragma once
#include <cstdint>

#include "garden/gardenview.h"

struct Task;

// 1 when the creature's horizontal velocity is shorter than 0.04.
int32_t al_isstill(const Task* task);
// 16-bit heading of a velocity-like x, z pair.
int32_t al_headingof(float x, float z);

struct VECTOR;
// The velocity times f while the creature is on the ground.
void al_scalevelocity(Task* task, float f);
