#include "content/deathzones.h"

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

} // namespace

const DeathZoneEntry* GetDeathZoneList(int32_t level, int32_t act) {
    if (level >= 6 && level <= 12 && level != 11) return GetStageDeathZones(level, act);
    if (level == kTestLevel && act == 0) return TestLevelZones();
    return nullptr;
}
