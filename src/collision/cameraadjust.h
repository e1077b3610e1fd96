// The camera adjust table (28 rows): after the mode function has produced a pose and the camera task's
// position and angles have been derived from it, the setting's adjust function smooths the change
// against last frame's pose. Rows 1 to 4 smooth, 5 blends over 120 frames, 6 to 26 are timed blends and
// 27 belongs to the free camera. Game thread only; no clock.
#pragma once

#include "collision/camerastate.h"

#include <cstdint>

struct CameraAdjustRow {
    uint32_t flags; // 0 or 0x8000: not 0 skips the setting's first frame
    CameraAdjustFunc func;
};

inline constexpr int32_t kCameraAdjustRowCount = 28;

enum : int32_t {
    CameraAdjustNone = 0,
    CameraAdjustBlend120 = 5,
    CameraAdjustShoulderBlend = 11,
    CameraAdjustTriggerBlend = 17,
    CameraAdjustHandOver = 26,
    CameraAdjustFree = 27,
};

// The row, or null outside the table.
const CameraAdjustRow* CameraAdjustRowAt(int32_t n);

// 1 for the adjusts whose blend sweeps by itself (5, 7, 9, ..., 25 and 26): the modes skip their own
// follow sweep while one of them is selected.
int32_t CameraAdjustSkipsFollow(int32_t adjust);
