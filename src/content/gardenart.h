// The garden places' texture archives: the lists the three gardens load into their texture group
// ("AL_ZR_OBJ_CMN", "AL_ZR_ETC", "AL_OBJECT", "AL_TOY", "al_garden00qm_2d", "al_zr_tex_xybutton"), the city
// garden's object list "Garden00QMObj" (its texture 11 is the water surface, as is the fortress's texture 11
// of "AL_ZR_ETC"). Texture 0 of each 3D list is white, so untextured models keep their own colours; textures
// 0 to 2 of the 2D list are the frame sheets of the notice board and the hint book. The creatures' effect
// list "AL_ZR_ETC" also holds the flowers' petals (texture 1) and the cocoons' silk (texture 2), both pale
// so a material colour tints them.
#pragma once
#include "../../tools/texwriter/pvrwriter.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kEffectPetalTexture = 1;
inline constexpr uint32_t kEffectSilkTexture = 2;
// Pictures in each of these archives.
inline constexpr uint32_t kGardenArchivePictures = 12;

// The archive names, in the order they are written.
const std::vector<std::string>& GardenArchiveNames();
// The gardens' water picture as a texture chunk (also the jungle garden's water in its variant lists).
pvrwrite::Bytes GardenWaterChunk();
// Writes every archive as "<name>.pvm" into `folder`; false when one fails.
bool WriteGardenArchives(const std::string& folder);
