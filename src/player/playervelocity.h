// Running control, turning, level-out and velocity updates of the player core. After an acceleration
// model has produced accel, a velocity update adds it to localSpeed, applies the stopping rules and turns
// the result into the world velocity of the MotionWork; the turn routines change the heading and carry
// the speed into the turned frame. All take the player's (TaskWork, MotionWork, PlayerWork).
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Wanted heading from the stick, then PlayerTurnToward.
void PlayerRunControl(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Turns by a step that depends on the difference, blending the speed into the new frame.
void PlayerTurnToward(TaskWork* work, MotionWork* motion, PlayerWork* player, int32_t angle);
// Turns by at most 0x2000, keeping the world velocity.
void PlayerTurnFast(TaskWork* work, MotionWork* motion, PlayerWork* player, int32_t angle);
// Turns by at most 256 (less above rushSpeed, never below 0), keeping most of the speed in the old frame.
void PlayerTurnRunning(TaskWork* work, MotionWork* motion, PlayerWork* player, int32_t angle);
// Without stick input on slopes: the wanted heading turns downhill, then PlayerTurnToward.
void PlayerTurnDownhill(TaskWork* work, MotionWork* motion, PlayerWork* player);
// With stick input on accelerating surfaces: the wanted heading turns downhill, then PlayerTurnFast.
void PlayerTurnDownhillFast(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The x and z tilt toward the gravity's angles (or 0 and 0xC000), at most 2048 per frame.
void PlayerLevelOut(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerLevelOutSideways(TaskWork* work, MotionWork* motion, PlayerWork* player);

// The velocity updates.
void PlayerUpdateVelocity(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerUpdateVelocityForward(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerUpdateVelocityPushing(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerUpdateVelocityPushingB(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerSetVelocityFromAccel(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerUpdateVelocityRamp(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerUpdateVelocitySlideFree(TaskWork* work, MotionWork* motion, PlayerWork* player);

// Clears the world velocity and/or localSpeed (either may be null).
void ResetPlayerVelocity(MotionWork* motion, PlayerWork* player);
// World velocity x and z to +-maxSpeedXZ, y to +-maxSpeedY.
void ClampPlayerVelocity(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Without stick input, world velocity components within +-0.02 become 0.
void ClearTinyVelocity(TaskWork* work, MotionWork* motion);

// The wanted heading of the stick direction taken on the wall a wall-running player runs on.
int32_t WallRunStickHeading(TaskWork* work, PlayerWork* player);
