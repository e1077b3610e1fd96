/*
 * Answers height and surroundings queries against the land, and defines the flat square used as a
 * drop shadow. Each query rebuilds the shared LandCollisionList around its point, probes the
 * entries one by one and keeps the best hit, so a list built earlier does not survive a call.
 * Moving entries, those with a task, are first rejected by distance, and the height queries add
 * their vertical step to the result. When nothing is found the height queries return kNoGround.
 */
#include "lib3d/shadow.h"

#include <cmath>

#include "collision/landcollision.h"
#include "task.h"

namespace {

// Corners of a 10 by 10 square centred on the origin; the model radius of 7.071068 is the distance
// to a corner, the root of 25 + 25.
VECTOR ShadowPoints[4] = {{-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}};
VECTOR ShadowNormals[4] = {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
int16_t ShadowIndices[6] = {0, 1, 3, 0, 3, 2};
// One entry per index, not per point, so the order must match ShadowIndices: corners 0 and 3,
// shared by both triangles, appear twice with equal values.
MESHSET_UV ShadowUVs[6] = {{7, 247}, {7, 7}, {247, 7}, {7, 247}, {247, 7}, {247, 247}};
MATERIAL ShadowMaterial = {0xCCB2B2B2u, 0u, 0.0f, 58u, 0x94318400u};
MESHSET ShadowMeshset = {kMeshTriangles, 2, ShadowIndices, nullptr, nullptr, nullptr, ShadowUVs, nullptr};
MODEL ShadowModel = {ShadowPoints, ShadowNormals, 4, &ShadowMeshset, &ShadowMaterial, 1, 1, {0.0f, 0.0f, 0.0f},
                     7.071068f};

// How far the owner of a moving land entry moved it up this frame.
float VerticalStep(const LandListEntry& entry) {
    if (!entry.task || !entry.task->work3) return 0.0f;
    return entry.task->work3->block[0].words[5].f;
}

// Moving land is skipped when the point lies beyond the largest scale component (signed) times the
// model's radius from the land object, measured in x and z only or in all three axes.
bool OutOfReach(const LandListEntry& entry, const VECTOR& p, bool threeAxes) {
    // An entry without an object is out of reach, so callers do not probe it. With scale (2, 1, 1)
    // and radius 10 the reach is 20, and a point exactly 20 away is kept.
    const OBJECT* o = entry.object;
    if (!o) return true;
    const float radius = o->model ? o->model->radius : 0.0f;
    const float reach = std::fmax(std::fmax(o->scl.x, o->scl.y), o->scl.z) * radius;
    const float dx = p.x - o->pos.x;
    const float dy = threeAxes ? p.y - o->pos.y : 0.0f;
    const float dz = p.z - o->pos.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) > reach;
}

bool IsWater(const LandListEntry& entry) {
    return (entry.flags & kLandWaterFlags) != 0;
}

// Picks the surface with the smallest vertical distance, above or below. For y = 10 and fixed
// surfaces at 7 and 12 it returns 12, where GetGroundHeight returns 7.
float NearestGround(float x, float y, float z, ANGLE3* out, bool solidOnly) {
    MakeLandCollisionList(x, y, z, 5.0f);
    const VECTOR p{x, y, z};
    float best = kNoGround;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        if (solidOnly && (entry.task || IsWater(entry))) continue;
        if (entry.task && OutOfReach(entry, p, false)) continue;
        LandGroundQuery q{};
        q.point = p;
        if (!GetLandObjectGround(&q, entry.object) || !q.ground.hit) continue;
        const float h = q.ground.coordinate;
        if (std::fabs(y - h) < std::fabs(y - best)) {
            best = h + VerticalStep(entry);
            // Angles are written only on a hit, so the caller's values remain when no ground is
            // found.
            if (out) {
                out->x = q.ground.angleX;
                out->z = q.ground.angleZ;
            }
        }
    }
    return best;
}

// Whether a is nearer to the point than b along the side's axis.
bool Nearer(int32_t side, float a, float b) {
    // Odd sides look toward larger coordinates, so the smaller one is nearer; even sides are the
    // reverse. On side 1, 12 beats 15.
    return (side & 1) ? a < b : a > b;
}

int32_t ProbeAround(LandSixQuery* probe, bool skipWater) {
    for (int32_t s = 0; s < 6; ++s) {
        probe->side[s].hit = 0;
        // Each side starts at the far extreme for its direction, so a real hit can replace it.
        probe->side[s].coordinate = (s & 1) ? kNoCeiling : kNoGround;
    }
    MakeLandCollisionList(probe->point.x, probe->point.y, probe->point.z, 1.0f);
    int32_t any = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        // Height counts here because the probe looks along all three axes, not just down.
        if (entry.task && OutOfReach(entry, probe->point, true)) continue;
        if (skipWater && IsWater(entry)) continue;
        LandSixQuery q{};
        q.point = probe->point;
        if (!ProbeLandObject6Dir(&q, entry.object)) continue;
        any = 1;
        // Sides are merged separately, so the final result can combine hits from different land
        // objects.
        for (int32_t s = 0; s < 6; ++s)
            if (q.side[s].hit && Nearer(s, q.side[s].coordinate, probe->side[s].coordinate))
                probe->side[s] = q.side[s];
    }
    return any;
}

} // namespace

// Flags 0x17 skip the node's own transform and its children, so placing and sizing the shadow is
// left to the matrix the caller sets up.
OBJECT DropShadowObject = {0x17, {&ShadowModel}, {0.0f, 0.0f, 0.0f}, {0, 0, 0}, {1.0f, 1.0f, 1.0f}, nullptr, nullptr};

float GetGroundHeight(float x, float y, float z, ANGLE3* out) {
    MakeLandCollisionList(x, y, z, 10.0f);
    const VECTOR p{x, y, z};
    float best = kNoGround;
    int32_t angleX = 0, angleZ = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        if (entry.task && OutOfReach(entry, p, false)) continue;
        if (IsWater(entry)) continue;
        LandVerticalQuery q{};
        q.point = p;
        ProbeLandObjectVertical(&q, entry.object);
        if (!q.below.hit) continue;
        const float h = q.below.coordinate + VerticalStep(entry);
        // Keeps the highest surface at or below y: for y = 10 and fixed surfaces at 4, 9 and 12
        // the answer is 9.
        if (h <= y && h > best) {
            best = h;
            angleX = q.below.angleX;
            angleZ = q.below.angleZ;
        }
    }
    // Unlike the nearest-ground queries, this writes zero angles when no ground is found; the y
    // angle is left untouched.
    if (out) {
        out->x = angleX;
        out->z = angleZ;
    }
    return best;
}

float GetNearestGroundHeight(float x, float y, float z, ANGLE3* out) {
    return NearestGround(x, y, z, out, false);
}

float GetNearestSolidGroundHeight(float x, float y, float z, ANGLE3* out) {
    return NearestGround(x, y, z, out, true);
}

int32_t ProbeLandAround(LandSixQuery* probe) {
    return ProbeAround(probe, true);
}

int32_t ProbeLandAroundAll(LandSixQuery* probe) {
    return ProbeAround(probe, false);
}
