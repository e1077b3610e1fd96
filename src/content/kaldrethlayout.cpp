#include "content/kaldrethlayout.h"

#include "content/bridgeart.h"
#include "content/commonrows.h"
#include "content/kaldreth.h"
#include "content/layoutfile.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork3 = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
// The fan keeps its carry record in the third work record and its own words in the fourth.
constexpr uint8_t kFanWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;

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
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "Rocket H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "Rocket HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "Rocket V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "Rocket VS"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitDynamite, "O DYNAMITE"},
    {kWork, 3, 0, 0.0f, 0, FlameJetExec, "o_honoo"},
    {kWork, 3, 0, 0.0f, 0, KomokosuExec, "o_komokosu"},
    {kWork, 3, kOwn, 2.5e7f, 0, LavaLakeExec, "o_yougan"},
    {kWork, 3, 0, 0.0f, 0, MonkeyBarExec, "o_untei1"},
    {kWork, 3, 0, 0.0f, 1, MonkeyBarExec, "o_untei2"},
    {kWork, 3, 0, 0.0f, 2, MonkeyBarExec, "o_untei3"},
    {kWork, 3, 0, 0.0f, 3, MonkeyBarExec, "o_untei6"},
    {kWork, 3, 0, 0.0f, 0, HakaInit, "O HAKA"},
    {kWork, 3, 0, 0.0f, 0, ChairInit, "O CHAIR"},
    {kWork, 3, 0, 0.0f, 0, BoneHeadExec, "O BONEHEAD"},
    {kWork, 3, 0, 0.0f, 0, BoneStickExec, "O BONESTICK"},
    {kWork, 3, kOwn, 638401.0f, 0, FloatingRockExec, "O MASIBA"},
    {kWork, 3, 0, 0.0f, 0, GraveExec, "O GRAVE"},
    {kWork, 3, 0, 0.0f, 0, BeaconExec, "O LIGHT"},
    {kWork, 3, 0, 0.0f, 0, PipeIInit, "O PIPEI"},
    {kWork, 3, 0, 0.0f, 0, PipeLInit, "O PIPEL"},
    {kWork, 3, 0, 0.0f, 0, PipeBoxInit, "O PIPEBOX"},
    {kWork, 3, 0, 0.0f, 0, VentExec, "O VENT"},
    {kWork3, 3, kOwn, 998001.0f, 0, HammerInit, "O HANMA"},
    {kWork, 3, kOwn, 249001.0f, 0, InitSaku, "O SAKU"},
    {kWork, 3, kOwn, 249001.0f, 0, InitSaku2, "O SAKU2"},
    {kWork, 3, kOwn, 360000.0f, 0, InitRouya, "O ROUYA"},
    {kWork, 3, 0, 0.0f, 0, LampBInit, "O LIGHTB"},
    {kWork, 3, 0, 0.0f, 0, OglExec, "OGL"},
    {kWork, 3, 0, 0.0f, 0, RemovePlaceholder, "Ex Rock"},
    {kWork3, 3, 0, 0.0f, 0, EruptExec, "O Erupt"},
    {kWork, 3, kOwn, 1e6f, 0, GearExec, "O GEAR"},
    {kWork, 3, 0, 0.0f, 0, InitRelay, "O RELAY P"},
    {kWork, 3, 0, 0.0f, 0, SignboardExec, "O SIGNBOARD"},
    {kFanWork, 3, kOwn, 998001.0f, 0, PropellerExec, "O PROPELLER"},
    {kWork, 3, kOwn, 638401.0f, 0, BreakStepExec, "O BREAKSTEP"},
    {kWork, 3, kOwn, 638401.0f, 0, BreakStepExec, "O BREAKSTEP2"},
    {kWork, 3, 0, 0.0f, 0, SpiderAExec, "Mtn SpiderA"},
    {kWork, 3, 0, 0.0f, 0, SpiderBExec, "Mtn SpiderB"},
    {kWork, 3, 0, 0.0f, 0, InitTree1, "O TREE1"},
    {kWork, 3, 0, 0.0f, 0, LidExec, "O Futa"},
    {kWork, 3, 0, 0.0f, 0, MagmaTriggerExec, "MagmaCnt"},
    {kWork, 3, kOwn, 62500.0f, 0, InitFigureB, "Syuujin b"},
    {kWork, 3, kOwn, 62500.0f, 0, InitFigureR, "Syuujin r"},
    {kWork, 3, kOwn, 62500.0f, 0, InitFigureG, "Syuujin g"},
    {kWork, 3, kOwn, 10000.0f, 0, KaldrethGrassExec, "O MT KUSA"},
    {kWork6, 3, kOwn, 640000.0f, 0, InitTuri1, "O TURI1"},
    {kWork6, 3, kOwn, 640000.0f, 0, InitTuri2, "O TURI2"},
    {kWork6, 3, kOwn, 640000.0f, 0, InitTuri3, "O TURI3"},
    {kWork6, 3, kOwn, 640000.0f, 0, InitTuri4, "O TURI4"},
    {kWork, 3, 0, 0.0f, 0, ScaffoldExec, "O ASIBA1"},
    {kWork, 3, 0, 0.0f, 0, InitTree2, "O TREE2"},
    {kWork10, 3, kOwn, 40000.0f, 0, BatExec, "O Bat"},
    {kWork, 3, 0, 0.0f, 0, InitSoto, "MT_SOTO"},
    {kWork, 3, 0, 0.0f, 0, InitTBox, "MT_TBOX"},
    {kWork, 3, 0, 0.0f, 0, InitSwingingPlank, "O HAGO"},
    {kWork, 3, kOwn, 638401.0f, 0, RockExec, "O ZAKO"},
    {kWork3, 3, kOwn, 638401.0f, 0, BlastRockExec, "O ZAKO_B"},
    {kWork, 3, kOwn, 810000.0f, 0, FallingSpanExec, "O DEKA"},
    {kWork, 3, 0, 0.0f, 0, InitLamp1, "O LAMP1"},
    {kWork, 3, 0, 0.0f, 0, InitLamp2, "O LAMP2"},
    {kWork, 3, kOwn, 1e6f, 0, InitRocketSwatter, "O HATAKI"},
    {kWork, 3, kOwn, 998001.0f, 0, LavaPoolExec, "O MYOUGAN"},
    {kWork, 3, 0, 0.0f, 0, InitTSaku, "MT_TSAKU"},
    {kWork, 3, kOwn, 10000.0f, 0, BlowExec, "O BLOW"},
    {kWork, 3, kOwn, 10000.0f, 0, Blow2Exec, "O BLOW2"},
    {kWork, 3, 0, 0.0f, 0, SaruLoad, "E SARU"},
    {kWork, 3, 0, 0.0f, 0, SpinnaAExec, "SPINA A"},
    {kWork, 3, 0, 0.0f, 0, SpinnaBExec, "SPINA B"},
    {kWork, 3, 0, 0.0f, 0, UniCLoad, "E UNI C"},
    {kWork, 3, 0, 0.0f, 0, LoadHintOrb, "O BU HINT"},
    {kWork, 3, kOwn, 2.5e7f, 0, LavaFieldExec, "O YQ408"},
    {kWork, 3, 0, 0.0f, 0, LoadRivalRobot, "E Q_410"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork, 3, kOwn, 250000.0f, 0, PoleExec, "O BPOLE"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
static_assert(kEntryCount == 97, "one list of 97 entries");
const ObjectList kList = {kEntryCount, kEntries};

constexpr const char* kBarNames[4] = {"o_untei1", "o_untei2", "o_untei3", "o_untei6"};

constexpr float kRingEvery = 150.0f, kRingHeight = 10.0f;

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f,
              int16_t ay = 0) {
    return LayoutRow{name, 0, ay, 0, at.x, at.y, at.z, sx, sy, sz};
}

// Rings every 150 from a to b (short of both ends), raised off the ground.
void AddRings(std::vector<LayoutRow>& rows, VECTOR a, VECTOR b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    for (float d = kRingEvery; d < length - kRingEvery * 0.5f; d += kRingEvery) {
        const float t = d / length;
        rows.push_back(Row("RING", {a.x + dx * t, a.y + dy * t + kRingHeight, a.z + dz * t}));
    }
}

// Two mine lamps on the start pad's back edge, off the course: one in the default orange at the default
// light scale, one in a placed blue at light scale 20.
void AddLampRows(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kKaldrethStartAct0;
    rows.push_back(Row("O LAMP1", {s.x - 140.0f, s.y + 12.0f, s.z + 200.0f}));
    LayoutRow blue = Row("O LAMP2", {s.x - 40.0f, s.y + 12.0f, s.z + 200.0f}, 0.2f, 0.4f, 1.0f);
    blue.angleX = 20;
    rows.push_back(blue);
}

// Two bats hanging over the start pad's back corner, off the course and out of the start's wake range.
void AddBatRows(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kKaldrethStartAct0;
    rows.push_back(Row("O Bat", {s.x - 120.0f, s.y + 30.0f, s.z + 120.0f}));
    rows.push_back(Row("O Bat", {s.x - 90.0f, s.y + 30.0f, s.z + 130.0f}, 0.0f, 0.0f, 0.0f, 0x4000));
}

// The start pad's back corner, off the course: a flame jet on its cycle and a decoration stretched up.
void AddGraveRows(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kKaldrethStartAct0;
    rows.push_back(Row("o_honoo", {s.x - 190.0f, s.y, s.z + 110.0f}));
    rows.push_back(Row("o_komokosu", {s.x - 200.0f, s.y, s.z + 150.0f}, 1.0f, 2.0f, 1.0f));
    rows.push_back(Row("O HAKA", {s.x - 200.0f, s.y, s.z + 80.0f}));
    rows.push_back(Row("O CHAIR", {s.x - 175.0f, s.y, s.z + 80.0f}));
    // The floating rock below the pad's back edge; it takes the magma's height when it spawns.
    rows.push_back(Row("O MASIBA", {s.x - 230.0f, s.y - 20.0f, s.z + 40.0f}));
    // A grave whose lantern swings 3 degrees a frame, a larger one, a skull and two skull sticks.
    rows.push_back(Row("O GRAVE", {s.x - 150.0f, s.y, s.z + 60.0f}, 0.0f, 0.0f, 3.0f));
    rows.push_back(Row("O GRAVE", {s.x - 120.0f, s.y, s.z + 60.0f}, 0.5f, 0.0f, 2.0f));
    rows.push_back(Row("O BONEHEAD", {s.x - 150.0f, s.y + 1.5f, s.z + 40.0f}, 0.0f, 1.0f));
    rows.push_back(Row("O BONESTICK", {s.x - 165.0f, s.y, s.z + 40.0f}, 0.0f, 0.0f, 0.0f));
    rows.push_back(Row("O BONESTICK", {s.x - 135.0f, s.y, s.z + 40.0f}, 0.2f, 0.5f, 1.0f));
}

// The cave leg off the pad's east edge: spiders on threads under its ceiling, one crawling on its floor
// and one on its ceiling, bats hanging from it and lamps along its floor. The spiders stand near the
// middle of a land quad, where their rays reach the floor and the ceiling.
void AddCaveRows(std::vector<LayoutRow>& rows) {
    const float floor = kKaldrethStartAct0.y, roof = floor + kKaldrethCaveHeight;
    const float mid = (kKaldrethCaveZ0 + kKaldrethCaveZ1) * 0.5f;
    // The hanging ones are given their bottoms, so that they stop above the floor even when they spawn
    // before the land about them is gathered.
    rows.push_back(
        Row("Mtn SpiderA", {kKaldrethCaveX0 + 80.0f, roof - 10.0f, mid - 20.0f}, 0.0f, 0.0f, floor + 15.0f));
    rows.push_back(
        Row("Mtn SpiderA", {kKaldrethCaveX0 + 165.0f, roof - 10.0f, mid + 5.0f}, 0.08f, 0.0f, floor + 25.0f));
    rows.push_back(Row("Mtn SpiderB", {kKaldrethCaveX0 + 140.0f, floor + 2.0f, mid}));
    LayoutRow upsideDown = Row("Mtn SpiderB", {kKaldrethCaveX0 + 260.0f, roof - 2.0f, mid});
    upsideDown.angleZ = static_cast<int16_t>(0x8000);
    rows.push_back(upsideDown);
    rows.push_back(Row("O Bat", {kKaldrethCaveX0 + 300.0f, roof - 3.0f, mid - 30.0f}));
    rows.push_back(Row("O Bat", {kKaldrethCaveX0 + 340.0f, roof - 3.0f, mid + 20.0f}));
    rows.push_back(Row("O LAMP1", {kKaldrethCaveX0 + 110.0f, floor, kKaldrethCaveZ0 + 8.0f}));
    rows.push_back(Row("O LAMP1", {kKaldrethCaveX0 + 230.0f, floor, kKaldrethCaveZ1 - 8.0f}));
    rows.push_back(Row("O LAMP2", {kKaldrethCaveX0 + 350.0f, floor, kKaldrethCaveZ0 + 8.0f}));
}

// The hanging bridge over the gap in the first ramp's corner landing, its near end a little short of
// the gap's, its deck along the ramp.
void AddBridgeRow(std::vector<LayoutRow>& rows) {
    const VECTOR in = KaldrethFirstRampDirection();
    const VECTOR near = KaldrethBridgeNearEnd();
    const float back = 0.5f * (kKaldrethBridgeSpan1 - kKaldrethBridgeGap);
    const int16_t heading =
        static_cast<int16_t>(std::lround(std::atan2(-in.z, in.x) * 32768.0f / 3.14159265f));
    rows.push_back(
        Row("O TURI1", {near.x - in.x * back, near.y, near.z - in.z * back}, 0.0f, 0.0f, 0.0f, heading));
}

// The set scenery on the landing pad's far side, off the way down: fences, the cage, boxes, trees, the
// scaffold, the three figures and the other three bridges laid on the pad; the wind placeholders.
void AddSceneryRows(std::vector<LayoutRow>& rows) {
    const VECTOR& l = kKaldrethLandingA;
    const float y = l.y, x = l.x + 150.0f, z = l.z + 150.0f;
    rows.push_back(Row("O SAKU", {x, y + 5.0f, z}));
    rows.push_back(Row("O SAKU2", {x, y, z + 30.0f}, 0.5f, 0.0f, 0.0f));
    rows.push_back(Row("O ROUYA", {x + 80.0f, y + 30.0f, z}));
    rows.push_back(Row("MT_SOTO", {x, y, z - 30.0f}));
    rows.push_back(Row("MT_TBOX", {x + 40.0f, y + 5.0f, z - 60.0f}));
    rows.push_back(Row("MT_TBOX", {x + 55.0f, y + 10.0f, z - 60.0f}, 1.0f, 1.0f, 1.0f));
    rows.push_back(Row("MT_TSAKU", {x, y, z - 90.0f}));
    rows.push_back(Row("O TREE1", {x - 60.0f, y, z + 60.0f}));
    rows.push_back(Row("O TREE1", {x - 90.0f, y, z + 60.0f}, 0.0f, 1.0f, 0.0f));
    rows.push_back(Row("O TREE2", {x - 120.0f, y, z + 60.0f}));
    rows.push_back(Row("O ASIBA1", {x - 60.0f, y, z - 60.0f}, 1.0f, 0.0f, 0.0f));
    LayoutRow b = Row("Syuujin b", {x + 100.0f, y, z + 60.0f});
    b.angleZ = 5;
    rows.push_back(b);
    LayoutRow r = Row("Syuujin r", {x + 120.0f, y, z + 60.0f});
    r.angleZ = 5;
    rows.push_back(r);
    LayoutRow g = Row("Syuujin g", {x + 140.0f, y, z + 60.0f});
    g.angleZ = 3;
    rows.push_back(g);
    rows.push_back(Row("O TURI2", {l.x - 280.0f, y, l.z + 200.0f}));
    rows.push_back(Row("O TURI3", {l.x - 280.0f, y, l.z + 250.0f}));
    rows.push_back(Row("O TURI4", {l.x - 280.0f, y, l.z + 120.0f}));
    // Grass placed for this act is never drawn (it grows in act 2 only).
    rows.push_back(Row("O MT KUSA", {x + 20.0f, y, z + 100.0f}));
    rows.push_back(Row("O BLOW", {x, y + 20.0f, z + 100.0f}));
    rows.push_back(Row("O BLOW2", {x + 40.0f, y + 20.0f, z + 100.0f}));
}

// Act 0's machinery on the start pad, off the way to the first ramp: a row of two breaking-step
// assemblies of three rows raised 40 over the pad, the fan platform, the machine, the lamps, the vent,
// the pipes, the relay mast, the sign and the gear, and the pad's dwellers.
void AddMachineRows(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kKaldrethStartAct0;
    rows.push_back(Row("O BREAKSTEP", kKaldrethStepRow, 2.0f, 3.0f));
    rows.push_back(Row("O PROPELLER", kKaldrethFan, 40.0f, 1.2f, 1024.0f));
    rows.push_back(Row("OGL", {s.x - 160.0f, s.y, s.z + 170.0f}));
    rows.push_back(Row("O LIGHT", {s.x - 120.0f, s.y, s.z + 180.0f}));
    rows.push_back(Row("O LIGHTB", {s.x - 100.0f, s.y, s.z + 180.0f}));
    rows.push_back(Row("O VENT", {s.x - 80.0f, s.y, s.z + 180.0f}));
    rows.push_back(Row("O PIPEI", {s.x - 60.0f, s.y, s.z + 180.0f}, 1.0f, 0.0f, 0.0f));
    rows.push_back(Row("O PIPEBOX", {s.x - 30.0f, s.y + 21.0f, s.z + 180.0f}));
    rows.push_back(Row("O PIPEL", {s.x, s.y, s.z + 180.0f}));
    rows.push_back(Row("O RELAY P", {s.x + 30.0f, s.y, s.z + 180.0f}));
    rows.push_back(Row("O SIGNBOARD", {s.x + 60.0f, s.y + 6.0f, s.z + 180.0f}));
    rows.push_back(Row("O GEAR", {s.x - 170.0f, s.y, s.z - 170.0f}));
    // The monkey round the relay mast, on the pad's south side an urchin and a hint box, and two hover
    // drones over the graves in its north-west corner, off the way to the ramp and out of the reach of a
    // player at the start.
    rows.push_back(Row("E SARU", {s.x + 30.0f, s.y, s.z + 180.0f}));
    rows.push_back(Row("E UNI C", {s.x + 40.0f, s.y, s.z - 150.0f}));
    rows.push_back(Row("SPINA A", {s.x - 150.0f, s.y + 20.0f, s.z + 160.0f}));
    rows.push_back(Row("SPINA B", {s.x - 100.0f, s.y + 20.0f, s.z + 150.0f}));
    rows.push_back(Row("O BU HINT", {s.x - 60.0f, s.y, s.z - 160.0f}));
    AddLampRows(rows);
    AddBatRows(rows);
    AddGraveRows(rows);
    AddCaveRows(rows);
    AddBridgeRow(rows);
    AddSceneryRows(rows);
}

// Act 1's blast corner on the start pad, off the course: a charge of key 7, a rock it blasts, a rock
// keyed on a charge that is not placed, and the span (keyed on the charge for character 6, brought
// down by a player within `trigger` for the others; 0 means the default 500).
void AddBlastRows(std::vector<LayoutRow>& rows, float trigger) {
    const VECTOR& s = kKaldrethStartAct1;
    rows.push_back(Row("O DYNAMITE", kKaldrethBlastCharge, float(kKaldrethBlastKey)));
    rows.push_back(Row("O ZAKO_B", kKaldrethBlastRock, float(kKaldrethBlastKey), 0.3f, 1.0f));
    rows.push_back(
        Row("O ZAKO_B", {s.x + 150.0f, s.y, s.z + 60.0f}, float(kKaldrethBlastKey + 1), 0.3f, 1.0f));
    rows.push_back(Row("O DEKA", kKaldrethSpan, float(kKaldrethBlastKey), trigger));
}

// Act 2's hunt: the candidate places of character 3's four groups (the piece id is the Z rotation), as
// offsets (along x, along z) from the start. The first group lies on the near ledge, the second (dug up)
// under both ledges, the third on the walkway and the far ledge, the fourth on his extra ground.
struct HuntPlace {
    int16_t id;
    float dx, dz;
};
constexpr HuntPlace kHuntPlaces[] = {
    {0x10, -120.0f, -110.0f},  {0x11, -220.0f, 110.0f},  {0x12, -330.0f, -60.0f},   {0x13, 120.0f, 40.0f},
    {0x14, -60.0f, 60.0f},     {0x15, -370.0f, 120.0f},  {0x20, -150.0f, 0.0f},     {0x21, -300.0f, -100.0f},
    {0x22, 80.0f, -40.0f},     {0x23, -1000.0f, 0.0f},   {0x24, -1200.0f, -100.0f}, {0x25, -1350.0f, 80.0f},
    {0x30, -650.0f, 110.0f},   {0x31, -950.0f, -100.0f}, {0x32, -1020.0f, 110.0f},  {0x33, -1120.0f, -40.0f},
    {0x34, -1250.0f, -110.0f}, {0x35, -1330.0f, 60.0f},  {0x40, -1560.0f, -50.0f},  {0x41, -1640.0f, 50.0f},
    {0x42, -1660.0f, -40.0f},
};
// Pieces float this far over the ground; a buried one lies in it.
constexpr float kPieceRaise = 10.0f;
constexpr int16_t kBuriedGroup = 0x20;

void AddHuntRows(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kKaldrethStartAct2;
    for (const HuntPlace& h : kHuntPlaces) {
        const float raise = (h.id & 0x70) == kBuriedGroup ? 0.0f : kPieceRaise;
        rows.push_back(
            LayoutRow{"O JQO P", 0, 0, h.id, s.x + h.dx, s.y + raise, s.z + h.dz, 0.0f, 0.0f, 0.0f});
    }
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        AddRings(rows, kKaldrethStartAct0, kKaldrethRampCorner);
        AddRings(rows, kKaldrethRampCorner, kKaldrethRimEnd);
        const VECTOR& l = kKaldrethLandingA;
        // Beside the landing pad, off the way down: a hammer (scale 1, falling at 0.5, rising at 60), a
        // lid and a pool; beside the descent the erupting crater.
        rows.push_back(Row("O HANMA", {l.x + 250.0f, l.y, l.z + 250.0f}, 1.0f, 0.5f, 60.0f));
        rows.push_back(Row("O Futa", {l.x - 200.0f, l.y, l.z + 250.0f}));
        rows.push_back(Row("O MYOUGAN", {l.x + 250.0f, l.y - 40.0f, l.z - 250.0f}, 0.5f, 0.0f, 0.5f));
        rows.push_back(Row("O Erupt", {-2268.0f, 428.0f, -2014.0f}));
        AddRings(rows, {l.x - 250.0f, l.y, l.z - 150.0f}, kKaldrethChangePoint);
        AddMachineRows(rows);
        break;
    }
    case 1: {
        const VECTOR& s = kKaldrethStartAct1;
        rows.push_back(Row("o_yougan", {kLavaLakeXZ[0], 130.0f, kLavaLakeXZ[1]}));
        AddRings(rows, s, {kKaldrethReleaseBox.x, s.y, kKaldrethReleaseBox.z});
        rows.push_back(Row("O RELEASE", kKaldrethReleaseBox));
        // Off the course's east side: a magma trigger that raises the lake to 400 at 0.5 per frame.
        rows.push_back(Row("MagmaCnt", {s.x + 170.0f, s.y, s.z}, 20.0f, 400.0f, 0.5f));
        // The common objects on the start pad's east half, away from the ramp down its west edge.
        AddCommonObjectBlock(rows, {"O ITEMBOX", "O ItemBoxAir", "O BALOON",  "O Save Point", "O SWITCH",
                                    "CMN KUSA",  "CMN_DRING",    "O JQO P",   "O OANU",       "SPRING",
                                    "SPRINGB",   "O AXPNL",      "O JPanel",  "O TOGE",       "O IRONB",
                                    "O FeBJG",   "Rocket H",     "Rocket HS", "Rocket V",     "Rocket VS",
                                    "WALL",      "OTTOTTO",      "C CUBE",    "C CYLINDER",   "C SPHERE"},
                             {s.x + 40.0f, s.y, s.z + 40.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 5);
        AddBlastRows(rows, kKaldrethNearSpanTrigger);
        break;
    }
    case 2: {
        const VECTOR& s = kKaldrethStartAct2;
        rows.push_back(Row("o_yougan", {kLavaLakeXZ[0], 130.0f, kLavaLakeXZ[1]}));
        rows.push_back(Row("RING", {s.x - 200.0f, s.y + kRingHeight, s.z}));
        rows.push_back(
            Row("O HANMA", {s.x - kKaldrethGapEnd - 300.0f, s.y, s.z + 120.0f}, 1.0f, 0.5f, 60.0f));
        rows.push_back(Row("O MYOUGAN", {s.x - 650.0f, kKaldrethAct2Floor + 1.0f, s.z}, 0.5f, 0.0f, 0.5f));
        // On the ledge behind the start: a swatter, a plank, rocks, a pole and a breaking-step assembly.
        rows.push_back(Row("O HATAKI", {s.x + 150.0f, s.y, s.z + 100.0f}, 30.0f, 200.0f, 20.0f));
        rows.push_back(Row("O HAGO", {s.x + 100.0f, s.y + 20.0f, s.z - 130.0f}));
        rows.push_back(Row("O ZAKO", {s.x + 180.0f, s.y, s.z - 60.0f}, 0.3f, 0.3f, 3.0f));
        rows.push_back(Row("O BPOLE", {s.x + 180.0f, s.y, s.z - 20.0f}, 0.0f, 0.0f, 1.0f));
        rows.push_back(Row("Ex Rock", {s.x + 180.0f, s.y, s.z + 20.0f}));
        rows.push_back(Row("O BREAKSTEP2", {s.x + 60.0f, s.y + 40.0f, s.z - 100.0f}, 2.0f, 3.0f));
        for (int32_t v = 0; v < 4; ++v)
            rows.push_back(Row(kBarNames[v], {s.x + 60.0f - 40.0f * float(v), s.y + 60.0f, s.z + 140.0f}));
        // Grass on the ledge behind the start, where it rustles as a player passes.
        for (int32_t i = 0; i < 3; ++i)
            rows.push_back(Row("O MT KUSA", {s.x + 40.0f + 12.0f * float(i), s.y, s.z - 60.0f}));
        AddHuntRows(rows);
        break;
    }
    default:
        break;
    }
    return rows;
}

// Character 6's act 1: rings down the ramp, the lake and the lava field under the arena, and Q-410
// waiting on its middle waypoint.
std::vector<LayoutRow> DuelRows() {
    std::vector<LayoutRow> rows;
    const VECTOR& s = kKaldrethStartAct1;
    rows.push_back(Row("o_yougan", {kLavaLakeXZ[0], 28.0f, kLavaLakeXZ[1]}));
    AddRings(rows, {s.x - 200.0f, s.y, s.z},
             {kKaldrethArena.x + 250.0f, kKaldrethArenaFloor, kKaldrethArena.z});
    rows.push_back(Row("O YQ408", {kKaldrethArena.x, 20.0f, kKaldrethArena.z}));
    rows.push_back(Row("E Q_410", kKaldrethRivalWaypoint));
    AddBlastRows(rows, 0.0f);
    return rows;
}

} // namespace

const ObjectList* GetKaldrethObjectList() {
    return &kList;
}

bool WriteKaldrethLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kKaldrethActs; ++act)
        if (!WriteActLayoutFiles(folder, kKaldrethLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    return WriteActLayoutFiles(folder, kKaldrethLevel, 1, "QF", BuildLayoutImage(&kList, DuelRows()));
}
