// The garden's loose objects, the carried item and the held creature.
#pragma once
#include <cstdint>

// Records the positions of the garden's objects of kinds 2, 3 and 9 into the block.
void al_recordallobjects();
// No carried item (kind -1, no record).
void al_clearcarrieditem();
// No held creature record.
void al_clearheldpomi();
// Hands what player 1 holds in a garden over to the next place.
void al_handoverheld();
// A held egg of that colour in a free creature record; null when a creature is already held or no slot
// is free.
uint8_t* al_newheldegg(int32_t colour);
// Empties the eight creature slots of the race.
void al_clearcreatureslots();
