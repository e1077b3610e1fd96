// The going-out menu's sprite art ("AL_TEX_ODEKAKE_MENU_JP" for the Japanese text language,
// "AL_TEX_ODEKAKE_MENU_EN" for the others): the pages' titles and the main page's button labels, words
// on a clear ground. Generated, deterministic.
#pragma once
#include <cstdint>
#include <string>

inline constexpr const char* kOdekakeMenuArchiveJp = "AL_TEX_ODEKAKE_MENU_JP";
inline constexpr const char* kOdekakeMenuArchiveEn = "AL_TEX_ODEKAKE_MENU_EN";

// Pictures of both lists.
enum : uint32_t {
    OdekakeArtMainTitle = 0,
    OdekakeArtFarewellTitle = 1,
    OdekakeArtNamingLabel = 2, // the labels in the order of the main page's buttons
    OdekakeArtFarewellLabel = 3,
    OdekakeArtBackLabel = 4,
    OdekakeArtPictures = 5,
};
// Each picture is 256 x 64 texels.
inline constexpr uint32_t kOdekakeArtWidth = 256, kOdekakeArtHeight = 64;

// Writes both lists into the folder; false when one cannot be written.
bool WriteOdekakeMenuArt(const std::string& folder);
