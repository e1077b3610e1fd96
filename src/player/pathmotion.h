// Path motion of the player: moving along the path an object attached the player to.
#pragma once

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Along the attached path by the forward speed (path run and roll).
void PlayerMoveOnPath(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The same, stopping inside the path's ends (hanging from a path).
void PlayerMoveOnPathClamped(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The same, facing along the path (climbing a path).
void PlayerMoveOnPathForward(TaskWork* work, MotionWork* motion, PlayerWork* player);
