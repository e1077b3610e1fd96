// The characters' linked animation tables and action lists.
#pragma once
#include <cstdint>

struct ACTION;

// The action-pointer field of row `row` of the character's animation table, or null when the table or
// the row does not exist. LoadCharacterMotions re-points rows of characters 0, 3 and 7.
ACTION** CharacterAnimationActionSlot(int32_t character, int32_t row);

// Entry `index` of the character's action list, or null.
ACTION* CharacterActionListEntry(int32_t character, int32_t index);
