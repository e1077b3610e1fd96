// The handheld pause menu's pictures, of our own: the archives "yjmenu_texlist*.pvm" in the five
// language names, six textures each (0 unused, 1 the item words for the highlight, 2 the item words'
// shadow, 3 the cursor bar, 4 the window with the link banner in its last sixteenth, 5 a frame corner).
// The three items are told apart by one, two and three marks, one eighth of the word sheets each.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes the five archives into `folder` (the build's "SYSTEM"); false when one cannot be written. Run by
// the build's content step.
bool WriteHandheldMenuArchives(const std::string& folder);

// The window picture (texture 4) as the archives hold it: 64 x 64 ARGB texels, row by row.
std::vector<uint32_t> HandheldMenuWindowTexels();
