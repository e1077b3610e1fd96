// Death zones of the action stages whose acts are built from their land tables: one wide sheet a little
// under each act's lowest ground, and on a long descent also a sheet under every stretch of its land.
#pragma once
#include <cstdint>

struct DeathZoneEntry;

// The zone list of one of those acts (built from the act's land table on first use and kept), or null
// when the level is not one of them or the act has no land.
const DeathZoneEntry* GetStageDeathZones(int32_t level, int32_t act);
