// The sprite types of the common effect set and of the levels that have their own: texture list (the
// effect archive "EFF_REGULAR", one picture per type), frame tables and blend modes, with the pool
// descriptors the stage start creates pools from. Linked data: built once, kept for the process; only
// the descriptors' pool handles change.
#pragma once

#include <cstdint>

struct SpritePoolDesc;
struct SpriteTypeDef;

// The common sprite types, in pool order 1 to 12; null outside.
inline constexpr int32_t kCommonSpriteTypes = 12;
const SpriteTypeDef* GetCommonSpriteType(int32_t order);

// The descriptor of common type `order` (1 to 12), whose handle the spawners read; null outside.
SpritePoolDesc* GetCommonSpritePoolDesc(int32_t order);

// The null-ended list of the twelve common descriptors, and the list of a level (0 to 42) or null when
// the level has no sprite types of its own.
SpritePoolDesc* const* GetCommonSpritePoolList();
SpritePoolDesc* const* GetLevelSpritePoolList(int32_t level);

// Textures of the effect archive: one per common type, then the levels' own.
inline constexpr uint32_t kEffectTextures = 13;
// The picture of texture n of the effect archive as 32 x 32 ARGB words, row by row: a soft round blob
// whose colour tells the types apart (the content step writes it).
void EffectSpritePicture(uint32_t n, uint32_t* argb32x32);

struct SpriteRecord;

// The lens flare's and the headlight glare's archive "OBJ_FLARE", loaded with the object set: eight
// pictures (rings and discs of light).
inline constexpr uint32_t kFlareTextures = 8;
// The flare's screen sprite over that list, eight frames (0 and 2 are 100 x 100 centred at 50, the
// others 64 x 64 centred at 32), and the glare's 3D sprite (scale 0.2, one 64 x 64 frame). Linked data:
// built once; the flare draw moves and scales its record and puts it back.
SpriteRecord* GetLensFlareSprite();
SpriteRecord* GetLightGlareSprite();
