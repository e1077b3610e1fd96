// Where a character faces on sloping ground: its forward axis and the downhill direction, both laid into
// the plane of the ground it stands on, and the angle between them that the idle and turn animations
// choose by. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct TaskWork;
struct PlayerWork;

// The work's forward axis (local +x) and gravity, each projected into the plane through the origin with
// the player's ground normal.
void GroundPlaneAxes(const TaskWork* work, const PlayerWork* player, VECTOR* forward, VECTOR* downhill);

// What a projection that comes out as the zero vector stands for.
enum SlopeZeroAxis : uint8_t {
    kSlopeZeroKept = 0,      // left as it is
    kSlopeZeroIsForward = 1, // taken as local +x, (1, 0, 0)
};

// The angle (0..0xFFFF) about the ground normal from the projected forward axis to the projected downhill
// direction, both normalized first.
int32_t GroundSlopeFacing(const TaskWork* work, const PlayerWork* player, SlopeZeroAxis zero);
