// Character 0, Torvo: the player task (creation, the frame order and the per-action movement pipeline),
// the action state machine with its common checks, the answers to the control interface's requests, the
// spin, homing and dash abilities, the animation choice and the display.
//
// Every routine that takes the triple (TaskWork*, MotionWork*, PlayerWork*) acts on one Torvo player. The
// checks answer nonzero when they changed the action, which ends that frame's decisions. Random numbers
// come from the game generator (rand), never the clock; game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Torvo's actions (the TaskWork mode byte).
enum : uint8_t {
    kTorvoActCreate = 0,
    kTorvoActStand = 1,
    kTorvoActRun = 2,
    kTorvoActPathRun = 3,
    kTorvoActSpinCharge = 4,
    kTorvoActSpinDash = 5,
    kTorvoActChargedDash = 6,
    kTorvoActPathRoll = 7,
    kTorvoActJump = 8,
    kTorvoActSpring = 9,
    kTorvoActBoost = 10,
    kTorvoActDashLaunch = 11,
    kTorvoActFall = 12,
    kTorvoActSkid = 13,
    kTorvoActHoming = 14,
    kTorvoActPush = 15,
    kTorvoActHurt = 16,
    kTorvoActRecoil = 17,
    kTorvoActBump = 18,
    kTorvoActSlopeSlide = 19,
    kTorvoActForcedPose = 20,
    kTorvoActLift = 21,
    kTorvoActPutDown = 22,
    kTorvoActStandHolding = 23,
    kTorvoActGrip = 24,
    kTorvoActRunHolding = 25,
    kTorvoActThrow = 26,
    kTorvoActSkidHolding = 27,
    kTorvoActFallHolding = 28,
    kTorvoActJumpHolding = 29,
    kTorvoActSpringHolding = 30,
    kTorvoActBoostHolding = 31,
    kTorvoActPull = 32,
    kTorvoActAirThrow = 33,
    kTorvoActHeavyPush = 34,
    kTorvoActShakeHeld = 35,
    kTorvoActPathHang = 36,
    kTorvoActPathHangMove = 37,
    kTorvoActPathClimb = 38,
    kTorvoActPathClimbMove = 39,
    kTorvoActJumpPanel = 40,
    kTorvoActJumpPanelStand = 41,
    kTorvoActShaken = 42,
    kTorvoActTrapped = 43,
    kTorvoActChainDash = 44,
    kTorvoActCartSeat = 45,
    kTorvoActSlide = 46,
    kTorvoActSlideRolled = 47,
    kTorvoActSlideAirborne = 48,
    kTorvoActSlideJump = 49,
    kTorvoActSlideTumble = 50,
    kTorvoActPoleHold = 51,
    kTorvoActPoleClimb = 52,
    kTorvoActPoleTurnLeft = 53,
    kTorvoActPoleTurnRight = 54,
    kTorvoActBarHang = 55,
    kTorvoActBarPull = 56,
    kTorvoActBarTurnLeft = 57,
    kTorvoActBarTurnRight = 58,
    kTorvoActBarJump = 59,
    kTorvoActBarClimb = 60,
    kTorvoActSwingRelease = 61,
    kTorvoActBoardRide = 62,
    kTorvoActBoardBrake = 64,
    kTorvoActBoardFall = 65,
    kTorvoActBoardJump = 66,
    kTorvoActTrickJump = 67,
    kTorvoActBoardHit = 68,
    kTorvoActBallRide = 69,
    kTorvoActBallRideAirborne = 70,
    kTorvoActGardenPickUp = 71,
    kTorvoActGardenHold = 72,
    kTorvoActGardenPutBack = 73,
    kTorvoActGardenCall = 74,
    kTorvoActAltStand = 75,
    kTorvoActAltFirst = 75,
    kTorvoActAltRun = 76,
    kTorvoActAltPathRun = 77,
    kTorvoActAltFall = 78,
    kTorvoActAltBoostLaunch = 79,
    kTorvoActAltSpringLaunch = 80,
    kTorvoActAltHoming = 81,
    kTorvoActAltJump = 82,
    kTorvoActAltLast = 82,
    kTorvoActScriptedPose = 83,
    kTorvoActScriptedMove = 84,
    kTorvoActDrowning = 85,
    kTorvoActDeath = 86,
};

// TaskWork flag bits of Torvo beyond the shared ones of task.h.
inline constexpr uint16_t kTorvoFlagHit = 0x0004;
inline constexpr uint16_t kTorvoFlagCharged = 0x0200;
inline constexpr uint16_t kTorvoFlagAttacking = 0x0400;
inline constexpr uint16_t kTorvoFlagHolding = 0x0800;
inline constexpr uint16_t kTorvoFlagHurt = 0x8000; // hit or invincible this frame

// Torvo's layout of the PlayerWork's character scratch area.
struct TorvoScratch {
    uint8_t trailHistory;  // bit 0: this frame leaves a spin trail
    int16_t rolledFrames;  // frames spent rolled
    int16_t actionTimer;   // charged-dash frames left; the homing state
    int16_t actionCounter; // charged-dash and homing frame count; shaken and trapped strength
    float morphWeightA;    // node 21 of the fastest run
    float morphWeightB;    // node 16
};
TorvoScratch& TorvoScratchOf(PlayerWork* player);

// Frames of invulnerability after a hit.
inline constexpr int16_t kTorvoHitInvulnerableFrames = 120;

// The task ----------------------------------------------------------------------------------------------

// Display and destructor, installed by the first exec.
void TorvoDisplay(Task* task);
void TorvoDestructor(Task* task);
// The world point centreHeight above the feet along the player's up axis, into body shape 0's centre.
void TorvoPlaceBodyShape(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The action state machine -------------------------------------------------------------------------------

// Damage first, then the checks of the current action. Not called in the death action.
void TorvoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Action 1, idle counter 0, then the idle animation choice.
void TorvoToStand(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckAirCancel(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckDamage(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The request handlers: the usual one, while carrying, on the board and in the alternate form.
int32_t TorvoCheckRequest(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckRequestHolding(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckBoardRequest(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckAltRequest(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Spin and dash -------------------------------------------------------------------------------------------

int32_t TorvoCheckSpinCharge(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckChargedRelease(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The checks of actions 4, 5, 6, 14 and 44 (called by the state machine).
void TorvoSpinChargeActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoSpinDashActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoChargedDashActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoHomingActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoSpinChargeStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckSpinDashEnd(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoHomingStart(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The steering steps of the pipeline (homing: actions 14 and 81; charged dash: 6; chain dash: 44, which
// answers 0 when it has no target).
void TorvoHomingStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoChargedDashStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
TaskWork* TorvoFindChainTarget(TaskWork* work, PlayerWork* player);
int32_t TorvoChainDashStep(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Carrying, pushing, poles and bars -------------------------------------------------------------------

// Grab (stand, run): a press of the grab buttons at a touched object grips (pushable), lifts (light) or
// grips without holding (heavy). Hold action (the holding actions): put down, throw or air throw on a
// press; back to standing or falling once the hold is gone. Push and pull (grip): by the stick's side.
int32_t TorvoCheckGrab(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckHoldAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoCheckPushPull(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The lift (action 21) takes hold from frame 12; the throws and the put-down (22, 26, 33) let go at
// their frame. 1 when they changed the hold.
int32_t TorvoLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoThrowStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Lets go of the held object (a light one gets a small toss forward and up); heldObject becomes null.
// The object is written only while its task is alive with its work records. Called by the damage
// handling, the requests and other characters' damage handling.
void TorvoReleaseHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Every frame while heldObject is set: a light object is placed in the hands, anything else is let go of
// once it is no longer touched; a held object whose task ended is let go of without being written.
void TorvoCarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The transitions of actions 15, 21 to 35 and 51 to 61 (other actions: nothing).
void TorvoHoldingActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The pipeline steps of the pole (51 to 54) and the bar (55 to 60): keep Torvo at the pole's published
// radius (30 without one) or 4 from the bar; the pole turn answers the step it added to (53) or took from
// (54) the heading.
void TorvoFollowPole(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t TorvoPoleTurnStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoFollowBar(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The alternate form ------------------------------------------------------------------------------------

// Request 46: the form's bit, its companion and parameter tasks, action 75 with animation 134.
void TorvoEnterAltForm(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The transitions of actions 75 to 82 (other actions: nothing).
void TorvoAltActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The alternate run animation by the forward speed and the excess speed, with the animation pace.
void TorvoAltRunAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The ride actions: slide course (46 to 50), board (62, 64 to 68), ball ride (69, 70), garden (71 to 74)

// The transitions of those actions, and the movement rows of 46 to 50 and 62 to 70.
void TorvoRideActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoRideRow(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The board's lean, crouch and slow-ride animations by the MotionWork's lean (action 62's row).
void TorvoBoardAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The board's rolling sound for as long as the action lasts (none below walkSpeed).
void TorvoBoardSound(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Adds trick points to the score only in top-level mode 9 with the front end's mini-game flag at 1.
void TorvoTrickScore(int32_t points);
// The garden's action prompt: 0 none, 1 pick up, 2 other.
int32_t TorvoGardenPrompt(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Action 71's step: faces the touched object, and from frame 6 holds it (action 72) or stands; 1 then.
int32_t TorvoGardenLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Animation choice ----------------------------------------------------------------------------------------

void TorvoIdleAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoRunAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoPathHangAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
void TorvoPathClimbAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The morph of nodes 21 and 16 during the fastest run; with any other animation the fixed models.
void TorvoMorphRunParts(TaskWork* work, PlayerWork* player);

// Shared helpers of Torvo's files -------------------------------------------------------------------------

// The alternate stage (the front end's flag).
bool TorvoAltStage();
// Sound for player 0 only (the characters' sound wrappers stay silent for player 1).
void TorvoSound(TaskWork* work, int32_t id);
// The landing of the airborne actions: skid, stop (animation a1 above a world upward speed of -5, 19
// otherwise) or run.
void TorvoLand(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t a1);
// The jump a press of the jump button starts (also after being trapped).
void TorvoStartJump(TaskWork* work, MotionWork* motion, PlayerWork* player);
// 1 when the work's action mode byte is 74, Torvo's garden call, else 0 (also for null).
int32_t IsModeByte74(const TaskWork* work);
