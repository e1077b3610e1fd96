// The look-task steps Dunmo's and Kipo's face tasks share: making the task with its look record, the free
// look toward the heading the running control steers to, and the look under a look-at command of the
// player's CharExtWork (angles, a point, or a task and an offset). Game thread only.
#pragma once
#include "task.h"

#include <cstddef>
#include <cstdint>

struct CharExtWork;
struct LookWork;
struct OBJECT;

// A look task at the look level running `exec`, its record (`recordSize` bytes from the game heap, zeroed,
// a LookWork first) in the task's second work with the three joint nodes, and the player's number in the
// work's value. 0, with nothing left behind, when the task or the record cannot be had.
int32_t CreateCharLookTask(uint32_t player, OBJECT* const nodes[3], TaskFunc exec, size_t recordSize);
// The player a look task serves (the low byte of its work's value) and that player's work, or null while
// the player has no task.
int32_t LookPlayerOf(const Task* task);
TaskWork* LookPlayerWork(const Task* task);
// The free look: the head toward the wanted heading (the player's own heading without a motion work),
// the joint pair back to rest.
void LookFreeStep(LookWork& look, const TaskWork* player, const MotionWork* motion);
// The commanded look, starting from `yaw` and `pitch` (kept by a task command whose task is gone): the
// head takes what it can, the pair the rest.
void LookCommandStep(LookWork& look, const TaskWork* player, const CharExtWork& ext, int32_t yaw,
                     int32_t pitch);
