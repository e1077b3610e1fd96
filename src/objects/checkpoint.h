// The restart point: where player 1 comes back after a death within the act, which way it faces and
// what the stage clock showed when the point was taken. The game core stores player 1's start of every
// act of levels 0 to 14 here, the save points store the runner's own position, and the act's set-up
// after a death asks for it. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

// The one restart point.
struct RestartPoint {
    uint16_t key = 0; // level << 8 | act when it was stored
    uint8_t minutes = 0, seconds = 0, frames = 0;
    int32_t valid = 0; // 1 once a point was stored
    VECTOR position = {};
    ANGLE3 angles = {};
};

// Clears every field (an act played from its beginning).
void ClearCheckpointFlags();
// Clears the point when it belongs to another level or act; 1 while one of this level and act exists.
int32_t ValidateCheckpoints();
// Writes the stored position and angles, winds the stage clock back to the stored time, empties the
// ring counter and makes player 1 invincible for 120 frames; in level 3 act 2 with character 5 the
// restart is the fixed spot (751, y, -568) facing (0, 35000, 0).
void GetCheckpointStart(VECTOR* position, ANGLE3* angle);
// Stores the stage clock, the position and the angles under the current level and act.
void SetRestartPoint(const VECTOR* position, const ANGLE3* angle);
// The point as stored.
const RestartPoint& GetRestartPoint();
