// Checkpoints and restart points of the common objects.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

// Bytes of the checkpoint table.
inline constexpr int32_t kCheckpointTableBytes = 16;

// Clears the first n bytes of the checkpoint table.
void ClearCheckpointFlags(int32_t n);
// Clears the table when it belongs to another level/act; not 0 when a checkpoint of this one was passed.
int32_t ValidateCheckpoints();
// The passed checkpoint's position and angles.
void GetCheckpointStart(VECTOR* position, ANGLE3* angle);
// Stores the restart point with the timer and the level/act code.
void SetRestartPoint(const VECTOR* position, const ANGLE3* angle);
