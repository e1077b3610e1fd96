// The pause screens' pictures of our own: the pause sprites "ava_pause" (54 textures: item plate, its
// backing and glow, the list titles, the window box and the item and option words) and the pause map's
// character icons "map_icon" (6), the city field's map tiles "map_qm" (12) and the jungle field's
// "map_jd_s", "map_jd_a" and "map_jd_j" (12 each). Written by the build's content step.
#pragma once
#include <string>
#include <vector>

// The archive file names written.
std::vector<std::string> PauseArtFiles();

// Writes them into `folder` (the build's "SYSTEM"); false when one cannot be written.
bool WritePauseArt(const std::string& folder);
