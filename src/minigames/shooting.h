// The aerial shooting game's plane: in levels 36 and 37 player 1's task runs the biplane instead of the
// character. The plane keeps a player record (PlayerInit) but flies the act's recorded path, one point per
// frame, with the stick moving it inside a window around the path; it fires through shootaim.h, loses
// 0.5 hit points per accepted hit and, at none left, falls, crashes and ends the stage (KillPlayer).
//
// Determinism: game state and pads only. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

// The plane's task modes (the TaskWork mode byte).
enum ShootPlaneMode : uint8_t {
    kShootPlaneStart = 0,
    kShootPlaneFlight = 1,
    kShootPlaneHitBlink = 2,
    kShootPlaneHeld = 3,
    kShootPlaneFalling = 4,
    kShootPlaneCrashed = 5,
    kShootPlaneParked = 6,
    kShootPlaneGone = 7, // the player was killed; the stage end follows
};

// The motions of each model set.
enum ShootPlaneMotion : int32_t {
    kShootMotionFlight = 0,
    kShootMotionHit = 1,
    kShootMotionFalling = 2,
    kShootMotionCrashed = 3,
};

// Player 1's exec in levels 36 and 37 (installed by CreatePlayerTasks).
void ShootPlaneExec(Task* task);
// Draws the plane (skipped while drawing is suppressed).
void ShootPlaneDisplay(Task* task);
// The heading from path point `index` to point index + 2 (point 0 past the end; an index at or past the
// end counts as 0) with the roll, written to the work's angles.
void ShootPathHeading(int32_t index, TaskWork* work, int32_t roll);
