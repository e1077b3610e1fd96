// Level 5's crater launch of act 0: two groups of rock pieces on the crater rim that stand as solid
// ground over smoking vents; after 21 unbroken frames of player 0 standing on a group's pieces the vents
// burst (sound 128, flying rocks), the pieces fly apart and player 0 is launched toward the group's
// landing point. A group does nothing at all while player 0 is farther than 1000 from its centre. Random
// values come from the game generator (StageRandomUnit), never the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpritePool;
struct SpriteTask;
struct Task;

// Group and piece modes.
enum : uint8_t {
    kCraterGroupSetup = 0,
    kCraterGroupWaiting = 1,
    kCraterGroupLaunch = 2,
    kCraterGroupEnding = 3
};
enum : uint8_t { kCraterPieceSetup = 0, kCraterPieceStanding = 1, kCraterPieceFlying = 2 };
// The group's flag bits: a piece was stood on in the last frame; the burst (the pieces must fly).
inline constexpr uint16_t kCraterStoodOn = 0x100, kCraterBurst = 0x200;
// The shared centre of both groups and the frames of standing that fire the burst.
inline constexpr VECTOR kCraterCentre{-573.0f, 1134.0f, 0.0f};
inline constexpr int32_t kCraterStandFrames = 21;
inline constexpr VECTOR kCraterLandingA{-931.0f, 856.0f, -933.0f};
inline constexpr VECTOR kCraterLandingB{-800.0f, 1120.0f, -125.0f};

// One vent of a group: position, start phase and running counter.
struct CraterVent {
    VECTOR position;
    int16_t startPhase;
    int16_t counter;
};

// The two groups' tasks (level 3, TaskWork), made by act 0's set-up.
void CreateCraterLaunchTasks();
void CraterGroupAExec(Task* task);
void CraterGroupBExec(Task* task);
// A group's piece (child task; its object in user1, its flight angle in value, its land record in user0)
// with its draw; the destructor is FreeObjectLand.
void CraterPieceExec(Task* task);
void DrawCraterPiece(Task* task);
// Each vent's counter advances; ten puffs at the start of every 102-frame cycle.
void UpdateCraterVents(int32_t count, CraterVent* vents);
void CreateVentPuff(const VECTOR* position, const VECTOR* velocity, float size);
void VentPuffUpdate(SpriteTask* sprite, SpritePool* pool);
// Sixteen rocks from each vent, fanned away from the camera.
void ThrowCraterRocks(const CraterVent* vents, int32_t count);
Task* CreateFlyingRock(const VECTOR* position, const VECTOR* velocity, float size);
void FlyingRockExec(Task* task);
// Launch player 0 toward the point at 5 units per frame horizontally: the ballistic rule reaches it on
// the arc of its gravity; the capped rule keeps the rise within the character's top speed when the point
// lies below.
void LaunchPlayerCapped(float x, float y, float z);
void LaunchPlayerBallistic(float x, float y, float z);

// The vents of a group (0 A, 1 B) and their count, for tests.
const CraterVent* GetCraterVents(int32_t group, int32_t* count);
