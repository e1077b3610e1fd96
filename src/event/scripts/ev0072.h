// Event 0x072 on the fortress deck after the battle: Lirra revives the bird, its family flies off with it
// and she resolves to do her best.
#pragma once
#include <cstdint>

struct Task;

void ev0072_Main(int32_t phase);
// The bird (0), its second model (1) and the family birds P (2) and T (3) while the event holds them.
Task* ev0072_GetBird(int32_t n);
