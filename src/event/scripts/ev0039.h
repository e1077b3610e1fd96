// Event 0x039: Kipo's and Brudo's gems are taken and fed to the water creature (jungle field).
#pragma once
#include <cstdint>

struct Task;

void ev0039_main(int32_t phase);
// The blue (0) or green (1) gem actor while the event holds it, or null.
Task* ev0039_GetGem(int32_t n);
