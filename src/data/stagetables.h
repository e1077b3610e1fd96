// Level, boss and object tables filled at start-up: the land table of every level and act, the first
// boss's animation, weld and node tables, the upgrade items' models, character 7's fishing gear and the
// handheld games' pad-manager defaults. Filled once before the main sequence.
#pragma once
#include <cstdint>

#include "data/chartables.h"
#include "lib3d/types.h"

// The first boss's motion table (played by the objects' motion controller; every entry 72 nodes).
inline constexpr int kBossAnimCount = 18;
extern CharAnimEntry BossNyru0AnimTable[kBossAnimCount];
// Its weld table: 17 entries and the null end, all on element 33 of its objects table.
extern JoinVertexEntry BossNyru0WeldTable[18];
// Its null-ended node lists.
extern OBJECT* BossNyru0BodyNodes[24];
extern OBJECT* BossNyru0HeadNodes[7];

// An upgrade item's model and texture list, indexed by item number (entries 0 and 3 empty).
struct UpgradeItemModel {
    OBJECT* object;
    TEXLIST* texList;
};
inline constexpr int kUpgradeItemCount = 19;
extern UpgradeItemModel UpgradeItemModels[kUpgradeItemCount];

// Character 7's fishing gear: the same models as upgrade items 14 to 18.
extern OBJECT* FishingGearNodes[5];

// The handheld games' pad-manager defaults: eight slot assignments (-1, none), then zeros.
inline constexpr int kPadDefaultWords = 152;
extern int32_t PadManagerDefaultTable[kPadDefaultWords];

// The fillers, in start-up order.
void FillFishingGearNodes();
void FillLevelLandTables();
void FillUpgradeItemModels();
void FillBossTables();
void CopyPadManagerDefaults();
