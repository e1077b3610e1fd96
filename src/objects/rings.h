// The player's rings as the characters lose them.
#pragma once

#include <cstdint>

// Ring loss of player n on damage (rings scattered; death with no rings).
void DropPlayerRings(int32_t player);
