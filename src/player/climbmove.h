// Brudo's movement while it climbs a wall: its body stands on the wall (up axis away from it, forward axis
// up it). Game thread only; no clock.
#pragma once

#include <cstdint>

struct TaskWork;
struct MotionWork;
struct PlayerWork;

// One frame of the climb: sweeps a sphere around the body, refuses overhangs and faces behind the body,
// reports a floor under the feet (sliding down) or above the head (climbing over the top) in the ground
// record's normal ((up x, floor normal y, up z); y >= 0.86 means a floor), and otherwise holds on to the
// best wall contact, turning the body onto it. Returns 0, or 1 or 2 from an object contact (2 at jog
// speed or faster). Without a wall to hold the player does not move.
int32_t PlayerClimbMove(TaskWork* work, MotionWork* motion, PlayerWork* player);
