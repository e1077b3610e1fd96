// The pictures of level 1's own texture archives: the land's "TOLVISKTEX" (speckled sand, blotched rock and
// the frames of the water cycles, a swell of bands that moves on with each frame) and the sea overlay's
// "TOLVISK_SEA" (foam crests that move through its 15-frame cycle, and the strips' see-through second
// layers), and the footprint's picture in the level's object archive: a sole of an ARGB4444 white, opaque
// within and clear round it. The land's pictures are light greys that its material colours tint. Drawn by the
// build's content step; the same pictures on every run.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

// Whether `archive` is one of the archives drawn here.
bool IsTolviskArchive(const std::string& archive);
// Whether texture `entry` of `archive` is the footprint picture of the level's object archive (drawn
// here too; the archive's other pictures are not).
bool IsTolviskFootprintPicture(const std::string& archive, uint32_t entry);

// Texture `entry` of one of those archives (or the footprint picture), with global index `index`.
pvrwrite::ArchiveTexture TolviskTexture(const std::string& archive, uint32_t index, uint32_t entry);
