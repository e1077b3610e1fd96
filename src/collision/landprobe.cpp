/*
 * Finds land surfaces along the coordinate axes through a point. The probes walk triangles, either
 * an object's gathered land polygons or those cut from its model, and SolveAxis tests and solves
 * each candidate; for a single object the closest result on a side goes through Record into the
 * query. The polygon probes depend on lists gathered beforehand, and an object without one gives
 * no hit. The model probes place the points themselves in a shared buffer.
 */
#include "collision/landprobe.h"

#include <cmath>
#include <vector>

#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landmath.h"
#include "lib3d/matrix.h"

namespace {

constexpr float kProbeReach = 220.0f;
constexpr float kProbeReachSq = kProbeReach * kProbeReach;
constexpr float kGroundCandidateMargin = 1000.0f;
// Lower limit for the square of one component of the unnormalised normal, which is twice the
// triangle's projected area. Below 0.01 the triangle is tiny or nearly edge-on, and dividing by
// the component would be unstable.
constexpr float kMinAxisSq = 0.0001f;
// Squared reach of the size classes 0 to 3 (220, 202, 101, 30.3).
constexpr float kClassReachSq[4] = {48400.0f, 40804.0f, 10201.0f, 918.09f};

enum Axis { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

float Get(const VECTOR& v, int axis) {
    return axis == kAxisX ? v.x : (axis == kAxisY ? v.y : v.z);
}

float DistSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The plane of a triangle solved for `axis` at p's other two coordinates, when the triangle is inside
// in the projection on those two and faces that axis enough; false otherwise.
bool SolveAxis(const VECTOR& a, const VECTOR& b, const VECTOR& c, const VECTOR& p, int axis, float* value,
               VECTOR* normal) {
    const int u = axis == kAxisX ? kAxisY : kAxisX;
    const int w = axis == kAxisZ ? kAxisY : kAxisZ;
    if (!InsideProjected(Get(p, u), Get(p, w), Get(a, u), Get(a, w), Get(b, u), Get(b, w), Get(c, u),
                         Get(c, w)))
        return false;
    VECTOR n;
    GetTriangleNormal(&a, &b, &c, &n);
    const float na = Get(n, axis);
    if (na * na < kMinAxisSq) return false;
    // The plane equation is solved for the one unknown coordinate. A level triangle at height 2
    // with normal (0, 1, 0) gives d = -2 and a value of 2.
    const float d = -(n.x * a.x + n.y * a.y + n.z * a.z);
    *value = -(Get(n, u) * Get(p, u) + Get(n, w) * Get(p, w) + d) / na;
    *normal = n;
    return true;
}

// The normal is taken by value, so normalising it leaves the caller's copy alone; the angles need
// the unit one. With writeFlags false the flags already in the hit stay.
void Record(LandProbeHit* hit, uint32_t flags, float coordinate, VECTOR normal, bool writeFlags) {
    UnitOrUp(&normal);
    hit->hit = 1;
    if (writeFlags) hit->flags = flags;
    hit->coordinate = coordinate;
    hit->normal = normal;
    LandNormalAngles(normal, &hit->angleX, &hit->angleZ);
}

// Below / above choice shared by the vertical probes.
void TakeVertical(LandVerticalQuery* q, float h, const VECTOR& n, uint32_t flags, bool writeFlags) {
    // A surface exactly at the point's height counts as above. The nearest on each side wins: with
    // the point at 10, heights 3 and 7 leave 7 below.
    if (q->point.y > h) {
        if (!q->below.hit || h > q->below.coordinate) Record(&q->below, flags, h, n, writeFlags);
    } else {
        if (!q->above.hit || h < q->above.coordinate) Record(&q->above, flags, h, n, writeFlags);
    }
}

void StartVertical(LandVerticalQuery* q) {
    q->below.hit = 0;
    q->above.hit = 0;
    q->below.coordinate = q->point.y + kProbeReach;
    q->above.coordinate = q->point.y - kProbeReach;
}

struct ModelProbe {
    LandVerticalQuery* query;
    float reachSq; // < 0: no reach limit
};

bool ProbeModelTriangle(void* ctx, const VECTOR& a, const VECTOR& b, const VECTOR& c, uint32_t) {
    auto* probe = static_cast<ModelProbe*>(ctx);
    LandVerticalQuery* q = probe->query;
    // The reach is measured to the triangle's first corner, and a negative reachSq turns the test
    // off.
    if (probe->reachSq >= 0.0f && DistSq(q->point, a) > probe->reachSq) return true;
    float h;
    VECTOR n;
    if (SolveAxis(a, b, c, q->point, kAxisY, &h, &n)) TakeVertical(q, h, n, 0, false);
    return true;
}

// Scratch storage reused by each ProbeModel call. Its contents last only until the next call, so
// two probes must not run at once.
std::vector<VECTOR> g_modelPoints;

int32_t ProbeModel(LandVerticalQuery* q, OBJECT* o, float reachSq) {
    StartVertical(q);
    const MODEL* model = o->model;
    if (model == nullptr || model->points == nullptr) return 0;
    g_modelPoints.resize(model->pointCount);
    // A set flag means that part of the placement is skipped, so without rotation and scale the
    // points are just copied or moved and need no matrix.
    const uint32_t placement = o->flags & (kObjNoTranslate | kObjNoRotate | kObjNoScale);
    if (placement == (kObjNoTranslate | kObjNoRotate | kObjNoScale)) {
        for (uint32_t i = 0; i < model->pointCount; ++i)
            g_modelPoints[i] = model->points[i];
    } else if (placement == (kObjNoRotate | kObjNoScale)) {
        for (uint32_t i = 0; i < model->pointCount; ++i)
            g_modelPoints[i] = {model->points[i].x + o->pos.x, model->points[i].y + o->pos.y,
                                model->points[i].z + o->pos.z};
    } else {
        MATRIX m;
        hxUnitMatrix(&m);
        if (!(o->flags & kObjNoTranslate)) hxTranslate(&m, o->pos.x, o->pos.y, o->pos.z);
        if (!(o->flags & kObjNoRotate)) hxRotateXYZ(&m, o->ang.x, o->ang.y, o->ang.z);
        if (!(o->flags & kObjNoScale)) hxScale(&m, o->scl.x, o->scl.y, o->scl.z);
        hxTransformPointArray(&m, model->points, g_modelPoints.data(),
                              static_cast<int32_t>(model->pointCount));
    }
    ModelProbe probe{q, reachSq};
    CutModelTriangles(model, g_modelPoints.data(), ProbeModelTriangle, &probe);
    return q->below.hit || q->above.hit ? 1 : 0;
}

} // namespace

int32_t GetLandObjectGround(LandGroundQuery* q, OBJECT* object) {
    q->ground.hit = 0;
    const LandPolyList* l = FindLandPolyList(object);
    if (l == nullptr || l->first == nullptr) return 0;
    const VECTOR& p = q->point;
    ForEachLandTriangleInZ(l, p.z - l->zSpan, p.z + l->zSpan, [&](const LandTriangle* t) {
        // A coarse test in squared units: a radiusSq of 100 allows 1100, about 33 units from the
        // centroid. Height counts too, so land far above or below is passed over.
        if (!(DistSq(t->centroid, p) < t->radiusSq + kGroundCandidateMargin)) return true;
        float h;
        VECTOR n;
        if (!SolveAxis(t->vertex[0], t->vertex[1], t->vertex[2], p, kAxisY, &h, &n)) return true;
        // Ground is the surface with the smallest height difference, whichever side it is on; a
        // tie keeps the first one found.
        if (!q->ground.hit || std::fabs(h - p.y) < std::fabs(q->ground.coordinate - p.y))
            Record(&q->ground, l->flags, h, n, true);
        return true;
    });
    return q->ground.hit ? 1 : 0;
}

int32_t ProbeLandObjectVertical(LandVerticalQuery* q, OBJECT* object) {
    StartVertical(q);
    const LandPolyList* l = FindLandPolyList(object);
    if (l == nullptr) return 0;
    for (const LandTriangle* t = l->first; t != nullptr; t = t->next) {
        // A triangle counts when the vertical through the point crosses it within the reach: one whose
        // corners all lie far off (a wide water sheet of two triangles) can still lie right under it.
        const float dx = t->centroid.x - q->point.x, dz = t->centroid.z - q->point.z;
        // Height is left out here, because the reach is checked on the solved height instead.
        if (dx * dx + dz * dz > t->radiusSq) continue;
        float h;
        VECTOR n;
        if (SolveAxis(t->vertex[0], t->vertex[1], t->vertex[2], q->point, kAxisY, &h, &n) &&
            std::fabs(h - q->point.y) <= kProbeReach)
            TakeVertical(q, h, n, l->flags, true);
    }
    return q->below.hit || q->above.hit ? 1 : 0;
}

int32_t ProbeLandObject6Dir(LandSixQuery* q, OBJECT* object) {
    const VECTOR& p = q->point;
    for (int axis = 0; axis < 3; ++axis) {
        // The even index is the side with smaller coordinates, the odd one the side with larger:
        // for Y, side 2 is below and side 3 above.
        q->side[2 * axis].hit = 0;
        q->side[2 * axis + 1].hit = 0;
        q->side[2 * axis].coordinate = Get(p, axis) + kProbeReach;
        q->side[2 * axis + 1].coordinate = Get(p, axis) - kProbeReach;
    }
    const LandPolyList* l = FindLandPolyList(object);
    if (l == nullptr) return 0;
    bool any = false;
    constexpr int kOrder[3] = {kAxisZ, kAxisX, kAxisY};
    for (const LandTriangle* t = l->first; t != nullptr; t = t->next) {
        if (DistSq(t->vertex[0], p) > kProbeReachSq) continue;
        for (int axis : kOrder) {
            float v;
            VECTOR n;
            if (!SolveAxis(t->vertex[0], t->vertex[1], t->vertex[2], p, axis, &v, &n)) continue;
            LandProbeHit& minus = q->side[2 * axis];
            LandProbeHit& plus = q->side[2 * axis + 1];
            if (Get(p, axis) > v) {
                if (!minus.hit || v > minus.coordinate) Record(&minus, l->flags, v, n, true), any = true;
            } else {
                if (!plus.hit || v < plus.coordinate) Record(&plus, l->flags, v, n, true), any = true;
            }
        }
    }
    return any ? 1 : 0;
}

int32_t ProbeLandModelVertical(LandVerticalQuery* q, OBJECT* object) {
    return ProbeModel(q, object, -1.0f);
}

int32_t ProbeLandModelInReach(LandVerticalQuery* q, OBJECT* object, uint32_t flags) {
    // Bits 29 and 30 of the flags select the size class: 0x40000000 gives class 2, a squared reach
    // of 10201 or 101 units.
    return ProbeModel(q, object, kClassReachSq[(flags >> 29) & 3]);
}

int32_t ProbeLandModelsAround(LandVerticalQuery* q, float radius) {
    // This overwrites the shared LandCollisionList, so a caller walking that list must not call
    // this function from inside its loop.
    MakeLandCollisionList(q->point.x, q->point.y, q->point.z, radius);
    bool below = false, above = false;
    float belowAt = 0.0f, aboveAt = 0.0f;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (e.object == nullptr) continue;
        // Each object gets a fresh query, because ProbeModel clears the hits of the one it is
        // given.
        LandVerticalQuery one{};
        one.point = q->point;
        ProbeLandModelInReach(&one, e.object, e.flags);
        if (one.below.hit && (!below || one.below.coordinate < belowAt))
            belowAt = one.below.coordinate, below = true;
        if (one.above.hit && (!above || one.above.coordinate > aboveAt))
            aboveAt = one.above.coordinate, above = true;
    }
    q->below.hit = below ? 1 : 0;
    q->above.hit = above ? 1 : 0;
    // Only hit and coordinate are passed on. The normal, angles and flags in q stay as they were,
    // and so does the coordinate of a side without a hit.
    if (below) q->below.coordinate = belowAt;
    if (above) q->above.coordinate = aboveAt;
    return below || above ? 1 : 0;
}
