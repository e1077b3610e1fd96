// The small animals' coloured effects: the glow where a bubble pops or a bubbled animal is collected, and
// the burst of sparks of a collection. Both take the kind's colour type.
#pragma once

#include <cstdint>

#include "lib3d/types.h"

// The colour of type 0 to 7 (7 and above one fixed tint) at the alpha, with v the caller's fading level:
// out[0] alpha, out[1] red, out[2] green, out[3] blue.
void GetAnimalParticleColour(int32_t type, float alpha, float v, float out[4]);

// Fourteen spark tasks at the point: seven small ones at once in all directions and seven large ones ten
// frames later in a flat ring; with upwardOnly every spark starts rising. A spark without a free task is
// left out.
void CreateAnimalSparks(const VECTOR* position, int32_t colourType, int32_t upwardOnly);

// One glow task at the point that swells and fades through four frames; nothing without a free task.
void CreateAnimalReleaseGlow(const VECTOR* position, int32_t colourType);
