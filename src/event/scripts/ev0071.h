// Event 0x071 outside the flying fortress: the bird meets its family, the pursuer robot shoots it down and
// Lirra hits the robot away with her hammer.
#pragma once
#include <cstdint>

struct Task;

void ev0071_Main(int32_t phase);
// The flash overlay while the event holds it, or null.
Task* ev0071_GetFlash();
