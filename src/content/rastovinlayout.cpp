#include "content/rastovinlayout.h"

#include "content/commonrows.h"
#include "content/layoutfile.h"
#include "content/rastovin.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;                                     // task flags 2
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;                   // 6
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;                  // 10
constexpr uint8_t kWork14 = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4; // 14
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;

// The loaders shared by several entries, one per entry.
void Arcade01Init(Task* task) {
    ArcadeInit(task, 0);
}
void Arcade02Init(Task* task) {
    ArcadeInit(task, 1);
}
void Arcade03Init(Task* task) {
    ArcadeInit(task, 2);
}
void NewsBox1Init(Task* task) {
    NewsBoxInit(task, 0);
}
void NewsBox2Init(Task* task) {
    NewsBoxInit(task, 1);
}
void NewsBox3Init(Task* task) {
    NewsBoxInit(task, 2);
}
void NewsBox4Init(Task* task) {
    NewsBoxInit(task, 3);
}
void PostBox1Init(Task* task) {
    PostBoxInit(task, 0);
}
void PostBox4Init(Task* task) {
    PostBoxInit(task, 3);
}

const ObjectListEntry kEntries[] = {
    // 0-22: common objects.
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
    {kWork14, 3, 0, 0.0f, 0, ObjectDashRing, "CMN_DRING"},
    {kWork, 3, 0, 0.0f, 0, ObjectBalloon, "O BALOON"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kWork14, 2, 0, 0.0f, 0, RocketLauncherHExec, "Rocket H"},
    {kWork14, 2, 0, 0.0f, 0, RocketLauncherHSExec, "Rocket HS"},
    {kWork14, 2, 0, 0.0f, 0, RocketLauncherVExec, "Rocket V"},
    {kWork14, 2, 0, 0.0f, 0, RocketLauncherVSExec, "Rocket VS"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kWork, 3, 0, 0.0f, 0, LoadHintOrb, "O BU HINT"},
    {kWork, 3, 0, 0.0f, 0, InitSpringH, "SPRINGH"},
    // 23-91: the stage's own.
    {kWork6, 3, kOwn, 1000000.0f, 0, ElevatorExec, "O EV"},
    {kWork10, 3, kOwn, 1000000.0f, 0, FountainExec, "O FOUNT"},
    {kWork6, 3, kOwn, 1000000.0f, 0, CraneExec, "O CRANE"},
    {kWork, 3, kOwn, 1000000.0f, 0, GlassExec, "O GLASS"},
    {kWork, 3, kOwn, 2250000.0f, 0, Glass2Exec, "O GLASS2"},
    {kWork6, 3, 0, 0.0f, 0, HighRaftAInit, "HIGH RAFT A"},
    {kWork6, 3, 0, 0.0f, 0, HighRaftCInit, "HIGH RAFT C"},
    {kWork, 3, 0, 0.0f, 0, TankExec, "O TANKA"},
    {kWork, 3, 0, 0.0f, 0, SignBoardExec, "O SIGNB"},
    {kWork6, 3, kOwn, 1000000.0f, 0, TurnAsiExec, "O TurnAsi"},
    {kWork, 3, kOwn, 25000000.0f, 0, SearchLightInit, "O SLIGHT"},
    {kWork, 3, 0, 0.0f, 0, Arcade01Init, "O ARCADE01"},
    {kWork, 3, 0, 0.0f, 0, Arcade02Init, "O ARCADE02"},
    {kWork, 3, 0, 0.0f, 0, Arcade03Init, "O ARCADE03"},
    {kWork6, 3, kOwn, 1000000.0f, 0, JammerExec, "O JAMER"},
    {kWork6, 3, kOwn, 2250000.0f, 0, SinkStepExec, "O STP4S"},
    {kWork6, 3, kOwn, 2250000.0f, 0, FixedStepInit, "O STP4T"},
    {kWork14, 3, kOwn, 2250000.0f, 0, FlyStepExec, "O FLYST"},
    {kWork, 3, kOwn, 160000.0f, 0, PostBox1Init, "O Post1"},
    {kWork, 3, kOwn, 160000.0f, 0, PostBox4Init, "O Post4"},
    {kWork, 3, 0, 0.0f, 0, NewsBox1Init, "O Nbox1"},
    {kWork, 3, 0, 0.0f, 0, NewsBox2Init, "O Nbox2"},
    {kWork, 3, 0, 0.0f, 0, NewsBox3Init, "O Nbox3"},
    {kWork, 3, 0, 0.0f, 0, NewsBox4Init, "O Nbox4"},
    {kWork, 3, 0, 0.0f, 0, BenchInit, "O Bench"},
    {kWork, 3, 0, 0.0f, 0, FenceInit, "O FENCE"},
    {kWork6, 3, kOwn, 6250000.0f, 0, Neon1Init, "O NEON1"},
    {kWork6, 3, kOwn, 6250000.0f, 0, Neon2Init, "O NEON2"},
    {kWork6, 3, kOwn, 6250000.0f, 0, Neon3Init, "O NEON3"},
    {kWork6, 3, kOwn, 6250000.0f, 0, Neon4Init, "O NEON4"},
    {kWork, 3, kOwn, 160000.0f, 0, Poster0Init, "O POSTER0"},
    {kWork, 3, kOwn, 160000.0f, 0, Poster1Init, "O POSTER1"},
    {kWork, 3, kOwn, 160000.0f, 0, Poster2Init, "O POSTER2"},
    {kWork, 3, 0, 0.0f, 0, Sign1Init, "O SIGN1"},
    {kWork, 3, 0, 0.0f, 0, KanbanAInit, "O KANBANA"},
    {kWork, 3, 0, 0.0f, 0, KanbanBInit, "O KANBANB"},
    {kWork, 3, kOwn, 40000.0f, 0, BucketExec, "O BAKETU"},
    {kWork, 3, 0, 0.0f, 0, HydrantInit, "O HYDBASS"},
    {kWork6, 3, 0, 0.0f, 0, GreenInit, "O GREEN"},
    {kWork, 3, 0, 0.0f, 0, GreenAInit, "O GREENA"},
    {kWork, 3, 0, 0.0f, 0, GreenBInit, "O GREENB"},
    {kWork, 3, 0, 0.0f, 0, GreenDInit, "O GREEND"},
    {kWork, 3, 0, 0.0f, 0, RastovinLampExec, "O LAMP"},
    {kWork, 3, 0, 0.0f, 0, CornerLightExec, "O CLIGHT"},
    {kWork, 3, 0, 0.0f, 0, Lamp01Init, "O LAMP01"},
    {kWork, 3, 0, 0.0f, 0, Lamp02Init, "O LAMP02"},
    {kWork, 3, 0, 0.0f, 0, PinPinInit, "O PinPin"},
    {kWork6, 3, kOwn, 4000000.0f, 0, Escalator1Init, "O Escalator1"},
    {kWork6, 3, kOwn, 4000000.0f, 0, Escalator2Init, "O Escalator2"},
    {kWork, 3, kOwn, 4000000.0f, 0, AntennaInit, "O Antena"},
    {kWork, 3, 0, 0.0f, 0, ConeInit, "O Cone1"},
    {kWork, 3, 0, 0.0f, 0, Cone2Init, "O Cone2"},
    {kWork, 3, 0, 0.0f, 0, CurbInit, "O Curb"},
    {kWork, 3, 0, 0.0f, 0, Fence02Init, "O Fence02"},
    {kWork, 3, 0, 0.0f, 0, GreenEInit, "O GREENE"},
    {kWork, 3, 0, 0.0f, 0, Siba01Init, "O SIBA01"},
    {kWork, 3, 0, 0.0f, 0, Siba02Init, "O SIBA02"},
    {kWork6, 3, kOwn, 250000.0f, 0, ClockInit, "O Tokei"},
    {kWork, 3, 0, 0.0f, 0, LmpaInit, "O Lmpa"},
    {kWork, 3, 0, 0.0f, 0, GateYJInit, "O YJ"},
    {kWork, 3, 0, 0.0f, 0, FenceFFInit, "O FF"},
    {kWork, 3, 0, 0.0f, 0, StPlant01Init, "O StPlant01"},
    {kWork, 5, 0, 0.0f, 0, StPlant02Init, "O StPlant02"},
    {kWork, 3, kOwn, 1000000.0f, 0, HeliAInit, "O HeliA"},
    {kWork, 3, kOwn, 1000000.0f, 0, HeliBInit, "O HeliB"},
    {kWork, 3, kOwn, 1000000.0f, 0, RastovinBellInit, "O RZ BELL"},
    {kWork, 3, 0, 0.0f, 0, HelipadInit, "O HELIP L"},
    {kWork, 3, 0, 0.0f, 0, TunagiInit, "O TUNAGI"},
    {kWork, 3, kOwn, 2250000.0f, 0, Ring2Exec, "O RING2"},
    // 92-104: enemies and common objects.
    {kWork, 3, 0, 0.0f, 0, SpinnaAExec, "SPINA A"},
    {kWork, 3, 0, 0.0f, 0, SpinnaBExec, "SPINA B"},
    {kWork, 3, 0, 0.0f, 0, SpinnaCExec, "SPINA C"},
    {kWork, 3, 0, 0.0f, 0, PoliceLoad, "E POLICE"},
    {kWork, 3, 0, 0.0f, 0, UniALoad, "E UNI A"},
    {kWork, 3, 0, 0.0f, 0, UniBLoad, "E UNI B"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork, 3, 0, 0.0f, 0, ObjectHint, "O HINT"},
    {kWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O GRING"},
    // 105-115: the object rows.
    {kWork, 3, 0, 0.0f, 0, GroupFenceInit, "O GFENCE"},
    {kWork, 3, 0, 0.0f, 0, GroupCurbInit, "O GCURB"},
    {kWork, 3, 0, 0.0f, 0, GroupFence02Init, "O GFENCE02"},
    {kWork, 3, 0, 0.0f, 0, GroupPinPinInit, "O GPINPIN"},
    {kWork, 3, 0, 0.0f, 0, GroupFFInit, "O GFF"},
    {kWork, 3, 0, 0.0f, 0, GroupRaftAInit, "O GRAFTA"},
    {kWork, 3, 0, 0.0f, 0, GroupRaftCInit, "O GRAFTC"},
    {kWork, 3, 0, 0.0f, 0, GroupGreenAInit, "O GGRENA"},
    {kWork, 3, 0, 0.0f, 0, GroupGreenBInit, "O GGRENB"},
    {kWork, 3, 0, 0.0f, 0, GroupGreenDInit, "O GGREND"},
    {kWork, 3, 0, 0.0f, 0, GroupCLightInit, "O GCLIGHT"},
    // 116-117.
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork, 3, kOwn, 3240000.0f, 0, MissileExec, "MISSILE"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
static_assert(kEntryCount == 118, "one list of 118 entries");
const ObjectList kList = {kEntryCount, kEntries};

constexpr float kRingEvery = 150.0f, kRingHeight = 10.0f;

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f,
              int16_t ay = 0) {
    return LayoutRow{name, 0, ay, 0, at.x, at.y, at.z, sx, sy, sz};
}

// Rings along the line from a to b, every 150.
void AddRings(std::vector<LayoutRow>& rows, VECTOR a, VECTOR b, float height = kRingHeight) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    for (float t = kRingEvery; t < d - kRingEvery * 0.5f; t += kRingEvery) {
        const float f = t / d;
        rows.push_back(Row("RING", {a.x + dx * f, a.y + dy * f + height, a.z + dz * f}));
    }
}

// A point of act 2's street course: `along` from character 0's start toward the release box, `side` to
// its right (positive) or left.
VECTOR Street(float along, float side, float up = 0.0f) {
    const VECTOR& s = kRastovinStartAct2;
    constexpr float k = 0.70710678f;
    return {s.x - along * k + side * k, s.y + up, s.z - along * k - side * k};
}

// The street objects beside act 2's run to the release box, clear of the run itself.
void AddStreetRows(std::vector<LayoutRow>& rows) {
    // The rows: count - 1, spacing, the members' heading.
    rows.push_back(Row("O GFENCE", Street(60.0f, 70.0f), 3.0f, 20.0f, 45.0f));
    rows.push_back(Row("O GCURB", Street(60.0f, -60.0f), 5.0f, 12.0f, 45.0f));
    rows.push_back(Row("O GFENCE02", Street(140.0f, 70.0f), 3.0f, 20.0f, 45.0f));
    rows.push_back(Row("O GPINPIN", Street(140.0f, -60.0f), 4.0f, 15.0f, 0.0f));
    rows.push_back(Row("O GFF", Street(220.0f, 75.0f), 3.0f, 26.0f, 45.0f));
    rows.push_back(Row("O GGRENA", Street(220.0f, -70.0f), 2.0f, 10.0f, 0.0f));
    rows.push_back(Row("O GGRENB", Street(250.0f, -70.0f), 2.0f, 10.0f, 0.0f));
    rows.push_back(Row("O GGREND", Street(280.0f, -70.0f), 2.0f, 10.0f, 0.0f));
    rows.push_back(Row("O GCLIGHT", Street(300.0f, 80.0f), 2.0f, 30.0f, 0.0f));
    rows.push_back(Row("O GRAFTA", Street(120.0f, 260.0f, 10.0f), 2.0f, 70.0f, 0.0f));
    rows.push_back(Row("O GRAFTC", Street(220.0f, 260.0f, 10.0f), 1.0f, 50.0f, 0.0f));
    rows.push_back(Row("HIGH RAFT A", Street(320.0f, 260.0f, 30.0f)));
    rows.push_back(Row("HIGH RAFT C", Street(380.0f, 260.0f, 50.0f)));
    rows.push_back(Row("MISSILE", Street(600.0f, 300.0f, 470.0f), 256.0f));
    // Lights and signs.
    rows.push_back(Row("O LAMP", Street(30.0f, 55.0f)));
    rows.push_back(Row("O LAMP01", Street(100.0f, -55.0f)));
    rows.push_back(Row("O LAMP02", Street(180.0f, 55.0f)));
    rows.push_back(Row("O Lmpa", Street(260.0f, -55.0f, 40.0f)));
    rows.push_back(Row("O CLIGHT", Street(330.0f, -60.0f)));
    rows.push_back(Row("O SLIGHT", Street(350.0f, 120.0f)));
    rows.push_back(Row("O Antena", Street(300.0f, 330.0f)));
    rows.push_back(Row("O NEON1", Street(40.0f, 230.0f, 40.0f)));
    rows.push_back(Row("O NEON2", Street(100.0f, 230.0f, 40.0f)));
    rows.push_back(Row("O NEON3", Street(160.0f, 230.0f, 40.0f)));
    rows.push_back(Row("O NEON4", Street(220.0f, 230.0f, 40.0f)));
    rows.push_back(Row("O Tokei", Street(20.0f, -70.0f)));
    // Further out on the left: the urchins and the hover drones of the streets, a hint box and a hint
    // orb, a ring group and a sideways spring.
    rows.push_back(Row("E UNI A", Street(250.0f, -380.0f)));
    rows.push_back(Row("E UNI B", Street(350.0f, -380.0f)));
    rows.push_back(Row("SPINA A", Street(450.0f, -420.0f, 20.0f)));
    rows.push_back(Row("SPINA B", Street(520.0f, -420.0f, 20.0f)));
    rows.push_back(Row("SPINA C", Street(590.0f, -420.0f, 20.0f)));
    rows.push_back(Row("O BU HINT", Street(150.0f, -300.0f)));
    rows.push_back(Row("O HINT", Street(180.0f, -300.0f)));
    rows.push_back(Row("O GRING", Street(220.0f, -300.0f, 10.0f)));
    rows.push_back(Row("SPRINGH", Street(120.0f, -300.0f)));
    // The common objects in a block on the left, beyond the drones.
    {
        const VECTOR origin = Street(700.0f, -300.0f), along = Street(701.0f, -300.0f),
                     across = Street(700.0f, -301.0f);
        AddCommonObjectBlock(rows, {"O ITEMBOX", "O ItemBoxAir", "O BALOON",   "O Save Point", "O SWITCH",
                                    "CMN KUSA",  "CMN_DRING",    "O OANU",     "SPRING",       "SPRINGB",
                                    "O AXPNL",   "O JPanel",     "O TOGE",     "O IRONB",      "O FeBJG",
                                    "Rocket H",  "Rocket HS",    "Rocket V",   "Rocket VS",    "WALL",
                                    "OTTOTTO",   "C CUBE",       "C CYLINDER", "C SPHERE"},
                             origin, {along.x - origin.x, 0.0f, along.z - origin.z},
                             {across.x - origin.x, 0.0f, across.z - origin.z}, 8);
    }
    // Scenery.
    const char* const kScenery[] = {"O StPlant01", "O StPlant02", "O KANBANA", "O KANBANB", "O TUNAGI",
                                    "O YJ",        "O FF",        "O SIBA01",  "O SIBA02",  "O GREEN",
                                    "O GREENA",    "O GREENB",    "O GREEND",  "O GREENE",  "O Fence02",
                                    "O Curb",      "O PinPin",    "O SIGN1",   "O POSTER0", "O POSTER1",
                                    "O POSTER2",   "O FENCE",     "O Bench",   "O Nbox1",   "O Nbox2",
                                    "O Nbox3",     "O Nbox4",     "O Post1",   "O Post4"};
    float along = 0.0f;
    for (const char* name : kScenery) {
        const bool hanging = name[2] == 'K';
        rows.push_back(Row(name, Street(along, 170.0f, hanging ? 30.0f : 0.0f)));
        along += 25.0f;
    }
    rows.push_back(Row("O HELIP L", Street(500.0f, 300.0f)));
    // Street objects that react: the bell hangs low enough for a runner to hit its rim, the glass panel
    // stands 15 above the street on its own (a jump up, and it drops the player back down when it goes).
    rows.push_back(Row("O RZ BELL", kRastovinBell, 1.0f, 0.9f, 0.5f));
    rows.push_back(Row("O GLASS", kRastovinGlass));
    rows.push_back(Row("O GLASS2", Street(520.0f, -260.0f, 60.0f)));
    for (int32_t i = 0; i < 4; ++i)
        rows.push_back(Row("O RING2", Street(40.0f + 30.0f * float(i), -30.0f, 10.0f)));
    rows.push_back(Row("O Cone1", Street(300.0f, -120.0f)));
    rows.push_back(Row("O Cone2", Street(320.0f, -120.0f)));
    rows.push_back(Row("O BAKETU", Street(340.0f, -120.0f)));
    rows.push_back(Row("O ARCADE01", Street(420.0f, -150.0f, 30.0f)));
    rows.push_back(Row("O ARCADE02", Street(480.0f, -150.0f, 30.0f)));
    rows.push_back(Row("O ARCADE03", Street(540.0f, -150.0f, 30.0f)));
    // Water: the fountain behind the start with its default jet, hydrants on the kerb beside it.
    rows.push_back(Row("O FOUNT", Street(-200.0f, 0.0f)));
    rows.push_back(Row("O HYDBASS", Street(-40.0f, -150.0f)));
    rows.push_back(Row("O HYDBASS", Street(-200.0f, -60.0f)));
}

// Act 1, the run down the tower: the roof from the start to its edge, the face the player runs down (on
// the line kTowerRunX just in front of the face, at the z he left the roof at) and the street at its foot
// up to the act change.
constexpr float kTowerRunX = kRastovinTowerFaceX + 6.0f;
constexpr float kRoofRingEvery = 15.0f, kCurtainHalf = 90.0f, kCurtainEvery = 15.0f;
constexpr float kFaceCurtainHalf = 150.0f, kEdgeLampIn = 15.0f;
constexpr float kRoofUrchinFromBack = 70.0f;

void AddTowerRows(std::vector<LayoutRow>& rows) {
    const VECTOR& s = kRastovinStartAct1;
    const float roof = s.y, street = kRastovinStreetHeight;
    // The roof: rings up to the edge, a helipad and an antenna behind the start, lamps at the edge's
    // corners, an item box on the way back to the pad and an urchin at the roof's far end, beyond its
    // sight (300) of the start, so that a player who has just come in is not set upon before he moves.
    for (float x = s.x + kRoofRingEvery; x < kRastovinRoofEdgeX - 5.0f; x += kRoofRingEvery)
        rows.push_back(Row("RING", {x, roof + kRingHeight, s.z}));
    rows.push_back(Row("O HELIP L", {s.x - 100.0f, roof, s.z}));
    rows.push_back(Row("O Antena", {s.x - 130.0f, roof, s.z - 80.0f}));
    rows.push_back(
        Row("O LAMP", {kRastovinRoofEdgeX - kEdgeLampIn, roof, s.z + (kRastovinRoofHalfZ - kEdgeLampIn)}));
    rows.push_back(
        Row("O LAMP", {kRastovinRoofEdgeX - kEdgeLampIn, roof, s.z - (kRastovinRoofHalfZ - kEdgeLampIn)}));
    rows.push_back(Row("O ITEMBOX", {s.x - 40.0f, roof, s.z + 60.0f}));
    rows.push_back(Row("E UNI A", {kRastovinRoofBackX + kRoofUrchinFromBack, roof, s.z}));
    // The face: a curtain of rings across the run's width every few thousand down, whichever z the run
    // left the roof at, and the neon signs on the face beside it.
    for (const float y : {-2000.0f, -6000.0f, -10000.0f, -14000.0f, -17500.0f})
        for (float z = -kFaceCurtainHalf; z <= kFaceCurtainHalf + 0.5f; z += kCurtainEvery)
            rows.push_back(Row("RING", {kTowerRunX, y, s.z + z}));
    const char* const kNeons[] = {"O NEON1", "O NEON2", "O NEON3", "O NEON4"};
    for (int32_t i = 0; i < 4; ++i)
        rows.push_back(Row(kNeons[i], {kRastovinTowerFaceX + 2.0f, -1000.0f - 3500.0f * float(i),
                                       s.z + (i % 2 == 0 ? 70.0f : -70.0f)}));
    // The street at the tower's foot, from where the run lands up to the act change: two rows of rings
    // across the way, an item box, street lamps, the urchins and a hover drone off to the sides.
    for (const float x : {170.0f, 240.0f})
        for (float z = -kCurtainHalf; z <= kCurtainHalf + 0.5f; z += kCurtainEvery)
            rows.push_back(Row("RING", {x, street + kRingHeight, s.z + z}));
    rows.push_back(Row("O ITEMBOX", {200.0f, street, s.z - 60.0f}));
    rows.push_back(Row("O LAMP01", {160.0f, street, s.z + 220.0f}));
    rows.push_back(Row("O LAMP02", {160.0f, street, s.z - 220.0f}));
    rows.push_back(Row("E UNI B", {230.0f, street, s.z + 140.0f}));
    rows.push_back(Row("E UNI A", {190.0f, street, s.z - 150.0f}));
    rows.push_back(Row("SPINA B", {250.0f, street + 20.0f, s.z - 130.0f}));
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0:
        AddRings(rows, kRastovinStartAct0, kRastovinRoadBend);
        AddRings(rows, kRastovinRoadBend, kRastovinAct0Change);
        break;
    case 1:
        AddTowerRows(rows);
        break;
    case 2: {
        const VECTOR& s = kRastovinStartAct2;
        AddRings(rows, s, kRastovinReleaseBox);
        rows.push_back(Row("O RELEASE", kRastovinReleaseBox));
        // Two helicopters over the streets, off the run to the box.
        rows.push_back(Row("O HeliA", {s.x - 350.0f, s.y + 180.0f, s.z + 250.0f}));
        rows.push_back(Row("O HeliB", {s.x + 60.0f, s.y + 160.0f, s.z - 700.0f}));
        // The police robot on its road.
        rows.push_back(Row("E POLICE", {kRastovinLoopCentre.x + 900.0f, s.y, kRastovinLoopCentre.z}));
        // South of the start, clear of the traffic loop: the moving platforms and the lifts.
        const float x = s.x + 80.0f;
        rows.push_back(Row("O FLYST", {x, s.y + 40.0f, -350.0f}, 1.0f, 60.0f, 0.0f));
        rows.push_back(Row("O STP4S", {x, s.y, -450.0f}, 1.0f));
        rows.push_back(Row("O STP4T", {x, s.y, -520.0f}));
        rows.push_back(Row("O JAMER", {x, s.y, -600.0f}));
        rows.push_back(Row("O Escalator1", {x, s.y, -700.0f}));
        rows.push_back(Row("O Escalator2", {x, s.y, -800.0f}));
        rows.push_back(Row("O TurnAsi", {x, s.y + 100.0f, -900.0f}));
        rows.push_back(Row("O EV", {x - 150.0f, s.y + 140.0f, -1000.0f}));
        rows.push_back(Row("O EV", {x - 150.0f, s.y + 140.0f, -700.0f}, -0.5f));
        rows.push_back(Row("O CRANE", {x, s.y, -1080.0f}));
        AddStreetRows(rows);
        break;
    }
    default:
        break;
    }
    return rows;
}

// Act 1 for every character but character 0. The run down the tower face is his alone: his is the only
// story that comes to this act, and only he has the run's action. Past x = 0 the stage control takes the
// stick for the run and walks the player off the roof's edge, so anyone else would drop the tower's whole
// height with nothing to catch him on the face. For the others, invisible solid blocks close the roof's
// front short of that line and its two sides (a player pressed against the front slides along it), from a
// little under the roof to above the highest flight off it, and keep him on the roof with the stick in his
// hands; the roof's rings inside the front block are left out of his layout. A flyer who goes round a
// block over the drop is taken by the death zone in front of the face (content/deathzones.cpp).
constexpr float kRoofFrontX = -15.0f, kRoofBlockThickness = 60.0f;
constexpr float kRoofBlockBelow = 30.0f, kRoofBlockAbove = 300.0f;
// The suffixes of the other characters the debug select offers: 2, 3, 5, 6 and 7.
constexpr const char* kRoofBlockSuffixes[] = {"KI", "BR", "LI", "QF", "DU"};

// A block over x0..x1 and z0..z1 (a volume's half sizes are its parameters plus the 10 its set-up adds).
LayoutRow RoofBlock(float x0, float x1, float z0, float z1) {
    constexpr float kMargin = 10.0f;
    const float y0 = kRastovinStartAct1.y - kRoofBlockBelow, y1 = kRastovinStartAct1.y + kRoofBlockAbove;
    return Row("C CUBE", {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f}, (x1 - x0) * 0.5f - kMargin,
               (y1 - y0) * 0.5f - kMargin, (z1 - z0) * 0.5f - kMargin);
}

std::vector<LayoutRow> RoofBlockRows() {
    const VECTOR& s = kRastovinStartAct1;
    std::vector<LayoutRow> rows;
    for (const LayoutRow& r : ActRows(1)) {
        const bool inFront = r.x >= kRoofFrontX && r.y > s.y - kRoofBlockBelow;
        if (!(inFront && std::string(r.name) == "RING")) rows.push_back(r);
    }
    const float z0 = s.z - kRastovinRoofHalfZ, z1 = s.z + kRastovinRoofHalfZ, t = kRoofBlockThickness;
    const float front = kRoofFrontX + t;
    rows.push_back(RoofBlock(kRoofFrontX, front, z0 - t, z1 + t));
    rows.push_back(RoofBlock(kRastovinRoofBackX, front, z0 - t, z0));
    rows.push_back(RoofBlock(kRastovinRoofBackX, front, z1, z1 + t));
    return rows;
}

// Character 3 hunts in act 2 from his raised square.
std::vector<LayoutRow> BrudoRows() {
    std::vector<LayoutRow> rows;
    const VECTOR& b = kRastovinBrudoStart;
    // The hunt's candidate places beside the tanks' six: twelve pieces of the third group round the
    // square and three of the fourth near its middle (the piece id is the Z rotation).
    constexpr int32_t kRingPieces = 12, kMiddlePieces = 3;
    constexpr int16_t kRingFirstId = 0x30, kMiddleFirstId = 0x40;
    for (int32_t i = 0; i < kRingPieces; ++i) {
        const float a = 6.2831853f * float(i) / float(kRingPieces);
        rows.push_back(LayoutRow{"O JQO P", 0, 0, static_cast<int16_t>(kRingFirstId + i),
                                 b.x + 95.0f * std::cos(a), b.y + 10.0f, b.z + 95.0f * std::sin(a), 0.0f,
                                 0.0f, 0.0f});
    }
    for (int32_t i = 0; i < kMiddlePieces; ++i) {
        const float a = 6.2831853f * float(i) / float(kMiddlePieces);
        rows.push_back(LayoutRow{"O JQO P", 0, 0, static_cast<int16_t>(kMiddleFirstId + i),
                                 b.x + 40.0f * std::cos(a), b.y + 10.0f, b.z + 40.0f * std::sin(a), 0.0f,
                                 0.0f, 0.0f});
    }
    // Gas tanks of the three sizes, each hiding one of the first group's pieces (its Z rotation), and a
    // sign board of every poster, round the edge of the square.
    const float tankScale[3] = {5.0f, 15.0f, 25.0f};
    for (int32_t i = 0; i < 6; ++i) {
        const VECTOR at{b.x - 120.0f + 48.0f * float(i), b.y, b.z + 120.0f};
        rows.push_back(LayoutRow{"O TANKA", 0, 0, static_cast<int16_t>(0x10 + i), at.x, at.y, at.z,
                                 tankScale[i % 3], 0.0f, 0.0f});
    }
    for (int32_t i = 0; i < 5; ++i)
        rows.push_back(
            Row("O SIGNB", {b.x - 120.0f + 60.0f * float(i), b.y, b.z - 130.0f}, 10.0f * float(i) + 5.0f));
    return rows;
}

} // namespace

const ObjectList* GetRastovinObjectList() {
    return &kList;
}

namespace {

// Act 1's cameras: on the roof the follow camera that starts at the player's back, so the stick held
// forward runs him the way he starts facing, to the roof's edge; off the edge the shaft camera, which
// stands out from the face above the runner and looks down it (down to the height where that camera lets
// go), and where the run comes out at the tower's foot the follow camera again.
std::vector<uint8_t> TowerCamFile() {
    constexpr uint8_t kShaftCamera = 48, kFollowCamera = 4;
    constexpr float kShaftTop = 30.0f, kShaftBottom = -18380.0f;
    constexpr float kFootTop = -18380.0f, kFootBottom = -19000.0f;
    return BuildBehindCamFile({
        {kShaftCamera, 80.0f, (kShaftTop + kShaftBottom) * 0.5f, 0.0f, 140.0f,
         (kShaftTop - kShaftBottom) * 0.5f, 250.0f},
        {kFollowCamera, 150.0f, (kFootTop + kFootBottom) * 0.5f, 0.0f, 250.0f,
         (kFootTop - kFootBottom) * 0.5f, 300.0f},
    });
}

} // namespace

bool WriteRastovinLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kRastovinActs; ++act)
        if (!WriteActLayoutFiles(folder, kRastovinLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    if (!WriteActCamFile(folder, kRastovinLevel, 1, "TO", TowerCamFile())) return false;
    const std::vector<uint8_t> blocked = BuildLayoutImage(&kList, RoofBlockRows());
    for (const char* suffix : kRoofBlockSuffixes)
        if (!WriteActSetFile(folder, kRastovinLevel, 1, suffix, blocked)) return false;
    return WriteActLayoutFiles(folder, kRastovinLevel, 2, "BR", BuildLayoutImage(&kList, BrudoRows()));
}
