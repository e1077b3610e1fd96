// Character 5, Lirra, inside her own files: her action states, her flag bits and upgrade bits, her layout
// of the PlayerWork's character scratch area and the helpers her task, state machine and hammer code
// share. Every routine that takes the triple (TaskWork*, MotionWork*, PlayerWork*) acts on one Lirra
// player; the checks answer nonzero when they changed the action, which ends that frame's decisions.
// The hammer chain rewrites two entries of her shared animation table; game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Her actions (the TaskWork mode byte).
enum : uint8_t {
    kLirraActCreate = 0,
    kLirraActStand = 1,
    kLirraActRun = 2,
    kLirraActPathRun = 3,
    kLirraActPathSlide = 4,
    kLirraActJump = 5,
    kLirraActBounce = 6,
    kLirraActSpring = 7,
    kLirraActFall = 8,
    kLirraActBrake = 9,
    kLirraActPush = 10,
    kLirraActHurt = 11,
    kLirraActSkid = 12,
    kLirraActHeld = 13,
    kLirraActWallBounce = 14,
    kLirraActDevice = 15,
    kLirraActBalance = 16,
    kLirraActHide = 17,
    kLirraActUnhide = 18,
    kLirraActSwing = 19,
    kLirraActSpin = 20,
    kLirraActRunStrike = 21,
    kLirraActJumpAttack = 22,
    kLirraActLift = 23,
    kLirraActPutDown = 24,
    kLirraActStandHolding = 25,
    kLirraActPushHolding = 26,
    kLirraActRunHolding = 27,
    kLirraActThrowRun = 28,
    kLirraActBrakeHolding = 29,
    kLirraActFallHolding = 30,
    kLirraActJumpHolding = 31,
    kLirraActBounceHolding = 32,
    kLirraActSpringHolding = 33,
    kLirraActPull = 34,
    kLirraActThrowAir = 35,
    kLirraActHeavyPush = 36,
    kLirraActShakeHeld = 37,
    kLirraActClampedRest = 38,
    kLirraActClampedMove = 39,
    kLirraActPathRest = 40,
    kLirraActPathMove = 41,
    kLirraActJumpPanel = 42,
    kLirraActOnJumpPanel = 43,
    kLirraActStruggle = 44,
    kLirraActScriptedMove = 45,
    kLirraActFloatUp = 46,
    kLirraActDying = 47,
    kLirraActRide = 48,
    kLirraActGardenGrab = 49,
    kLirraActGardenLift = 50,
    kLirraActGardenRelease = 51,
    kLirraActGardenAction = 52,
    kLirraActDebugMove = 53,
};

// TaskWork flag bits of Lirra beyond the shared ones of task.h.
inline constexpr uint16_t kLirraFlagHit = 0x0004;
inline constexpr uint16_t kLirraFlagTaken = 0x0008;
inline constexpr uint16_t kLirraFlagAttacking = 0x0400;
inline constexpr uint16_t kLirraFlagHolding = 0x0800;
inline constexpr uint16_t kLirraFlagHurt = 0x8000;
inline constexpr uint16_t kLirraJumpBits = 0x0500;

// Her upgrade bits.
inline constexpr uint16_t kLirraUpgradeThunkel = 0x0080;
inline constexpr uint16_t kLirraUpgradePlumrix = 0x0100;

// Contact bits (cleared at the end of every frame).
inline constexpr uint8_t kLirraContactDevice = 0x1;
inline constexpr uint8_t kLirraContactBalance = 0x2;
inline constexpr uint8_t kLirraContactEnemy = 0x4;

inline constexpr int16_t kLirraHitInvulnerableFrames = 120;

// Her layout of the PlayerWork's character scratch area.
struct LirraScratch {
    uint8_t hidden;         // 1 while she hides
    uint8_t hammerOverride; // 1 while a script fixes the hammer's scale
    uint8_t contact;        // LirraContact* bits
    uint8_t attackHit;      // 1 once the jump attack's hit sound played
    uint8_t tracking;       // the stick-spin detector follows the stick
    int8_t turn;            // accumulated turn
    int8_t lastDirection;   // 1/256 turn
    int8_t lastStep;
    int16_t spin;     // frames of spinning, then of dizziness
    int16_t struggle; // presses left to break free
    int16_t tiltX;    // balance tilt speeds
    int16_t tiltZ;
    float unhide; // frames left of leaving the hiding place
    float hammerTarget;
    float hammerScale;
};
LirraScratch& LirraScratchOf(PlayerWork* player);

// The task ----------------------------------------------------------------------------------------------

void LirraDestroy(Task* task);
void LirraDisplay(Task* task);
// The hammer by the Thunkel beside its host node, scaled as the display last left it (before the pose).
void LirraSelectHammer(PlayerWork* player);
// Leaves an after-image of her pose of this frame (the hitting frames of the attacks).
void LirraCreateAfterImage(const TaskWork* work, const PlayerWork* player);
void LirraAfterImageExec(Task* task);
// The Plumrix at her pose's node 22 while she owns it.
void LirraDrawPlumrix(const TaskWork* work, const PlayerWork* player);
// Her head-look, mouth and two skirt tasks for player n.
void LirraCreateSecondaryTasks(int32_t n);
// The skirt tasks and the displays they install (which put the rest models back while the logic stands):
// the upper skirt (object 4) sways with her world speed, the lower one (object 5) leans against her local
// speed and keeps out of her legs. Both act only while her current animation poses her own tree.
void LirraSkirtSwayExec(Task* task);
void LirraSkirtSwayRestore(Task* task);
void LirraSkirtCollideExec(Task* task);
void LirraSkirtCollideRestore(Task* task);
// The current stage's pursuer triggers (the robot made at once where a row says so); the triggers made.
int32_t LirraCreatePursuerTriggers();
// The balance spot task on level 12 act 0 (null elsewhere or without a free task), and its exec.
Task* LirraCreateBalanceSpot();
void LirraBalanceSpotExec(Task* task);

// The action state machine -------------------------------------------------------------------------------

// Garden prompt, damage, then the checks of the current action. Not called while dying.
void LirraCheckAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Action 1, idle counter 0, then the idle animation choice.
void LirraSetStand(TaskWork* work, MotionWork* motion, PlayerWork* player);
void LirraChooseIdleAnimation(TaskWork* work, PlayerWork* player);
void LirraChooseRunAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t LirraCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t LirraCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t LirraCheckForcedAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The forced-action table that fits: the holding one while she holds something.
int32_t LirraCheckForced(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t LirraCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The path-hang steps after the path move (actions 38/39 on a clamped path, 40/41 on a plain one): she
// hangs her height below it and her animation frame steps with the forward speed to its rest frames.
void LirraClampedPathStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void LirraPathHangStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The balance step of action 16 (the movement step).
void LirraBalanceStep(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Objects: lifting, carrying, throwing, pushing, pulling and the garden ---------------------------------

// The action button at a touched object from the stand: grab, lift or push.
int32_t LirraCheckObjectAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The transitions of actions 10, 23 to 37 and 49 to 52.
void LirraCarryActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Lets go of what she holds: a light object gets a small toss forward and up.
void LirraDropHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Every frame after the display while something is held: a light object follows her hands, a pushed one
// is let go once she no longer touches it.
void LirraCarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The hammer -------------------------------------------------------------------------------------------

int32_t LirraCheckJumpAttack(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t LirraCheckRunAttack(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t LirraCheckStandAttack(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The transitions of actions 19 to 22 (after their forced-action and fall checks).
void LirraSwingActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void LirraSpinActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void LirraRunStrikeActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void LirraJumpAttackActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The movement step of action 20.
void LirraSpinMove(TaskWork* work, MotionWork* motion, PlayerWork* player);
// 1 when the stick has been wound round far enough this frame (once per frame of the wind-up).
int32_t LirraDetectStickSpin(TaskWork* work, PlayerWork* player);
// The hammer's hit shape, the body's damage levels and the sparks, every frame.
void LirraUpdateHammerShape(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The spin idle counter shared by every player.
extern int32_t LirraSpinIdleCount;

// Shared helpers -----------------------------------------------------------------------------------------

bool LirraHolding(const TaskWork* work);
// Action 2 with the run animation choice.
void LirraToRun(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Frame count of animation n's motion (0 without one).
float LirraFrameCount(const PlayerWork* player, uint16_t n);
bool LirraAttackPressed(const TaskWork* work);
bool LirraAttackHeld(const TaskWork* work);
bool LirraJumpPressed(const TaskWork* work);
// A sound of player 0.
void LirraSound(const TaskWork* work, int32_t id);
