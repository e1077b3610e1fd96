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
