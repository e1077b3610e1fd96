// Brudo's player task as his own files share it (brudo*.cpp) and his tests reach it: the TaskWork flags
// and the PlayerWork scratch layout, the task (creation, the frame order with the movement pipeline of
// every action, the permitted-area pull-back, hand models and collision shapes), the action state machine
// with its common checks, the answers to the control interface's requests, lifting and carrying, the
// display and the head-look, mouth and sway tasks, glide, climb and path holds, digging and the punches.
//
// Every routine that takes the triple (TaskWork*, MotionWork*, PlayerWork*) acts on one Brudo player. The
// checks answer nonzero when they changed the action, which ends that frame's decisions. Random numbers
// come from the game generator (rand), never the clock; game thread only.
#pragma once

#include "characters/brudo.h"
#include "lib3d/types.h"

#include <cstdint>

struct MotionWork;
struct PlayerWork;

// TaskWork flag bits of Brudo beyond the shared ones of task.h.
inline constexpr uint16_t kBrudoFlagHit = 0x0004;
inline constexpr uint16_t kBrudoFlagHeldTaken = 0x0008; // cleared when he takes hold
inline constexpr uint16_t kBrudoFlagAttacking = 0x0400;
inline constexpr uint16_t kBrudoFlagHolding = 0x0800;
inline constexpr uint16_t kBrudoFlagHurt = 0x8000; // hit or invincible this frame

// Brudo's layout of the PlayerWork's character scratch area.
struct BrudoScratch {
    uint8_t glideBumps; // raised by wall bumps while gliding
    int16_t grip;       // the wall-grip countdown while climbing; the glide bank angle while gliding
    int16_t ballFrames; // frames drawn curled
    int16_t charge;     // -1 not charging, 0-120 while the attack button is held
    int16_t shaken;     // countdown of the shaken action
};
BrudoScratch& BrudoScratchOf(PlayerWork* player);

inline constexpr int16_t kBrudoChargeFull = 120;
// Frames of invulnerability after a hit, and the countdown's hold value (never counts down).
inline constexpr int16_t kBrudoHitInvulnerableFrames = 120;
inline constexpr int16_t kBrudoCountdownHold = 0x7FF0;

// Counter A of the glide and glide turn (the low half of the TaskWork's first user word).
int16_t& BrudoCounterA(TaskWork* work);

// The dig spot, cleared at every creation.
extern VECTOR BrudoDigSpot;

// The task -----------------------------------------------------------------------------------------------

// Destructor: the player's records and texture lists go.
void BrudoFree(Task* task);
// The hand models by the upgrade bits, and the hand seams' vertex pairs (claws or not).
void BrudoSetHandModels(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The damage byte of the body and the glide's two shapes.
void BrudoUpdateCollisionShapes(TaskWork* work, PlayerWork* player);
// 1 when the level and act have a permitted area and the position lies over none of its models that
// carry the current character's bit; 0 without an area or over one of them.
int32_t IsOutsideBrudoArea(TaskWork* work);
// The garden code's queries: the garden action (56) and the heavy push (40).
int32_t IsBrudoGardenAction(TaskWork* work);
int32_t IsBrudoHeavyPushing(TaskWork* work);
// The garden's action prompt (0 outside the garden levels or the standing actions).
int32_t GetBrudoGardenPrompt(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The action state machine -------------------------------------------------------------------------------

// Garden prompt, damage, then the checks of the current action. Not called in action 51.
void BrudoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckRoll(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckRollEnd(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckAirCancel(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckDamage(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Action 1, idle counter 0, then the idle animation choice.
void BrudoToStand(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BrudoIdleAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BrudoRunAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The request handlers: hands free, and with an object in the hands.
int32_t BrudoCheckRequest(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckRequestHolding(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Lifting and carrying -----------------------------------------------------------------------------------

int32_t BrudoCheckGrab(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoCheckHoldAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoReleaseHeldObject(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoGripStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t BrudoGardenGrabStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Every frame while holding: a light object follows the hands; another one is let go once its contact or
// its task is gone.
void BrudoPlaceHeldObject(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The carry height of player 0's carry type.
float BrudoCarryHeight();

// Display and support tasks ------------------------------------------------------------------------------

void BrudoDisplay(Task* task);
// The body centre: half the height up the player's up axis (sunk by the dig depth while digging), into
// body shape 0. Every frame, drawn or not.
void BrudoPlaceBodyCentre(TaskWork* work, PlayerWork* player);
// The animation the display draws this frame: the ball model (16) on the curled frames, -1 while the
// invulnerability countdown hides the body.
int32_t BrudoDrawnAnimation(const TaskWork* work, PlayerWork* player);
// The head-look task (level 2) on the three head nodes; 1 on success, 0 when nothing could be had.
int32_t CreateBrudoHeadLook(int32_t player, OBJECT* const nodes[3]);
void BrudoHeadLookExec(Task* task);
void BrudoMouthInit(Task* task);
void BrudoSwayExec(Task* task);
void BrudoSwayFree(Task* task);

// Glide, wall climb and path holds -------------------------------------------------------------------------

// The glide's start: forward speed at least jogSpeed, no upward speed, bank 0, its sound.
void BrudoStartGlide(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The pipelines of the glide (11) and the glide turn (12).
void BrudoGlideStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BrudoGlideTurnStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The sweep ahead of the body while airborne: 0 nothing touched, 1 slid along or bumped (the move is
// done), 2 a wall to climb, 3 water that ends the glide.
int32_t BrudoAirWallCheck(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Turns the heading off the wall of normal n (mirrored when it meets the wall nearly head on, else along
// it) and moves on by the last step plus n in x and z.
void BrudoTurnAlongWall(TaskWork* work, MotionWork* motion, PlayerWork* player, const VECTOR* normal);
// Grabs the wall of the player's latest land contact (action 24).
void BrudoStartClimb(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The wall jump on a jump press while climbing; 1 when it jumped.
int32_t BrudoCheckWallJump(TaskWork* work, PlayerWork* player);
// 1 while any of nine spheres of the body's height around the body centre touches land.
int32_t BrudoCheckWallGrip(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The climbing animation by the local speeds (up, left, right or still).
void BrudoClimbAnim(TaskWork* work, PlayerWork* player);
// The path steps of the hang (42, 43) and the upright path climb (44, 45): the animation frame is
// driven here and the move stops at the rest frames without stick input.
void BrudoHangStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BrudoPoleStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The checks of the wall climb (24) and of the path holds (42 to 45).
void BrudoWallClimbActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BrudoPathHoldActions(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Digging ------------------------------------------------------------------------------------------------

// The dig odds of outcomes 0 to 6 (nothing, 1, 5 or 10 rings, a ring fountain, an item box, an animal),
// rewritten every frame by BrudoUpdateDigOdds; weight 0 is never read.
inline constexpr int32_t kBrudoDigOutcomes = 7;
extern float BrudoDigOdds[kBrudoDigOutcomes];

// The next value of the game generator over 32768, in [0, 1).
float RandomUnit();
// With the dig upgrade, attack held and jump pressed on diggable ground (or a diggable object): sinks in
// (action 19); on other ground the claws bounce off (22). 1 when either started.
int32_t BrudoCheckDig(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Draws and spawns the find at the bottom of the dig; its sound follows 60 frames later.
void BrudoDigResult(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The odds by the distance to the last dig-out spot and to the 100-unit grid; every frame.
void BrudoUpdateDigOdds(TaskWork* work);
// The checks of digging in (19) and out (20).
void BrudoDigActions(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Punches, charge and charged dash ---------------------------------------------------------------------

// Counter B: the charged dash's countdown (the high half of the first user word).
int16_t& BrudoCounterB(TaskWork* work);
// An attack press starts the combo's first punch (action 26, animation 54); 1 when it did.
int32_t BrudoCheckPunch(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Within the first two punches: a press before frame 20 queues the next punch, one at frame 20 or later
// (or one queued before) cuts into it at once.
void BrudoPunchComboInput(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The first step of the punch's pipeline: the third punch's lunge, the fist shape's window, waves,
// sounds and sparks by the punch table.
void BrudoPunchStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Every frame before the state machine: the held attack charges to 120; letting go of a full charge
// starts the charged dash (18).
void BrudoChargeStep(TaskWork* work, PlayerWork* player);
// The charge-glow task: player number in value, the charge's address in user1; sparks while charging,
// the glow when full; it ends with its player.
void BrudoChargeGlowInit(Task* task);
void BrudoChargeGlowExec(Task* task);
// The nearest candidate target ahead within 400 (he turns toward it and the trail is drawn), or null.
TaskWork* FindChargeDashTarget(TaskWork* work);
// The pipeline of the charged dash (18).
void BrudoChargedDashStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The checks of the punch (26) and of the charged dash (18).
void BrudoPunchActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void BrudoChargedDashActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
