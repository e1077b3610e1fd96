// Level 6's deck cannons: "CANNON_H", a large gun that shells the deck in fan-shaped salvos of three
// until a rocket hits its barrel, which destroys it and starts the change to the next act; "CANNON_S",
// a launch cannon that swallows the players, sways and shoots them upward; and "CANNON_B", small cannons
// that rise from the deck when a script of the link registry wakes them, aim at numbered targets and
// fire harmless shells whose landing can throw the nearest player off the target. Also the step routine
// of those scripts and the four scripts. Game thread only; the salvo's direction draws on the game's
// generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The deck guns' ballistic solution (gravity 0.1): the velocity for a horizontal speed, the pitch
// (-atan2 of the rise over the run, 16-bit units) and the yaw. A target at the origin's x and z gives a
// still shot.
void SolveDeckShot(const VECTOR* origin, const VECTOR* target, float speed, VECTOR* velocity, int32_t* pitch,
                   int32_t* yaw);

// CANNON_H.
enum : uint8_t {
    kCannonHClosed = 0,
    kCannonHOpening = 1,
    kCannonHChoosing = 2,
    kCannonHAiming = 3,
    kCannonHFiring = 4,
    kCannonHCooling = 5,
    kCannonHDestroyed = 6,
};
inline constexpr float kCannonHFirst = 600.0f, kCannonHNext = 100.0f;
inline constexpr int32_t kCannonHSectors = 5;
inline constexpr float kCannonHBody = 300.0f, kCannonHBarrelReach = 70.0f, kCannonHWake = 1000.0f;
void LoadCannonH(Task* task);
void CannonHExec(Task* task);
void DrawCannonH(Task* task);
// The barrel segment's ends (0, 0, 0) and (0, 15, 360) in the barrel's frame.
void CannonHBarrel(Task* task, VECTOR* a, VECTOR* b);

// CANNON_S.
enum : uint8_t {
    kCannonSWaiting = 0,
    kCannonSLoading = 1,
    kCannonSSeating = 2,
    kCannonSSwaying = 3,
    kCannonSLaunching = 4,
    kCannonSDone = 5,
};
inline constexpr int32_t kCannonSBoarding = 60, kCannonSSwayEnd = 54;
inline constexpr float kCannonSDash = 6.0f;
void LoadCannonS(Task* task);
void CannonSExec(Task* task);
void DrawCannonS(Task* task);

// CANNON_B.
enum : uint8_t {
    kCannonBHidden = 0,
    kCannonBRising = 1,
    kCannonBReady = 2,
    kCannonBAiming = 3,
    kCannonBLowering = 4,
};
// Its barrel record (the work's user1).
struct CannonBarrel {
    int32_t yaw, pitch;
    float offset, velocity;
};
void LoadCannonB(Task* task);
void CannonBExec(Task* task);
void DrawCannonB(Task* task);

// A step of the cannon scripts: kind 0 end, 1 wake, 2 fire at a target, 3 lower.
struct CannonStep {
    int32_t kind, cannon, target;
};
enum : int32_t {
    CannonStepEnd = 0,
    CannonStepWake = 1,
    CannonStepFire = 2,
    CannonStepLower = 3,
    CannonStepUnknown = 4
};
int32_t CannonStepRoutine(const void* steps, int32_t step, int32_t* keep);
// The script that the cannon with this id starts (1, 6, 7 or 8), or null.
const CannonStep* CannonScript(int32_t id);
