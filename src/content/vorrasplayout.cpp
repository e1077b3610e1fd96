#include "content/vorrasplayout.h"

#include "content/commonrows.h"
#include "content/layoutfile.h"
#include "content/registration.h"
#include "content/vorrasp.h"
#include "setmanager.h"
#include "task.h"

#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
// The poles keep their grab record and radius word in the motion work.
constexpr uint8_t kPole = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
// The deck parts' spawn flags as the level data gives them: their own distance, and bit 8.
constexpr int16_t kPart = kOwn | 0x8;

// The deck part members: kind and motion in the loader.
template <int32_t K, int32_t M = -1>
constexpr ObjectListEntry Part(float distanceSq, const char* name, uint8_t flags = kWork6,
                               int16_t spawn = kPart) {
    return ObjectListEntry{flags, 3, spawn, distanceSq, 0, DeckPartExec<K, M>, name};
}
constexpr float kNear = 250000.0f, kMid = 722500.0f, kFar = 1000000.0f, kWide = 1440000.0f;
constexpr float kFossil = 9000000.0f, kHull = 64000000.0f;
// The guns: the heavy guns' and the spitters' distances; the guns keep their words in the fourth record.
constexpr float kGun = 3240000.0f, kSpitter = 640000.0f;
constexpr uint8_t kGunWork = kWork6 | kTaskFlagWork4;
// The scaffolding's, the containers', the interior's, the machinery's and the chamber's distances.
constexpr float kScaffold = 4410100.0f, kContainer = 4040100.0f, kInterior = 1020100.0f;
constexpr float kMachine = 4040100.0f, kChamber = 9060100.0f;

const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "SPRING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpringB, "SPRINGB"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectDashPanel, "O AXPNL"},
    {kWork6, 3, 0, 0.0f, 0, InitIronBall, "O IRONB"},
    {kWork, 3, 0, 0.0f, 0, InitBouncingIronBall, "O FeBJG"},
    {kWork, 3, 0, 0.0f, 0, InitSpikes, "O TOGE"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, ObjectHuntPiece, "O JQO P"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectRelease, "O RELEASE"},
    {kWork6, 3, kOwn, 360000.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork10, 3, 0, 0.0f, 0, ObjectGrass, "CMN KUSA"},
    {kLauncherWork, 3, 0, 0.0f, 0, ObjectDashRing, "CMN_DRING"},
    {kWork, 3, 0, 0.0f, 0, ObjectBalloon, "O BALOON"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "O R_H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "O R_HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "O R_V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "O R_VS"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kWork, 3, kOwn, kWide, 0, LoadCannonB, "CANNON_B"},
    {kWork10, 3, kOwn, kWide, 0, LoadCannonS, "CANNON_S"},
    {kWork10, 3, kOwn, kGun, 0, LoadCannonH, "CANNON_H"},
    {kWork, 3, kOwn, kScaffold, 0, LoadLedgeTalap0, "TALAP_0"},
    Part<4>(kWide, "EDGE_0"),
    Part<5>(kWide, "BRANCH_L"),
    Part<6>(kWide, "BRANCH_S"),
    {kWork, 3, kOwn, kScaffold, 0, LoadLedgeConnect0, "CONNECT_0"},
    {kPole, 3, kOwn, kWide, 0, LoadTop0, "TOP_0"},
    {kWork, 3, kOwn, kScaffold, 0, LoadLedgeTalap1, "TALAP_1"},
    {kWork, 3, kOwn, kScaffold, 0, LoadColumn0, "CYL_0"},
    {kWork, 3, kOwn, kScaffold, 0, LoadLedgeEdge1, "EDGE_1"},
    {kWork, 3, kOwn, kScaffold, 0, LoadColumn1, "CYL_1"},
    {kWork, 3, kOwn, kScaffold, 0, LoadColumn2, "CYL_2"},
    Part<15>(kWide, "POLE_S"),
    Part<16>(kWide, "POLE_L"),
    {kPole, 3, kOwn, kWide, 0, LoadCylS, "CYL_S"},
    Part<18>(kWide, "BASE_L"),
    {kWork, 3, kOwn, kWide, 0, LoadHangA, "HANG_A"},
    {kWork, 3, 0, 0.0f, 0, EmptyFunction, "HANG_B"},
    {kWork, 3, kOwn, kWide, 0, LoadHangC, "HANG_C"},
    Part<22>(kWide, "REST_6"),
    Part<23>(kWide, "REST_45"),
    Part<48>(kWide, "REST_9"),
    {kWork, 3, kOwn, kWide, 0, LoadRadder, "RADDER"},
    Part<24>(kWide, "BLOCK_0"),
    Part<25>(kWide, "BLOCK_1"),
    Part<26>(kWide, "BLOCK_2"),
    Part<27>(kWide, "BLOCK_3"),
    Part<28>(kWide, "BLOCK_4"),
    Part<29>(kWide, "BLOCK_5"),
    Part<30>(kWide, "COVER"),
    Part<31>(kNear, "SCREW"),
    Part<32>(kWide, "LAUNCHER", kWork6, kOwn),
    Part<33>(kWide, "BLOCK_6"),
    Part<34>(kWide, "BLOCK_7"),
    {kGunWork, 3, kOwn, kSpitter, 0, LoadCannonS1, "CANNON_S1"},
    {kGunWork, 3, kOwn, kSpitter, 0, LoadCannonS2, "CANNON_S2"},
    {kGunWork, 3, kOwn, kFar, 0, LoadCannonM, "CANNON_M"},
    {kPole, 3, kOwn, kWide, 0, LoadTankH, "TANK_H"},
    Part<47>(kFar, "TOWER_I", kWork6, kOwn),
    {kWork, 3, kOwn, kWide, 0, LoadDuct0, "DUCT_0"},
    Part<50, 8>(kFar, "COLD FAN", kWork6, kOwn),
    {kWork, 3, kOwn, kWide, 0, LoadFenceL, "FENCE_L"},
    {kWork, 3, kOwn, kWide, 0, LoadFenceM, "FENCE_M"},
    {kWork, 3, kOwn, kWide, 0, LoadFenceS, "FENCE_S"},
    Part<41>(kMid, "RAIL_L"),
    Part<42>(kMid, "RAIL_S"),
    Part<44>(kMid, "LANTERN", kWork6, kOwn),
    Part<65, 10>(kMid, "CTRLTOWER", kWork6, kOwn),
    {kWork6, 3, kPart, kMid, 0, FlapLoaderExec<66>, "FLAP01"},
    {kWork6, 3, kPart, kMid, 0, FlapLoaderExec<67>, "FLAP02"},
    Part<68>(kMid, "SCOPE", kWork6, kOwn),
    {kWork, 3, kOwn, kWide, 0, LoadUntei, "UNTEI"},
    Part<70>(kMid, "EDGE"),
    Part<71>(kNear, "LA", kWork),
    Part<72>(kNear, "LB", kWork),
    Part<73>(kNear, "LC"),
    Part<74>(kNear, "STOP"),
    Part<58>(kFossil, "FOSSKAR", kWork),
    Part<75>(kFossil, "FOSSKAR2", kWork),
    Part<76>(kFossil, "FOSSKAR3", kWork),
    Part<77>(kHull, "S_WING", kWork),
    Part<78>(kHull, "S_MAP", kWork),
    Part<79>(kHull, "S_OBJ", kWork),
    Part<80>(kHull, "S_ENG", kWork),
    {kPole, 3, kOwn, kWide, 0, LoadHangPole, "HANGPOLE"},
    {kWork, 3, 0, 0.0f, 0, NextActExec, "NEXT ACT"},
    {kWork, 3, 0, 0.0f, 0, AcLiftLoad, "E ACLIFT"},
    {kWork, 3, 0, 0.0f, 0, SpinnaAExec, "SPINA A"},
    {kWork, 3, 0, 0.0f, 0, SpinnaBExec, "SPINA B"},
    {kWork, 3, 0, 0.0f, 0, UniBLoad, "E UNI B"},
    {kWork6, 3, kOwn, kContainer, 0, LoadContainer, "O CON"},
    {kWork, 3, kOwn, kContainer, 0, LoadDeckContainer, "O D CON"},
    {kWork, 3, kOwn, kChamber, 0, ChamberExec, "O CHAMBR"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<0>, "O RANE A"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<1>, "O RANE B"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<2>, "O RANE C"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<3>, "O RANE D"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<4>, "O RANE E"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<5>, "O RANE F"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<6>, "O ANA A"},
    {kWork, 3, 0, 0.0f, 0, DroppingBlockLoader<7>, "O ANA B"},
    {kWork, 3, 0, 0.0f, 0, SkyLiftExec, "O SKY EV"},
    {kWork, 3, 0, 0.0f, 0, LeverBaseExec, "O LEVER"},
    {kWork10, 3, kOwn, kInterior, 0, RobotAExec, "O ROBO A"},
    {kWork10, 3, kOwn, kInterior, 0, RobotBExec, "O ROBO B"},
    {kWork, 3, kOwn, kInterior, 0, VorraspBucketExec, "O BUKET"},
    {kWork, 3, kOwn, kInterior, 0, BoxExec, "O BOX"},
    {kWork, 3, kOwn, kInterior, 0, PlantExec, "O UEKI"},
    {kWork, 3, kOwn, kInterior, 0, LoadEscalator, "O ESCALATOR"},
    {kWork, 3, kOwn, kMachine, 0, LoadMeka, "O MEKA"},
    {kWork, 3, kOwn, kMachine, 0, LoadTutu, "O TUTU"},
    {kWork10, 3, kOwn, kGun, 0, LoadCannonH2, "CANNON_H2"},
    {kWork, 3, 0, 0.0f, 0, SpinnaAExec, "SPINA A"},
    {kWork, 3, 0, 0.0f, 0, SpinnaBExec, "SPINA B"},
    {kWork, 3, 0, 0.0f, 0, SpinnaCExec, "SPINA C"},
    {kWork, 3, 0, 0.0f, 0, UniALoad, "E UNI A"},
    {kWork, 3, 0, 0.0f, 0, UniBLoad, "E UNI B"},
    {kWork, 3, 0, 0.0f, 0, TrailExec, "TRAIL"},
    {kWork, 3, 0, 0.0f, 0, EngineSoundExec, "SND_ENG"},
    {kWork, 3, 0, 0.0f, 0, TColliExec, "T_COLLI"},
    {kWork6, 3, kOwn, 998001.0f, 0, VorraspCraneExec, "O_CRANE"},
    {kWork, 3, 0, 0.0f, 0, VorraspVentExec, "O_VENT"},
    {kWork, 3, 0, 0.0f, 0, DecalExec, "O_DECAL"},
    {kWork, 3, 0, 0.0f, 0, WindWallExec, "W_WALL"},
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork, 3, 0, 0.0f, 0, LoadHintOrb, "O BU HINT"},
    {kWork, 3, 0, 0.0f, 0, ObjectHint, "O HINT"},
    {kWork, 3, 0, 0.0f, 0, HomingExec, "HOMING"},
    {kWork, 3, 0, 0.0f, 0, SignalExec, "O_SIGNAL"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
static_assert(kEntryCount == 137, "one list of 137 entries");
const ObjectList kList = {kEntryCount, kEntries};

const ObjectListEntry kAct3Entries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kAllWork, 3, 0, 0.0f, 0, HammerGameExec, "Minigame Mogura"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
};
const ObjectList kAct3List = {3, kAct3Entries};

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f,
              int16_t ay = 0) {
    return LayoutRow{name, 0, ay, 0, at.x, at.y, at.z, sx, sy, sz};
}

VECTOR Off(VECTOR a, float dx, float dy, float dz) {
    return VECTOR{a.x + dx, a.y + dy, a.z + dz};
}

// Rings every 100 from a toward b, short of both ends.
void AddRings(std::vector<LayoutRow>& rows, VECTOR a, VECTOR b) {
    for (int32_t i = 1; i < 4; ++i) {
        const float t = float(i) / 4.0f;
        rows.push_back(Row("RING", {a.x + (b.x - a.x) * t, a.y + 10.0f, a.z + (b.z - a.z) * t}));
    }
}

// Every deck part member in a block behind the start, off the way (which runs along -x and -z), at scale 1.
void AddDeckParts(std::vector<LayoutRow>& rows, VECTOR at) {
    static constexpr const char* kNames[] = {
        "EDGE_0",   "BRANCH_L",  "BRANCH_S", "POLE_S",  "POLE_L",  "BASE_L",  "REST_6",  "REST_45",
        "BLOCK_0",  "BLOCK_1",   "BLOCK_2",  "BLOCK_3", "BLOCK_4", "BLOCK_5", "COVER",   "SCREW",
        "LAUNCHER", "BLOCK_6",   "BLOCK_7",  "RAIL_L",  "RAIL_S",  "LANTERN", "TOWER_I", "REST_9",
        "COLD FAN", "CTRLTOWER", "SCOPE",    "EDGE",    "LA",      "LB",      "LC",      "STOP",
    };
    int32_t i = 0;
    for (const char* name : kNames) {
        rows.push_back(
            Row(name, Off(at, 200.0f + 80.0f * float(i % 8), 0.0f, 200.0f + 80.0f * float(i / 8)), 1.0f));
        ++i;
    }
    rows.push_back(Row("FLAP01", Off(at, 150.0f, 0.0f, 650.0f), 1.0f));
    rows.push_back(Row("FLAP02", Off(at, 350.0f, 0.0f, 650.0f), 1.0f));
    // The far hull pieces and fossils, below and beside the deck (their shadows on the cloud sea).
    rows.push_back(Row("FOSSKAR", Off(at, 0.0f, -200.0f, 1500.0f), 1.0f));
    rows.push_back(Row("FOSSKAR2", Off(at, -800.0f, -200.0f, 1500.0f), 1.0f));
    rows.push_back(Row("FOSSKAR3", Off(at, 800.0f, -200.0f, 1500.0f), 1.0f));
    rows.push_back(Row("S_WING", Off(at, 0.0f, -700.0f, 0.0f), 1.0f));
    rows.push_back(Row("S_MAP", Off(at, -400.0f, -700.0f, 0.0f), 1.0f));
    rows.push_back(Row("S_OBJ", Off(at, 400.0f, -700.0f, 0.0f), 1.0f));
    rows.push_back(Row("S_ENG", Off(at, 0.0f, -700.0f, -400.0f), 1.0f));
}

// The wind over the deck: emitters upwind of the way (the streaks run along +x) and, beside it, obstacles
// of the three kinds; the deck devices beside the way.
void AddDeckDevices(std::vector<LayoutRow>& rows, VECTOR at) {
    for (int32_t i = 0; i < 4; ++i)
        rows.push_back(Row("TRAIL", Off(at, -700.0f, 20.0f + 15.0f * float(i), -400.0f + 100.0f * float(i))));
    rows.push_back(Row("T_COLLI", Off(at, -100.0f, 30.0f, -350.0f), 0.0f, 20.0f, 40.0f));
    rows.push_back(Row("T_COLLI", Off(at, -100.0f, 30.0f, -250.0f), 1.0f, 15.0f, 60.0f));
    rows.push_back(Row("T_COLLI", Off(at, -100.0f, 40.0f, -150.0f), 2.0f, 10.0f));
    rows.push_back(Row("W_WALL", Off(at, 150.0f, 30.0f, 180.0f)));
    rows.push_back(Row("HOMING", Off(at, 150.0f, 60.0f, -180.0f)));
    rows.push_back(Row("O_VENT", Off(at, 200.0f, 0.0f, 120.0f), 40.0f, 60.0f));
    rows.push_back(Row("O_VENT", Off(at, 240.0f, 0.0f, 120.0f), 40.0f, 0.0f));
    for (int32_t n = 0; n < 3; ++n)
        rows.push_back(
            Row("O_DECAL", Off(at, 200.0f + 40.0f * float(n), 0.0f, -120.0f), 0.0f, 1.0f, float(n * 8)));
    LayoutRow signal = Row("O_SIGNAL", Off(at, 250.0f, 40.0f, 200.0f), 1.0f, 0.2f, 0.2f);
    signal.angleX = 0x400;
    signal.angleY = 160;
    rows.push_back(signal);
    rows.push_back(Row("SND_ENG", Off(at, 300.0f, 0.0f, 0.0f)));
}

// Act 0's guns in the deck's far corner, away from the start and the way: the mortar and the spitters
// (each wakes only for a player near it), a scripted cannon (id 1: it rises when a flagged target shows)
// and, high over the deck, the hanging gun (it opens when a flagged target shows).
void AddAct0Guns(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kVorraspStartAct0;
    rows.push_back(Row("CANNON_M", Off(s, -700.0f, 0.0f, 700.0f)));
    rows.push_back(Row("CANNON_S2", Off(s, -600.0f, 0.0f, 700.0f)));
    rows.push_back(Row("CANNON_S1", Off(s, -500.0f, 0.0f, 700.0f)));
    rows.push_back(Row("CANNON_B", Off(s, -400.0f, 0.0f, 700.0f), 1.0f));
    rows.push_back(Row("CANNON_H2", Off(s, 600.0f, 500.0f, -700.0f), 1.0f));
}

// Act 1's guns: the launch cannon behind the start (the stick held back runs into it), and off the
// ship's side a deck cannon whose closed barrel the rockets of the launcher beside the way pass (a second
// way into act 2: a rocket at the barrel destroys the gun and the act changes).
void AddAct1Guns(std::vector<LayoutRow>& rows) {
    rows.push_back(Row("CANNON_S", Off(kVorraspStartAct1, kVorraspCannonSBack, 0.0f, kVorraspCannonSBack)));
    rows.push_back(Row("CANNON_H", kVorraspCannonHAct1));
    rows.push_back(Row("O R_H", kVorraspRocketAct1, kVorraspRocketTargetAct1.x, kVorraspRocketTargetAct1.y,
                       kVorraspRocketTargetAct1.z));
}

// Act 0's scaffolding, rails and poles in three rows off the way, between the start and the guns: the
// breakable ledges numbered 2 to 11 (the first scripted cannon's targets: standing on one wakes it), the
// other scripted cannons with their targets 14 to 22, and a climbing ledge; the columns with their spinning
// poles, the plain ledge and the poles; the fences, the rails, the ladder and the duct, with the swinging
// rail and its end over the deck.
void AddAct0Fittings(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kVorraspStartAct0;
    rows.push_back(Row("TALAP_0", Off(s, -780.0f, -25.0f, 450.0f), 2.0f));
    for (int32_t id = 3; id <= 11; ++id)
        rows.push_back(Row("CONNECT_0", Off(s, -780.0f + 55.0f * float(id - 2), -25.0f, 450.0f), float(id)));
    rows.push_back(Row("EDGE_1", Off(s, -200.0f, -6.0f, 450.0f), 12.0f));
    // The other scripted cannons (ids 6, 7, 8) at the deck's far end with their targets 14 to 22 before
    // them.
    for (int32_t n = 0; n < 3; ++n)
        rows.push_back(Row("CANNON_B", Off(s, 100.0f + 250.0f * float(n), 0.0f, 780.0f), float(6 + n)));
    for (int32_t id = 14; id <= 22; ++id)
        rows.push_back(Row("CONNECT_0", Off(s, 50.0f + 80.0f * float(id - 14), -25.0f, 700.0f), float(id)));
    // One more under the hanging gun's reach (its number is no script's: only the hanging gun shells it).
    rows.push_back(Row("CONNECT_0", Off(s, 350.0f, -25.0f, -600.0f), 13.0f));
    static constexpr const char* kRowB[] = {"CYL_0",    "CYL_1", "CYL_2",  "TALAP_1",
                                            "HANGPOLE", "CYL_S", "TANK_H", "TOP_0"};
    for (int32_t i = 0; i < 8; ++i)
        rows.push_back(Row(kRowB[i], Off(s, -750.0f + 120.0f * float(i), i == 4 ? 60.0f : 0.0f, 300.0f)));
    rows.push_back(Row("FENCE_L", Off(s, -700.0f, 0.0f, 150.0f)));
    rows.push_back(Row("FENCE_M", Off(s, -400.0f, 0.0f, 150.0f)));
    rows.push_back(Row("FENCE_S", Off(s, -200.0f, 0.0f, 150.0f)));
    rows.push_back(Row("UNTEI", Off(s, -50.0f, 50.0f, 150.0f)));
    rows.push_back(Row("RADDER", Off(s, 100.0f, 87.0f, 150.0f)));
    rows.push_back(Row("DUCT_0", Off(s, 150.0f, 0.0f, 100.0f)));
    rows.push_back(Row("HANG_A", Off(s, -500.0f, 120.0f, 50.0f)));
    rows.push_back(Row("HANG_C", Off(s, -500.0f, 120.0f, 50.0f)));
}

// Act 2's interior on the hull floor: the robots and the loose objects on the near floor strip (side 0,
// z -440..-370), the escalator and the machinery on the start's other side, off the way (which runs
// from the start along -x and -z).
void AddAct2Interior(std::vector<LayoutRow>& rows) {
    rows.push_back(Row("O ROBO A", {100.0f, 5.0f, -405.0f}, 0.0f, 0.0f, 0.0f));
    rows.push_back(Row("O ROBO B", {250.0f, 5.0f, -405.0f}, 40.0f, 40.0f, 0.0f));
    rows.push_back(Row("O BUKET", {350.0f, 5.58f, -400.0f}));
    rows.push_back(Row("O BOX", {420.0f, 12.31f, -400.0f}));
    rows.push_back(Row("O UEKI", {500.0f, 11.57f, -400.0f}));
    rows.push_back(Row("O ESCALATOR", {-400.0f, 0.0f, 150.0f}, 1.0f));
    rows.push_back(Row("O MEKA", {-600.0f, 0.0f, 200.0f}, -1.0f));
    rows.push_back(Row("O TUTU", {-700.0f, 0.0f, 200.0f}));
    // Fences past the x where the hull tips onto its side: there their tops become paths.
    rows.push_back(Row("FENCE_L", {400.0f, 0.0f, -250.0f}));
    rows.push_back(Row("FENCE_S", {450.0f, 0.0f, 250.0f}));
    // The container chamber below the hull floor: its upper floor is the sky lift's top landing.
    rows.push_back(Row("O CHAMBR", kVorraspChamberAct2));
    // A container on each slide track along z (they slide with the hull's roll).
    for (int32_t t = 0; t < 3; ++t)
        rows.push_back(Row("O CON", {300.0f + 100.0f * float(t), 0.0f, -1000.0f}, 10.0f * float(t)));
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0:
        AddRings(rows, kVorraspStartAct0, kVorraspAct0Change);
        AddDeckParts(rows, Off(kVorraspStartAct0, 0.0f, 0.0f, 0.0f));
        AddDeckDevices(rows, kVorraspStartAct0);
        // The dropping blocks in a row across the deck's far end, off the way; "O RANE B" is placed to stay.
        for (int32_t v = 0; v < kDroppingBlockVariants; ++v) {
            static constexpr const char* kBlocks[] = {"O RANE A", "O RANE B", "O RANE C", "O RANE D",
                                                      "O RANE E", "O RANE F", "O ANA A",  "O ANA B"};
            rows.push_back(Row(kBlocks[v], Off(kVorraspStartAct0, -700.0f + 200.0f * float(v), 0.0f, 600.0f),
                               0.0f, v == 1 ? 0.0f : -1.0f));
        }
        // The crane on the deck beside the start, its hooks sweeping the deck off the way.
        rows.push_back(Row("O_CRANE", Off(kVorraspStartAct0, 500.0f, kVorraspCraneHeight, -300.0f)));
        rows.push_back(Row("NEXT ACT", kVorraspAct0Change));
        // The common set objects and the enemies the deck does not send at the player, in a block on the
        // deck off the way (the way runs from the start toward -x and -z).
        AddCommonObjectBlock(
            rows,
            {"O ITEMBOX",  "O ItemBoxAir", "O BALOON",  "O Save Point", "O SWITCH", "CMN KUSA", "CMN_DRING",
             "O OANU",     "SPRING",       "SPRINGB",   "O AXPNL",      "O JPanel", "O TOGE",   "O IRONB",
             "O FeBJG",    "O R_HS",       "O R_V",     "O R_VS",       "WALL",     "OTTOTTO",  "C CUBE",
             "C CYLINDER", "C SPHERE",     "O BU HINT", "O HINT",       "O JQO P",  "SPINA A",  "SPINA B",
             "SPINA C",    "E UNI A",      "E UNI B",   "E ACLIFT",     "HANG_B"},
            Off(kVorraspStartAct0, 450.0f, 0.0f, 0.0f), {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 8);
        AddAct0Guns(rows);
        AddAct0Fittings(rows);
        break;
    case 1: {
        AddRings(rows, kVorraspStartAct1, kVorraspAct1Change);
        // Parts and markings on the breakable stretch, off the way: they go down with it.
        const VECTOR& s = kVorraspStartAct1;
        rows.push_back(Row("BLOCK_0", Off(s, -200.0f, 0.0f, 200.0f), 1.0f));
        rows.push_back(Row("BLOCK_1", Off(s, 200.0f, 0.0f, 200.0f), 1.0f));
        rows.push_back(Row("FLAP01", Off(s, -200.0f, 0.0f, 0.0f), 1.0f));
        rows.push_back(Row("O_DECAL", Off(s, 150.0f, 0.0f, -100.0f), 0.0f, 1.0f, 3.0f));
        rows.push_back(Row("TRAIL", Off(s, -250.0f, 30.0f, -300.0f)));
        // A deck container on the breakable stretch: the collapse carries it off.
        rows.push_back(Row("O D CON", Off(s, -300.0f, 0.0f, 250.0f)));
        rows.push_back(Row("NEXT ACT", kVorraspAct1Change));
        AddAct1Guns(rows);
        break;
    }
    case 2: {
        const VECTOR& s = kVorraspStartAct2;
        rows.push_back(Row("O LEVER", Off(s, 100.0f, 0.0f, 150.0f)));
        rows.push_back(Row("RING", Off(s, 200.0f, 10.0f, 0.0f)));
        rows.push_back(Row("O RELEASE", kVorraspReleaseBox));
        rows.push_back(Row("O SKY EV", kVorraspLiftAct2, 0.0f, 0.0f, 0.0f, static_cast<int16_t>(0x8000)));
        AddAct2Interior(rows);
        break;
    }
    default:
        break;
    }
    return rows;
}

} // namespace

const ObjectList* GetVorraspObjectList(int32_t act) {
    if (act >= 0 && act < kVorraspActs) return &kList;
    return act == kVorraspActs ? &kAct3List : nullptr;
}

// The loader reads the layouts of acts 0 to 2 only; act 3 (no deck, the short list) has none.
bool WriteVorraspLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kVorraspActs; ++act)
        if (!WriteActLayoutFiles(folder, kVorraspLevel, act, "TO",
                                 BuildLayoutImage(GetVorraspObjectList(act), ActRows(act))))
            return false;
    return true;
}
