// The pictures garden creatures draw on the ground: crayon strokes on a clear ground, one per drawing
// code. Codes 0-5 are the six characters' faces, 6-8 a creature (plain, hero, dark), 9-16 a sun, a
// rainbow, a house, a fruit tree, a flower, a heart, a spiral and a star. Deterministic.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

inline constexpr uint32_t kGroundDrawingSide = 32;

// The picture of drawing code `code` (0..16; another code draws the creature's plain picture), ARGB with
// a clear ground, kGroundDrawingSide square.
pvrwrite::Picture GroundDrawingPicture(uint32_t code);

// The same as an archive texture (ARGB 4444, twiddled) with its name and global index.
pvrwrite::ArchiveTexture GroundDrawingTexture(const std::string& name, uint32_t globalIndex, uint32_t code);
