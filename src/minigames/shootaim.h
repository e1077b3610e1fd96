// Aiming in the shooting game: the screen cursor ("TARGET"; the plane creates it too) that the stick moves
// while it steers the plane, the lock table of six targets with their lock markers, the fire control the
// plane runs each flight frame, and the two kinds of shot (five-shot straight bursts toward the target
// under the cursor; homing shots at every locked target when a long hold is released) with their trails.
//
// A locked target is marked by a lock marker task that follows it; a target with a marker is never picked
// again. The marker takes over the target's destructor so that it goes with the target, and its own
// destructor gives the target's destructor back and frees the lock slot.
//
// Determinism: game state and pads only. Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum ShootCursorMode : uint8_t { kShootCursorStart = 0, kShootCursorRunning = 1 };
enum ShootMarkerMode : uint8_t { kShootMarkerHeld = 1, kShootMarkerGrowing = 2, kShootMarkerLost = 4 };
enum ShootShotMode : uint8_t {
    kShootShotStart = 0,
    kShootShotHoming = 1,
    kShootShotStraight = 2,
    kShootShotEnd = 3
};

inline constexpr uint8_t kShootStraightSlot = 255;
inline constexpr int32_t kShootLockHoldFrames = 30;

// The cursor's object-list loader and exec (task flags 2, level 6).
void ShootCursorExec(Task* task);
// An attack button held: holdFrames + 1, and 1 when the count before was above 30; else 0.
int32_t ShootLockHoldCount();
// The plane's two fire steps, each flight frame: the release of a long hold fires homing shots at the
// locked targets; a press starts a burst of five straight shots, one every fourth frame.
void ShootFireLocked(Task* plane);
void ShootFirePress(Task* plane);
// The target under the cursor (kinds 2 then 3 registered this frame, within 3000 of player 1, in front of
// the camera, projected within 32 pixels of the cursor; the nearest), or null.
Task* ShootPickTarget(Task* cursor);
// Adds at most one lock (targets within 5000); plays sound 722 when it does.
void ShootMultiLock(Task* cursor);
// 1 when the task is in the lock table.
int32_t ShootIsLocked(const Task* task);
// 1 when the task carries a lock marker.
int32_t ShootHasLockMarker(const Task* task);
// Frees the target's lock marker (its destructor given back), when it has one.
void ShootDetachLock(Task* target);
// Empties the lock table.
void ShootClearLocks();
// The shot's exec.
void ShootShotExec(Task* task);
