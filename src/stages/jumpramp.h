// Three moving pieces of level 1's course. "O JUMP": a ramp with a spinning roller that launches the
// player touching it at its set speed and locks the controls for its set time. "O IWA": a stone in the
// water that sinks and rocks while player 0 stands on it and floats back up when left. "O BGIRO": a
// stamper that slams down, puffs smoke, waits and rises again in a fixed cycle. Ramp and stone are
// moving land (dynamic land records), so players stand on them. No random draws, no clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct OBJECT;

// The ramp's and the stone's modes.
enum : uint8_t {
    kMoverSetUp = 0,
    kMoverRunning = 1,
    kRampLaunching = 2,
    RampCoolDown = 3,
};

// "O JUMP" (TaskWork): scale x the launch speed ("V SPEED"), scale y the control lock in frames (the
// least whole number not below it). A ramp without a land record is left out.
void JumpRampExec(Task* task);
// Takes a land record for the ramp's tree (flags by the model's radius); 0 when the pool is used up.
int32_t AddRampLand(Task* task, const OBJECT* land);
void UpdateRampLand(Task* task);
void DrawJumpRamp(Task* task);
// The control lock of a ramp's scale y: the least whole number not below it.
int32_t RampLockFrames(float scaleY);
// Frames the ramp rests after a launch before it can launch again.
inline constexpr uint8_t kRampCoolDown = 10;

// "O IWA" (TaskWork, MotionWork and the fourth record): position its home.
void RockingStoneExec(Task* task);
int32_t AddStoneLand(Task* task);
// Player 0 within 23 horizontally and less than about 17.6 above or below the stone.
bool IsPlayerOnStone(const TaskWork* work);
void MoveRockingStone(Task* task);
void DrawRockingStone(Task* task);
// How far the stone rises each frame with no one on it, and the bob's starting amplitude.
inline constexpr float kStoneRise = 0.2f;
inline constexpr float kStoneBob = 15.0f;

// "O BGIRO" (TaskWork): position its home (the top of its cycle), angle y its turn. The stamper's drop
// is kept in scale y.
void StamperExec(Task* task);
void StamperFrameCollision(Task* task);
void StamperSmoke(Task* task);
void MoveStamper(Task* task);
void DrawStamper(Task* task);
// The stamper's fall at the bottom of its cycle and its wait there (and before its first slam).
inline constexpr float kStamperDrop = 38.0f;
inline constexpr uint8_t kStamperWait = 30;
