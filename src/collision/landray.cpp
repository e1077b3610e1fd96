/*
 * Finds where a ray or a segment meets the cached land triangles. RayCastLand gathers the land
 * around the origin and keeps the nearest hit over all listed objects, while CastRayOnLand tries a
 * hinted object and then stops at the first listed object that the segment crosses. Both gather
 * into the shared LandCollisionList, so a call can replace a list the caller was still walking.
 * Triangles come from each object's cached polygon list, and an object without one cannot be hit.
 */
#include "collision/landray.h"

#include <cmath>

#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landmath.h"
#include "collision/landtable.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"

namespace {

constexpr float kMaxRayLength = 400.0f;
constexpr float kMinRayLength = 0.01f;
constexpr float kRayReachMargin = 220.0f;
constexpr float kFacingLimit = -0.01f;
constexpr float kMinVertical = 0.01f;
constexpr float kSegmentEpsilon = 0.000001f;
constexpr float kSegmentGatherRadius = 5.0f;
constexpr float kUnitsPerRadian = 65536.0f / 6.283184f;

int32_t Units(float radians) {
    const float u = radians * kUnitsPerRadian;
    // NaN is the one value unequal to itself. It becomes 0 here because casting it to an integer
    // is undefined.
    return u == u ? static_cast<int32_t>(u) : 0;
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// One cached triangle against the ray; true and the distance and world point when it is hit.
bool RayTriangle(const LandRayQuery* q, const LandTriangle* t, float reach2, float* dist, VECTOR* point,
                 VECTOR* unit) {
    const VECTOR& a = t->vertex[0];
    const VECTOR& D = q->direction;
    // Drops a triangle only when all three corners lie behind the origin. One that straddles that
    // plane may still be hit and goes on.
    if (Dot(Sub(a, q->origin), D) < 0.0f && Dot(Sub(t->vertex[1], q->origin), D) < 0.0f &&
        Dot(Sub(t->vertex[2], q->origin), D) < 0.0f)
        return false;
    // Everything is taken relative to corner a, which becomes the origin. The matrix below then
    // needs no translation, and a is added back to the hit at the end.
    VECTOR B = Sub(t->vertex[1], a), C = Sub(t->vertex[2], a), P = Sub(q->origin, a), Dl = D;
    const VECTOR zero{0.0f, 0.0f, 0.0f};
    VECTOR n;
    GetTriangleNormal(&zero, &B, &C, &n);
    if (!(t->materialFlags & kLandDoubleSided) && Dot(n, D) > kFacingLimit) return false;
    UnitOrUp(&n);
    const float np = Dot(n, P);
    // np is the origin's distance from the triangle's plane, so this drops far planes before any
    // trigonometry is done.
    if (np * np > reach2) return false;
    // The clamp keeps a rounding excess such as 1.0000001 from making acos return NaN. The two
    // angles turn the triangle flat into the y = 0 plane, which reduces the inside test to x and
    // z.
    const int32_t rx = -Units(std::acos(std::fmax(-1.0f, std::fmin(1.0f, n.y))));
    const int32_t ry = -Units(std::atan2(n.x, n.z));
    MATRIX m;
    hxUnitMatrix(&m);
    if (rx & 0xFFFF) hxRotateX(&m, rx);
    if (ry & 0xFFFF) hxRotateY(&m, ry);
    hxTransformPoint(&m, &B, &B);
    hxTransformPoint(&m, &C, &C);
    hxTransformPoint(&m, &P, &P);
    hxTransformPoint(&m, &Dl, &Dl);
    // The ray must head towards the plane: downwards from above, upwards from below. The 0.01
    // limit also keeps the division by Dl.y below away from zero, and the negated comparisons
    // reject NaN.
    if (P.y >= 0.0f ? !(Dl.y <= -kMinVertical) : !(Dl.y >= kMinVertical)) return false;
    // Follows the ray down to y = 0. With P.y = 10, Dl.x = 0.2 and Dl.y = -0.5, H.x is P.x + 4.
    const VECTOR H{P.x - P.y * Dl.x / Dl.y, 0.0f, P.z - P.y * Dl.z / Dl.y};
    if (!InsideProjected(H.x, H.z, 0.0f, 0.0f, B.x, B.z, C.x, C.z)) return false;
    // Rotation keeps lengths, so this is also the distance in world space and can be compared with
    // the ray's length.
    const float d = hxSignedSqrt((P.x - H.x) * (P.x - H.x) + P.y * P.y + (P.z - H.z) * (P.z - H.z));
    if (d > q->length) return false;
    MATRIX inv = m;
    hxInvertMatrix(&inv);
    VECTOR world;
    hxTransformPoint(&inv, &H, &world);
    *point = {world.x + a.x, world.y + a.y, world.z + a.z};
    *dist = d;
    *unit = n;
    return true;
}

} // namespace

void VectorToAnglesZX(const VECTOR* v, int32_t* angleZ, int32_t* angleX) {
    *angleZ = -Units(std::atan2(v->x, v->y));
    *angleX = Units(std::atan2(v->z, hxSignedSqrt(v->x * v->x + v->y * v->y)));
}

int32_t RayCastLand(LandRayQuery* q) {
    q->hit = 0;
    // Written as a negated range so that NaN also falls back to 400. The corrected length is
    // stored in the query, where the caller will see it.
    if (!(q->length >= kMinRayLength && q->length <= kMaxRayLength)) q->length = kMaxRayLength;
    const float reach = q->length + kRayReachMargin;
    const float reach2 = reach * reach;
    MakeLandCollisionList(q->origin.x, q->origin.y, q->origin.z, q->length);
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        const LandPolyList* l = e.object ? FindLandPolyList(e.object) : nullptr;
        if (l == nullptr) continue;
        for (const LandTriangle* t = l->first; t != nullptr; t = t->next) {
            float d;
            VECTOR point, n;
            if (!RayTriangle(q, t, reach2, &d, &point, &n)) continue;
            // The comparison is strict, so of two equally distant triangles the first one found
            // stays. After a miss only hit is reset; distance, point and normal keep their old
            // values.
            if (q->hit && !(d < q->distance)) continue;
            q->distance = d;
            q->point = point;
            q->hit = 1;
            q->flags = e.flags;
            LandNormalAngles(n, &q->angleX, &q->angleZ);
            q->normal = n;
        }
    }
    return q->hit ? 1 : 0;
}

OBJECT* RayHitLandObject(LandSegmentQuery* q, OBJECT* object, uint32_t flags) {
    const LandPolyList* l = FindLandPolyList(object);
    if (l == nullptr) return nullptr;
    bool found = false;
    const VECTOR& D = q->segment;
    for (const LandTriangle* t = l->first; t != nullptr; t = t->next) {
        const VECTOR &a = t->vertex[0], &b = t->vertex[1], &c = t->vertex[2];
        const VECTOR e1 = Sub(b, a), e2 = Sub(c, a);
        VECTOR n;
        CrossProduct(&e1, &e2, &n);
        const float k = Dot(D, n);
        // A negative k means the segment runs against the normal, so only front faces pass. n is
        // not normalised, so k and s both grow with the triangle's area; their ratio does not.
        if (!(k < -kSegmentEpsilon)) continue;
        const float s = Dot(Sub(q->start, a), n);
        if (!(s > kSegmentEpsilon)) continue;
        // With s above 0 and k below 0 the result is positive: s = 6 and k = -8 give 0.75, three
        // quarters along the segment.
        const float tt = -s / k;
        if (tt > 1.0f || tt < 0.0f) continue;
        const VECTOR X{q->start.x + tt * D.x, q->start.y + tt * D.y, q->start.z + tt * D.z};
        const VECTOR ax = Sub(a, X), bx = Sub(b, X), cx = Sub(c, X);
        VECTOR w0, w1, w2;
        CrossProduct(&ax, &bx, &w0);
        CrossProduct(&bx, &cx, &w1);
        CrossProduct(&cx, &ax, &w2);
        // X is inside when the three triangles it forms with the edges wind the same way as the
        // whole one. A point exactly on an edge gives 0 and fails.
        if (!(Dot(w0, n) > kSegmentEpsilon && Dot(w1, n) > kSegmentEpsilon && Dot(w2, n) > kSegmentEpsilon))
            continue;
        if (found && !(tt < q->t)) continue;
        q->point = X;
        q->normal = n;
        VectorToAnglesZX(&n, &q->angleZ, &q->angleX);
        q->flags = flags;
        q->t = tt;
        found = true;
    }
    return found ? object : nullptr;
}

OBJECT* CastRayOnLand(LandSegmentQuery* q, OBJECT* hint) {
    // The hint's hit is recorded with the flags already in the query, so a caller passing a hint
    // must set them first. A hit here returns without touching the collision list.
    if (hint && RayHitLandObject(q, hint, q->flags)) return hint;
    MakeLandCollisionList(q->start.x, q->start.y, q->start.z, kSegmentGatherRadius);
    if (LandCollisionList.count == 0) return nullptr;
    const VECTOR& D = q->segment;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (e.object == nullptr || e.object == hint) continue;
        // Entries with a task get a cheap horizontal test before their triangles are walked. A
        // model radius of 10, a largest scale of 2 and a horizontal segment length of 4 give a
        // limit of 25.
        if (e.task) {
            const OBJECT* o = e.object;
            const float L = hxSignedSqrt(D.x * D.x + D.z * D.z);
            const float s = std::fmax(o->scl.x, std::fmax(o->scl.y, o->scl.z));
            const float dx = q->start.x - o->pos.x, dz = q->start.z - o->pos.z;
            const float radius = o->model ? o->model->radius : 0.0f;
            if (std::sqrt(dx * dx + dz * dz) > radius * s + L + 1.0f) continue;
        }
        if (RayHitLandObject(q, e.object, e.flags)) return e.object;
    }
    return nullptr;
}
