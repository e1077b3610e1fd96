// The rocket ride: a rocket that rises out of its launcher and hangs there until a player walks up to
// its grip, plays a short grip animation and takes off with the player hanging below, horizontally
// towards the launcher's target point or straight up. The player lets go with the jump button (after a
// short delay) or is let go at the end of the run; the empty rocket flies on and vanishes. Also the table
// of the stage's horizontal rides (10 slots, emptied at stage start) and the rocket smoke.
//
// The ride keeps its launcher's Task and TaskWork and ends when the launcher's record no longer matches
// (the launcher was freed) or the launcher ranged out. Smoke frames and angles come from the game
// generator (host::rand). Game thread only; no clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct ACTION;
struct SpriteTask;
struct Task;
struct TaskWork;

// Ride modes (TaskWork mode byte).
enum : uint8_t {
    kRocketSetUp = 0,
    kRocketRising = 1,
    kRocketWaiting = 2,
    kRocketMovingIn = 3,
    kRocketGripping = 4,
    kRocketFlying = 5,
    kRocketReleased = 6,
    kRocketEnding = 7,
    kRocketAborted = 8,
};
// Ride bits (TaskWork fourth byte).
enum : uint8_t {
    RocketReleaseAllowed = 0x04,
    RocketAbort = 0x08, // set from outside: a flying ride lets its rider go and ends
    RocketUpright = 0x10,
    RocketLaunched = 0x20,
};
// Launcher bits (the launcher's TaskWork fourth byte) that the ride reads and writes.
enum : uint8_t {
    RocketLauncherNoLand = 0x02,
    RocketLauncherTookOff = 0x04, // set by the ride at take-off: the launcher closes
    RocketLauncherGone = 0x08,    // the launcher ranged out: its ride ends
};
inline constexpr int32_t kRocketSlotCount = 10;
inline constexpr uint8_t kRocketNoSlot = 0xFF;

// What a launcher hands its new ride.
struct RocketLaunch {
    ACTION* action = nullptr; // the rocket's model and motion (node 3 is the grip)
    float frame = 0.0f;       // the action's start frame
    VECTOR position = {};
    VECTOR target = {};
    int32_t yaw = 0;   // Y angle
    int32_t pitch = 0; // Z angle
    bool upright = false;
    float liftFrames = 0.0f; // frames the rocket rises
    float distanceSq = 0.0f; // squared horizontal distance from launcher to target
};

// Creates the ride (level 3, all four work records) for the launcher task; null when no task is free.
// The lift speed makes the grip end 8 above where it started over the lift frames. Horizontal rides are
// entered in the slot table.
Task* CreateRocketRide(Task* launcher, const RocketLaunch& launch);

// Exec of a new ride (modes 0 to 2); later modes install their own.
void RocketRideExec(Task* task);

// The grip point relative to the rocket's position: node 3 of the action at the frame, turned by the
// ride's Y angle, then its Z angle.
void RocketGripPoint(const TaskWork* ride, const ACTION* action, float frame, VECTOR* out);

// The slot table: empties the 10 slots (the stage set-up); stores the ride in the first empty slot and
// its index in the ride's second mode byte and returns 1, or 0 when all are taken (the ride then runs
// without one).
void ClearRocketSlots();
int32_t RegisterRocketSlot(TaskWork* ride);
// The ride's TaskWork in slot n, or null.
TaskWork* GetRocketSlot(int32_t n);

// The rocket's smoke puff: a smoke sprite at the point with the velocity, scale size x 0.15, a random
// start frame and angle; null when the sprite pool is full.
SpriteTask* CreateRocketSmoke(const VECTOR* point, const VECTOR* velocity, float size);
