// Character 7 (Dunmo) as the game core sees it.
#pragma once
#include <cstdint>

// The fishing-state word; bit 0x40 while the spawn passes must use the camera position.
extern int32_t FishingState;
