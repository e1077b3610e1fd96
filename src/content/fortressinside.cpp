/*
 * Supplies level 32 at run time and writes its layout files. Lands, the monorail route, the glyph
 * sprites and the panel texture list are built on first request, and later calls get the same
 * pointer back. Car and station pieces are borrowed from the deck by number.
 * WriteFortressInsideLayouts goes the other way: it picks each act's rows out of kPlacements and
 * turns them into files. The same kList serves the game and the layout builder, so a change to its
 * entries means writing the layouts again.
 */
#include "content/fortressinside.h"

#include "content/fieldbounds.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <vector>

namespace {

// Both flags matter for floors: BuildFortressInsideLand repaints any entry that is solid but not
// drawn, so a floor without kLandDrawn would end up in the wall colour.
constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr float kTile = 100.0f;
// Keep this a whole multiple of kTile. BuildAct steps from -300 in hundreds, giving 6 x 6 tiles
// that end exactly at 300; with 250 the last row would still start at 150 and end there, but with
// 260 it would overshoot to 340.
constexpr float kFloorHalf = 300.0f;
constexpr float kPadHalf = 60.0f;
// Indexed by act without a check in BuildAct; the range test in BuildFortressInsideLand is what
// guards it.
constexpr uint32_t kActColours[kFIActs] = {0xFF606070u, 0xFF7C8878u, 0xFF8C8C70u,
                                           0xFF788C68u, 0xFF704040u, 0xFF8C9870u};
constexpr uint32_t kPadColour = 0xFF9090A0u;
constexpr uint32_t kRoomWallColour = 0xFF50505Cu;

using LE = ObjectListEntry;
// These fill the first column of kEntries. Every row asks for kTaskFlagTaskWork; the other sets
// add to it.
constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kMotion = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr uint8_t kWork3 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr int16_t kOwn = kObjectSpawnOwnDistance, kAnywhere = kObjectSpawnAnywhere;

// The trailing numbers are the rows' indices. Names are not unique: "O EGGDOOR" stands at 10 and
// 24 with the same function but different spawn rules, and "WALL   " at 6 and 32. Insert a row in
// the middle and every later index moves.
const LE kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING   "},                      // 0
    {kWork, 2, 0, 0.0f, 0, ObjectSpring, "SPRING "},                    // 1
    {kWork, 2, 0, 0.0f, 0, ObjectSpringB, "SPRINGB"},                   // 2
    {kWork3, 3, 0, 0.0f, 0, ObjectSwitch, "O SWITCH"},                  // 3
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},                   // 4
    {kAllWork, 6, 0, 0.0f, 0, ObjectSavePoint, "O Save Point"},         // 5
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL   "},               // 6
    {kWork, 2, 0, 0.0f, 0, ObjectSceneChangeInside, "SCENE CHANGE"},    // 7
    {kWork, 3, 0, 0.0f, 0, ObjectOsouji, "O OSOUJI"},                   // 8
    {kWork3, 3, kOwn, 1000000.0f, 0, ObjectTarai, "O TARAI"},           // 9
    {kWork, 3, kOwn, 1000000.0f, 0, ObjectEggDoor, "O EGGDOOR"},        // 10
    {kWork, 3, kOwn, 250000.0f, 0, ObjectBatten, "O BATTEN"},           // 11
    {kMotion, 3, 0, 0.0f, 0, ObjectWRobo, "O W ROBO"},                  // 12
    {kWork, 3, kAnywhere, 0.0f, 0, ObjectHallDuct, "O HALLDUCT"},       // 13
    {kWork3, 3, kAnywhere, 0.0f, 0, ObjectBridge, "O BRIDGE"},          // 14
    {kWork3, 3, kAnywhere, 0.0f, 0, ObjectStationInside, "O STATION"},  // 15
    {kWork, 3, 0, 0.0f, 0, ObjectRotary, "O ROTARY"},                   // 16
    {kWork, 3, kAnywhere, 0.0f, 0, ObjectMonorailInside, "MONORAIL"},   // 17
    {kWork3, 3, kAnywhere, 0.0f, 0, ObjectEggLiftInside, "O EGGLIFT"},  // 18
    {kWork, 3, 0, 0.0f, 0, ObjectHammerSw, "O HAMMERSW"},               // 19
    {kAllWork, 3, kAnywhere, 0.0f, 0, ObjectMogura, "Minigame Mogura"}, // 20
    {kWork, 3, kAnywhere, 0.0f, 0, ObjectJDoor, "O JDOOR"},             // 21
    {kWork, 3, kAnywhere, 0.0f, 0, ObjectJSwitch, "O JSWITCH"},         // 22
    {kWork3, 3, kAnywhere, 0.0f, 0, ObjectReservoir, "O RESERVOIR"},    // 23
    {kWork, 3, kAnywhere, 0.0f, 0, ObjectEggDoor, "O EGGDOOR"},         // 24
    {kWork3, 3, kAnywhere, 0.0f, 0, ObjectBLift, "O BLIFT"},            // 25
    {kMotion, 3, kAnywhere, 0.0f, 0, ObjectContainer, "O CONTAINER"},   // 26
    {kWork, 3, kAnywhere, 0.0f, 0, ObjectBooster, "O BOOSTER"},         // 27
    {kWork, 2, 0, 0.0f, 0, ObjectHint, "O HINT"},                       // 28
    {kWork, 2, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},            // 29
    {kWork, 2, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},        // 30
    {kWork, 2, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},                // 31
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL   "},               // 32
    {kWork, 2, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},               // 33
    {kAllWork, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},          // 34
    {kWork, 3, 0, 0.0f, 0, ObjectEggWarp, "O EGGWARP"},                 // 35
    {kMotion, 3, 0, 0.0f, 0, ObjectKurotama, "O KUROTAMA"},             // 36
    {kAllWork, 3, 0, 0.0f, 0, ObjectLevelItem, "O LevelItem"},          // 37
    {kWork, 2, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},                    // 38
    {kWork, 3, 0, 0.0f, 0, ObjectFieldEmblem, "O EMBLEM"},              // 39
};
// The count comes from the array itself, so a new row needs no second edit here.
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};

// One object in one act. In the row, the name must match one in kEntries, padding included; then
// come three integers, the position and three object-specific floats. The third integer picks the
// egg door's variant (6 in act 2, 3 in act 3), and the first float gives the hammer switch its
// number, 1.
struct Placement {
    int32_t act;
    LayoutRow row;
};
const Placement kPlacements[] = {
    // Act 1: the warp pad over entrance 0, and a way to act 2 (entrance 1) along the hall.
    {1, {"O EGGWARP", 0, 0, 0, kInsideWarpX, kInsideWarpY, kInsideWarpZ, 0.0f, 0.0f, 0.0f}},
    {1, {"SCENE CHANGE", 0x32, 0, 1, kInsideSceneX, kInsideSceneY, kInsideSceneZ, 20.0f, 40.0f, 0.0f}},
    // Act 0: the panel game.
    {0, {"O TARAI", 0, 0, 0, kInsideTaraiX, kInsideTaraiY, kInsideTaraiZ, 0.0f, 0.0f, 0.0f}},
    // Act 0: the robots, the props and the ball about the hall.
    {0, {"O OSOUJI", 0, 0, 0, 150.0f, 0.0f, -150.0f, 40.0f, 10.0f, 60.0f}},
    {0, {"O W ROBO", 0, 0, 0, 150.0f, 0.0f, 150.0f, 60.0f, 0.5f, 0.3f}},
    {0, {"O CONTAINER", 0, 0, 0, -200.0f, 0.0f, 200.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O KUROTAMA", 0, 0, 0, -150.0f, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f}},
    {0, {"O HALLDUCT", 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    // Act 1: the monorail, its station by the route, the bridge, the turntable and the egg lift (the last
    // two place themselves from their own pieces), all away from the entrances.
    {1, {"MONORAIL", 0, 0, 0, kInsideRouteX0, kInsideRouteY, kInsideRouteZ, 0.0f, 0.0f, 0.0f}},
    {1, {"O STATION", 0, 0, 0, 28.0f, kInsidePlatformY, -470.0f, 0.0f, 0.0f, 0.0f}},
    {1, {"O BRIDGE", 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {1, {"O ROTARY", 0, 0, 0, 200.0f, 0.0f, -250.0f, 0.0f, 0.0f, 0.0f}},
    {1, {"O EGGLIFT", 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    // Act 2: a floor switch and the shutter it opens (link 0), a button lift, the hammer switch (switch 1)
    // and an egg door of variant 6 behind it, and character 6's booster.
    {2, {"O JSWITCH", 0, 0, 0, 0.0f, 0.0f, 150.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O JDOOR", 0, 0, 0, 0.0f, 0.0f, 250.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O BLIFT", 0, 0, 0, -200.0f, 0.0f, 200.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O HAMMERSW", 0, 0, 0, 200.0f, 0.0f, 150.0f, 1.0f, 0.0f, 0.0f}},
    {2, {"O EGGDOOR", 0, 0, 6, 200.0f, 0.0f, 250.0f, 0.0f, 0.0f, 0.0f}},
    {2, {"O BOOSTER", 0, 0, 0, -200.0f, 0.0f, -200.0f, 0.0f, 0.0f, 0.0f}},
    // Act 3: an egg door that opens once the panels are solved (variant 3) and the batten.
    {3, {"O EGGDOOR", 0, 0, 3, 200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    {3, {"O BATTEN", 0, 0, 0, 200.0f, 0.0f, 100.0f, 0.0f, 0.0f, 0.0f}},
    // Act 4: the reservoir.
    {4, {"O RESERVOIR", 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
    // Act 5: the mole machine.
    {5, {"Minigame Mogura", 0, 0, 0, kInsideMoleX, kInsideMoleY, kInsideMoleZ, 0.0f, 0.0f, 0.0f}},
};

// Lays the ground at height 0, then a raised pad under each entrance that stands higher. The
// caller must pass an act from 0 to kFIActs - 1.
LANDTABLE* BuildAct(int32_t act) {
    std::vector<LandRect> rects;
    for (float x = -kFloorHalf; x < kFloorHalf; x += kTile)
        for (float z = -kFloorHalf; z < kFloorHalf; z += kTile)
            rects.push_back(LandRect{x, z, x + kTile, z + kTile, 0.0f, kActColours[act], kGround});
    int32_t count = 0;
    const FKEntrance* entrances = FKFieldEntranceTable(kFKInsideLevel, act, &count);
    for (int32_t i = 0; i < count; ++i) {
        const FKEntrance& e = entrances[i];
        // An entrance at height 0 uses the floor, and a pad there would lie in the same plane as
        // the tiles. One at height 60 gets a 120 x 120 pad at 60, which may reach beyond the main
        // floor.
        if (e.y <= 0.0f) continue;
        rects.push_back(LandRect{e.x - kPadHalf, e.z - kPadHalf, e.x + kPadHalf, e.z + kPadHalf, e.y,
                                 kPadColour, kGround});
    }
    return BuildRectLand(rects.data(), static_cast<int32_t>(rects.size()), kFortressInsideLandArchive,
                         kFortressInsideLandTextures);
}

// Keeps the table's order, so the order of an act's rows in kPlacements is the order the layout
// builder receives.
std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    for (const Placement& p : kPlacements)
        if (p.act == act) rows.push_back(p.row);
    return rows;
}

SpriteAnimEntry g_glyphs[kMoleGlyphCount] = {};

SpriteAnimEntry* BuildGlyphs() {
    // Entries differ only in the last value, the glyph's own number. By the c - 55 rule 'A' (65)
    // is 10 and 'Z' (90) is 35, the last of the 36.
    for (int32_t i = 0; i < kMoleGlyphCount; ++i)
        g_glyphs[i] = SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, static_cast<int16_t>(i)};
    return g_glyphs;
}

MOTION* BuildRoute() {
    // The last key sits on frame 130, not 131, because frames count from 0: -900 + 10 * 130 = 400.
    // Using the frame count itself would put the end one step too far.
    const float end = kInsideRouteX0 + kInsideRouteStep * static_cast<float>(kInsideRouteFrames - 1);
    auto* keys = new KEY_VECTOR[2]{{0, kInsideRouteX0, kInsideRouteY, kInsideRouteZ},
                                   {uint32_t(kInsideRouteFrames - 1), end, kInsideRouteY, kInsideRouteZ}};
    // One track for each flag below, position first. The angle track is present but has no keys,
    // since the route is straight. The keys and tracks are never freed here; the motion points at
    // them for as long as it is in use.
    auto* tracks = new MOTION_KEYS[2]{{keys, 2}, {nullptr, 0}};
    return new MOTION{tracks, uint32_t(kInsideRouteFrames), kMotionPosition | kMotionAngles, 2};
}

// The inside's elements built as the deck's: the cars' land (43, 44), models (45, 46) and floors (47,
// 48); the station's body, button and glow (29 to 32) and its two land pieces (33, 34).
struct SharedPiece {
    int32_t inside, deck;
};
// A table is needed because the offset between the two numberings is not constant: 43 maps to 71
// (28 on), 45 to 69 (24 on), 29 to 36 (7 on).
constexpr SharedPiece kShared[] = {{43, 71}, {44, 72}, {45, 69}, {46, 70}, {47, 73}, {48, 74},
                                   {29, 36}, {30, 37}, {31, 38}, {32, 39}, {33, 40}, {34, 41}};

} // namespace

// A number outside kShared gives null, which leaves the module's default element in place.
OBJECT* BuildFortressInsideObject(int32_t n) {
    for (const SharedPiece& p : kShared)
        if (p.inside == n) return BuildFortressObject(p.deck);
    return nullptr;
}

MOTION* BuildFortressInsideMotion(int32_t n) {
    static MOTION* route = nullptr;
    // Tested before building, so a request for another motion never creates the route.
    if (n != kInsideRouteMotion) return nullptr;
    if (route == nullptr) route = BuildRoute();
    return route;
}

LANDTABLE* BuildFortressInsideLand(int32_t act) {
    static LANDTABLE* lands[kFIActs] = {};
    if (act < 0 || act >= kFIActs) return nullptr;
    if (lands[act] == nullptr) {
        // The walls come back from this call as solid entries without the drawn flag, which is how
        // the loop below tells them from the floors.
        LANDTABLE* land = BuildHeldFieldLand(BuildAct(act), kActColours[act]);
        // Inside the fortress the walls that hold the walker in are the rooms' walls: drawn, in the wall
        // colour, so the room is closed round the player where black showed.
        for (int32_t i = 0; land != nullptr && i < land->entryCount; ++i) {
            LANDENTRY& e = land->entries[i];
            // Skips entries that do not block the walker and those already visible, so floors and
            // pads keep their colours.
            if ((e.attributes & kLandSolid) == 0 || (e.attributes & kLandDrawn) != 0) continue;
            e.attributes |= kLandDrawn;
            if (e.object != nullptr && e.object->model != nullptr)
                for (uint16_t m = 0; m < e.object->model->materialCount; ++m)
                    e.object->model->materials[m].diffuse = kRoomWallColour;
        }
        // Stored only once the walls are painted, so the repainting runs once per act. A null land
        // is stored as null, and the next call tries again.
        lands[act] = land;
    }
    return lands[act];
}

const ObjectList* GetFortressInsideObjectList() {
    return &kList;
}

// The static local fills g_glyphs once; all callers share that one array, so a write through the
// pointer is seen by everyone.
SpriteAnimEntry* GetMoleGlyphSprites() {
    static SpriteAnimEntry* table = BuildGlyphs();
    return table;
}

TEXLIST* GetFortressPanelTexList() {
    static TEXLIST* list = BuildTexList(kFortressPanelArchive, kFortressPanelTextures);
    return list;
}

// Stems run from "FK30" to "FK35". The first failure ends the run and leaves the files of earlier
// acts in place.
bool WriteFortressInsideLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kFIActs; ++act) {
        const std::string stem = "FK3" + std::to_string(act);
        if (!WriteStemLayoutFiles(folder, stem.c_str(), "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    }
    return true;
}
