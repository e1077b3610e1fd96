// The garden creatures' pictures: the body list (body tones, the fifteen environment sheens and the
// overlay spots), the eye and mouth pictures, the emotion icon's marks, and the garden sprite font; with
// the icon's tables (the hero star's view by angle, the halo's frames). Generated, deterministic.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

inline constexpr const char* kPomiBodyArchive = "AL_BODY";
inline constexpr const char* kPomiEyeArchive = "AL_EYE";
inline constexpr const char* kPomiMouthArchive = "AL_MOUTH";
inline constexpr const char* kPomiIconArchive = "AL_ICON";
inline constexpr const char* kPomiSpriteFontArchive = "AL_SPRITE_FONT";

// The body list: tones 0..17, environment sheen n (1..15) at 17 + n, white at 33, the overlay spots at 34.
inline constexpr uint32_t kPomiBodyTextures = 35;
inline constexpr uint32_t kPomiFirstSheen = 18, kPomiSheens = 15, kPomiOverlaySpots = 34;
inline constexpr uint32_t kPomiEyeTextures = 13;
inline constexpr uint32_t kPomiMouthTextures = 17;

// The icon list: 0 the halo, 1..4 the signs (exclamation, question, joy, gloom), 5 the dark mark, 6..10
// the hero star seen from the front round to the back, 11..14 the halo's glow frames.
inline constexpr uint32_t kPomiIconTextures = 15;
inline constexpr int32_t kPomiIconHalo = 0, kPomiIconDarkMark = 5, kPomiIconStar = 6, kPomiIconStarViews = 5;
inline constexpr int32_t kPomiIconGlowFirst = 11, kPomiIconGlowFrames = 4;
inline constexpr int32_t kPomiIconAngles = 181; // whole degrees 0..180
inline constexpr int32_t kPomiHaloCycle = 16;

// The sprite font: 22 x 22 cells, 23 a row, on a 512 x 256 picture; byte c in cell c - 1 (1..94) or
// c - 2 (96..254).
inline constexpr uint32_t kPomiFontWidth = 512, kPomiFontHeight = 256, kPomiFontCell = 22,
                          kPomiFontColumns = 23;

// The number of pictures of one of the archives above; 0 for any other archive.
uint32_t PomiPictureCount(const std::string& archive);
// Picture n of one of the archives, with its global index.
pvrwrite::ArchiveTexture PomiPictureTexture(const std::string& archive, uint32_t index, uint32_t n);
// The picture as texels (ARGB), for checks.
pvrwrite::Picture PomiPicture(const std::string& archive, uint32_t n);

// The hero star's view (0 front .. 4 back) for a view angle in whole degrees 0..180 (-1 outside).
int32_t PomiIconStarView(int32_t degrees);
// The icon texture of halo frame f (0..15) of the cycling halo (-1 outside).
int32_t PomiHaloCycleTexture(int32_t f);
