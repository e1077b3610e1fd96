// The game's random generator: the classic C runtime recurrence, so every machine draws the same
// sequence for the same seed. Game thread only; never seeded from the clock.
#pragma once
#include <cstdint>

namespace host {

constexpr int kRandMax = 0x7fff;

// Seeds the generator (the state becomes `seed`).
void srand(uint32_t seed);

// Next value in 0..kRandMax: state = state * 214013 + 2531011, result (state >> 16) & 0x7fff.
int rand();

} // namespace host
