// The KESSIK boss of level 23: one task walking the fenced deck, running one of twelve states a frame
// (intro, idle and choose, walk to the centre, turn, hop away, eye beam, hand shot, leap, spin with
// the hands out, shocked by the fence, damaged, defeat). Only a player hit while it lies exposed after
// a shock costs a hit point; three defeat it. Its beam is kessikbeam.h, its hands kessikarms.h, its
// camera kessikcamera.h, the fence kessikfence.h, its effects kessikeffects.h and its end
// kessikblast.h. Random numbers come from the game generator; nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

struct Task;

// Boss flags (the trace's battle word).
enum : uint32_t {
    KessikHopOnHit = 0x01,
    KessikExposed = 0x02,
    KessikGravity = 0x08,
    KessikBounced = 0x10,
    KessikLanded = 0x20,
    KessikNoBounce = 0x40,
    KessikBlownUp = 0x80,
};

// Boss states (the TaskWork mode byte).
enum : uint8_t {
    KessikStateIntro = 0,
    KessikStateIdle = 1,
    KessikStateWalk = 2,
    KessikStateTurn = 3,
    KessikStateHop = 4,
    KessikStateBeam = 5,
    KessikStateArmShot = 6,
    KessikStateJump = 7,
    KessikStateSpin = 8,
    KessikStateShocked = 9,
    KessikStateHurt = 10,
    KessikStateDefeat = 11,
    kKessikStates = 12,
};
// The sub-mode a state starts in, and the one in which a state runs its leaving work once before the
// requested state takes over.
inline constexpr uint8_t kKessikFirstStep = 0;
inline constexpr uint8_t kKessikLeaving = 0xFF;

// The steps of each state (the TaskWork sub-mode byte); a state's last step is the one it holds until
// it requests the next state.
enum : uint8_t { kKessikIntroStart = 0, kKessikIntroOrbit = 1 };
enum : uint8_t { kKessikIdleStart = 0, kKessikIdleChoose = 1 };
enum : uint8_t { kKessikWalkStart = 0, kKessikWalkStep = 1 };
enum : uint8_t {
    kKessikTurnStart = 0,
    kKessikTurnTwist = 1,
    kKessikTurnBody = 2,
    kKessikTurnLegs = 3,
    kKessikTurnDone = 4,
};
enum : uint8_t { kKessikHopStart = 0, kKessikHopRise = 1, kKessikHopLand = 2 };
enum : uint8_t {
    kKessikBeamRaiseStart = 0,
    kKessikBeamRaise = 1,
    kKessikBeamSweep = 2,
    kKessikBeamMarked = 3,
    kKessikBeamLower = 4,
};
enum : uint8_t {
    kKessikArmShotStart = 0,
    kKessikArmShotAim = 1,
    kKessikArmShotFire = 2,
    kKessikArmShotStrike = 3,
    kKessikArmShotHold = 4,
    kKessikArmShotReturn = 5,
    kKessikArmShotEnd = 6,
};
enum : uint8_t {
    kKessikJumpStart = 0,
    kKessikJumpAim = 1,
    kKessikJumpRise = 2,
    kKessikJumpFall = 3,
    kKessikJumpLanded = 4,
};
enum : uint8_t {
    kKessikSpinStop = 0,
    kKessikSpinWindUp = 1,
    kKessikSpinSpeedUp = 2,
    kKessikSpinHold = 3,
    kKessikSpinSlowDown = 4,
    kKessikSpinPullIn = 5,
    kKessikSpinEnd = 6,
};
enum : uint8_t {
    kKessikShockStart = 0,
    kKessikShockHeld = 1,
    kKessikShockThrown = 2,
    kKessikShockLie = 3,
    kKessikShockRise = 4,
};
enum : uint8_t { kKessikHurtStart = 0, kKessikHurtReel = 1, kKessikHurtRise = 2 };
enum : uint8_t {
    kKessikDefeatStart = 0,
    kKessikDefeatRays = 1,
    kKessikDefeatBlast = 2,
    kKessikDefeatBroken = 3,
    kKessikDefeatWait = 4,
    kKessikDefeatDone = 5,
};

// The boss's record (TaskWork user0, game heap): the motion controller first.
struct KessikWork {
    MotionCtrl ctrl;
    int32_t frameCount;
    int32_t timer;
    uint32_t flags; // Kessik* flags
    int32_t nextState, previousState;
    int32_t pattern; // 1 beam, 2 leap, 3 spin at the centre
    float hitPoints;
    int32_t attackCount;
    int32_t decide;
    float floorY, previousFloorY, heightAboveFloor;
    VECTOR velocity;
    float forwardSpeed;
    float gravity;
    int32_t spinRate;
    float targetLead;
    float targetDistanceSq;
    VECTOR playerTarget;
    int32_t turnSize, upperTwist;
    int32_t targetHeading;
    const VECTOR* target; // playerTarget, markPoint or the arena centre
    VECTOR markPoint;
    VECTOR eyePoint, eyeStep;
    VECTOR leftHandPoint, rightHandPoint;
};

// The boss task (level 2), made by the level master; null when no task or record could be had.
Task* CreateKessikBoss();
void KessikBossExec(Task* task);
void KessikBossDisplay(Task* task);
// The boss's record, or null for a task that is not the boss.
KessikWork* GetKessikWork(const Task* task);

// Services of the boss to its parts (nothing, or zero, without a boss).
void KessikGetHandPoint(int32_t hand, VECTOR* out);
void KessikSetHandShapeCentre(int32_t hand, const VECTOR& point);
int32_t KessikGetHeading();
// The boss position (null without a boss).
const VECTOR* KessikBossPosition();
