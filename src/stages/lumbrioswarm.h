// The gaming hall's small life: the terrain manager ("O TIKEIANIM": the hall's animated floor strip and
// its switched land, solid only while player 1 is up on the gallery; in the lower area it raises the
// dirt), the dripping drops ("O SUITEKI"), the fly swarms ("O HAE") and the vapour and smoke emitters
// ("O WSR", "O WSR2"). Random draws on the game's generator; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct LANDENTRY;

// Live terrain managers (only one sets up at a time) and whether the switched land is solid.
extern int32_t LumbrioTerrainCount;
extern int32_t LumbrioSwitchedLandOn;
// The hall entries the terrain manager switches (null-terminated; empty outside the hall).
LANDENTRY* const* GetLumbrioSwitchedLand();
// The level load's reset of the two and of the list (the task pool went without running destructors).
void ResetLumbrioSwarmState();

// The player's second flag byte's bit 1 (in the high byte of PlayerWork::itemFlags): the lower area
// raises the dirt while it is set.
inline constexpr uint16_t kLowerAreaDirtBit = 0x0200;
inline constexpr float kLowerAreaDirtStep = 0.0007f;
inline constexpr int32_t kTerrainSound = 995;

void LoadTerrainManager(Task* task);
void TerrainManagerExec(Task* task);
void TerrainManagerDestroy(Task* task);

// A drop: its place in the box, its fall speed and its splash picture (0 falling or waiting).
struct WaterDropRecord {
    VECTOR position;
    float speed;
    int32_t splash;
};
inline constexpr float kDropGravity = -0.13f, kDropKeep = 0.98f;
void LoadDrops(Task* task);
void InitDrops(Task* task);
void DropsExec(Task* task);
void DropsDisplay(Task* task);
// The drops of a drop object (user0) and their count (the low byte of its z angle).
WaterDropRecord* GetDrops(Task* task);
int32_t DropCount(const Task* task);

struct FlyRecord {
    VECTOR position;
    VECTOR velocity;
    uint16_t heading;
    uint16_t wantedHeading;
    uint16_t flags; // FlyFar
    int16_t countdown;
};
inline constexpr uint16_t kFlyFar = 0x4;
void LoadFlies(Task* task);
// False when the game heap refused the swarm (the loader stays and tries again next frame).
bool InitFlies(Task* task);
void FliesExec(Task* task);
void FliesDisplay(Task* task);
FlyRecord* GetFlies(Task* task);
int32_t FlyCount(const Task* task);
// How many of the swarm's flies move this frame at camera distance d (param = the largest half-size).
int32_t MovingFlies(int32_t count, float param, float d);

void LoadLumbrioVapourEmitter(Task* task);
void LumbrioVapourEmitterExec(Task* task);
void LoadLumbrioSmokeEmitter(Task* task);
void LumbrioSmokeEmitterExec(Task* task);
