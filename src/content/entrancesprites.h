// The stadium entrance's 2D art: the common sprite sheet (frames, bands, buttons, icons and the page
// headings) of the three "AL_TEX_ENT_COMMON_..." lists, the item labels of "AL_ENT_CHAR_..." and the
// title captions of "AL_ENT_TITLE_...", with the sprite tables that cut them. One picture per archive,
// generated and deterministic. The tables are linked data: built on the first call and kept.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

struct SpriteAnimEntry;

// A sprite set: a sprite table and its count.
struct PomiSpriteSet {
    const SpriteAnimEntry* sprites;
    int32_t count;
};

// The common table's entries 0..136 (entries the panels do not name are empty).
inline constexpr int32_t kEntranceCommonSprites = 137;
// Item sets 0..10 (1 the back buttons, 2..5 the mode items of types 0, 1, 2 and the exit, 6..10 courses
// 0..4; set 0 is empty), each with label sprite 0 (the shadow) and 1 (the word).
inline constexpr int32_t kEntranceItemSets = 11;
// Title sets 0..5, each with one caption sprite.
inline constexpr int32_t kEntranceTitleSets = 6;

// Languages of the common sheet's headings.
enum : int32_t {
    EntranceArtJapanese = 0,
    EntranceArtFrench = 1,
    EntranceArtOther = 2,
};

// The common table of a language's sheet (every language's table cuts the same places).
const SpriteAnimEntry* EntranceCommonSprites();
// The item and title sets for Japanese (true) or every other language.
const PomiSpriteSet* EntranceItemSets(bool japanese);
const PomiSpriteSet* EntranceTitleSets(bool japanese);

// The picker panels' art in the common lists: texture 2 the creature card's frame, texture 3 the grid
// panel's frame, tab bar, garden tabs, arrows and cursor (the entrance hands these numbers to the picker);
// textures 1 and 4 are blank. The tables' texture fields read 0: the panels bind them to the numbers.
inline constexpr uint32_t kEntranceCommonTextures = 5;
inline constexpr uint32_t kPickerCardTexture = 2, kPickerGridTexture = 3;
// Card entries: 0..8 the frame's nine pieces (three rows of left, middle, right).
inline constexpr int32_t kPickerCardSprites = 9;
// Grid entries: 0..8 the frame's nine pieces, 9..11 the tab bar's left, middle and right, 12..14 the
// city, fortress and jungle tabs, 15 the left arrow, 16 the right arrow, 17 the cursor.
inline constexpr int32_t kPickerGridSprites = 18;
enum : int32_t {
    PickerGridTabBar = 9,
    PickerGridTabFirst = 12,
    PickerGridLeftArrow = 15,
    PickerGridRightArrow = 16,
    PickerGridCursor = 17,
};
const SpriteAnimEntry* PickerCardSprites();
const SpriteAnimEntry* PickerGridSprites();

// 1 for the item and title archives, kEntranceCommonTextures for the common ones, 0 for any other.
uint32_t EntrancePictureCount(const std::string& archive);
// Picture n of the archive (ARGB) and its texture with the global index.
pvrwrite::Picture EntrancePicture(const std::string& archive, uint32_t n = 0);
pvrwrite::ArchiveTexture EntrancePictureTexture(const std::string& archive, uint32_t index, uint32_t n = 0);
