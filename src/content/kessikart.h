// The KESSIK battle's own pictures and models (level 23): the boss texture list of 71 textures in the
// archive "KESSIK" (explosion sprites, lightning, jet flame, shock and spark frames, the body's metals),
// which the level loads with its object lists, and the sky dome its background draws.
#pragma once
#include <cstdint>
#include <string>

struct OBJECT;
struct TEXLIST;

inline constexpr char kKessikArchive[] = "KESSIK";
inline constexpr uint32_t kKessikTextures = 71;
// Entries of the list the battle reads by number.
inline constexpr int32_t kKessikFirstBoltEntry = 9, kKessikBoltEntries = 8;            // spark streaks
inline constexpr int32_t kKessikFirstLightningEntry = 28, kKessikLightningEntries = 6; // fence, glow
inline constexpr int32_t kKessikFirstSparkEntry = 36, kKessikSparkEntries = 6;         // cable sparks
// Global texture numbers of the lightning frames and of the spark streak frames.
inline constexpr uint32_t kKessikFirstLightningTexture = 406950;
inline constexpr uint32_t kKessikFirstStreakTexture = 406965;

// The name of entry `i` (0-70) as the archive stores it; empty out of range.
std::string KessikTextureName(int32_t i);
// The global texture number of entry `i` (0-70).
uint32_t KessikTextureGlobalIndex(int32_t i);

// The boss list with its 71 names, made on the first call and kept for the process. Never null.
TEXLIST* BuildKessikTexList();

// The sky dome of the background (one node, drawn with the background list), made on the first call
// and kept for the process. Never null.
OBJECT* BuildKessikSky();

// Writes <folder>/KESSIK.PVM; false when it cannot be written. Run by the build's content step.
bool WriteKessikArchive(const std::string& folder);
