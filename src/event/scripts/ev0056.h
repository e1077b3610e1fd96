// Event 0x056 in the city: Kipo's farewell to Torvo, opening from a white overlay. Event thread only.
#pragma once
#include <cstdint>

struct Task;

void ev0056_main(int32_t phase);
// The white overlay while the event holds it, or null.
Task* ev0056_GetOverlay();
