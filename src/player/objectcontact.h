// The player's contact with objects as the velocity updates ask about it.
#pragma once

#include <cstdint>

struct TaskWork;

// Load value of what the player holds or pushes: 0, 512, 1024, 1536 or 2048 (0x400 set: a pushable weight).
int32_t GetPlayerLoadWeight(TaskWork* work);
