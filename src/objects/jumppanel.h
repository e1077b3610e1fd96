// The jump panels as the player core asks about them.
#pragma once

#include <cstdint>

struct TaskWork;

// 1 when the player stands on a live jump panel, -1 on panel number 0, else 0.
int32_t CheckJumpPanelHit(TaskWork* work);
