// The fishing line between the rod tip and the lure: 12 points joined by springs, pulled down, damped and
// kept above solid ground, drawn as one white strip that fades with the distance from the camera.
// Point 0 is the rod tip, point 11 the lure's line point. Fixed size, no allocation per frame.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

inline constexpr int32_t kFishingLinePoints = 12;

struct FishingLine {
    VECTOR points[kFishingLinePoints];
    VECTOR velocities[kFishingLinePoints];
    VECTOR forces[kFishingLinePoints]; // gathered during a step, cleared after it
    uint32_t dampingMask;              // bit i: point i damped by 0.2 instead of 0.1 (never set)
};

// The alpha of point i: 255 - (squared distance to the camera) / 4, within 64..224; 128 without a camera.
int32_t FishingLineAlpha(const FishingLine* line, int32_t i);
