// The cloud field of the flying scenes: two layers of additive cloud sprites kept in a box around the
// camera by the ambient-field routines (bosses/ambientfield.h), drifting past at 5 units a frame, swaying
// and bobbing. One field exists at a time; it is an event-thread task.
// Determinism: the clouds are scattered with the game generator (host::rand); no clock.
#pragma once

#include <cstdint>

struct Task;

// When no field exists: the field of n clouds per layer of the size (the clouds scattered on its first
// frame). A second create while one exists changes nothing.
void EV_CreateClouds(float size, int32_t count);
// Deletes the field (deferred) and clears the slot; nothing without one.
void EV_DeleteClouds();
// The field's task, or null; its cloud size and count, its drift distance (for checks).
Task* EV_GetClouds();
float EV_CloudSize();
int32_t EV_CloudCount();
float EV_CloudDrift();
