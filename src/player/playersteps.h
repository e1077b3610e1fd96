// The movement pipelines the characters' action states share: each runs the player core's stages in
// the order every playable character uses (acceleration, velocity update, movement step, local speed).
// All take the player's (TaskWork, MotionWork, PlayerWork).
#pragma once
#include <cstdint>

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
// Carrying something heavy: push-pull acceleration, the pushing velocity update `velocity` (the plain
// one pushing forward, the B form pulling), then PlayerMoveAndLocal.
void PlayerHeavyCarryStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc velocity);
// Throwing while running: run control toward the throw target, then the friction-push acceleration.
void PlayerThrowStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Throwing in the air: level out first, then PlayerThrowStep.
void PlayerThrowAirStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Sliding down a slope or steering a slide: run control, then the acceleration model `accel`.
void PlayerSteeredStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc accel);
// Boosting upward: the friction-push acceleration while rising at the high-rise speed or faster, else the
// air acceleration; then PlayerStepTail.
void PlayerBoostStep(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Along a path: the acceleration model `accel`, the forward velocity update, the move along the path.
void PlayerPathStep(TaskWork* work, MotionWork* motion, PlayerWork* player, PlayerStepFunc accel);
// Shaking what is held: it swells with the animation's frame (a hundredth of a unit per frame).
void PlayerShakeHeldObject(PlayerWork* player);
// Floating up out of water: while the animation's bit 0 is set and water of `waterKinds` stands above
// the centre of collision shape 0 (the position without shapes), the local upward speed is that depth,
// at most 0.4 a frame, else 0; then level out and step with friction.
void PlayerRiseInWater(TaskWork* work, MotionWork* motion, PlayerWork* player, uint32_t waterKinds);
// Marks the player as standing on an object (kTaskWorkOnObject) while `landed` and not rising; clears the
// mark otherwise.
void PlayerMarkOnObject(TaskWork* work, const MotionWork* motion, bool landed);
