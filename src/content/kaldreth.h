// The built-in content of level 5, the volcano: the land of its three acts, the start rows, the crater
// launch's pieces, the backgrounds, the cloud layer, the lava surfaces and the stage's own models. Act 0
// climbs from the start by two ramps to the crater rim, where group A's pieces stand over its vents and
// group B's beside them; below the rim lies group A's landing pad, from which a ramp runs down to the act
// change point. Act 1 runs from its start to a release box, with a lower shelf for character 2 and, far
// below, character 6's arena at the rival robot's waypoints; the lava lake lies under all of it. Act 2
// is a ledge with a gap over the heat updraft and a floor far below it, a walkway along the gap's side to
// the far ledge and, past that, character 3's extra ground. Built once, kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr int32_t kKaldrethLevel = 5;
inline constexpr int32_t kKaldrethActs = 3;
inline constexpr char kKaldrethLandArchive[] = "OBJ_KALDRETH";
inline constexpr uint32_t kKaldrethLandTextures = 16;
// The lava surfaces' animated texture: one archive of 12 frames.
inline constexpr char kKaldrethLavaArchive[] = "KALDRETH_LAVA";
inline constexpr int32_t kLavaFrames = 12;

// The starts of the start table.
inline constexpr VECTOR kKaldrethStartAct0{18.0f, 36.0f, 636.0f};
inline constexpr VECTOR kKaldrethStartAct1{-78.0f, 831.0f, 1919.0f};
inline constexpr VECTOR kKaldrethKipoStart{-397.0f, 1039.0f, 3141.0f};
inline constexpr VECTOR kKaldrethStartAct2{-3147.0f, 764.0f, -1358.0f};
inline constexpr int32_t kKaldrethBrudoAngle = -0x4000;
// The act change point of act 0 (character 0 within 20 moves on to act 1).
inline constexpr VECTOR kKaldrethChangePoint{-3667.0f, 0.0f, -2319.0f};
// Act 0's ramps: from the start to the corner, from the corner to the rim by group A's pieces.
inline constexpr VECTOR kKaldrethRampCorner{595.0f, 560.0f, -747.0f};
inline constexpr VECTOR kKaldrethRimEnd{-700.0f, 1085.0f, -215.0f};
// The height of the tops of the crater pieces.
inline constexpr float kKaldrethPieceTop = 1085.0f;
// Group A's landing point, and where act 0's descent to the change point starts.
inline constexpr VECTOR kKaldrethLandingA{-931.0f, 856.0f, -933.0f};
// Act 1's course ends at the release box, set kKaldrethReleaseBoxSunk into the ash of the course's floor
// (831): on level ground its button's top (30 above the box) lies above the highest standing jump of
// character 0 (about 29.6), who then reaches it only at the very top of his arc and is mostly pushed off
// by the box's body; sunk, a jump from beside the box lands on the button and presses it.
inline constexpr float kKaldrethReleaseBoxSunk = 6.0f;
inline constexpr VECTOR kKaldrethReleaseBox{-78.0f, 831.0f - kKaldrethReleaseBoxSunk, 1319.0f};
// Character 6's arena (its pad's centre, at the robot's waypoints' height) and the robot's middle waypoint,
// where it waits. The robot stands kKaldrethRobotStand over its ground, so the pad's floor lies that far
// under the waypoints.
inline constexpr VECTOR kKaldrethArena{-2283.0f, 67.0f, 2583.0f};
inline constexpr float kKaldrethRobotStand = 14.0f;
inline constexpr float kKaldrethArenaFloor = kKaldrethArena.y - kKaldrethRobotStand;
inline constexpr VECTOR kKaldrethRivalWaypoint{-2300.0f, 67.0f, 2600.0f};
// The lava lake's fixed x and z.
inline constexpr float kLavaLakeXZ[2] = {-1468.0f, 1559.0f};
// Act 2: where the ledge ends and the gap of the updraft begins (along -x from the start), the far side
// and the floor far below it (the updraft lifts below height 150, where the floor is more than 100 down).
inline constexpr float kKaldrethGapStart = 400.0f;
inline constexpr float kKaldrethGapEnd = 900.0f;
inline constexpr float kKaldrethAct2Floor = -300.0f;
// The walkway over the gap's +z side, at the ledges' height, between these z offsets from the start's z.
inline constexpr float kKaldrethWalkZ0 = 70.0f, kKaldrethWalkZ1 = 150.0f;
// Character 3's extra ground: a square of this half size whose middle lies kKaldrethExtraGroundFrom along
// -x from the start, its top at the ledges' height.
inline constexpr float kKaldrethExtraGroundFrom = 1600.0f;
inline constexpr float kKaldrethExtraGroundHalf = 100.0f;

// The hanging bridge "O TURI1" on act 0's course: the first ramp's flat landing at the corner has a gap
// of kKaldrethBridgeGap along the ramp (its middle kKaldrethBridgeHole wide; the sides stay solid) that
// starts kKaldrethBridgeGapFrom before the corner, with a shallow dip below it down to
// kKaldrethBridgeDip under the landing.
inline constexpr float kKaldrethBridgeGap = 100.0f;
inline constexpr float kKaldrethBridgeGapFrom = 130.0f;
inline constexpr float kKaldrethBridgeHole = 80.0f;
inline constexpr float kKaldrethBridgeDip = 30.0f;
// The near end of the gap and the unit direction of the first ramp (along which the bridge runs).
VECTOR KaldrethBridgeNearEnd();
VECTOR KaldrethFirstRampDirection();
// The cave leg off act 0's start pad: a corridor along +x from the pad's east edge, its floor at the
// pad's height, its ceiling kKaldrethCaveHeight above, from x kKaldrethCaveX0 to kKaldrethCaveX1 and z
// kKaldrethCaveZ0 to kKaldrethCaveZ1.
inline constexpr float kKaldrethCaveX0 = 218.0f, kKaldrethCaveX1 = 618.0f;
inline constexpr float kKaldrethCaveZ0 = 700.0f, kKaldrethCaveZ1 = 800.0f;
inline constexpr float kKaldrethCaveHeight = 60.0f;

// The machinery on act 0's start pad: the breaking-step row (raised 40 over the pad, running along -z)
// and the fan's hub (64 over the pad).
inline constexpr VECTOR kKaldrethStepRow{168.0f, 76.0f, 760.0f};
inline constexpr VECTOR kKaldrethFan{-90.0f, 100.0f, 540.0f};
// Act 1's blast corner on the start pad: the charge of the key, the rock it blasts (50 toward -z from the
// charge) and the span.
inline constexpr int32_t kKaldrethBlastKey = 7;
inline constexpr VECTOR kKaldrethBlastCharge{22.0f, 831.0f, 2069.0f};
inline constexpr VECTOR kKaldrethBlastRock{22.0f, 831.0f, 2019.0f};
inline constexpr VECTOR kKaldrethSpan{72.0f, 831.0f, 1769.0f};
// The span's trigger distance on act 1 for the characters that walk it down.
inline constexpr float kKaldrethNearSpanTrigger = 150.0f;

// The cable paths of an act (null-ended; act 2's two cables, each of 8 points, whose routine is the
// pulley), for the level/act path table; null for the other acts.
struct PathRecord;
const PathRecord* const* GetKaldrethActPaths(int32_t act);

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildKaldrethLand(int32_t act);

inline constexpr int32_t kCraterPiecesA = 8;
inline constexpr int32_t kCraterPiecesB = 10;
inline constexpr int32_t kKaldrethBackgrounds = 4;
inline constexpr int32_t kEruptionRingRocks = 5;

// One rock of an eruption ring (36 bytes in the stage data).
struct EruptionRock {
    VECTOR position;
    int32_t rotX, rotY, rotZ;
    VECTOR scale;
};

struct KaldrethArt {
    MODEL* backgrounds[kKaldrethBackgrounds];
    OBJECT* cloud;          // one quad; its four texture coordinates scroll
    TEXLIST* objectTexList; // the stage's object textures
    TEXLIST* lavaTexList;   // the 12 frames of the lava
    OBJECT* lavaLake;
    MODEL* lavaPool;
    MODEL* lavaField;
    OBJECT* craterPiecesA[kCraterPiecesA + 1]; // null-ended
    OBJECT* craterTreeB;                       // its child and the child's 9 siblings are the pieces
    OBJECT* rock;                              // the flying rocks and lava blobs
    MODEL* eruptionRockA;
    MODEL* eruptionRockB;
    EruptionRock ringA[kEruptionRingRocks];
    EruptionRock ringB[kEruptionRingRocks];
    OBJECT* debris;
    MODEL* hammerBase;
    MODEL* hammerArm;
    MODEL* hammerShadow;
    OBJECT* lidHalves[2];
    OBJECT* extraGround; // act 2's extra ground: an empty root whose child is the ground in world place
};
const KaldrethArt& GetKaldrethArt();
