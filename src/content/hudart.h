// The in-game display's pictures in "CON_REGULAR" (every language form holds the same ones): the ten
// digits and the clock's separator as white segment glyphs with a dark rim, the ring icon, a face disc
// per character with its initial and the metal face; the entries the display does not draw are small
// numbered squares. Drawn by the build's content step.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

// The textures the archive holds: as many as the display's list names.
inline constexpr uint32_t kHudTextures = 103;

// Texture `entry` (0 .. kHudTextures - 1) of archive `archive`, with global index `index`.
pvrwrite::ArchiveTexture HudTexture(const std::string& archive, uint32_t index, uint32_t entry);

// Texture `entry` of character 7's fishing display list "FISHING" (its splash, gauge, reel, catch panel
// with the ring icon, weight mark, catch banner and his face for the lives count), with global index
// `index`.
pvrwrite::ArchiveTexture FishingTexture(const std::string& archive, uint32_t index, uint32_t entry);
