// The garden flag word and the run-time race state.
#pragma once
#include <cstddef>
#include <cstdint>

inline constexpr size_t kRaceStateBlockSize = 16688;

// GardenFlags |= 1 << (n & 31); returns the mask.
uint32_t al_setgardenflag(int32_t n);
// The run-time race state block (its first 294 bytes are the garden block's RaceState).
uint8_t* al_getracestate();
// Clears the run-time block and copies the garden block's RaceState into it.
void al_loadracestate();
