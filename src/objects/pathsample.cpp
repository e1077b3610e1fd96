/*
 * Samples paths by walking their segment lengths from the first point, so a query takes longer the
 * further along it has to go. GetPathPointAtDistance finds the segment, takes its blended ends
 * from GetPathSegmentEnds and interpolates position and angles between them, with PathUpVector
 * giving the up vectors. The other queries locate a segment, a point or the place nearest to a
 * position. Results go to the caller's storage and nothing is kept between calls.
 */
#include "objects/pathsample.h"

#include "angleutil.h"
#include "collision/landmath.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"

#include <cmath>

namespace {

// The start's angle plus half the signed difference to the other angle (the shift rounds toward minus
// infinity), kept to 16 bits.
int16_t HalfWay(int16_t from, int16_t to) {
    // From 0x7000 to -0x7000 the short way is 0x2000, so the sum is 0x8000, stored as -0x8000.
    return static_cast<int16_t>(from + (DiffAngle(from, to) >> 1));
}

bool Usable(const PathRecord* path) {
    return path != nullptr && path->points != nullptr && path->count > 0;
}

// A length of exactly 0 counts as 1 when the sampler looks for its segment.
float SearchLength(const PathPoint& p) {
    // The sampler also divides by this, so the 0 length of an open path's last point can't cause a
    // division by zero.
    return p.length == 0.0f ? 1.0f : p.length;
}

} // namespace

VECTOR PathUpVector(int32_t angleX, int32_t angleZ) {
    const float cx = hxCos(angleX);
    return VECTOR{-hxSin(angleZ) * cx, hxCos(angleZ) * cx, hxSin(angleX)};
}

void GetPathSegmentEnds(const PathRecord* path, int32_t i, PathSegmentEnds* ends) {
    const int32_t count = path->count;
    int32_t p = i - 1, q = i + 1;
    if (path->mode == PathLoop) {
        if (p < 0) p = count - 1;
        if (q >= count) q = 0;
    } else {
        // Clamping makes the neighbour the point itself, so its half-way angle is its own angle,
        // and the segment from an open path's last point has no extent.
        if (p < 0) p = 0;
        if (q >= count) q = count - 1;
    }
    const PathPoint& a = path->points[p];
    const PathPoint& b = path->points[i];
    const PathPoint& c = path->points[q];
    ends->end[0] = {HalfWay(a.angleX, b.angleX), HalfWay(a.angleZ, b.angleZ), b.position};
    ends->end[1] = {HalfWay(b.angleX, c.angleX), HalfWay(b.angleZ, c.angleZ), c.position};
}

int32_t GetPathPointAtDistance(const PathRecord* path, PathSample* sample) {
    if (!Usable(path)) return 0;
    float d = sample->distance;
    if (path->mode == PathLoop) {
        d = FloatMod(d, path->total);
    } else if (d < 0.0f || d > path->total) {
        return 0;
    }
    // The search never passes the last point: at or beyond the end the last segment is used.
    int32_t i = 0;
    float acc = 0.0f;
    // With lengths 10, 20, 0 and distance 15 the walk stops at segment 1 with acc 10, so t is 5 /
    // 20 = 0.25. Distance 30 reaches point 2 with t 0.
    while (i < path->count - 1 && !(d < acc + SearchLength(path->points[i]))) {
        acc += SearchLength(path->points[i]);
        ++i;
    }
    PathSegmentEnds ends;
    GetPathSegmentEnds(path, i, &ends);
    const PathSegmentEnd& e0 = ends.end[0];
    const PathSegmentEnd& e1 = ends.end[1];
    const float t = (d - acc) / SearchLength(path->points[i]);
    sample->distance = d;
    sample->pointAngleX = path->points[i].angleX;
    sample->pointAngleZ = path->points[i].angleZ;
    // Adding a signed difference takes the short way across the 16-bit wrap, so the sum itself may
    // leave the 16-bit range.
    sample->angleX =
        e0.angleX + static_cast<int32_t>(static_cast<float>(DiffAngle(e0.angleX, e1.angleX)) * t);
    sample->angleZ =
        e0.angleZ + static_cast<int32_t>(static_cast<float>(DiffAngle(e0.angleZ, e1.angleZ)) * t);
    const VECTOR& a = e0.position;
    const VECTOR& b = e1.position;
    sample->position = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    sample->positionCopy = sample->position;
    sample->pointUp = PathUpVector(sample->pointAngleX, sample->pointAngleZ);
    sample->up = PathUpVector(sample->angleX, sample->angleZ);
    sample->direction = {b.x - a.x, b.y - a.y, b.z - a.z};
    NormalizeVector(&sample->direction);
    return 1;
}

int32_t GetPathSegmentAtDistance(const PathRecord* path, float distance, uint32_t* index) {
    if (!Usable(path)) return 0;
    uint32_t i = 0;
    float sum = path->points[0].length;
    // A distance on a boundary belongs to the segment before it, unlike in GetPathPointAtDistance:
    // with lengths 10 and 20, distance 10 gives index 0 here and segment 1 there.
    while (i < path->count && sum < distance) {
        ++i;
        if (i < path->count) sum += path->points[i].length;
    }
    *index = i;
    return 1;
}

int32_t GetPathDistanceToPoint(const PathRecord* path, uint32_t n, float* distance) {
    if (!Usable(path) || n >= path->count) return 0;
    float sum = 0.0f;
    for (uint32_t k = 1; k <= n; ++k)
        sum += path->points[k].length;
    *distance = sum;
    return 1;
}

float FindNearestPathPoint(const PathRecord* path, const VECTOR* position, VECTOR* foot, float* distance) {
    if (!Usable(path)) return 0.0f;
    const int32_t count = path->count;
    // An open path has one segment fewer than points; the step back to point 0 below is reached
    // only in a loop.
    const int32_t segments = path->mode == PathLoop ? count : count - 1;
    float acc = 0.0f, best = 0.0f;
    for (int32_t k = 0; k < segments; ++k) {
        const PathPoint& start = path->points[k];
        const PathPoint& end = path->points[k + 1 < count ? k + 1 : 0];
        VECTOR nearest;
        const float d = DistancePointSegment(position, &start.position, &end.position, &nearest);
        if (acc == 0.0f || d < best) {
            best = d;
            if (foot != nullptr) *foot = nearest;
            if (distance != nullptr) {
                const float dx = nearest.x - start.position.x, dy = nearest.y - start.position.y,
                            dz = nearest.z - start.position.z;
                *distance = acc + std::sqrt(dx * dx + dy * dy + dz * dz);
            }
        }
        acc += start.length;
    }
    return best;
}
