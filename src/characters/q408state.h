// Character 6's own block and the small pad, flag and action helpers its files share (the player task,
// the action state machine, the display and the object handling). Only those files include it.
#pragma once

#include "characters/actionkit.h"
#include "characters/q408.h"
#include "pad.h"
#include "player/playerinput.h"
#include "player/playerwork.h"
#include "task.h"

#include <initializer_list>

struct Q408WeaponWork;
struct OBJECT;

// Character 6's actions (the TaskWork mode byte).
enum : uint8_t {
    kQ408ActCreate = 0,
    kQ408ActStand = 1,
    kQ408ActRun = 2,
    kQ408ActPathRun = 3,
    kQ408ActJump = 4,
    kQ408ActBounce = 5,
    kQ408ActSpring = 6,
    kQ408ActFall = 7,
    kQ408ActSkid = 8,
    kQ408ActPush = 9,
    kQ408ActKnockBack = 10,
    kQ408ActStopped = 11,
    kQ408ActTurn = 12,
    kQ408ActSlide = 13,
    kQ408ActForcedPose = 14,
    kQ408ActLift = 15,
    kQ408ActPutDown = 16,
    kQ408ActHold = 17,
    kQ408ActHeavyHold = 18,
    kQ408ActWalkHolding = 19,
    kQ408ActThrow = 20,
    kQ408ActSkidHolding = 21,
    kQ408ActFallHolding = 22,
    kQ408ActJumpHolding = 23,
    kQ408ActBounceHolding = 24,
    kQ408ActSpringHolding = 25,
    kQ408ActPull = 26,
    kQ408ActAirThrow = 27,
    kQ408ActPushedBack = 28,
    kQ408ActDelayedJump = 29,
    kQ408ActUnused30 = 30,
    kQ408ActWheel = 31,
    kQ408ActWheelHolding = 32,
    kQ408ActWaterRun = 33,
    kQ408ActWaterRunHolding = 34,
    kQ408ActWaterFall = 35,
    kQ408ActWaterFallHolding = 36,
    kQ408ActWheelJump = 37,
    kQ408ActWaterJump = 38,
    kQ408ActWaterLanding = 39,
    kQ408ActWheelSkidHolding = 40,
    kQ408ActRiseStart = 41,
    kQ408ActRise = 42,
    kQ408ActDescent = 43,
    kQ408ActScriptHover = 44,
    kQ408ActWheelStart = 45,
    kQ408ActWaterLand = 46,
    kQ408ActClimb = 47,
    kQ408ActClimbHold = 48,
    kQ408ActTimeUp = 49,
    kQ408ActUnused50 = 50,
    kQ408ActDead = 51,
    kQ408ActClearPose = 52,
    kQ408ActSeated = 53,
    kQ408ActGardenCarry = 54,
    kQ408ActGardenGrab = 55,
    kQ408ActGardenHold = 56,
    kQ408ActGardenRelease = 57,
    kQ408ActGardenAction = 58,
    kQ408ActScripted = 59,
};

// TaskWork flag bits of character 6 beyond the shared ones of task.h.
inline constexpr uint16_t kQ408FlagHit = 0x0004;
inline constexpr uint16_t kQ408FlagTaken = 0x0008; // cleared when it takes hold of an object
inline constexpr uint16_t kQ408FlagOnTop = 0x0020; // touching an object from above
inline constexpr uint16_t kQ408FlagJumpA = 0x0100;
inline constexpr uint16_t kQ408FlagJumpB = 0x0400;
inline constexpr uint16_t kQ408FlagHolding = 0x0800;
inline constexpr uint16_t kQ408FlagHurt = 0x8000;

inline constexpr int16_t kQ408HitInvulnerableFrames = 120;

// Upgrade bits of character 6.
inline constexpr uint16_t kQ408UpgradeHover = 0x0400; // story flag 393

// Sounds the character's files share.
inline constexpr int32_t kQ408SoundStep = 827;
inline constexpr int32_t kQ408SoundSkid = 829;
inline constexpr int32_t kQ408SoundHardLand = 830;
inline constexpr int32_t kQ408SoundHover = 834;

// Character 6's own block. The player core's aim and lock-on fields are in the weapon record: the aim
// state is its lock state, the head-turn target its latest marker and the head-turn frames left its lock
// interval.
struct Q408Work {
    int16_t frameCounter = 0;  // +1 per frame, never reset
    int16_t actionCounter = 0; // frames of sustained top speed, or off the water
    int16_t aimCounters[2] = {};
    uint16_t soundFlags = 0; // bit 0: the engine sound plays
    float flameOffset = 0.0f;
    int32_t flamePhase = 0;
    int32_t flameAngleX = 0;
    int32_t flameAngleZ = 0;
    int32_t bobPhase = 0;
    int32_t glowPhase = 0;
    int32_t headTurnAngle = 0;
    VECTOR boosterPos[2] = {};
    float fallSpeedY = 0.0f; // the local y speed of the last falling frame
    float groundHeight = 0.0f;
    float heightAboveGround = 0.0f;
    uint32_t surfaceBelow = 0; // land attribute bits directly below; bit 2 water
    float odometer = 0.0f;
};

// The frame flags of the character (one set, shared by its files).
struct Q408FrameFlags {
    uint8_t notInEvent = 1;
    uint8_t hovering = 0;
    uint8_t hoveredLastFrame = 0;
    uint8_t countdownEnabled = 0;
    uint8_t timeUp = 0;
};
Q408FrameFlags& Q408Flags();

// The block that player's charScratch names (its second word), or null.
Q408Work* GetQ408Work(const PlayerWork* player);

// The action state machine (its file).
void Q408CheckAction(Task* task, MotionWork* motion, PlayerWork* player);
void Q408CheckTimeUp(TaskWork* work, MotionWork* motion, PlayerWork* player);
void Q408SetStand(TaskWork* work, MotionWork* motion, PlayerWork* player);
void Q408ChooseIdleAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player);
void Q408ChooseRunAnimation(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408Hover(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408HoverHolding(TaskWork* work, MotionWork* motion, PlayerWork* player);
void Q408WheelControl(TaskWork* work, MotionWork* motion, PlayerWork* player);
void Q408ClimbStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408GetActionPrompt(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckForcedAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckForcedActionHolding(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckFall(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckJump(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckStop(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckHoverPress(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The display (its file): the material set-up of the creation, the block the node callback reads, the
// node matrices of the evaluated pose.
void Q408SetUpMaterials();
void Q408SetCurrentBlock(Q408Work* block);
void Q408ClearCurrentBlock(const Q408Work* block);
void Q408FetchNodeMatrices();
// The pose of a scripted action while it blends from the one before it: 1 with its node matrices kept
// (GetMotionNodeMatrix reads them), 0 when no blend runs.
int32_t Q408EvalScriptedPose(TaskWork* work);
// Per-node hook of the body's motion draw: the head turn (object 12) and the gun's recoil (object 28).
void Q408NodeCallback(OBJECT* node);
// The death fade's material alpha at a frame of animation 69: (80 - frame) x 6.375 within 0..255.
int32_t Q408FadeAlpha(float frame);
// Materials in each of the character's material lists.
inline constexpr int32_t kQ408MaterialsPerList = 8;

// The engine sound (player task file).
void Q408EngineSoundOn(TaskWork* work, PlayerWork* player);
void Q408EngineSoundOff(TaskWork* work, PlayerWork* player);

// The object handling (its file).
int32_t Q408CheckObjectAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckHeldAction(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckLift(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckGardenLift(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408CheckPushRelease(TaskWork* work, MotionWork* motion, PlayerWork* player);
int32_t Q408ReleaseHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
void Q408DropHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);
void Q408CarryHeld(TaskWork* work, MotionWork* motion, PlayerWork* player);

namespace q408 {

using namespace actionkit;

inline constexpr int kActionMask = 4; // 0x402
inline constexpr int kJumpMask = 1;   // 4
inline constexpr uint16_t kObjectHeld = 0x1000;
inline constexpr int32_t kLoadLight = 0x200;
inline constexpr int32_t kLoadMedium = 0x400;
inline constexpr int32_t kLoadHeavy = 0x800;

inline bool Holding(const TaskWork* work) {
    return (work->flags & kQ408FlagHolding) != 0;
}

// A sound of the character: only while no cutscene holds control.
void Sound(TaskWork* work, int32_t id);

} // namespace q408
