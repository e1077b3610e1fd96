// The Q-407 mk2 battle's own texture list (level 25), the archive "BOSS_DRONEQ" that the level loads
// after its four object slots: the effect frames (bomb ball, sparks, flash, halo layers), the emitter
// flames with their global texture numbers 6260-6262 and 6345-6348, and the two sea layers at entries
// 78 ("salt_tev00_00") and 79 ("salt_tev01_00").
#pragma once
#include <cstdint>
#include <string>

struct TEXLIST;

inline constexpr char kQ407Mk2BossArchive[] = "BOSS_DRONEQ";
inline constexpr uint32_t kQ407Mk2BossTextures = 80;
inline constexpr int32_t kQ407Mk2SeaLowerEntry = 78, kQ407Mk2SeaUpperEntry = 79;
// The bomb trail's band (bright along its middle, clear at its edges).
inline constexpr int32_t kQ407Mk2TrailEntry = 35;

// The name of entry `i` as the archive stores it; empty out of range.
std::string Q407Mk2BossTextureName(int32_t i);
// The global texture number of entry `i`.
uint32_t Q407Mk2BossTextureGlobalIndex(int32_t i);
// The list with its 80 names, made on the first call and kept for the process. Never null.
TEXLIST* BuildQ407Mk2BossTexList();
// Writes "BOSS_DRONEQ.PVM" into the folder; false when it cannot be written.
bool WriteQ407Mk2BossArchive(const std::string& folder);
