// The movement pipelines the characters' action states share: each runs the player core's stages in
// the order every playable character uses (acceleration, velocity update, movement step, local speed).
// All take the player's (TaskWork, MotionWork, PlayerWork).
#pragma once

struct TaskWork;
struct MotionWork;
struct PlayerWork;

using PlayerStepFunc = void (*)(TaskWork*, MotionWork*, PlayerWork*);

// The movement step, then the local speed from the world speed it left.
void PlayerMoveAndLocal(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Velocity update, movement step, local speed.
void PlayerStepTail(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The acceleration model `accel`, then PlayerStepTail.
void PlayerAccelStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc accel);
// On the ground under the stick: run control, then PlayerAccelStep with the running acceleration.
void PlayerGroundStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// In the air: level out, the jump aim assist or else the air acceleration, then PlayerStepTail.
void PlayerAirStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
