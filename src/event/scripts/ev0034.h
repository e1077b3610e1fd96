// Event 0x034: the grabbing hands snatch the purple gem and the water creature swallows it (jungle field).
#pragma once
#include <cstdint>

struct Task;

void ev0034_main(int32_t phase);
// Grabbing hand n (0-2) and screen band n (0 upper, 1 lower) while the event holds them, or null.
Task* ev0034_GetHand(int32_t n);
Task* ev0034_GetBand(int32_t n);
