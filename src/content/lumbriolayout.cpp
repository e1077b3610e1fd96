/*
 * Holds the object list that the four acts of the gaming hall share and writes the layout files
 * that place those objects. GetLumbrioObjectList returns the list, while WriteLumbrioLayouts goes
 * through the acts, has ActRows collect the rows of each, turns them into an image against the
 * same list and writes it. A row names its object by the text in the list's last column, so the
 * two spellings must agree. Positions come partly from constants in lumbrio.h, which other code
 * can share, and partly from numbers written here. Nothing is kept between calls: the rows are
 * built afresh for each act.
 */
#include "content/lumbriolayout.h"

#include "content/commonrows.h"
#include "content/layoutfile.h"
#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "content/pinball.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// These masks say which work records an object's task is given, so a handler that starts to use
// another record needs its row's mask widened as well. Some masks hold the same bits under
// different names (kWork6 and kTube, kWork10 and kKit, kLauncherWork and kKitTurn), so one family
// can be changed without touching the other.
constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kCreatureWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
// The kit objects keep their model and table in the fourth record; the turntable its rider carry in the
// third.
constexpr uint8_t kKit = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kKitTurn = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
// Objects that carry a rider keep its record in the third work record.
constexpr uint8_t kTube = kTaskFlagTaskWork | kTaskFlagWork3;
// In the list this flag and the distance go together: rows with kOwn give a distance above zero,
// and rows with 0 in that column leave it at 0.0f. Change both when a row moves from one kind to
// the other.
constexpr int16_t kOwn = kObjectSpawnOwnDistance;

// The number before the handler tells apart rows that share one. For LumbrioHallRowLoad it runs
// from 0 to 36 and picks the row in LumbrioHallRowArt's order, so "O CFO" must stay 29 for as long
// as the turntable is art row 29. LoadStatueRubble takes 1 to 6 in the same way. A new hall row
// therefore needs its art at the matching place and kLumbrioHallRows raised.
const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "SPRING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpringB, "SPRINGB"},
    {kWork, 3, 0, 0.0f, 0, InitSpringH, "SPRINGH"},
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
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O GRING"},
    {kWork, 2, 0, 0.0f, 0, LoadBreathingBubble, "O BUBBLE"},
    {kWork, 4, 0, 0.0f, 0, LoadBubbleField, "O BUBBLES"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS"},
    {kCreatureWork, 3, 0, 0.0f, 0, FrogExec, "S KAERU"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExec, "S GENE"},
    {kWork, 3, kOwn, 1000000.0f, 0, NoWaterVolumeExec, "NO WATER"},
    {kKit, 3, 0, 0.0f, 0, LumbrioHallRowLoad, "O LIGHTA"},
    {kKit, 3, 0, 0.0f, 1, LumbrioHallRowLoad, "O LIGHTB"},
    {kKit, 3, 0, 0.0f, 2, LumbrioHallRowLoad, "O FKA"},
    {kKit, 3, 0, 0.0f, 3, LumbrioHallRowLoad, "O FKB"},
    {kKit, 3, 0, 0.0f, 4, LumbrioHallRowLoad, "O SLOTISU"},
    {kKit, 3, 0, 0.0f, 5, LumbrioHallRowLoad, "O DENTO"},
    {kKit, 3, 0, 0.0f, 6, LumbrioHallRowLoad, "O FLOWERA"},
    {kKit, 3, 0, 0.0f, 7, LumbrioHallRowLoad, "O FLOWERB"},
    {kKit, 3, 0, 0.0f, 8, LumbrioHallRowLoad, "O FLOWERAL"},
    {kKit, 3, 0, 0.0f, 9, LumbrioHallRowLoad, "O FLOWERBL"},
    {kKit, 3, 0, 0.0f, 10, LumbrioHallRowLoad, "O SAKU"},
    {kKit, 3, 0, 0.0f, 11, LumbrioHallRowLoad, "O TARU"},
    {kKit, 3, 0, 0.0f, 12, LumbrioHallRowLoad, "O HAKO"},
    {kKit, 3, 0, 0.0f, 13, LumbrioHallRowLoad, "O GBOX"},
    {kKit, 3, 0, 0.0f, 14, LumbrioHallRowLoad, "O GOMIB"},
    {kKit, 3, 0, 0.0f, 15, LumbrioHallRowLoad, "O GOMIR"},
    {kKit, 3, 0, 0.0f, 16, LumbrioHallRowLoad, "O RLT"},
    {kKit, 3, 0, 0.0f, 17, LumbrioHallRowLoad, "O YUKH"},
    {kKit, 3, 0, 0.0f, 18, LumbrioHallRowLoad, "O RLTI"},
    {kKit, 3, 0, 0.0f, 19, LumbrioHallRowLoad, "O KBB"},
    {kKit, 3, 0, 0.0f, 20, LumbrioHallRowLoad, "O KBR"},
    {kKit, 3, 0, 0.0f, 21, LumbrioHallRowLoad, "O KB1"},
    {kKit, 3, 0, 0.0f, 22, LumbrioHallRowLoad, "O KB2"},
    {kKit, 3, 0, 0.0f, 23, LumbrioHallRowLoad, "O KB3"},
    {kKit, 3, 0, 0.0f, 24, LumbrioHallRowLoad, "O KB4"},
    {kKit, 3, 0, 0.0f, 25, LumbrioHallRowLoad, "O TDENKI"},
    {kKit, 3, 0, 0.0f, 26, LumbrioHallRowLoad, "O SDFUTIR"},
    {kKit, 3, 0, 0.0f, 27, LumbrioHallRowLoad, "O SDFUTIB"},
    {kKit, 3, 0, 0.0f, 28, LumbrioHallRowLoad, "O MAP2F"},
    {kKitTurn, 3, 0, 0.0f, 29, LumbrioHallRowLoad, "O CFO"},
    {kKit, 3, 0, 0.0f, 30, LumbrioHallRowLoad, "O MIZUA"},
    {kKit, 3, 0, 0.0f, 31, LumbrioHallRowLoad, "O MIZUB"},
    {kKit, 3, 0, 0.0f, 32, LumbrioHallRowLoad, "O SYA"},
    {kKit, 3, 0, 0.0f, 33, LumbrioHallRowLoad, "O SYB"},
    {kKit, 3, 0, 0.0f, 34, LumbrioHallRowLoad, "O SHWRL"},
    {kKit, 3, 0, 0.0f, 35, LumbrioHallRowLoad, "O SHWHD"},
    {kKit, 3, 0, 0.0f, 36, LumbrioHallRowLoad, "O NEOKAB"},
    {kKit, 3, 0, 0.0f, 0, LoadWaypoint, "O LETSGO"},
    {kWork, 3, 0, 0.0f, 0, LoadLadder, "O HASGO"},
    {kWork, 3, 0, 0.0f, 0, LoadLauncher, "O HOSIN"},
    {kKit, 3, 0, 0.0f, 0, LoadHook, "O FOOK"},
    {kKit, 3, 0, 0.0f, 0, LoadRimPlatformL, "O KDANL"},
    {kKit, 3, 0, 0.0f, 0, LoadRimPlatformM, "O KDANM"},
    {kWork, 3, 0, 0.0f, 0, LoadCollisionBox, "O CRECT2"},
    {kWork, 3, 0, 0.0f, 0, LoadCollisionTube, "O CCYL2"},
    {kWork, 3, 0, 0.0f, 0, LoadCollisionCapsule, "O CCAP"},
    {kWork, 3, 0, 0.0f, 0, LoadLumbrioTeleporter, "O TELEPOT"},
    {kWork, 3, 0, 0.0f, 0, GoalGemExec, "O NYRUE"},
    {kWork, 3, 0, 0.0f, 0, LoadStatusLamps, "AkaAoMido"},
    {kWork, 3, 0, 0.0f, 0, LoadGate, "BanjuDoor"},
    {kWork, 3, 0, 0.0f, 0, LoadBigStar, "BigStar"},
    {kWork, 3, 0, 0.0f, 0, LoadBumper1, "Bumper1"},
    {kWork, 3, 0, 0.0f, 0, LoadBumper2, "Bumper2"},
    {kWork6, 3, 0, 0.0f, 0, LoadTableCamera, "CC3"},
    {kWork6, 3, 0, 0.0f, 0, LoadCard, "Card"},
    {kWork, 3, 0, 0.0f, 0, LoadCardDisplay, "CardDisp"},
    {kWork, 3, 0, 0.0f, 0, LoadCardStrips, "CardUV"},
    {kWork, 3, 0, 0.0f, 0, LoadLampNeon, "Densyoku"},
    {kWork, 3, 0, 0.0f, 0, LoadTargetBank, "Dtarget"},
    {kWork, 3, 0, 0.0f, 0, LoadWideTargetBank, "Dtarget2"},
    {kWork, 3, 0, 0.0f, 0, LoadFlipperL, "FlipperL"},
    {kWork, 3, 0, 0.0f, 0, LoadFlipperLx, "FlipperLx"},
    {kWork, 3, 0, 0.0f, 0, LoadFlipperR, "FlipperR"},
    {kWork, 3, 0, 0.0f, 0, LoadFlipperRx, "FlipperRx"},
    {kWork, 3, 0, 0.0f, 0, LoadFountainL, "HoudaiL"},
    {kWork, 3, 0, 0.0f, 0, LoadFountainR, "HoudaiR"},
    {kWork, 3, 0, 0.0f, 0, LoadRampLiftL, "JdaiL"},
    {kWork, 3, 0, 0.0f, 0, LoadRampLiftR, "JdaiR"},
    {kWork, 3, 0, 0.0f, 0, LoadArrowOrnament, "KazariYaji"},
    {kWork, 3, 0, 0.0f, 0, LoadObstacleWall, "KuroKabe"},
    {kWork, 3, 0, 0.0f, 0, LoadMulloFish, "MulloFish"},
    {kWork, 3, 0, 0.0f, 0, LoadMulloPach, "MulloPach"},
    {kWork, 3, 0, 0.0f, 0, LoadMulloSlee, "MulloSlee"},
    {kWork6, 3, 0, 0.0f, 0, LoadMulloTama, "MulloTama"},
    {kWork, 3, 0, 0.0f, 0, LoadMulloWalk, "MulloWalk"},
    {kWork6, 3, 0, 0.0f, 0, LoadNeonWall, "Neonkabe"},
    {kWork10, 3, kOwn, 360000.0f, 0, LoadReel, "O 6SLOT"},
    {kWork10, 3, kOwn, 360000.0f, 0, LoadReel, "O 6SLOT2"},
    {kWork, 3, 0, 0.0f, 0, LoadCardSign, "O CARDKAN"},
    {kWork, 3, 0, 0.0f, 0, LoadLumbrioCrystal, "O CRYSTAL"},
    {kWork, 3, 0, 0.0f, 0, LoadDamageSphere, "O DMGSPHERE"},
    {kWork, 3, kOwn, 2250000.0f, 0, LoadLumbrioFan, "O FANFAN"},
    {kWork, 3, 0, 0.0f, 0, LoadLumbrioFlameJet, "O FL"},
    {kWork, 3, 0, 0.0f, 0, LoadFlies, "O HAE"},
    {kTube, 3, 0, 0.0f, 0, LoadLumbrioGear, "O HAGURUMA"},
    {kWork, 3, kOwn, 62500.0f, 1, LoadStatueRubble, "O HAHEN1"},
    {kWork, 3, kOwn, 62500.0f, 2, LoadStatueRubble, "O HAHEN2"},
    {kWork, 3, kOwn, 62500.0f, 3, LoadStatueRubble, "O HAHEN3"},
    {kWork, 3, kOwn, 62500.0f, 4, LoadStatueRubble, "O HAHEN4"},
    {kWork, 3, kOwn, 62500.0f, 5, LoadStatueRubble, "O HAHEN5"},
    {kWork, 3, kOwn, 62500.0f, 6, LoadStatueRubble, "O HAHEN6"},
    {kWork, 3, kOwn, 62500.0f, 0, LoadLumbrioHand, "O HAND"},
    {kWork, 3, kOwn, 360000.0f, 0, InitLumbrioCounterBoard, "O HYOUJIKI"},
    {kWork, 3, 0, 0.0f, 0, LoadWalkingFigureA, "O KAIZA"},
    {kWork, 3, 0, 0.0f, 0, LoadWalkingFigureB, "O KAIZB"},
    {kWork, 3, 0, 0.0f, 0, LoadWalkingFigureC, "O KAIZC"},
    {kWork, 3, 0, 0.0f, 0, LoadWalkingFigureS, "O KAIZS"},
    {kWork, 3, 0, 0.0f, 0, LoadLumbrioPole, "O KAZA"},
    {kWork, 3, 0, 0.0f, 0, LoadDecorB, "O KAZB"},
    {kWork, 3, 0, 0.0f, 0, LoadDecorC, "O KAZC"},
    {kWork, 3, 0, 0.0f, 0, LoadDecorD, "O KAZD"},
    {kWork, 3, 0, 0.0f, 0, LoadDecorE, "O KAZE"},
    {kWork, 3, 0, 0.0f, 0, LoadDecorF, "O KAZF"},
    {kWork, 3, 0, 0.0f, 0, LoadDecorG, "O KAZG"},
    {kWork, 3, 0, 0.0f, 0, LoadKbcSign, "O KBC"},
    {kWork, 3, 0, 0.0f, 0, LoadKbsSign, "O KBS"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadGoldPile, "O KIN"},
    {kWork, 3, 0, 0.0f, 0, LoadGiantCoin, "O KINKA"},
    {kWork, 3, 0, 0.0f, 0, GoldWallExec, "O KINWALL"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadKkDoor, "O KKDOOR"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadBreakableStatue, "O KTORVOZO"},
    {kWork, 3, 0, 0.0f, 0, LoadBuzzLightG, "O LHTG"},
    {kWork, 3, 0, 0.0f, 0, LoadBuzzLightR, "O LHTR"},
    {kTube, 3, kOwn, 640000.0f, 0, LoadLumbrioLion, "O LION"},
    {kWork, 3, 0, 0.0f, 0, LoadNeon, "O M1FNEO"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadSwitchFlap, "O MANF"},
    {kWork, 3, 0, 0.0f, 0, LoadLightBall, "O MB"},
    {kWork, 3, 0, 0.0f, 0, DirtFlagExec, "O MUD"},
    {kWork, 3, 0, 0.0f, 0, LoadShakeOff, "O MUDOUT"},
    {kWork, 3, 0, 0.0f, 0, LoadNeonSign, "O NEON K"},
    {kWork, 3, kOwn, 62500.0f, 0, LoadSwingArm, "O SARM"},
    {kWork10, 3, 0, 0.0f, 0, LoadShutter1, "O SHAT1"},
    {kWork10, 3, 0, 0.0f, 0, LoadShutter2, "O SHAT2"},
    {kWork, 3, kOwn, 62510.0f, 0, LoadLumbrioShower, "O SHWR"},
    {kWork, 3, 0, 0.0f, 0, LoadSignalLampB, "O SLB"},
    {kWork, 3, 0, 0.0f, 0, LoadSignalLampG, "O SLG"},
    {kWork, 3, 0, 0.0f, 0, LoadSlotSign, "O SLOTKAN"},
    {kWork, 3, 0, 0.0f, 0, LoadSignalLampR, "O SLR"},
    {kWork, 3, 0, 0.0f, 0, LoadSignalLampY, "O SLY"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadSrDoor, "O SRDOOR"},
    {kWork, 3, 0, 0.0f, 0, LoadDrops, "O SUITEKI"},
    {kWork, 3, 0, 0.0f, 0, LoadTransferSignC, "O TENSC"},
    {kWork, 3, 0, 0.0f, 0, LoadTransferSignS, "O TENSS"},
    {kWork, 3, 0, 0.0f, 0, LoadTerrainManager, "O TIKEIANIM"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadTsDoor, "O TSDOOR"},
    {kTube, 3, kOwn, 62500.0f, 0, LoadTubeA, "O TUTUA"},
    {kTube, 3, kOwn, 62500.0f, 0, LoadTubeB, "O TUTUB"},
    {kTube, 3, kOwn, 62500.0f, 0, LoadTubeC, "O TUTUC"},
    {kWork, 3, 0, 0.0f, 0, LoadLumbrioVapourEmitter, "O WSR"},
    {kWork, 3, 0, 0.0f, 0, LoadLumbrioSmokeEmitter, "O WSR2"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadGoldStatue, "O ZVUZ"},
    {kWork, 3, kOwn, 62500.0f, 0, LoadStatueRubbleCollision, "O ZVUZCOL"},
    {kWork, 3, 0, 0.0f, 0, LoadOrbisk, "Orbisk"},
    {kWork, 3, 0, 0.0f, 0, LoadRightLane, "RightLane"},
    {kWork6, 3, 0, 0.0f, 0, LoadSlotMachine, "Roll"},
    {kWork, 3, 0, 0.0f, 0, LoadRollerDownL, "RollDownL"},
    {kWork, 3, 0, 0.0f, 0, LoadRollerUpL, "RollUpL"},
    {kWork, 3, 0, 0.0f, 0, LoadRollerUpR, "RollUpR"},
    {kWork, 3, 0, 0.0f, 0, LoadDice, "Saico"},
    {kWork, 3, 0, 0.0f, 0, LoadObstacleL, "ShoogaiL"},
    {kWork, 3, 0, 0.0f, 0, LoadObstacleR, "ShoogaiR"},
    {kWork, 3, 0, 0.0f, 0, LoadLowerEgg, "SitaAlEgg"},
    {kWork, 3, 0, 0.0f, 0, LoadSlingL, "SlingL"},
    {kWork, 3, 0, 0.0f, 0, LoadSlingR, "SlingR"},
    {kWork, 3, 0, 0.0f, 0, LoadStarNeon, "StarNeon"},
    {kWork, 3, 0, 0.0f, 0, LoadStartShot, "StartShot"},
    {kWork, 3, 0, 0.0f, 0, LoadCentrePost, "StoperC"},
    {kWork, 3, 0, 0.0f, 0, LoadStopperL, "StoperL"},
    {kWork, 3, 0, 0.0f, 0, LoadStopperR, "StoperR"},
    {kWork, 3, 0, 0.0f, 0, LoadSeedOrnament, "Tanemono"},
    {kWork, 3, 0, 0.0f, 0, LoadRolloverLanes, "Tuuka"},
    {kWork, 3, 0, 0.0f, 0, LoadUpperEgg, "UeAlEgg"},
    {kWork, 3, 0, 0.0f, 0, LoadVessip, "Vessip"},
    {kWork, 3, 0, 0.0f, 0, LoadArrowNeon, "YajiNeon"},
    {kWork, 3, 0, 0.0f, 0, LoadEmergencyKicker, "O CONTAINEREmergency"},
    {kWork, 3, 0, 0.0f, 0, LoadStarLoop, "Loop"},
    {kWork, 3, 0, 0.0f, 0, LoadNeonPanels, "Neon"},
    {kWork6, 3, 0, 0.0f, 0, LoadTransport, "Path"},
    // The enemies: the three hover drones and two urchins.
    {kWork, 3, 0, 0.0f, 0, SpinnaAExec, "SPINA A"},
    {kWork, 3, 0, 0.0f, 0, SpinnaBExec, "SPINA B"},
    {kWork, 3, 0, 0.0f, 0, SpinnaCExec, "SPINA C"},
    {kWork, 3, 0, 0.0f, 0, UniALoad, "E UNI A"},
    {kWork, 3, 0, 0.0f, 0, UniBLoad, "E UNI B"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
// Adding or dropping an entry stops the build until the number here is changed too, so the list
// cannot grow or shrink unnoticed.
static_assert(kEntryCount == 211, "one list for the four acts");
const ObjectList kList = {kEntryCount, kEntries};

// Travels as a float in the first size slot of the "O TELEPOT" row.
constexpr int16_t kWarpToTable = 3;
constexpr VECTOR kHallStart = kLumbrioHallStart;
// The way the stick held forward runs from the hall's start (toward the teleporter).
constexpr VECTOR kHallForward{-0.7071f, 0.0f, -0.7071f};
// The rings stand 20, 32, 44, 56 and 68 from the start. The teleporter lies 85 away along both x
// and z, about 120 in all, so the last ring is well short of it.
constexpr int32_t kHallWayRings = 5;
constexpr float kHallWayRingFirst = 20.0f, kHallWayRingStep = 12.0f;
constexpr float kHandHeight = 37.0f;
constexpr VECTOR kLowerStart = kLumbrioLowerStart;
constexpr float kShakeOffRadius = 15.0f;

// The three size slots double as free parameters whose meaning depends on the object, so their
// default of zero is a parameter value and not a scale of nothing. Only the y angle can be set
// here; a row that needs the x or z angle slot has to be written as a LayoutRow directly.
LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f,
              int16_t ay = 0) {
    return LayoutRow{name, 0, ay, 0, at.x, at.y, at.z, sx, sy, sz};
}

// The hall's mechanisms, clear of the way from the start to the teleporter: rings along that way (a
// forward run collects them) and toward the hand over switch 1, a little to the start's right; the statues,
// the rubble where the breakable one stands, the gold heap with its boards and the wall across the
// passage beyond it; shutters, doors, the flap and the arm; the reel and the tubes.
void HallMechanismRows(std::vector<LayoutRow>& rows) {
    // The same height as the y of kLumbrioHallStart. The rows below are placed from it, so a floor
    // at another height needs both changed, along with the hall constants in lumbrio.h.
    constexpr float kFloor = -201.0f;
    for (int32_t i = 0; i < kHallWayRings; ++i) {
        // For the first ring d is 20, which gives x = 75 - 14.14 = 60.86 and z = 270 - 14.14 =
        // 255.86, at 6 above the floor. The direction has length one, so d is a true distance on
        // the ground.
        const float d = kHallWayRingFirst + kHallWayRingStep * float(i);
        rows.push_back(Row(
            "RING", {kHallStart.x + kHallForward.x * d, kFloor + 6.0f, kHallStart.z + kHallForward.z * d}));
    }
    // The y values are placeholders: the loop takes x and z only and sets the height from the
    // floor, as for the rings before. The four points lead from near the start at (75, 270) toward
    // the switch at (132, 222).
    constexpr VECTOR kHandWayRings[] = {
        {86.0f, 0.0f, 259.5f}, {92.7f, 0.0f, 252.9f}, {101.2f, 0.0f, 244.8f}, {111.3f, 0.0f, 235.2f}};
    for (const VECTOR& r : kHandWayRings)
        rows.push_back(Row("RING", {r.x, kFloor + 6.0f, r.z}));
    // The first size slot carries the switch's mode and the second its number, 1.
    rows.push_back(
        Row("O SWITCH", {kLumbrioHandSwitch.x, kFloor, kLumbrioHandSwitch.z}, float(SwitchOnOnly), 1.0f));
    // The hand takes its x and z from the switch's constant, so the two stay in line when the
    // switch is moved. It hangs 37 above the floor, at y -164.
    rows.push_back(Row("O HAND", {kLumbrioHandSwitch.x, kFloor + kHandHeight, kLumbrioHandSwitch.z}));
    // kLumbrioStatue gives the point on the floor where the base stands, while the object is
    // placed by its origin, hence the added height.
    rows.push_back(Row("O KTORVOZO", {kLumbrioStatue.x, kFloor + kStatueOriginHeight, kLumbrioStatue.z}));
    for (int32_t i = 0; i < 6; ++i) {
        static constexpr const char* kRubble[] = {"O HAHEN1", "O HAHEN2", "O HAHEN3",
                                                  "O HAHEN4", "O HAHEN5", "O HAHEN6"};
        // 1.0472 is a sixth of a full turn in radians, so the six pieces ring the statue at a
        // distance of 40: piece 0 at x -110 and piece 3 at x -190, both at z -350. The centre
        // (-150, -350) is typed out here and again in the "O ZVUZCOL" row, so moving
        // kLumbrioStatue means changing these numbers too.
        const float a = float(i) * 1.0472f;
        rows.push_back(
            Row(kRubble[i], {-150.0f + 40.0f * std::cos(a), kFloor, -350.0f + 40.0f * std::sin(a)}, 0.2f));
    }
    rows.push_back(Row("O ZVUZCOL", {-150.0f, kFloor, -350.0f}, 60.0f, 60.0f, 60.0f));
    rows.push_back(Row("O MUD", kHallStart));
    rows.push_back(Row("O SHWR", kLumbrioShower));
    rows.push_back(Row("O ZVUZ", {-250.0f, kFloor, -600.0f}));
    rows.push_back(Row("O KIN", kLumbrioGoldHeap));
    // Two boards stand 90 to either side of the gold heap's x of 150 and the third straight behind
    // it, 160 further along -z. They differ in the first parameter: 1, 2 and 0.
    rows.push_back(Row("O HYOUJIKI", {60.0f, kFloor, -490.0f}, 1.0f));
    rows.push_back(Row("O HYOUJIKI", {240.0f, kFloor, -490.0f}, 2.0f));
    rows.push_back(Row("O HYOUJIKI", {150.0f, kFloor, -560.0f}, 0.0f));
    // The height above the floor and the y size are the same 30. Keep them equal when resizing, or
    // the wall shifts against the floor.
    rows.push_back(
        Row("O KINWALL", {kLumbrioGoldBarrier.x, kFloor + 30.0f, kLumbrioGoldBarrier.z}, 40.0f, 30.0f, 4.0f));
    rows.push_back(Row("O SHAT1", {-200.0f, kFloor, 100.0f}, 0.0f, 0.0f, 3.0f));
    rows.push_back(Row("O SHAT2", {-200.0f, kFloor, 0.0f}, 0.0f, 0.0f, 3.0f));
    rows.push_back(Row("O TSDOOR", {-120.0f, kFloor, -120.0f}));
    rows.push_back(Row("O SRDOOR", {-40.0f, kFloor, -120.0f}));
    rows.push_back(Row("O KKDOOR", {60.0f, kFloor, -120.0f}));
    rows.push_back(Row("O MANF", {120.0f, kFloor, 40.0f}, 0.0f, 0.0f, 2.0f));
    rows.push_back(Row("O SARM", {180.0f, kFloor, 40.0f}));
    rows.push_back(Row("O 6SLOT", kLumbrioReel, 0.0f, 6.0f, 4.0f));
    // Only the height is borrowed from kLumbrioReel, 34 above the floor. The last two parameters
    // are those of the first reel swapped, 4 and 6 for 6 and 4.
    rows.push_back(Row("O 6SLOT2", {-60.0f, kLumbrioReel.y, 40.0f}, 0.0f, 4.0f, 6.0f));
    rows.push_back(Row("O LHTG", {0.0f, kFloor + 120.0f, -700.0f}, 90.0f, 20.0f));
    rows.push_back(Row("O M1FNEO", {150.0f, kFloor + 100.0f, -700.0f}, 0.0f, 0.0f, 6.0f));
    rows.push_back(Row("O KAZA", {-250.0f, kFloor + 110.0f, -150.0f}));
    // The signboards along the hall's far wall.
    rows.push_back(Row("O NEON K", {-20.0f, kFloor, -690.0f}, 2.0f, -3.0f, 4.0f));
    rows.push_back(Row("O SLOTKAN", {320.0f, kFloor + 40.0f, -300.0f}, 3.0f, 2.0f, 0.0f));
    rows.push_back(Row("O CARDKAN", {320.0f, kFloor + 20.0f, -180.0f}, 4.0f, 0.0f, 1.0f));
    // Signs, lamps and small scenery along the hall's west side, off the way.
    rows.push_back(Row("O KBS", {-300.0f, kFloor + 60.0f, -420.0f}, 0.0f, 0.0f, 3.0f));
    rows.push_back(Row("O KBC", {-300.0f, kFloor + 40.0f, -520.0f}, 0.0f, 1.0f, 5.0f));
    rows.push_back(Row("O TENSS", {-150.0f, kFloor, 60.0f}, 0.0f, 4.0f, 2.0f));
    rows.push_back(Row("O TENSC", {100.0f, kFloor, 120.0f}, 0.0f, 3.0f, 2.0f));
    constexpr const char* kLamps[] = {"O SLB", "O SLG", "O SLR", "O SLY"};
    // The lamps stand 40 apart, at z -300, -260, -220 and -180.
    for (int32_t i = 0; i < 4; ++i)
        rows.push_back(Row(kLamps[i], {-360.0f, kFloor + 30.0f, -300.0f + 40.0f * float(i)}, 0.0f, 0.5f));
    rows.push_back(Row("O MB", {0.0f, kFloor + 330.0f, -300.0f}, 1.0f));
    rows.push_back(Row("O FL", {-360.0f, kFloor, -640.0f}, 0.0f, 1.5f, 0.0f));
    rows.push_back(Row("O KINKA", {-280.0f, kFloor + 20.0f, -640.0f}, 1.0f, 1.0f));
    rows.push_back(Row("O CRYSTAL", {-220.0f, kFloor, -640.0f}));
    // The gear's model is a box 8 high, so setting it 4 below the floor leaves half of its
    // thickness showing.
    rows.push_back(Row("O HAGURUMA", {-300.0f, kFloor - 4.0f, -100.0f}, 1.0f, 2.0f));
    // The walking figures about the hall's open middle, and the terrain manager.
    constexpr const char* kFigures[] = {"O KAIZS", "O KAIZC", "O KAIZB", "O KAIZA"};
    // The figures stand 60 apart at x 200, 140, 80 and 20. The first parameter counts 1 to 4 and
    // the last alternates between 0 and 1, so no two rows are alike.
    for (int32_t i = 0; i < 4; ++i)
        rows.push_back(Row(kFigures[i], {200.0f - 60.0f * float(i), kFloor, -250.0f}, 1.0f + float(i), 20.0f,
                           float(i % 2)));
    rows.push_back(Row("O TIKEIANIM", {32.83f, kFloor, -78.76f}));
    // The decorations hang over the hall's east side, clear of the way.
    constexpr const char* kDecor[] = {"O KAZB", "O KAZC", "O KAZD", "O KAZE", "O KAZF", "O KAZG"};
    // The six hang 220 above the floor at z 250, 100, -50, -200, -350 and -500. An angle of 0x4000
    // is a quarter turn.
    for (int32_t i = 0; i < 6; ++i)
        rows.push_back(Row(kDecor[i], {360.0f, kFloor + 220.0f, 250.0f - 150.0f * float(i)}, 0.0f, 0.0f, 0.0f,
                           static_cast<int16_t>(0x4000)));
    rows.push_back(Row("O LHTR", {-150.0f, kFloor + 60.0f, -200.0f}, 40.0f, 30.0f));
    rows.push_back(Row("O TUTUA", {300.0f, kFloor, -620.0f}, 1.0f, 1.0f));
    rows.push_back(Row("O TUTUB", {200.0f, kFloor, -650.0f}, 1.0f, 1.0f));
    rows.push_back(Row("O TUTUC", {100.0f, kFloor, -650.0f}, 1.0f, 1.0f));
    // The rest of the hall's scenery and volumes in a row along its -x wall, off every way.
    constexpr const char* kWallRow[] = {"O LETSGO", "O HOSIN", "O FOOK", "O KDANL",  "O KDANM",
                                        "O CRECT2", "O CCYL2", "O CCAP", "O KAIZA",  "O KAIZB",
                                        "O KAIZC",  "O KAIZS", "O KBR",  "O LIGHTA", "O MIZUA",
                                        "O SAKU",   "O SLB",   "O SLG",  "O SLR",    "O SLY"};
    // Twenty names, 40 apart, fill the wall from z -650 to z 110. Several of them, such as the
    // four walkers and the four signal lamps, already have a row above with parameters; here they
    // get zeros throughout, so their handlers meet both cases. The count comes from the array, but
    // each name added pushes the row's end 40 further along +z.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kWallRow)); ++i)
        rows.push_back(Row(kWallRow[i], {-370.0f, kFloor, -650.0f + 40.0f * float(i)}));
    // The other half of the hall's scenery in a row along its +x wall, under the decorations and clear of
    // the run down from the landing.
    constexpr const char* kEastRow[] = {
        "O LIGHTB",  "O FKB",   "O DENTO", "O FLOWERB", "O FLOWERBL", "O TARU",  "O GBOX",
        "O GOMIR",   "O RLTI",  "O KBB",   "O KB2",     "O KB3",      "O KB4",   "O TDENKI",
        "O SDFUTIB", "O MAP2F", "O MIZUB", "O SYA",     "O SYB",      "O SHWRL", "O SHWHD"};
    // Twenty-one names, 42 apart, run from z 200 down to z -640. With the fourteen names of
    // kScenery in ActRows, and "O SAKU" and "O KBR" from the wall row above, they place each of
    // the 37 hall scenery rows at least once. Keep that in mind before dropping a name from one of
    // the three arrays.
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kEastRow)); ++i)
        rows.push_back(Row(kEastRow[i], {370.0f, kFloor, 200.0f - 42.0f * float(i)}, 1.0f, 0.0f, 2.0f));
}

// Collects the rows of one act in the order they are pushed. An act outside 0 to 3 falls to the
// default case and yields an empty list rather than an error, so a new act needs a case of its own
// as well as a higher kLumbrioActs.
std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        rows.push_back(Row("O TELEPOT", kLumbrioTeleporter, kWarpToTable));
        // Scenery along the hall's west wall, off the way from the start to the teleporter.
        constexpr const char* kScenery[] = {"O LIGHTA", "O SLOTISU", "O FLOWERA", "O FLOWERAL", "O HAKO",
                                            "O RLT",    "O YUKH",    "O KB1",     "O SDFUTIR",  "O CFO",
                                            "O MIZUA",  "O NEOKAB",  "O GOMIB",   "O FKA"};
        // Each name takes the next place 60 further along -z, so the fourteen pieces reach from z
        // 300 to z -480. All get the same parameters, 1, 0 and 2, whatever their handler makes of
        // them.
        float z = 300.0f;
        for (const char* name : kScenery) {
            rows.push_back(Row(name, {-330.0f, -201.0f, z}, 1.0f, 0.0f, 2.0f));
            z -= 60.0f;
        }
        rows.push_back(Row("O NYRUE", {330.0f, -201.0f, 330.0f}));
        HallMechanismRows(rows);
        break;
    }
    case 1:
        rows.push_back(Row("O HASGO", kLumbrioLadder, 1.0f));
        rows.push_back(Row("O MUD", kLowerStart));
        // The row holds the column's size less 10 each way, 20 and 90, while the constants keep
        // the full 30 and 100. Take the 10 off again wherever another fan is placed from full
        // sizes.
        rows.push_back(Row("O FANFAN", kLumbrioFan, kLumbrioFanRadius - 10.0f, kLumbrioFanHeight - 10.0f));
        rows.push_back(Row("O MUDOUT", kLumbrioShakeOff, kShakeOffRadius));
        // The radius of 12 is written as a negative number; the sign is part of the value and
        // should not be dropped.
        rows.push_back(Row("O DMGSPHERE", kLumbrioDamageSphere, -12.0f));
        rows.push_back(Row("O TIKEIANIM", kLowerStart));
        // Drops from the ceiling, flies, the vapour and the smoke beside the way to the lion.
        rows.push_back(
            LayoutRow{"O SUITEKI", 0, 0, 24, -150.0f, kLowerStart.y + 80.0f, 3050.0f, 30.0f, 80.0f, 30.0f});
        rows.push_back(
            LayoutRow{"O HAE", 0, 0, 40, 180.0f, kLowerStart.y + 20.0f, 3150.0f, 25.0f, 15.0f, 25.0f});
        // This row and its three neighbours fill an angle slot that Row leaves at zero: the x
        // angle here (6) and for the smoke (4), the z angle for the drops (24) and the flies (40).
        // That is why they are spelled out in full.
        rows.push_back(LayoutRow{"O WSR", 6, 0, 0, -200.0f, kLowerStart.y, 3200.0f, 0.6f, 0.2f, 1.5f});
        rows.push_back(LayoutRow{"O WSR2", 4, 0, 0, 220.0f, kLowerStart.y, 3300.0f, 0.5f, 0.2f, 2.0f});
        // 0x8000 is half a turn. It is one more than an int16_t can hold, so the cast turns it
        // into -32768, which as an angle is the same half turn.
        rows.push_back(Row("O LION", kLumbrioLion, 0.0f, 0.0f, 0.0f, static_cast<int16_t>(0x8000)));
        // The store behind the start, far from it and from the way to the lion: the common set objects in
        // a block, and in its pool the fish, the frog and the bubbles.
        AddCommonObjectBlock(rows, {"O ITEMBOX", "O ItemBoxAir", "O BALOON",   "O Save Point", "CMN KUSA",
                                    "CMN_DRING", "O OANU",       "SPRING",     "SPRINGB",      "SPRINGH",
                                    "O AXPNL",   "O JPanel",     "O TOGE",     "O IRONB",      "O FeBJG",
                                    "Rocket H",  "Rocket HS",    "Rocket V",   "Rocket VS",    "WALL",
                                    "OTTOTTO",   "C CUBE",       "C CYLINDER", "C SPHERE",     "NO WATER",
                                    "O BU HINT", "O HINT",       "O GRING",    "O JQO P"},
                             {kLowerStart.x - 200.0f, kLowerStart.y, kLumbrioPoolZ1 + 80.0f},
                             {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 8);
        {
            const float pool = (kLumbrioPoolZ0 + kLumbrioPoolZ1) * 0.5f;
            rows.push_back(Row("S BASS", {kLowerStart.x - 100.0f, kLumbrioPoolLevel - 15.0f, pool}));
            rows.push_back(Row("S GENE", {kLowerStart.x + 100.0f, kLumbrioPoolLevel - 15.0f, pool}));
            // The frog swims as deep as the fish, clear of the water's own land at the surface.
            rows.push_back(
                Row("S KAERU", {kLowerStart.x + 200.0f, kLumbrioPoolLevel - 15.0f, kLumbrioPoolZ1 - 20.0f}));
            // Both bubble rows sit 10 above the bed, one 40 to either side of the pool's middle
            // line (z 1689.74 and 1609.74), so their columns rise apart from each other and off
            // the line of the fish.
            rows.push_back(Row("O BUBBLE", {kLowerStart.x, kLumbrioPoolBed + 10.0f, pool + 40.0f}));
            // The store's guards, well behind the start: the three drones over the floor and the two
            // urchins beyond them.
            constexpr float kGuardsZ = 2100.0f, kUrchinsZ = 2200.0f, kDroneAbove = 20.0f;
            // The drones are 150 apart, at x -131, 19 and 169, and 20 above the floor. Their z of
            // 2100 lies on the store's floor, which runs from 2549.74 down to 1749.74, and about
            // 750 behind the start.
            rows.push_back(Row("SPINA A", {kLowerStart.x - 150.0f, kLowerStart.y + kDroneAbove, kGuardsZ}));
            rows.push_back(Row("SPINA B", {kLowerStart.x, kLowerStart.y + kDroneAbove, kGuardsZ}));
            rows.push_back(Row("SPINA C", {kLowerStart.x + 150.0f, kLowerStart.y + kDroneAbove, kGuardsZ}));
            // The urchins stand on the floor itself, without the drones' extra height, and at x
            // -81 and 119 they fall in the gaps between the drones.
            rows.push_back(Row("E UNI A", {kLowerStart.x - 100.0f, kLowerStart.y, kUrchinsZ}));
            rows.push_back(Row("E UNI B", {kLowerStart.x + 100.0f, kLowerStart.y, kUrchinsZ}));
            rows.push_back(Row("O BUBBLES", {kLowerStart.x, kLumbrioPoolBed + 10.0f, pool - 40.0f}));
        }
        break;
    case 2: {
        // The first table's kickers, stoppers and flippers, on the felt that falls along +z.
        auto felt = [](float x, float z) { return VECTOR{x, PinballFeltHeight(z), z}; };
        // The one row of this table whose height is typed in: the others stand on the felt through
        // the helper or take a ready point from a constant.
        rows.push_back(Row("CC3", {9.0f, -33.0f, 26.0f}, 9.0f, 120.0f, 204.0f));
        // Its x and z are those of kLumbrioTable1Start, where the act begins. Move the two
        // together, or the player no longer starts at the shot.
        rows.push_back(Row("StartShot", felt(81.0f, 120.0f), 0.0f, 1.0f, 4.0f));
        rows.push_back(Row("Bumper1", felt(-18.0f, 0.0f), 0.0f, 0.5f, 0.5f));
        rows.push_back(Row("Bumper1", felt(27.0f, 10.0f), 0.0f, 0.5f, 0.5f));
        rows.push_back(Row("Bumper1", felt(7.0f, 75.0f), 0.0f, 0.5f, 0.5f));
        rows.push_back(Row("Bumper2", felt(-58.0f, -20.0f)));
        // The slings and the lower flippers are mirrored about x 9, where the centre post stands:
        // -38 and 56 are both 47 away from it, -25 and 43 both 34. Keep the pairs even when
        // shifting one side.
        rows.push_back(Row("SlingL", felt(-38.0f, 100.0f), 0.0f, 0.5f, 0.5f));
        rows.push_back(Row("SlingR", felt(56.0f, 100.0f), 0.0f, 0.5f, 0.5f));
        // The quarter turn swaps the x and z sizes on the table, so the long side of 30 lies along
        // x.
        rows.push_back(Row("O CONTAINEREmergency", felt(-62.0f, -30.0f), 8.0f, 5.0f, 30.0f, 0x4000));
        rows.push_back(Row("StoperC", felt(9.0f, 152.0f)));
        rows.push_back(Row("StoperL", felt(-64.0f, 140.0f)));
        rows.push_back(Row("StoperR", felt(62.0f, 140.0f)));
        rows.push_back(Row("FlipperL", felt(-25.0f, 132.0f)));
        rows.push_back(Row("FlipperR", felt(43.0f, 132.0f)));
        rows.push_back(Row("FlipperLx", felt(-62.0f, 40.0f)));
        rows.push_back(Row("FlipperRx", felt(67.0f, 40.0f)));
        // The scoring pieces stand where a ball left alone does not roll (the top, the sides and the two
        // diagonals down to the drain stay clear): the slot machine above the right sling, the target
        // banks, the ramp lifts' gates, the lanes, obstacles and their wall, fountains, the status lamps
        // (placed from the felt at the table's origin) and the rollers.
        rows.push_back(Row("Roll", felt(60.0f, 92.0f)));
        rows.push_back(Row("Dtarget", felt(-66.0f, 20.0f), 0.0f, 0.0f, 0.0f, 0x4000));
        rows.push_back(Row("Dtarget2", felt(5.0f, 95.0f), 0.0f, 0.0f, 0.0f, 0x4000));
        // The lifts' places are whole points with their height already in them, so they skip the
        // felt helper. Being named constants, they can be shared with the code that runs the
        // lifts.
        rows.push_back(Row("JdaiL", kRampLiftLeft));
        rows.push_back(Row("JdaiR", kRampLiftRight));
        rows.push_back(Row("Tuuka", felt(-10.0f, 20.0f)));
        rows.push_back(Row("RightLane", felt(65.0f, 45.0f), 0.0f, 0.0f, 0.0f, 0x4000));
        rows.push_back(Row("ShoogaiL", felt(-60.0f, 70.0f)));
        rows.push_back(Row("ShoogaiR", felt(66.0f, 80.0f)));
        rows.push_back(Row("KuroKabe", felt(8.0f, 38.0f)));
        // 0x2000 is an eighth of a turn, 45 degrees.
        rows.push_back(Row("HoudaiL", felt(-66.0f, 80.0f), 0.0f, 0.0f, 0.0f, 0x2000));
        rows.push_back(Row("HoudaiR", felt(84.0f, 80.0f), 0.0f, 0.0f, 0.0f, 0x2000));
        rows.push_back(Row("AkaAoMido", felt(0.0f, 0.0f)));
        rows.push_back(Row("RollUpR", felt(66.0f, 110.0f)));
        rows.push_back(Row("RollUpL", felt(-60.0f, 0.0f)));
        rows.push_back(Row("RollDownL", felt(-60.0f, 50.0f)));
        break;
    }
    case 3: {
        // The second table's cards across its upper felt (deck slots 0-4) and the hand display.
        for (int32_t i = 0; i < 5; ++i)
            rows.push_back(Row("Card", {-490.0f + 30.0f * float(i), -236.5f, 40.0f}, float(i)));
        rows.push_back(Row("CardDisp", {-430.0f, -236.0f, 0.0f}));
        // The transport (its sensors stand at their own places), the Vessip and the Orbisk.
        rows.push_back(Row("Path", {-430.0f, -236.0f, 180.0f}));
        rows.push_back(Row("Vessip", {-380.0f, -237.0f, 60.0f}));
        rows.push_back(Row("Orbisk", {-480.0f, -237.0f, 60.0f}));
        // The small pieces along the sides.
        constexpr const char* kToys[] = {"MulloPach", "MulloWalk", "MulloFish", "MulloSlee", "MulloTama"};
        // The five pieces follow each other 20 apart along the side, from z 80 to z 160.
        float z = 80.0f;
        for (const char* name : kToys) {
            rows.push_back(Row(name, {-500.0f, -237.5f, z}));
            z += 20.0f;
        }
        rows.push_back(Row("Loop", {-360.0f, -215.0f, 90.0f}));
        rows.push_back(Row("Saico", {-370.0f, -230.0f, 130.0f}));
        rows.push_back(Row("BigStar", {-430.0f, -200.0f, 20.0f}, 0.0f, 0.0f, 4.0f));
        // The dressing, and the gate across the drain's way out.
        rows.push_back(Row("StarNeon", {-500.0f, -200.0f, 10.0f}, 1.0f, 0.0f, 20.0f));
        rows.push_back(Row("YajiNeon", {-470.0f, -200.0f, 10.0f}, 1.0f, 1.0f, 15.0f));
        rows.push_back(Row("Densyoku", {-390.0f, -200.0f, 10.0f}, 1.0f, 2.0f, 10.0f));
        rows.push_back(Row("SitaAlEgg", {-430.0f, -237.0f, 100.0f}));
        rows.push_back(Row("UeAlEgg", {-430.0f, -180.0f, 100.0f}));
        // The gate stands on the table's middle line at x -430, beyond the last of the rings at z
        // 170 and the transport at z 180.
        rows.push_back(Row("BanjuDoor", {-430.0f, -240.0f, 205.0f}));
        rows.push_back(Row("CardUV", {-430.0f, -236.0f, 0.0f}));
        rows.push_back(Row("Neon", {-360.0f, -200.0f, 10.0f}));
        rows.push_back(Row("Neonkabe", {-500.0f, -180.0f, 0.0f}));
        rows.push_back(Row("KazariYaji", {-520.0f, -220.0f, 150.0f}, 1.0f, 1.0f, 1.0f));
        rows.push_back(Row("Tanemono", {-340.0f, -220.0f, 150.0f}));
        // Rings down the felt's middle, where the ball rolls from the start shot to the drain.
        for (float rz : {130.0f, 150.0f, 170.0f})
            rows.push_back(Row("RING", {-430.0f, -237.0f, rz}));
        break;
    }
    default:
        break;
    }
    return rows;
}

} // namespace

// One list serves every act, so the caller need not say which act is loaded. It is static data: do
// not free it.
const ObjectList* GetLumbrioObjectList() {
    return &kList;
}

// Writes the files act by act and stops at the first one that fails. Files of earlier acts are
// left in place, so after a false result the folder may hold a partial set and the whole call
// should be repeated. Each image is built against kList, the list GetLumbrioObjectList returns;
// write the layouts again after changing the list, so that the files and the running game agree.
bool WriteLumbrioLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kLumbrioActs; ++act)
        if (!WriteActLayoutFiles(folder, kLumbrioLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    return true;
}
