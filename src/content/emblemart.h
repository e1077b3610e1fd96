// The field emblem's art: the emblem model (a gold rim around a pale face, facing +z, centred on its
// origin, about 10 across) and the five pictures of its texture list "EMBLEM" (discs of the rim, face and
// shine colours). Built once and kept for the process; the archive is written by the content step.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

struct OBJECT;

inline constexpr uint32_t kEmblemTextures = 5;

OBJECT* GetEmblemModel();

// Picture `entry` (0 .. kEmblemTextures - 1) of archive `archive`, with global index `index`.
pvrwrite::ArchiveTexture EmblemTexture(const std::string& archive, uint32_t index, uint32_t entry);
