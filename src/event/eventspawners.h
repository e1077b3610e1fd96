// Prop spawners of the cutscenes: ten slots (task handles, so a spawner that ended reads as empty and a
// second delete reaches no other task), each a task that throws a short animated prop at its place every
// period frames until its limit has passed. Every task is created on the event thread, so the end of the
// event deletes it too. Game thread only; no clock, no random numbers.
#pragma once

#include <cstdint>

struct Task;

inline constexpr int32_t kEventPropSlots = 10;

// A spawner in the slot (one already there is not stopped: it runs to its own limit): every prop plays its
// motion once at the speed, widened by `width` in x and z; a period below 1 frame counts as 1. Nothing (with
// a debug line) for a slot outside 0..9; null when no task could be made.
Task* EV_CreatePropSlot(float x, float y, float z, float speed, float width, int32_t period, int32_t limit,
                        int32_t slot);
void EV_DeletePropSlot(int32_t slot);
Task* EV_GetPropSlot(int32_t slot);
// The props the slot's spawner has thrown (0 without one).
int32_t EV_PropSlotSpawned(int32_t slot);
