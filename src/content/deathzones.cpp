#include "content/deathzones.h"

#include "content/landzones.h"
#include "content/modelkit.h"
#include "content/rastovin.h"
#include "content/registration.h"
#include "content/stagezones.h"
#include "content/testlevel.h"

#include <vector>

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

// Level 4 act 1: the street at the tower's foot reaches in under the roof, so the zones under the land
// all lie under the street, and a player who left the roof anywhere but over its edge would fall the
// tower's whole height before one took him. A sheet a little under the roof, behind the line of the tower
// face, takes him there. In front of the face the run goes down the tower, character 0's run (no other
// character's story comes to this act): he meets only the zones under the street there. Every other
// character's roof ends at a solid block short of the edge (content/rastovinlayout.cpp); one who still
// comes out in front of the face, a flyer round the block's end, would fall the tower's whole height (beyond
// a minute for a glider), and is taken by a second sheet at the same height and starts again on the roof.
constexpr int32_t kTowerAct = 1;
constexpr float kTowerSheetReach = 5000.0f;
constexpr uint32_t kTowerRunnerMask = 1u << 0;

const DeathZoneEntry* RastovinTowerZones() {
    static std::vector<DeathZoneEntry> zones;
    if (zones.empty()) {
        const VECTOR& s = kRastovinStartAct1;
        zones.push_back(
            {kEveryCharacter,
             BuildFlatObject(kRastovinTowerFaceX - kTowerSheetReach, s.z - kTowerSheetReach,
                             kRastovinTowerFaceX, s.z + kTowerSheetReach, s.y - kZoneDepthUnderLand)});
        zones.push_back({kEveryCharacter & ~kTowerRunnerMask,
                         BuildFlatObject(kRastovinTowerFaceX, s.z - kTowerSheetReach,
                                         kRastovinTowerFaceX + kTowerSheetReach, s.z + kTowerSheetReach,
                                         s.y - kZoneDepthUnderLand)});
        for (const DeathZoneEntry* e = CourseLevelZones(kRastovinLevel, kTowerAct); e != nullptr && e->model;
             ++e)
            zones.push_back(*e);
        zones.push_back({0, nullptr});
    }
    return zones.data();
}

// The fortress outside's deck acts once the fortress is down on the sea: the sea is no ground, so a
// player who goes in off the piers' landings or the deck's edge dies a little under its surface (415),
// below the landings and the boat's and raft's decks. The sheet reaches well past the drawn sea.
constexpr int32_t kLastSeaAct = 2;
constexpr float kSeaZoneY = 400.0f;
constexpr float kSeaHalf = 20000.0f;

const DeathZoneEntry* SeaZones() {
    static const DeathZoneEntry zones[] = {
        {kEveryCharacter, BuildFlatObject(-kSeaHalf, -kSeaHalf, kSeaHalf, kSeaHalf, kSeaZoneY)},
        {0, nullptr},
    };
    return zones;
}

} // namespace

const DeathZoneEntry* GetDeathZoneList(int32_t level, int32_t act) {
    if (level >= 6 && level <= 12 && level != 11) return GetStageDeathZones(level, act);
    if (level == kTestLevel && act == 0) return TestLevelZones();
    if (level == kRastovinLevel && act == kTowerAct) return RastovinTowerZones();
    if (level >= kFirstCourseLevel && level <= kLastCourseLevel) return CourseLevelZones(level, act);
    if (level == kFKLevel && act >= 0 && act <= kLastSeaAct && FKFieldIsDown() != 0) return SeaZones();
    return nullptr;
}
