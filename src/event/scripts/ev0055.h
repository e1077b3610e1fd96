// Event 0x055: at the foot of the sand-board descent Kipo meets the frog, and a white flash takes him.
#pragma once
#include <cstdint>

struct Task;

void ev0055_main(int32_t phase);
// The frog actor and the glitter point while the event holds them, or null.
Task* ev0055_GetFrog();
Task* ev0055_GetGlitter();
