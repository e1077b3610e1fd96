// What other subsystems read of character 6 (Q408).
#pragma once
#include <cstdint>

struct TaskWork;

// 1 when the character's current action (the mode byte) lets it fire: actions 0-9, 11-14, 29, 31, 33,
// 35, 37, 39, 40 and 59; else 0 (also for a null work).
int32_t Q408CanFire(const TaskWork* work);

// The character code's stage flag byte; the character fights clear it every frame.
extern uint8_t Q408StageFlag;
