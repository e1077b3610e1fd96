// Creature genes, growth and the slow life tick.
#pragma once
#include <cstdint>

// Fresh genes for a new egg into the 164-byte gene block.
void al_randomgenes(uint8_t* genes);
// Fresh genes with three biased personality pairs (the first starting egg).
void al_randomeggtraits(uint8_t* genes);
// The slow life tick of every creature, run each frame by the common task while a garden runs.
void al_lifetickround();
