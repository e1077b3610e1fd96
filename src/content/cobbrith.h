// The built-in content of level 12, the water tanks and cargo holds of the flying ship: the land of its
// four acts, the starts, and the stage's own models. Act 0 is the tank room's floor about the elevator
// shaft; act 1 the box rooms' floor; act 2 a landing far below the start platform "O CARGOSTART" (the
// player starts on the platform, which drives off along -x; the cargo hold high above is made of the
// hold's own floor tasks) and the arena floor; act 3 the hold's floor. Built once, kept for the process;
// no random numbers.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct LightRayDesc;
struct StartPosition;

inline constexpr char kCobbrithObjectArchive[] = "COBBRITH4";
inline constexpr uint32_t kCobbrithObjectTextures = 4;

// The starts of the four acts. Act 2's lies on the start platform placed at kCobbrithCargoStart.
inline constexpr VECTOR kCobbrithStartAct0{0.0f, 10.0f, 200.0f};
inline constexpr VECTOR kCobbrithStartAct1{0.0f, 10.0f, 0.0f};
inline constexpr VECTOR kCobbrithCargoStart{0.0f, 0.0f, 0.0f};
inline constexpr VECTOR kCobbrithStartAct2{0.0f, 12.0f, -60.0f};
inline constexpr VECTOR kCobbrithStartAct3{0.0f, 10.0f, 0.0f};
// Act 0's tank floor; act 2's landing under the start and the arena (its floor reaches under the lift
// ride's end, so the ride drops the player into it).
inline constexpr float kCobbrithTankFloorY = -100.0f;
// Act 0's walkway from the floor about the start down to the tank's island at the low water: its last
// step (56 across) ends at the island's side, and switch 0 stands on it.
inline constexpr VECTOR kCobbrithWalkwayTop{290.0f, 0.0f, -52.0f};
inline constexpr VECTOR kCobbrithWalkwayEnd{820.0f, -75.0f, -650.0f};
inline constexpr VECTOR kCobbrithTankSwitch{826.0f, -75.0f, -650.0f};
// Character 7 fishes his frog out of that tank: he starts on the tank's island, facing switch 0 at the
// island's walkway side (his layout has it there instead of on the walkway's last step); the water the
// switch lets in lifts the island, and the frog swims in the tank beyond the walkway's last step.
inline constexpr VECTOR kCobbrithDunmoStart{877.0f, -75.0f, -650.0f};
inline constexpr int32_t kCobbrithDunmoAngle = 0x8000;
inline constexpr VECTOR kCobbrithDunmoSwitch{856.0f, -75.0f, -650.0f};
inline constexpr VECTOR kCobbrithFrog{790.0f, -28.0f, -700.0f};
inline constexpr float kCobbrithLandingY = -200.0f;
// Act 1's turntable (its deck 4 high, sunk to stand half a unit above the floor).
inline constexpr VECTOR kCobbrithTurntableAct1{-55.0f, -3.5f, -55.0f};
// Act 1's corridor to the turning bridge: its ramp from the floor up to the deck's height, and the
// corridor's end where the deck lies at rest; the floors of the two box rooms.
inline constexpr float kCobbrithRampFoot = -1100.0f, kCobbrithRampTop = -1400.0f;
inline constexpr float kCobbrithBridgeEnd = -1446.0f, kCobbrithBridgeDeckY = 68.0f;
inline constexpr float kCobbrithBoxRoomY = 150.0f, kCobbrithUpperBoxRoomY = 370.0f;
// Where act 1's way ends: the edge of the landing the turning bridge's deck swings to, with the act's
// changer (to act 3, or out of the level for character 5).
inline constexpr VECTOR kCobbrithAct1WayEnd{405.0f, kCobbrithBridgeDeckY, -1830.0f};
inline constexpr VECTOR kCobbrithArena{0.0f, 150.0f, -3600.0f};
// The Q411 robot stands at the arena's far side.
inline constexpr VECTOR kCobbrithQ411{0.0f, 185.0f, -3750.0f};

// The land table of an act (0-3); null for any other act.
LANDTABLE* BuildCobbrithLand(int32_t act);
// A character's own start row (character 7, act 0), or null: the others start on the shared rows.
const StartPosition* GetCobbrithStart(int32_t character, int32_t act);

inline constexpr int32_t kCobbrithGearModels = 4; // A to D
inline constexpr int32_t kCobbrithMotionFrames = 30;

struct CobbrithArt {
    TEXLIST* objectTexList; // "COBBRITH4"
    // The start platform: a car segment, the coupler, and the land under the five segments' first.
    OBJECT* cargoSegment;
    OBJECT* cargoCoupler;
    OBJECT* cargoStartLand;
    // The hold: its floor and water floor (land), the strip's two panels.
    OBJECT* holdFloor;
    OBJECT* holdWaterFloor;
    OBJECT* stripPanels[2];
    // The cargo pieces: rod, door container (action, body land, door land), standing containers A and B
    // (model and land), the lid (action and land), the platform (model and land).
    OBJECT* rod;
    ACTION* doorContainer;
    OBJECT* doorContainerLand;
    OBJECT* doorContainerDoorLand;
    OBJECT* containers[2];
    OBJECT* containerLands[2];
    ACTION* lid;
    OBJECT* lidLand;
    OBJECT* platform;
    OBJECT* platformLand;
    // The gears: display models and land nodes (each node's offset from the gear's position in pos).
    OBJECT* gears[kCobbrithGearModels];
    OBJECT* gearLands[kCobbrithGearModels];
    // The elevator: the car (root node with the car's land), its two door panels; the one-way gate's
    // halves; the switch shutter.
    OBJECT* elevatorCar;
    OBJECT* elevatorDoors[2];
    OBJECT* gateHalves[2];
    OBJECT* shutter;
    // The crane: its frame, the claw head, the claw's two halves (each node's pos its place under the
    // head) and the claw's shadow.
    OBJECT* craneRoot;
    OBJECT* craneHead;
    OBJECT* craneHalves[2];
    OBJECT* craneShadow;
    // The Q411 robot: turret, body, pod ring, a pod intact and broken, the lower part (a tree of seven
    // nodes whose nodes 1 to 6 bob) with its motion, the missile and its motion, the light ray.
    OBJECT* q411Turret;
    OBJECT* q411Body;
    OBJECT* q411Ring;
    OBJECT* q411Pods[2];
    OBJECT* q411Lower;
    MOTION* q411LowerMotion;
    OBJECT* q411BobNodes[6];
    OBJECT* q411Missile;
    MOTION* q411MissileMotion;
};
// The robot's light-ray descriptor (level data; its length is rewritten before each ray).
LightRayDesc* GetQ411RayDesc();
const CobbrithArt& GetCobbrithArt();
