// Character 7, Dunmo: the player task (creation, the frame order with the movement pipeline of every
// action, the belt and rod models, the collision shapes, the display), the action state machine with its
// common checks and forced actions, carrying and pushing, the fishing actions on land and afloat, and the
// small queries other parts ask about him.
//
// Every routine that takes the triple (TaskWork*, MotionWork*, PlayerWork*) acts on one Dunmo player. The
// checks answer nonzero when they changed the action, which ends that frame's decisions. Random numbers
// come from the game generator (rand), never the clock; game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;
struct OBJECT;

// Dunmo's actions (the TaskWork mode byte).
enum : uint8_t {
    kDunmoActCreate = 0,
    kDunmoActStand = 1,
    kDunmoActRun = 2,
    kDunmoActPathRun = 3,
    kDunmoActJump = 4,
    kDunmoActSpring = 5,
    kDunmoActBoost = 6,
    kDunmoActGravityLaunch = 7,
    kDunmoActFall = 8,
    kDunmoActSkid = 9,
    kDunmoActPush = 10,
    kDunmoActHurt = 11,
    kDunmoActBump = 12,
    kDunmoActSlopeSlide = 13,
    kDunmoActForcedPose = 14,
    kDunmoActLift = 15,
    kDunmoActPutDown = 16,
    kDunmoActStandHolding = 17,
    kDunmoActGrip = 18,
    kDunmoActRunHolding = 19,
    kDunmoActThrow = 20,
    kDunmoActSkidHolding = 21,
    kDunmoActFallHolding = 22,
    kDunmoActJumpHolding = 23,
    kDunmoActSpringHolding = 24,
    kDunmoActBoostHolding = 25,
    kDunmoActPull = 26,
    kDunmoActAirThrow = 27,
    kDunmoActPushedBack = 28,
    kDunmoActPathRoll = 29,
    kDunmoActPathRollHold = 30,
    kDunmoActFishRefused = 31,
    kDunmoActRodReady = 32,
    kDunmoActRodAimed = 33,
    kDunmoActRodAway = 34,
    kDunmoActRodWait = 35,
    kDunmoActCast = 36,
    kDunmoActLanding = 37,
    kDunmoActRodRefused = 38,
    kDunmoActDraggedIn = 39,
    kDunmoActFloatRodReady = 40,
    kDunmoActFloatRodAimed = 41,
    kDunmoActFloatRodAway = 42,
    kDunmoActFloatRodWait = 43,
    kDunmoActFloatCast = 44,
    kDunmoActFloatLanding = 45,
    kDunmoActUnused46 = 46,
    kDunmoActFloat = 47,
    kDunmoActSwim = 48,
    kDunmoActDive = 49,
    kDunmoActStickHold = 50,
    kDunmoActGardenGrab = 51,
    kDunmoActGardenHold = 52,
    kDunmoActGardenRelease = 53,
    kDunmoActGardenAction = 54,
    kDunmoActHeldStill = 55,
    kDunmoActScriptedMove = 56,
    kDunmoActDrowned = 57,
    kDunmoActDead = 58,
};

// TaskWork flag bits of Dunmo beyond the shared ones of task.h.
inline constexpr uint16_t kDunmoFlagHit = 0x0004;
inline constexpr uint16_t kDunmoFlagHeldTaken = 0x0008; // cleared when a carry request hands him an object
inline constexpr uint16_t kDunmoFlagLandedOnObject = 0x0020;
inline constexpr uint16_t kDunmoFlagRodStance = 0x0400; // the rod shape leaves the hit test
inline constexpr uint16_t kDunmoFlagHolding = 0x0800;
inline constexpr uint16_t kDunmoFlagHurt = 0x8000;

// Frames of invulnerability after a hit (the TaskWork userWord counts them down).
inline constexpr int16_t kDunmoHitInvulnerableFrames = 120;

// charRequests bits.
enum : uint32_t {
    DunmoRequestCursor = 0x1,   // create the cast cursor
    DunmoRequestCast = 0x2,     // cast the lure
    DunmoRequestOver = 0x4,     // the fishing attempt is over
    DunmoRequestReleased = 0x8, // the rod button went up while the rod was being readied
};

// Upgrade bits of Dunmo.
inline constexpr uint16_t kDunmoUpgradeRod = 0x0800;  // story flag 465
inline constexpr uint16_t kDunmoUpgradeBelt = 0x1000; // story flag 464

// Dunmo's layout of the PlayerWork's character scratch area.
struct DunmoScratch {
    uint32_t charRequests;
    float beltInflation; // 0 flat to 1 blown up
    Task* castTask;      // the cast cursor
    Task* lureTask;      // the lure (player 0 only)
};
DunmoScratch& DunmoScratchOf(PlayerWork* player);

// The player task ---------------------------------------------------------------------------------------

void DunmoDestruct(Task* task);
void DunmoDisplay(Task* task);
// The body shape's centre and the rod shape's centre at the rod's far end, in world coordinates.
void DunmoPlaceBodyShapes(TaskWork* work, MotionWork* motion, PlayerWork* player);
// 1 unless player 0 is in actions 32 to 37 or 40 to 45 (the argument is not read).
int32_t DunmoNotFishing(void* any);
// 1 when the level is 26 act 3 and player 0 stands in that act's pond box.
int32_t IsDunmoFishingSpot();
// 0 where fishing may not start for player 0 (parts of level 26), else 1.
int32_t DunmoFishingAllowedHere();
// Binds entries 50 to 54 of Dunmo's animation table to their actions of his action list again.
void DunmoRestoreAnimEntries();
// The garden code's questions of a player's TaskWork: the garden action (54), the push-back (28).
int32_t IsModeByte54(TaskWork* work);
int32_t IsModeByte28(TaskWork* work);
// The sweep radius of the creatures (5.5; 1.5 in mission play), set at every Dunmo creation.
extern float CreatureSweepRadius;

// The action state machine -------------------------------------------------------------------------------

// Garden prompt, damage, then the checks of the current action. Not called in action 58.
void DunmoActionStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Action 1, animation 0, idle counter 0, controller mode 1.
void DunmoStand(TaskWork* work, MotionWork* motion, PlayerWork* player);
void DunmoIdleAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player);
void DunmoRunAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player);
void DunmoPathRollStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The pull of the water surface on a floating player (actions 40 to 48).
void DunmoWaterLift(TaskWork* work, MotionWork* motion, PlayerWork* player);
// 1 while the belt keeps him up: the belt upgrade, water more than 2 above the body or off the ground,
// and the jump button not held (a fresh press counts as not held).
int32_t DunmoBeltFloats(TaskWork* work, PlayerWork* player);
int32_t DunmoGardenPrompt(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoCheckDamage(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoForcedAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoForcedActionHolding(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoCheckFloat(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoCheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoCheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoCheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The landing of the airborne actions: skid, stop with `stopAnim` (-1: the idle choice) or run on.
void DunmoLand(TaskWork* work, MotionWork* motion, PlayerWork* player, int32_t stopAnim);
// The pushable contact: pushed this frame from the side, not hit, a shape that does not end it.
int32_t DunmoContact(const TaskWork* work);

// Carrying and pushing -----------------------------------------------------------------------------------

int32_t DunmoCheckGrab(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoCheckThrow(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The steps of the carry actions 10, 15 to 28 and 50.
void DunmoCarryActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void DunmoDropHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Every frame while holding: a light object follows the hands, another one is let go once its contact
// moved on or its task ended.
void DunmoCarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
// A held task that lost a work record is forgotten (nothing written to it); 1 when that happened.
int32_t DunmoHeldGone(TaskWork* work, PlayerWork* player);

// Fishing ------------------------------------------------------------------------------------------------

int32_t DunmoCheckFishingStart(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoCheckFloatFishingStart(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t DunmoHeadAboveWater(TaskWork* work, PlayerWork* player);
// 1 in actions 35 to 37 and 43 to 45.
int32_t DunmoIsReeling(const TaskWork* work);
// The steps of the fishing actions 31 to 45.
void DunmoFishingActions(TaskWork* work, MotionWork* motion, PlayerWork* player);
void DunmoFishingCameraOn();
void DunmoFishingCameraOff();
void DunmoCatchStart(TaskWork* work, PlayerWork* player, uint16_t fallbackAnim);
void DunmoDraggedIn(TaskWork* work, PlayerWork* player);

// Character 7's support tasks (the head look, mouth and body bounce) --------------------------------------

// 1 when the look task and its record were had, else 0 (the task is given back).
int32_t DunmoCreateLookTask(int32_t player, OBJECT* const nodes[3]);
void DunmoLookExec(Task* task);
void DunmoPlacePupils(Task* task);
void DunmoMouthInit(Task* task);
// The bend follows the player's upward speed and decays; the body node shows the bent copy of its model
// (DunmoSwapModels: its own model, then the copy) until the task ends.
void DunmoBodyBounceExec(Task* task);
void DunmoBodyBounceDestruct(Task* task);
