#include "content/deathzones.h"

#include "collision/landtable.h"
#include "content/landzones.h"
#include "content/modelkit.h"
#include "content/stagezones.h"
#include "content/testlevel.h"

namespace {

constexpr uint32_t kBrudoMask = 1u << 3;
// The test level's first act: the ground character 3 may walk on, just under the floor around the start.
constexpr float kAreaHalf = 100.0f;
constexpr float kAreaHeight = -1.0f;

const DeathZoneEntry* TestLevelZones() {
    static const DeathZoneEntry zones[] = {
        {kBrudoMask, BuildFlatObject(-kAreaHalf, -kAreaHalf, kAreaHalf, kAreaHalf, kAreaHeight)},
        {0, nullptr},
    };
    return zones;
}

// Levels 1 to 5: zones that follow each act's land, for every character.
constexpr int32_t kFirstCourseLevel = 1;
constexpr int32_t kLastCourseLevel = 5;
constexpr uint32_t kEveryCharacter = 0xFFFFFFFFu;

const DeathZoneEntry* CourseLevelZones(int32_t level, int32_t act) {
    if (act < 0 || act >= kLandTableActs) return nullptr;
    return BuildZonesUnderLand(LevelLandTables[level * kLandTableActs + act], kEveryCharacter);
}

} // namespace

const DeathZoneEntry* GetDeathZoneList(int32_t level, int32_t act) {
    if (level >= 6 && level <= 12 && level != 11) return GetStageDeathZones(level, act);
    if (level == kTestLevel && act == 0) return TestLevelZones();
    if (level >= kFirstCourseLevel && level <= kLastCourseLevel) return CourseLevelZones(level, act);
    return nullptr;
}
