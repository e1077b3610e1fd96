// The two modes of a task whose exec sets it up on its first frame and then runs it (an object, effect or
// trigger that keeps no other state in its TaskWork mode byte). A one-shot trigger is spent once running.
// Machines with more steps name their own modes in their headers.
#pragma once
#include <cstdint>

enum TaskFirstFrameMode : uint8_t { kTaskSetUp = 0, kTaskRunning = 1 };
