// The garden's loose-object data: the item tables (eggs, fruit and food, hats) with our prices, the spawn
// points of the three gardens, the collision shapes of fruit, hats, trees, eggs and small animals, and
// their box models: item, hat and shell models, the fruit tree with its sway phases and fruit places, the
// egg with its wobble and cracking motions, and a figure with four motions per small-animal kind. Made
// once on the first request and kept for the process (linked data, never freed).
#pragma once
#include "collision/collision.h"
#include "lib3d/types.h"

#include <cstdint>

// An item table row: prices, stock rule, name and description in the item message file (-1 none).
struct ItemEntry {
    uint32_t buyPrice;
    uint32_t sellPrice;
    uint16_t stockRule;
    int16_t nameIndex;
    int16_t textIndex;
    uint16_t spare;
};

inline constexpr int32_t kEggItemCount = 69;
inline constexpr int32_t kFruitItemCount = 25;
inline constexpr int32_t kHatItemCount = 85;

// The item message file: the kinds' words from kItemMessageKinds (egg, fruit, nut, hat, ribbon, crown),
// then two numbers a row (name, description) for each table from its first number. A few rows keep
// numbers of their own below kItemMessageKinds.
inline constexpr int32_t kItemMessageKinds = 90;
inline constexpr int32_t kItemMessageEggs = 100;
inline constexpr int32_t kItemMessageFruit = kItemMessageEggs + 2 * kEggItemCount;
inline constexpr int32_t kItemMessageHats = kItemMessageFruit + 2 * kFruitItemCount;
inline constexpr int32_t kItemMessageCount = kItemMessageHats + 2 * kHatItemCount;

// The table of item category 1 (eggs), 3 (fruit and food) or 9 (hats) and its row count; null and 0 for
// any other category.
const ItemEntry* GardenItemTable(int32_t category, int32_t* count);

// Spawn point n (0..15) of garden stage 4, 5 or 6 on its lawn; the origin for anything else.
inline constexpr int32_t kGardenSpawnPoints = 16;
VECTOR GardenSpawnPoint(int32_t stage, int32_t n);

// Collision shapes (three each for fruit, hats, eggs and animals; nine for a tree).
inline constexpr int32_t kItemShapeCount = 3;
inline constexpr int32_t kTreeShapeCount = 9;
const CollisionShape* FruitShapes();
const CollisionShape* HatShapes();
const CollisionShape* EggShapes();
const CollisionShape* AnimalShapes();
const CollisionShape* TreeShapes();

// Item model of fruit or food index 0..24 (another index draws index 0's).
OBJECT* GardenItemModel(int32_t index);
// The tree's ripe and small fruit.
OBJECT* GardenTreeFruitModel(bool small);
// Hat model 1..15 (another index draws hat 1's).
OBJECT* GardenHatModel(int32_t index);

// The fruit tree: the root holds the trunk; its children are branch nodes (with a model) and fruit
// places (no model), three of them.
OBJECT* GardenTreeModel();
// The sway phase of child node n (16-bit angle units).
int32_t GardenTreeNodePhase(int32_t n);

// The egg: whole (with the wobble motion of 16 frames), cracking (two motions, one per hatch mode) and
// broken.
inline constexpr int32_t kEggWobbleFrames = 16;
OBJECT* GardenEggModel();
MOTION* GardenEggWobbleMotion();
OBJECT* GardenEggCrackModel();
MOTION* GardenEggCrackMotion(int32_t which);
OBJECT* GardenEggBrokenModel();

// Small animals: kinds 0..14, their texture list names, a figure and four motions (stand, walk, held,
// fourth) each.
inline constexpr int32_t kAnimalKinds = 15;
inline constexpr int32_t kAnimalMotions = 4;
const char* AnimalTexListName(int32_t kind);
OBJECT* AnimalModel(int32_t kind);
MOTION* AnimalMotion(int32_t kind, int32_t n);
