// The death-zone table: per level and act a list of zone models, each for the characters of its mask.
// Death zones kill a player who has fallen through them; character 3 reads the same table as the ground
// over which he may be (his permitted area).
#pragma once
#include <cstdint>

struct OBJECT;

// One zone: the characters it applies to (bit n = character id n) and its land model. A null model ends a
// list.
struct DeathZoneEntry {
    uint32_t characterMask;
    OBJECT* model;
};

// The list of the level and act, or null when it has none.
const DeathZoneEntry* GetDeathZoneList(int32_t level, int32_t act);
