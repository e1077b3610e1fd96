// Path records and their sampling: the polylines with an orientation at every point that players run
// along (loops, rails), that cameras follow and that moving objects and enemies track. Plain functions
// without state; they never allocate. Paths are trusted stage data (at least one point, mode 0 or 1, the
// total the sum of the lengths); a null path or one without points samples nothing.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
using TaskFunc = void (*)(Task*);

// One point of a path: its orientation (angle x, then angle z), the distance to the next point (in a
// loop the last point's is the distance back to the first; in an open path it is 0) and its position.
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

// A path record: mode, point count, total length, the points, and the path tag started for it at the
// act's start (or null).
struct PathRecord {
    uint8_t mode;
    uint8_t reserved;
    uint16_t count;
    float total;
    const PathPoint* points;
    TaskFunc routine;
};

// One sample of a path: the caller sets the distance, GetPathPointAtDistance fills the rest.
struct PathSample {
    int32_t pointAngleX = 0; // the segment's start point's own angles (sign-extended)
    int32_t pointAngleZ = 0;
    int32_t angleX = 0; // interpolated (16-bit units, not wrapped)
    int32_t angleZ = 0;
    float distance = 0.0f; // in a loop replaced by its wrapped value
    VECTOR positionCopy = {};
    VECTOR position = {};
    VECTOR pointUp = {};   // up vector of the start point's own angles
    VECTOR up = {};        // up vector of the interpolated angles
    VECTOR direction = {}; // unit direction of the segment, (0, 0, 0) when its ends coincide
};

// The two ends of a segment as the sampler interpolates between them.
struct PathSegmentEnd {
    int16_t angleX;
    int16_t angleZ;
    VECTOR position;
};
struct PathSegmentEnds {
    PathSegmentEnd end[2];
};

// The up vector at a pair of angles: (0, 1, 0) turned about x by ax, then about z by az.
VECTOR PathUpVector(int32_t angleX, int32_t angleZ);

// Fills the sample at its distance along the path and returns 1; 0 (sample unchanged) when an open path
// is asked for a distance below 0 or past the total. Positions run straight from point to point; the
// angles run from the half-way angle before the segment's start point to the half-way angle after it.
int32_t GetPathPointAtDistance(const PathRecord* path, PathSample* sample);

// Segment i's ends: the half-way angles around point i and point i + 1 (clamped at an open path's ends,
// wrapped in a loop) with the two points' positions.
void GetPathSegmentEnds(const PathRecord* path, int32_t i, PathSegmentEnds* ends);

// Writes the index of the segment that holds the distance (the point count past the total); returns 1.
int32_t GetPathSegmentAtDistance(const PathRecord* path, float distance, uint32_t* index);

// Writes the sum of the lengths of points 1 to n and returns 1; 0 without writing when n is not below
// the point count.
int32_t GetPathDistanceToPoint(const PathRecord* path, uint32_t n, float* distance);

// The smallest distance from the position to the path's segments (in a loop also the closing one); the
// nearest point and its distance along the path go to foot and distance when they are not null. A tie
// keeps the earlier segment; 0 with nothing written for a path of one point.
float FindNearestPathPoint(const PathRecord* path, const VECTOR* position, VECTOR* foot, float* distance);
