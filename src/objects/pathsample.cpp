#include "objects/pathsample.h"

#include "angleutil.h"

#include <cmath>

namespace {

struct SegmentEnd {
    int16_t angleX;
    int16_t angleZ;
    VECTOR position;
};

// The start's angle plus half the signed difference to the other angle (the shift rounds toward minus
// infinity), kept to 16 bits.
int16_t HalfWay(int16_t from, int16_t to) {
    return static_cast<int16_t>(from + (DiffAngle(from, to) >> 1));
}

void SegmentEnds(const PathData& path, int32_t i, SegmentEnd* ends) {
    const int32_t count = path.count;
    int32_t p = i - 1, q = i + 1;
    if (path.mode == PathLoop) {
        if (p < 0) p = count - 1;
        if (q >= count) q = 0;
    } else {
        if (p < 0) p = 0;
        if (q >= count) q = count - 1;
    }
    const PathPoint& a = path.points[p];
    const PathPoint& b = path.points[i];
    const PathPoint& c = path.points[q];
    ends[0] = {HalfWay(a.angleX, b.angleX), HalfWay(a.angleZ, b.angleZ), b.position};
    ends[1] = {HalfWay(b.angleX, c.angleX), HalfWay(b.angleZ, c.angleZ), c.position};
}

} // namespace

int32_t GetPathPointAtDistance(const PathData* path, PathSample* sample) {
    if (path == nullptr || path->points == nullptr || path->count == 0) return 0;
    float d = sample->distance;
    if (path->mode == PathLoop) {
        d = FloatMod(d, path->total);
    } else if (d < 0.0f || d > path->total) {
        return 0;
    }
    int32_t i = 0;
    float acc = 0.0f;
    auto lengthOf = [&](int32_t k) { return path->points[k].length == 0.0f ? 1.0f : path->points[k].length; };
    while (i < path->count - 1 && !(d < acc + lengthOf(i))) {
        acc += lengthOf(i);
        ++i;
    }
    SegmentEnd ends[2];
    SegmentEnds(*path, i, ends);
    const float t = (d - acc) / lengthOf(i);
    sample->distance = d;
    sample->angleX = ends[0].angleX + static_cast<int32_t>(DiffAngle(ends[0].angleX, ends[1].angleX) * t);
    sample->angleZ = ends[0].angleZ + static_cast<int32_t>(DiffAngle(ends[0].angleZ, ends[1].angleZ) * t);
    const VECTOR& a = ends[0].position;
    const VECTOR& b = ends[1].position;
    sample->point = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    VECTOR dir{b.x - a.x, b.y - a.y, b.z - a.z};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    sample->direction = len > 0.0f ? VECTOR{dir.x / len, dir.y / len, dir.z / len} : VECTOR{0.0f, 0.0f, 0.0f};
    return 1;
}
