// The action levels' content (levels 1-10 and 12), checked level by level from one table: every act has
// death zones under its land, and every character the debug select can send to an act has a start row there
// that stands on the act's ground, clear of the zones, with a zone under the ground around it; every kind of
// a level's object list is placed by one of its layouts, made by another object, or still on the ledger of
// kinds to place. (The file sorts after the start-up suite, which must be the first of the process to start
// the tables.)
#include "Advertise/debugselect.h"
#include "collision/landprobe.h"
#include "collision/landtable.h"
#include "content/deathzones.h"
#include "content/layoutfile.h"
#include "content/leveldata.h"
#include "content/objectlists.h"
#include "data/startup.h"
#include "leveltables.h"
#include "setmanager.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

struct LevelRow {
    int32_t level;
    int32_t acts;
};
// Later levels add their rows here.
constexpr LevelRow kLevels[] = {{1, 3}, {2, 3}, {3, 3}, {4, 3},  {5, 3}, {6, 3},
                                {7, 3}, {8, 4}, {9, 4}, {10, 3}, {12, 4}};

// How far above its ground a start row may lie (a start in the air drops onto it).
constexpr float kStartAboveGround = 500.0f;
// The band under a zone's surface in which the support task kills.
constexpr float kZoneReach = 30.0f;
// Points this far beside a start must also have a zone under or over them.
constexpr float kBeside = 3000.0f;

class CourseLevels : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
};

std::string Where(int32_t level, int32_t act, int32_t character = -1) {
    return std::to_string(level) + "." + std::to_string(act) +
           (character >= 0 ? " character " + std::to_string(character) : "");
}

const StartPosition* StartRow(int32_t character, int32_t level, int32_t act) {
    for (const StartPosition* r = GetStartPositionTable(character); r != nullptr && r->level != 43; ++r)
        if (r->level == level && r->act == act) return r;
    return nullptr;
}

// The highest collidable ground of the act at or under the point, or false when there is none.
bool GroundUnder(const LANDTABLE* land, VECTOR point, float* y) {
    bool found = false;
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        if (!(e.attributes & kLandSolid) || e.object == nullptr) continue;
        LandVerticalQuery q{};
        q.point = point;
        ProbeLandModelVertical(&q, e.object);
        if (q.below.hit && (!found || q.below.coordinate > *y)) *y = q.below.coordinate, found = true;
    }
    return found;
}

// Whether the support task kills a player at the point, whether some zone lies under it, and whether one
// lies under or over it (a player falling there meets it).
struct ZoneView {
    bool kills = false;
    bool below = false;
    bool covered = false;
};
ZoneView ZonesAt(const DeathZoneEntry* list, uint32_t characterBit, VECTOR point) {
    ZoneView v;
    for (const DeathZoneEntry* e = list; e->model != nullptr; ++e) {
        if (!(e->characterMask & characterBit)) continue;
        LandVerticalQuery q{};
        q.point = point;
        ProbeLandModelVertical(&q, e->model);
        v.below |= q.below.hit != 0;
        v.covered |= q.below.hit || q.above.hit;
        v.kills |= !q.below.hit && q.above.hit && q.above.coordinate - point.y <= kZoneReach;
    }
    return v;
}

// Acts that start in a lift car, whose floor is the car object's land, not the act's.
bool StartsInALiftCar(int32_t level, int32_t act) {
    return level == 10 && (act == 1 || act == 2);
}

// Kinds of a level's list that no layout places because another object makes them, with what makes them.
struct MadeByRow {
    int32_t level;
    const char* kind;
    const char* madeBy;
};
constexpr MadeByRow kMadeBy[] = {
    {1, "O ASIATO", "each act's set-up (the footprints of player 0)"},
    {2, "O RELEASE", "the goal gem once taken (the release box it makes)"},
    {7, "O RELEASE", "the clear object once the stage's story flag 174 is set (the release box it places)"},
    {8, "ACT12JOIN", "the stage's set-up of act 1 and its change from act 0 to act 1 (the join piece)"},
    {8, "O RELEASE", "the goal gem once taken (the release box it makes)"},
    {9, "O RELEASE", "the goal gem once taken (the release box it makes)"},
    {10, "O RELEASE", "the release switch once the story flag 175 is set (the release box it places)"},
};

bool MadeByAnother(int32_t level, const std::string& kind) {
    for (const MadeByRow& r : kMadeBy)
        if (r.level == level && kind == r.kind) return true;
    return false;
}

// Kinds of the lists that the courses do not place yet: the ledger of what is still to be laid out. A
// kind leaves it when a layout places it (the check below fails while it is still listed here).
struct KindRow {
    int32_t level;
    const char* kind;
};
constexpr KindRow kStillToPlace[] = {
    // No upgrade of the table belongs to the halls or the base: the others stand in the fields, and a lure
    // has a place flag only in levels 8, 26 to 28, 32 and 33 (one here could never be kept as found).
    {7, "O LevelItem"},
    {9, "O LevelItem"},
    {10, "O LevelItem"},
    // The ship's stories end on the large robot's defeat, on character 5's way out of act 1 and on
    // character 7's frog; no act ends on a release box and no object of the ship makes one.
    {12, "O RELEASE"},
};

bool StillToPlace(int32_t level, const std::string& kind) {
    for (const KindRow& r : kStillToPlace)
        if (r.level == level && kind == r.kind) return true;
    return false;
}

struct LayoutRowRef {
    std::string file;
    int32_t type;
};

// Every row of an act's layout files in the data folder (every character's file), with its kind number.
std::vector<LayoutRowRef> LayoutRows(int32_t level, int32_t act) {
    namespace fs = std::filesystem;
    constexpr size_t kHeader = 32, kRow = 32;
    std::vector<LayoutRowRef> rows;
    char stem[16];
    std::snprintf(stem, sizeof stem, "set%02d%02d", level, act);
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(TestBuildDir()) / "SYSTEM")) {
        const std::string name = e.path().filename().string();
        if (name.rfind(stem, 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (b.size() < kHeader) continue;
        const uint32_t count =
            uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        for (uint32_t r = 0; r < count && kHeader + kRow * (r + 1) <= b.size(); ++r) {
            const size_t at = kHeader + kRow * r;
            rows.push_back({name, (int32_t(b[at]) | int32_t(b[at + 1]) << 8) & 0x7FFF});
        }
    }
    return rows;
}

// The kinds placed by the level's layout files (every act, every character's file).
std::set<std::string> PlacedKinds(int32_t level, int32_t acts) {
    std::set<std::string> placed;
    for (int32_t act = 0; act < acts; ++act) {
        const ObjectList* list = GetObjectListFor(level, act);
        if (list == nullptr) continue;
        for (const LayoutRowRef& row : LayoutRows(level, act))
            if (row.type < list->count) placed.insert(list->entries[row.type].name);
    }
    return placed;
}

} // namespace

TEST_F(CourseLevels, EveryKindOfALevelsListIsPlacedOrMadeByAnotherObject) {
    for (const LevelRow& row : kLevels) {
        const std::set<std::string> placed = PlacedKinds(row.level, row.acts);
        EXPECT_FALSE(placed.empty()) << row.level;
        for (int32_t act = 0; act < row.acts; ++act) {
            const ObjectList* list = GetObjectListFor(row.level, act);
            ASSERT_NE(list, nullptr) << Where(row.level, act);
            for (int16_t i = 0; i < list->count; ++i) {
                const std::string kind = list->entries[i].name;
                const bool isPlaced = placed.count(kind) != 0;
                EXPECT_TRUE(isPlaced || MadeByAnother(row.level, kind) || StillToPlace(row.level, kind))
                    << "level " << row.level << ": \"" << kind
                    << "\" is neither placed nor made by another object";
                EXPECT_FALSE(isPlaced && StillToPlace(row.level, kind))
                    << "level " << row.level << ": \"" << kind << "\" is placed now: take it off the ledger";
                EXPECT_FALSE(isPlaced && MadeByAnother(row.level, kind))
                    << "level " << row.level << ": \"" << kind << "\" is placed and also said to be made";
            }
        }
    }
}

TEST_F(CourseLevels, EachListHasTheSizeItsLevelsControlGives) {
    // Levels 7, 9 and 10 hold more kinds than their control's count, and level 12 gives none.
    struct SizeRow {
        int32_t level;
        int16_t entries;
    };
    constexpr SizeRow kSizes[] = {{1, 84}, {2, 80}, {3, 93}, {4, 118}, {5, 97}, {6, 137}, {8, 127}};
    for (const SizeRow& row : kSizes)
        for (int32_t act = 0; act < 3; ++act) {
            const ObjectList* list = GetObjectListFor(row.level, act);
            ASSERT_NE(list, nullptr) << Where(row.level, act);
            EXPECT_EQ(list->count, row.entries) << Where(row.level, act);
        }
}

TEST_F(CourseLevels, EveryLayoutRowNamesAKindOfItsActsList) {
    // A row past the end of its act's list places nothing in the game: a layout written for another list.
    for (const LevelRow& row : kLevels)
        for (int32_t act = 0; act < row.acts; ++act) {
            const ObjectList* list = GetObjectListFor(row.level, act);
            ASSERT_NE(list, nullptr) << Where(row.level, act);
            for (const LayoutRowRef& r : LayoutRows(row.level, act))
                EXPECT_LT(r.type, list->count)
                    << r.file << ": kind " << r.type << " is not in the list of " << Where(row.level, act);
        }
}

TEST_F(CourseLevels, ALayoutRowNamingNoKindOfTheListIsLeftOutAndCounted) {
    // The content build fails on such a row (it would place nothing in the game).
    const ObjectList* list = GetObjectListFor(1, 0);
    ASSERT_NE(list, nullptr);
    const int32_t before = LayoutRowsLeftOut();
    const std::vector<LayoutRow> rows = {{"RING", 0, 0, 0, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f},
                                         {"NO SUCH KIND", 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};
    const std::vector<uint8_t> image = BuildLayoutImage(list, rows);
    EXPECT_EQ(LayoutRowsLeftOut(), before + 1);
    ASSERT_GE(image.size(), 4u);
    EXPECT_EQ(image[0], 1); // one row kept
}

TEST_F(CourseLevels, EveryActHasZonesAndAStartRowOnItsGroundForEverySelectableCharacter) {
    for (const LevelRow& row : kLevels)
        for (int32_t act = 0; act < row.acts; ++act) {
            const LANDTABLE* land = LevelLandTables[row.level * kLandTableActs + act];
            ASSERT_NE(land, nullptr) << Where(row.level, act);
            const DeathZoneEntry* zones = GetDeathZoneList(row.level, act);
            ASSERT_NE(zones, nullptr) << Where(row.level, act);
            bool offered = false;
            for (int32_t n = 0; n < kDebugStageCount; ++n)
                offered |= GetDebugStageEntry(n).level == row.level && GetDebugStageEntry(n).act == act;
            EXPECT_TRUE(offered) << Where(row.level, act);
            for (int32_t c = 0; c < kDebugCharacterCount; ++c) {
                const int32_t character = GetDebugCharacterId(c);
                const StartPosition* start = StartRow(character, row.level, act);
                ASSERT_NE(start, nullptr) << Where(row.level, act, character);
                float ground = 0.0f;
                const VECTOR lifted{start->position.x, start->position.y + 1.0f, start->position.z};
                if (StartsInALiftCar(row.level, act)) {
                    ground = start->position.y - 4.0f; // the car's floor, an object's land
                } else {
                    ASSERT_TRUE(GroundUnder(land, lifted, &ground)) << Where(row.level, act, character);
                    EXPECT_LE(start->position.y - ground, kStartAboveGround)
                        << Where(row.level, act, character);
                }
                const uint32_t bit = 1u << character;
                const ZoneView at = ZonesAt(zones, bit, start->position);
                EXPECT_FALSE(at.kills) << Where(row.level, act, character);
                EXPECT_TRUE(at.below) << Where(row.level, act, character);
                // Standing on the ground under the start is safe too.
                EXPECT_FALSE(ZonesAt(zones, bit, {start->position.x, ground + 1.0f, start->position.z}).kills)
                    << Where(row.level, act, character);
                for (const VECTOR& d : {VECTOR{kBeside, 0.0f, 0.0f}, VECTOR{-kBeside, 0.0f, 0.0f},
                                        VECTOR{0.0f, 0.0f, kBeside}, VECTOR{0.0f, 0.0f, -kBeside}}) {
                    const VECTOR p{start->position.x + d.x, start->position.y, start->position.z + d.z};
                    EXPECT_TRUE(ZonesAt(zones, bit, p).covered)
                        << Where(row.level, act, character) << " at " << p.x << " " << p.y << " " << p.z;
                }
            }
        }
}

TEST_F(CourseLevels, NoZoneLiesAboveGroundAPlayerCanStandOn) {
    // Under every corner of every solid entry of the act, the ground there is not in a zone's kill band.
    for (const LevelRow& row : kLevels)
        for (int32_t act = 0; act < row.acts; ++act) {
            const LANDTABLE* land = LevelLandTables[row.level * kLandTableActs + act];
            const DeathZoneEntry* zones = GetDeathZoneList(row.level, act);
            ASSERT_TRUE(land != nullptr && zones != nullptr) << Where(row.level, act);
            int32_t checked = 0;
            for (int32_t i = 0; i < land->entryCount; ++i) {
                const LANDENTRY& e = land->entries[i];
                if (!(e.attributes & kLandSolid) || e.object == nullptr || e.object->model == nullptr)
                    continue;
                const MODEL* m = e.object->model;
                for (uint32_t p = 0; p < m->pointCount; ++p) {
                    const VECTOR at{m->points[p].x + e.object->pos.x, m->points[p].y + e.object->pos.y + 1.0f,
                                    m->points[p].z + e.object->pos.z};
                    EXPECT_FALSE(ZonesAt(zones, ~0u, at).kills) << Where(row.level, act) << " entry " << i;
                    ++checked;
                }
            }
            EXPECT_GT(checked, 0) << Where(row.level, act);
        }
}
