// Event 0x032: Torvo and Kipo in the city; Kipo shows the purple gem (Kipo's story, city area 4).
#pragma once
#include <cstdint>

struct Task;

void ev0032_main(int32_t phase);
// The gem actor while the event holds it, or null.
Task* ev0032_GetGem();
