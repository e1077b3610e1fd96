// The hub fields' entrance routines.
#pragma once
#include <cstdint>

struct TaskWork;

// Places the player for the current entrance of hub-field level 26-29 or 32-34.
void RunFieldEntrance(int32_t level, TaskWork* work);

// The field's cutscene hook in hub-field level 26-29 or 32-34: 1 when a cutscene hands control back,
// 0 when one begins.
void RunFieldEventHook(int32_t level, int32_t start);
