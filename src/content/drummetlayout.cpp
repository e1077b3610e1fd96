#include "content/drummetlayout.h"

#include "content/commonrows.h"
#include "content/drummet.h"
#include "content/layoutfile.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"

#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kEnemyWork = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
constexpr int16_t kAnywhere = kObjectSpawnAnywhere;
constexpr float kHallGateRangeSq = 1000000.0f;
constexpr float kTubeSpawnSq = 640000.0f;
constexpr float kShutterSpawnSq = 640000.0f;
constexpr float kFanSpawnSq = 160000.0f; // the fan's and the platform's
constexpr float kSpinnaSpawnSq = 160000.0f;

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
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kAllWork, 3, 0, 0.0f, 0, ObjectLevelItem, "O LevelItem"},
    {kWork, 2, 0, 0.0f, 0, LoadSceneChanger, "C SCENECHANGER"},
    // The colour doors and the invisible boxes.
    {kWork, 3, 0, 0.0f, 0, ColorDoorExec, "O COLOR DOOR"},
    {kWork, 3, 0, 0.0f, 0, ColorDoor2Exec, "O COLOR DOOR2"},
    {kWork, 3, 0, 0.0f, 0, FakeLirraExec, "C FAKE LIRRA"},
    {kWork, 3, 0, 0.0f, 0, AppKessikExec, "C APP KESSIK"},
    {kWork, 3, 0, 0.0f, 0, KillKessikExec, "C KILL KESSIK"},
    {kWork, 3, 0, 0.0f, 0, ReleaseBoxExec, "C RELEASE"},
    // The machinery.
    {kWork, 3, 0, 0.0f, 0, DrummetFanExec, "C HANE"},
    {kWork, 3, 0, 0.0f, 0, DrummetShutterExec, "O SHUTTER"},
    {kWork, 3, 0, 0.0f, 0, DrummetLirraDrumExec, "O LIRRA DRUM"},
    {kWork, 3, 0, 0.0f, 0, DrummetPipeColumnExec, "O TATEKAN"},
    {kWork6, 3, 0, 0.0f, 0, DrummetShaftLiftExec, "O Elevator2"},
    {kWork, 3, 0, 0.0f, 0, DrummetLadderExec, "O HASIGO"},
    // The targets.
    {kWork, 2, 0, 0.0f, 0, PopUpTargetInit, "O UP TARGET1"},
    {kWork, 2, kAnywhere, 0.0f, 0, RollingTargetInit, "O Target"},
    {kWork, 2, 0, 0.0f, 0, FixedTargetInit, "0 UP TARGET2"},
    // The hall gate and the act elevator.
    {kWork6, 3, kOwn, kHallGateRangeSq, 0, HallGateInit, "O Hall Gate"},
    {kWork6, 3, 0, 0.0f, 0, ActElevatorInit, "O Elevator1"},
    // The sliding gates.
    {kWork, 2, 0, 0.0f, 0, DoubleGateExec, "O DOUBLE_GATE"},
    {kWork, 2, 0, 0.0f, 0, GateGExec, "O GATE_G"},
    {kWork, 2, 0, 0.0f, 0, GateFExec, "O GATE_F"},
    {kWork, 2, 0, 0.0f, 0, GateEExec, "O GATE_E"},
    {kWork, 2, 0, 0.0f, 0, GateDExec, "O GATE_D"},
    {kWork, 2, 0, 0.0f, 0, GateCExec, "O GATE_C"},
    {kWork, 2, 0, 0.0f, 0, GateBExec, "O GATE_B"},
    {kWork, 2, 0, 0.0f, 0, GateAExec, "O GATE_A"},
    // The robots, their dispensers, fences, lamps and signs, walls, belts, arms and fixtures.
    {kEnemyWork, 3, 0, 0.0f, 0, GachaRobotExec, "E GACHA"},
    {kWork, 3, 0, 0.0f, 0, GachaWallExec, "COLLI GACHA"},
    {kWork, 3, 0, 0.0f, 0, GachaMachineExec, "O GACHA"},
    {kWork, 3, 0, 0.0f, 0, GachaShooterExec, "O GSHOOTER"},
    {kWork, 3, 0, 0.0f, 0, RubberFenceLoad, "BANE"},
    {kWork, 3, 0, 0.0f, 0, RubberFenceLoad, "BANE45"},
    {kWork, 3, 0, 0.0f, 0, RubberFenceLoad, "GOMU"},
    {kWork, 3, 0, 0.0f, 0, LargeLampExec, "O Big Light"},
    {kWork, 3, 0, 0.0f, 0, RubberFenceLoad, "O FSAKU"},
    {kWork, 3, 0, 0.0f, 0, DrummetEggSignExec, "O Egg Kanban"},
    {kWork, 3, 0, 0.0f, 0, DrummetLight1Exec, "O Light1"},
    {kWork, 3, 0, 0.0f, 0, DrummetLight2Exec, "O Light2"},
    {kWork, 3, 0, 0.0f, 0, DrummetPinLampExec, "O Pin Lamp"},
    {kWork, 3, 0, 0.0f, 0, DrummetSideLampExec, "O Side Lamp"},
    {kWork, 3, 0, 0.0f, 0, DrummetStandLightExec, "O Stand Light"},
    {kWork, 3, 0, 0.0f, 0, DrummetAnimPanelExec, "O Texture"},
    {kWork, 3, 0, 0.0f, 0, ArmWallExec, "O ARM WALL"},
    {kEnemyWork, 3, 0, 0.0f, 0, DrumExec, "O DRUM"},
    {kWork, 3, kOwn, kShutterSpawnSq, 0, RoboShutterExec, "O ROBO SHUTTER"},
    {kWork, 3, 0, 0.0f, 0, RoboWallExec, "O ROBO WALL"},
    {kWork6, 3, 0, 0.0f, 0, ConvBeltExec, "O CONV_BELT"},
    {kWork, 3, 0, 0.0f, 0, ConvStopExec, "O CONV_STOP"},
    {kWork, 3, 0, 0.0f, 0, DrummetHammerExec, "O HAMMER"},
    {kWork, 3, 0, 0.0f, 0, ThornExec, "O MOVA_THORN"},
    {kWork, 3, 0, 0.0f, 0, RotDoorExec, "O ROTDOOR"},
    {kWork6, 3, kOwn, kTubeSpawnSq, 0, SpinTubeBExec, "O SPIN_TUBEB"},
    {kWork6, 3, kOwn, kTubeSpawnSq, 0, SpinTubeMExec, "O SPIN_TUBEM"},
    {kWork6, 3, kOwn, kTubeSpawnSq, 0, SpinTubeSExec, "O SPIN_TUBES"},
    {kWork, 3, 0, 0.0f, 0, LateralArmExec, "O SIDE_ARM"},
    {kWork, 3, 0, 0.0f, 0, LateralArmFixExec, "O SIDE_ARM_FIX"},
    {kWork, 3, 0, 0.0f, 0, UpArmExec, "O UP_ARM"},
    {kWork, 3, 0, 0.0f, 0, UpArmFixExec, "O UP_ARM_FIX"},
    {kWork, 3, 0, 0.0f, 0, DischargeLampExec, "O DSCHG_LAMP"},
    {kWork, 3, 0, 0.0f, 0, BlueLightExec, "0 BLUE LIGHT"},
    {kWork, 3, 0, 0.0f, 0, LightCameraExec, "0 LIGHT CAMERA"},
    {kWork, 3, 0, 0.0f, 0, DrummetContainerExec, "O CONTAINER"},
    {kWork, 3, kOwn, kFanSpawnSq, 0, UpdraftFanExec, "O Fun"},
    {kWork, 3, kAnywhere, 0.0f, 0, HakidashiExec, "O Hakidashi"},
    {kWork, 3, 0, 0.0f, 0, PursuitCameraExec, "O PURS_CAMERA"},
    {kWork, 3, 0, 0.0f, 0, SetStepExec, "O SETSTEP"},
    {kWork, 3, 0, 0.0f, 0, SuikomiExec, "O Suikomi"},
    {kWork6, 3, kOwn, kFanSpawnSq, 0, UkishimaExec, "O Ukishima"},
    // The enemies: the hovering robot under both its names, and the three hover drones.
    {kWork, 3, 0, 0.0f, 0, RoboLoad, "E ROBO"},
    {kWork, 3, 0, 0.0f, 0, RoboLoad, "E HIYOKO"},
    {kWork, 3, kOwn, kSpinnaSpawnSq, 0, SpinnaAExec, "E SPINNA A"},
    {kWork, 3, kOwn, kSpinnaSpawnSq, 0, SpinnaBExec, "E SPINNA B"},
    {kWork, 3, kOwn, kSpinnaSpawnSq, 0, SpinnaCExec, "E SPINNA C"},
    // The box that steers the pursuer robot.
    {kWork, 2, 0, 0.0f, 0, LoadPursuerControlVolume, "KLONKET COLLI"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
static_assert(kEntryCount == 104, "one list of 104 entries");
const ObjectList kList = {kEntryCount, kEntries};

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f, int16_t ax = 0,
              int16_t ay = 0, int16_t az = 0) {
    return LayoutRow{name, ax, ay, az, at.x, at.y, at.z, sx, sy, sz};
}

VECTOR Off(VECTOR a, float dx, float dy, float dz) {
    return VECTOR{a.x + dx, a.y + dy, a.z + dz};
}

constexpr float kLirraChangerWide = 25.0f;
// The size parameter of the robot's remove box about the release switch (half sizes 9 x 5 + 3.55).
constexpr float kReleaseRobotBox = 9.0f;

// Act 2's guards: the chasing drone's leash (it turns home beyond 60 more), the sweeping drones' half
// sweep along x and z and their sweep speed (angle units a frame), their heights over the floor; the
// robots' headings, each toward the way (the robot's heading a faces (cos a, 0, -sin a)).
constexpr float kDroneLeash = 40.0f, kDroneSweep = 30.0f;
constexpr int16_t kDroneSweepSpeed = 96;
constexpr float kHoverDroneAbove = 8.0f, kSweepDroneAbove = 12.0f;
constexpr int16_t kHallRobotHeading = 0x2000, kHallRobotHeadingFar = -0x6000;
// The rings on act 2's way out of the car: where along the way the first and last lie, how many, and
// their height over the floor. A player comes into the hall's guards holding them, so a first hit there
// scatters rings instead of costing a life.
constexpr float kHallRingsFrom = 0.1f, kHallRingsTo = 0.3f, kHallRingAbove = 8.0f;
constexpr int32_t kHallRings = 5;

// A point on act 2's floor beside the way from the car to the release box: at the fraction t of the way,
// `side` across it (positive toward +x, -z), `above` over the floor.
VECTOR HallWay(float t, float side, float above) {
    constexpr float kAcross = 0.70710678f;
    const VECTOR& l = kDrummetLiftAct2;
    return {l.x + (kDrummetReleaseAt.x - l.x) * t + side * kAcross, kDrummetAct2Floor + above,
            l.z + (kDrummetReleaseAt.z - l.z) * t - side * kAcross};
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        const VECTOR& s = kDrummetStartAct0;
        // The doors off the way, to +x: a plain one, the picked colour's one and the five boxes of ids 0-4.
        rows.push_back(Row("O COLOR DOOR", Off(s, 100.0f, 0.0f, 0.0f), 2.0f));
        rows.push_back(Row("O COLOR DOOR2", Off(s, 100.0f, 0.0f, 60.0f)));
        for (int16_t id = 0; id < kDrummetDoorColours; ++id)
            rows.push_back(
                Row("C FAKE LIRRA", Off(s, -60.0f, 0.0f, -60.0f + 25.0f * float(id)), 0.0f, 0.0f, 0.0f, id));
        rows.push_back(Row("C APP KESSIK", Off(s, 60.0f, 0.0f, 120.0f), 20.0f, 20.0f, 5.0f, 3));
        rows.push_back(Row("C KILL KESSIK", Off(s, -60.0f, 0.0f, 120.0f), 20.0f, 20.0f, 5.0f));
        rows.push_back(Row("O DOUBLE_GATE", Off(s, 0.0f, 0.0f, 130.0f)));
        // The seven single gates at their places (the gates take them themselves).
        for (const char* name :
             {"O GATE_G", "O GATE_F", "O GATE_E", "O GATE_D", "O GATE_C", "O GATE_B", "O GATE_A"})
            rows.push_back(Row(name, GetGatePlace(GateA - (name[7] - 'A'))));
        // The common set objects in a block on the raised floor 1000 east of the start pad, off the way.
        AddCommonObjectBlock(
            rows,
            {"O ITEMBOX",  "O ItemBoxAir", "O BALOON",  "O Save Point", "CMN KUSA", "CMN_DRING", "O OANU",
             "SPRING",     "SPRINGB",      "O AXPNL",   "O JPanel",     "O TOGE",   "O IRONB",   "O FeBJG",
             "Rocket H",   "Rocket HS",    "Rocket V",  "Rocket VS",    "WALL",     "OTTOTTO",   "C CUBE",
             "C CYLINDER", "C SPHERE",     "O BU HINT", "O HINT",       "O JQO P"},
            {2043.0f, -375.0f, -1834.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 8);
        rows.push_back(Row("O Elevator1", kDrummetLiftAct0));
        rows.push_back(
            Row("O SWITCH", Off(kDrummetLiftAct0, 40.0f, 0.0f, 40.0f), 0.0f, float(kActElevatorSwitch)));
        rows.push_back(
            Row("O SWITCH", Off(GetGatePlace(GateD), 0.0f, 0.0f, 60.0f), 0.0f, float(kGateDSwitch)));
        rows.push_back(Row("RING", Off(s, 0.0f, 10.0f, -50.0f)));
        // The machinery on the pad, off the way; the shaft lift just past the pad's +x edge.
        rows.push_back(Row("C HANE", Off(s, 120.0f, 60.0f, -200.0f)));
        rows.push_back(Row("O SHUTTER", Off(s, -100.0f, 0.0f, -250.0f), 40.0f, 60.0f));
        rows.push_back(Row("O LIRRA DRUM", Off(s, 80.0f, 0.0f, -100.0f)));
        rows.push_back(Row("O TATEKAN", Off(s, -80.0f, 30.0f, -120.0f), 10.0f, 40.0f, 10.0f));
        rows.push_back(Row("O Elevator2", kDrummetShaftLiftAct0));
        rows.push_back(Row("O HASIGO", Off(s, -120.0f, 0.0f, -60.0f), 0.0f, 5.0f));
        // The target range beside the start: three stands (figures of characters 0 and 3, and one picked
        // at random), the board rolling 100 along +x, and the fixed stand.
        rows.push_back(Row("O UP TARGET1", Off(s, -40.0f, 0.0f, -200.0f), 0.0f, 1.0f));
        rows.push_back(Row("O UP TARGET1", Off(s, 0.0f, 0.0f, -200.0f), 60.0f, 2.0f));
        rows.push_back(Row("O UP TARGET1", Off(s, 40.0f, 0.0f, -200.0f), 60.0f, 7.0f));
        rows.push_back(Row("O Target", Off(s, -50.0f, 0.0f, -260.0f), 100.0f, 0.0f, 0.0f, 0, 0x4000));
        rows.push_back(Row("0 UP TARGET2", Off(s, 60.0f, 0.0f, -260.0f)));
        // The hall gate on gate C's pad, its switch part beside the pad's middle.
        rows.push_back(Row("O Hall Gate", Off(GetGatePlace(GateC), 0.0f, 0.0f, 60.0f)));
        // To act 1 (level 10, entrance 0, act 1), in the pad's corner behind the start.
        rows.push_back(Row("C SCENECHANGER", Off(s, -130.0f, 0.0f, 35.0f), 1.0f, 1.0f, 1.0f, 0, 0, 0xA01));
        // Lirra's way on after her entry scene: a changer to act 1 ahead of where it leaves her, as wide as
        // her floor (half sizes (parameter + 1) x 5).
        rows.push_back(Row("C SCENECHANGER", Off(kDrummetLirraResume, 0.0f, 0.0f, kDrummetLirraChangerAhead),
                           kLirraChangerWide, 1.0f, 1.0f, 0, 0, 0xA01));
        // The way on from where the picked colour's box puts the player: changers to act 1 as wide as the
        // floor there, ahead of and behind the place.
        for (const float along : {kDrummetPickedDoorChangerAhead, -kDrummetPickedDoorChangerAhead})
            rows.push_back(Row("C SCENECHANGER", Off(kDrummetPickedDoorPlace, 0.0f, 0.0f, along),
                               kLirraChangerWide, 1.0f, 1.0f, 0, 0, 0xA01));
        // A belt of speed 10 along z under the start, its top half a unit above the pad: a player who
        // starts and lets go of the stick rides it toward +z.
        rows.push_back(Row("O CONV_BELT", Off(s, 0.0f, 0.5f, 0.0f), 0.0f, 0.0f, 1.0f, 10));
        break;
    }
    case 1: {
        const VECTOR& l = kDrummetLiftAct1;
        rows.push_back(Row("O Elevator1", l));
        rows.push_back(Row("RING", Off(l, 60.0f, 10.0f, 60.0f)));
        // The machinery round the car: a backward belt with its stopper, the hammer, the revolving door
        // and the spiked roller on the floor, the three tubes off its -z edge.
        rows.push_back(Row("O CONV_BELT", Off(l, -120.0f, 3.0f, 0.0f), 0.0f, 0.0f, 1.5f, -8));
        rows.push_back(Row("O CONV_STOP", Off(l, -120.0f, 3.0f, 0.0f)));
        rows.push_back(Row("O HAMMER", Off(l, 120.0f, 90.0f, -120.0f), 600.0f));
        rows.push_back(Row("O ROTDOOR", Off(l, 120.0f, 0.0f, 120.0f)));
        rows.push_back(Row("O MOVA_THORN", Off(l, 0.0f, 165.0f, 150.0f)));
        rows.push_back(Row("O SPIN_TUBES", Off(l, -200.0f, 60.0f, -320.0f)));
        rows.push_back(Row("O SPIN_TUBEM", Off(l, 0.0f, 70.0f, -320.0f)));
        rows.push_back(Row("O SPIN_TUBEB", Off(l, 220.0f, 80.0f, -320.0f)));
        // The lamps and signs along the floor's +x edge.
        rows.push_back(Row("O Texture", Off(l, 190.0f, 40.0f, -60.0f), 1.0f, 1.0f, 1.0f, 0, -0x4000));
        rows.push_back(Row("O Light1", Off(l, 0.0f, 120.0f, 0.0f)));
        rows.push_back(Row("O Light2", Off(l, 170.0f, 0.0f, -30.0f)));
        rows.push_back(Row("O Stand Light", Off(l, 170.0f, 0.0f, 0.0f), 90.0f));
        rows.push_back(Row("O Pin Lamp", Off(l, 170.0f, 0.0f, 30.0f), 0.0f));
        rows.push_back(Row("O Side Lamp", Off(l, 170.0f, 0.0f, 60.0f), 1.5f));
        // The fixtures along the floor's -x edge.
        rows.push_back(Row("O Fun", Off(l, -170.0f, 0.0f, -120.0f)));
        rows.push_back(Row("O Hakidashi", Off(l, -180.0f, 0.0f, 60.0f)));
        rows.push_back(Row("0 BLUE LIGHT", Off(l, -180.0f, 40.0f, 100.0f)));
        rows.push_back(Row("0 LIGHT CAMERA", Off(l, -180.0f, 40.0f, 130.0f)));
        rows.push_back(Row("O PURS_CAMERA", Off(l, -180.0f, 40.0f, 160.0f)));
        rows.push_back(Row("O CONTAINER", Off(l, -60.0f, 0.0f, -170.0f), 5.0f));
        rows.push_back(Row("O CONTAINER", Off(l, 60.0f, 0.0f, -170.0f), 20.0f));
        rows.push_back(Row("O SETSTEP", Off(l, 0.0f, 0.0f, 320.0f)));
        rows.push_back(Row("O Suikomi", Off(l, -180.0f, 0.0f, 30.0f)));
        // The platform beyond the floor's +x edge, rising 20 and swinging 60 along z.
        rows.push_back(Row("O Ukishima", Off(l, 300.0f, 0.0f, 0.0f), 0.0f, 20.0f, 60.0f, 0, 0, 256));
        rows.push_back(Row("O Egg Kanban", Off(l, 190.0f, 0.0f, 90.0f), 0.0f, 0.0f, 0.0f, 0, -0x4000));
        rows.push_back(Row("O Big Light", Off(l, 190.0f, 0.0f, 150.0f), 0.0f, 0.0f, 0.0f, 0, -0x4000));
        // A chain of rubber fences across the way from the car toward -z: a spring fence (id 1) throwing
        // toward the 45-degree one (id 2), then a plain rubber one; their bands run along x.
        rows.push_back(Row("BANE", Off(l, -60.0f, 0.0f, -80.0f), 0.0f, 0.0f, 1.0f, 0, 0x4000));
        rows.push_back(Row("BANE45", Off(l, 0.0f, 0.0f, -80.0f), 1.0f, 1.0f, 2.0f, 0, 0x4000));
        rows.push_back(Row("GOMU", Off(l, 60.0f, 0.0f, -80.0f), 2.0f, 0.0f, 0.0f, 0, 0x4000));
        rows.push_back(Row("O FSAKU", Off(l, 0.0f, 0.0f, -40.0f), 0.0f, 1.0f, 0.0f, 0, 0x4000));
        break;
    }
    case 2:
        rows.push_back(Row("O Elevator1", kDrummetLiftAct2));
        rows.push_back(Row("C RELEASE", kDrummetReleaseAt, 2.0f));
        for (int32_t i = 0; i < kHallRings; ++i)
            rows.push_back(Row("RING", HallWay(kHallRingsFrom + (kHallRingsTo - kHallRingsFrom) * float(i) /
                                                                    float(kHallRings - 1),
                                               0.0f, kHallRingAbove)));
        // Reaching the release switch sends the pursuing robot away: a player-remove box about it, a
        // little wider than the switch's goal sphere.
        rows.push_back(Row("KLONKET COLLI", kDrummetReleaseAt, kReleaseRobotBox, kReleaseRobotBox,
                           kReleaseRobotBox, PursuerVolumePlayerRemove));
        // A capsule machine at the hall's -z wall letting out three robots, two at a time, toward +z, and a
        // cannon at its -x wall firing four along +x.
        rows.push_back(Row(
            "O GACHA", VECTOR{kDrummetLiftAct2.x + 120.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 430.0f},
            3.0f, 2.0f, 0.0f, 0, -0x4000));
        rows.push_back(
            Row("O GSHOOTER",
                VECTOR{kDrummetLiftAct2.x - 440.0f, kDrummetAct2Floor + 10.0f, kDrummetLiftAct2.z + 120.0f},
                4.0f, 2.0f));
        // A robot wall across the hall before the capsule machine, holding its robots on the machine's side.
        rows.push_back(
            Row("COLLI GACHA",
                VECTOR{kDrummetLiftAct2.x + 120.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 380.0f}, 60.0f,
                20.0f));
        // A capsule robot on the way from the car to the release box.
        rows.push_back(Row(
            "E GACHA", VECTOR{kDrummetLiftAct2.x - 110.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 110.0f},
            0.0f, 0.0f, 0.0f, 0, 0x4000));
        // Two discharge lamps hovering off the way to the release box: one always on, one on 90 frames and
        // off 60.
        rows.push_back(Row("O DSCHG_LAMP", VECTOR{kDrummetLiftAct2.x - 400.0f, kDrummetAct2Floor + 20.0f,
                                                  kDrummetLiftAct2.z + 100.0f}));
        rows.push_back(
            Row("O DSCHG_LAMP",
                VECTOR{kDrummetLiftAct2.x + 100.0f, kDrummetAct2Floor + 20.0f, kDrummetLiftAct2.z - 400.0f},
                60.0f, 90.0f, 0.0f, 0, 0x4000));
        // Arms beside the hall: a side arm and an up arm working, and one of each posed still.
        rows.push_back(
            Row("O SIDE_ARM",
                VECTOR{kDrummetLiftAct2.x - 430.0f, kDrummetAct2Floor + 40.0f, kDrummetLiftAct2.z - 200.0f},
                10.0f, 0.0f, 0.0f, 0, 0x4000));
        rows.push_back(
            Row("O UP_ARM",
                VECTOR{kDrummetLiftAct2.x - 200.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 430.0f}, 5.0f));
        rows.push_back(
            Row("O SIDE_ARM_FIX",
                VECTOR{kDrummetLiftAct2.x - 430.0f, kDrummetAct2Floor + 40.0f, kDrummetLiftAct2.z + 60.0f},
                10.0f, 20.0f, 0.0f, 0, 0x4000));
        rows.push_back(
            Row("O UP_ARM_FIX",
                VECTOR{kDrummetLiftAct2.x + 120.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 430.0f}, 5.0f,
                99.0f));
        // Along the hall's far side: an arm wall, two drums, the robot shutter and a robot wall on trigger 1.
        rows.push_back(
            Row("O ARM WALL",
                VECTOR{kDrummetLiftAct2.x - 440.0f, kDrummetAct2Floor + 100.0f, kDrummetLiftAct2.z - 300.0f},
                0.0f, 0.0f, 0.0f, 0, 0x4000));
        rows.push_back(Row(
            "O DRUM", VECTOR{kDrummetLiftAct2.x - 300.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 420.0f}));
        rows.push_back(Row(
            "O DRUM", VECTOR{kDrummetLiftAct2.x - 280.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 420.0f}));
        rows.push_back(Row("O ROBO SHUTTER", VECTOR{kDrummetLiftAct2.x - 445.0f, kDrummetAct2Floor,
                                                    kDrummetLiftAct2.z - 100.0f}));
        rows.push_back(
            Row("O ROBO WALL",
                VECTOR{kDrummetLiftAct2.x + 140.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 445.0f}, 0.0f,
                0.0f, 0.0f, 1));
        // The hall's guards, beside the way from the car to the release box: a drone that flies at a
        // player passing near, one sweeping along the way and one sweeping and sparking short of the
        // box, and a robot dozing off each side of the way, turned toward it.
        rows.push_back(Row("E SPINNA A", HallWay(0.25f, 60.0f, kHoverDroneAbove), kDroneLeash));
        rows.push_back(Row("E SPINNA B", HallWay(0.7f, -70.0f, kSweepDroneAbove), kDroneSweep, 0.0f,
                           kDroneSweep, 0, 0, kDroneSweepSpeed << 8));
        rows.push_back(Row("E SPINNA C", HallWay(0.85f, 80.0f, kSweepDroneAbove), kDroneSweep, 0.0f,
                           kDroneSweep, 0, 0, kDroneSweepSpeed << 8));
        rows.push_back(Row("E ROBO", HallWay(0.5f, -110.0f, 0.0f), 0.0f, 0.0f, 0.0f, 0, kHallRobotHeading));
        rows.push_back(
            Row("E HIYOKO", HallWay(0.3f, 130.0f, 0.0f), 0.0f, 0.0f, 0.0f, 0, kHallRobotHeadingFar));
        break;
    default:
        break;
    }
    return rows;
}

} // namespace

const ObjectList* GetDrummetObjectList() {
    return &kList;
}

bool WriteDrummetLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kDrummetActs; ++act)
        if (!WriteActLayoutFiles(folder, kDrummetLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    // The lift carries the player into act 2 from act 1: the act's camera comes round behind it there.
    // Act 0's start faces the way on, and its camera starts behind the player too. Act 1 starts in the
    // car facing its side wall with the camera behind: the stick held forward from the start keeps the
    // rider against the wall, not out of the doorway, while the doors close.
    for (const int32_t act : {0, 1, 2})
        if (!WriteActCamFile(folder, kDrummetLevel, act, "TO", BuildBehindFollowCamFile())) return false;
    return true;
}
