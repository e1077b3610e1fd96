// The garden shop's 2D list ("al_stg_kinder_ad_tex"): picture 0 holds the parts its panels and buttons
// are framed with (four rounded corners, the fill and a marker), white so that a colour tints them;
// picture 1 a sheet of the smaller pieces (the goods list's arrows, the category icons, the language
// labels, the naming page's band tile, grid cell, frame block, frame rim, buttons, cursor arrows and end
// word, and the going-out menu's start and back keys); 2 and 3 the shop's page titles (Japanese, the other
// languages); 4 and 5 the naming page's words (Japanese, the other languages); and the table of those frame
// parts. Generated, deterministic.
#pragma once
#include <cstdint>
#include <string>

inline constexpr const char* kGardenAdArchive = "al_stg_kinder_ad_tex";
inline constexpr uint32_t kGardenAdSide = 64;

enum : uint32_t {
    GardenAdParts = 0,    // 64 x 64
    GardenAdSheet = 1,    // 256 x 256, the pieces below
    GardenAdTitlesJp = 2, // 256 x 256: rows of 64 texels, one title a page (GardenAdPage order)
    GardenAdTitlesEn = 3,
    GardenAdNamingJp = 4, // 256 x 256: rows of 64 texels in GardenAdNaming order
    GardenAdNamingEn = 5,
    GardenAdPictures = 6,
};
// The naming page's words: its three titles (the page's name, the hint below it, the name field's
// label) and the cancel button's label.
enum : int32_t {
    GardenAdNamingTitle = 0,
    GardenAdNamingHint = 1,
    GardenAdNamingField = 2,
    GardenAdNamingCancel = 3,
};
inline constexpr uint32_t kGardenAdPictures = GardenAdPictures;
enum : int32_t { GardenAdPageMenu = 0, GardenAdPageBuying = 1, GardenAdPageSelling = 2 };
enum : int32_t { GardenAdIconEgg = 0, GardenAdIconFruit = 1, GardenAdIconOther = 2 };
inline constexpr uint32_t kGardenAdTitleSide = 256, kGardenAdTitleRow = 64;

// The sheet's pieces, in texels of its 256 x 256: the arrows (up in the top half, down in the bottom
// half), the category icons (cells of 32 in GardenAdIcon order, left to right, top to bottom), the
// language labels (rows of 32, Japanese first), the naming page's band tile, grid cell and frame block.
inline constexpr uint32_t kGardenAdSheetSide = 256;
inline constexpr uint32_t kGardenAdArrowsX = 0, kGardenAdArrowsY = 0, kGardenAdArrowsSide = 64;
inline constexpr uint32_t kGardenAdIconsX = 64, kGardenAdIconsY = 0, kGardenAdIconCell = 32;
inline constexpr uint32_t kGardenAdLanguagesY = 64, kGardenAdLanguageRow = 32, kGardenAdLanguageCount = 5;
inline constexpr uint32_t kGardenAdBandX = 128, kGardenAdBandY = 0, kGardenAdBandSide = 32;
inline constexpr uint32_t kGardenAdCellX = 160, kGardenAdCellY = 0, kGardenAdCellSide = 22;
inline constexpr uint32_t kGardenAdBlockX = 192, kGardenAdBlockY = 0, kGardenAdBlockSide = 32;
// The naming page's frame rim: a corner (top left as drawn; the others mirror it), a top edge piece and
// a left edge piece, 16 x 16 each.
inline constexpr uint32_t kGardenAdRimSide = 16;
inline constexpr uint32_t kGardenAdRimCornerX = 224, kGardenAdRimCornerY = 0;
inline constexpr uint32_t kGardenAdRimTopX = 240, kGardenAdRimTopY = 0;
inline constexpr uint32_t kGardenAdRimLeftX = 224, kGardenAdRimLeftY = 16;
// The naming page's buttons along the bottom row: the button face (64 x 32) plain and highlighted, the
// text cursor's left and right arrows (32 x 32 each) and the end word (64 x 32).
inline constexpr uint32_t kGardenAdButtonsY = 224, kGardenAdButtonHeight = 32, kGardenAdButtonWidth = 64;
inline constexpr uint32_t kGardenAdFaceX = 0, kGardenAdFaceLitX = 64;
inline constexpr uint32_t kGardenAdLeftArrowX = 128, kGardenAdRightArrowX = 160, kGardenAdCursorArrow = 32;
inline constexpr uint32_t kGardenAdEndX = 192;
// The going-out menu's prompt keys: the start key (64 x 32) and the back key (32 x 32) in the row below
// the band tile.
inline constexpr uint32_t kGardenAdKeysY = 32, kGardenAdKeyHeight = 32;
inline constexpr uint32_t kGardenAdStartKeyX = 128, kGardenAdStartKeyWidth = 64;
inline constexpr uint32_t kGardenAdBackKeyX = 192, kGardenAdBackKeyWidth = 32;

// A frame part: its size and anchor in screen units, its texture rectangle in 1/256 texture units, its
// texture number and flags.
struct FramePart {
    int16_t width, height;
    int16_t anchorX, anchorY;
    int16_t left, top, right, bottom;
    int16_t texture;
    int16_t flags;
};
enum : int16_t {
    FramePartTinted = 0x2,  // drawn in the current material colour
    FramePartMarker = 0x20, // a marker, in the panel's marker colour
};
// Parts 0-3 the corners (top left, top right, bottom left, bottom right), 4 the fill, 5 a marker.
enum : int32_t {
    FrameCornerTopLeft = 0,
    FrameCornerTopRight = 1,
    FrameCornerBottomLeft = 2,
    FrameCornerBottomRight = 3,
    FrameFill = 4,
    FrameMarker = 5,
    FramePartCount = 6,
};
inline constexpr int16_t kFrameCorner = 16;
const FramePart* GardenFrameParts();

// Writes the list into the folder; false when it cannot be written.
bool WriteGardenAdArt(const std::string& folder);
