// Character 6 (Q408): the robot with the lock-on weapon arm, the wheel run, the hover booster and the
// stage countdown. Its player task, display and destructor, and what other subsystems ask of it.
//
// Game thread only; nothing reads the clock (the countdown is the stage clock's).
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The exec (players.h), the display (also called by the exec every frame) and the destructor.
void Q408Display(Task* task);
void Q408Destroy(Task* task);

// 1 when the character's current action (the mode byte) lets it fire: actions 0-9, 11-14, 29, 31, 33,
// 35, 37, 39, 40 and 59; else 0 (also for a null work). Q408GetAimClass answers the same for the aiming.
int32_t Q408CanFire(const TaskWork* work);
int32_t Q408GetAimClass(const TaskWork* work);

// The garden's questions of a player's TaskWork: the put-down (16), the garden action (58).
int32_t IsModeByte16(TaskWork* work);
int32_t IsModeByte58(TaskWork* work);

// The character code's stage flag byte; the character fights clear it every frame.
extern uint8_t Q408StageFlag;

// The countdown of character 6 may kill it (set at its creation where the countdown applies; the time
// bonus counter holds it off while it runs).
uint8_t GetQ408CountdownEnabled();
void SetQ408CountdownEnabled(uint8_t on);
