// The BREMMOCK boss task: the four-legged walking machine with its turret (mortar, flame-thrower and
// cockpit). It walks up and down the yard along z, attacks (bremmockattacks.h), and stamps with one to
// three legs (bremmocklegs.h) whose feet then glow and can be destroyed; with every stamping leg
// destroyed it sinks to its knees and its cockpit can be hit once. Five cockpit hits defeat it and the
// stage clears. Its twenty body points and collision spheres follow the body's pose every frame.
//
// Modes are requested through BossState and taken at the end of the dispatch. Angles are 16-bit units in
// 32-bit words. Random numbers come from the game generator; nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

struct Task;
struct TaskWork;

inline constexpr int32_t kBremmockPoints = 20;
inline constexpr int32_t kBremmockLegs = 4;
inline constexpr float kBremmockStartHitPoints = 5.0f;
inline constexpr float kBremmockGravity = 0.027222222f;

// Boss modes (the TaskWork mode byte).
enum : uint8_t {
    kBremmockModeSetUp = 0,
    kBremmockModeIntro = 1,
    kBremmockModeDecide = 2,
    kBremmockModeIdle = 3,
    kBremmockModeJump = 4,
    kBremmockModeMortar = 5,
    kBremmockModeFlame = 6,
    kBremmockModeBombs = 7,
    kBremmockModeStomp = 8,
    kBremmockModeDefeat = 9,
};
// The sub-mode a mode starts in.
inline constexpr uint8_t kBremmockFirstStep = 0;
// The sub-mode of a mode's exit step: a mode's last step sets it, and the mode routine runs its leaving
// code (the next mode's request) in it on the following frame.
inline constexpr uint8_t kBremmockExitStep = 255;

// The stomp's steps (the TaskWork sub-mode byte): legs are selected and glow in turn, one lifts and
// stamps; once no leg is left to strike the machine sinks, opens its cockpit and rises.
enum : uint8_t {
    kBremmockStompSelect = 0,
    kBremmockStompPick = 1,
    kBremmockStompLift = 2,
    kBremmockStompLifted = 3,
    kBremmockStompHold = 4,
    kBremmockStompLower = 5,
    kBremmockStompLanded = 6,
    kBremmockStompWait = 7,
    kBremmockStompDown = 8,
    kBremmockStompSinking = 9,
    kBremmockStompOpen = 10,
    kBremmockStompRise = 11,
    kBremmockStompRising = 12,
};

// The steps of the decision and of the defeat (the attacks' steps are in bremmockattacks.h).
enum : uint8_t {
    kBremmockDecideStart = 0,
    kBremmockDecideWait = 1,
    kBremmockDecideAttack = 2,
    kBremmockDecideWalkStart = 3,
    kBremmockDecideWalk = 4,
};
enum : uint8_t {
    kBremmockDefeatStart = 0,
    kBremmockDefeatAwaitLanding = 1,
    kBremmockDefeatStop = 2,
    kBremmockDefeatClear = 3,
    kBremmockDefeatDone = 4,
};

// Walk states.
enum : uint8_t { BremmockWalkIdle = 0, BremmockWalkStart = 1, BremmockWalkLowZ = 2, BremmockWalkHighZ = 3 };
// Leg states.
enum : uint8_t {
    BremmockLegNone = 0,
    BremmockLegGlowing = 1,
    BremmockLegSelected = 2,
    BremmockLegDestroyed = 3
};

// Motions of the body.
enum : uint16_t {
    BremmockMotionStand = 0,
    BremmockMotionWalkLowZ = 1,
    BremmockMotionWalkHighZ = 2,
    BremmockMotionJump = 5,
    BremmockMotionSink0 = 6,
    BremmockMotionRise0 = 7,
    BremmockMotionSink1 = 8,
    BremmockMotionRise1 = 9,
};
inline constexpr int32_t kBremmockMotions = 10;

// Collision spheres (and the body points they sit at).
enum : int32_t {
    BremmockSphereBody = 0,
    BremmockSphereCockpit = 1,
    BremmockSphereFeet = 2,      // 2 + leg
    BremmockSphereLowerLegs = 6, // 6 + leg
    BremmockSphereShins = 10,    // 10 + leg
    BremmockSphereHips = 14,     // 14 + leg
    BremmockSphereCannons = 18,  // 18 and 19
};

// The boss's record (TaskWork user0, game heap): the motion controller first.
struct BremmockWork {
    MotionCtrl ctrl;
    int32_t turretYaw;
    int32_t turretYawTarget;
    int32_t mortarPitch;
    int32_t mortarPitchTarget;
    float mortarSpeed;
    int32_t swingTimerA, swingTimerB;
    int32_t flamePitch;
    int32_t flamePitchTarget;
    uint8_t yawSwings, pitchSwings;
    VECTOR jumpVelocity;
    VECTOR target;
    float walkSpeed; // frames per frame of the walk motion: 0.7, 1.1 or 1.5
    uint8_t walkState;
    uint8_t jumpKind;  // 0 throughout: the jump lands at the far end of the yard
    uint8_t walkSwing; // 1 while a walk started by the stomp mode is under way
    float swingZ;
    uint8_t legs[kBremmockLegs]; // BremmockLeg* states
    float hitPoints;
    // The boss's own bookkeeping.
    int32_t generalWord; // the mode routine's counter or shots left (its timer is the TaskWork's user1)
    VECTOR points[kBremmockPoints];
    uint8_t hitFlag, knockedDown, bombsDropped, walkCounter;
    uint8_t side;      // knock-down side 0 or 1
    int32_t pickedLeg; // the leg being stamped, or the last one picked
    int32_t stompCount;
    int32_t traceWord; // the legs as decimal digits: legs 0 to 3 give L0 x 1000 + L1 x 100 + L2 x 10 + L3
};

// The boss task (level 1); null when no task could be had. Its record is made by its first frame (mode 0).
Task* BremmockBossCreate();
void BremmockBossExec(Task* task);
void BremmockBossDisplay(Task* task);
void BremmockBossDestroy(Task* task);
// The live boss task and its record, or null.
Task* GetBremmockBoss();
BremmockWork* GetBremmockWork(const Task* task);

// Body point n (0 to 19) of the live boss; a still zero point when there is none.
const VECTOR* BremmockPoint(int32_t n);

// Asks the boss for mode m through BossState (only when its mode differs).
void BremmockRequestMode(uint8_t m);

// The stomp count for the hit points: 1 above 3, 2 with 2 or 3, 3 with 0 or 1.
int32_t BremmockStompCount(float hitPoints);
// The walk speed for the hit points: 1.5 with 0 or 1, 1.1 with 2 or 3, else 0.7.
float BremmockWalkSpeed(float hitPoints);

// Shared steps the attack modes use.
// The turret yaw target := the bearing of player 1 from `from` relative to the heading.
int32_t BremmockBearingYaw(const TaskWork* boss, const VECTOR& from);
// The muzzle at `offset` in the turret's space (turned by `yaw` about point 0).
VECTOR BremmockMuzzle(const TaskWork* boss, const VECTOR& offset, int32_t yaw);
// Horizontal distance from the boss (its position) to player 1; large without player 1.
float BremmockPlayerDistance(const TaskWork* boss);
// Eases an angle toward its target by `rate` of the wrapped difference.
int32_t BremmockEase(int32_t angle, int32_t target, float rate);
