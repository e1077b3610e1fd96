/*
 * Checks the game's data tables as they stand after startup, and the shapes of the character
 * figures they lead to. The StartupTables fixture runs the startup sequence once; its tests then
 * read the resulting global tables directly, so they share one state and depend on that run having
 * happened. Most checks compare pointers, counts and links between tables, while the figure checks
 * walk node trees recursively and add up positions. The tracker test also installs its own matrix
 * stack and vertex-join source, and clears the join source when it finishes. The last test needs
 * no startup, because it builds the trees it compares.
 */
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "content/testlevel.h"
#include "data/actions.h"
#include "data/chartables.h"
#include "data/stagetables.h"
#include "data/startup.h"
#include "lib3d/matrix.h"
#include "lib3d/vertexjoin.h"
#include "orv/DataModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Tests on this fixture form one suite even though they are spread down the file, so a test that
// writes to a global table changes what the later ones read.
class StartupTables : public testing::Test {
  protected:
    // GoogleTest calls this once before the suite's first test, not once per test, so the startup
    // sequence isn't repeated for each of them.
    static void SetUpTestSuite() {
        // Static, so the exit list outlives this function and is still there while the tests run.
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
};

// The bound tables are untyped pointers, so the cast here is the only statement of what they hold.
// Nothing checks n against the table's length; the caller must pass an index that exists.
OBJECT* Element(void* table, int32_t n) {
    return static_cast<OBJECT**>(table)[n];
}
ACTION* ActionElement(void* table, int32_t n) {
    return static_cast<ACTION**>(table)[n];
}

// Pairs a character number with its expected row count and the bound table that lists its actions.
struct TableCase {
    int32_t character;
    int32_t rows;
    // A pointer to member, not the table's address: the address is read from BoundTables when a
    // test uses it, after startup, whereas kTables itself is initialised before that.
    void* BoundTableSet::*actions;
};
// The order matters: the column c of the twelve-row test is the entry c here, so column 3 is
// character 5 and column 5 is character 7. Numbers 1 and 4 have no entry.
const TableCase kTables[] = {
    {0, 147, &BoundTableSet::TORVO_ACTIONS}, {2, 136, &BoundTableSet::KIPO_ACTIONS},
    {3, 115, &BoundTableSet::BRUDO_ACTIONS}, {5, 102, &BoundTableSet::LIRRA_ACTIONS},
    {6, 91, &BoundTableSet::Q408_ACTIONS},   {7, 105, &BoundTableSet::DUNMO_ACTIONS},
};

} // namespace

TEST_F(StartupTables, AnimationTablesHoldTheirRowsWithNextInsideAndMatchingTrees) {
    int32_t total = 0;
    for (const TableCase& t : kTables) {
        int32_t count = 0;
        const CharAnimEntry* table = GetCharacterAnimTable(t.character, &count);
        // An ASSERT leaves the test at once, which keeps the loop below from reading through a
        // null table.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(count, t.rows) << t.character;
        total += count;
        for (int32_t i = 0; i < count; ++i) {
            const CharAnimEntry& e = table[i];
            // Checked before the null-action skip, so placeholder rows must also name a row inside
            // the table. With 147 rows the largest next allowed is 146.
            EXPECT_LT(e.next, count) << t.character << " row " << i;
            // A placeholder row has no action, hence no tree or motion to count.
            if (e.action == nullptr) continue;
            EXPECT_EQ(CountTreeNodes(e.action->object), e.nodeCount) << t.character << " row " << i;
            // Character 7 hangs his belt and his rod's tip on his figure as he plays, so his figure's
            // motions carry a track for each of those two nodes as well.
            const int32_t tracks = ContentMotionTracks(e.action->motion);
            // Only character 7 gets the second choice, and it is exact: a row of his with 73 nodes
            // may have 73 or 75 tracks, but not 74.
            EXPECT_TRUE(tracks == e.nodeCount || (t.character == 7 && tracks == e.nodeCount + 2))
                << t.character << " row " << i << ": " << tracks << " tracks, " << int(e.nodeCount)
                << " nodes";
        }
    }
    // 147 + 136 + 115 + 102 + 91 + 105 = 696, so a change to one table's length has to be made
    // both here and in kTables.
    EXPECT_EQ(total, 696);
}

TEST_F(StartupTables, TheFirstTwelveRowsOfEveryTable) {
    // The expected values of one animation row; action is an index into the character's action
    // list, and link is compared with the row's blendStep.
    struct Row {
        int32_t action;
        int8_t mode;
        uint16_t next;
        float link, speed;
    };
    // Columns: Torvo, Kipo, Brudo, Lirra, Q408, Dunmo.
    const Row rows[12][6] = {
        {{1, 3, 0, 0.0625f, 0.5f},
         {79, 3, 0, 0.0625f, 0.5f},
         {82, 3, 0, 0.0625f, 1},
         {69, 3, 0, 0.0625f, 1},
         {0, 3, 0, 0.0625f, 0.3f},
         {23, 3, 0, 0.0625f, 0.2f}},
        {{122, 4, 2, 0.25f, 0.25f},
         {79, 4, 2, 0.25f, 2},
         {82, 4, 2, 0.25f, 2},
         {69, 4, 2, 0.25f, 2},
         {3, 9, 1, 0.25f, 0.3f},
         {72, 4, 2, 0.0625f, 0.2f}},
        {{123, 3, 2, 0.25f, 0.25f},
         {79, 3, 2, 0.25f, 1},
         {82, 3, 2, 0.25f, 1},
         {69, 3, 2, 0.25f, 1},
         {4, 9, 2, 0.25f, 0.3f},
         {73, 4, 3, 0.125f, 0.2f}},
        {{2, 4, 0, 0.25f, 1},
         {79, 4, 0, 0.25f, 1},
         {82, 4, 0, 0.25f, 1},
         {69, 4, 0, 0.25f, 1},
         {5, 4, 5, 0.25f, 0.3f},
         {72, 6, 0, 0.125f, 0.2f}},
        {{120, 4, 5, 0.25f, 0.25f},
         {96, 4, 5, 0.25f, 0.25f},
         {78, 4, 5, 0.25f, 0.25f},
         {67, 4, 5, 0.25f, 0.25f},
         {6, 9, 4, 0.25f, 0.3f},
         {81, 3, 4, 0.0625f, 0.2f}},
        {{121, 4, 6, 0.25f, 0.25f},
         {97, 4, 6, 0.25f, 0.25f},
         {79, 4, 6, 0.25f, 0.25f},
         {68, 4, 6, 0.25f, 0.25f},
         {6, 9, 5, 0.125f, 0.3f},
         {82, 3, 5, 0.0625f, 0.2f}},
        {{120, 6, 0, 0.25f, 0.25f},
         {96, 6, 0, 0.25f, 0.25f},
         {78, 6, 0, 0.25f, 0.25f},
         {67, 6, 0, 0.25f, 0.25f},
         {14, 3, 6, 0.25f, 0.3f},
         {14, 4, 0, 1, 1}},
        {{96, 3, 7, 0.25f, 1},
         {82, 3, 7, 0.25f, 1},
         {58, 3, 7, 0.25f, 1},
         {53, 3, 7, 0.25f, 1},
         {15, 4, 8, 0.125f, 0.3f},
         {24, 9, 7, 0.25f, 2}},
        {{97, 3, 8, 0.25f, 1},
         {83, 3, 8, 0.25f, 1},
         {59, 3, 8, 0.25f, 1},
         {54, 3, 8, 0.25f, 1},
         {16, 3, 8, 0.25f, 0.3f},
         {16, 9, 8, 0.25f, 1.4f}},
        {{3, 10, 9, 0.25f, 3.4f},
         {80, 9, 9, 0.25f, 3.4f},
         {83, 9, 9, 0.25f, 3.4f},
         {70, 9, 9, 0.25f, 3.4f},
         {17, 4, 0, 0.25f, 0.3f},
         {16, 9, 9, 0.25f, 0.8f}},
        {{4, 10, 10, 0.25f, 1.4f},
         {47, 9, 10, 0.25f, 1.4f},
         {56, 9, 10, 0.25f, 1.4f},
         {44, 9, 10, 0.25f, 1.4f},
         {0, 4, 0, 0.25f, 8},
         {16, 9, 10, 0.25f, 0.5f}},
        {{5, 10, 11, 0.25f, 0.8f},
         {47, 9, 11, 0.25f, 1},
         {56, 9, 11, 0.25f, 1},
         {45, 9, 11, 0.25f, 1},
         {27, 4, 12, 0.125f, 3},
         {16, 9, 11, 0.5f, 0.5f}},
    };
    // Walks column by column, so each character's table is fetched once and its first twelve rows
    // are read in order. The row count isn't needed, hence the null second argument.
    for (int c = 0; c < 6; ++c) {
        const CharAnimEntry* table = GetCharacterAnimTable(kTables[c].character, nullptr);
        for (int r = 0; r < 12; ++r) {
            const Row& want = rows[r][c];
            const CharAnimEntry& e = table[r];
            SCOPED_TRACE(testing::Message() << "character " << kTables[c].character << " row " << r);
            // Compares addresses: the row must point at the very ACTION in the bound list. An
            // equal copy elsewhere would fail.
            EXPECT_EQ(e.action, ActionElement(BoundTables.*(kTables[c].actions), want.action));
            EXPECT_EQ(e.mode, want.mode);
            EXPECT_EQ(e.next, want.next);
            // Exact float comparison works here because the table value is expected to be the same
            // float constant, not the result of arithmetic.
            EXPECT_EQ(e.blendStep, want.link);
            EXPECT_EQ(e.speed, want.speed);
        }
    }
}

TEST_F(StartupTables, PlaceholdersAndTheExtraActions) {
    // These rows are the placeholders that the row test steps over, so anything that reads an
    // action from a table must allow for null.
    EXPECT_EQ(TorvoAnimTable[75].action, nullptr);
    EXPECT_EQ(TorvoAnimTable[76].action, nullptr);
    EXPECT_EQ(BrudoAnimTable[39].action, nullptr);
    EXPECT_EQ(DunmoAnimTable[85].action, nullptr);
    EXPECT_EQ(TorvoAnimTable[32].nodeCount, 1);
    // Row 14 stands on element 22 of Torvo's objects, the other form whose weld entries are
    // counted further down, and not on his usual figure.
    EXPECT_EQ(TorvoAnimTable[14].nodeCount, 74);
    EXPECT_EQ(TorvoAnimTable[14].action->object, Element(BoundTables.TORVO_OBJECTS, 22));
    // Ties one row of a character's table to that character's extra action and to the object list
    // whose element 0 the action must use.
    struct Extra {
        CharAnimEntry* entry;
        int32_t character;
        void* BoundTableSet::*objects;
    } extras[] = {
        {&KipoAnimTable[89], 2, &BoundTableSet::KIPO_OBJECTS},
        {&BrudoAnimTable[36], 3, &BoundTableSet::BRUDO_OBJECTS},
        {&LirraAnimTable[76], 5, &BoundTableSet::LIRRA_OBJECTS},
        {&Q408AnimTable[72], 6, &BoundTableSet::Q408_OBJECTS},
        {&DunmoAnimTable[96], 7, &BoundTableSet::DUNMO_OBJECTS},
    };
    for (const Extra& x : extras) {
        // The row must share the extra action itself, so a change made through either pointer
        // shows in both.
        EXPECT_EQ(x.entry->action, GetExtraCharacterAction(x.character)) << x.character;
        EXPECT_EQ(x.entry->action->object, Element(BoundTables.*(x.objects), 0)) << x.character;
        // Character 7's carry two tracks more, for the belt and rod's tip hung on his figure in play.
        EXPECT_EQ(ContentMotionTracks(x.entry->action->motion),
                  x.entry->nodeCount + (x.character == 7 ? 2 : 0))
            << x.character;
    }
    // The slot is the address of the row's action field, so it is valid for row 75 although the
    // action stored there is null. Row 147 is one past the last row, 146, and gives a null slot.
    EXPECT_EQ(CharacterAnimationActionSlot(0, 75), &TorvoAnimTable[75].action);
    EXPECT_EQ(CharacterAnimationActionSlot(0, 147), nullptr);
    EXPECT_EQ(CharacterActionListEntry(0, 100), ActionElement(BoundTables.TORVO_ACTIONS, 100));
    // Character 1 has no action list, and the lookup answers null instead of reading a table.
    EXPECT_EQ(CharacterActionListEntry(1, 0), nullptr);
}

// Lirra's attack chain: each swing plays once into its follow-up and the held poses loop, so every
// attack ends (the strike's next, 87, is the one her swing rewrites to 88 for the spin).
TEST_F(StartupTables, LirrasAttackAnimationsChainIntoTheirFollowUps) {
    struct Row {
        uint16_t entry;
        int8_t mode;
        uint16_t next;
    };
    // Following next from 85 gives 86, 87, 0. From 93 it gives 94, 95, 96, 97 and then 95 again,
    // so those three go round. A looping row names itself, as 91 does.
    const Row rows[] = {
        {85, kAnimOnce, 86},       {86, kAnimOnce, 87},       {87, kAnimOnce, 0},   {88, kAnimOnce, 89},
        {89, kAnimLoopSpeedB, 89}, {90, kAnimLoopSpeedB, 90}, {91, kAnimLoop, 91},  {92, kAnimLoopSpeedA, 92},
        {93, kAnimOnce, 94},       {94, kAnimOnce, 95},       {95, kAnimOnce, 96},  {96, kAnimOnce, 97},
        {97, kAnimOnce, 95},       {98, kAnimOnce, 18},       {99, kAnimOnce, 100}, {100, kAnimLoop, 100},
        {101, kAnimOnce, 18},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(LirraAnimTable[r.entry].mode, r.mode) << r.entry;
        EXPECT_EQ(LirraAnimTable[r.entry].next, r.next) << r.entry;
    }
}

TEST_F(StartupTables, WeldEntriesStayInsideTheirTreesAndModels) {
    // The expected number of entries of each kind in a weld table: welds join two nodes, trackers
    // follow one.
    struct Table {
        const char* name;
        JoinVertexEntry* entries;
        int32_t welds, trackers;
    } tables[] = {
        {"Torvo", TorvoWeldTable, 29, 7},           {"TorvoAlt", TorvoAltWeldTable, 0, 7},
        {"TorvoActor", TorvoActorWeldTable, 15, 0}, {"Kipo", KipoWeldTable, 24, 5},
        {"KipoActor", KipoActorWeldTable, 24, 0},   {"Brudo", BrudoWeldTable, 24, 5},
        {"BrudoActor", BrudoActorWeldTable, 24, 0}, {"Lirra", LirraWeldTable, 12, 5},
        {"LirraActor", LirraActorWeldTable, 12, 0}, {"Q408", Q408WeldTable, 0, 4},
        {"Dunmo", DunmoWeldTable, 10, 6},           {"DunmoActor", DunmoActorWeldTable, 8, 0},
        {"Boss", BossNyru0WeldTable, 17, 0},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        int32_t welds = 0, trackers = 0;
        // The tables carry no length; an entry with a null root ends them. Without that last entry
        // this loop would run off the array.
        for (const JoinVertexEntry* e = t.entries; e->root != nullptr; ++e) {
            // A negative index means the node isn't in the tree under root, so this proves that
            // the entry and its tree belong together.
            EXPECT_GE(TreeNodeIndex(e->root, e->nodeA), 0);
            // The mode alone decides the kind: from kJoinTrackFirst up to kJoinTrackLast it is a
            // tracker, below that a weld.
            if (e->mode >= kJoinTrackFirst) {
                ++trackers;
                EXPECT_LE(e->mode, kJoinTrackLast);
                EXPECT_EQ(e->nodeB, nullptr);
                // A tracker has no second node, so it must not reach the weld checks, which read
                // nodeB's model.
                continue;
            }
            ++welds;
            EXPECT_GE(TreeNodeIndex(e->root, e->nodeB), 0);
            ASSERT_NE(e->pairs, nullptr);
            // The pairs lie flat, nodeA's point first and then nodeB's: pair 0 is at 0 and 1, pair
            // 3 at 6 and 7. Each index is held against its own node's model, as the two may differ
            // in size.
            for (int p = 0; p < e->pairCount; ++p) {
                EXPECT_LT(e->pairs[2 * p], e->nodeA->model->pointCount);
                EXPECT_LT(e->pairs[2 * p + 1], e->nodeB->model->pointCount);
            }
        }
        EXPECT_EQ(welds, t.welds);
        EXPECT_EQ(trackers, t.trackers);
    }
    // Torvo's welds: 22 entries on his body, 14 on his other form.
    int32_t onForm = 0;
    // Counts welds and trackers alike. Torvo's table has 29 + 7 = 36 entries; with 14 on element
    // 22, the other 22 are on his body.
    for (const JoinVertexEntry* e = TorvoWeldTable; e->root != nullptr; ++e)
        onForm += e->root == Element(BoundTables.TORVO_OBJECTS, 22);
    EXPECT_EQ(onForm, 14);
}

TEST_F(StartupTables, CutsceneActionsStandOnElementZeroButFourOfKipos) {
    // A set of the six figures' roots, so one lookup answers whether an action stands on any
    // character's element 0.
    std::set<const OBJECT*> zero;
    for (void* t : {BoundTables.TORVO_OBJECTS, BoundTables.KIPO_OBJECTS, BoundTables.BRUDO_OBJECTS,
                    BoundTables.LIRRA_OBJECTS, BoundTables.Q408_OBJECTS, BoundTables.DUNMO_OBJECTS})
        zero.insert(Element(t, 0));
    int32_t onZero = 0, kipoOne = 0, past = 0;
    for (int32_t i = 0; i < kCutsceneActionCount; ++i) {
        const ACTION& a = CutsceneActions[i];
        const CutsceneActionSource& s = GetCutsceneActionSource(i);
        ASSERT_NE(a.object, nullptr);
        EXPECT_EQ(ContentMotionTracks(a.motion), CountTreeNodes(a.object)) << i;
        // Each action falls into exactly one of the three cases, so the sums checked at the end,
        // 330 + 4 + 17 = 351, also fix the number of cutscene actions.
        if (zero.count(a.object) != 0) {
            ++onZero;
        } else if (a.object == Element(BoundTables.KIPO_OBJECTS, 1)) {
            ++kipoOne;
            EXPECT_EQ(s.character, 2);
        } else {
            // What is left must stand on the KUV03 element that the action's source names, so an
            // object from anywhere else fails here.
            ++past;
            EXPECT_EQ(a.object, Element(BoundTables.KUV03_OBJECTS, s.element));
        }
    }
    EXPECT_EQ(onZero, 330);
    EXPECT_EQ(kipoOne, 4);
    EXPECT_EQ(past, 17);
}

TEST_F(StartupTables, CharacterSelectListsEndWithTheirOwnRecords) {
    EXPECT_EQ(CharacterSelectActionLists[0][0], ActionElement(BoundTables.TORVO_ACTIONS, 5));
    // The list mixes pointers into the character's bound actions with pointers into
    // CharacterSelectActions, and a null after the last one ends it.
    EXPECT_EQ(CharacterSelectActionLists[0][2], &CharacterSelectActions[0]);
    EXPECT_EQ(CharacterSelectActionLists[0][3], nullptr);
    EXPECT_EQ(CharacterSelectActionLists[4][1], &CharacterSelectActions[5]);
    EXPECT_EQ(CharacterSelectActionLists[4][2], &CharacterSelectActions[6]);
    EXPECT_EQ(CharacterSelectActionLists[5][3], &CharacterSelectActions[4]);
    EXPECT_EQ(RobotActionSets[1][1].motion, static_cast<MOTION**>(BoundTables.Q408_MOTIONS)[3]);
    EXPECT_EQ(RobotActionSets[1][3].object, RobotActionSets[1][0].object);
    EXPECT_EQ(SavedCutsceneLinks[10], SavedCutsceneLinks[9]->child);
}

TEST_F(StartupTables, LevelLandTables) {
    // The table is flat, with kLandTableActs slots to a level: act 2 of level 26 is at 26 *
    // kLandTableActs + 2.
    auto slot = [](int level, int act) { return LevelLandTables[level * kLandTableActs + act]; };
    for (int act = 0; act < 6; ++act) {
        EXPECT_NE(slot(26, act), nullptr);
        // Levels 26, 27 and 28 share the same land act by act, so a change made to the land of one
        // shows in all three.
        EXPECT_EQ(slot(26, act), slot(27, act));
        EXPECT_EQ(slot(26, act), slot(28, act));
        EXPECT_NE(slot(29, act), slot(32, act));
    }
    // These levels have no land in any act, so a reader of the table must expect null.
    for (int level : {30, 31, 36, 37, 39, 40, 41, 42})
        for (int act = 0; act < kLandTableActs; ++act)
            EXPECT_EQ(slot(level, act), nullptr) << level << " " << act;
    EXPECT_EQ(slot(38, 0), slot(38, 1));
    EXPECT_EQ(slot(15, 0), static_cast<LANDTABLE**>(BoundTables.LANDTABLEBOSSNYRU0)[0]);
    // The test level: every kind of land its queries meet.
    for (int act = 0; act < 3; ++act) {
        const LANDTABLE* t = slot(kTestLevel, act);
        ASSERT_NE(t, nullptr);
        // Gathered over all the entries of an act: one entry may supply the water and another the
        // wall, but none of the three may be absent.
        bool water = false, doubleSided = false, wall = false;
        for (int i = 0; i < t->entryCount; ++i) {
            const LANDENTRY& e = t->entries[i];
            EXPECT_NE(e.attributes & kLandDrawn, 0u);
            water |= (e.attributes & kLandWater) != 0;
            doubleSided |= (e.object->model->materials[0].attrFlags & kLandDoubleSided) != 0;
            // Only the first normal is looked at; a y of exactly zero means it lies level, as a
            // vertical face's does.
            wall |= e.object->model->normals[0].y == 0.0f;
        }
        EXPECT_TRUE(water && doubleSided && wall) << act;
    }
    EXPECT_EQ(UpgradeItemModels[3].object, nullptr);
    EXPECT_EQ(UpgradeItemModels[14].object, FishingGearNodes[0]);
    EXPECT_EQ(PadManagerDefaultTable[7], -1);
    EXPECT_EQ(PadManagerDefaultTable[8], 0);
    EXPECT_EQ(BossNyru0AnimTable[17].action, BossNyru0AnimTable[14].action);
}

#include "data/fieldtables.h"

#include <cstring>

// The mole tables are compared byte by byte, and the lists in them hold pointers, so equal content
// at other addresses would not pass.
TEST_F(StartupTables, HubFieldTables) {
    // The whack-a-mole game is the same in the field and as the hammer game.
    EXPECT_EQ(std::memcmp(&ShipMoleTables, &HammerGameMoleTables, sizeof ShipMoleTables), 0);
    EXPECT_EQ(ShipMoleTables.lists[0][8], nullptr);
    EXPECT_NE(ShipMoleTables.lists[2][8], nullptr);
    // Key items: the same models and numbers in every language, only the message differs.
    for (int lang = 1; lang < 5; ++lang)
        for (int i = 0; i < 4; ++i) {
            // Language 0 is the reference for the other four. Object and item must match it, so
            // the item handed over doesn't depend on the language.
            EXPECT_EQ(JungleKeyItems[lang][i].object, JungleKeyItems[0][i].object);
            EXPECT_EQ(JungleKeyItems[lang][i].item, JungleKeyItems[0][i].item);
            EXPECT_STRNE(JungleKeyItems[lang][i].message, JungleKeyItems[0][i].message);
        }
    EXPECT_EQ(JungleKeyItems[0][2].action, nullptr);
    // The city's characters stand with their actor weld tables and their first animation's action.
    EXPECT_EQ(CityActors[0].action, TorvoAnimTable[0].action);
    EXPECT_EQ(CityActors[0].weld, TorvoActorWeldTable);
    // The index here isn't the character number: Dunmo is character 7 in the animation tables but
    // stands at index 5.
    EXPECT_EQ(CityActors[5].weld, DunmoActorWeldTable);
    // An actor may have no weld table, so null is a valid value in this field.
    EXPECT_EQ(CityActors[4].weld, nullptr);
    EXPECT_EQ(CityActors[5].shape.damage, 0xE0);
    EXPECT_EQ(CityActors[7].shape.form, 0x00);
    EXPECT_EQ(JungleActors[5].action->object, JungleBrudoAction.object);
    // Time-of-day switches name a material the node's model has.
    for (const TimeOfDayTexture& t : CityTimeTexturesAct3)
        EXPECT_LT(t.material, t.node->model->materialCount);
    EXPECT_EQ(PastActNodes[1][0].a, 61);
}

namespace {

// The lowest point of a tree drawn unposed, its nodes placed by their positions alone (no turns).
float LowestPoint(const OBJECT* node, float above) {
    // A start value above any real point. An empty tree returns it unchanged, so a null child
    // never lowers its parent's result.
    float low = 1e9f;
    for (; node != nullptr; node = node->sibling) {
        // Siblings share the parent's height, and children start from this node's. With above at 3
        // and pos.y at 2, y is 5, and a point at -1 lies at 4.
        const float y = above + node->pos.y;
        if (node->model != nullptr)
            for (uint32_t i = 0; i < node->model->pointCount; ++i)
                low = std::min(low, y + node->model->points[i].y);
        low = std::min(low, LowestPoint(node->child, y));
    }
    return low;
}

TEST_F(StartupTables, TheCitysTownspeopleStandOnTheGroundTheFieldDrawsThemOver) {
    // The field draws each person raised by its kind's height offset: the figure's feet reach down by
    // that much from its origin, and every node of it has a track in the kind's motions.
    for (int32_t n = 0; n < 26; ++n) {
        SCOPED_TRACE(n);
        const PeopleModel& m = CityPeopleModels[n];
        ASSERT_NE(m.object, nullptr);
        // Must come before the next line, which uses bodyKind as an index.
        ASSERT_LT(m.bodyKind, 6u);
        const PeopleMotionSet& kind = CityPeopleMotions[m.bodyKind];
        // With a height offset of 10 the lowest point must lie between -10.3 and -9.7, so that
        // raising the figure by 10 puts its feet on the ground.
        EXPECT_NEAR(LowestPoint(m.object, 0.0f), -kind.heightOffset, 0.3f);
        EXPECT_GT(CountTreeNodes(m.object), 1) << "a figure, not a single box";
        for (const MotionSpeed& slot : kind.motions) {
            ASSERT_NE(slot.motion, nullptr);
            // At least, not exactly: the motions belong to the body kind, so they may carry more
            // tracks than this figure has nodes.
            EXPECT_GE(ContentMotionTracks(slot.motion), CountTreeNodes(m.object));
        }
    }
}

// Copies the points as the models store them, without adding node positions. The walk order
// depends only on the tree, so two calls on one tree line up point by point.
void CollectPoints(const OBJECT* node, std::vector<VECTOR>* out) {
    for (; node != nullptr; node = node->sibling) {
        if (node->model != nullptr)
            out->insert(out->end(), node->model->points, node->model->points + node->model->pointCount);
        CollectPoints(node->child, out);
    }
}

// At namespace scope, so the callbacks can return their addresses without capturing anything and
// the objects stay alive between calls.
EPJoinRecord g_trackerJoins{};
VECTOR g_trackerPositions[6];
VECTOR g_trackerDirections[6];
EPAttachSlots g_trackerSlots{g_trackerPositions, g_trackerDirections};

} // namespace

TEST_F(StartupTables, TrackerOnlyTablesMoveNoVertexAndFillTheirSlots) {
    // Static, so the matrix stack's storage remains valid after this test has returned.
    static MATRIX stack[64];
    hxInitMatrixStack(stack, 64, 0);
    SetVertexJoinSource(
        {[](int32_t) { return &g_trackerJoins; }, [](int32_t) { return &g_trackerSlots; }, nullptr});
    struct Case {
        const char* name;
        JoinVertexEntry* table;
        int32_t character;
    } cases[] = {{"TorvoAlt", TorvoAltWeldTable, 0}, {"Q408", Q408WeldTable, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OBJECT* root = c.table[0].root;
        ASSERT_NE(root, nullptr);
        const CharAnimEntry* anim = GetCharacterAnimTable(c.character, nullptr);
        ASSERT_NE(anim, nullptr);
        std::vector<VECTOR> before, after;
        CollectPoints(root, &before);
        // Refilled for each table, so a slot written for the first one can't pass for a slot
        // filled by the second.
        for (VECTOR& p : g_trackerPositions)
            p = VECTOR{1e9f, 1e9f, 1e9f};
        // Must be set before the join runs, because the callback installed above hands out this
        // record.
        g_trackerJoins = {1, 0, c.table};
        EPJoinVertexes(0, root, anim[0].action->motion, 0.0f);
        CollectPoints(root, &after);
        ASSERT_EQ(before.size(), after.size());
        // A byte comparison, so even a vertex rewritten with a slightly different value is caught.
        // The size check before it keeps the read inside both vectors.
        EXPECT_EQ(std::memcmp(before.data(), after.data(), before.size() * sizeof(VECTOR)), 0);
        // Each tracker's slot is its mode less kJoinTrackFirst. An x below 1e8 proves that the
        // slot was written, since it started at 1e9.
        for (const JoinVertexEntry* e = c.table; e->root != nullptr; ++e)
            EXPECT_LT(g_trackerPositions[e->mode - kJoinTrackFirst].x, 1e8f) << "slot " << e->mode - 4;
    }
    // Puts the shared join state back to empty, so that later tests don't draw with these tables.
    g_trackerJoins = {};
    SetVertexJoinSource({});
}

#include "content/characterlooks.h"

#include <cmath>

namespace {

// The figure's points that its faces draw, placed in the root's frame at rest (every node unturned), and
// its quads.
struct DrawnFigure {
    std::vector<VECTOR> points;
    int32_t quads = 0;
    bool seamsUndrawn = true; // no face of a shaped model uses its first kBoxPoints points
};
void Collect(const OBJECT* node, VECTOR at, DrawnFigure& out) {
    for (; node != nullptr; node = node->sibling) {
        // Positions are added down the tree and turns are left out, which is correct only for a
        // figure at rest.
        const VECTOR p{at.x + node->pos.x, at.y + node->pos.y, at.z + node->pos.z};
        if (const MODEL* m = node->model) {
            for (uint32_t s = 0; s < m->meshsetCount; ++s) {
                const MESHSET& set = m->meshsets[s];
                const int32_t corners = (set.typeMat & kMeshKindMask) == kMeshQuads ? 4 : 3;
                // Adds the faces of every set, those with three corners included, so the total is
                // never below the number of quads.
                out.quads += set.count;
                // Goes by the indices and not by the model's point list, so a point that no face
                // uses is left out and a shared corner is stored once per use.
                for (int32_t i = 0; i < set.count * corners; ++i) {
                    const int16_t v = set.indices[i];
                    // A model with just kBoxPoints points is a plain box and draws them all, so
                    // only larger models are held to this rule.
                    if (m->pointCount > kBoxPoints && v < int16_t(kBoxPoints)) out.seamsUndrawn = false;
                    const VECTOR& q = m->points[v];
                    out.points.push_back(VECTOR{p.x + q.x, p.y + q.y, p.z + q.z});
                }
            }
        }
        Collect(node->child, p, out);
    }
}

} // namespace

// Each character's figure is a body, not a chain of boxes: it stands on its feet at the ground, its head
// tops it without reaching higher than the figure's old top (the character select's header stays
// clear), its face stands ahead of the body at the head's height, its legs stand apart and its arms hang
// beside the body; a weld's or a morph's moves of its models' first corners move nothing drawn; and it
// stays within a few hundred triangles.
TEST_F(StartupTables, EachCharactersFigureHasABodyHeadFaceAndLimbs) {
    const struct {
        const char* name;
        void* BoundTableSet::*objects;
    } kFigures[] = {{"Torvo", &BoundTableSet::TORVO_OBJECTS}, {"Kipo", &BoundTableSet::KIPO_OBJECTS},
                    {"Brudo", &BoundTableSet::BRUDO_OBJECTS}, {"Lirra", &BoundTableSet::LIRRA_OBJECTS},
                    {"Q408", &BoundTableSet::Q408_OBJECTS},   {"Dunmo", &BoundTableSet::DUNMO_OBJECTS}};
    for (const auto& f : kFigures) {
        SCOPED_TRACE(f.name);
        const OBJECT* root = Element(BoundTables.*f.objects, 0);
        ASSERT_NE(root, nullptr);
        // The body chain (the root's first child down) reaches half the figure's height above the root.
        float top = 0.0f;
        for (const OBJECT* n = root->child; n != nullptr; n = n->child)
            top += n->pos.y;
        // If the child chain's heights add up to 7, h is 14. The bands and limits below are
        // fractions of h, so they fit figures of any size.
        const float h = 2.0f * top;
        // Stops at a tree without a body chain, for which h would be 0 and every band below empty.
        ASSERT_GT(h, 1.0f);
        DrawnFigure d;
        const VECTOR origin{0.0f, 0.0f, 0.0f};
        if (root->model != nullptr) {
            // A copy with its links cut, so the root's own model is collected alone and the bound
            // tree stays unchanged. The children follow in a separate call.
            OBJECT lone = *root;
            lone.child = lone.sibling = nullptr;
            Collect(&lone, origin, d);
        }
        Collect(root->child, origin, d);
        ASSERT_FALSE(d.points.empty());
        // The last three start at 0, which fails their checks, so a figure with no points in a
        // band can't pass by having nothing to measure.
        float low = 1e9f, high = -1e9f, faceAhead = 0.0f, widest = 0.0f, armSide = 0.0f;
        for (const VECTOR& p : d.points) {
            low = std::fmin(low, p.y);
            high = std::fmax(high, p.y);
            // The face is sought in a narrow column at head height: for h = 14, y between 3.5 and
            // 5.6 and z within 1.4 of the middle. The smallest x is the foremost, as the figure
            // faces -x.
            if (p.y > 0.25f * h && p.y < 0.4f * h && std::fabs(p.z) < 0.1f * h)
                faceAhead = std::fmin(faceAhead, p.x);
            if (p.y < -0.3f * h) widest = std::fmax(widest, std::fabs(p.z));
            if (p.y > 0.05f * h && p.y < 0.25f * h) armSide = std::fmax(armSide, std::fabs(p.z));
        }
        // For h = 14 the soles must lie within 0.42 of -7, and the highest point between 5.32 and
        // 7.28.
        EXPECT_NEAR(low, -0.5f * h, 0.03f * h) << "the soles";
        EXPECT_GT(high, 0.38f * h) << "the head";
        EXPECT_LT(high, 0.52f * h) << "above the old figure's top";
        EXPECT_LT(faceAhead, -0.12f * h) << "the face ahead of the body (the figure faces -x)";
        EXPECT_GT(widest, 0.07f * h) << "the legs apart";
        EXPECT_GT(armSide, 0.1f * h) << "the arms beside the body";
        EXPECT_TRUE(d.seamsUndrawn);
        EXPECT_LT(d.quads, 400) << "two triangles a quad";
    }
}

// Dressing a figure changes what its nodes draw, never the tree its motions and the game's code walk.
TEST(CharacterLooks, DressingKeepsEveryNodesPlaceAndLinks) {
    for (const int32_t character : {0, 2, 3, 5, 6, 7}) {
        SCOPED_TRACE(character);
        // The build and the dressing must be given the same limb order, since it tells which nodes
        // are arms and which are legs.
        const FigureLimbs limbs = character == 7 ? FigureLimbs::kBackSideFirst : FigureLimbs::kArmsThenLegs;
        // Two builds from the same arguments: one stays plain as the reference, and the other is
        // dressed.
        OBJECT* plain = BuildFigure(73, 0xFF808080u, 7.0f, true, limbs);
        OBJECT* dressed = BuildFigure(73, 0xFF808080u, 7.0f, true, limbs);
        DressCharacterFigure(dressed, character, limbs);
        ASSERT_EQ(CountTreeNodes(dressed), 73);
        for (int32_t i = 0; i < 73; ++i) {
            const OBJECT* a = TreeNodeAt(plain, i);
            const OBJECT* b = TreeNodeAt(dressed, i);
            EXPECT_EQ(std::memcmp(&a->pos, &b->pos, sizeof a->pos), 0) << i;
            EXPECT_EQ(std::memcmp(&a->ang, &b->ang, sizeof a->ang), 0) << i;
            EXPECT_EQ(std::memcmp(&a->scl, &b->scl, sizeof a->scl), 0) << i;
            EXPECT_EQ(a->flags, b->flags) << i;
            // The two trees lie at different addresses, so links are compared by the index they
            // lead to: a child at index 5 in one must be at index 5 in the other.
            EXPECT_EQ(TreeNodeIndex(plain, a->child), TreeNodeIndex(dressed, b->child)) << i;
            EXPECT_EQ(TreeNodeIndex(plain, a->sibling), TreeNodeIndex(dressed, b->sibling)) << i;
            ASSERT_NE(b->model, nullptr) << i;
            EXPECT_GE(b->model->pointCount, kBoxPoints) << i;
        }
    }
}
