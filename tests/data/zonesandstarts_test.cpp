// The built-in content of levels 6 to 10 and 12, act by act: every act has land; a fall from under any
// piece of it meets a death zone before it has gone far below the act's lowest ground; and every character
// the debug stage select offers has a start row there (level 9's control places the player itself).
#include "collision/landprobe.h"
#include "collision/landtable.h"
#include "content/deathzones.h"
#include "content/leveldata.h"
#include "data/startup.h"
#include "leveltables.h"
#include "lib3d/types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class StageCourses : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
};

struct ActCase {
    int32_t level, act;
    bool startRows;
};
const ActCase kActs[] = {
    {6, 0, true},  {6, 1, true},  {6, 2, true},  {7, 0, true},  {7, 1, true},  {7, 2, true},  {8, 0, true},
    {8, 1, true},  {8, 2, true},  {8, 3, true},  {9, 0, false}, {9, 1, false}, {9, 2, false}, {9, 3, false},
    {10, 0, true}, {10, 1, true}, {10, 2, true}, {12, 0, true}, {12, 1, true}, {12, 2, true}, {12, 3, true},
};
constexpr int32_t kCharacters[] = {0, 2, 3, 5, 6, 7};
// A fall from under the land reaches a zone within this drop past the act's lowest ground (the zone's
// own reach is 30 below it).
constexpr float kDropPastLowest = 800.0f;
// The vertical probe finds a sheet within 220 below its point.
constexpr float kProbeStep = 200.0f;

// The lowest point of a land piece (its unturned nodes' points), or false when it has none.
bool LowestPoint(const OBJECT* o, float bx, float by, float bz, VECTOR* lowest) {
    bool found = false;
    for (; o != nullptr; o = o->sibling) {
        const float x = bx + o->pos.x, y = by + o->pos.y, z = bz + o->pos.z;
        if (o->model != nullptr && o->ang.x == 0 && o->ang.y == 0 && o->ang.z == 0)
            for (uint32_t i = 0; i < o->model->pointCount; ++i) {
                const VECTOR p{x + o->model->points[i].x * o->scl.x, y + o->model->points[i].y * o->scl.y,
                               z + o->model->points[i].z * o->scl.z};
                if (!found || p.y < lowest->y) *lowest = p;
                found = true;
            }
        VECTOR child;
        if (LowestPoint(o->child, x, y, z, &child) && (!found || child.y < lowest->y)) {
            *lowest = child;
            found = true;
        }
    }
    return found;
}

// Whether a player falling straight down from `from` is caught by a zone of the list above `floor`: a
// zone sheet met below on the way is one the player passes and is caught just under.
bool CaughtAbove(const DeathZoneEntry* list, VECTOR from, float floor, uint32_t characterBit) {
    for (float y = from.y; y >= floor; y -= kProbeStep) {
        for (const DeathZoneEntry* e = list; e->model != nullptr; ++e) {
            if (!(e->characterMask & characterBit)) continue;
            LandVerticalQuery q{};
            q.point = {from.x, y, from.z};
            ProbeLandModelVertical(&q, e->model);
            if (q.below.hit && q.below.coordinate >= floor) return true;
        }
    }
    return false;
}

TEST_F(StageCourses, EveryActHasLandZonesUnderItAndStartRows) {
    for (const ActCase& c : kActs) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " act " << c.act);
        const LANDTABLE* land = LevelLandTables[c.level * kLandTableActs + c.act];
        ASSERT_NE(land, nullptr);
        const DeathZoneEntry* zones = GetDeathZoneList(c.level, c.act);
        ASSERT_NE(zones, nullptr);
        std::vector<VECTOR> lows;
        float lowest = 0.0f;
        for (int32_t i = 0; i < land->entryCount; ++i) {
            VECTOR low;
            if (!(land->entries[i].attributes & kLandCollidable) ||
                !LowestPoint(land->entries[i].object, 0.0f, 0.0f, 0.0f, &low))
                continue;
            lowest = lows.empty() ? low.y : std::min(lowest, low.y);
            lows.push_back(low);
        }
        EXPECT_FALSE(lows.empty());
        for (size_t i = 0; i < lows.size(); ++i) {
            const VECTOR& low = lows[i];
            for (int32_t character : kCharacters)
                ASSERT_TRUE(CaughtAbove(zones, {low.x, low.y - 1.0f, low.z}, lowest - kDropPastLowest,
                                        1u << character))
                    << "no zone under piece " << i << " at " << low.x << " " << low.y << " " << low.z
                    << " for character " << character;
        }
        if (!c.startRows) continue;
        for (int32_t character : kCharacters) {
            const StartPosition* row = GetStartPositionTable(character);
            ASSERT_NE(row, nullptr);
            while (row->level != 43 && !(row->level == c.level && row->act == c.act))
                ++row;
            EXPECT_NE(row->level, 43) << "no start row for character " << character;
        }
    }
}

} // namespace
