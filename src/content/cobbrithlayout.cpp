#include "content/cobbrithlayout.h"

#include "content/cobbrith.h"
#include "content/layoutfile.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
constexpr float kStackedBoxY = 9.0f;
constexpr int16_t kCraneSwitch = 7;
// The crane stands so that its claw (6.5 to its -x side, 139 below it at a drop of 20) meets a player on
// the floor under the point.
constexpr float kClawSide = 6.5f, kClawAbove = 139.0f;
// The contact switch that starts the lift ride (switch 16): on the hold's floor a short walk ahead of where
// the start platform leaves player 0 (x -48, z -188), the way he faces there.
constexpr VECTOR kHoldRideSwitch{-148.0f, kCargoHoldPoint.y, -288.0f};
constexpr float kHoldRideSwitchHalf = 60.0f;
// The fight's rings: a row along the way the drop's run crosses the arena, a circle about the robot.
constexpr int kArenaRunRings = 6, kArenaCircleRings = 12;
constexpr float kArenaRunRingsZ = -3404.0f, kArenaRingRadius = 110.0f, kRingAbove = 10.0f;
// Act 1's corridor robot: its place and its heading (facing +z; the robot's heading a faces
// (cos a, 0, -sin a)).
constexpr VECTOR kCorridorRobot{35.0f, 0.0f, -700.0f};
constexpr int16_t kCorridorRobotHeading = -0x4000;
// The size parameter of the robot's remove box about act 1's way's end (half sizes 8 x 5 + 3.55).
constexpr float kWayEndRobotBox = 8.0f;
// Character 7's fish generators: in the corners of the tank's floor across from his island, under the
// low water and farther than a generator's reach (400) from where he fishes.
constexpr VECTOR kTankFishNear{470.0f, kCobbrithTankFloorY + 8.0f, -370.0f};
constexpr VECTOR kTankFishFar{470.0f, kCobbrithTankFloorY + 8.0f, -930.0f};
constexpr float kGearFar = 4000000.0f, kGearNear = 902500.0f, kCargoFar = 1000000.0f;

constexpr ObjectListEntry kRing{kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"};
constexpr ObjectListEntry kSpring{kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "SPRING"};
constexpr ObjectListEntry kSwitch{kWork6, 3, kOwn, 360000.0f, 0, ObjectSwitch, "O SWITCH"};
constexpr ObjectListEntry kChanger{kWork, 2, 0, 0.0f, 0, LoadSceneChanger, "C SCENECHANGER"};
// Character 7's frog (it neither moves nor draws for anyone else).
constexpr ObjectListEntry kFrog{
    kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 3, 0, 0.0f, 0, FrogExec, "S KAERU"};
// Character 7's fish generators (both forms).
constexpr ObjectListEntry kFishSpot{kWork, 3, 0, 0.0f, 0, FishGeneratorExec, "S GENE"};
constexpr ObjectListEntry kFishSpotB{kWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS"};
constexpr ObjectListEntry Gear(TaskFunc exec, const char* name, float range) {
    return {kWork6, 3, kOwn, range, 0, exec, name};
}
constexpr ObjectListEntry kConnection{kWork, 3, kOwn, kCargoFar, 0, CargoRodObject, "O CONNECTION"};
constexpr ObjectListEntry kEnemyContainer{
    kWork6, 3, kOwn, kCargoFar, 0, DoorContainerObject, "O ENEMYCONTAINER"};
constexpr ObjectListEntry kCargoContainer{
    kWork6, 3, kOwn, kCargoFar, 0, CargoContainerObject, "O CARGOCONTAINER"};
constexpr ObjectListEntry kCargoTop{kWork6, 3, kOwn, kCargoFar, 0, CargoLidObject, "O CARGOTOP"};
constexpr ObjectListEntry kCargo{kWork6, 3, kOwn, kCargoFar, 0, CargoPlatformObject, "O CARGO"};
// The elevator has a row for acts 0 to 2 only, so act 3's list leaves it out.
constexpr ObjectListEntry kElevator{kWork6, 3, 0, 0.0f, 0, ShipElevatorExec, "O ELEVATOR"};
constexpr ObjectListEntry kGateAct0{kWork, 3, kOwn, 62500.0f, 0, Gate1Init, "O GATE1"};
constexpr ObjectListEntry kGate{kWork, 3, 0, 0.0f, 0, Gate1Init, "O GATE1"};
constexpr ObjectListEntry kShutter{kWork, 3, 0, 0.0f, 0, GateSwInit, "O GATE SW"};
constexpr ObjectListEntry kCrane{
    kTaskFlagMotionWork | kTaskFlagTaskWork, 3, 0, 0.0f, 0, ClawCraneInit, "O CRANE"};
constexpr ObjectListEntry kQ411{kTaskFlagTaskWork, 2, 0, 0.0f, 0, Q411Exec, "E Q411"};
constexpr ObjectListEntry kCargoStart{kWork6, 3, 0, 0.0f, 0, CargoStartPlatformInit, "O CARGOSTART"};
// The cabin land: turntable and console (the console with its own distance in act 0).
constexpr ObjectListEntry kTurntable{kWork6, 3, 0, 0.0f, 0, KaitendaiExec, "O KAITENDAI"};
constexpr ObjectListEntry kConsoleAct0{kWork6, 3, kOwn, 90000.0f, 0, ComputerExec, "O COMPUTER"};
constexpr ObjectListEntry kConsole{kWork6, 3, 0, 0.0f, 0, ComputerExec, "O COMPUTER"};
constexpr uint8_t kWork7 = kTaskFlagMotionWork | kWork6;
constexpr ObjectListEntry kStairsAct0{kWork7, 3, kOwn, 48400.0f, 0, KaidanInit, "O KAIDAN"};
constexpr ObjectListEntry kStairs{kWork7, 3, 0, 0.0f, 0, KaidanInit, "O KAIDAN"};
constexpr ObjectListEntry kCubicleDoor{kWork, 3, 0, 0.0f, 0, ToileDoorExec, "O TOILE_DOOR"};
// The cabin fixtures (acts 0 and 3 list the second sign under the first one's name too), with act 0's
// own distances.
constexpr ObjectListEntry kSign1{kWork, 3, 0, 0.0f, 0, WcSign1Exec, "O WCMARK1"};
constexpr ObjectListEntry kSign2{kWork, 3, 0, 0.0f, 0, WcSign2Exec, "O WCMARK2"};
constexpr ObjectListEntry kSign2AsSign1{kWork, 3, 0, 0.0f, 0, WcSign2Exec, "O WCMARK1"};
constexpr ObjectListEntry kDryer{kWork, 3, 0, 0.0f, 0, DryerExec, "O KANSO"};
constexpr ObjectListEntry kFence{kWork, 3, 0, 0.0f, 0, CabinFenceExec, "O FENS"};
constexpr ObjectListEntry kGlowAct0{kWork, 3, kOwn, 48400.0f, 0, GlowExec, "O HIKARI"};
constexpr ObjectListEntry kGlow{kWork, 3, 0, 0.0f, 0, GlowExec, "O HIKARI"};
constexpr ObjectListEntry kLamp4Act0{kWork, 3, kOwn, 62500.0f, 0, Lamp4Exec, "O LIGHT4"};
constexpr ObjectListEntry kLamp4{kWork, 3, 0, 0.0f, 0, Lamp4Exec, "O LIGHT4"};
constexpr ObjectListEntry kBlueLampAct0{kWork, 3, kOwn, 62500.0f, 0, BlueLampInit, "O BLUELIGHT"};
constexpr ObjectListEntry kBlueLamp{kWork, 3, 0, 0.0f, 0, BlueLampInit, "O BLUELIGHT"};
constexpr ObjectListEntry kGatePosts{kWork, 3, 0, 0.0f, 0, GatePostInit, "O GATESIDE"};
constexpr ObjectListEntry kBlock{kWork6, 3, 0, 0.0f, 0, BanjiExec, "O BANJI"};
// The stacking box (its physics in the MotionWork) and figure.
constexpr ObjectListEntry kBox{kTaskFlagMotionWork | kWork, 3, 0, 0.0f, 0, HakoExec, "O HAKO"};
constexpr ObjectListEntry kFigure{kWork, 3, 0, 0.0f, 0, DarumaExec, "O DARUMA"};
// The ship scenery, with act 0's own distances.
constexpr int kSceneryKinds = 15;
constexpr ObjectListEntry Scenery(TaskFunc exec, const char* name, float act0Range, bool act0) {
    return act0 && act0Range > 0.0f ? ObjectListEntry{kWork, 3, kOwn, act0Range, 0, exec, name}
                                    : ObjectListEntry{kWork, 3, 0, 0.0f, 0, exec, name};
}
constexpr const char* kSceneryNames[kSceneryKinds] = {
    "O SYOUMEI", "O KAZARI2", "O KAZARI1",  "O DRUMCAN", "O PROPELLER", "O TUKIKOU", "O SASAE1A", "O SASAE1B",
    "O SASAE1C", "O SASAE1D", "O BIRIBIRI", "O LIGHT3",  "O LIGHT2",    "O LIGHT1",  "O ENTOTSU"};
constexpr TaskFunc kSceneryExecs[kSceneryKinds] = {SyoumeiExec,       Kazari2Exec, Kazari1Exec,  DrumcanExec,
                                                   ShipPropellerExec, TukikouExec, Sasae1aExec,  Sasae1bExec,
                                                   Sasae1cExec,       Sasae1dExec, BiribiriExec, Light3Exec,
                                                   Light2Exec,        Light1Exec,  EntotsuExec};
constexpr float kSceneryAct0Range[kSceneryKinds] = {48400.0f, 90000.0f, 90000.0f, 0.0f,     0.0f,
                                                    0.0f,     0.0f,     0.0f,     0.0f,     0.0f,
                                                    0.0f,     62500.0f, 62500.0f, 78400.0f, 0.0f};

// The tank room's objects of act 0, and the island and ladder that every act lists.
constexpr uint8_t kWork3 = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr ObjectListEntry kIslandAct0{kWork7, 3, kOwn, 78400.0f, 0, IslandInit, "O UKIJIMA"};
constexpr ObjectListEntry kIsland{kWork7, 3, 0, 0.0f, 0, IslandInit, "O UKIJIMA"};
constexpr ObjectListEntry kLadderAct0{kWork3, 3, kOwn, 90000.0f, 0, HasigoInit, "O HASIGO"};
constexpr ObjectListEntry kLadder{kWork3, 3, 0, 0.0f, 0, HasigoInit, "O HASIGO"};
// The glass tank keeps its figure's size in the MotionWork.
constexpr ObjectListEntry kGlassTank{kWork3, 3, kOwn, 48400.0f, 0, KowareSuisouInit, "O KOWARESUISOU"};
constexpr ObjectListEntry kCrumblingFloor{kWork6, 3, kOwn, 160000.0f, 0, HiyokoYukaInit, "O HIYOKOYUKA"};
constexpr ObjectListEntry kWaterSurface{kWork6, 3, kOwn, 160000.0f, 0, SuimenInit, "O SUIMEN"};
constexpr ObjectListEntry kBreakGlass{kWork6, 3, kOwn, 62500.0f, 0, BreakGlassExec, "O BREAK GLASS"};
constexpr ObjectListEntry kBreakKabe{kWork6, 3, kOwn, 160000.0f, 0, BreakKabeExec, "O BREAK KABE"};
constexpr ObjectListEntry kJellyfish{kWork3, 3, kOwn, 62500.0f, 0, JellyfishInit, "O KURAGE"};

// The act-1 box puzzle; the rotary keys, their gates and lift, the turning bridge, the contact switch and
// the dynamite container of every act (with act 0's own distances, and the bridge's per act).
constexpr ObjectListEntry kBoxSwitch{kWork3, 3, kOwn, 62500.0f, 0, BoxSwitchExec, "O BOX SWITCH"};
constexpr ObjectListEntry kBoxHole{kWork6, 3, 0, 0.0f, 0, BoxAnaExec, "O Box Ana"};
constexpr ObjectListEntry kRoboTv{kWork, 3, 0, 0.0f, 0, RoboTvExec, "O ROBO TV"};
constexpr ObjectListEntry kCrashTv{kWork6, 3, 0, 0.0f, 0, CrashTvExec, "O Crash TV"};
constexpr ObjectListEntry kSubTv{kWork, 3, 0, 0.0f, 0, SubTvExec, "O SUB TV"};
constexpr ObjectListEntry kKeyAct0{kWork, 3, kOwn, 48400.0f, 0, KaitenKeyExec, "O KAITENKEY"};
constexpr ObjectListEntry kKey{kWork, 3, 0, 0.0f, 0, KaitenKeyExec, "O KAITENKEY"};
constexpr ObjectListEntry kMeterAct0{kWork, 3, kOwn, 48400.0f, 0, KaitenMeterExec, "O KAITENMETER"};
constexpr ObjectListEntry kMeter{kWork, 3, 0, 0.0f, 0, KaitenMeterExec, "O KAITENMETER"};
constexpr ObjectListEntry kGate2Act0{kWork3, 3, kOwn, 90000.0f, 0, KeyGate2Init, "O GATE2"};
constexpr ObjectListEntry kGate2{kWork3, 3, 0, 0.0f, 0, KeyGate2Init, "O GATE2"};
constexpr ObjectListEntry kGate13Act0{kWork3, 3, kOwn, 250000.0f, 0, KeyGate13Init, "GATE13"};
constexpr ObjectListEntry kGate13{kWork3, 3, 0, 0.0f, 0, KeyGate13Init, "GATE13"};
constexpr ObjectListEntry kKeyLift{kWork7, 3, 0, 0.0f, 0, KeyLiftInit, "O KAITENASHIBA"};
constexpr ObjectListEntry Bridge(float range) {
    return range > 0.0f ? ObjectListEntry{kWork6, 3, kOwn, range, 0, BridgeExec, "O BRIDGE"}
                        : ObjectListEntry{kWork6, 3, 0, 0.0f, 0, BridgeExec, "O BRIDGE"};
}
constexpr ObjectListEntry kContactAct0{kWork, 2, kOwn, 78400.0f, 0, CSwitchExec, "C SWITCH"};
constexpr ObjectListEntry kContact{kWork, 2, 0, 0.0f, 0, CSwitchExec, "C SWITCH"};
constexpr ObjectListEntry kContainerAct0{kWork, 3, kOwn, 48400.0f, 0, DynamiteContainerExec, "O CONTAINER"};
constexpr ObjectListEntry kContainer{kWork, 3, 0, 0.0f, 0, DynamiteContainerExec, "O CONTAINER"};
constexpr float kBridgeFar = 2250000.0f, kBridgeAct1 = 1690000.0f;

constexpr ObjectListEntry kGearsFar[] = {
    Gear(Haguruma1Exec, "O HAGURUMA1", kGearFar), Gear(Haguruma2Exec, "O HAGURUMA2", kGearFar),
    Gear(Haguruma3Exec, "O HAGURUMA3", kGearFar), Gear(Haguruma4Exec, "O HAGURUMA4", kGearFar),
    Gear(Haguruma5Exec, "O HAGURUMA5", kGearFar), Gear(Haguruma6Exec, "O HAGURUMA6", kGearFar)};
constexpr ObjectListEntry kGearsNear[] = {
    Gear(Haguruma1Exec, "O HAGURUMA1", kGearNear), Gear(Haguruma2Exec, "O HAGURUMA2", kGearNear),
    Gear(Haguruma3Exec, "O HAGURUMA3", kGearNear), Gear(Haguruma4Exec, "O HAGURUMA4", kGearNear),
    Gear(Haguruma5Exec, "O HAGURUMA5", kGearNear), Gear(Haguruma6Exec, "O HAGURUMA6", kGearNear)};

// An act's list: its own entries, then the six gears, then the ship scenery.
template <size_t N> struct ActList { ObjectListEntry entries[N + 6 + kSceneryKinds]; };
template <size_t N>
constexpr ActList<N> WithGears(const ObjectListEntry (&own)[N], const ObjectListEntry (&gears)[6],
                               bool act0 = false) {
    ActList<N> list{};
    for (size_t i = 0; i < N; ++i)
        list.entries[i] = own[i];
    for (size_t i = 0; i < 6; ++i)
        list.entries[N + i] = gears[i];
    for (size_t i = 0; i < kSceneryKinds; ++i)
        list.entries[N + 6 + i] = Scenery(kSceneryExecs[i], kSceneryNames[i], kSceneryAct0Range[i], act0);
    return list;
}

constexpr ObjectListEntry kAct0Own[] = {
    kRing,        kSpring,     kSwitch,       kChanger,   kElevator,     kGateAct0, kShutter, kTurntable,
    kConsoleAct0, kStairsAct0, kCubicleDoor,  kSign1,     kSign2AsSign1, kSign2,    kDryer,   kFence,
    kGlowAct0,    kLamp4Act0,  kBlueLampAct0, kGatePosts, kBox,          kFigure};
constexpr ObjectListEntry kAct1Own[] = {kRing,      kSpring,    kSwitch,  kChanger, kElevator,    kGate,
                                        kShutter,   kTurntable, kConsole, kStairs,  kCubicleDoor, kSign1,
                                        kSign2,     kDryer,     kFence,   kGlow,    kLamp4,       kBlueLamp,
                                        kGatePosts, kBox,       kFigure,  kBlock};
constexpr ObjectListEntry kAct2Own[] = {
    kRing,    kSpring,   kSwitch,      kChanger, kConnection, kEnemyContainer, kCargoContainer, kCargoTop,
    kCargo,   kElevator, kGate,        kShutter, kCrane,      kCargoStart,     kQ411,           kTurntable,
    kConsole, kStairs,   kCubicleDoor, kSign1,   kSign2,      kDryer,          kFence,          kGlow,
    kLamp4,   kBlueLamp, kGatePosts,   kBox,     kFigure};
constexpr ObjectListEntry kAct3Own[] = {
    kRing,     kSpring,       kSwitch, kChanger,   kConnection, kEnemyContainer, kCargoContainer,
    kCargoTop, kCargo,        kGate,   kTurntable, kConsole,    kStairs,         kCubicleDoor,
    kSign1,    kSign2AsSign1, kSign2,  kDryer,     kFence,      kGlow,           kLamp4,
    kBlueLamp, kGatePosts,    kBox,    kFigure};
// The tank room's entries follow each act's own.
constexpr ObjectListEntry kAct0Tank[] = {kIslandAct0,   kLadderAct0, kGlassTank, kCrumblingFloor,
                                         kWaterSurface, kBreakGlass, kBreakKabe, kJellyfish,
                                         kFrog,         kFishSpot,   kFishSpotB};
constexpr ObjectListEntry kActTank[] = {kIsland, kLadder};
constexpr ObjectListEntry kAct0Keys[] = {kKeyAct0, kMeterAct0,         kGate2Act0,   kGate13Act0,
                                         kKeyLift, Bridge(kBridgeFar), kContactAct0, kContainerAct0};
constexpr ObjectListEntry kAct1Keys[] = {
    kBoxSwitch,          kBoxHole, kRoboTv,   kCrashTv, kSubTv, kKey, kMeter, kGate2, kGate13, kKeyLift,
    Bridge(kBridgeAct1), kContact, kContainer};
constexpr ObjectListEntry kAct2Keys[] = {kKey,     kMeter,    kGate2, kGate13, kKeyLift, Bridge(kBridgeFar),
                                         kContact, kContainer};
constexpr ObjectListEntry kAct3Keys[] = {kKey,     kMeter,       kGate2,   kGate13,
                                         kKeyLift, Bridge(0.0f), kContact, kContainer};
template <size_t N, size_t M> struct Joined { ObjectListEntry entries[N + M]; };
template <size_t N, size_t M>
constexpr Joined<N, M> Join(const ObjectListEntry (&a)[N], const ObjectListEntry (&b)[M]) {
    Joined<N, M> j{};
    for (size_t i = 0; i < N; ++i)
        j.entries[i] = a[i];
    for (size_t i = 0; i < M; ++i)
        j.entries[N + i] = b[i];
    return j;
}
constexpr auto kAct0Rooms = Join(kAct0Own, kAct0Tank);
constexpr auto kAct1Rooms = Join(kAct1Own, kActTank);
constexpr auto kAct2Rooms = Join(kAct2Own, kActTank);
constexpr auto kAct3Rooms = Join(kAct3Own, kActTank);
constexpr auto kAct0All = Join(kAct0Rooms.entries, kAct0Keys);
constexpr auto kAct1All = Join(kAct1Rooms.entries, kAct1Keys);
constexpr auto kAct2All = Join(kAct2Rooms.entries, kAct2Keys);
constexpr auto kAct3All = Join(kAct3Rooms.entries, kAct3Keys);
// The hovering robot, the monkey, the chameleon, the pursuer's steering box, the hint box and the release
// box, in every act's list after the keys.
constexpr ObjectListEntry kEnemies[] = {{kWork, 3, 0, 0.0f, 0, RoboLoad, "E ROBO"},
                                        {kWork, 3, 0, 0.0f, 0, SaruLoad, "E SARU"},
                                        {kWork, 3, 0, 0.0f, 0, LeonLoad, "E LEON"},
                                        {kWork, 2, 0, 0.0f, 0, LoadPursuerControlVolume, "KLONKET COLLI"},
                                        {kWork, 3, 0, 0.0f, 0, ObjectHint, "O HINTBOX"},
                                        {kWork, 3, 0, 0.0f, 0, ObjectRelease, "O RELEASE"}};
constexpr auto kAct0Guarded = Join(kAct0All.entries, kEnemies);
constexpr auto kAct1Guarded = Join(kAct1All.entries, kEnemies);
constexpr auto kAct2Guarded = Join(kAct2All.entries, kEnemies);
constexpr auto kAct3Guarded = Join(kAct3All.entries, kEnemies);
constexpr auto kAct0 = WithGears(kAct0Guarded.entries, kGearsFar, true);
constexpr auto kAct1 = WithGears(kAct1Guarded.entries, kGearsNear);
constexpr auto kAct2 = WithGears(kAct2Guarded.entries, kGearsFar);
constexpr auto kAct3 = WithGears(kAct3Guarded.entries, kGearsFar);

template <size_t N> constexpr ObjectList ListOf(const ActList<N>& list) {
    return ObjectList{static_cast<int16_t>(N + 6 + kSceneryKinds), list.entries};
}
const ObjectList kLists[kCobbrithActs] = {ListOf(kAct0), ListOf(kAct1), ListOf(kAct2), ListOf(kAct3)};

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f) {
    return LayoutRow{name, 0, 0, 0, at.x, at.y, at.z, sx, sy, sz};
}

VECTOR Off(const VECTOR& s, float dx, float dy, float dz) {
    return {s.x + dx, s.y + dy, s.z + dz};
}

// A scene changer (box half sizes 20, raised 20) that sends the player to act `act` of this level, at
// entrance 0.
LayoutRow Changer(VECTOR at, int32_t act, int32_t level = kCobbrithLevel) {
    LayoutRow row = Row("C SCENECHANGER", at, 3.0f, 3.0f, 3.0f);
    row.angleZ = static_cast<int16_t>(level << 8 | act);
    return row;
}

// Character 5 leaves the level at act 1's way's end for the past field (act 0): a changer to another level
// ends the stage as a clear, which plays her cutscene of the stage's end first.
constexpr int32_t kPastField = 34;

LayoutRow Turned(LayoutRow row, int16_t angleY) {
    row.angleY = angleY;
    return row;
}

// Act 1's puzzle: the rotary keys with their meter, gates and lift by the start; the corridor to the
// turning bridge with the contact switch for switch 6 where the deck lies at rest; the two box rooms (each
// colour's box a little off its slot, the holes about the slots, the screens) beyond it.
void PuzzleRows(std::vector<LayoutRow>* rows) {
    rows->push_back(Row("O KAITENKEY", {230.0f, 0.0f, 60.0f}, 0.0f, 3.0f, 3.0f));
    rows->push_back(Row("O KAITENMETER", {260.0f, 0.0f, 60.0f}, 0.0f));
    rows->push_back(Turned(Row("O GATE2", {250.0f, 0.0f, -60.0f}, 0.0f, 0.0f, 0.0f), 0x4000));
    rows->push_back(Row("O KAITENKEY", {230.0f, 0.0f, -150.0f}, 1.0f, 3.0f, 3.0f));
    rows->push_back(Turned(Row("GATE13", {270.0f, 0.0f, -220.0f}, 0.0f, 0.0f, 1.0f), 0x4000));
    rows->push_back(Row("O KAITENASHIBA", {-220.0f, 0.0f, 60.0f}, 2.0f, 60.0f));
    rows->push_back(Row("O CONTAINER", {100.0f, 0.0f, 250.0f}, 0.0f));
    rows->push_back(Row("O BRIDGE", kBridgePivot));
    LayoutRow contact = Row("C SWITCH", {0.0f, kCobbrithBridgeDeckY, -1420.0f}, 60.0f, 20.0f, 5.0f);
    contact.angleX = kBridgeSwitch;
    rows->push_back(contact);
    const VECTOR boxAt[8] = {{470.0f, 150.0f, -2520.0f}, {610.0f, 150.0f, -2520.0f},
                             {470.0f, 150.0f, -2700.0f}, {610.0f, 150.0f, -2700.0f},
                             {800.0f, 370.0f, -3540.0f}, {970.0f, 370.0f, -3540.0f},
                             {800.0f, 370.0f, -3690.0f}, {970.0f, 370.0f, -3690.0f}};
    for (int c = 0; c < 8; ++c)
        rows->push_back(Row("O BOX SWITCH", boxAt[c], static_cast<float>(c)));
    rows->push_back(Row("O Box Ana", {540.2f, kCobbrithBoxRoomY, -2605.0f}, 0.0f));
    rows->push_back(Turned(Row("O Box Ana", {884.84f, kCobbrithUpperBoxRoomY, -3611.5f}, 1.0f), -0x4000));
    rows->push_back(Row("O Crash TV", {540.0f, kCobbrithBoxRoomY, -2790.0f}));
    rows->push_back(Turned(Row("O SUB TV", {640.0f, kCobbrithBoxRoomY + 20.0f, -2700.0f}), -0x4000));
    rows->push_back(Turned(Row("O ROBO TV", {1000.0f, kCobbrithUpperBoxRoomY + 30.0f, -3611.5f}), -0x4000));
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        const VECTOR& s = kCobbrithStartAct0;
        rows.push_back(Row("RING", Off(s, 0.0f, 0.0f, -60.0f)));
        rows.push_back(Row("SPRING", Off(s, 120.0f, -10.0f, 60.0f)));
        rows.push_back(Row("O HAGURUMA3", Off(s, 200.0f, 40.0f, -200.0f), 200.0f, 3.0f));
        rows.push_back(Row("O ELEVATOR", {0.0f, 235.5f, 51.5f}));
        rows.push_back(Row("O GATE1", Off(s, -200.0f, -10.0f, 0.0f)));
        rows.push_back(Row("O GATE SW", Off(s, 200.0f, -10.0f, 100.0f), 0.0f, 0.0f, 3.0f));
        // The tank room: switch 0 on the way to the walkway (an on-only switch), a placed island by the
        // first ledge, the ladder on the tank's far wall, the glass tank on its floor, a crumbling floor and
        // a water surface off the start's side, the glass pane and the wall, and the jellyfish in the tank.
        rows.push_back(Row("O SWITCH", kCobbrithTankSwitch, float(SwitchOnOnly), 0.0f));
        rows.push_back(Row("O UKIJIMA", {650.0f, -22.0f, -900.0f}));
        rows.push_back(Row("O HASIGO", {750.0f, kCobbrithTankFloorY, -950.0f}));
        rows.push_back(Row("O KOWARESUISOU", {950.0f, kCobbrithTankFloorY, -450.0f}));
        rows.push_back(Row("O HIYOKOYUKA", {-250.0f, 0.0f, -450.0f}));
        rows.push_back(Row("O SUIMEN", {-400.0f, -30.0f, -1000.0f}));
        rows.push_back(Row("O BREAK GLASS", {-200.0f, 0.0f, 250.0f}));
        rows.push_back(Row("O BREAK KABE", {-250.0f, 0.0f, 0.0f}));
        LayoutRow kurage = Row("O KURAGE", {750.0f, -60.0f, -650.0f}, 200.0f, 15.0f, 200.0f);
        kurage.angleZ = 40;
        rows.push_back(kurage);
        rows.push_back(Row("O KAITENDAI", Off(s, -150.0f, -10.0f, -100.0f), 256.0f));
        rows.push_back(Row("O COMPUTER", Off(s, -150.0f, -10.0f, -300.0f)));
        rows.push_back(Row("O KAIDAN", Off(s, 100.0f, -10.0f, -250.0f), 40.0f));
        rows.push_back(Row("O TOILE_DOOR", Off(s, 250.0f, -10.0f, -300.0f)));
        // On to the box rooms: a little along the way the start faces, short of the turntable.
        rows.push_back(Changer(Off(s, -80.0f, -10.0f, -80.0f), 1));
        break;
    }
    case 1: {
        const VECTOR& s = kCobbrithStartAct1;
        rows.push_back(Row("RING", Off(s, 0.0f, 0.0f, -60.0f)));
        rows.push_back(Row("O HAGURUMA1", Off(s, -200.0f, 40.0f, -200.0f), 300.0f));
        rows.push_back(Row("O HAGURUMA4", Off(s, 200.0f, 40.0f, 200.0f), 300.0f));
        rows.push_back(Row("O ELEVATOR", {-20.0f, 255.5f, 73.0f}));
        // The turntable lies ahead of the start's view, its deck a step above the floor.
        rows.push_back(Row("O KAITENDAI", kCobbrithTurntableAct1, 256.0f));
        rows.push_back(Row("O COMPUTER", Off(s, 150.0f, -10.0f, 200.0f)));
        rows.push_back(Row("O KAIDAN", Off(s, -150.0f, -10.0f, 150.0f), 40.0f));
        rows.push_back(Row("O TOILE_DOOR", Off(s, -250.0f, -10.0f, -250.0f)));
        PuzzleRows(&rows);
        // A robot dozing over the corridor's +x side halfway along it, turned back toward the hold.
        rows.push_back(Turned(Row("E ROBO", kCorridorRobot), kCorridorRobotHeading));
        // On to the cargo hold: at the edge of the landing the turning bridge's deck swings to.
        rows.push_back(Changer(kCobbrithAct1WayEnd, 3));
        break;
    }
    case 2:
        rows.push_back(Row("O CARGOSTART", kCobbrithCargoStart));
        // The cargo pieces off the way on the landing below.
        rows.push_back(Row("O CARGO", {150.0f, kCobbrithLandingY, 150.0f}));
        rows.push_back(Row("O CARGOCONTAINER", {-300.0f, kCobbrithLandingY, 150.0f}, 1.0f));
        rows.push_back(Row("O CARGOTOP", {-150.0f, kCobbrithLandingY, 150.0f}));
        rows.push_back(Row("O CONNECTION", {0.0f, kCobbrithLandingY, 150.0f}));
        rows.push_back(Row("O ENEMYCONTAINER", {-300.0f, kCobbrithLandingY, -300.0f}));
        rows.push_back(Row("O ELEVATOR", {-20.0f, 485.5f, 73.0f}));
        rows.push_back(Row("E Q411", kCobbrithQ411));
        // Rings for the fight: a row on the run from the drop toward the robot and a circle about it, so
        // a missile that gets through costs the rings rather than a life.
        for (int i = 0; i < kArenaRunRings; ++i)
            rows.push_back(Row("RING", {kCobbrithArena.x - 400.0f + 60.0f * static_cast<float>(i),
                                        kCobbrithArena.y + kRingAbove, kArenaRunRingsZ}));
        for (int i = 0; i < kArenaCircleRings; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kArenaCircleRings);
            rows.push_back(
                Row("RING", {kCobbrithQ411.x + kArenaRingRadius * std::cos(a), kCobbrithArena.y + kRingAbove,
                             kCobbrithQ411.z + kArenaRingRadius * std::sin(a)}));
        }
        // By the arena's side, off the way from the drop to the robot.
        rows.push_back(Row("O HAGURUMA2",
                           {kCobbrithArena.x - 500.0f, kCobbrithArena.y + 60.0f, kCobbrithArena.z}, 150.0f));
        rows.push_back(
            Row("O GATE1", {kCobbrithArena.x - 700.0f, kCobbrithArena.y, kCobbrithArena.z - 250.0f}));
        rows.push_back(Row("O GATE SW", {kCobbrithArena.x - 900.0f, kCobbrithArena.y, kCobbrithArena.z}, 0.0f,
                           0.0f, 5.0f));
        // The crane over the arena where the lift ride drops player 0, with a contact switch for its
        // switch 7 on the floor under it: landing there starts it.
        rows.push_back(Row("O CRANE",
                           {kCargoRideEnd.x + kClawSide, kCobbrithArena.y + kClawAbove, kCargoRideEnd.z},
                           100.0f, -20.0f));
        {
            LayoutRow contact =
                Row("C SWITCH", {kCargoRideEnd.x, kCobbrithArena.y, kCargoRideEnd.z}, 30.0f, 20.0f, 30.0f);
            contact.angleX = kCraneSwitch;
            rows.push_back(contact);
        }
        {
            LayoutRow ride =
                Row("C SWITCH", kHoldRideSwitch, kHoldRideSwitchHalf, 20.0f, kHoldRideSwitchHalf);
            ride.angleX = kCargoLiftSwitch;
            rows.push_back(ride);
        }
        rows.push_back(Row("O KAITENDAI", {-100.0f, kCobbrithLandingY, -200.0f}, 256.0f));
        rows.push_back(Row("O COMPUTER", {50.0f, kCobbrithLandingY, -300.0f}));
        rows.push_back(Row("O KAIDAN", {-100.0f, kCobbrithLandingY, 0.0f}, 40.0f));
        rows.push_back(Row("O TOILE_DOOR", {-350.0f, kCobbrithLandingY, 100.0f}));
        break;
    default: {
        const VECTOR& s = kCobbrithStartAct3;
        rows.push_back(Row("RING", Off(s, 0.0f, 0.0f, -60.0f)));
        rows.push_back(Row("O CARGO", Off(s, 150.0f, -10.0f, -150.0f)));
        rows.push_back(Row("O HAGURUMA6", Off(s, -200.0f, 60.0f, -200.0f), -150.0f));
        rows.push_back(Row("O HAGURUMA5", Off(s, 200.0f, 60.0f, 200.0f), -150.0f));
        rows.push_back(Row("O KAITENDAI", Off(s, -150.0f, -10.0f, 150.0f), 256.0f));
        rows.push_back(Row("O COMPUTER", Off(s, 150.0f, -10.0f, 150.0f)));
        rows.push_back(Row("O KAIDAN", Off(s, 150.0f, -10.0f, -50.0f), 40.0f));
        rows.push_back(Row("O TOILE_DOOR", Off(s, -250.0f, -10.0f, 250.0f)));
        // The monkey and the chameleon (search and move ranges 60) at the hold's sides, off the way to
        // the changer, and the hint box facing the start across the floor.
        rows.push_back(Row("E SARU", Off(s, -220.0f, -10.0f, 60.0f)));
        rows.push_back(Row("E LEON", Off(s, 220.0f, -10.0f, 60.0f), 0.0f, 60.0f, 60.0f));
        rows.push_back(Row("O HINTBOX", Off(s, 0.0f, -10.0f, 200.0f)));
        // On to the cargo start platform: a little along the way the start faces.
        rows.push_back(Changer(Off(s, -62.0f, -10.0f, -90.0f), 2));
        break;
    }
    }
    // The cabin fixtures in a row before the scenery's.
    const VECTOR fixtures =
        act == 2 ? VECTOR{-380.0f, kCobbrithLandingY, 120.0f} : VECTOR{-280.0f, 0.0f, -230.0f};
    constexpr const char* kFixtureNames[] = {"O WCMARK1", "O WCMARK2", "O KANSO",     "O FENS",
                                             "O HIKARI",  "O LIGHT4",  "O BLUELIGHT", "O GATESIDE"};
    for (int i = 0; i < 8; ++i)
        rows.push_back(Row(kFixtureNames[i], Off(fixtures, 60.0f * static_cast<float>(i), 20.0f, 0.0f)));
    // Two boxes stacked in front of them (the upper one sunk a little into the lower's top, which holds it
    // by its support sphere), and the figure beside them.
    rows.push_back(Row("O HAKO", Off(fixtures, 0.0f, 0.0f, 70.0f)));
    rows.push_back(Row("O HAKO", Off(fixtures, 0.0f, kStackedBoxY, 70.0f)));
    rows.push_back(Row("O DARUMA", Off(fixtures, 70.0f, 0.0f, 70.0f)));
    if (act == 1) rows.push_back(Row("O BANJI", {150.0f, 0.0f, -150.0f}));
    // The ship scenery in a row along the floor's far side, away from the act's other objects.
    const VECTOR row = act == 2 ? VECTOR{-380.0f, kCobbrithLandingY, 180.0f} : VECTOR{-280.0f, 0.0f, -280.0f};
    for (int i = 0; i < kSceneryKinds; ++i)
        rows.push_back(Row(kSceneryNames[i], Off(row, 36.0f * static_cast<float>(i), 0.0f, 0.0f)));
    return rows;
}

// Character 5's act 1: the act's rows, with the changer at the way's end leading out of the level, and
// about it a box that sends the pursuing robot away as she reaches the landing.
std::vector<LayoutRow> LirraAct1Rows() {
    std::vector<LayoutRow> rows = ActRows(1);
    for (LayoutRow& row : rows)
        if (std::string_view(row.name) == "C SCENECHANGER") row = Changer(kCobbrithAct1WayEnd, 0, kPastField);
    LayoutRow remove =
        Row("KLONKET COLLI", kCobbrithAct1WayEnd, kWayEndRobotBox, kWayEndRobotBox, kWayEndRobotBox);
    remove.angleX = PursuerVolumePlayerRemove;
    rows.push_back(remove);
    return rows;
}

// Character 7's act 0: the act's rows with switch 0 on the tank's island and his frog in the tank, and
// without the changer on to act 1 (his story ends the level here: landing the frog clears the stage).
std::vector<LayoutRow> DunmoAct0Rows() {
    std::vector<LayoutRow> rows;
    for (LayoutRow row : ActRows(0)) {
        if (std::string_view(row.name) == "C SCENECHANGER") continue;
        if (std::string_view(row.name) == "O SWITCH") {
            row.x = kCobbrithDunmoSwitch.x;
            row.y = kCobbrithDunmoSwitch.y;
            row.z = kCobbrithDunmoSwitch.z;
        }
        rows.push_back(row);
    }
    rows.push_back(Row("S KAERU", kCobbrithFrog));
    // His fish generators under the water in the tank's corners across from the island, each waiting for
    // the lower tank to fill (any kind of the level's list, no trophy roll).
    rows.push_back(Row("S GENE", kTankFishNear, 0.0f, 1.0f, 0.0f));
    rows.push_back(Row("S BASS", kTankFishFar, 0.0f, 1.0f, 0.0f));
    return rows;
}

} // namespace

const ObjectList* GetCobbrithObjectList(int32_t act) {
    return act >= 0 && act < kCobbrithActs ? &kLists[act] : nullptr;
}

bool WriteCobbrithLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kCobbrithActs; ++act)
        if (!WriteActLayoutFiles(folder, kCobbrithLevel, act, "TO",
                                 BuildLayoutImage(&kLists[act], ActRows(act))))
            return false;
    return WriteActLayoutFiles(folder, kCobbrithLevel, 1, "LI",
                               BuildLayoutImage(&kLists[1], LirraAct1Rows())) &&
           WriteActLayoutFiles(folder, kCobbrithLevel, 0, "DU",
                               BuildLayoutImage(&kLists[0], DunmoAct0Rows())) &&
           WriteActCamFile(folder, kCobbrithLevel, 0, "DU", BuildBehindFollowCamFile());
}
