// Small geometry of the garden's tasks: the heading from one task to another, the distance between two
// tasks, and turning a task toward another. Positions and headings are the tasks' TaskWork position and
// y angle (16-bit units). Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// The 16-bit heading from task to other: atan2 of the x and z differences x 65536 / 6.283184.
int32_t al_angleto(const Task* task, const Task* other);
// The distance between the two positions; -1 when either task (or its work) is missing.
float al_distto(const Task* task, const Task* other);
// Turns task's heading toward other by at most step; returns the difference that remains (0..0x8000), or
// -1 when either task is missing.
int32_t al_turnto(Task* task, const Task* other, int32_t step);
