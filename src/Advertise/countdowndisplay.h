// The front end's countdown display: a task (by default near the top right) counting down from n
// seconds; the value its TaskWork holds (user1, a float) can be rewritten while it runs, and the display
// shows what it holds. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// x and y 0 put it at its default place. Null when no task could be had.
Task* CreateCountdownDisplay(int32_t x, int32_t y, int32_t seconds);
