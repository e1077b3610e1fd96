#include "content/pompelllayout.h"

#include "content/registration.h"

#include "angleutil.h"
#include "content/commonrows.h"
#include "content/layoutfile.h"
#include "content/pompell.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork3 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kCreatureWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;

// The entries in the list's order (the layouts' types are these indices). Entries whose object is not
// built yet have no loader and are not placed.
const ObjectListEntry kEntries[kPompellListEntries] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "O RING"},
    {kWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O GROUP RING"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitLineRingV, "O LINE RING V"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitLineRing, "O LINE RING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "O SPRING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpringB, "O SPRING B"},
    {kWork, 3, 0, 0.0f, 0, InitSpringH, "O SPRING H"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectDashPanel, "O DUSH PANEL"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JUMP PANEL"},
    {kWork3, 3, 0, 0.0f, 0, InitIronBall, "O IRON BALL"},
    {kWork, 3, 0, 0.0f, 0, InitBouncingIronBall, "O IRON BALL JG"},
    {kWork, 3, 0, 0.0f, 0, InitSpikes, "O TOGE"},
    {kWork, 3, 0, 0.0f, 0, ObjectRelease, "O RELEASE BOX"},
    {kWork3, 3, kOwn, 360000.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork, 3, 0, 0.0f, 0, ObjectBalloon, "O BALOON"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kWork | kTaskFlagWork4, 3, 0, 0.0f, 0, AirItemBoxExec, "O ITEMBOX AIR"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "O ROCKET H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "O ROCKET HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "O ROCKET V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "O ROCKET VS"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O SAVE POINT"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "C WALL"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "C OTTOTTO"},
    {kWork, 3, kOwn, 1000000.0f, 0, NoWaterVolumeExec, "C NOT UNDER WATER"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork, 3, 0, 0.0f, 0, ObjectHint, "O HINT"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadWaterStrider, "E AMEMB"},
    {15, 3, kObjectSpawnOwnDistance, 4000000.0f, 0, CartExec, "E CART"},
    {kWork, 3, 0, 0.0f, 0, JellyBlobExec, "E PLOBBIT"},
    {kWork, 3, 0, 0.0f, 0, SaruLoad, "E SARU"},
    {kWork, 2, 0, 0.0f, 0, LoadPursuerControlVolume, "KLONKET COLLI"},
    {kCreatureWork, 3, 0, 0.0f, 0, LoadCartStopper, "O CART STOPPER"},
    {kTaskFlagTaskWork | kTaskFlagWork4, 3, 0, 0.0f, 0, CartDashPanelExec, "O DASH PANEL 4 CART"},
    {kTaskFlagTaskWork | kTaskFlagWork4, 3, 0, 0.0f, 0, CartJumpPanelExec, "O JUMP PANEL 4 CART"},
    {kAllWork, 3, 0, 0.0f, 0, CartArch1Exec, "O ARCH 1"},
    {kAllWork, 3, 0, 0.0f, 0, CartArch2Exec, "O ARCH 2"},
    {kWork, 3, 0, 0.0f, 0, CartLight1Exec, "O LIGHT 1"},
    {kWork, 3, 0, 0.0f, 0, CartLight2Exec, "O LIGHT 2"},
    {kWork, 3, 0, 0.0f, 0, CartMeteorite1Exec, "O METEORITE 1"},
    {kWork, 3, 0, 0.0f, 0, CartMeteorite2Exec, "O METEORITE 2"},
    {kWork, 3, 0, 0.0f, 0, CartMeteorite3Exec, "O METEORITE 3"},
    {kWork, 3, kOwn, 1000000.0f, 0, MonitorExec, "O MONITOR"},
    {kWork, 3, 0, 0.0f, 0, CartArrowExec, "O PANEL"},
    {kWork, 3, 0, 0.0f, 0, CartPlanet1Exec, "O PLANET 1"},
    {kWork, 3, 0, 0.0f, 0, CartPlanet2Exec, "O PLANET 2"},
    {kWork, 3, 0, 0.0f, 0, CartPlanet3Exec, "O PLANET 3"},
    {kAllWork, 3, 0, 0.0f, 0, CartPoleExec, "O POLE"},
    {kAllWork, 3, 0, 0.0f, 0, CartRocketExec, "O ROCKET"},
    {kAllWork, 3, 0, 0.0f, 0, CartSatelliteExec, "O SATELLITE"},
    {kAllWork, 3, 0, 0.0f, 0, CartShipExec, "O SHIP"},
    {kWork, 3, kOwn, 1000000.0f, 0, ShutterExec, "O SHUTTER"},
    {kWork, 3, kOwn, 1000000.0f, 0, BallGameExec, "O BALL"},
    {kWork | kTaskFlagMotionWork, 3, kOwn, 90000.0f, 0, BarrelExec, "O BARREL"},
    {kWork, 3, kOwn, 1000000.0f, 0, LoadBowWindow, "O BOW WINDOW"},
    {kWork, 3, kOwn, 1000000.0f, 0, BowlingExec, "O BOWLING"},
    {kWork, 3, 0, 0.0f, 0, LoadCandle1, "O CANDLE 1"},
    {kWork, 3, 0, 0.0f, 0, LoadCandle2, "O CANDLE 2"},
    {kWork3, 3, kOwn, 360000.0f, 0, CatapultExec, "O CATAPULT"},
    {kWork, 3, 0, 0.0f, 0, CoasterExec, "O COASTER"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadRisingDoor, "O DOOR"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadRisingDoorB, "O DOOR B"},
    {kWork, 3, kOwn, 1000000.0f, 0, DoubleDoorExec, "O DOUBLE DOOR"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadFence1, "O FENCE 1"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadFence2, "O FENCE 2"},
    {kWork, 3, kOwn, 2250000.0f, 0, LoadFlag1, "O FLAG 1"},
    {kWork, 3, kOwn, 2250000.0f, 0, LoadFlag2, "O FLAG 2"},
    {kWork, 3, kOwn, 2250000.0f, 0, FlagWithLampExec, "O FLAG W LAMP"},
    {kWork3, 3, 0, 0.0f, 0, FloatExec, "O FLOAT"},
    {kWork3, 3, 0, 0.0f, 0, FlyerExec, "O FLYER"},
    {kWork3, 3, kOwn, 1000000.0f, 0, FootholdExec, "O FOOTHOLD"},
    {kWork, 3, kOwn, 490000.0f, 0, MerryGoRoundExec, "O GO ROUND"},
    {kWork, 3, 0, 0.0f, 0, LoadGirder, "O GIRDER"},
    {kWork, 3, kOwn, 640000.0f, 0, PompellLampExec, "O LAMP"},
    {kWork, 3, kOwn, 2250000.0f, 0, PirateRideExec, "O PIRATES"},
    {kWork3, 3, 0, 0.0f, 0, PitExec, "O PIT"},
    {kWork, 3, kOwn, 160000.0f, 0, LoadPlant1, "O PLANT 1"},
    {kWork, 3, kOwn, 160000.0f, 0, LoadPlant2, "O PLANT 2"},
    {kWork, 3, kOwn, 160000.0f, 0, LoadPlant3, "O PLANT 3"},
    {kWork, 3, kOwn, 160000.0f, 0, LoadPlant4, "O PLANT 4"},
    {kWork, 3, kOwn, 160000.0f, 0, LoadPlant5, "O PLANT 5"},
    {kWork, 3, kOwn, 160000.0f, 0, LoadPlant6, "O PLANT 6"},
    {kWork, 3, 0, 0.0f, 0, MirrorHallRingExec, "O RQ RING"},
    {kWork3, 3, kOwn, 1000000.0f, 0, RoofExec, "O ROOF"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS"},
    {kCreatureWork, 3, 0, 0.0f, 0, FrogExec, "S DUNMOKAERU"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExec, "S GENE"},
    {kWork, 2, 0, 0.0f, 0, LoadBreathingBubble, "O BUBBLE"},
    {kWork, 4, 0, 0.0f, 0, LoadBubbleField, "O BUBBLES"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadMirrorDoor, "O DOOR MIRROR"},
};
const ObjectList kList = {kPompellListEntries, kEntries};

constexpr float kRingHeight = 10.0f;
// The ride's cart: how far behind the start it stands and the scale y that parks it.
constexpr float kCartBehind = 30.0f;
constexpr float kCartParked = 1.0f;
constexpr float kRingEvery = 150.0f;

// Rings every 150 along the way from a to b (heights interpolated), short of both ends.
void RingsAlong(std::vector<LayoutRow>& rows, const VECTOR& a, const VECTOR& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    for (float s = kRingEvery; s < length - kRingEvery * 0.5f; s += kRingEvery) {
        const float t = s / length;
        rows.push_back(
            {"O RING", 0, 0, 0, a.x + dx * t, a.y + dy * t + kRingHeight, a.z + dz * t, 0.0f, 0.0f, 0.0f});
    }
}

// The mirror hall's spinning rings, a row of three a third of the way to its exit, and its candles by
// the door.
void AddHallRings(std::vector<LayoutRow>& rows) {
    rows.push_back({"O CANDLE 1", 0, 0, 0, kPompellHallDoor.x + 30.0f, kPompellHallDoor.y,
                    kPompellHallDoor.z + 30.0f, 0.0f, 0.0f, 0.0f});
    rows.push_back({"O CANDLE 2", 0, 0, 0, kPompellHallDoor.x - 30.0f, kPompellHallDoor.y,
                    kPompellHallDoor.z + 30.0f, 0.0f, 0.0f, 0.0f});
    const float dx = kPompellHallExit.x - kPompellHallDoor.x, dz = kPompellHallExit.z - kPompellHallDoor.z;
    for (int32_t i = 0; i < 3; ++i) {
        const float t = 0.3f + 0.05f * float(i);
        rows.push_back({"O RQ RING", 0, 0, 0, kPompellHallDoor.x + dx * t,
                        kPompellHallDoor.y + (kPompellHallExit.y - kPompellHallDoor.y) * t + 12.0f,
                        kPompellHallDoor.z + dz * t, 0.0f, 0.0f, 0.0f});
    }
}

// The hall's west corner, off the way from the door to the exit: a save point, a hint box, an item box
// and one in the air, a balloon, spikes, the monkey round a pillar of the corner, and a block of the
// park's common objects.
void AddHallCorner(std::vector<LayoutRow>& rows) {
    struct Help {
        const char* name;
        float x, z, up;
    };
    constexpr Help kHelps[] = {
        {"O SAVE POINT", -420.0f, -150.0f, 0.0f}, {"O HINT", -420.0f, -220.0f, 0.0f},
        {"O ITEMBOX", -420.0f, -290.0f, 0.0f},    {"O ITEMBOX AIR", -420.0f, -360.0f, 40.0f},
        {"O BALOON", -420.0f, -430.0f, 30.0f},    {"O TOGE", -350.0f, -600.0f, 0.0f},
        {"E SARU", -430.0f, -620.0f, 0.0f}};
    for (const Help& h : kHelps)
        rows.push_back({h.name, 0, 0, 0, h.x, h.up, h.z, 0.0f, 0.0f, 0.0f});
    AddCommonObjectBlock(rows,
                         {"O SPRING",       "O SPRING B",       "O SPRING H",   "O SWITCH",     "O OANU",
                          "O ROCKET H",     "O ROCKET HS",      "O ROCKET V",   "O ROCKET VS",  "O IRON BALL",
                          "O IRON BALL JG", "O DUSH PANEL",     "O JUMP PANEL", "O GROUP RING", "O LINE RING",
                          "O LINE RING V",  "C WALL",           "C OTTOTTO",    "C CUBE",       "C CYLINDER",
                          "C SPHERE",       "C NOT UNDER WATER"},
                         {-350.0f, 0.0f, -150.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 6);
}

// A point on the plaza `along` past the entry's end and `side` to the right of character 0's way.
VECTOR OnPlaza(float along, float side) {
    const VECTOR box = GetPompellReleaseBoxPosition();
    const float dx = (box.x - kPompellEntryEnd.x) / kPompellBoxRun,
                dz = (box.z - kPompellEntryEnd.z) / kPompellBoxRun;
    return {kPompellEntryEnd.x + dx * along - dz * side, kPompellEntryEnd.y,
            kPompellEntryEnd.z + dz * along + dx * side};
}

// The park's games beside character 0's way over the plaza: the lane (facing down the way, so its pins
// stand ahead of a player coming from the ramp) and the ball.
void AddPlazaGames(std::vector<LayoutRow>& rows) {
    const VECTOR lane = GetPompellLanePosition(), ball = OnPlaza(150.0f, -80.0f);
    const auto angle = static_cast<int16_t>(GetPompellLaneAngle());
    rows.push_back({"O BOWLING", 0, angle, 0, lane.x, lane.y, lane.z, 0.0f, 0.0f, 0.0f});
    rows.push_back({"O BALL", 0, 0, 0, ball.x, ball.y, ball.z, 0.0f, 0.0f, 0.0f});
    // Two barrels (a fuse of 659 frames) and a pit clear of the way and of the lane.
    const VECTOR barrels[2] = {OnPlaza(300.0f, -75.0f), OnPlaza(380.0f, 60.0f)};
    for (const VECTOR& b : barrels)
        rows.push_back({"O BARREL", 0, 0, 0, b.x, b.y, b.z, 59.9f, 0.0f, 0.0f});
    const VECTOR pit = OnPlaza(250.0f, -80.0f);
    rows.push_back({"O PIT", 0, 0, 0, pit.x, pit.y, pit.z, 0.0f, 0.0f, 0.0f});
    // The plaza's edges: fences, plant pots, lamp posts and flags along its sides.
    const char* const plants[6] = {"O PLANT 1", "O PLANT 2", "O PLANT 3",
                                   "O PLANT 4", "O PLANT 5", "O PLANT 6"};
    for (int32_t i = 0; i < 6; ++i) {
        const VECTOR at = OnPlaza(60.0f + 100.0f * float(i), (i & 1) != 0 ? 140.0f : -140.0f);
        rows.push_back({plants[i], 0, 0, 0, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f});
    }
    const auto along = static_cast<int16_t>(GetPompellLaneAngle());
    const VECTOR fence1 = OnPlaza(550.0f, -148.0f), fence2 = OnPlaza(550.0f, 148.0f);
    rows.push_back({"O FENCE 1", 0, along, 0, fence1.x, fence1.y, fence1.z, 0.0f, 0.0f, 0.0f});
    rows.push_back({"O FENCE 2", 0, along, 0, fence2.x, fence2.y, fence2.z, 0.0f, 0.0f, 0.0f});
    const VECTOR lamp = OnPlaza(480.0f, -140.0f), girder = OnPlaza(600.0f, 0.0f);
    rows.push_back({"O LAMP", 0, 0, 0, lamp.x, lamp.y, lamp.z, 0.0f, 0.0f, 0.0f});
    rows.push_back({"O GIRDER", 0, along, 0, girder.x, girder.y + 90.0f, girder.z, 0.0f, 0.0f, 0.0f});
    // A monitor hung 60 up at the plaza's edge, scrolling 2 a frame with its speaker swaying 1 degree a
    // frame.
    const VECTOR screen = OnPlaza(300.0f, -145.0f);
    rows.push_back({"O MONITOR", 0, along, 0, screen.x, screen.y + 60.0f, screen.z, 2.0f, 1.0f, 0.0f});
    const VECTOR window = OnPlaza(650.0f, -100.0f);
    rows.push_back({"O BOW WINDOW", 0, 0, 0, window.x, window.y, window.z, 0.0f, 0.0f, 0.0f});
    const char* const flags[3] = {"O FLAG 1", "O FLAG 2", "O FLAG W LAMP"};
    for (int32_t i = 0; i < 3; ++i) {
        const VECTOR at = OnPlaza(100.0f + 200.0f * float(i), 145.0f);
        rows.push_back({flags[i], 0, 0, 0, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f});
    }
    const VECTOR blob = GetPompellBlobPosition();
    rows.push_back({"E PLOBBIT", 0, 0, 0, blob.x, blob.y, blob.z, 0.0f, 0.0f, 0.0f});
}

// The ride's end, beyond the point where the act changes: the cart stopper and the gate shutter across
// the track.
void AddRideEnd(std::vector<LayoutRow>& rows) {
    const VECTOR& e = kPompellRideEnd;
    rows.push_back({"O CART STOPPER", 0, 0, 0, e.x, e.y, e.z + 20.0f, 0.0f, 0.0f, 0.0f});
    rows.push_back({"O SHUTTER", 0, 0, 0, e.x, e.y, e.z + 60.0f, 0.0f, 0.0f, 0.0f});
}

// The ride's sights beside the track, taking turns left and right of it and rising above it, and its
// dash and jump panels on the track before the rail begins.
void AddRideProps(std::vector<LayoutRow>& rows, const VECTOR& top) {
    static constexpr const char* kSights[] = {"O ARCH 1",      "O LIGHT 1",   "O PLANET 1", "O METEORITE 1",
                                              "O POLE",        "O ARCH 2",    "O LIGHT 2",  "O PLANET 2",
                                              "O METEORITE 2", "O SATELLITE", "O ROCKET",   "O PLANET 3",
                                              "O METEORITE 3", "O SHIP",      "O PANEL"};
    constexpr float kFirst = 200.0f, kEvery = 80.0f, kOut = 140.0f, kRise = 40.0f;
    const float dx = kPompellRideEnd.x - top.x, dy = kPompellRideEnd.y - top.y,
                dz = kPompellRideEnd.z - top.z;
    const float run = std::sqrt(dx * dx + dz * dz);
    const float ux = dx / run, uz = dz / run;
    for (size_t i = 0; i < std::size(kSights); ++i) {
        const float along = kFirst + kEvery * float(i);
        const float side = i % 2 == 0 ? -kOut : kOut;
        rows.push_back({kSights[i], 0, 0, 0, top.x + ux * along - uz * side, top.y + dy * along / run + kRise,
                        top.z + uz * along + ux * side, 0.0f, 0.0f, 0.0f});
    }
    constexpr float kDashAt = 60.0f, kJumpAt = 110.0f;
    // A panel sends a cart along its yaw turned onto -z; the track runs along +z.
    constexpr int16_t kPanelDown = static_cast<int16_t>(0x8000);
    for (const auto& [name, along] :
         {std::pair{"O DASH PANEL 4 CART", kDashAt}, std::pair{"O JUMP PANEL 4 CART", kJumpAt}})
        rows.push_back({name, 0, kPanelDown, 0, top.x + ux * along, top.y + dy * along / run,
                        top.z + uz * along, 0.0f, 0.0f, 0.0f});
}

// The pond's life: rings down its slope, the strider on the water, the fishing spots and the frog over
// the deep part and the slope, a breathing bubble and a field of small bubbles rising from the bed.
void AddPondRows(std::vector<LayoutRow>& rows) {
    const float middle = (kPompellPondX0 + kPompellPondX1) * 0.5f;
    const float deep = (kPompellPondZ1 + kPompellPondZ0) * 0.5f + 60.0f;
    for (const float z : {kPompellPondZ0 - 40.0f, kPompellPondZ0 + 40.0f, kPompellPondZ0 + 120.0f,
                          kPompellPondDeepFrom + 40.0f, kPompellPondDeepFrom + 100.0f})
        rows.push_back(
            {"O RING", 0, 0, 0, middle, PompellPondBedHeight(z) + kRingHeight, z, 0.0f, 0.0f, 0.0f});
    // The bubbles wait for the land query about them to find both the bed below and the water above: they
    // stand a third of the way up from the bed.
    constexpr float kFishDepth = 15.0f, kOffBed = 30.0f;
    constexpr float kBubbleRate = 0.2f, kBubblePool = 16.0f;
    const float water = kPompellPondWater, bed = kPompellPondBed;
    rows.push_back({"E AMEMB", 0, 0, 0, middle, water, deep, 0.0f, 0.0f, 0.0f});
    rows.push_back({"S BASS", 0, 0, 0, middle + 60.0f, water - kFishDepth, deep + 40.0f, 0.0f, 0.0f, 0.0f});
    rows.push_back({"S GENE", 0, 0, 0, middle - 60.0f, water - kFishDepth, deep - 20.0f, 0.0f, 0.0f, 0.0f});
    // The frog swims as deep as the fish: at the surface the sweep that moves a creature meets the water's
    // own land and it never leaves its place.
    rows.push_back({"S DUNMOKAERU", 0, 0, 0, middle + 60.0f, water - kFishDepth, kPompellPondZ0 + 120.0f,
                    0.0f, 0.0f, 0.0f});
    rows.push_back({"O BUBBLE", 0, 0, 0, middle - 60.0f, bed + kOffBed, deep + 60.0f, 0.0f, 0.0f, 0.0f});
    rows.push_back(
        {"O BUBBLES", 0, 0, 0, middle + 50.0f, bed + kOffBed, deep - 30.0f, 0.0f, kBubbleRate, kBubblePool});
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    if (act == 0) {
        const StartPosition* s = GetPompellStart(0, 0);
        // The cart waits just behind the start, parked (scale y 1) on the flat top of the track (on the slope
        // it would roll away) and facing down the track: the jump button boards it.
        const float dx = kPompellRideEnd.x - s->position.x, dz = kPompellRideEnd.z - s->position.z;
        const float run = std::sqrt(dx * dx + dz * dz);
        const VECTOR cart{s->position.x - dx / run * kCartBehind, s->position.y,
                          s->position.z - dz / run * kCartBehind};
        // A cart drives along its yaw turned onto +z.
        const auto yaw = static_cast<int16_t>(hxRadiansToAngle(std::atan2(dx, dz)));
        rows.push_back({"E CART", 0, yaw, 0, cart.x, cart.y, cart.z, 0.0f, kCartParked, 0.0f});
        RingsAlong(rows, s->position, kPompellRideEnd);
        AddRideProps(rows, s->position);
        AddRideEnd(rows);
    } else if (act == 1) {
        RingsAlong(rows, kPompellEntryStart, kPompellEntryEnd);
        const VECTOR box = GetPompellReleaseBoxPosition();
        rows.push_back({"O RELEASE BOX", 0, 0, 0, box.x, box.y, box.z, 0.0f, 0.0f, 0.0f});
        RingsAlong(rows, GetPompellStart(5, 1)->position, kPompellHallDoor);
        // The park floor's doors and platforms, clear of the ways through it.
        rows.push_back({"O DOOR", 0, 0, 0, 380.0f, 0.0f, -300.0f, 0.0f, 0.0f, 0.0f});
        rows.push_back({"O DOUBLE DOOR", 0, 0, 0, 250.0f, 0.0f, -250.0f, 0.0f, 0.0f, 0.0f});
        rows.push_back({"O DOOR B", 0, 0, 0, -150.0f, 0.0f, -450.0f, 0.0f, 0.0f, 0.0f});
        rows.push_back({"O ROOF", 0, 0, 0, 300.0f, 0.0f, -700.0f, 1.0f, 0.0f, 0.0f});
        rows.push_back({"O FOOTHOLD", 0, 0, 0, 300.0f, 30.0f, -420.0f, 0.0f, 0.0f, 0.0f});
        rows.push_back({"O FLOAT", 0, 0, 0, 150.0f, 15.0f, -820.0f, 0.0f, 0.0f, 0.0f});
        rows.push_back({"O FLYER", 0, 0, 0, -220.0f, 40.0f, -200.0f, 0.0f, 0.0f, 0.0f});
        // The rides west of the floor.
        rows.push_back({"O GO ROUND", 0, 0, 0, -500.0f, 85.0f, -500.0f, 0.0f, 0.0f, 0.0f});
        rows.push_back({"O CATAPULT", 0, 0, 0, -500.0f, 0.0f, -200.0f, 0.0f, 0.0f, 0.0f});
        rows.push_back({"O PIRATES", 0, 0, 0, -550.0f, 0.0f, -800.0f, 0.0f, 0.0f, 0.0f});
        AddPondRows(rows);
        // The roller coaster's station on the plaza.
        rows.push_back({"O COASTER", 0, 0, 0, -280.0f, 158.0f, -1400.0f, 0.0f, 0.0f, 0.0f});
        AddPlazaGames(rows);
    } else {
        RingsAlong(rows, kPompellHallDoor, kPompellHallExit);
        rows.push_back({"O DOOR MIRROR", 0, 0, 0, 600.0f, 0.0f, -300.0f, 0.0f, 0.0f, 0.0f});
        AddHallRings(rows);
        AddHallCorner(rows);
    }
    return rows;
}

// Character 5's act 1: the act's rows, and on her way to the hall the robot's appear volume and, further
// on, its remove volume (boxes of 40 by 40 by 40).
std::vector<LayoutRow> LirraAct1Rows() {
    std::vector<LayoutRow> rows = ActRows(1);
    const VECTOR appear = GetPompellRobotVolume(0), remove = GetPompellRobotVolume(1);
    rows.push_back(
        {"KLONKET COLLI", PursuerVolumePlayerAppear, 0, 0, appear.x, appear.y, appear.z, 4.0f, 4.0f, 4.0f});
    rows.push_back(
        {"KLONKET COLLI", PursuerVolumePlayerRemove, 0, 0, remove.x, remove.y, remove.z, 4.0f, 4.0f, 4.0f});
    return rows;
}

} // namespace

VECTOR GetPompellLanePosition() {
    return OnPlaza(220.0f, 95.0f);
}

VECTOR GetPompellBlobPosition() {
    return OnPlaza(160.0f, -120.0f);
}

int32_t GetPompellLaneAngle() {
    // The lane's -z (the way from its head pin to its back row) along the way down the plaza.
    const VECTOR box = GetPompellReleaseBoxPosition();
    return ToAngle16(std::atan2(-(box.x - kPompellEntryEnd.x), -(box.z - kPompellEntryEnd.z))) & 0xFFFF;
}

VECTOR GetPompellRobotVolume(int32_t n) {
    // Both lie between her start and the hall door, 150 apart.
    constexpr float kAppearRun = 40.0f, kRemoveRun = 105.0f;
    const VECTOR start = GetPompellStart(5, 1)->position;
    const float dx = kPompellHallDoor.x - start.x, dz = kPompellHallDoor.z - start.z;
    const float s = (n == 0 ? kAppearRun : kRemoveRun) / std::sqrt(dx * dx + dz * dz);
    return {start.x + dx * s, start.y, start.z + dz * s};
}

const ObjectList* GetPompellObjectList() {
    return &kList;
}

bool WritePompellLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kPompellActs; ++act)
        if (!WriteActLayoutFiles(folder, kPompellLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    if (!WriteActLayoutFiles(folder, kPompellLevel, 1, "LI", BuildLayoutImage(&kList, LirraAct1Rows())))
        return false;
    // Act 0's start faces down the track: its camera starts behind the player, so the stick held forward
    // walks him down it between the rails.
    return WriteActCamFile(folder, kPompellLevel, 0, "TO", BuildBehindFollowCamFile());
}
