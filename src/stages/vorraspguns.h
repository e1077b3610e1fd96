// Level 6's hanging gun ("CANNON_H2", upside down under a deck: it shells the flagged targets of the link
// registry and is destroyed by a rocket at its barrel, which moves the stage to the next act), the
// mortar ("CANNON_M", lobbing shells at the nearest player), the two spitters ("CANNON_S2", "CANNON_S1",
// sweeping across and spitting burning blobs onto the deck), the act-change tasks a destroyed heavy gun
// starts, the linked shells' landing routine, the burning blobs, and what the level's guns share: the
// frame timer, the recoil spring, the rocket test and the ballistic solutions. Game thread only; the
// spitters' chances and the blobs' spins draw on the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct LinkEntry;

// The guns' 16-bit frame timer (the work's userWord), cleared on every mode change.
uint16_t& GunTimer(TaskWork* work);
void SetGunMode(TaskWork* work, uint8_t mode);
// Where the guns keep their words: the fourth work record.
float& GunWordF(Task* task, int32_t n);
int32_t& GunWordI(Task* task, int32_t n);

// The recoil spring: acceleration -offset x kPositive when the offset is positive, else -offset x
// kNegative; velocity := (velocity + acceleration) x damping; offset += velocity.
void StepRecoil(float* offset, float* velocity, float kPositive, float kNegative, float damping);
// The barrel spring of the small guns: velocity := (velocity - offset x 0.3) x 0.95; below 0 the offset
// becomes 0 and the velocity bounces back at 0.65.
void StepBarrelSpring(float* offset, float* velocity);

// Every live rocket of the rocket slots gets its explode bit.
void ExplodeAllRockets();
// The rocket test of a heavy gun: a live rocket closer than `bodyRadius` to the body only explodes (an
// explosion sprite of size 2 at it); otherwise one whose foot on the barrel segment a-b lies on it and is
// nearer than `destroyWithin` destroys the gun (1 returned), and one from there up to `explodeUpTo`
// explodes.
int32_t TestRocketsAtBarrel(const VECTOR* body, float bodyRadius, const VECTOR* a, const VECTOR* b,
                            float destroyWithin, float explodeUpTo);

// Ballistic solutions (16-bit pitch and yaw). The hanging gun's (horizontal speed 10, gravity 0.1)
// always succeeds; the mortar's (3.9, 0.27) reports 0 when its pitch had to be held at 0x4AAA. A target
// at the origin's x and z gives a still shot (velocity 0).
int32_t SolveShotH2(const VECTOR* origin, const VECTOR* target, VECTOR* velocity, int32_t* pitch,
                    int32_t* yaw);
int32_t SolveShotMortar(const VECTOR* origin, const VECTOR* target, VECTOR* velocity, int32_t* pitch,
                        int32_t* yaw);

// Hanging gun modes.
enum : uint8_t {
    kH2Closed = 0,
    kH2Opening = 1,
    kH2Searching = 2,
    kH2Aiming = 4,
    kH2Waiting = 5,
    kH2Firing = 6,
    kH2Cooling = 7,
    kH2Destroyed = 8,
};
inline constexpr float kH2RocketDestroy = 50.0f, kH2RocketExplode = 80.0f, kH2BodyRadius = 300.0f;
inline constexpr float kH2Drop = 180.0f;
inline constexpr int32_t kActAdvanceDelay = 60;
void LoadCannonH2(Task* task);
void CannonH2Exec(Task* task);
void DrawCannonH2(Task* task);
void CannonH2Destroy(Task* task);
// The barrel segment's ends (0, 0, 0) and (0, 15, 360) in the hanging gun's barrel frame.
void CannonH2Barrel(Task* task, VECTOR* a, VECTOR* b);

// Mortar modes.
enum : uint8_t {
    kMortarIdle = 0,
    kMortarOpening = 1,
    kMortarReady = 2,
    kMortarTracking = 3,
    kMortarFiring = 4,
    kMortarDestroyed = 5,
    kMortarReturning = 6,
    kMortarClosing = 7,
};
inline constexpr float kMortarBand = 30.0f, kMortarReach = 336.0f, kMortarWake = 280.0f;
inline constexpr int32_t kMortarRestPitch = 0x3C71;
void LoadCannonM(Task* task);
void CannonMExec(Task* task);
void DrawCannonM(Task* task);

// Spitter modes.
enum : uint8_t {
    kSpitterIdle = 0,
    kSpitterOpening = 1,
    kSpitterTurning = 2,
    kSpitterSweeping = 3,
    kSpitterReturning = 4,
    kSpitterClosing = 5,
    kSpitterResting = 6,
    kSpitterDestroyed = 7,
};
// Beyond this off its facing a spitter does not wake.
inline constexpr int32_t kSpitterFacing = 0x1FFF;
void LoadCannonS2(Task* task);
void LoadCannonS1(Task* task);
void CannonSpitterExec(Task* task);
void DrawCannonS2(Task* task);
void DrawCannonS1(Task* task);

// Adds a blob flying from `from` down to `to` (creating the blob task first): 1, or 0 when the task or
// the record cannot be had.
int32_t AddBurningBlob(const VECTOR* from, const VECTOR* to);
int32_t CountBurningBlobs();
void BurningBlobExec(Task* task);

// The act-change tasks: after 60 frames the stage goes on in act 1. The voice one (the hanging gun's)
// also says its line; the other (the deck cannon's) gives up on a frame in which player 0 is dying.
Task* CreateActAdvanceTaskVoice();
Task* CreateActAdvanceTask();
void ActAdvanceTaskVoice(Task* task);
void ActAdvanceTask(Task* task);

// The linked shells' landing routine: the target entry's own routine (when it has one), then the nearest
// player is thrown off a flagged target.
void ShellLandingCallback(LinkEntry* entry, const VECTOR* position, const VECTOR* velocity);
