// Level 3's traps and props: "O BARREL" (a fuse lit by a player within 30 burns for the first parameter
// + 600 frames, then the barrel bursts into five pieces and a blast sphere growing from 5 to 35, and is
// gone for the act), "O PIT" (two lids that shake under a standing player for the first parameter + 31
// frames and then swing open; a third parameter above 0 draws a twin turned round for the mirrors),
// "O RQ RING" (a spinning ring of the mirror hall, collected on touch), "O SHUTTER" (the ride act's gate:
// it rises when player 1 comes within 80, or with a negative first parameter only while player 1 rides,
// closing when the ride ends) and "O MONITOR" (a scrolling screen with a swaying speaker). Barrel and
// ring are seen in the mirrors. Uses the game generator (sparks, pieces, the pit's shake), never the
// clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The barrel's modes.
enum : uint8_t {
    kBarrelSetup = 0,
    kBarrelWaiting = 1,
    kBarrelBurning = 2,
    kBarrelExploding = 4,
    kBarrelGone = 5
};
// The pit's modes.
enum : uint8_t { kPitSetup = 0, kPitArmed = 1, kPitShaking = 2, kPitOpen = 3 };
// The mirror-hall ring's modes.
enum : uint8_t { kHallRingSetup = 0, kHallRingSpinning = 1, kHallRingSparkle = 2, kHallRingGone = 3 };
// The gate shutter's modes and opening kinds.
enum : uint8_t {
    kShutterSetup = 0,
    kShutterNearClosed = 1,
    kShutterRideClosed = 2,
    kShutterOpening = 3,
    kShutterClosing = 4
};
enum : uint8_t { ShutterByProximity = 1, ShutterByRide = 2 };

// The fuse's hiss, held until the fuse burns down (the park's master stops it on leaving for the hall).
inline constexpr int32_t kFuseSound = 959;
// Player 1's action while riding a cart.
inline constexpr uint8_t kRidingAction = 18;

// "O BARREL": loader and exec; its display, the destructor that stops the hiss, the burning step, one
// fuse spark and the blast's growth.
void BarrelExec(Task* task);
void DrawBarrel(Task* task);
void StopFuseSound(Task* task);
void BurnBarrelFuse(Task* task);
void ThrowFuseSpark(Task* task);
void GrowBarrelBlast(Task* task);
// The frames the fuse has burnt, and the blast sphere's radius.
int32_t GetBarrelBurnt(const Task* task);
float GetBarrelBlastRadius(const Task* task);
// A piece of the burst barrel.
void BarrelPieceExec(Task* task);
void DrawBarrelPiece(Task* task);

// "O PIT": loader and exec (destructor FreePlatformLand), display, and the near flag (0x100 while a
// player is within 65.5).
void PitExec(Task* task);
void DrawPit(Task* task);
void UpdatePitNear(Task* task);
// The lids' angle (0 shut, 0x4000 open).
int32_t GetPitLidAngle(const Task* task);

// "O RQ RING": loader and exec, and its display.
void MirrorHallRingExec(Task* task);
void DrawMirrorHallRing(Task* task);

// "O SHUTTER": loader and exec (only on level 3 act 0), and its display.
void ShutterExec(Task* task);
void DrawShutter(Task* task);
// The gate's height above its bottom.
float GetShutterLift(const Task* task);

// "O MONITOR": loader and exec, the sway and scroll step, and its display.
void MonitorExec(Task* task);
void AnimateMonitor(Task* task);
void DrawMonitor(Task* task);
// The speaker's angle about x.
int32_t GetMonitorSpeakerAngle(const Task* task);
