/*
 * Selects the land around the players and sweeps a moving sphere against its cached triangles.
 * GatherNearLand or GatherAllLand fills the near pools and LandCollisionList for the cache update;
 * MakeLandCollisionList later refills that same list from the pools for one query. In a sweep,
 * GatherLandPolygons collects candidate triangles into a shared array and marks each object's run
 * in it, then CollideSphereLandObject tests one object's run and writes the outcome into the
 * query. Each new gather replaces the previous one, so both calls belong together, in this order
 * and for the same query.
 */
#include "collision/landcollision.h"

#include <cmath>
#include <cstring>

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landmath.h"
#include "collision/landtable.h"
#include "host/debuglog.h"
#include "lib3d/matrix.h"
#include "player/playertables.h"
#include "task.h"

LandEntryList LandCollisionList = {};

namespace {

constexpr int kNearDynamicCap = 128;
constexpr int kNearEntryCap = 128;
constexpr int kCollisionListCap = 1024;
constexpr float kDefaultGatherRange = 400.0f;
constexpr float kSecondPlayerRange = 40.0f;
constexpr float kQueryMargin = 30.0f;
constexpr uint16_t kLandActiveFlag = 0x100;

constexpr int kPolygonCap = 128;
constexpr int kContactCap = 16;
constexpr float kPolygonWindowScale = 1.3f;
constexpr float kTriangleGrowth = 1.04f;
// A sweep samples its path every half radius; a motion that is not finite or absurdly long still
// ends after this many samples (its end position being the last).
constexpr int kMaxSweepSamples = 512;

struct NearDynamic {
    LandListEntry entries[kNearDynamicCap];
    int32_t count;
};
NearDynamic NearDynamicLand = {};

struct NearEntries {
    LANDENTRY entries[kNearEntryCap];
    int32_t count;
};
NearEntries NearLandEntries = {};

float LandGatherRange = kDefaultGatherRange;
uint32_t g_forcedRebuild = 0;

struct SweptContact {
    int32_t angleX, angleZ;
    VECTOR normal;
    VECTOR facingNormal;
    VECTOR foot;
    VECTOR pushedOut;
    VECTOR sliding;
    VECTOR normalMotion;
    float startHeight;
    float endHeight;
    LandTriangle triangle;
};

// Points into the cache's triangle pool, so a gathered list does not outlast the next
// UpdateLandLists, which may free or rebuild those triangles.
struct PolygonList {
    LandTriangle* triangles[kPolygonCap];
    int32_t count;
};
PolygonList LandPolygonList = {};
SweptContact Contacts[kContactCap];
int32_t g_contactCount = 0;

float DistSq(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Centre and radius of a dynamic entry: its position plus the model centre, the centre turned by the
// node's angles when the entry is flagged rotated (Z, then X, then Y applied to the matrix).
void DynamicBounds(const LandListEntry& e, VECTOR* centre, float* radius) {
    const OBJECT* o = e.object;
    const MODEL* m = o->model;
    VECTOR c = m ? m->centre : VECTOR{0.0f, 0.0f, 0.0f};
    *radius = m ? m->radius : 0.0f;
    if (e.flags & kLandRotated) {
        MATRIX r;
        hxUnitMatrix(&r);
        if (o->ang.z) hxRotateZ(&r, o->ang.z);
        if (o->ang.x) hxRotateX(&r, o->ang.x);
        if (o->ang.y) hxRotateY(&r, o->ang.y);
        VECTOR turned;
        hxTransformPoint(&r, &c, &turned);
        c = turned;
    }
    *centre = {o->pos.x + c.x, o->pos.y + c.y, o->pos.z + c.z};
}

bool ListFull() {
    return LandCollisionList.count >= kCollisionListCap;
}

void ListAdd(const LandListEntry& e) {
    LandCollisionList.entries[LandCollisionList.count++] = e;
}

struct GatherCentre {
    VECTOR point;
    float range;
};

// Dynamic land, last added first; returns false when the collision list filled up.
bool GatherDynamic(const GatherCentre* centres, int centreCount, bool all, char tag) {
    const LandListEntry* entries = GetDynamicLandEntries();
    for (int32_t i = GetDynamicLandCount() - 1; i >= 0; --i) {
        const LandListEntry& e = entries[i];
        if (e.object == nullptr) continue;
        bool near = all;
        if (!all) {
            // Near gathering takes only land whose task has a work with the 0x100 flag set;
            // gathering everything skips this test.
            if (e.task == nullptr || e.task->work == nullptr || !(e.task->work->flags & kLandActiveFlag))
                continue;
            VECTOR c;
            float r;
            DynamicBounds(e, &c, &r);
            for (int k = 0; k < centreCount && !near; ++k) {
                const float reach = r + centres[k].range;
                near = reach * reach > DistSq(centres[k].point, c);
            }
        }
        if (!near) continue;
        // A full pool ends the dynamic part only; returning true lets the caller go on to the land
        // table.
        if (NearDynamicLand.count >= kNearDynamicCap) {
            host::OutputDebugFormat("dynamic land: more than 128 near entries %c\n", tag);
            return true;
        }
        NearDynamicLand.entries[NearDynamicLand.count++] = e;
        ListAdd(e);
        if (ListFull()) return false;
    }
    return true;
}

void GatherTable(const GatherCentre* centres, int centreCount, bool all) {
    // Cleared before the early return, so that with land collision off later queries find no table
    // entries here.
    NearLandEntries.count = 0;
    const LANDTABLE* table = GetCurrentLandTable();
    if (!IsLandCollisionOn() || table == nullptr || table->entries == nullptr) return;
    for (int16_t i = 0; i < table->entryCount; ++i) {
        if (NearLandEntries.count >= kNearEntryCap || ListFull()) return;
        const LANDENTRY& e = table->entries[i];
        if (!(e.attributes & kLandCollidable)) continue;
        bool near = all;
        for (int k = 0; k < centreCount && !near; ++k)
            near = std::sqrt(DistSq(centres[k].point, e.centre)) - centres[k].range < e.radius;
        if (!near) continue;
        NearLandEntries.entries[NearLandEntries.count++] = e;
        ListAdd({e.attributes, e.object, nullptr});
    }
}

bool InCollisionList(const OBJECT* object) {
    for (int32_t i = 0; i < LandCollisionList.count; ++i)
        if (LandCollisionList.entries[i].object == object) return true;
    return false;
}

bool InsideLocal(const VECTOR& p, const VECTOR& a, const VECTOR& b, const VECTOR& c) {
    return InsideProjected(p.x, p.z, a.x, a.z, b.x, b.z, c.x, c.z);
}

VECTOR Scaled(const VECTOR& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}

// Moves a corner 4 percent away from the centroid: with g at 10, a corner at 0 goes to -0.4.
// Neighbouring triangles thus overlap a little along a shared edge.
VECTOR Grown(const VECTOR& p, const VECTOR& g) {
    return {g.x + kTriangleGrowth * (p.x - g.x), g.y + kTriangleGrowth * (p.y - g.y),
            g.z + kTriangleGrowth * (p.z - g.z)};
}

// One triangle against the sweep; fills `out` and returns true on contact.
bool SweepTriangle(const LandSphereQuery* q, const LandTriangle* t, float speed, float h, SweptContact* out) {
    // Everything is taken relative to the first vertex, so the matrix below is a pure rotation;
    // the vertex is added back to the resulting points at the end.
    const VECTOR& a = t->vertex[0];
    VECTOR B{t->vertex[1].x - a.x, t->vertex[1].y - a.y, t->vertex[1].z - a.z};
    VECTOR C{t->vertex[2].x - a.x, t->vertex[2].y - a.y, t->vertex[2].z - a.z};
    VECTOR P{q->centre.x - a.x, q->centre.y - a.y, q->centre.z - a.z};
    VECTOR M = q->motion;
    const VECTOR g{(B.x + C.x) / 3.0f, (B.y + C.y) / 3.0f, (B.z + C.z) / 3.0f};
    const VECTOR A = Grown({0.0f, 0.0f, 0.0f}, g);
    B = Grown(B, g);
    C = Grown(C, g);
    VECTOR n;
    GetTriangleNormal(&A, &B, &C, &n);
    UnitOrUp(&n);
    int32_t ai = 0, aj = 0;
    DirectionToAngles(n.x, n.y, n.z, &ai, &aj);
    MATRIX m;
    hxUnitMatrix(&m);
    // Undoes the normal's two angles. From here on y serves as the height over the triangle's
    // plane, x and z as the position in it.
    if (ai) hxRotateX(&m, -ai);
    if (aj) hxRotateZ(&m, -aj);
    hxTransformPoint(&m, &B, &B);
    hxTransformPoint(&m, &C, &C);
    hxTransformPoint(&m, &P, &P);
    hxTransformPoint(&m, &M, &M);
    const bool doubleSided = (t->materialFlags & kLandDoubleSided) != 0;
    // A double-sided triangle pushes a sphere that starts below it out downwards, through the
    // negative r. With other triangles a centre behind the plane is still pushed to the front.
    const bool behind = doubleSided && P.y < 0.0f;
    const float r = behind ? -q->radius : q->radius;
    VECTOR U = M;
    UnitOrZero(&U);
    U = Scaled(U, h);
    float offset = 0.0f;
    VECTOR S = P;
    bool contact = false;
    // Tests the path every half radius and last its end. Radius 10 and speed 12 give tests at 0,
    // 5, 10 and 12; a resting sphere is tested once, where it stands.
    for (int sample = 0;; ++sample) {
        bool last = false;
        if (speed <= offset || sample + 1 >= kMaxSweepSamples) {
            S = {P.x + M.x, P.y + M.y, P.z + M.z};
            last = true;
        }
        // The sample's centre itself must project inside A, B, C; a sphere that merely overlaps an
        // edge from outside gives no contact.
        if (std::fabs(S.y) <= q->radius && InsideLocal(S, A, B, C)) {
            contact = true;
            break;
        }
        if (last) break;
        S = {S.x + U.x, S.y + U.y, S.z + U.z};
        offset += h;
    }
    if (!contact) return false;
    out->startHeight = P.y;
    out->endHeight = P.y + M.y;
    out->normal = n;
    out->facingNormal = behind ? VECTOR{-n.x, -n.y, -n.z} : n;
    LandNormalAngles(out->facingNormal, &out->angleX, &out->angleZ);
    MATRIX inv = m;
    hxInvertMatrix(&inv);
    // All taken from the start centre P, not from the sample that touched: P dropped onto the
    // plane, P set one radius off it, and the motion split into its parts along and across the
    // plane.
    const VECTOR foot{P.x, 0.0f, P.z}, pushed{P.x, r, P.z}, slide{M.x, 0.0f, M.z}, normal{0.0f, M.y, 0.0f};
    hxTransformPoint(&inv, &foot, &out->foot);
    hxTransformPoint(&inv, &pushed, &out->pushedOut);
    hxTransformPoint(&inv, &slide, &out->sliding);
    hxTransformPoint(&inv, &normal, &out->normalMotion);
    out->foot = {out->foot.x + a.x, out->foot.y + a.y, out->foot.z + a.z};
    out->pushedOut = {out->pushedOut.x + a.x, out->pushedOut.y + a.y, out->pushedOut.z + a.z};
    out->triangle = *t;
    return true;
}

} // namespace

// Applies from the next near gather, and only to the first centre; the second player's range stays
// at 40.
void SetLandGatherRange(float range) {
    LandGatherRange = range;
}

void ResetLandGatherRange() {
    LandGatherRange = kDefaultGatherRange;
}

// Makes the next update gather everywhere. Objects already cached keep their triangles unless
// flagged kLandRebuild, and a later near gather lets the distant ones go again.
void ForceLandListRebuild() {
    g_forcedRebuild = 1;
}

bool TakeLandRebuildRequest() {
    const bool forced = g_forcedRebuild != 0;
    g_forcedRebuild = 0;
    return forced;
}

void ClearGatheredLand() {
    NearDynamicLand.count = 0;
    NearLandEntries.count = 0;
}

// Needed when the cache is emptied, since the gathered pointers then no longer stand for the land
// they were taken from.
void ResetLandSweepCounts() {
    LandPolygonList.count = 0;
    g_contactCount = 0;
}

void GatherNearLand() {
    // Without a camera nothing is touched: the previous list and pools stay as they are.
    if (CameraTaskWork == nullptr) return;
    GatherCentre centres[2];
    int n = 0;
    const TaskWork* p1 = PlayerTaskWorks[0];
    const TaskWork* p2 = PlayerTaskWorks[1];
    // Player one, else player two, else the camera gets the full range; the short second range is
    // added only when both players exist.
    const VECTOR first = p1 ? p1->position : (p2 ? p2->position : CameraTaskWork->position);
    centres[n++] = {first, LandGatherRange};
    if (p1 && p2) centres[n++] = {p2->position, kSecondPlayerRange};
    LandCollisionList.count = 0;
    NearDynamicLand.count = 0;
    if (!GatherDynamic(centres, n, false, '0')) return;
    GatherTable(centres, n, false);
}

void GatherAllLand() {
    LandCollisionList.count = 0;
    NearDynamicLand.count = 0;
    if (!GatherDynamic(nullptr, 0, true, '1')) return;
    GatherTable(nullptr, 0, true);
}

// Reads the pools without changing them, so each query starts from the full near set. With r 10
// and a bounding radius of 50, dynamic land counts up to 90 away (margin 30), table land up to 60.
void MakeLandCollisionList(float x, float y, float z, float r) {
    LandCollisionList.count = 0;
    const VECTOR p{x, y, z};
    for (int32_t i = NearDynamicLand.count - 1; i >= 0; --i) {
        const LandListEntry& e = NearDynamicLand.entries[i];
        VECTOR c;
        float radius;
        DynamicBounds(e, &c, &radius);
        const float reach = r + radius + kQueryMargin;
        if (reach * reach > DistSq(p, c)) {
            ListAdd(e);
            if (ListFull()) return;
        }
    }
    if (!IsLandCollisionOn() || GetCurrentLandTable() == nullptr) return;
    for (int32_t i = 0; i < NearLandEntries.count; ++i) {
        const LANDENTRY& e = NearLandEntries.entries[i];
        if (e.radius > std::sqrt(DistSq(p, e.centre)) - r) {
            ListAdd({e.attributes, e.object, nullptr});
            if (ListFull()) return;
        }
    }
}

int32_t GatherLandPolygons(LandSphereQuery* q) {
    LandPolygonList.count = 0;
    const float a =
        std::sqrt(q->motion.x * q->motion.x + q->motion.y * q->motion.y + q->motion.z * q->motion.z) +
        q->radius;
    const float c = a * a;
    MakeLandCollisionList(q->centre.x, q->centre.y, q->centre.z, q->radius);
    // Clears the records outside this query too: a run left from an earlier one would point at
    // slots that now hold other triangles.
    for (LandPolyList* l = FirstLandPolyList(); l != nullptr; l = l->next) {
        l->runStart = nullptr;
        l->runLength = 0;
    }
    for (LandPolyList* l = FirstLandPolyList(); l != nullptr; l = l->next) {
        if (l->object == nullptr || !InCollisionList(l->object)) continue;
        // A centroid can lie up to zSpan from the part of the triangle that touches, so the window
        // grows by it on both sides: centre z 100, span 20 and a 15 give 65 to 135.
        const float lo = q->centre.z - l->zSpan - a;
        const float hi = q->centre.z + l->zSpan + a;
        bool full = false;
        ForEachLandTriangleInZ(l, lo, hi, [&](const LandTriangle* t) {
            const float dx = t->centroid.x - q->centre.x, dy = t->centroid.y - q->centre.y,
                        dz = t->centroid.z - q->centre.z;
            // With a 10 and radiusSq 25 the limit is (100 + 25) * 1.3 = 162.5, a centroid distance
            // of about 12.7.
            const float limit = (c + t->radiusSq) * kPolygonWindowScale;
            if (dx * dx > limit || dx * dx + dy * dy > limit || dx * dx + dy * dy + dz * dz > limit)
                return true;
            LandTriangle** slot = &LandPolygonList.triangles[LandPolygonList.count++];
            *slot = const_cast<LandTriangle*>(t);
            if (l->runStart == nullptr) l->runStart = slot;
            ++l->runLength;
            full = LandPolygonList.count >= kPolygonCap;
            return !full;
        });
        // Objects not reached before the array filled keep an empty run and give no contact in
        // this query.
        if (full) return kPolygonCap;
    }
    return LandPolygonList.count;
}

// Tests only the run that GatherLandPolygons marked for this object. On a 0 return the query is
// left as it was, so its contact fields belong to this call only after a 1.
int32_t CollideSphereLandObject(LandSphereQuery* q, OBJECT* o) {
    // Written this way round to turn away NaN as well as zero and negative radii.
    if (!(q->radius > 0.0f)) return 0;
    g_contactCount = 0;
    const float speed =
        std::sqrt(q->motion.x * q->motion.x + q->motion.y * q->motion.y + q->motion.z * q->motion.z);
    const float h = q->radius * 0.5f;
    const LandPolyList* l = FindLandPolyList(o);
    if (l == nullptr) return 0;
    for (int32_t i = 0; i < l->runLength && g_contactCount < kContactCap; ++i)
        if (SweepTriangle(q, l->runStart[i], speed, h, &Contacts[g_contactCount])) ++g_contactCount;
    if (g_contactCount == 0) return 0;
    int32_t chosen = 0;
    // The lowest end height wins, and the earlier contact on a tie: heights 2, -3 and 1 choose
    // index 1.
    for (int32_t i = 1; i < g_contactCount; ++i)
        if (Contacts[i].endHeight < Contacts[chosen].endHeight) chosen = i;
    const SweptContact& best = Contacts[chosen];
    q->contactCount = static_cast<int16_t>(g_contactCount);
    q->nearestContact = static_cast<int16_t>(chosen);
    // Angles, normals and remaining motion come from the chosen contact alone, whereas the contact
    // point and centre below are averaged over all contacts.
    q->angX = best.angleX;
    q->angZ = best.angleZ;
    q->faceNormal = best.normal;
    q->normal = best.facingNormal;
    q->slideRemain = best.sliding;
    q->normalRemain = best.normalMotion;
    for (int32_t i = 0; i < g_contactCount; ++i)
        q->contacts[i] = {Contacts[i].facingNormal, Contacts[i].foot, Contacts[i].pushedOut};
    if (g_contactCount == 1) {
        q->contactPoint = best.foot;
        q->hitCentre = best.pushedOut;
    } else {
        // Pushed-out x values of 2 and 4 give 3, so the result can lie between the positions the
        // single triangles would give.
        VECTOR foot{0, 0, 0}, pushed{0, 0, 0};
        for (int32_t i = 0; i < g_contactCount; ++i) {
            foot = {foot.x + Contacts[i].foot.x, foot.y + Contacts[i].foot.y, foot.z + Contacts[i].foot.z};
            pushed = {pushed.x + Contacts[i].pushedOut.x, pushed.y + Contacts[i].pushedOut.y,
                      pushed.z + Contacts[i].pushedOut.z};
        }
        const float inv = 1.0f / static_cast<float>(g_contactCount);
        q->contactPoint = Scaled(foot, inv);
        q->hitCentre = Scaled(pushed, inv);
    }
    return 1;
}
