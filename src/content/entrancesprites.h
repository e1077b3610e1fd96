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

// 1 for the seven entrance archives, 0 for any other.
uint32_t EntrancePictureCount(const std::string& archive);
// The archive's picture (ARGB) and its texture with the global index.
pvrwrite::Picture EntrancePicture(const std::string& archive);
pvrwrite::ArchiveTexture EntrancePictureTexture(const std::string& archive, uint32_t index);
