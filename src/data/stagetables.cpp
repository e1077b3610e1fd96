/*
 * Fills the global stage, boss and item tables at start-up, mostly with pointers into the bound
 * data modules and with land made by the content builders. No filler reads what another one wrote,
 * but those that go through BoundAs need BoundTables loaded first, which RunStartupSequence sees
 * to. Constant lists supply the element numbers, and BoundAs turns each into a typed pointer or
 * ends start-up when it is out of range. The tables point at module elements instead of copying
 * them, so those entries are usable only while the modules stay loaded.
 */
#include "data/stagetables.h"

#include "collision/landtable.h"
#include "content/bremmockart.h"
#include "content/cartcourse.h"
#include "content/cobbrith.h"
#include "content/drummet.h"
#include "content/hammerart.h"
#include "content/kaldreth.h"
#include "content/lumbrio.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/nyru2art.h"
#include "content/nyru4art.h"
#include "content/nyru6art.h"
#include "content/okkavanart.h"
#include "content/pompell.h"
#include "content/q407arena.h"
#include "content/q407mk2deck.h"
#include "content/raceroutes.h"
#include "content/rastovin.h"
#include "content/sandboardart.h"
#include "content/teshvan.h"
#include "content/testlevel.h"
#include "content/thimbray.h"
#include "content/tolvisk.h"
#include "content/vaskorart.h"
#include "content/vorrasp.h"
#include "content/yorrel.h"
#include "data/moduletables.h"
#include "orv/DataModule.h"
#include "stages/drummet.h"
#include "stages/lumbrio.h"
#include "stages/vorrasp.h"

// One flat array, a row of kLandTableActs slots per level. A slot that is never assigned stays
// null from static initialisation.
LANDTABLE* LevelLandTables[kLandTableLevels * kLandTableActs];
CharAnimEntry BossNyru0AnimTable[kBossAnimCount];
JoinVertexEntry BossNyru0WeldTable[18];
OBJECT* BossNyru0BodyNodes[24];
OBJECT* BossNyru0HeadNodes[7];
UpgradeItemModel UpgradeItemModels[kUpgradeItemCount];
OBJECT* FishingGearNodes[5];
int32_t PadManagerDefaultTable[kPadDefaultWords];

namespace {

// These names travel to BoundElement beside the table pointer, so each must stay matched to the
// BoundTables member it is used with.
constexpr const char* kChr = "chrmodels";
constexpr const char* kBoss = "bossnyru0models";

// Gives a writable slot without a range check: an act of kLandTableActs or more would land in the
// next level's row. Level 29 uses act 6, so a row needs at least seven slots.
LANDTABLE*& Slot(int32_t level, int32_t act) {
    return LevelLandTables[level * kLandTableActs + act];
}

LANDTABLE* ModuleLand(void* table, const char* module, const char* name, int32_t act) {
    return BoundAs<LANDTABLE>(table, module, name, act);
}

// The linked land of the levels without a module table: a small arena each.
LANDTABLE* LinkedArena(int32_t level, int32_t act) {
    // An arena is built on its first request and kept for the life of the process, so asking again
    // returns the same pointer.
    static LANDTABLE* arenas[kLandTableLevels][kLandTableActs];
    LANDTABLE*& a = arenas[level][act];
    // Both arguments vary with the slot: level 16, act 0 passes 300.0 and 0xFF705030 + 0x503010 =
    // 0xFFC08040.
    if (a == nullptr)
        a = BuildArenaLand(300.0f + 20.0f * float(act), 0xFF705030u + uint32_t(level) * 0x050301u);
    return a;
}

OBJECT* BossObject(int32_t n) {
    return BoundAs<OBJECT>(BoundTables.BOSSNYRU0_OBJECTS, kBoss, "___BOSSNYRU0_OBJECTS", n);
}

struct BossRow {
    int16_t action;
    int8_t mode;
    uint16_t next;
    float blendStep;
    float speed;
};
// FillBossTables copies row i to entry i, so the position of a row is its motion number. The
// action column is an element of the boss's actions table instead: row 0 takes element 15. Every
// next value is below kBossAnimCount; rows 3, 4 and 5 hold 4, 5 and 3, which closes a ring.
constexpr BossRow kBossRows[kBossAnimCount] = {
    {15, 3, 0, 1.0f, 0.3f},     {13, 3, 1, 1.0f, 1.0f},      {16, 3, 2, 1.0f, 0.3f},
    {0, 4, 4, 1.0f, 2.0f},      {1, 4, 5, 1.0f, 2.0f},       {2, 4, 3, 1.0f, 2.0f},
    {6, 3, 6, 0.125f, 0.5f},    {7, 4, 8, 0.125f, 1.0f},     {8, 3, 8, 0.125f, 0.5f},
    {9, 4, 0, 0.125f, 1.0f},    {12, 15, 1, 0.0625f, 1.0f},  {3, 10, 11, 0.25f, 1.0f},
    {10, 4, 13, 0.0625f, 1.0f}, {11, 3, 13, 0.0625f, 1.0f},  {4, 15, 15, 0.25f, 1.0f},
    {5, 4, 0, 0.25f, 1.0f},     {14, 15, 16, 0.0625f, 1.0f}, {4, 15, 15, 0.25f, 1.0f},
};
constexpr uint8_t kBossNodes = 72;
constexpr int32_t kBossRoot = 33;

struct BossWeld {
    int32_t a, b;
    uint8_t pairs;
    int8_t kind;
};
// Columns a and b are elements of the boss's objects table. Element 5 is joined to three others,
// 7, 8 and 20, and those are the rows of kind 3.
constexpr BossWeld kBossWelds[17] = {
    {8, 9, 5, 2},   {9, 10, 5, 2},  {10, 11, 5, 2}, {20, 21, 5, 2}, {21, 22, 5, 2}, {22, 23, 5, 2},
    {15, 16, 5, 2}, {16, 17, 5, 2}, {18, 19, 4, 2}, {28, 29, 5, 2}, {29, 30, 5, 2}, {31, 32, 4, 2},
    {5, 7, 6, 3},   {5, 8, 5, 3},   {5, 20, 5, 3},  {17, 18, 5, 2}, {30, 31, 5, 2},
};
// Twelve values make six pairs, the largest pair count in kBossWelds (elements 5 and 7). All weld
// entries point at this one array, so a row with more pairs needs a longer array here.
constexpr uint16_t kBossPairs[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

// The 23 elements and the closing null exactly fill BossNyru0BodyNodes; a longer list needs a
// larger array and loop bound. Elements 20 to 23 and 25 are in the head list too, while 34 is only
// there.
constexpr int32_t kBossBody[23] = {7, 6,  20, 21, 22, 23, 25, 8,  9,  10, 11, 13,
                                   5, 28, 29, 30, 31, 32, 15, 16, 17, 18, 19};
constexpr int32_t kBossHead[6] = {20, 21, 22, 23, 25, 34};

// The linked template the pad-manager defaults are copied from.
constexpr int32_t kPadTemplate[2] = {-1, 0};

} // namespace

void FillFishingGearNodes() {
    // The order is not ascending: slot 1 takes element 39 and slot 2 element 38, as upgrade items
    // 15 and 16 do. Keep the two lists in step.
    constexpr int32_t elements[5] = {37, 39, 38, 40, 41};
    for (int i = 0; i < 5; ++i)
        FishingGearNodes[i] =
            BoundAs<OBJECT>(BoundTables.DUNMO_OBJECTS, kChr, "___DUNMO_OBJECTS", elements[i]);
}

void FillLevelLandTables() {
    const BoundTableSet& t = BoundTables;
    // Only levels from 15 up are cleared; lower levels rely on the array starting as zeros. This
    // must run before the assignments below, or it would wipe them.
    for (int32_t level = 15; level < kLandTableLevels; ++level)
        for (int32_t act = 0; act < kLandTableActs; ++act)
            Slot(level, act) = nullptr;
    Slot(15, 0) = ModuleLand(t.LANDTABLEBOSSNYRU0, kBoss, "___LANDTABLEBOSSNYRU0", 0);
    // A later assignment to a slot wins, so this loop has to stay ahead of the lines for levels 16
    // and 17.
    for (int32_t level : {16, 17, 19})
        Slot(level, 0) = LinkedArena(level, 0);
    Slot(16, 0) = BuildNyru2Land();
    Slot(17, 0) = BuildNyru4Land();
    Slot(kVaskorLevel, 0) = BuildVaskorLand();
    Slot(kBremmockLevel, 0) = BuildBremmockLand();
    Slot(22, 0) = BuildOkkavanLand();
    Slot(kQ407Level, 0) = BuildQ407ArenaLand();
    Slot(23, 0) = BuildLandWithLeadingCopies(BuildQ407Mk2DeckLand(), 50, 4);
    Slot(25, 0) = BuildLandWithLeadingCopies(BuildQ407Mk2FencedDeckLand(), 50, 4);
    Slot(10, 1) = BuildLandWithLeadingCopies(BuildDrummetLand(1), 122, 3);
    // The tables the area clip routines shorten: their pieces drawn twice lead and end them.
    Slot(18, 0) = BuildLandWithLeadingCopies(BuildNyru6DeckLand(), 50, 4);
    // Both acts start from the same deck but ask for different leading copies, 50 and 70, so each
    // needs a build of its own.
    Slot(18, 1) = BuildLandWithLeadingCopies(BuildNyru6DeckLand(), 70, 4);
    for (int32_t act = 0; act < 6; ++act) {
        // The three levels share one land table per act: a change made through one level's slot
        // shows in the other two.
        for (int32_t level : {26, 27, 28})
            Slot(level, act) = ModuleLand(t.LANDTABLEQM, "kuv00models", "___LANDTABLEQM", act);
        Slot(29, act) = ModuleLand(t.LANDTABLEFK, "kuv01models", "___LANDTABLEFK", act);
        // This export has the same name as level 29's but belongs to another module, so the module
        // name and the bound member tell them apart.
        Slot(32, act) = ModuleLand(t.LANDTABLEFK_C, "kuv01Cmodels", "___LANDTABLEFK", act);
        Slot(35, act) = BuildCartCourseLand(act);
        Slot(0, act) = BuildHammerRoomLand();
    }
    // The fortress outside's transformation sequence (act 6) has a floor of its own.
    Slot(29, 6) = ModuleLand(t.LANDTABLEFK, "kuv01models", "___LANDTABLEFK", 6);
    // Acts 4 and up of this level keep the null from the clearing loop, as do acts 3 and up of
    // level 34.
    for (int32_t act = 0; act < 4; ++act)
        Slot(33, act) = ModuleLand(t.LANDTABLEJD, "kuv02models", "___LANDTABLEJD", act);
    for (int32_t act = 0; act < 3; ++act)
        Slot(34, act) = ModuleLand(t.LANDTABLEPAST, "kuv03models", "___LANDTABLEPAST", act);
    Slot(kSandLevel, 0) = BuildSandLand();
    // Act 1 reuses act 0's pointer, so the land is built once and shared.
    Slot(kSandLevel, 1) = Slot(kSandLevel, 0);
    // The test level's acts (linked land of the program).
    for (int32_t act = 0; act < kTestLevelActs; ++act)
        Slot(kTestLevel, act) = BuildTestLevelLand(act);
    for (int32_t act = 0; act < kTolviskActs; ++act)
        Slot(kTolviskLevel, act) = BuildTolviskLand(act);
    for (int32_t act = 0; act < kPompellActs; ++act)
        Slot(kPompellLevel, act) = BuildPompellLand(act);
    for (int32_t act = 0; act < kThimbrayActs; ++act)
        Slot(kThimbrayLevel, act) = BuildThimbrayLand(act);
    // Level 4 (act 0 holds character 2's hover race course too).
    for (int32_t act = 0; act < kRastovinActs; ++act)
        Slot(kRastovinLevel, act) = BuildRastovinLand(act);
    for (int32_t act = 0; act < kKaldrethActs; ++act)
        Slot(kKaldrethLevel, act) = BuildKaldrethLand(act);
    for (int32_t act = 0; act < kVorraspActs; ++act)
        Slot(kVorraspLevel, act) = BuildVorraspLand(act);
    for (int32_t act = 0; act < kTeshvanActs; ++act)
        Slot(kTeshvanLevel, act) = BuildTeshvanLand(act);
    for (int32_t act = 0; act < kYorrelActs; ++act)
        Slot(kYorrelLevel, act) = BuildYorrelLand(act);
    for (int32_t act = 0; act < kLumbrioActs; ++act)
        Slot(kLumbrioLevel, act) = BuildLumbrioLand(act);
    // Act 1's table is the one above, with its leading copies for the area clip.
    Slot(kDrummetLevel, 0) = BuildDrummetLand(0);
    // Act 1 is left out on purpose: assigning it here would replace the table with leading copies
    // set earlier.
    Slot(kDrummetLevel, 2) = BuildDrummetLand(2);
    for (int32_t act = 0; act < 4; ++act)
        Slot(12, act) = BuildCobbrithLand(act);
}

void FillUpgradeItemModels() {
    // One row per item that has a model. The table column is a pointer to member, so a row names
    // which bound table to read and the pointer itself is fetched when the row is handled.
    struct Item {
        int32_t number;
        void* BoundTableSet::*table;
        const char* module;
        const char* exportName;
        int32_t element; // -1: a linked model
        const char* texList;
    };
    const Item items[] = {
        {1, &BoundTableSet::TORVO_OBJECTS, kChr, "___TORVO_OBJECTS", 64, "TORVO"},
        {2, &BoundTableSet::TORVO_OBJECTS, kChr, "___TORVO_OBJECTS", 65, "TORVO"},
        {4, nullptr, nullptr, nullptr, -1, "KIPO"},
        {5, &BoundTableSet::KUV03_OBJECTS, "kuv03models", "___KUV03_OBJECTS", 31, "KIPO"},
        {6, &BoundTableSet::KUV02_OBJECTS, "kuv02models", "___KUV02_OBJECTS", 116, "BRUDO"},
        {7, &BoundTableSet::KUV02_OBJECTS, "kuv02models", "___KUV02_OBJECTS", 117, "BRUDO"},
        {8, &BoundTableSet::KUV01C_OBJECTS, "kuv01Cmodels", "___KUV01C_OBJECTS", 49, "LIRRA"},
        {9, &BoundTableSet::KUV01C_OBJECTS, "kuv01Cmodels", "___KUV01C_OBJECTS", 49, "LIRRA"},
        {10, &BoundTableSet::KUV01C_OBJECTS, "kuv01Cmodels", "___KUV01C_OBJECTS", 41, "Q408"},
        {11, &BoundTableSet::KUV01C_OBJECTS, "kuv01Cmodels", "___KUV01C_OBJECTS", 42, "Q408"},
        {12, &BoundTableSet::DUNMO_OBJECTS, kChr, "___DUNMO_OBJECTS", 19, "DUNMO"},
        {13, &BoundTableSet::KUV02_OBJECTS, "kuv02models", "___KUV02_OBJECTS", 115, "DUNMO"},
        {14, &BoundTableSet::DUNMO_OBJECTS, kChr, "___DUNMO_OBJECTS", 37, "FISHING"},
        {15, &BoundTableSet::DUNMO_OBJECTS, kChr, "___DUNMO_OBJECTS", 39, "FISHING"},
        {16, &BoundTableSet::DUNMO_OBJECTS, kChr, "___DUNMO_OBJECTS", 38, "FISHING"},
        {17, &BoundTableSet::DUNMO_OBJECTS, kChr, "___DUNMO_OBJECTS", 40, "FISHING"},
        {18, &BoundTableSet::DUNMO_OBJECTS, kChr, "___DUNMO_OBJECTS", 41, "FISHING"},
    };
    // Clearing first leaves numbers without a row, 0 and 3, with a null object and texture list.
    for (UpgradeItemModel& m : UpgradeItemModels)
        m = UpgradeItemModel{};
    for (const Item& i : items) {
        // The element is tested first because a linked row has no table member to read through.
        // Item 4 is the one such row and asks for linked object 1004.
        OBJECT* o = i.element < 0
                        ? GetLinkedObject(1000 + i.number)
                        : BoundAs<OBJECT>(BoundTables.*(i.table), i.module, i.exportName, i.element);
        // The item number is the index, so it must stay below kUpgradeItemCount; the highest row,
        // 18, fills the last entry.
        UpgradeItemModels[i.number] = UpgradeItemModel{o, GetLinkedTexList(i.texList)};
    }
}

void FillBossTables() {
    for (int i = 0; i < kBossAnimCount; ++i) {
        const BossRow& r = kBossRows[i];
        ACTION* a = BoundAs<ACTION>(BoundTables.BOSSNYRU0_ACTIONS, kBoss, "___BOSSNYRU0_ACTIONS", r.action);
        BossNyru0AnimTable[i] = CharAnimEntry{a, kBossNodes, r.mode, r.next, r.blendStep, r.speed};
    }
    // Every weld entry shares this object as its first field, so it is looked up once, before the
    // loop.
    OBJECT* root = BossObject(kBossRoot);
    for (int i = 0; i < 17; ++i) {
        const BossWeld& w = kBossWelds[i];
        BossNyru0WeldTable[i] = JoinVertexEntry{root, BossObject(w.a), BossObject(w.b), w.pairs, w.kind, 0,
                                                0,    nullptr,         kBossPairs};
    }
    // The all-zero entry marks the end of the list and must stay behind the last weld.
    BossNyru0WeldTable[17] = JoinVertexEntry{};
    for (int i = 0; i < 23; ++i)
        BossNyru0BodyNodes[i] = BossObject(kBossBody[i]);
    // The null closes the list, since the array carries no count; the head list ends the same way.
    BossNyru0BodyNodes[23] = nullptr;
    for (int i = 0; i < 6; ++i)
        BossNyru0HeadNodes[i] = BossObject(kBossHead[i]);
    BossNyru0HeadNodes[6] = nullptr;
}

void CopyPadManagerDefaults() {
    // Words 0 to 7 take -1 and words 8 to 151 take 0. This filler reads no module table, so it
    // does not depend on the loads.
    for (int i = 0; i < kPadDefaultWords; ++i)
        PadManagerDefaultTable[i] = kPadTemplate[i < 8 ? 0 : 1];
}
