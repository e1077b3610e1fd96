// Temporary bodies for the start-up data tables, until the character tables are built.
#include "data/chartables.h"

ACTION** CharacterAnimationActionSlot(int32_t, int32_t) {
    return nullptr;
}
ACTION* CharacterActionListEntry(int32_t, int32_t) {
    return nullptr;
}
