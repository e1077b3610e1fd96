// Character 2, Kipo: what the rest of the game asks of his player task. His actions (the TaskWork mode
// byte), the per-player state bytes events and battles read and set, and the board task the board stages
// make when Kipo plays. The player task itself (the frame order with the movement pipeline of every
// action and the collision shapes, the action state machine with its common checks, the answers to the
// control interface's requests, flight and the tail attack, holding, the board, paths and the display) is
// declared for his own files in characters/kipostate.h. Game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;

// Kipo's actions (the TaskWork mode byte).
enum : uint8_t {
    kKipoActCreate = 0,
    kKipoActStand = 1,
    kKipoActRun = 2,
    kKipoActPathRun = 3,
    kKipoActRoll = 4,
    kKipoActPathRoll = 5,
    kKipoActJump = 6,
    kKipoActSpring = 7,
    kKipoActBoost = 8,
    kKipoActGravityFall = 9,
    kKipoActFall = 10,
    kKipoActSkid = 11,
    kKipoActWallPush = 12,
    kKipoActHurt = 13,
    kKipoActRecoil = 14,
    kKipoActFly = 15,
    kKipoActBump = 16,
    kKipoActSlopeSlide = 17,
    kKipoActEventPose = 18,
    kKipoActFlightDrop = 19,
    kKipoActTailAttack = 20,
    kKipoActLift = 21,
    kKipoActPutDown = 22,
    kKipoActStandHolding = 23,
    kKipoActPushHolding = 24,
    kKipoActRunHolding = 25,
    kKipoActThrow = 26,
    kKipoActSkidHolding = 27,
    kKipoActFallHolding = 28,
    kKipoActJumpHolding = 29,
    kKipoActSpringHolding = 30,
    kKipoActBoostHolding = 31,
    kKipoActWallPushHolding = 32,
    kKipoActThrowAir = 33,
    kKipoActHeavyPush = 34,
    kKipoActLiftHeavy = 35,
    kKipoActPathHang = 36,
    kKipoActPathHangMove = 37,
    kKipoActPathSlide = 38,
    kKipoActPathSlideMove = 39,
    kKipoActJumpPanel = 40,
    kKipoActJumpPanelWait = 41,
    kKipoActShaken = 42,
    kKipoActCartRide = 43,
    kKipoActSwingHold = 44,
    kKipoActSwingClimb = 45,
    kKipoActSwingLeft = 46,
    kKipoActSwingRight = 47,
    kKipoActBoardRide = 48,
    kKipoActBoardWait = 49,
    kKipoActBoardSkid = 50,
    kKipoActBoardFall = 51,
    kKipoActBoardJump = 52,
    kKipoActBoardTrick = 53,
    kKipoActBoardCrash = 54,
    kKipoActCourseRoll = 55,
    kKipoActCourseRollAir = 56,
    kKipoActEventAnim = 57,
    kKipoActScriptedMove = 58,
    kKipoActRise = 59,
    kKipoActDeath = 60,
    kKipoActFlyPose = 61,
    kKipoActStageClear = 62,
    kKipoActGardenGrab = 63,
    kKipoActGardenHold = 64,
    kKipoActGardenRelease = 65,
    kKipoActGardenCall = 66,
};

// The per-player bytes of a Kipo task: the tail phase, the up-down flight input and two state bytes, the
// signed action counter and the count of rolled frames. Set to 0 at creation.
struct KipoTaskState {
    uint8_t tailPhase = 0;  // 0 to 63
    int8_t flightInput = 0; // 1 rising, 0 none, -1 descending
    uint8_t state = 0;      // kKipoStateFlying, kKipoStateTailAttack
    uint8_t state2 = 0;     // KipoState2* bits
    int16_t actionCounter = 0;
    uint8_t rolledFrames = 0;
};

inline constexpr uint8_t kKipoStateFlying = 0x01;
inline constexpr uint8_t kKipoStateTailAttack = 0x02;
inline constexpr uint8_t kKipoState2FlightCancelled = 0x01;
inline constexpr uint8_t kKipoState2FlightCamera = 0x02;
inline constexpr uint8_t kKipoState2ForcedFlyingLook = 0x04;
inline constexpr uint8_t kKipoState2NoCollision = 0x08;
inline constexpr uint8_t kKipoState2StillTail = 0x10;
inline constexpr uint8_t kKipoState2EventMouth = 0x20;

// The bytes of the Kipo player whose TaskWork this is (by player number).
KipoTaskState& KipoStateOf(const TaskWork* work);

// First exec of Kipo's board task (TaskWork and MotionWork, level 2), made by the snow-board stage and the
// sand-board course when Kipo plays: it rides under the player whose number is in its TaskWork value
// during the board animations 107 to 127 and falls as a loose object otherwise (player.h's
// BoardObjectFree, its destructor, releases its texture list "kpboard"). BoardObjectExec and
// BoardObjectDisplay are its exec and display.
void InitPlayerAttachedObject(Task* task);
void BoardObjectExec(Task* task);
void BoardObjectDisplay(Task* task);
