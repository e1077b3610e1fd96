// The first Q-407 battle (level 24): character 6 against the elder robot on a small walled arena. The
// level master starts the fog, the boss and the music; the boss hops and flies between three landing
// points, fires one homing missile at a time (q407missile.h), takes three lock-on hits and collapses into
// the stage clear. Also the two steering routines that the rival robots' code and the battle's missiles
// share. Angles are 16-bit units in 32-bit words. Random numbers come from the game generator; nothing
// reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct CameraParam;

// Boss flags.
enum : uint32_t {
    Q407JetFlame = 0x01,
    Q407HeadFollows = 0x02,
    Q407Gravity = 0x04,
    Q407Invulnerable = 0x08, // lock-ons are dropped, hits are not counted
    Q407DamageSmoke = 0x10,
    Q407Sparks = 0x20,
    Q407OnFloor = 0x40,
};

// Boss modes (the TaskWork mode byte).
enum : uint8_t {
    kQ407ModeIntro = 0,
    kQ407ModeHover = 1,
    kQ407ModeHop = 2,
    kQ407ModeFly = 3,
    kQ407ModeLand = 4,
    kQ407ModeDamaged = 5,
    kQ407ModeMissiles = 6,
    kQ407ModeDefeat = 7,
};
// The sub-mode a mode starts in, and the step in which it runs its exit work before the requested mode.
inline constexpr uint8_t kQ407FirstStep = 0;
inline constexpr uint8_t kQ407ExitStep = 0xFF;

// The steps of each mode (the TaskWork sub-mode byte).
enum : uint8_t { kQ407IntroStart = 0, kQ407IntroTitle = 1, kQ407IntroOrbit = 2 };
enum : uint8_t { kQ407HoverStart = 0, kQ407HoverWatch = 1 };
enum : uint8_t { kQ407HopStart = 0, kQ407HopTakeOff = 1, kQ407HopLeap = 2, kQ407HopRise = 3 };
enum : uint8_t { kQ407FlyStart = 0, kQ407FlyJets = 1 };
enum : uint8_t { kQ407LandStart = 0, kQ407LandDescend = 1, kQ407LandTouch = 2, kQ407LandSettle = 3 };
enum : uint8_t { kQ407DamagedStart = 0, kQ407DamagedReel = 1, kQ407DamagedRecover = 2 };
enum : uint8_t {
    kQ407MissilesStart = 0,
    kQ407MissilesRaise = 1,
    kQ407MissilesAim = 2,
    kQ407MissilesFollowThrough = 3,
};
enum : uint8_t {
    kQ407DefeatStart = 0,
    kQ407DefeatSettle = 1,
    kQ407DefeatWait = 2,
    kQ407DefeatCollapse = 3,
    kQ407DefeatRest = 4,
    kQ407DefeatHold = 5,
    kQ407DefeatClear = 6,
    kQ407DefeatDone = 7,
};
// The level master's modes (its work's mode byte).
enum : uint8_t { kQ407MasterStart = 0, kQ407MasterAwaitScene = 1, kQ407MasterCreate = 2, kQ407MasterRun = 3 };

// The boss's record (TaskWork user0, game heap): the motion controller first.
struct Q407Work {
    MotionCtrl ctrl;
    float hitPoints; // 3 at creation and at the intro
    int32_t frameCounter;
    int32_t waitTimer; // the hover mode's countdown
    uint32_t flags;    // Q407* flags
    int32_t requestedMode;
    int32_t previousMode;
    int32_t waypoint; // 0..2
    int32_t headTurn;
    int32_t pitchRate;
    float floorHeight;      // ground under the boss clamped to 0..40, + 14
    float heightAboveFloor; // y - floor height
    float steeringDistance; // squared, horizontal, to the last steering target
    VECTOR previousPosition;
    VECTOR velocity;
    VECTOR sparkPoint, smokePoints[2];
    VECTOR launcherPoints[2], launcherDirections[2];
    int32_t bobPhase;
    float bobOffset;
};

// The battle's shared words.
struct Q407Battle {
    int32_t missileCount; // missiles alive: 0 from the intro, -1 from the defeat on
    Q407Work* boss;       // the boss the head-node callback turns, or null
    TaskWork* bossWork;   // its work (the missiles' owner collision), or null
    const VECTOR* cameraTarget;
    VECTOR cameraPoint;
};
extern Q407Battle Q407BattleBlock;

// The level master of level 24: fog, boss, music once no cutscene plays; its destructor suspends the fog.
void Q407BossMaster(Task* task);
// The boss task (level 2); null when no task or record could be had.
Task* CreateQ407Boss();
void Q407BossExec(Task* task);
void Q407BossDisplay(Task* task);
void Q407BossDestroy(Task* task);
// The boss's record, or null for a task that is not the boss.
Q407Work* GetQ407Work(const Task* task);

// The fight camera: from the camera point, aimed at player 1 plus half the way to the target (that half
// at most 40 long).
void Q407SetCamera(const VECTOR* target, const VECTOR& cameraPoint);
void Q407CameraFunc(CameraParam* param);

// One damped step of an angle back to rest at 0: d := DiffAngle(angle, 0) clamped to -182..182;
// rate += trunc(d - 0.2 x rate); angle += rate; both become 0 once |rate| < 91 and |angle| < 91.
void DampAngleToRest(int32_t* angle, int32_t* rate);

// Steers the upward speed (the second word, a float, of the task's fourth work record) toward player
// 1's centre height: d := player 1's y + his centre height - the task's y; within 0.1 the speed x 0.7,
// else +0.03 (d > 0) or -0.02; then clamped to -1.5..2.0. Nothing without player 1 or the records.
void FollowPlayerHeight(Task* task);
