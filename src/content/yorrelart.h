// The pictures of level 8's land in its archive "OBJ_YORREL": packed snow with a faint crust of drifts
// (the field, the platform and the slopes), clear ice with streaks (the cave) and cracked rock (the lake
// cave's floor). They are light greys that the land's material colours tint. Drawn by the build's content
// step; the same pictures on every run.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

// Whether texture `entry` of `archive` is one of the pictures drawn here.
bool IsYorrelLandPicture(const std::string& archive, uint32_t entry);

// That texture, with global index `index`.
pvrwrite::ArchiveTexture YorrelLandTexture(const std::string& archive, uint32_t index, uint32_t entry);
