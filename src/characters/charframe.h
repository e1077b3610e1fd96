// The start of a frame of a character's player task, and the collision shape a character opens only in
// one action. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

using CharCreateFunc = void (*)(Task*);
using CharFrameTailFunc = void (*)(Task*, TaskWork*, MotionWork*, PlayerWork*);

// The player record for the frame's actions, or null when the frame ends here: the task lacks a work
// record, or its mode is `createMode`, when `create` runs and then `tail` (when given) once the player
// record exists, or the player record is missing.
PlayerWork* CharFrameStart(Task* task, uint8_t createMode, CharCreateFunc create, CharFrameTailFunc tail);

// Shape n of the work's collision record in the hit tests while `on`, out of them otherwise.
void CharShapeOnWhile(TaskWork* work, int32_t n, bool on);
