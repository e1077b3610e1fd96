// Sampling of the paths that objects attach players and cameras to.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

// A path record: mode (0 clamp, 1 wrap), point count, total length, then the points.
struct PathData;

// One sample of a path: the caller sets the distance, the sampler fills the rest.
struct PathSample {
    float distance;
    int32_t angleX;
    int32_t angleZ;
    VECTOR point;
    VECTOR direction; // unit direction of the segment
};

// Fills the sample at its distance along the path; 0 outside a clamped path (below 0 or past the end)
// or for a null path, else 1.
int32_t GetPathPointAtDistance(const PathData* path, PathSample* sample);
