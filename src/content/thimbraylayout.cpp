#include "content/thimbraylayout.h"

#include "content/commonrows.h"
#include "content/layoutfile.h"
#include "content/registration.h"
#include "content/thimbray.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;                                          // task flags 2
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;                        // 6
constexpr uint8_t kWork7 = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;  // 7
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;                       // 10
constexpr uint8_t kWork11 = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork4; // 11
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
constexpr float k1500 = 1500.0f * 1500.0f, k1000 = 1000.0f * 1000.0f, k1050 = 1050.0f * 1050.0f;
constexpr float k650 = 650.0f * 650.0f;

const ObjectListEntry kEntries[] = {
    // 0-27: common objects.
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
    {kWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O_GRING"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitDynamite, "O DYNAMITE"},
    // 28-31: enemies.
    {kWork, 3, kOwn, 160000.0f, 0, ChargingTankExec, "E SAITO"},
    {kWork, 3, 0, 0.0f, 0, FlyingSerpentExec, "E HEVY"},
    {kWork, 3, 0, 0.0f, 0, LeonLoad, "E LEON"},
    {kWork, 3, 0, 0.0f, 0, LoadRivalRobot, "E Q-409"},
    // 32-77: the stage's own.
    {kWork, 4, kOwn, k1500, 0, InitWhirlwindHut, "O TORBRI"},
    {kWork, 3, 0, 0.0f, 0, SmokeEmitterExec, "O_SETSMO"},
    {kWork, 4, kOwn, k1000, 0, SuckedRockExec, "O_VCROK"},
    {kWork, 3, 0, 0.0f, 0, InitCubeSmall, "O_CUBES"},
    {kWork, 3, 0, 0.0f, 0, InitCubeMiddle, "O_CUBEM"},
    {kWork, 3, 0, 0.0f, 0, InitCubeLarge, "O_CUBEL"},
    {kWork6, 3, 0, 0.0f, 0, InitFloatingIslet, "O_UKISIM"},
    {kWork, 3, 0, 0.0f, 0, DandelionExec, "O_TANPOPO"},
    {kWork, 2, 0, 0.0f, 0, LeafSpoutExec, "B LEAF"},
    {kWork, 2, 0, 0.0f, 0, UpdraftColumnExec, "WC WIND"},
    {kWork, 2, 0, 0.0f, 0, UpdraftBoxExec, "PU WIND"},
    {kWork6, 3, kOwn, k1000, 0, InitHangingBridge, "O TURI1"},
    {kWork, 3, 0, 0.0f, 0, SwayingObjectExec, "O YURE"},
    {kWork6, 3, kOwn, k1500, 0, InitBigLandScenery, "O BIGFLA"},
    {kWork, 3, 0, 0.0f, 0, PuffPlantExec, "O POPO"},
    {kWork, 3, 0, 0.0f, 0, TrampolineExec, "O POLINE"},
    {kWork, 3, 0, 0.0f, 0, InitFenceA, "O SAKUA"},
    {kWork, 3, 0, 0.0f, 0, InitFenceB, "O SAKUB"},
    {kWork, 3, 0, 0.0f, 0, AnimatedTreeExec, "O TREEM"},
    {kWork, 3, 0, 0.0f, 0, InitTurningFence, "O SAKUC"},
    {kWork, 3, 0, 0.0f, 0, TwinTurnerExec, "O HASIE"},
    {kWork, 3, 0, 0.0f, 0, InitBreakableSpinner, "O BROOBJ"},
    {kWork7, 3, 0, 0.0f, 0, InitBreakingBridge, "O TURIBR"},
    {kWork7, 3, kOwn, k650, 0, InitBreakingBridge2, "O TURIBR2"},
    {kWork, 3, 0, 0.0f, 0, InitBreakableCube, "O BROCU"},
    {kWork, 3, 0, 0.0f, 0, InitStoneA, "O ISHIA"},
    {kWork, 3, 0, 0.0f, 0, InitStoneB, "O ISHIB"},
    {kWork, 3, kOwn, k1500, 0, InitFlowerA, "O HANAA"},
    {kWork, 3, kOwn, k1500, 0, InitFlowerB, "O HANAB"},
    {kWork, 3, 0, 0.0f, 0, TurningGateExec, "O GATE"},
    {kWork, 3, 0, 0.0f, 0, ThimbrayGrassExec, "O GRASS"},
    {kWork, 3, 0, 0.0f, 0, InitUprightPanelSmall, "O TATES"},
    {kWork, 3, 0, 0.0f, 0, InitUprightPanelLarge, "O TATEL"},
    {kWork, 3, kOwn, k1500, 0, InitTurningBladeA, "O HANEA"},
    {kWork, 3, kOwn, k1500, 0, InitTurningBladeB, "O HANEB"},
    {kWork6, 3, 0, 0.0f, 0, InitTargetBridge, "O Q408BR"},
    {kWork, 3, 0, 0.0f, 0, WeatherVaneExec, "O KAZAMI"},
    {kWork10, 3, 0, 0.0f, 0, HoppingBallExec, "O BALL"},
    {kWork, 3, kOwn, k1000, 0, InitTurningFlower, "O BIGFLO"},
    {kWork6, 3, kOwn, k1500, 0, InitStoneBridge, "O STBRID"},
    {kWork11, 3, 0, 0.0f, 0, EagleExec, "O WASI"},
    {kWork, 3, kOwn, k1050, 0, WhirlwindExec, "O TOROUT"},
    {kWork, 3, kOwn, k1500, 0, InitFlowerB, "O GRFLOWERA"},
    {kWork, 3, kOwn, k1500, 0, InitFlowerB, "O GRFLOWERB"},
    {kWork, 3, kOwn, k1500, 0, LeafSpiralEmitterExec, "O SETIFF"},
    {kWork, 3, 0, 0.0f, 0, GoalGemExec, "O NYRUE"},
    // 78-79: common objects.
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork, 3, 0, 0.0f, 0, InitSpringH, "O SPRING H"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
static_assert(kEntryCount == 80, "one list of 80 entries");
const ObjectList kList = {kEntryCount, kEntries};

constexpr float kRingEvery = 150.0f, kRingHeight = 10.0f;
constexpr float kSerpentHeight = 150.0f;

// A row without rotation.
constexpr float kGemTouchScale = 3.0f;

LayoutRow Row(const char* name, VECTOR at, float scaleX = 0.0f, float scaleY = 0.0f, float scaleZ = 0.0f) {
    return LayoutRow{name, 0, 0, 0, at.x, at.y, at.z, scaleX, scaleY, scaleZ};
}

// Rings every 150 along +x from the point, short of `run`.
void AddRings(std::vector<LayoutRow>& rows, VECTOR from, float run) {
    for (float d = kRingEvery; d < run - kRingEvery * 0.5f; d += kRingEvery)
        rows.push_back(Row("RING", {from.x + d, from.y + kRingHeight, from.z + 30.0f}));
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        // The whirlwind waits ahead of and beside the forward arm, beyond its spawn distance from the
        // start: it appears once player 0 runs toward it and crosses the arm on its way to the end point,
        // where it catches a runner. The huts stand on its way, a smoke emitter feeds it and a rock
        // beside the arm shakes loose as player 0 passes.
        auto at = [](float along, float side) {
            const VECTOR& s = kThimbrayStartAct0;
            constexpr float k = 0.70710678f; // along (-1, 0, -1), side along (1, 0, -1)
            return VECTOR{s.x - along * k + side * k, s.y, s.z - along * k - side * k};
        };
        for (float d = kRingEvery; d < 900.0f; d += kRingEvery) {
            const VECTOR r = at(d, 0.0f);
            rows.push_back(Row("RING", {r.x, r.y + kRingHeight, r.z}));
        }
        const VECTOR w = at(1100.0f, -360.0f);
        rows.push_back(Row("O TOROUT", {w.x, w.y, w.z}));
        const float ex = kWhirlwindEndPoint.x - w.x, ez = kWhirlwindEndPoint.z - w.z;
        auto onWay = [&](float t, float side) {
            const float len = std::sqrt(ex * ex + ez * ez);
            return VECTOR{w.x + ex * t - ez / len * side, w.y, w.z + ez * t + ex / len * side};
        };
        const VECTOR h1 = onWay(0.3f, 120.0f), h2 = onWay(0.5f, -140.0f), h3 = onWay(0.7f, 100.0f);
        rows.push_back(Row("O TORBRI", {h1.x, h1.y, h1.z}, 1.0f, 0.0f));
        rows.push_back(Row("O TORBRI", {h2.x, h2.y, h2.z}, 2.0f, -1.0f));
        rows.push_back(Row("O TORBRI", {h3.x, h3.y, h3.z}, 0.0f, 0.0f));
        const VECTOR smoke = onWay(0.4f, 220.0f);
        rows.push_back(Row("O_SETSMO", {smoke.x, smoke.y, smoke.z}, 1.0f, 4.0f));
        const VECTOR rock = at(400.0f, 80.0f);
        rows.push_back(Row("O_VCROK", {rock.x, rock.y, rock.z}, 1.0f));
        const VECTOR rock2 = onWay(0.6f, 200.0f);
        rows.push_back(Row("O_VCROK", {rock2.x, rock2.y, rock2.z}, 0.0f));
        // The serpent circles high over the run (radius 100).
        const VECTOR serpent = at(600.0f, 0.0f);
        rows.push_back(Row("E HEVY", {serpent.x, serpent.y + kSerpentHeight, serpent.z}, 0.0f, 0.0f, 100.0f));
        // Along the valley's +x arm: an updraft box of power 6 and a leaf spout blowing up the valley.
        const VECTOR& s = kThimbrayStartAct0;
        rows.push_back(
            LayoutRow{"PU WIND", 6, 0x2000, 0, s.x + 700.0f, s.y + 40.0f, s.z, 60.0f, 80.0f, 60.0f});
        rows.push_back(
            LayoutRow{"B LEAF", 0x1000, 0x4000, 0, s.x + 500.0f, s.y + 5.0f, s.z + 150.0f, 1.5f, 0.0f, 0.0f});
        // The valley's furniture along the +x arm, off its middle: movers on one side, scenery on the other.
        struct Placed {
            const char* name;
            float along, across, sx, sy;
        };
        const Placed kValley[] = {
            {"O KAZAMI", 150.0f, 180.0f, 6.0f, 0.0f},     {"O SAKUC", 250.0f, 180.0f, 2.0f, 0.0f},
            {"O HANEA", 400.0f, 180.0f, 4.0f, 0.0f},      {"O HANEB", 450.0f, 180.0f, 3.0f, 0.0f},
            {"O HASIE", 550.0f, 180.0f, 2.0f, 0.0f},      {"O GATE", 650.0f, 200.0f, 2.0f, 3.0f},
            {"O TREEM", 800.0f, 200.0f, 0.5f, 0.0f},      {"O YURE", 900.0f, 200.0f, 0.5f, 0.0f},
            {"O_TANPOPO", 950.0f, 150.0f, 0.0f, 0.0f},    {"O POPO", 1000.0f, 150.0f, 0.0f, 0.0f},
            {"O BALL", 1050.0f, 150.0f, 3.0f, 0.0f},      {"O WASI", 1100.0f, 0.0f, 0.0f, 40.0f},
            {"O HANAA", 100.0f, -180.0f, 0.0f, 0.0f},     {"O HANAB", 150.0f, -180.0f, 0.0f, 0.0f},
            {"O GRFLOWERA", 200.0f, -180.0f, 0.0f, 0.0f}, {"O GRFLOWERB", 250.0f, -180.0f, 0.0f, 0.0f},
            {"O_CUBES", 400.0f, -180.0f, 0.0f, 0.0f},     {"O_CUBEM", 450.0f, -180.0f, 0.0f, 0.0f},
            {"O_CUBEL", 500.0f, -180.0f, 0.0f, 0.0f},     {"O TATES", 550.0f, -190.0f, 0.0f, 0.0f},
            {"O TATEL", 650.0f, -190.0f, 0.0f, 0.0f},     {"O GRASS", 720.0f, -180.0f, 0.0f, 0.0f},
            {"O ISHIA", 780.0f, -180.0f, 0.0f, 0.0f},     {"O ISHIB", 830.0f, -180.0f, 0.0f, 0.0f},
            {"O SAKUA", 880.0f, -200.0f, 0.0f, 0.0f},     {"O SAKUB", 930.0f, -200.0f, 0.0f, 0.0f},
        };
        for (const Placed& p : kValley)
            rows.push_back(Row(p.name, {s.x + p.along, s.y, s.z + p.across}, p.sx, p.sy));
        // Between the gaps, inside the scenery side: the breakable cubes in their three sizes (the last one
        // with dynamite 1 beside it, which blows it open for character 6), a breakable crate and a sideways
        // spring; across the arm a charging tank patrols.
        struct Breakable {
            const char* name;
            float along, across, sx, sy, sz;
        };
        const Breakable kBreakables[] = {
            {"O BROCU", 420.0f, -110.0f, 0.0f, 0.0f, 1.0f},
            {"O BROCU", 460.0f, -110.0f, 1.0f, 0.0f, 2.0f},
            {"O BROCU", 500.0f, -110.0f, 2.0f, 1.0f, 3.0f},
            {"O DYNAMITE", 500.0f, -90.0f, 1.0f, 0.0f, 0.0f},
            {"O BROOBJ", 560.0f, -110.0f, 0.0f, 0.0f, 0.0f},
            {"E SAITO", 850.0f, 120.0f, 0.0f, 0.0f, 0.0f},
            {"O SPRING H", 700.0f, -110.0f, 0.0f, 0.0f, 0.0f},
        };
        for (const Breakable& p : kBreakables)
            rows.push_back(Row(p.name, {s.x + p.along, s.y, s.z + p.across}, p.sx, p.sy, p.sz));
        // The common objects between the gaps, on the movers' side of the middle line.
        AddCommonObjectBlock(
            rows,
            {"O ITEMBOX", "O ItemBoxAir", "O BALOON", "O Save Point", "O SWITCH",  "CMN KUSA", "CMN_DRING",
             "O_GRING",   "O JQO P",      "O OANU",   "SPRING",       "SPRINGB",   "O AXPNL",  "O JPanel",
             "O TOGE",    "O IRONB",      "O FeBJG",  "Rocket H",     "Rocket HS", "Rocket V", "Rocket VS",
             "WALL",      "OTTOTTO",      "C CUBE",   "C CYLINDER",   "C SPHERE"},
            {s.x + 600.0f, s.y, s.z + 60.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 9);
        // The bridges over the arm's two gaps, along +x on the arm's middle line; the furniture keeps off
        // the gaps.
        const float overlap = kThimbrayBridgeOverlap;
        rows.push_back(Row("O TURI1", {kThimbrayHangingGapX - overlap, s.y, s.z}));
        rows.push_back(Row("O TURIBR", {kThimbrayBreakingGapX - overlap, s.y, s.z}));
        // The spur on from the bend: rings up to the long breaking bridge, which breaks under its rider
        // and leaves him its slopes down to the lower bank; rings there up to the target bridge, which
        // character 6 shoots down and the others run over; rings and an item box at the spur's end.
        const float bank = s.y - kThimbraySpurBankDrop;
        for (float x = kThimbrayValleyBend.x + kRingEvery; x < kThimbrayLongGapX - 40.0f; x += kRingEvery)
            rows.push_back(Row("RING", {x, s.y + kRingHeight, s.z}));
        rows.push_back(Row("O TURIBR2", {kThimbrayLongGapX - overlap, s.y, s.z}));
        const float bankFrom = kThimbrayLongGapX + kThimbrayGapWidth * float(kThimbrayLongGapColumns);
        for (float x = bankFrom + 50.0f; x < kThimbrayTargetGapX - 20.0f; x += 50.0f)
            rows.push_back(Row("RING", {x, bank + kRingHeight, s.z}));
        rows.push_back(Row("O Q408BR", {kThimbrayTargetGapX - overlap, bank, s.z}));
        for (float x = kThimbrayTargetGapX + kThimbrayGapWidth + 50.0f; x < kThimbraySpurEndX - 20.0f;
             x += 50.0f)
            rows.push_back(Row("RING", {x, bank + kRingHeight, s.z}));
        rows.push_back(Row("O ITEMBOX", {kThimbraySpurEndX, bank, s.z}));
        // Above the valley's bend: a floating islet, a flower that turns slowly, and the land pieces.
        const VECTOR& b = kThimbrayValleyBend;
        rows.push_back(Row("O_UKISIM", {b.x, b.y + 160.0f, b.z}));
        rows.push_back(Row("O BIGFLO", {b.x - 60.0f, b.y + 300.0f, b.z + 400.0f}, 0.5f));
        rows.push_back(Row("O BIGFLA", {b.x + 200.0f, b.y - 40.0f, b.z + 500.0f}));
        rows.push_back(Row("O STBRID", {b.x - 400.0f, b.y - 30.0f, b.z + 600.0f}));
        break;
    }
    case 1: {
        AddRings(rows, kThimbrayStartAct1, 250.0f);
        // The chameleon stalks beside the rings (search and move ranges 100 + 100).
        const VECTOR& s = kThimbrayStartAct1;
        rows.push_back(Row("E LEON", {s.x + 200.0f, s.y, s.z + 60.0f}, 0.0f, 100.0f, 100.0f));
        // Beside character 6's ledge: a constant column (its swirl only) and a box of full power.
        const VECTOR& q = kThimbrayQ408Starts[1];
        rows.push_back(LayoutRow{"WC WIND", 0, 0, 0, q.x - 150.0f, q.y, q.z + 150.0f, 40.0f, 80.0f, 5.0f});
        rows.push_back(
            LayoutRow{"PU WIND", 8, 0, 0, q.x + 150.0f, q.y + 40.0f, q.z + 150.0f, 50.0f, 80.0f, 50.0f});
        break;
    }
    case 2: {
        const VECTOR& t = kThimbrayStartAct2;
        for (float d = kRingEvery; d < kThimbrayAct2Run - kRingEvery * 0.5f; d += kRingEvery)
            rows.push_back(
                Row("RING", {t.x + kThimbrayForward.x * d, t.y + kRingHeight, t.z + kThimbrayForward.z * d}));
        const float run = kThimbrayAct2Run;
        // Its touch reaches (3 + 1) x 14 = 56 about it: most of the way across the pen at the course's
        // end, so a runner who comes into the act a little off the course's line still takes it.
        rows.push_back(Row("O NYRUE", {t.x + kThimbrayForward.x * run, t.y, t.z + kThimbrayForward.z * run},
                           kGemTouchScale, 0.0f));
        // Beside the course, out of the runner's way: a trampoline, a rising column, a leaf spiral.
        const VECTOR side{0.70710678f, 0.0f, -0.70710678f};
        auto beside = [&](float along, float across) {
            return VECTOR{t.x + kThimbrayForward.x * along + side.x * across, t.y,
                          t.z + kThimbrayForward.z * along + side.z * across};
        };
        const VECTOR tramp = beside(300.0f, -130.0f), column = beside(700.0f, 140.0f);
        rows.push_back(Row("O POLINE", tramp));
        rows.push_back(LayoutRow{"WC WIND", 1, 0, 0, column.x, column.y, column.z, 40.0f, 100.0f, 6.0f});
        const VECTOR spiral = beside(1000.0f, -150.0f);
        rows.push_back(Row("O SETIFF", spiral, 0.0f, 60.0f));
        const VECTOR& k = kThimbrayKipoStartAct2;
        rows.push_back(Row("O NYRUE", {k.x + kThimbrayForward.x * run, k.y, k.z + kThimbrayForward.z * run},
                           1.0f, 2.0f));
        break;
    }
    default:
        break;
    }
    return rows;
}

// Character 6's act 0: rings from the start into the arena and the rival robot on its middle waypoint.
std::vector<LayoutRow> DuelRows() {
    std::vector<LayoutRow> rows;
    const VECTOR& s = kThimbrayQ408Starts[0];
    for (float d = kRingEvery * 0.5f; d < 200.0f; d += kRingEvery * 0.5f)
        rows.push_back(
            Row("RING", {s.x + kThimbrayForward.x * d, s.y + kRingHeight, s.z + kThimbrayForward.z * d}));
    rows.push_back(Row("E Q-409", kThimbrayDuelRobot));
    return rows;
}

} // namespace

const ObjectList* GetThimbrayObjectList() {
    return &kList;
}

bool WriteThimbrayLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kThimbrayActs; ++act)
        if (!WriteActLayoutFiles(folder, kThimbrayLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    if (!WriteActLayoutFiles(folder, kThimbrayLevel, 0, "QF", BuildLayoutImage(&kList, DuelRows())))
        return false;
    // Acts 1 and 2: the camera starts behind the player, who faces the way on, whether the act is entered
    // from the start or carried into by the act change (the last act's camera looked elsewhere).
    return WriteActCamFile(folder, kThimbrayLevel, 1, "TO", BuildBehindFollowCamFile()) &&
           WriteActCamFile(folder, kThimbrayLevel, 2, "TO", BuildBehindFollowCamFile());
}
