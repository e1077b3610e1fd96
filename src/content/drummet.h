// The built-in content of level 10, the antagonist's base: the land of its three acts, the start rows,
// and the models its objects draw with (the six colour doors, the sliding gates' leaves, the act
// elevator's cage, floor and door leaves, the four debris shards). Act 0 is a floor of pads under the
// start, the colour doors and the seven fixed gates, with the elevator's landing at (1271, 154, -1457)
// and its shaft down to -239; act 1 a floor round the elevator's car at (1061.34, -1624.85, -850) with its
// shaft open below (the car takes the player down to the act change at -1858); act 2 the hall below the
// car's arrival at (1071.7, 230, -518), whose floor lies at y -2, with the release box along it. Built
// once, kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr char kDrummetObjectArchive[] = "OBJ_DRUMMET";
inline constexpr uint32_t kDrummetObjectTextures = 180;
// The target burst's eight frames: textures "pom01" to "pom08" of the objects' archive, from this number.
inline constexpr uint32_t kDrummetBurstFirstTexture = 172;
inline constexpr uint32_t kDrummetBurstFrames = 8;
// The objects' texture list: entries named "<archive>_<n>", the burst's frames by their own names.
TEXLIST* BuildDrummetObjectTexList();
// The name of texture n of the objects' archive (as the list above has it).
const char* DrummetObjectTextureName(uint32_t n);

// The elevator's fixed places per act and the floors it links.
inline constexpr VECTOR kDrummetLiftAct0{1271.0f, 154.0f, -1457.0f};
inline constexpr VECTOR kDrummetLiftAct1{1061.34f, -1624.85f, -850.0f};
inline constexpr VECTOR kDrummetLiftAct2{1071.7f, 230.0f, -518.0f};
inline constexpr float kDrummetAct2Floor = -2.0f;
// The car's floor: half sizes of its land, whose top lies on the car's origin.
inline constexpr float kDrummetCarHalf = 15.0f;

// The starts: act 0 on the pad before "O GATE_A", acts 1 and 2 in the car.
inline constexpr VECTOR kDrummetStartAct0{1072.72f, -411.92f, -1432.16f};
inline constexpr VECTOR kDrummetStartAct1{kDrummetLiftAct1.x, kDrummetLiftAct1.y + 4.0f, kDrummetLiftAct1.z};
inline constexpr VECTOR kDrummetStartAct2{kDrummetLiftAct2.x, kDrummetLiftAct2.y + 4.0f, kDrummetLiftAct2.z};
inline constexpr int32_t kDrummetStartAngle = 0x8000;
// Act 0's start floor (gate A's pad and the floor on past the double gate): its half width across x and
// how far it reaches behind the start and ahead of it along z.
inline constexpr float kDrummetStartFloorHalf = 150.0f;
inline constexpr float kDrummetStartFloorBehind = 250.0f, kDrummetStartFloorAhead = 350.0f;
// Act 0's shaft lift ("O Elevator2"), just past the start floor's +x edge: where it waits, the half size
// of its square floor (turned any way about y) and the height it carries its rider down to.
inline constexpr VECTOR kDrummetShaftLiftAct0{kDrummetStartAct0.x + 185.0f, kDrummetStartAct0.y,
                                              kDrummetStartAct0.z - 100.0f};
inline constexpr float kDrummetShaftLiftHalf = 25.0f;
inline constexpr float kDrummetShaftLiftBottom = -804.1f;
// Act 0's players start facing along +z, the way on from the pad over the belt to the double gate (a
// facing a is (cos a, 0, sin a)).
inline constexpr int32_t kDrummetAct0WayAngle = 0x4000;
// Act 2's players leave the car facing along the hall to the release box, (-1, 0, -1).
inline constexpr int32_t kDrummetHallWayAngle = 0xA000;
// Where act 0's invisible box of the picked door colour ("C FAKE LIRRA") puts the player, facing +z; a
// floor of its own there leads on to changers to act 1 this far ahead and behind (the camera may still
// look either way after the move).
inline constexpr VECTOR kDrummetPickedDoorPlace{2033.0f, 5239.0f, -2330.0f};
inline constexpr float kDrummetPickedDoorChangerAhead = 200.0f;
// Where Lirra's entry scene leaves her in act 0, and the floor there on to her changer to act 1.
inline constexpr VECTOR kDrummetLirraResume{170.0f, -167.0f, 490.0f};
inline constexpr float kDrummetLirraChangerAhead = 200.0f;
// Act 2's release box, along the hall from the car toward -x and -z (the way the stick held forward
// runs under the act's opening camera).
inline constexpr VECTOR kDrummetReleaseAt{kDrummetLiftAct2.x - 250.0f, kDrummetAct2Floor,
                                          kDrummetLiftAct2.z - 250.0f};

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildDrummetLand(int32_t act);

inline constexpr int32_t kDrummetDoorEntries = 6;
inline constexpr int32_t kDrummetGates = 8; // the double gate, then "O GATE_G" down to "O GATE_A"
inline constexpr int32_t kDrummetGateLeavesMax = 4;

inline constexpr uint32_t kDrummetShutterShakeFrames = 30;

struct DrummetArt {
    TEXLIST* objectTexList;
    OBJECT* doors[kDrummetDoorEntries]; // each a front panel with the back panel as its child
    OBJECT* gateLeaves[kDrummetGates][kDrummetGateLeavesMax];
    ACTION* lift;      // the cage, its frames 0-59
    OBJECT* liftFloor; // the car's floor land, its top on the origin
    OBJECT* liftLeaf;  // one door leaf, 20 wide along +x from its origin
    MODEL* debris[4];  // the four shards
    // The machinery: the fan, the shutter panel (110.66 high, 61 wide at scale 1), the drum, the pipe
    // column's base, top, column (one unit high) and glow, the shaft lift (its scenery object, whose model
    // its land copies) and the ladder.
    OBJECT* fan;
    OBJECT* shutter;
    OBJECT* drum;
    OBJECT* columnBase;
    OBJECT* columnTop;
    OBJECT* column;
    OBJECT* columnGlow;
    OBJECT* shaftLift;
    OBJECT* ladder;
    // The targets: the pop-up stand (8 nodes: its lid is node 1, the rising post node 3, the figure's place
    // node 5), the rolling board (its wheel node 2), the figures of characters 0, 3 and 2 (9, 9 and 11
    // nodes) and the fixed stand (a base with two parts).
    OBJECT* standTree;
    OBJECT* boardTree;
    OBJECT* figures[3];
    OBJECT* fixedTarget;
    // The hall gate: its action (a root and the five parts, nodes 1 to 5) and the parts' land models.
    ACTION* hallGate;
    OBJECT* hallGateLand[5];
    // The conveyor belt: its surface (16 strips of 4 corners along z, 128 long and 40 wide at scale 1,
    // the top at the origin) with the surface's source texture coordinates, its top land and side land;
    // the stopper's action (node 2 carries the bar); the spinning tubes' fixed parts (also their land),
    // and their two turning parts each, small, middle and large; the hammer's support and head; the
    // revolving door; the spiked roller's base, carriage and roller.
    OBJECT* belt;
    const MESHSET_UV* beltSourceUVs;
    OBJECT* beltLand;
    OBJECT* beltSideLand;
    ACTION* beltStopper;
    OBJECT* tubes[3];
    OBJECT* tubeTurners[3][2];
    OBJECT* hammerSupport;
    OBJECT* hammerHead;
    OBJECT* rotDoor;
    OBJECT* thornBase;
    OBJECT* thornCarriage;
    OBJECT* thornRoller;
    // The lamps and signs: the glowing panel, the two fittings, the standing lamp (its head the stand's
    // child), the pin and side lamps' trees with their glare nodes and the glare colour {a, r, g, b}, and
    // the sign's body, light panel and front.
    OBJECT* animPanel;
    OBJECT* light1;
    OBJECT* light2;
    OBJECT* standLight;
    OBJECT* lamps[2];
    const OBJECT* lampGlareNodes[2];
    float glareColour[4];
    OBJECT* signBody;
    OBJECT* signPanel;
    OBJECT* signFront;
    // The fixtures: the updraft fan's action, the swinging platform (its top at the origin), the ducts, the
    // watching fittings' base, the blue light's head and the cameras' head, the step block (its top at the
    // origin) and the container (12 high at scale 1).
    ACTION* updraftFan;
    OBJECT* ukishima;
    OBJECT* ductOut;
    OBJECT* ductIn;
    OBJECT* watchBase;
    OBJECT* watchHead;
    OBJECT* cameraHead;
    OBJECT* setStep;
    OBJECT* container;
    // The large lamp: a post with its head reaching out along +z to the glares near (0, 42, 52.7).
    OBJECT* largeLamp;
    // The discharge lamp: its spinning body, the beam's effect (reaching 142 along +z), the broken body
    // and its four shell pieces with their places about the body's centre.
    ACTION* dischargeBody;
    ACTION* dischargeBeam;
    ACTION* dischargeBroken;
    MODEL* dischargePieces[4];
    VECTOR dischargePieceAt[4];
    // Its ground shade, lying in the xy plane (drawn with the common textures).
    OBJECT* dischargeShade;
    // The robot arms: the side arm's action (13 nodes, frames 0-39) and the up arm's (10 nodes, frames
    // 0-14); their four forearm nodes are hidden once broken.
    ACTION* sideArm;
    ACTION* upArm;
    OBJECT* sideArmForearm[4]; // nodes 6, 7, 9 and 11
    OBJECT* upArmForearm[4];   // nodes 3, 4, 6 and 8
    // The bursting objects: the arm wall (a 100 x 100 panel hanging below its origin, five by five
    // pieces), the drum (six pieces round its 20 high body), the robot shutter closed and burst (its
    // panel 80 high and 124 wide, four by three pieces), the robot wall intact and broken (20 high, 4
    // wide, three pieces). Each tree is an empty root whose children are the pieces at their places.
    OBJECT* armWall;
    OBJECT* drumTree;
    OBJECT* roboShutter;
    // The closed shutter's shake: a motion holding its pieces still and the shape motion that buckles
    // them, frames 0 to 29.
    MOTION* roboShutterStill;
    MOTION* roboShutterShake;
    OBJECT* roboShutterBurst;
    OBJECT* roboWall;
    OBJECT* roboWallBroken;
    // The capsule robot: its 16-frame walk on three models (near, middle, far) and its three shell pieces.
    ACTION* gachaWalk[3];
    MODEL* gachaShells[3];
    // The capsule machine (its lid's action, frames 0-29) and the robot cannon.
    ACTION* gachaMachine;
    OBJECT* gachaShooter;
    // The rubber fence, drawn turned a quarter off its placement so that its x runs along the band: the two
    // posts, and the band of three rows of five points (14.248 long at the draw's x scale of 2.7) with the
    // shape it takes pressed in by 3 at its middle.
    OBJECT* fencePosts;
    MODEL* fenceBand;
    const VECTOR* fenceBandRest;
    const VECTOR* fenceBandPressed;
};
inline constexpr int32_t kDrummetFenceBandPoints = 15;
inline constexpr int32_t kDrummetSideArmNodes = 13, kDrummetUpArmNodes = 10;
inline constexpr int32_t kDrummetSideArmFrames = 40, kDrummetUpArmFrames = 15;
inline constexpr int32_t kDrummetBeltStrips = 16, kDrummetBeltCorners = 4;
inline constexpr float kDrummetBeltLength = 128.0f;
inline constexpr int32_t kDrummetHallGateFrames = 120;
inline constexpr int32_t kDrummetFigureNodes[3] = {9, 9, 11};
const DrummetArt& GetDrummetArt();
// Debris shard m (0-3), or null.
MODEL* GetDebrisModel(int32_t m);
