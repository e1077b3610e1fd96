// Level 12 act 2's closing fight, "E Q411": a standing robot whose turret turns toward player 0 and whose
// eight pods push homing missiles out of their hatches and launch them (at most eight alive). A pod is
// destroyed by the lock-on shot that hit its target while it faced the player; each takes half a point
// of the robot's four. The eighth sets them to 0, and the scripted defeat (an orbit of the camera, rays,
// blasts, the wreck) ends in the stage clear. Randomness from the game's generator; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kQ411Pods = 8;
inline constexpr int32_t kQ411MaxMissiles = 8;
inline constexpr float kQ411HitPoints = 4.0f, kQ411PodDamage = 0.5f;
inline constexpr VECTOR kQ411ArenaCentre{0.0f, 0.0f, -3600.0f};
inline constexpr float kQ411ArenaLow = 150.0f, kQ411ArenaHigh = 300.0f;

enum : int32_t { Q411Intro = 0, Q411Fight = 1, Q411Defeat = 2 };
// Every mode starts at sub-mode 0 and ends with its last step, -1 (a signed byte).
inline constexpr int32_t kQ411SubFirst = 0, kQ411SubLast = -1;
// Sub-modes of the intro and of the defeat.
enum Q411IntroSub : int32_t { kQ411IntroStart = 0, kQ411IntroWaitPlayer = 1, kQ411IntroOrbit = 2 };
enum Q411DefeatSub : int32_t {
    kQ411DefeatStart = 0,
    kQ411DefeatWait = 1,
    kQ411DefeatBlasts = 2,
    kQ411DefeatWreck = 3
};
enum : int32_t {
    PodIdle = 0,
    PodArming = 1,
    PodPushing = 2,
    PodLaunching = 3,
    PodRecoil = 4,
    PodDestroyed = 5
};

struct Q411PodTargetWork {
    int32_t state;
    Task* target;
    Task* missile;
    float hatch;
    VECTOR missilePosition;
    VECTOR outward;
    VECTOR tip;
    VECTOR base;
    float recoil;
    float recoilSpeed;
};

struct Q411Bob {
    float offset;
    int32_t phase;
};

// The robot's block (kept in its TaskWork user0; from the game heap).
struct Q411Block {
    float hitPoints;
    int32_t frameCounter;
    uint32_t flags; // bit 0: the body destroyed
    int32_t previousMode, requestedMode;
    int32_t turretAngle;
    int32_t partAngles[3];
    int32_t turretSpeed;
    int32_t aimAngle;
    float aimLead;
    VECTOR aimPoint;
    Q411Bob bobs[6];
    Q411PodTargetWork pods[kQ411Pods];
    int32_t explosionTimer;
    VECTOR explosionCentre;
    Task* counter; // the hit-point display
};

// The object-list routine, and the robot's routines.
void Q411Exec(Task* task);
void Q411Init(Task* task);
void Q411Main(Task* task);
void Q411Display(Task* task);
void Q411Destructor(Task* task);
void Q411ModeIntro(Task* task);
void Q411ModeFight(Task* task);
void Q411ModeDefeat(Task* task);
// The robot's block, or null.
Q411Block* GetQ411Block(const Task* task);
// One pass of the pods (targets, hits, facing, missiles); called by the fight mode.
void Q411UpdatePods(Task* task);

// The missiles, the wreck, the rays and the defeat's orbit camera.
Task* CreateQ411Missile(const VECTOR* podMissilePosition, const VECTOR* podDirection);
void LaunchQ411Missile(Task* missile);
void CreateQ411Wreck(const VECTOR* position, int32_t angle);
void CreateQ411LightRay(const VECTOR* position, float value);
void SetOrbitCameraAround(const VECTOR* point, int32_t startAngle, int32_t frames);
