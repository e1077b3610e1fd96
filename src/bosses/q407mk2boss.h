// The Q-407 mk2 boss of level 25: one task hovering over the ship's deck, circling player 1 and running
// one handler per mode: the intro orbit, the hover with its attack decisions, the dash and the warp
// away from a lock-on, the counter-swat, the fan of homing shots, the laser strike (the only window in
// which a hit counts), one or seven charged bombs, the damage reaction and the defeat. Four hits defeat
// it. Its projectiles are q407mk2shots.h, its small effects q407mk2effects.h, its camera
// q407mk2camera.h. Random numbers come from the game generator; nothing reads the clock. Game thread
// only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

struct Task;

// Boss flags.
enum : uint32_t {
    Q407Mk2Lean = 0x01,
    Q407Mk2Immune = 0x02,
    Q407Mk2Hidden = 0x04,
    Q407Mk2YawLocked = 0x08,
    Q407Mk2HoldHeight = 0x10,
    Q407Mk2Ghosts = 0x20,
    Q407Mk2WarpGhosts = 0x40,
    Q407Mk2TrailA = 0x100,
    Q407Mk2TrailB = 0x200,
    Q407Mk2Drift = 0x400,
    Q407Mk2MotionFrozen = 0x800,
    Q407Mk2AimAhead = 0x1000,
    Q407Mk2RestartSequence = 0x2000,
    Q407Mk2SmokeOn = 0x4000,
};

// Boss modes (the TaskWork mode byte).
enum : uint8_t {
    kQ407Mk2ModeIntro = 0,
    kQ407Mk2ModeHover = 1,
    kQ407Mk2ModeDash = 2,
    kQ407Mk2ModeWarp = 3,
    kQ407Mk2ModeCounter = 4,
    kQ407Mk2ModeFan = 5,
    kQ407Mk2ModeLaser = 6,
    kQ407Mk2ModeBomb = 7,
    kQ407Mk2ModeBombs = 8,
    kQ407Mk2ModeDamaged = 9,
    kQ407Mk2ModeDefeat = 10,
    kQ407Mk2ModeWaitPad = 11,
};
// The sub-mode a mode starts in, and the step in which a mode runs its exit work once before the
// requested mode takes over.
inline constexpr uint8_t kQ407Mk2FirstStep = 0;
inline constexpr uint8_t kQ407Mk2ExitStep = 0xFF;

// The steps of each mode (the TaskWork sub-mode byte).
enum : uint8_t { kQ407Mk2IntroStart = 0, kQ407Mk2IntroOrbit = 1 };
enum : uint8_t { kQ407Mk2HoverStart = 0, kQ407Mk2HoverWait = 1, kQ407Mk2HoverShield = 2 };
enum : uint8_t { kQ407Mk2DashStart = 0, kQ407Mk2DashRun = 1, kQ407Mk2DashSettle = 2 };
enum : uint8_t { kQ407Mk2WarpStart = 0, kQ407Mk2WarpMove = 1, kQ407Mk2WarpRest = 2 };
enum : uint8_t {
    kQ407Mk2CounterStart = 0,
    kQ407Mk2CounterWatch = 1,
    kQ407Mk2CounterSwing = 2,
    kQ407Mk2CounterSwat = 3,
    kQ407Mk2CounterEnd = 4,
};
enum : uint8_t { kQ407Mk2FanStart = 0, kQ407Mk2FanTurn = 1, kQ407Mk2FanFire = 2 };
enum : uint8_t {
    kQ407Mk2LaserStart = 0,
    kQ407Mk2LaserTurn = 1,
    kQ407Mk2LaserCharge = 2,
    kQ407Mk2LaserAim = 3,
    kQ407Mk2LaserSweep = 4,
    kQ407Mk2LaserOpen = 5,
    kQ407Mk2LaserRecoverStart = 6,
    kQ407Mk2LaserRecover = 7,
    kQ407Mk2LaserEnd = 8,
};
enum : uint8_t {
    kQ407Mk2BombsStart = 0,
    kQ407Mk2BombsWait = 1,
    kQ407Mk2BombsRaise = 2,
    kQ407Mk2BombsCharge = 3,
    kQ407Mk2BombsHold = 4,
    kQ407Mk2BombsAim = 5,
    kQ407Mk2BombsThrow = 6,
    kQ407Mk2BombsNext = 7,
    kQ407Mk2BombsLower = 8,
    kQ407Mk2BombsRest = 9,
};
enum : uint8_t { kQ407Mk2DamagedStart = 0, kQ407Mk2DamagedReel = 1 };
enum : uint8_t {
    kQ407Mk2DefeatStart = 0,
    kQ407Mk2DefeatPause = 1,
    kQ407Mk2DefeatBursts = 2,
    kQ407Mk2DefeatSpin = 3,
    kQ407Mk2DefeatFade = 4,
    kQ407Mk2DefeatClear = 5,
    kQ407Mk2DefeatDone = 6,
};

inline constexpr int32_t kQ407Mk2PoseRing = 32;

// One recorded pose of the afterimages.
struct Q407Mk2Pose {
    VECTOR position;
    ANGLE3 angles;
    int32_t tiltX, tiltZ;
    float frame;
    float lean;
    int32_t action;
};

// The boss's record (TaskWork user0, game heap): the motion controller first.
struct Q407Mk2Work {
    MotionCtrl ctrl;
    float hitPoints; // 4 at the intro
    uint32_t flags;  // Q407Mk2* flags
    int32_t frameCounter, waitCounter, stateTimer;
    int32_t requestedMode, previousMode;
    int32_t ghostCount, trailCounts[2];
    int32_t tiltX, tiltZ;
    int32_t targetYaw, yawRate;
    int32_t circleAngle, circleRate;
    int32_t playerAngle;
    float playerSpeed, forwardSpeed, circleDistance;
    float previousFloor, floor, heightAboveFloor;
    float leadFactor;
    VECTOR previousPosition, velocity, circlePoint, movePoint, predictedPoint, bombPoint;
    VECTOR emitterPoints[2], emitterDirections[2];
    VECTOR laserOrigin, laserDirection;
    VECTOR playerPrevious; // player 1's position a frame before (his velocity)
    float swayAmplitude;
    int32_t swayPhases[2], swaySpeeds[2];
    float bobOffset, bobSpeed, bobDamping;
    int32_t sequenceIndex;
    int32_t hitPointRow;
    int32_t bombsLeft;
    float fanChance;
    int32_t fanCount;
    float bombDelay;
    Task* heldBomb;
    float lean;
    Q407Mk2Pose poses[kQ407Mk2PoseRing];
    int32_t poseIndex;
    MATRIX trails[2][kQ407Mk2PoseRing];
    int32_t trailIndex[2];
};

// The boss task (level 2), made by the level master; null when no task or record could be had.
Task* CreateQ407Mk2Boss();
void Q407Mk2BossExec(Task* task);
void Q407Mk2BossDisplay(Task* task);
void Q407Mk2BossDestroy(Task* task);
// The boss's record, or null for a task that is not the boss.
Q407Mk2Work* GetQ407Mk2Work(const Task* task);

// A lingering afterimage of the boss's current pose (level 4), growing by 5 % and fading by 0.05 a
// frame; null when no task or record could be had.
Task* CreateQ407Mk2Ghost(Task* boss);

// The attack sequence of a hit-point row (0 to 4): the mode at the index (1 ends the row).
int32_t Q407Mk2SequenceMode(int32_t row, int32_t index);
