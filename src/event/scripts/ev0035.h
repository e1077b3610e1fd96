// Event 0x035: the capture beam lifts the white gem away from Kipo in the city.
#pragma once
#include <cstdint>

struct Task;

void ev0035_main(int32_t phase);
// The capture beam while the event holds it, or null.
Task* ev0035_GetBeam();
