// The garden mode as the stage code calls it.
#pragma once

// The garden's stage prolog, run by the level loader for levels 39-42 before the camera layout.
void PomiMainProlog();

// Leaves the garden at once (the pause screen's quit in a garden).
void al_leavegardennow();

// Frees the garden's loaded-file buffer when present (the game-system reset).
void FreeGardenFileBuffer();

#include <cstdint>
// The garden place (4, 5 or 6, or -1 outside one) that chooses the level number of the garden's mission
// layouts.
int32_t al_getplace();
