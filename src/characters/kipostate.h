// Kipo's player task as his own files share it (kipo*.cpp) and his tests reach it: the TaskWork flags, the
// upgrade bits and the PlayerWork scratch layout, the task (creation, the frame order with the movement
// pipeline of every action and the collision shapes), the action state machine with its common checks,
// the answers to the control interface's requests, flight and the tail attack, holding, the board, paths
// and poles, and the display.
//
// Every routine that takes the triple (TaskWork*, MotionWork*, PlayerWork*) acts on one Kipo player. The
// checks answer nonzero when they changed the action, which ends that frame's decisions. The tail-attack
// chain rewrites the shared animation table's next fields; nothing reads the clock or the address of a
// record; game thread only.
#pragma once

#include "characters/kipo.h"
#include "lib3d/types.h"

#include <cstdint>

struct MotionWork;
struct PlayerWork;

// TaskWork flag bits of Kipo beyond the shared ones of task.h.
inline constexpr uint16_t kKipoFlagHit = 0x0004;
inline constexpr uint16_t kKipoFlagCarryDrop = 0x0008;
inline constexpr uint16_t kKipoFlagAttacking = 0x0400;
inline constexpr uint16_t kKipoFlagHolding = 0x0800;
inline constexpr uint16_t kKipoFlagHurt = 0x8000; // hit or invincible this frame

// Kipo's upgrade bits of the PlayerWork's upgrade word.
inline constexpr uint16_t kKipoUpgradeParts = 0x0008; // swapped parts, faster flight drive
inline constexpr uint16_t kKipoUpgradeTail = 0x0010;  // the held tail-attack chain, tail models

// Kipo's layout of the PlayerWork's character scratch area.
struct KipoScratch {
    VECTOR tailTipA; // the tail tips of the previous frame, world coordinates
    VECTOR tailTipB;
    float spinBlend;   // the tail pair's spin and stretch, 0 to 1
    float flightTimer; // the share of the flight's lift spent, 0 to 1
};
KipoScratch& KipoScratchOf(PlayerWork* player);

// Kipo's bound object and model tables' entry n (null while unbound).
OBJECT* KipoObject(int32_t n);
MODEL* KipoModel(int32_t n);

// Frames of invulnerability after a hit.
inline constexpr int16_t kKipoHitInvulnerableFrames = 120;

// The task ----------------------------------------------------------------------------------------------

// The player task's exec: action 0 builds the player, every later call is one frame.
// void KipoMain(Task*) is declared in characters/players.h.
// Destructor and display, installed by the creation.
void KipoDestroy(Task* task);
void KipoDisplay(Task* task);
// The world point centreHeight above the feet along the player's up axis, into body shape 0's centre.
void KipoPlaceBodyShape(TaskWork* work, PlayerWork* player);
// The per-frame shape set-up: body size and damage levels, the flight rotor and the tail tips.
void KipoUpdateShapes(TaskWork* work, PlayerWork* player);

// Sounds; all three are silent for player 1 (the partner).
void PlayPlayerSE(TaskWork* work, int32_t id, int32_t priority);
void PlayPushSE(TaskWork* work);
void StopPushSE(TaskWork* work);

// The action state machine -------------------------------------------------------------------------------

// Garden prompt, damage, then the checks of the current action. Not called in the death action.
void KipoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Action 1, idle counter 0, then the idle animation choice.
void KipoToStand(TaskWork* work, PlayerWork* player);
void KipoIdleAnim(TaskWork* work, PlayerWork* player);
void KipoRunAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The garden's action-prompt number (0, 1 or 2).
int32_t KipoGardenPrompt(TaskWork* work, MotionWork* motion, PlayerWork* player);

int32_t KipoCheckDamage(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckAirCancel(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckRoll(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckRollEnd(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The landing of the airborne actions: skid, stop (animation a1 above a world upward speed of -5, 20
// otherwise) or run.
void KipoLand(TaskWork* work, MotionWork* motion, PlayerWork* player, uint16_t a1);
// A flight from a jump or a fall: with the flight camera for player 0 on an action stage outside level 9.
void KipoStartFlight(TaskWork* work, PlayerWork* player);
// The flight start of the requests and of the tail-attack rise: the same without the camera.
void KipoStartFlightNoCamera(TaskWork* work, PlayerWork* player, uint16_t anim, uint8_t action);

// The tail pair ------------------------------------------------------------------------------------------

// The tail pair of this frame for the shown animation: the rotor while flying, still in the tail attack,
// else the bend with the spin and spread that running fast builds up (`spinBlend`).
void KipoTailPair(TaskWork* work, PlayerWork* player, uint16_t anim);
// The rotor of flight: the two rotor joints turn (faster in the first 40 % of the lift) and stretch with the
// up-down input.
void KipoRotorParts(TaskWork* work, PlayerWork* player);
// The travelling bend of the resting tail pair: both bent models rebuilt from the bend source.
void KipoTailBend();
// Bends `count` tail vertices lying along x by the angle's wave with the amplitude.
void KipoBendTailVertices(const VECTOR* src, VECTOR* dst, int32_t angle, float amplitude, uint32_t count);
// The tail pair at rest (the player task's destructor).
void KipoResetTailParts();

// The face and body tasks ---------------------------------------------------------------------------------

// The head look (nodes: head, pair first, pair second) and the second joint group that tilts with the y
// speed, each a level-2 task with its own record: 1 on success, 0 when no task or record could be had.
int32_t CreateKipoLookTask(uint8_t player, OBJECT* const nodes[3]);
int32_t CreateKipoJointTask(uint8_t player, OBJECT* const nodes[3]);
void KipoLookExec(Task* task);
void KipoJointExec(Task* task);
// Gives the nodes back their kept rotation and positions (the two tasks' destructor).
void KipoLookRestore(Task* task);
// Puts the pair's nodes where their turned kept positions meet the pair's planes.
void KipoLookPlaceNodes(Task* task);
// The sway of part of the body mesh with the speed, and the display that puts the models back.
void KipoSwayExec(Task* task);
void KipoSwayDisplay(Task* task);
// The mouth task: its record on the first turn, then the mouth of the event or of play.
void KipoMouthInit(Task* task);
void KipoMouthExec(Task* task);

// Holding ---------------------------------------------------------------------------------------------------

// Grab (actions 1 and 2), lift (21), the put-down and throws, push and pull (24).
int32_t KipoCheckGrab(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoLiftStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckHoldAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoThrowStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckPushPull(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Lets go of the held object (not holding: nothing); a light one is dropped forward and up.
void KipoReleaseHeld(TaskWork* work, PlayerWork* player);
// Every frame while an object is held: a lifted one follows the hands at the carry height (a task that has
// ended is let go); a gripped one stays held while it is the touched partner.
void KipoCarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The transitions of actions 12 and 21 to 35.
void KipoHoldActions(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The request handlers: the usual one, while holding, on the board.
int32_t KipoCheckRequest(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckRequestHolding(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t KipoCheckBoardRequest(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The board ------------------------------------------------------------------------------------------------

// The transitions of actions 48 to 54 and their movement rows.
void KipoBoardActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void KipoBoardRow(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The lean of the ride animations toward the turn, the slow rides and the crouch.
void KipoBoardAnim(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The rolling sound by the surface, at walking speed or faster.
void KipoBoardSound(TaskWork* work, PlayerWork* player);
// Adds a trick's points in the board mini-game (1), else nothing (0).
int32_t KipoTrickScore(int32_t points);

// Flight and tail attack ----------------------------------------------------------------------------------

// The flight acceleration of action 15: ground cushion, lift, descent, drive and the tail phase.
void KipoFlightStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The transitions of actions 15 (fly), 19 (flight drop) and 20 (tail attack).
void KipoFlyActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void KipoFlightDropActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void KipoTailAttackActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The tail-attack start from the ground actions (the action button, not attached).
int32_t KipoCheckTailAttack(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The held chain of spins (upgrade 0x0010) and the rise into flight.
void KipoTailAttackChain(TaskWork* work, PlayerWork* player);
// The tail tips of this frame and their trail segments.
void KipoTailTipTrails(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Restores the saved camera when the flight camera is on, and clears its bit.
void KipoEndFlightCamera(TaskWork* work);
// The height of the last chained spin on the ground.
extern float tailAttackGroundHeight;

// Paths and poles -------------------------------------------------------------------------------------------

// The hand-over-hand step of actions 36 and 37 and the slide step of 38 and 39 (the path point is the
// hands; the animation frame is stepped here).
void KipoPathHangStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
void KipoPathSlideStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Keeps the player at the pole's radius on the side its heading points away from; the turn of actions 46
// and 47 this frame.
void KipoFollowPole(TaskWork* work, PlayerWork* player);
int32_t KipoPoleTurnStep(PlayerWork* player);
// The transitions of actions 36 to 39, 44 to 47, 55 and 56.
void KipoHangActions(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Shared helpers of Kipo's files --------------------------------------------------------------------------

bool KipoHolding(const TaskWork* work);
// Action 2 with the run animation choice.
void KipoToRun(TaskWork* work, MotionWork* motion, PlayerWork* player);
