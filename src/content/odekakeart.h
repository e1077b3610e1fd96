// The going-out menu's sprite art ("AL_TEX_ODEKAKE_MENU_JP" for the Japanese text language,
// "AL_TEX_ODEKAKE_MENU_EN" for the others): the pages' titles and the main page's button labels, words
// on a clear ground, the main page's button frame, the menu's icons and the background's upper tile.
// Generated, deterministic.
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
    OdekakeArtButtonFrame = 5,
    OdekakeArtIcons = 6,
    OdekakeArtTile = 7,
    OdekakeArtPictures = 8,
};
// Each word picture is 256 x 64 texels.
inline constexpr uint32_t kOdekakeArtWidth = 256, kOdekakeArtHeight = 64;
inline constexpr uint32_t kOdekakeArtWords = OdekakeArtButtonFrame;

// The button frame, in white so that a colour tints it: a pill 64 x 32 texels whose rounded ends are the
// left and right pieces and whose straight middle stretches to any width; its rim alone in the top half
// of the picture and its face (shaded from light at the top to darker at the bottom) in the bottom half.
inline constexpr uint32_t kOdekakeFrameWidth = 64, kOdekakeFrameHeight = 64;
inline constexpr uint32_t kOdekakeFramePiece = 32; // the height of the rim and of the face
inline constexpr uint32_t kOdekakeFrameEnd = 16;   // the width of each rounded end
inline constexpr uint32_t kOdekakeFrameRimY = 0, kOdekakeFrameFaceY = 32;

// The menu's icons, in white so that a colour tints them: one 64 x 64 cell each, the main page's buttons
// in their order (naming: a pencil, farewell: a heart, back: a turning arrow), then the farewell page's
// partner (a round face with two eyes and a smile), side by side in a picture 256 x 64 texels.
enum : uint32_t {
    OdekakeIconNaming,
    OdekakeIconFarewell,
    OdekakeIconBack,
    OdekakeIconPartner,
    OdekakeIconCells
};
inline constexpr uint32_t kOdekakeIconSide = 64;

// The background's upper layer, in white so that a colour tints it: one tile of a four-petalled flower
// in the middle and quarter flowers in the corners (so that tiles side by side join), 128 x 128 texels.
inline constexpr uint32_t kOdekakeTileSide = 128;

// Writes both lists into the folder; false when one cannot be written.
bool WriteOdekakeMenuArt(const std::string& folder);
