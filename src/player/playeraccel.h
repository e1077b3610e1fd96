// The acceleration models of the player core: each computes this frame's acceleration `accel` in the
// player's own frame (x forward, y up, z sideways) from gravity, the push of objects, drag, friction and
// the stick, and most choose the wanted heading and turn the player. A velocity update then adds accel to
// the speed. All take the player's (TaskWork, MotionWork, PlayerWork) and return nothing.
#pragma once

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Running on the ground; under automatic control runs PlayerAutoAccelGround, in wall-running mode
// PlayerAccelRunWall, in surface-following mode PlayerAccelRunSurface.
void PlayerAccelRun(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerAccelRunWall(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerAccelRunSurface(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Airborne; under automatic control runs PlayerAutoAccelAir.
void PlayerAccelAir(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Weak air steering (one of Kipo's actions).
void PlayerAccelAirSlow(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Gravity mostly cancelled (one of Brudo's actions).
void PlayerAccelHover(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Stick-driven movement without gravity.
void PlayerAccelClimb(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Along the forward axis only (path actions).
void PlayerAccelStraight(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Pushing or pulling a touched object (writes only accel.x).
void PlayerAccelPushPull(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Slowing to a stop on the ground, and the same with the ground's push.
void PlayerAccelFriction(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerAccelFrictionPush(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Sliding and rolling without friction.
void PlayerAccelSlide(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Gravity and push only.
void PlayerAccelGravity(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Automatic control (control off): stop, go to a point, move or be pushed along a direction.
void PlayerAutoAccelGround(TaskWork* work, MotionWork* motion, PlayerWork* player);
void PlayerAutoAccelAir(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Speed and heading along the path an object attached the player to; detaches past its end.
void PlayerFollowAttachedPath(TaskWork* work, MotionWork* motion, PlayerWork* player);
