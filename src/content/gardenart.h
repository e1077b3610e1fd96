// The garden places' texture archives: the lists the three gardens load into their texture group
// ("AL_ZR_OBJ_CMN", "AL_ZR_ETC", "AL_OBJECT", "AL_TOY", "al_garden00qm_2d", "al_zr_tex_xybutton"), the city
// garden's object list "Garden00QMObj" (its texture 11 is the water surface). Texture 0 of each is white,
// so untextured models keep their own colours. The creatures' effect list "AL_ZR_ETC" holds the flowers'
// petals (texture 1) and the cocoons' silk (texture 2), both pale so a material colour tints them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kEffectPetalTexture = 1;
inline constexpr uint32_t kEffectSilkTexture = 2;
// Pictures in each of these archives.
inline constexpr uint32_t kGardenArchivePictures = 12;

// The archive names, in the order they are written.
const std::vector<std::string>& GardenArchiveNames();
// Writes every archive as "<name>.pvm" into `folder`; false when one fails.
bool WriteGardenArchives(const std::string& folder);
