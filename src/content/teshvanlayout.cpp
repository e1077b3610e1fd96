#include "content/teshvanlayout.h"

#include "content/commonrows.h"
#include "content/layoutfile.h"
#include "content/registration.h"
#include "content/teshvan.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kCreatureWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
constexpr float k250 = 62510.0f, k400 = 160010.0f, k600 = 360010.0f, k800 = 640010.0f, k1000 = 1000000.0f;
constexpr float k5000 = 25000000.0f;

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
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork, 3, 0, 0.0f, 0, ObjectHint, "O HINT"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork, 3, 0, 0.0f, 0, LoadHintOrb, "O BU HINT"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "Rocket H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "Rocket HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "Rocket V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "Rocket VS"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kAllWork, 3, 0, 0.0f, 0, ObjectLevelItem, "O LevelItem"},
    {kWork, 3, 0, 0.0f, 0, InitSpringH, "SPRINGH"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O GRING"},
    {kWork, 2, 0, 0.0f, 0, LoadBreathingBubble, "O BUBBLE"},
    {kWork, 4, 0, 0.0f, 0, LoadBubbleField, "O BUBBLES"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS"},
    {kCreatureWork, 3, 0, 0.0f, 0, FrogExec, "S KAERU"},
    {kWork, 3, kOwn, 1000000.0f, 0, NoWaterVolumeExec, "NO WATER"},
    // The light puzzle.
    {kWork, 3, kOwn, k5000, 0, TeshvanMirrorLoad, "O RMIRROR"},
    {kWork, 3, kOwn, k1000, 0, TeshvanBigMirrorLoad, "O BIGMR"},
    {kWork, 3, kOwn, k1000, 0, TeshvanLightShaftLoad, "O FOG_LI"},
    {kWork, 3, kOwn, k1000, 0, TeshvanLitPillarLoad, "O HOGHASIRA"},
    {kWork, 3, kOwn, k1000, 0, TeshvanTorchLoad, "O_MRSNA"},
    {kWork, 3, kOwn, k1000, 0, TeshvanFogSwitchLoad, "O FOG_SW"},
    {kWork, 3, kOwn, k600, 0, TeshvanFireLoad, "O FIRE"},
    // Switches and doors.
    {kWork10, 3, kOwn, k800, 0, AokiSwitchLoad, "AokiSwitch"},
    {kWork, 3, 0, 0.0f, 0, TeshvanRuneDoorLoad, "O SW DOOR"},
    {kWork, 3, kOwn, k800, 0, TeshvanDoorXLoad, "O SW DOOR X"},
    {kWork, 3, kOwn, k800, 0, TeshvanPressSwitchLoad, "O TSWITCH"},
    {kWork, 3, kOwn, k800, 0, TeshvanPanelLoad, "O TPANEL"},
    // Water.
    {kWork, 3, 0, 0.0f, 0, TeshvanWaterfallLoad, "O TAKI"},
    {kWork, 3, kOwn, 4000000.0f, 0, TeshvanPoolLoad, "O Suimen"},
    {kWork, 3, kOwn, k600, 0, TeshvanTapLoad, "O TAP"},
    // Traps.
    {kWork, 3, kOwn, k800, 0, BurningBowLoad, "BurningBow"},
    {kWork, 3, kOwn, k600, 0, SpikeBlockLoad, "TogedaiUD"},
    {kWork, 3, kOwn, k600, 0, SpikeBlockDownLoad, "TogedaiD"},
    {kWork, 3, kOwn, k600, 0, TeshvanGateLoad, "Gate"},
    {kWork, 3, kOwn, k400, 0, TeshvanSpikesLoad, "Toge"},
    {kWork, 3, kOwn, k600, 0, RisingBoxLoad, "O RNDBOX"},
    {kWork, 3, kOwn, k600, 0, RisingHarmBoxLoad, "O R DBOX"},
    {kWork, 3, kOwn, k1000, 0, SpikedDrumLoad, "O RRAF"},
    // Breakables, statues and the snake gate.
    {kWork, 3, kOwn, k600, 0, BreakableBlockLoad, "O BROOBJ"},
    {kWork, 3, kOwn, k600, 0, FallingBoxLoad, "HakoAF"},
    {kWork, 3, kOwn, k600, 0, SnakeStatueLoad, "HebiZou"},
    {kWork, 3, kOwn, k600, 1, SnakeStatueLoad, "HebiZouL"},
    {kWork, 3, kOwn, k600, 2, SnakeStatueLoad, "HebiZouR"},
    {kWork, 3, kOwn, k1000, 0, SnakeGateLoad, "HebiGate"},
    // Scenery, grass and platforms.
    {kWork, 3, kOwn, k600, 0, TeshvanSolidLoad, "Hasira1"},
    {kWork, 3, kOwn, k600, 1, TeshvanSolidLoad, "Hasira2"},
    {kWork, 3, kOwn, k400, 2, TeshvanSolidLoad, "Sekicyuu"},
    {kWork, 3, kOwn, k400, 3, TeshvanSolidLoad, "Terasu"},
    {kWork, 3, 0, 0.0f, 0, TeshvanFootholdLoad, "Ashiba01"},
    {kWork, 3, 0, 0.0f, 1, TeshvanFootholdLoad, "Ashiba02"},
    {kWork, 3, 0, 0.0f, 2, TeshvanFootholdLoad, "Ashiba03"},
    {kWork, 3, 0, 0.0f, 3, TeshvanFootholdLoad, "Ashikabe01"},
    {kWork, 3, 0, 0.0f, 4, TeshvanFootholdLoad, "Ashikabe02"},
    {kWork, 3, kOwn, 160000.0f, 0, TeshvanFloatingLoad, "UkiUki"},
    {kWork, 3, 0, 0.0f, 0, TeshvanCliffGrassLoad, "GakeKusa"},
    {kWork, 3, kOwn, 640000.0f, 0, TeshvanLampLoad, "O RLIGHT"},
    {kWork, 3, 0, 0.0f, 0, TeshvanMarkerLoad, "O Dou1"},
    {kWork, 3, 0, 0.0f, 1, TeshvanMarkerLoad, "O Dou2"},
    {kWork, 3, kOwn, k600, 0, LostJumpdaiLoad, "LostJumpdai"},
    {kWork, 3, kOwn, k600, 0, TurnCubeLoad, "TurnCube"},
    {kWork, 3, kOwn, k250, 0, TeshvanGrassLoad, "KusaA"},
    {kWork, 3, kOwn, k250, 1, TeshvanGrassLoad, "KusaB"},
    {kWork, 3, kOwn, k250, 2, TeshvanGrassLoad, "KusaC"},
    {kWork, 3, kOwn, k250, 0, TeshvanUndergrowthLoad, "Shitakusa"},
    // The stage's goal: an invisible sphere that clears the stage, or places a release box once the
    // stage's story flag is set.
    {kWork, 3, 0, 0.0f, 0, ClearObjectExec, "O CLROBJ"},
    // The enemies: the chameleon, the flying serpent and the burning urchin.
    {kWork, 3, 0, 0.0f, 0, LeonLoad, "E LEON"},
    {kWork, 3, 0, 0.0f, 0, FlyingSerpentExec, "E HEVY"},
    {kWork, 3, 0, 0.0f, 0, UniCLoad, "E UNI C"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
static_assert(kEntryCount == 90, "one list of 90 entries");
const ObjectList kList = {kEntryCount, kEntries};

constexpr float kRingEvery = 60.0f, kRingHeight = 10.0f;
constexpr float kGoalSize = 3.0f;
constexpr float kBeside = 150.0f;
// How far across the way (in kBeside) the enemies stand, and the serpent's height over the courtyard.
constexpr float kEnemyOff = 2.5f, kSerpentHeight = 150.0f;

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f, int16_t ay = 0,
              int16_t ax = 0) {
    return LayoutRow{name, ax, ay, 0, at.x, at.y, at.z, sx, sy, sz};
}

void AddRings(std::vector<LayoutRow>& rows, VECTOR a, VECTOR b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    for (float d = kRingEvery; d < length - kRingEvery * 0.5f; d += kRingEvery) {
        const float t = d / length;
        rows.push_back(Row("RING", {a.x + dx * t, a.y + dy * t + kRingHeight, a.z + dz * t}));
    }
}

// A point beside the way from a to b: at the fraction t of it, `side` (times kBeside) across it.
VECTOR Beside(const VECTOR& a, const VECTOR& b, float t, float side) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float flat = std::sqrt(dx * dx + dz * dz);
    return {a.x + dx * t - dz / flat * kBeside * side, a.y, a.z + dz * t + dx / flat * kBeside * side};
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        const VECTOR& a = kTeshvanStartAct0;
        const VECTOR& b = kTeshvanExitAct0;
        AddRings(rows, a, b);
        // The rune door in its frame past the act change, its three buttons before it.
        rows.push_back(
            Row("O SW DOOR", {kTeshvanRuneDoorFrame.x, kTeshvanStartAct0.y, kTeshvanRuneDoorFrame.z}));
        rows.push_back(Row("AokiSwitch", Beside(a, b, 0.2f, 1.0f), 2.0f, 4.0f, 300.0f));
        rows.push_back(Row("AokiSwitch", Beside(a, b, 0.4f, 1.0f), 0.0f, 5.0f));
        rows.push_back(Row("BurningBow", Beside(a, b, 0.6f, 1.2f), 120.0f, 60.0f, 2.0f, 0x2000));
        rows.push_back(Row("Hasira1", Beside(a, b, 0.2f, -1.0f)));
        rows.push_back(Row("Hasira2", Beside(a, b, 0.4f, -1.0f)));
        rows.push_back(Row("Sekicyuu", Beside(a, b, 0.6f, -1.0f)));
        rows.push_back(Row("Terasu", Beside(a, b, 0.8f, -1.0f)));
        rows.push_back(Row("KusaA", Beside(a, b, 0.1f, 0.6f)));
        rows.push_back(Row("KusaB", Beside(a, b, 0.3f, 0.6f)));
        rows.push_back(Row("KusaC", Beside(a, b, 0.5f, 0.6f)));
        rows.push_back(Row("Shitakusa", Beside(a, b, 0.7f, 0.6f)));
        rows.push_back(Row("GakeKusa", Beside(a, b, 0.9f, -0.8f)));
        rows.push_back(Row("O RLIGHT", Beside(a, b, 0.1f, -0.8f)));
        rows.push_back(Row("O Dou1", Beside(a, b, 0.5f, 0.0f)));
        rows.push_back(Row("O SW DOOR X", Beside(a, b, 0.9f, 1.2f)));
        rows.push_back(Row("O BROOBJ", Beside(a, b, 0.3f, 1.3f)));
        rows.push_back(Row("O Suimen", kTeshvanPool));
        // The common set objects in a block on the lower courtyard, 200 short of the pool; the pool's own
        // life in it (a fish spot, the frog, a breathing bubble and a bubble field under its surface).
        AddCommonObjectBlock(rows, {"O ITEMBOX", "O ItemBoxAir", "O BALOON",  "O Save Point", "O SWITCH",
                                    "CMN KUSA",  "CMN_DRING",    "O OANU",    "SPRING",       "SPRINGB",
                                    "SPRINGH",   "O AXPNL",      "O JPanel",  "O TOGE",       "O IRONB",
                                    "O FeBJG",   "Rocket H",     "Rocket HS", "Rocket V",     "Rocket VS",
                                    "WALL",      "OTTOTTO",      "C CUBE",    "C CYLINDER",   "C SPHERE",
                                    "NO WATER",  "O BU HINT",    "O HINT",    "O GRING",      "O JQO P"},
                             {kTeshvanPool.x - 246.5f, kTeshvanPool.y - 20.0f, kTeshvanPool.z - 212.0f},
                             {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 8);
        rows.push_back(Row("S BASS", {kTeshvanPool.x, kTeshvanPool.y - 15.0f, kTeshvanPool.z}));
        rows.push_back(Row("S KAERU", {kTeshvanPool.x + 30.0f, kTeshvanPool.y, kTeshvanPool.z + 30.0f}));
        rows.push_back(Row("O BUBBLE", {kTeshvanPool.x - 30.0f, kTeshvanPool.y - 15.0f, kTeshvanPool.z}));
        rows.push_back(Row("O BUBBLES", {kTeshvanPool.x, kTeshvanPool.y - 15.0f, kTeshvanPool.z - 30.0f}));
        rows.push_back(Row("O TAKI", {kTeshvanPool.x - 200.0f, kTeshvanPool.y + 100.0f, kTeshvanPool.z}));
        rows.push_back(Row("O TAP", Beside(a, b, 0.1f, 1.3f)));
        rows.push_back(Row("HakoAF", Beside(a, b, 0.5f, 1.3f)));
        rows.push_back(Row("HebiZou", Beside(a, b, 0.7f, -1.3f), 0.0f, 0.0f, 0.0f, 0x4000));
        rows.push_back(Row("HebiZouL", Beside(a, b, 0.3f, -1.3f)));
        rows.push_back(Row("HebiZouR", Beside(a, b, 0.5f, -1.3f)));
        // The enemies at the courtyard's edges, off the way: the serpent circling high over the far side
        // (radius 100), the chameleon stalking its corner (search and move ranges 60) and the burning
        // urchin across from it.
        const VECTOR serpent = Beside(a, b, 0.5f, -kEnemyOff);
        rows.push_back(Row("E HEVY", {serpent.x, serpent.y + kSerpentHeight, serpent.z}, 0.0f, 0.0f, 100.0f));
        rows.push_back(Row("E LEON", Beside(a, b, 0.8f, kEnemyOff), 0.0f, 60.0f, 60.0f));
        rows.push_back(Row("E UNI C", Beside(a, b, 0.2f, kEnemyOff)));
        break;
    }
    case 1: {
        const VECTOR& a = kTeshvanStartAct1;
        const VECTOR& b = kTeshvanExitAct1;
        AddRings(rows, a, b);
        rows.push_back(Row("O Dou2", Beside(a, b, 0.5f, 0.0f)));
        rows.push_back(Row("TogedaiUD", Beside(a, b, 0.3f, 1.0f), -30.0f, -3.0f));
        rows.push_back(Row("TogedaiD", Beside(a, b, 0.3f, 1.3f), -30.0f, -3.0f));
        rows.push_back(Row("Gate", Beside(a, b, 0.6f, 1.2f)));
        rows.push_back(Row("Toge", Beside(a, b, 0.6f, -1.2f)));
        rows.push_back(Row("O RNDBOX", Beside(a, b, 0.8f, 1.2f)));
        rows.push_back(Row("O R DBOX", Beside(a, b, 0.8f, -1.2f)));
        rows.push_back(Row("O RRAF", Beside(a, b, 0.4f, -2.5f), 0.0f, 4.0f, -1.0f));
        // The dark halls: a mirror aimed at a large mirror, its light shaft, a lit pillar, the torch at
        // the end of the light, and the darkness switch by the hall's entrance.
        const VECTOR& c = kTeshvanDarkHallCentre;
        rows.push_back(Row("O RMIRROR", {c.x - 100.0f, c.y, c.z}, 1.0f, 0.0f));
        rows.push_back(Row("O BIGMR", {c.x + 150.0f, c.y, c.z - 150.0f}, 0.0f, 1.0f));
        rows.push_back(Row("O FOG_LI", {c.x - 100.0f, c.y, c.z}, 0.0f, 1.0f));
        rows.push_back(Row("O HOGHASIRA", {c.x + 200.0f, c.y + 60.0f, c.z + 200.0f}, 0.0f, 1.0f));
        rows.push_back(Row("O_MRSNA", {c.x + 150.0f, c.y, c.z + 150.0f}, 0.0f, 1.0f));
        rows.push_back(Row("O FOG_SW", {c.x, c.y, c.z + 350.0f}, 0.0f, 1.0f));
        rows.push_back(Row("O FIRE", {c.x - 200.0f, c.y, c.z + 200.0f}, 0.0f, 1.0f));
        rows.push_back(
            Row("TurnCube", {c.x - 300.0f, c.y + 40.0f, c.z - 300.0f}, 30.0f, 0.0f, 0.0f, 0, 0x200));
        rows.push_back(Row("LostJumpdai", {c.x + 300.0f, c.y + 30.0f, c.z - 300.0f}));
        rows.push_back(Row("Ashiba01", {c.x - 300.0f, c.y + 30.0f, c.z + 300.0f}));
        rows.push_back(Row("Ashiba02", {c.x - 200.0f, c.y + 40.0f, c.z + 300.0f}));
        rows.push_back(Row("Ashiba03", {c.x - 100.0f, c.y + 50.0f, c.z + 300.0f}));
        rows.push_back(Row("Ashikabe01", {c.x + 380.0f, c.y + 60.0f, c.z}));
        rows.push_back(Row("Ashikabe02", {c.x - 380.0f, c.y + 60.0f, c.z}));
        rows.push_back(Row("UkiUki", {c.x + 300.0f, c.y + 50.0f, c.z + 300.0f}));
        // The gravity-panel room beyond the halls: the press switch and two panels (slot 0 active in
        // arrangements 1 and 2, slot 5 in 0 and 3).
        rows.push_back(Row("O TSWITCH", {c.x, c.y, c.z - 380.0f}));
        rows.push_back(Row("O TPANEL", {c.x - 100.0f, c.y + 60.0f, c.z - 400.0f}, 0.0f, 0.0f, 0.0f, 0, 0x06));
        rows.push_back(Row("O TPANEL", {c.x + 100.0f, c.y + 60.0f, c.z - 400.0f}, 0.0f, 0.0f, 0.0f, 0, 0x59));
        break;
    }
    case 2:
        AddRings(rows, kTeshvanStartAct2, kTeshvanGoal);
        // The goal at the terrace's end: its sphere (radius (size + 1) x 14) reaches across the way and
        // over a runner's jump.
        rows.push_back(Row("O CLROBJ", kTeshvanGoal, kGoalSize));
        // The snake gate stands off the terrace's way, opening as player 0 nears its x.
        rows.push_back(Row(
            "HebiGate", {kTeshvanStartAct2.x + 150.0f, kTeshvanStartAct2.y, kTeshvanStartAct2.z - 150.0f}));
        break;
    default:
        break;
    }
    return rows;
}

// Character 3's act 1: the act's rows, and his hunt's candidate places in the dark hall (the piece id is
// the Z rotation). Each group's candidates lie in a short row on the way on from his start, so whichever
// one the hunt draws lies on it: the first group's six, then the third group's six, the second group's six
// (buried, a target only for a digger with the upgrade, who digs them up) and the fourth group's three,
// a little over the floor.
std::vector<LayoutRow> BrudoAct1Rows() {
    struct Group {
        int16_t firstId, count;
        float from; // distance along the way from the start
        float lift; // over the floor
    };
    constexpr Group kGroups[] = {
        {0x10, 6, 120.0f, 6.0f}, {0x30, 6, 280.0f, 6.0f}, {0x20, 6, 400.0f, 0.0f}, {0x40, 3, 480.0f, 6.0f}};
    constexpr float kStep = 10.0f;
    constexpr float kAlong = 0.70710678f; // (-1, 0, -1), normalised
    std::vector<LayoutRow> rows = ActRows(1);
    const VECTOR& s = kTeshvanBrudoStart;
    for (const Group& g : kGroups)
        for (int16_t i = 0; i < g.count; ++i) {
            const float d = g.from + kStep * float(i);
            rows.push_back(LayoutRow{"O JQO P", 0, 0, static_cast<int16_t>(g.firstId + i), s.x - d * kAlong,
                                     s.y + g.lift, s.z - d * kAlong, 0.0f, 0.0f, 0.0f});
        }
    return rows;
}

} // namespace

const ObjectList* GetTeshvanObjectList() {
    return &kList;
}

bool WriteTeshvanLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kTeshvanActs; ++act)
        if (!WriteActLayoutFiles(folder, kTeshvanLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    // Acts 1 and 2 are entered from the act before: their camera comes round behind the player there.
    for (int32_t act = 1; act < kTeshvanActs; ++act)
        if (!WriteActCamFile(folder, kTeshvanLevel, act, "TO", BuildBehindFollowCamFile())) return false;
    return WriteActLayoutFiles(folder, kTeshvanLevel, 1, "BR", BuildLayoutImage(&kList, BrudoAct1Rows()));
}
