// Path records and their sampling: the polylines that objects attach players and cameras to. Plain
// functions without state; they never allocate. Paths are trusted stage data (at least one point, mode
// 0 or 1, the total the sum of the lengths).
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
using TaskFunc = void (*)(Task*);

// One point of a path: its orientation, the distance to the next point (in a loop the last point's is
// the distance back to the first; in an open path it is 0) and its world position.
struct PathPoint {
    int16_t angleX;
    int16_t angleZ;
    float length;
    VECTOR position;
};

// Path modes.
enum : uint8_t {
    PathOpen = 0, // clamped at both ends: sampling outside fails
    PathLoop = 1, // the last point leads back to the first; distances wrap
};

// A path record: mode, point count, total length, the points, and the routine started for it (or null).
struct PathData {
    uint8_t mode;
    uint8_t reserved;
    uint16_t count;
    float total;
    const PathPoint* points;
    TaskFunc routine;
};
// The name the stage's path lists and the cameras use.
using PathRecord = PathData;

// One sample of a path: the caller sets the distance, the sampler fills the rest.
struct PathSample {
    float distance; // in a loop replaced by its wrapped value
    int32_t angleX; // interpolated (16-bit units, not wrapped)
    int32_t angleZ;
    VECTOR point;
    VECTOR direction; // unit direction of the segment, (0, 0, 0) when its ends coincide
};

// Fills the sample at its distance along the path; 0 (sample unchanged) outside an open path (below 0 or
// past the total) or for a null path, else 1. The angles run from the half-way angle before the segment's
// start point to the half-way angle after it, so the orientation is continuous across points.
int32_t GetPathPointAtDistance(const PathData* path, PathSample* sample);

// 1 with the distance along the path to point n written, or 0 (nothing written) when n is not below the
// point count or the path is null.
int32_t GetPathDistanceToPoint(const PathData* path, uint32_t n, float* distance);
