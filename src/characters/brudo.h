// Character 3, Brudo: what the rest of the game asks of his player task. His actions (the TaskWork mode
// byte), the process-wide in-play byte, the class of action objects ask about, the garden's query of his
// garden call, the stage load's motion binding and the delayed-sound task his dig and hunt use. The player
// task itself (the state machine, lifting and carrying, glide, climb, digging, punches, the display and
// the head-look, mouth and sway tasks) is declared for his own files in characters/brudostate.h.
//
// Random numbers come from the game generator (rand), never the clock; game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;

// Brudo's actions (the TaskWork mode byte).
enum : uint8_t {
    kBrudoActCreate = 0,
    kBrudoActStand = 1,
    kBrudoActRun = 2,
    kBrudoActPathRun = 3,
    kBrudoActRoll = 4,
    kBrudoActPathRoll = 5,
    kBrudoActJump = 6,
    kBrudoActSpring = 7,
    kBrudoActBoost = 8,
    kBrudoActFall = 9,
    kBrudoActSkid = 10,
    kBrudoActGlide = 11,
    kBrudoActGlideTurn = 12,
    kBrudoActWallPush = 13,
    kBrudoActHurt = 14,
    kBrudoActSlideBack = 15,
    kBrudoActEventPose = 16,
    kBrudoActBump = 17,
    kBrudoActChargedDash = 18,
    kBrudoActDigIn = 19,
    kBrudoActDigOut = 20,
    kBrudoActLeaveHole = 21,
    kBrudoActDigRefused = 22,
    kBrudoActDigRecover = 23,
    kBrudoActWallClimb = 24,
    kBrudoActClimbOver = 25,
    kBrudoActPunch = 26,
    kBrudoActLift = 27,
    kBrudoActPutDown = 28,
    kBrudoActStandHolding = 29,
    kBrudoActGrip = 30,
    kBrudoActRunHolding = 31,
    kBrudoActThrow = 32,
    kBrudoActSkidHolding = 33,
    kBrudoActFallHolding = 34,
    kBrudoActJumpHolding = 35,
    kBrudoActSpringHolding = 36,
    kBrudoActBoostHolding = 37,
    kBrudoActPull = 38,
    kBrudoActThrowInFlight = 39,
    kBrudoActHeavyPush = 40,
    kBrudoActLiftHeavy = 41,
    kBrudoActPathHang = 42,
    kBrudoActPathHangMove = 43,
    kBrudoActPathClimb = 44,
    kBrudoActPathClimbMove = 45,
    kBrudoActJumpPanel = 46,
    kBrudoActJumpPanelWait = 47,
    kBrudoActShaken = 48,
    kBrudoActScriptedMove = 49,
    kBrudoActDrowned = 50,
    kBrudoActDead = 51,
    kBrudoActRideWait = 52,
    kBrudoActGardenGrab = 53,
    kBrudoActGardenHold = 54,
    kBrudoActGardenRelease = 55,
    kBrudoActGardenAction = 56,
};

// 1 while a Brudo player is in play (not creating, not dead).
extern uint8_t BrudoInPlay;

// Objects ask what a Brudo player is doing: 0 unless player n exists and is character 3; then 1, 2, 3 for
// digging in, out and leaving the hole, 4 punching, 5 climbing, 6 climbing over, 7 gliding, else 0.
int32_t GetBrudoActionClass(int32_t player);
// 1 when the work's action mode byte is 56, Brudo's garden call, else 0 (also for null).
int32_t IsModeByte56(const TaskWork* work);
// Binds animations 39 and 40 to entries 40 and 41 of Brudo's action list; the stage load calls it.
void BindBrudoMotionActions();
// Exec of a one-shot task that plays the sound in user1 once its countdown (userWord) runs out.
void DelayedSoundExec(Task* task);
