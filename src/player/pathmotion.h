// Path motion of the player: moving along the path an object attached the player to. The path record is
// the request parameter of the TaskWork (user1), the distance along it the PlayerWork's pathDistance;
// the distance steps by the forward speed every frame. No state of their own; no clock.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Along the attached path in the direction the player faces (path run and roll); off the end of an
// open path the player moves by its world velocity.
void PlayerMoveOnPath(TaskWork* work, MotionWork* motion, PlayerWork* player);
// The same, stopping 0.01 inside the path's ends with the drive 0 (hanging from a path); 1 when the
// player was placed on the path, else 0.
int32_t PlayerMoveOnPathClamped(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Towards the path's end whatever the facing, setting the position only (climbing a path); 1 when
// placed, else 0.
int32_t PlayerMoveOnPathForward(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Hanging from a path the path point is the hands: the work moves the player's height down its own
// down axis.
void PlayerHangBelowPath(TaskWork* work, const PlayerWork* player);
