// The player control interface: how objects, enemies, stages, bosses and cutscenes act on a player by
// its number (0 to 7). Four kinds of calls: action requests (a request code the character answers on its
// next frame), direct setters of velocity, position, angles and push, automatic-control and look-at
// commands written into the player's CharExtWork, and queries. Also the timed item effects, the
// suspend/resume of a player task and the per-character carry type.
//
// Every call checks the slot: a number outside 0..7 or an empty slot is ignored (setters) or answers its
// "nothing" value (queries). Angles given by callers are y angles a; the player's heading
// becomes 0x4000 - a. Game thread only; nothing reads the clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct PathRecord;

// Request codes written into the TaskWork's request byte (subMode) with kTaskWorkRequestPending.
enum : int32_t {
    PREQ_TOW = 1,
    PREQ_PATH_RUN = 1, // the same code: the characters answer it with their path action
    PREQ_2 = 2,
    PREQ_BOUNCE = 3,
    PREQ_SPRING_UP = 4,
    PREQ_DASH = 5,
    PREQ_TRAMPOLINE = 6,
    PREQ_TRAMPOLINE2 = 7,
    PREQ_TRAMPOLINE3 = 8,
    PREQ_STAND_POSE2 = 9,
    PREQ_STAND_POSE3 = 10,
    PREQ_WIND_PUSH = 11,
    PREQ_STOP = 12,
    PREQ_HURT_STOP = 13,
    PREQ_14 = 14,
    PREQ_15 = 15,
    PREQ_WIN_POSE = 19,
    PREQ_RELEASE = 24,
    PREQ_LAUNCH = 25,
    PREQ_ON_PATH = 26,
    PREQ_RIDE = 28,
    PREQ_PATH_HELD = 29,
    PREQ_GRAB_HIGH = 30,
    PREQ_PUT_ON_PATH = 31,
    PREQ_GRAB = 32,
    PREQ_KNOCK_BACK = 35,
    PREQ_CARRY = 37,
    PREQ_DROWN = 39,
    PREQ_TRANSFORM = 46,
    PREQ_47 = 47,
    PREQ_DIE = 50,
};
// The request byte once a character dropped a request without answering it.
inline constexpr uint8_t kNoPlayerRequest = 0;

// Action requests. Each writes the code and the pending flag; the last request of a frame wins.
// ForcePlayerAction itself is declared in player.h.
void BouncePlayer(int32_t n, float x, float y, float z);
// Type 3 sends PREQ_TRAMPOLINE3, type 2 PREQ_TRAMPOLINE2, any other PREQ_TRAMPOLINE.
void BouncePlayerType(int32_t n, int32_t type, float x, float y, float z);
// The trampoline's press: type 3 sends PREQ_STAND_POSE3 (10), type 2 PREQ_STAND_POSE2 (9), any other
// PREQ_STOP (12).
void ForcePlayerTrampolineAction(int32_t n, int32_t type);
// Launched upward in its own frame: localSpeed (0, speed, 0), the angles, no input for `frames`.
void SpringPlayerUp(int32_t n, float speed, int32_t ax, int32_t ay, int32_t az, int32_t frames);
// Turned along the direction (x and z) and sent along it at the speed.
void DashPlayer(int32_t n, float speed, const VECTOR* direction);
void LaunchPlayer(int32_t n, const VECTOR* localSpeed, const ANGLE3* angles, int32_t frames);
void ForcePlayerPush(int32_t n, float x, float y, float z);
// Type 3 sends PREQ_STAND_POSE3, type 2 PREQ_STAND_POSE2, any other PREQ_STOP.
void SetPlayerStandPose(int32_t n, int32_t type);
void SetPlayerCartRide(int32_t n, float x, float y, float z);
// Faces against the velocity's horizontal direction, then takes the velocity.
void PlayerForceKnockBack(int32_t n, float x, float y, float z);
// The task goes into the request parameter.
void ForcePlayerAction37(int32_t n, Task* task);
// Path actions: the path goes into the request parameter. SetPlayerOnPath (26) starts from the path
// position nearest to the player; PlayerSetHeldBy (29) and PutPlayerOnPath (31) from point `point`
// (the distance unchanged, and 0 returned, when the point is not below the count; else 1), the latter
// also turning the player to the angles. Nothing without the player.
void SetPlayerOnPath(int32_t n, const PathRecord* path);
// The path action (1) from the path's start, with 5 added to the forward speed (wind streams).
void ForcePlayerAction1(int32_t n, const PathRecord* path);
int32_t PlayerSetHeldBy(int32_t n, const PathRecord* path, int32_t point);
int32_t PutPlayerOnPath(int32_t n, const PathRecord* path, int32_t point, int32_t ax, int32_t ay, int32_t az);
// Nothing (and the holding bit 0x0800 returned) while the player holds something; else heldObject := the
// object, the request is sent and 0 returned. PlayerGrabBar also switches the free camera off first.
int32_t PlayerGrabPole(int32_t n, Task* object);
int32_t PlayerGrabBar(int32_t n, Task* object);

// Setters.
// World velocity := (x, y, z); localSpeed := it in the player's frame, x and z within +-0.001 made 0.
void SetPlayerVelocity(int32_t n, float x, float y, float z);
void SetPlayerSpeedAndAngle(int32_t n, const VECTOR* localSpeed, const ANGLE3* angles, int32_t frames);
void SetPlayerAngle(int32_t n, int32_t x, int32_t y, int32_t z);
// Angles from a direction; a degenerate direction gives angle 0 where a term has no value.
void SetPlayerAngleFromVector(int32_t n, float a, float b, float c);
// SetPlayerPush (player.h) divided by the gravity parameter (a zero gravity leaves the push unchanged).
void SetPlayerPushByWeight(int32_t n, float x, float y, float z);
// Also rewrites the latest history entry so that followers see the jump.
void SetPlayerPosition(int32_t n, float x, float y, float z);
void DropPlayerHeldObject(int32_t n);
// The act change's reset of player n: its hurt flag (0x4) cleared, its short timer (userWord) 1, its
// horizontal velocity 0 and its pad's vibration stopped. Called by level masters that change acts.
void ResetPlayerForAct(int32_t n);
void EndPlayerHurt(int32_t n);

// Automatic control and look-at (CharExtWork commands; ClearPlayerLookAt is in player.h).
void SetPlayerAutoMove(int32_t n, float x, float z);
void HoldPlayer(int32_t n);
void SetPlayerHeading(int32_t n, int32_t y);
void EndPlayerAutoControl(int32_t n);
void SetPlayerLookAtObject(int32_t n, Task* task, const VECTOR* offset);
void SetPlayerLookAtPoint(int32_t n, const VECTOR* point);
void SetPlayerLookAngles(int32_t n, const ANGLE3* angles);
// A look that a timer task ends after frames + 1 frames (it then clears the look).
void SetPlayerLookAtObjectTimed(int32_t n, Task* task, int32_t frames);
void SetPlayerLookAtPointTimed(int32_t n, const VECTOR* point, int32_t frames);

// Queries (GetPlayerWork, GetPlayerCharacter, GetPlayerHistory, IsPlayerInSphere and
// FindCounterpartPlayer are in player.h).
Task* GetPlayerTask(int32_t n);
// The character id when the task is one of the player tasks, else -1 (also for null).
int32_t GetPlayerTaskCharacter(const Task* task);
int32_t CountPlayerTasks();
// The nearest player's number; the lowest number wins ties; 0 when there is none.
int32_t GetNearestPlayer(const VECTOR* point);
// 1 x (player 0 attached to the object) + 2 x (player 1 attached to it).
int32_t GetPlayersAttachedTo(const Task* object);
// Player 0 only: 1 within the radius horizontally and the half height vertically.
int32_t IsPlayerInCylinder(const VECTOR* point, float radius, float halfHeight);
// 1 and the forward speed while the player is on the ground, else 0.
int32_t GetPlayerGroundSpeed(int32_t n, float* out);
// 1 when the player is on land ground and stands on the object's land.
int32_t IsPlayerStandingOn(int32_t n, const Task* task);

// Suspend takes the player task's exec and display away (it neither runs nor draws); resume puts them back.
// Callers pair the two.
void SuspendPlayerTask(int32_t n);
void ResumePlayerTask(int32_t n);

// The carry type stored under player n's character; on the garden levels 39 to 41 only 5, 10 and 11 read
// as themselves, any other value as 0.
void SetPlayerCarryType(int32_t n, int32_t value);
int32_t GetPlayerCarryType(int32_t n);

// Items. A number above 7 counts as 0.
// Doubles runAccel, runTopSpeed and frictionX for 600 frames; a second one while it runs restarts the
// count instead of doubling again. An empty slot counts as 0.
void StartPlayerSpeedUp(int32_t n);
void GivePlayerShieldA(int32_t n);
void GivePlayerShieldB(int32_t n);
void GivePlayerInvincibility(int32_t n);
// Keeps the invincible bit set for 120 frames, then clears it.
void StartPlayerBlinkInvincibility(int32_t n);
