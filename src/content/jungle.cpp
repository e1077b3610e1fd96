#include "content/jungle.h"

#include "content/registration.h"

#include "content/citypeople.h"
#include "content/fieldbounds.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "host/fileio.h"
#include "lib3d/types.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr float kTile = 100.0f;    // every rectangle stays within the land probes' reach
constexpr float kMargin = 250.0f;  // floor beyond the outermost entrance or object
constexpr float kPadHalf = 120.0f; // the raised square under a higher entrance or object
constexpr float kRaisedAbove = 0.5f;
constexpr uint32_t kActColours[kJDActs] = {0xFF6C8C5Cu, 0xFF5C6A50u, 0xFF4E7A3Cu, 0xFF5A5048u};
constexpr uint32_t kPadColour = 0xFF9A9070u;

using LE = ObjectListEntry;
constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kMotion = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr uint8_t kWork3 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int16_t kOwn = kObjectSpawnOwnDistance, kAnywhere = kObjectSpawnAnywhere;

// The list in its index order; entries for the field's later objects have no loader yet.
constexpr LE Later(const char* name) {
    return {kWork, 3, 0, 0.0f, 0, nullptr, name};
}
const LE kEntries[] = {
    Later("JD 0"),
    Later("JD 1"),
    Later("JD 2"),
    Later("JD 3"),
    Later("JD 4"),
    Later("JD 5"),
    Later("JD 6"),
    Later("JD 7"),
    Later("JD 8"),
    Later("JD 9"),
    {kMotion, 3, 0, 0.0f, 0, JDKillSwitchLoad, "O KILL SWITCH"},           // 10
    {kWork3, 3, 0, 0.0f, 0, JDLockLoad, "O LOCK"},                         // 11
    {kWork3, 3, 0, 0.0f, 0, JDYorrelDoorLoad, "O YORREL DOOR"},            // 12
    {kWork3, 3, 0, 0.0f, 0, JDKaldrethDoorLoad, "O KALDRETH DOOR"},        // 13
    {kWork, 3, 0, 0.0f, 0, JDSandSwitchLoad, "O SAND SWITCH"},             // 14
    {kWork, 3, kOwn, 250000.0f, 0, JDGrauvikDoorLoad, "O GRAUVIK DOOR"},   // 15
    {kWork3, 3, 0, 0.0f, 0, JDIslandDoorLoad, "O ISLAND DOOR"},            // 16
    {kWork, 3, 0, 0.0f, 0, PastFieldGateLoad, "TEST FIELD GATE"},          // 17
    {kWork3, 3, 0, 0.0f, 0, JDHiddenGateLoad, "O HIDDEN GATE"},            // 18
    {kWork, 3, 0, 0.0f, 0, JDBlockEntryLoad, "O BLOCK ENTRY"},             // 19
    {kWork3, 3, 0, 0.0f, 0, JDStatueLoad, "O BRUDO STUTUE"},               // 20
    {kMotion, 3, 0, 0.0f, 0, JDHandyKeyLoad, "O HANDY KEY"},               // 21
    {kWork3, 3, kOwn, 2250000.0f, 0, JDMasterGemLoad, "O MASTER GLINDER"}, // 22
    {kWork3, 3, 0, 0.0f, 0, JDSmallGemLoad, "O NYRU GLINDER"},             // 23
    {kWork3, 3, kOwn, 360000.0f, 0, JDCartLoad, "O TOROKKO"},              // 24
    {kWork3, 3, kOwn, 360000.0f, 0, JDCartDoorLoad, "O TOROKKO DOOR"},     // 25
    {kWork3, 3, kAnywhere, 0.0f, 0, JDTrainLoad, "O TRAIN"},               // 26
    {kWork, 3, 0, 0.0f, 0, JDMonkeyCageLoad, "O MONKEY CAGE"},             // 27
    {kWork3, 3, 0, 0.0f, 0, JDDigPlace1Load, "O DIG PLACE1"},              // 28
    {kWork, 3, 0, 0.0f, 0, JDIkadaLoad, "O IKADA"},                        // 29
    {kWork, 3, 0, 0.0f, 0, JDChgThimbrayLoad, "O CHG THIMBRAY"},           // 30
    {kWork, 3, 0, 0.0f, 0, JDChgCaveLoad, "O CHG CAVE"},                   // 31
    {kWork, 3, 0, 0.0f, 0, JDChgCave2Load, "O CHG CAVE2"},                 // 32
    {kWork, 3, 0, 0.0f, 0, JDSceneChgLoad, "O SCENECHG"},                  // 33
    {kWork, 3, kAnywhere, 0.0f, 0, JDDrummetLoad, "O DRUMMET"},            // 34
    {kWork3, 3, 0, 0.0f, 0, JDDigPlace2Load, "O DIG PLACE2"},              // 35
    {kWork3, 3, 0, 0.0f, 0, JDItemStandLoad, "O ITEM STAND"},              // 36
    {kWork, 3, 0, 0.0f, 0, JDButterflyLoad, "O BUTTERFLY"},                // 37
    {kWork, 3, 0, 0.0f, 0, JDLadderLoad, "O LADDER"},                      // 38
    Later("JD 39"),
    Later("JD 40"),
    Later("JD 41"),
    Later("JD 42"),
    Later("JD 43"),
    Later("JD 44"),
    Later("JD 45"),
    Later("JD 46"),
    {kMotion, 3, 0, 0.0f, 0, JDDunmoBedLoad, "O DUNMO BED"},        // 47
    {kWork, 3, 0, 0.0f, 0, JDSandEntryLoad, "O SAND ENTRY"},        // 48
    {kWork, 3, kOwn, 1960000.0f, 0, JDEggStandLoad, "O EGG STAND"}, // 49
    {kWork, 3, kOwn, 1440000.0f, 0, JDPalmLoad, "O PALM"},          // 50
    {kWork, 3, kOwn, 422500.0f, 0, JDTreeLoad, "O TREE"},           // 51
    {kWork, 3, 0, 0.0f, 0, JDSoundLoad, "O SE"},                    // 52
    {kWork3, 3, 0, 0.0f, 0, JDDrummetWayLoad, "O DRUMMETWAY"},      // 53
    {kWork, 3, 0, 0.0f, 0, JDGrassLoad, "O GRASS"},                 // 54
    {kWork, 3, 0, 0.0f, 0, JDDunmoGrassLoad, "O DUNMO GRASS"},      // 55
    {kWork, 3, 0, 0.0f, 0, JDWindLeaf1Load, "O W LEAF1"},           // 56
    {kWork, 3, 0, 0.0f, 0, JDWindLeafLoad, "O W LEAF2"},            // 57
    {kWork, 3, 0, 0.0f, 0, JDWindBoardLoad, "O W BOARD"},           // 58
    {kWork, 3, 0, 122500.0f, 0, JDLongLadderLoad, "O LONG LADDER"}, // 59
    Later("JD 60"),
    Later("JD 61"),
    Later("JD 62"),
    Later("JD 63"),
    {kMotion, 3, 0, 0.0f, 0, JDOrtavel2Load, "O ORTAVEL2"}, // 64
    // The upgrade items of the field (the object picks the character's own).
    {kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3, 0, 0.0f, 0,
     ObjectLevelItem, "O LevelItem"},
};
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};

// The act layouts. Heights are those of the pads or floors the objects stand on.
struct Placement {
    int32_t act;
    LayoutRow row;
};
const Placement kPlacements[] = {
    // Act 0: the cave updraft ahead of entrance 0, the whirlwind with its boards and leaves by entrance
    // 1, a key by entrance 2, the grass and trees by entrance 3, the raft and the scene change by
    // entrance 4, the switch and the large object by entrance 5, the long ladder at the well's foot.
    {0, {"O CHG CAVE", 0, 0, 0, kJungleCaveX, kJungleCaveY, kJungleCaveZ, 0.0f, 0.0f, 0.0f}},
    {0, {"O SE", 1, 0, 0, 40.0f, 213.0f, 1230.0f, 100.0f, 100.0f, 0.0f}},
    {0, {"O CHG THIMBRAY", 0, 0, 0, -570.0f, 220.0f, 780.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O W BOARD", 0, 0x1000, 0, -590.0f, 220.0f, 760.0f, 1.0f, 30.0f, 0.0f}},
    {0, {"O W LEAF1", 0, 0x3000, 0, -550.0f, 220.0f, 800.0f, 1.0f, 40.0f, 0.0f}},
    {0, {"O W LEAF2", 0, 0, 0, -600.0f, 230.0f, 740.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O HANDY KEY", 0, 0, 0, -110.0f, 66.0f, 40.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O GRASS", 0, 0, 0, 680.0f, 250.0f, -140.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O DUNMO GRASS", 0, 0, 0, 620.0f, 250.0f, -180.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O TREE", 0, 0, 0, 700.0f, 250.0f, -200.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O PALM", 0, 0x2000, 0, 600.0f, 250.0f, -100.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O IKADA", 0, 0x4000, 0, 1660.0f, 0.0f, -20.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O SCENECHG", 0, 0, 0, 1560.0f, 0.0f, -100.0f, 20.0f, 20.0f, 0.0f}},
    {0, {"O KILL SWITCH", 0, 0, 0, 60.0f, 80.0f, 240.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O DUNMO BED", 0, 0, 0, 0.0f, 80.0f, 250.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O EGG STAND", 0, 0x4000, 0, 20.0f, -27.0f, -38.5f, 0.0f, 0.0f, 0.0f}},
    {0, {"O LONG LADDER", 0, 0x6000, 0, -20.0f, -400.0f, 1256.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O SE", 6, 0, 0, -64.0f, -400.0f, 1300.0f, 100.0f, 80.0f, 0.0f}},
    // Act 0: the first lock beside entrance 2 and its sliding door.
    {0, {"O LOCK", 0, 0x3000, 0, -170.0f, 66.0f, 60.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O YORREL DOOR", 0, 0x4000, 0, -240.0f, 66.0f, 20.0f, 0.0f, 0.0f, 0.0f}},
    // Act 0: the carts at the head of their rails (to act 2 and to the garden), the swing doors on the
    // first rail, the train at the station.
    {0, {"O TOROKKO", 0, 0, 0, 900.0f, 0.0f, 600.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O TOROKKO DOOR", 0, 0x4000, 0, 1060.0f, 0.0f, 600.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O TOROKKO", 0, 0, 0, 900.0f, 0.0f, 800.0f, 1.0f, 0.0f, 0.0f}},
    {0, {"O TRAIN", 0, 0, 0, -700.0f, 0.0f, -600.0f, 0.0f, 0.0f, 0.0f}},
    // Act 0: butterflies over the grass, a ladder up the pad by entrance 3.
    {0, {"O BUTTERFLY", 0, 0, 0, 660.0f, 270.0f, -120.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O BUTTERFLY", 0, 0, 0, 700.0f, 270.0f, -160.0f, 2.0f, 0.0f, 0.0f}},
    {0, {"O LADDER", 0, 0x4000, 0, 740.0f, 250.0f, -100.0f, 0.0f, 0.0f, 0.0f}},
    // Act 0: the stand with its spinning item by entrance 3.
    {0, {"O ITEM STAND", 0, 0, 0, 640.0f, 250.0f, -60.0f, 0.0f, 512.0f, 0.0f}},
    // Dunmo's Reelvo (item 11) on the ledge of act 0.
    {0, {"O LevelItem", 0, 0, 0, 1305.05f, 120.42f, -705.03f, 11.0f, 0.0f, 0.0f}},
    // Act 1: the places where Brudo digs up the key of kind 3 and the plunger switch.
    {1, {"O DIG PLACE1", 0, 0, 0, -300.0f, 7.0f, 200.0f, 0.0f, 0.0f, 0.0f}},
    {1, {"O DIG PLACE2", 0, 0, 0, -400.0f, 7.0f, 200.0f, 0.0f, 0.0f, 0.0f}},
    // Act 1: the second updraft back to the sea, the scene change towards the jungle's entrance 4.
    {1, {"O CHG CAVE2", 0, 0, 0, -1237.0f, 27.0f, 312.0f, 0.0f, 0.0f, 0.0f}},
    {1, {"O SCENECHG", 4, 0, 0, 45.0f, 7.0f, -11.0f, 20.0f, 20.0f, 0.0f}},
    {1, {"O SE", 2, 0, 0, -15.0f, 7.0f, 40.0f, 100.0f, 100.0f, 0.0f}},
    {1, {"O ISLAND DOOR", 0, 0, 0, -90.0f, 7.0f, 90.0f, 0.0f, 0.0f, 0.0f}},
    {1, {"O SAND SWITCH", 0, 0, 0, 70.0f, 7.0f, 90.0f, 0.0f, 0.0f, 0.0f}},
    // Act 2: the base view and its walkway, the sand gate, the act's model, the scene change to the base.
    {2, {"O DRUMMET", 0, 0, 0, 100.0f, 0.0f, -1700.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O DRUMMETWAY", 0, 0, 0, 40.0f, 0.0f, -1642.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O SAND ENTRY", 0, 0, 0, -1514.0f, 40.0f, -70.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O ORTAVEL2", 0, 0x4000, 0, -560.0f, 0.0f, -909.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O SCENECHG", 5, 0, 0, -517.0f, 0.0f, -850.0f, 20.0f, 20.0f, 0.0f}},
    // Act 2: the way into the past for the checks, a short walk ahead of entrance 0.
    {2, {"TEST FIELD GATE", 0, 0, 0, kJungleGateX, kJungleGateY, kJungleGateZ, 12.0f, 20.0f, 0.0f}},
    // Act 2: the four doors that open while a player stands before them.
    {2, {"O GRAUVIK DOOR", 0, 0, 0, -300.0f, 0.0f, -1200.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O GRAUVIK DOOR", 1, 0, 0, -200.0f, 0.0f, -1200.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O GRAUVIK DOOR", 2, 0, 0, -300.0f, 0.0f, -1300.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O GRAUVIK DOOR", 3, 0, 0, -200.0f, 0.0f, -1300.0f, 0.0f, 0.0f, 0.0f}},
    // Act 2: the cart back to act 0.
    {2, {"O TOROKKO", 0, 0, 0, -200.0f, 0.0f, -600.0f, 2.0f, 0.0f, 0.0f}},
    // Act 2: the great gem over its altar and the seven small gems round it.
    {2, {"O MASTER GLINDER", 0, 0, 0, -800.0f, 0.0f, -400.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O NYRU GLINDER", 0, 0, 0, -880.0f, 0.0f, -400.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O NYRU GLINDER", 0, 0x2492, 0, -850.0f, 0.0f, -338.0f, 1.0f, 0.0f, 0.0f}},
    {2, {"O NYRU GLINDER", 0, 0x4924, 0, -782.0f, 0.0f, -322.0f, 2.0f, 0.0f, 0.0f}},
    {2, {"O NYRU GLINDER", 0, 0x6DB6, 0, -728.0f, 0.0f, -365.0f, 3.0f, 0.0f, 0.0f}},
    {2, {"O NYRU GLINDER", 0, -0x6DB6, 0, -728.0f, 0.0f, -435.0f, 4.0f, 0.0f, 0.0f}},
    {2, {"O NYRU GLINDER", 0, -0x4924, 0, -782.0f, 0.0f, -478.0f, 5.0f, 0.0f, 0.0f}},
    {2, {"O NYRU GLINDER", 0, -0x2492, 0, -850.0f, 0.0f, -462.0f, 6.0f, 0.0f, 0.0f}},
    // Act 3: the hidden gate with its lamps, the block wall and the statue.
    {3, {"O HIDDEN GATE", 0, 0, 0, 300.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {3, {"O BLOCK ENTRY", 0, 0x4000, 0, -300.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {3, {"O BRUDO STUTUE", 0, 0, 0, 300.0f, 0.0f, 300.0f, 0.0f, 0.0f, 0.0f}},
    // Act 3: the two monkey cages.
    {3, {"O MONKEY CAGE", 0, 0, 0, -150.0f, 0.0f, 300.0f, 0.0f, 0.0f, 0.0f}},
    {3, {"O MONKEY CAGE", 0, 0, 0, -150.0f, 0.0f, -300.0f, 1.0f, 0.0f, 0.0f}},
    // Act 3: the way out to the level of kind 3.
    {3, {"O SCENECHG", 3, 0, 0, 0.0f, 0.0f, -100.0f, 20.0f, 20.0f, 0.0f}},
    // Act 3: the doors that play their opening motion, on the two landings.
    {3, {"O KALDRETH DOOR", 0, 0x4000, 0, 0.0f, 108.0f, 200.0f, 0.0f, 0.0f, 0.0f}},
    {3, {"O KALDRETH DOOR", 1, -0x4000, 0, 0.0f, 108.0f, -200.0f, 0.0f, 0.0f, 0.0f}},
};

constexpr int32_t kIslandAct = 1;
constexpr VECTOR kIsland = {-3.1f, -157.0f, 2215.0f};
constexpr float kIslandHalf = 80.0f;
struct StorySpot {
    int32_t act;
    VECTOR at;
};
constexpr StorySpot kStorySpots[] = {{1, {-1540.0f, -401.1f, 2123.0f}},
                                     {0, {-88.0f, 60.0f, 894.8f}},
                                     // Kipo's flight with Torvo along the coast: where he lands by Torvo,
                                     // where the two arrive, and where the scene leaves Kipo.
                                     {0, {882.0f, 126.24f, 1089.0f}},
                                     {0, {2099.0f, 186.47f, 1556.0f}},
                                     {0, {1199.0f, 126.0f, 851.0f}}};

LANDTABLE* BuildAct(int32_t act) {
    int32_t count = 0;
    const JDEntrance* entrances = JDFieldEntranceTable(act, &count);
    struct Spot {
        float x, y, z;
    };
    std::vector<Spot> spots;
    for (int32_t i = 0; i < count; ++i)
        spots.push_back({entrances[i].x, entrances[i].y, entrances[i].z});
    for (const Placement& p : kPlacements)
        if (p.act == act) spots.push_back({p.row.x, p.row.y, p.row.z});
    float floorY = spots[0].y, x0 = spots[0].x, x1 = x0, z0 = spots[0].z, z1 = z0;
    for (const Spot& s : spots) {
        floorY = std::min(floorY, s.y);
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        z0 = std::min(z0, s.z);
        z1 = std::max(z1, s.z);
    }
    std::vector<LandRect> rects;
    for (const Spot& s : spots) {
        if (s.y < floorY + kRaisedAbove) continue;
        for (float x = s.x - kPadHalf; x < s.x + kPadHalf; x += kTile)
            for (float z = s.z - kPadHalf; z < s.z + kPadHalf; z += kTile)
                rects.push_back(LandRect{x, z, std::min(x + kTile, s.x + kPadHalf),
                                         std::min(z + kTile, s.z + kPadHalf), s.y, kPadColour, kGround});
    }
    for (float x = x0 - kMargin; x < x1 + kMargin; x += kTile)
        for (float z = z0 - kMargin; z < z1 + kMargin; z += kTile)
            rects.push_back(LandRect{x, z, std::min(x + kTile, x1 + kMargin),
                                     std::min(z + kTile, z1 + kMargin), floorY, kActColours[act], kGround});
    // The floating island of act 1, where Brudo's story opens beside the great gem, far below the rest.
    if (act == kIslandAct)
        for (float x = kIsland.x - kIslandHalf; x < kIsland.x + kIslandHalf; x += kTile)
            for (float z = kIsland.z - kIslandHalf; z < kIsland.z + kIslandHalf; z += kTile)
                rects.push_back(LandRect{x, z, std::min(x + kTile, kIsland.x + kIslandHalf),
                                         std::min(z + kTile, kIsland.z + kIslandHalf), kIsland.y, kPadColour,
                                         kGround});
    // The story scenes' own ground: the altar of the guardian gem in act 1, where Brudo brings the pieces
    // back, the clearing of act 0 where Q408 comes down after his fall, and Kipo's coast in act 0.
    for (const StorySpot& spot : kStorySpots) {
        if (spot.act != act) continue;
        const VECTOR& c = spot.at;
        for (float x = c.x - kPadHalf; x < c.x + kPadHalf; x += kTile)
            for (float z = c.z - kPadHalf; z < c.z + kPadHalf; z += kTile)
                rects.push_back(LandRect{x, z, std::min(x + kTile, c.x + kPadHalf),
                                         std::min(z + kTile, c.z + kPadHalf), c.y, kPadColour, kGround});
    }
    return BuildRectLand(rects.data(), static_cast<int32_t>(rects.size()), kJungleLandArchive,
                         kJungleLandTextures);
}

// The sky: a ring of tall panels about the origin under an empty root, coloured by act and time of day.
constexpr int32_t kSkyPanels = 12;
constexpr float kSkyRadius = 2400.0f;
constexpr VECTOR kSkyPanelHalf{20.0f, 900.0f, 640.0f};
constexpr uint32_t kSkyColours[9] = {0xFF9CD0F0u, 0xFFE09060u, 0xFF182040u, 0xFF8CA8C0u, 0xFFC08060u,
                                     0xFF141830u, 0xFF90C8E8u, 0xFFE0A070u, 0xFF101C38u};

OBJECT* BuildSky(uint32_t colour) {
    auto* root = new OBJECT{};
    root->scl = {1.0f, 1.0f, 1.0f};
    OBJECT** link = &root->child;
    for (int32_t i = 0; i < kSkyPanels; ++i) {
        const int32_t angle = i * (0x10000 / kSkyPanels);
        const float a = static_cast<float>(angle) * 6.2831853f / 65536.0f;
        OBJECT* panel =
            BuildBoxObject({kSkyRadius * std::cos(a), kSkyPanelHalf.y * 0.5f, kSkyRadius * std::sin(a)},
                           kSkyPanelHalf, colour);
        panel->ang = {0, -angle, 0};
        *link = panel;
        link = &panel->sibling;
    }
    return root;
}

// A flat run of `meshsets` meshsets of `pairs` corners each (one triangle strip apiece), falling from
// the origin, as wide as `width`.
MODEL* BuildRunModel(int32_t meshsets, int32_t pairs, float width, float height, uint32_t colour) {
    const int32_t rows = pairs / 2;
    auto* model = new MODEL{};
    const int32_t pointCount = meshsets * pairs;
    auto* points = new VECTOR[size_t(pointCount)];
    auto* sets = new MESHSET[size_t(meshsets)]();
    auto* material = new MATERIAL{colour, 0xFFFFFFFFu, 16.0f, 0, 0};
    for (int32_t s = 0; s < meshsets; ++s) {
        auto* indices = new int16_t[size_t(pairs) + 1];
        auto* uvs = new MESHSET_UV[size_t(pairs)];
        auto* colours = new uint32_t[size_t(pairs)];
        const int32_t triangles = std::max(pairs - 2, 1);
        auto* normals = new VECTOR[size_t(triangles)];
        indices[0] = static_cast<int16_t>(pairs);
        for (int32_t k = 0; k < pairs; ++k) {
            const int32_t row = k / 2, side = k % 2;
            const float y = -height * static_cast<float>(row) / static_cast<float>(std::max(rows - 1, 1));
            const float x = (static_cast<float>(side) - 0.5f) * width + width * 1.1f * static_cast<float>(s);
            points[s * pairs + k] = {x, y, 0.0f};
            indices[k + 1] = static_cast<int16_t>(s * pairs + k);
            uvs[k] = {static_cast<int16_t>(side * 255), static_cast<int16_t>(row * 32)};
            colours[k] = colour;
        }
        for (int32_t t = 0; t < triangles; ++t)
            normals[t] = {0.0f, 0.0f, 1.0f};
        sets[s] = MESHSET{kMeshStrips, 1, indices, new uint32_t[1]{0}, normals, colours, uvs, nullptr};
    }
    model->points = points;
    model->normals = nullptr;
    model->pointCount = static_cast<uint32_t>(pointCount);
    model->meshsets = sets;
    model->materials = material;
    model->meshsetCount = static_cast<uint16_t>(meshsets);
    model->materialCount = 1;
    model->centre = {width * 0.55f * static_cast<float>(meshsets), -height * 0.5f, 0.0f};
    model->radius = std::max(width * static_cast<float>(meshsets), height);
    return model;
}

OBJECT* ObjectOf(MODEL* model, VECTOR at) {
    auto* o = new OBJECT{};
    o->model = model;
    o->pos = at;
    o->scl = {1.0f, 1.0f, 1.0f};
    return o;
}

// The waterfalls of act 0: meshsets and UV pairs per meshset, where they fall.
struct Fall {
    int32_t object, meshsets, pairs;
    VECTOR at;
};
constexpr Fall kFalls[] = {{220, 9, 10, {-300.0f, 200.0f, 1400.0f}}, {221, 9, 10, {-200.0f, 200.0f, 1420.0f}},
                           {222, 9, 10, {-100.0f, 200.0f, 1440.0f}}, {223, 2, 54, {200.0f, 260.0f, 1400.0f}},
                           {224, 2, 40, {300.0f, 260.0f, 1380.0f}},  {226, 2, 52, {400.0f, 240.0f, 1360.0f}}};
// The scrolling models of act 2 and their first meshset's pairs.
constexpr int32_t kScrollPairs[5][2] = {{18, 126}, {19, 48}, {20, 32}, {21, 14}, {22, 50}};

// The rails of the carts (kinds 0-2): 13 frames along a straight run from where the cart stands.
struct Rail {
    VECTOR from, to;
};
constexpr int32_t kCartBarAction = 37, kRailAction = 38, kCarAction = 41;
constexpr int32_t kRailFrames = 13;
constexpr Rail kRails[3] = {{{900.0f, 0.0f, 600.0f}, {1140.0f, 0.0f, 600.0f}},
                            {{900.0f, 0.0f, 800.0f}, {900.0f, 0.0f, 1040.0f}},
                            {{-200.0f, 0.0f, -600.0f}, {40.0f, 0.0f, -600.0f}}};
constexpr uint32_t kCartColour = 0xFF705840u, kCarColour = 0xFF3C6C9Cu;
constexpr int32_t kCageFrame = 10, kCageBars = 11, kCageRoof = 12, kCageHangers = 13, kTailSegment = 15,
                  kTailTip = 16;
constexpr int32_t kDigGround1 = 17, kDigSecond1 = 18, kDigGround2 = 19, kDigSecond2 = 75;
constexpr int32_t kStandTree = 87, kStandSecond = 90, kItems = 91, kSecondItem = 93;
constexpr int32_t kMonkeyActions = 42, kDigActions = 48, kButterflyActions = 50;
constexpr uint32_t kWingColours[4] = {0xFFE0E040u, 0xFF4080E0u, 0xFFE06060u, 0xFFF0F0F0u};
constexpr int32_t kLadder = 95;
constexpr uint32_t kCageColour = 0xFF806040u, kMonkeyColour = 0xFF9C6A3Cu;
constexpr int32_t kCartBody = 4, kWheelPairs = 5, kDoorFrame = 65, kLeafA = 66, kLeafB = 73, kCarFloor = 7;

// The hidden gate's lamp tree (root, gate node, six lamps each with a child where the light sits) and
// the block wall's two trees (14 blocks in two rows, 4 on top).
constexpr int32_t kLampTree = 44, kWallTreeA = 47, kWallTreeB = 48;
constexpr uint32_t kStoneColour = 0xFF8C8070u;

OBJECT* Node(VECTOR at) {
    auto* o = new OBJECT{};
    o->pos = at;
    o->scl = {1.0f, 1.0f, 1.0f};
    return o;
}

// The locks' objects (kJDLockObjects on, three per kind): the stone block, the block again as its land,
// and the keyhole plate in the kind's colour on its face.
OBJECT* BuildLockObject(int32_t n) {
    constexpr uint32_t kKindColours[kJDKeyKinds] = {0xFFC09030u, 0xFF40A0C0u, 0xFFB04040u, 0xFF60B050u};
    const int32_t i = n - kJDLockObjects;
    if (i < 0 || i >= kJDKeyKinds * kJDLockObjectsPerKind) return nullptr;
    switch (i % kJDLockObjectsPerKind) {
    case 0:
    case 1:
        return BuildBoxObject({0.0f, 8.0f, 0.0f}, {6.0f, 8.0f, 6.0f}, kStoneColour);
    default:
        return BuildBoxObject({0.0f, 10.0f, 6.2f}, {3.0f, 3.0f, 0.2f},
                              kKindColours[i / kJDLockObjectsPerKind]);
    }
}

OBJECT* BuildShrineObject(int32_t n) {
    if (OBJECT* lock = BuildLockObject(n)) return lock;
    if (n == kLampTree) {
        OBJECT* root = Node({0.0f, 0.0f, 0.0f});
        OBJECT* gate = Node({0.0f, 40.0f, 0.0f});
        root->child = gate;
        OBJECT** link = &gate->child;
        for (int32_t i = 0; i < 6; ++i) {
            OBJECT* lamp = Node({-25.0f + 10.0f * static_cast<float>(i), 8.0f, 0.0f});
            lamp->child = Node({0.0f, 0.0f, 4.0f});
            *link = lamp;
            link = &lamp->sibling;
        }
        return root;
    }
    switch (n) {
    case kCartBody:
        return BuildBoxObject({0.0f, 6.0f, 0.0f}, {9.0f, 4.0f, 6.0f}, kCartColour);
    case kWheelPairs:
    case kWheelPairs + 1:
        return BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 7.0f}, 0xFF303030u);
    case kDoorFrame:
        return BuildBoxObject({0.0f, 21.0f, 0.0f}, {14.0f, 1.0f, 1.0f}, kCartColour);
    case kLeafA:
        return BuildBoxObject({6.0f, 10.0f, 0.0f}, {6.0f, 10.0f, 0.5f}, kCartColour);
    case kLeafB:
        return BuildBoxObject({-6.0f, 10.0f, 0.0f}, {6.0f, 10.0f, 0.5f}, kCartColour);
    case kCarFloor:
        return BuildBoxObject({0.0f, -0.5f, 0.0f}, {60.0f, 0.5f, 14.0f}, kCarColour);
    case kLadder:
        return BuildBoxObject({0.0f, 50.0f, -2.55f}, {6.0f, 50.0f, 0.5f}, kCageColour);
    case kCageFrame:
        return BuildBoxObject({0.0f, 0.5f, 0.0f}, {7.0f, 0.5f, 7.0f}, kCageColour);
    case kCageBars: {
        // 13 upright bars round the floor, the root at the frame's centre.
        OBJECT* root = Node({0.0f, 0.0f, 0.0f});
        OBJECT** link = &root->child;
        for (int32_t i = 0; i < 13; ++i) {
            const int32_t a = i * 0x10000 / 13;
            const float r = static_cast<float>(a) * 6.2831853f / 65536.0f;
            OBJECT* bar = BuildBoxObject({6.5f * std::cos(r), 9.0f, 6.5f * std::sin(r)}, {0.4f, 8.0f, 0.4f},
                                         kCageColour);
            *link = bar;
            link = &bar->sibling;
        }
        return root;
    }
    case kCageRoof:
        return BuildBoxObject({0.0f, 17.5f, 0.0f}, {7.0f, 0.5f, 7.0f}, kCageColour);
    case kCageHangers:
        return BuildBoxObject({0.0f, 21.0f, 0.0f}, {0.3f, 3.0f, 0.3f}, kCageColour);
    case kCageHangers + 1:
        return BuildBoxObject({0.0f, 24.5f, 0.0f}, {2.0f, 0.5f, 0.5f}, kCageColour);
    case kTailSegment:
        return BuildBoxObject({0.8f, 0.0f, 0.0f}, {0.8f, 0.3f, 0.3f}, kMonkeyColour);
    case kTailTip:
        return BuildBoxObject({0.5f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, kMonkeyColour);
    case kDigGround1:
    case kDigGround2:
        return BuildBoxObject({0.0f, -0.5f, 0.0f}, {12.0f, 0.5f, 12.0f}, 0xFF8A7050u);
    case kDigSecond1:
    case kDigSecond2:
        return BuildBoxObject({0.0f, 0.5f, 0.0f}, {4.0f, 0.5f, 4.0f}, 0xFF6A5038u);
    case kStandTree: {
        OBJECT* stand = BuildBoxObject({0.0f, 6.0f, 0.0f}, {5.0f, 6.0f, 5.0f}, kStoneColour);
        stand->child = Node({0.0f, 10.0f, 0.0f});
        return stand;
    }
    case kStandSecond:
        return BuildBoxObject({0.0f, 12.5f, 0.0f}, {4.0f, 0.5f, 4.0f}, 0x80FFFFFFu);
    case kItems:
        return BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 1.0f}, 0xFFE0C040u);
    case kSecondItem:
        return BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 0xFF40C0E0u);
    default:
        break;
    }
    if (n != kWallTreeA && n != kWallTreeB) return nullptr;
    OBJECT* root = Node({0.0f, 0.0f, 0.0f});
    OBJECT** link = &root->child;
    const int32_t count = n == kWallTreeA ? 14 : 4;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t column = n == kWallTreeA ? i % 7 : i, row = n == kWallTreeA ? i / 7 : 2;
        const float x = n == kWallTreeA ? -48.0f + 16.0f * static_cast<float>(column)
                                        : -36.0f + 24.0f * static_cast<float>(column);
        OBJECT* block = BuildBoxObject({x, 10.0f + 20.0f * static_cast<float>(row), 0.0f}, {7.5f, 9.5f, 8.0f},
                                       kStoneColour + static_cast<uint32_t>(i * 0x030303));
        *link = block;
        link = &block->sibling;
    }
    return root;
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    for (const Placement& p : kPlacements)
        if (p.act == act) rows.push_back(p.row);
    return rows;
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = static_cast<uint8_t>(v >> (8 * i));
}
void PutFloat(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    Put32(b, at, v);
}

// The walkers' messages (the field has no placed people of its own in these files).
std::vector<FieldMessageSource> JungleMessages() {
    static const char* const kLines[kJDWalkers] = {
        "The ruins go on for ever.", "Mind the sand by the old gate.", "I heard the wind in the hollow.",
        "The cave air lifts you right up.", "A raft waits by the shore."};
    std::vector<FieldMessageSource> out;
    for (const char* line : kLines)
        out.push_back(FieldMessageSource{{}, {{line}}});
    return out;
}

} // namespace

LANDTABLE* BuildJungleLand(int32_t act) {
    static LANDTABLE* lands[kJDActs] = {};
    if (act < 0 || act >= kJDActs) return nullptr;
    // The way of the last story's leap from the floating island (act 1) stays open below it.
    static const std::vector<FieldClearArea> kLeap = {{-120.0f, 2295.0f, 120.0f, 2700.0f}};
    if (lands[act] == nullptr)
        lands[act] = BuildHeldFieldLand(BuildAct(act), kActColours[act],
                                        act == kIslandAct ? kLeap : std::vector<FieldClearArea>{});
    return lands[act];
}

OBJECT* GetJungleContentObject(const std::string& table, int32_t n) {
    if (table == "___KUV02_OBJECTS" && n >= 119 && n <= 127) return BuildSky(kSkyColours[n - 119]);
    if (table == "___KUV02_OBJECTS")
        if (OBJECT* own = BuildShrineObject(n)) return own;
    if (table == "___KUV02JD00_OBJECTS")
        for (const Fall& f : kFalls)
            if (f.object == n)
                return ObjectOf(BuildRunModel(f.meshsets, f.pairs, 12.0f, 120.0f, 0xC0C0E0FFu), f.at);
    return nullptr;
}

MODEL* GetJungleContentModel(const std::string& table, int32_t n) {
    if (table != "___KUV02_MODELS") return nullptr;
    for (const auto& s : kScrollPairs)
        if (s[0] == n) return BuildRunModel(1, s[1], 20.0f, 200.0f, 0xC0A0D0F0u);
    return nullptr;
}

ACTION* GetJungleContentAction(const std::string& table, int32_t n) {
    if (table != "___KUV02_ACTIONS") return nullptr;
    // The hidden gate's two leaves part over 30 frames; the statue slides aside over 55.
    if (n == 35)
        return BuildAction(BuildBoxObject({0.0f, 30.0f, 0.0f}, {40.0f, 30.0f, 4.0f}, kStoneColour),
                           BuildSwayMotion(1, n, 30));
    if (n == 36)
        return BuildAction(BuildBoxObject({0.0f, 25.0f, 0.0f}, {12.0f, 25.0f, 12.0f}, kStoneColour),
                           BuildSwayMotion(1, n, 55));
    // The cart's safety bar (its last frame open), the three rails, the train car's doors (8 frames).
    if (n == kCartBarAction)
        return BuildAction(BuildBoxObject({0.0f, 6.0f, 0.0f}, {9.0f, 4.0f, 6.0f}, kCartColour),
                           BuildSwayMotion(1, n, 20));
    if (n >= kRailAction && n < kRailAction + 3) {
        const Rail& r = kRails[n - kRailAction];
        return BuildAction(ObjectOf(nullptr, {0.0f, 0.0f, 0.0f}),
                           BuildKeyedMotion(1, kRailFrames,
                                            {NodePath{0,
                                                      {{0, r.from.x, r.from.y, r.from.z},
                                                       {kRailFrames - 1, r.to.x, r.to.y, r.to.z}}}}));
    }
    // The monkey's six motions (a small body with its head), the dig places' waiting motions.
    if (n >= kMonkeyActions && n < kMonkeyActions + 6)
        return BuildAction(BuildBoxObject({0.0f, 2.0f, 0.0f}, {1.5f, 2.0f, 1.0f}, kMonkeyColour),
                           BuildSwayMotion(1, n, 30));
    if (n == kDigActions || n == kDigActions + 1)
        return BuildAction(BuildBoxObject({0.0f, 1.0f, 0.0f}, {6.0f, 1.0f, 6.0f}, 0xFF8A7050u),
                           BuildSwayMotion(1, n, 40));
    // The butterflies' wings in four colours, 12 frames of a stroke.
    if (n >= kButterflyActions && n < kButterflyActions + 4)
        return BuildAction(
            BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.5f, 0.1f, 1.0f}, kWingColours[n - kButterflyActions]),
            BuildSwayMotion(1, n, 12));
    if (n == kCarAction)
        return BuildAction(BuildBoxObject({0.0f, 15.0f, 0.0f}, {60.0f, 15.0f, 14.0f}, kCarColour),
                           BuildSwayMotion(1, n, 8));
    return nullptr;
}

const ObjectList* GetJungleObjectList() {
    return &kList;
}

std::vector<uint8_t> BuildJunglePathFile() {
    constexpr int32_t kPoints = 6;
    constexpr size_t kHeader = (kJDWalkers + 1) * 8;
    std::vector<uint8_t> b(kHeader + size_t(kJDWalkers * kPoints) * 12, 0);
    for (int32_t w = 0; w < kJDWalkers; ++w) {
        const size_t at = kHeader + size_t(w * kPoints) * 12;
        Put32(b, size_t(w) * 8, static_cast<uint32_t>(at));
        Put32(b, size_t(w) * 8 + 4, kPoints);
        for (int32_t p = 0; p < kPoints; ++p) {
            PutFloat(b, at + size_t(p) * 12, -560.0f + 30.0f * static_cast<float>(p));
            PutFloat(b, at + size_t(p) * 12 + 4, 0.0f);
            PutFloat(b, at + size_t(p) * 12 + 8, -960.0f + 25.0f * static_cast<float>(w));
        }
    }
    return b;
}

bool WriteJungleFiles(const std::string& folder) {
    for (int32_t act = 0; act < kJDActs; ++act) {
        const std::string stem = "JD0" + std::to_string(act);
        if (!WriteStemLayoutFiles(folder, stem.c_str(), "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    }
    const std::vector<uint8_t> messages = BuildFieldMessageFile(0, JungleMessages(), kJDMessageBase);
    for (char c : {'t', 'k', 'b', 'l', 'q', 'd', 'x'})
        for (char l : {'j', 'e', 'f', 's', 'g'}) {
            const std::string name = folder + "/jd_mes_" + c + "_" + l + ".bin";
            if (!host::WriteFileAtomic(name, messages.data(), messages.size())) return false;
        }
    const std::vector<uint8_t> path = BuildJunglePathFile();
    return host::WriteFileAtomic(folder + "/" + kJDPathFile, path.data(), path.size());
}
