// Event 0x030: the test flight over the city (the first story step of Kipo's story starts it).
#pragma once
#include <cstdint>

struct Task;

void ev0030_main(int32_t phase);
// The biplane actor while the event holds it, or null.
Task* ev0030_GetPlane();
// The smoke emitter while the event holds it, or null.
Task* ev0030_GetSmoke();
