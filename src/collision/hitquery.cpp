/*
 * Answers questions about the contacts a work has collected, by walking its hit list and looking
 * at each partner's kind, shape or attribute. Most queries go through Iterate and one global
 * iterator: repeated calls with the same work and query return successive matches, then null. A
 * call for another work or another query starts over and loses the earlier place, so two such
 * walks cannot be interleaved. FindHitByKey, the angle search, the flag tests and the push vector
 * do not touch the iterator.
 */
#include "collision/hitquery.h"

#include <cmath>

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/shapemath.h"
#include "lib3d/trig.h"
#include "task.h"

using namespace shapemath;

namespace {

// Identity of the query that last used the iterator.
enum class Query {
    kNone,
    kPlayerWork,
    kKind1,
    kKind2or3,
    kKind3,
    kKind4or5,
    kPlayerWorkByShape,
    kPlayerOwnerByShape,
    kKind4or5ByShape,
    kByOwnShape,
    kTaskByOwnShape,
    kTaskByShapeAndAttr,
    kWorkByPartnerShapeKind,
    kTaskByPartnerShapeKind,
};

// No routine stores a key, so every keyed query restarts the iteration.
constexpr int32_t kNoKey = -1;
constexpr float kNoNearestYet = 1000000.0f;

// index is the entry handed out last, or -1 at a restart; after a failed search it is where that
// search began.
struct HitIterator {
    const TaskWork* object = nullptr;
    Query query = Query::kNone;
    int32_t key = kNoKey;
    int32_t index = -1;
};

HitIterator g_iter;

int32_t NextHitIndex(const TaskWork* object, Query query) {
    if (object != g_iter.object) {
        g_iter.object = object;
        g_iter.query = Query::kNone;
        g_iter.key = kNoKey;
        g_iter.index = -1;
    }
    if (query != g_iter.query) {
        g_iter.query = query;
        g_iter.key = kNoKey;
        g_iter.index = -1;
    }
    // Held at the slot count, which ends the callers' loops at once, however often an exhausted
    // walk is called again.
    if (++g_iter.index > kCollisionHitSlots) g_iter.index = kCollisionHitSlots;
    return g_iter.index;
}

int32_t NextKeyedHitIndex(const TaskWork* object, Query query, int32_t key) {
    // A key masked to 0..255 never equals -1, so this branch is taken each time and the search
    // begins at entry 0.
    if (key != g_iter.key) {
        g_iter.key = kNoKey;
        g_iter.index = -1;
    }
    return NextHitIndex(object, query);
}

int32_t PartnerKind(const CollisionHit& h) {
    // -1 matches no kind, so entries whose partner has no record fail the kind tests.
    return h.partner && h.partner->collision ? h.partner->collision->kind : -1;
}

// The partner's shape of the entry, or null when the partner or its record is gone.
const CollisionShape* PartnerShape(const CollisionHit& h) {
    if (!h.partner || !h.partner->collision) return nullptr;
    const CollisionInfo* p = h.partner->collision;
    // The index was stored at contact time; the partner's record may have fewer shapes by now.
    if (h.partnerShape >= p->shapeCount || !p->shapes) return nullptr;
    return &p->shapes[h.partnerShape];
}

bool HasPartnerAttr(const CollisionHit& h, int32_t attr) {
    const CollisionShape* s = PartnerShape(h);
    return s && s->attr == (attr & 0xFF);
}

// The shared walk of the iterating queries: the next entry that matches, or null.
template <typename Match> const CollisionHit* Iterate(TaskWork* work, Query query, Match match) {
    // With matches at entries 0 and 2, the first call starts at 0 and returns it, the second
    // starts at 1 and returns 2, the third starts at 3 and returns null. Further calls on an
    // unchanged list stay null until the iterator restarts. The iterator moves even when the work
    // has no record.
    const int32_t start = NextHitIndex(work, query);
    if (!work || !work->collision) return nullptr;
    const CollisionInfo* info = work->collision;
    for (int32_t i = start; i < kCollisionHitSlots && info->hits[i].partnerShape != kCollisionFreeEntry;
         ++i) {
        if (match(info->hits[i])) {
            g_iter.index = i;
            return &info->hits[i];
        }
    }
    return nullptr;
}

template <typename Match> const CollisionHit* Keyed(TaskWork* work, Query query, int32_t attr, Match match) {
    // Unlike Iterate, this leaves the iterator untouched when there was no contact.
    if (!work || !work->collision || !(work->collision->flags & CollisionHitNow)) return nullptr;
    const int32_t start = NextKeyedHitIndex(work, query, attr & 0xFF);
    const CollisionInfo* info = work->collision;
    for (int32_t i = start; i < kCollisionHitSlots && info->hits[i].partnerShape != kCollisionFreeEntry;
         ++i) {
        if (match(info->hits[i])) {
            g_iter.index = i;
            return &info->hits[i];
        }
    }
    return nullptr;
}

TaskWork* PartnerOf(const CollisionHit* h) {
    return h ? h->partner : nullptr;
}

Task* OwnerOf(const CollisionHit* h) {
    if (!h || !h->partner || !h->partner->collision) return nullptr;
    return h->partner->collision->owner;
}

bool IsKind4or5(const CollisionHit& h) {
    const int32_t k = PartnerKind(h);
    return k == 4 || k == 5;
}

} // namespace

TaskWork* GetHitPlayerWork(TaskWork* work) {
    return PartnerOf(
        Iterate(work, Query::kPlayerWork, [](const CollisionHit& h) { return PartnerKind(h) == 0; }));
}

// Uses the same query identity as GetHitPlayerWork, so calls to the two for one work continue a
// single walk.
Task* GetHitPlayerTask(TaskWork* work) {
    return OwnerOf(
        Iterate(work, Query::kPlayerWork, [](const CollisionHit& h) { return PartnerKind(h) == 0; }));
}

TaskWork* GetHitWorkKind1(TaskWork* work) {
    return PartnerOf(Iterate(work, Query::kKind1, [](const CollisionHit& h) { return PartnerKind(h) == 1; }));
}

TaskWork* GetHitWorkKind2or3(TaskWork* work) {
    return PartnerOf(Iterate(work, Query::kKind2or3, [](const CollisionHit& h) {
        const int32_t k = PartnerKind(h);
        return k == 2 || k == 3;
    }));
}

TaskWork* GetHitWorkKind3(TaskWork* work) {
    return PartnerOf(Iterate(work, Query::kKind3, [](const CollisionHit& h) { return PartnerKind(h) == 3; }));
}

TaskWork* GetHitWorkKind4or5(TaskWork* work) {
    return PartnerOf(Iterate(work, Query::kKind4or5, IsKind4or5));
}

// n is not part of what the iterator remembers. After a match at entry 3 for one shape, a call
// with another n goes on at entry 4.
TaskWork* GetHitPlayerWorkByShape(TaskWork* work, int32_t n) {
    return PartnerOf(Iterate(work, Query::kPlayerWorkByShape,
                             [n](const CollisionHit& h) { return h.ownShape == n && PartnerKind(h) == 0; }));
}

Task* GetHitPlayerOwnerByShape(TaskWork* work, int32_t n) {
    return OwnerOf(Iterate(work, Query::kPlayerOwnerByShape,
                           [n](const CollisionHit& h) { return h.ownShape == n && PartnerKind(h) == 0; }));
}

TaskWork* GetHitWorkKind4or5ByShape(TaskWork* work, int32_t n) {
    return PartnerOf(Iterate(work, Query::kKind4or5ByShape,
                             [n](const CollisionHit& h) { return h.ownShape == n && IsKind4or5(h); }));
}

TaskWork* GetHitWorkByOwnShape(TaskWork* work, int32_t n) {
    return PartnerOf(Iterate(work, Query::kByOwnShape,
                             [n](const CollisionHit& h) { return h.ownShape == n && PartnerKind(h) >= 0; }));
}

Task* GetHitTaskByOwnShape(TaskWork* work, int32_t n) {
    return OwnerOf(Iterate(work, Query::kTaskByOwnShape,
                           [n](const CollisionHit& h) { return h.ownShape == n && PartnerKind(h) >= 0; }));
}

Task* GetHitTaskByShapeAndAttr(TaskWork* work, int32_t n, int32_t attr) {
    return OwnerOf(Iterate(work, Query::kTaskByShapeAndAttr, [n, attr](const CollisionHit& h) {
        return h.ownShape == n && HasPartnerAttr(h, attr);
    }));
}

// Gives the first match each time, so calling it in a loop until null would not end while a match
// exists.
TaskWork* GetHitWorkByPartnerShapeKind(TaskWork* work, int32_t attr) {
    return PartnerOf(Keyed(work, Query::kWorkByPartnerShapeKind, attr,
                           [attr](const CollisionHit& h) { return HasPartnerAttr(h, attr); }));
}

Task* GetHitTaskByPartnerShapeKind(TaskWork* work, int32_t attr) {
    return OwnerOf(Keyed(work, Query::kTaskByPartnerShapeKind, attr,
                         [attr](const CollisionHit& h) { return HasPartnerAttr(h, attr); }));
}

// Here list is compared with the partner's kind and key with its shape's attr; a match whose
// record has no owner gives null.
Task* FindHitByKey(TaskWork* work, int32_t list, int32_t key) {
    if (!work || !work->collision) return nullptr;
    for (const CollisionHit& h : work->collision->hits) {
        if (!h.partner) break;
        if (PartnerKind(h) == list && HasPartnerAttr(h, key)) return OwnerOf(&h);
    }
    return nullptr;
}

TaskWork* GetNearestHitInAngle(TaskWork* work, int32_t angle, int32_t halfWidth, int32_t attr) {
    if (!work || !work->collision) return nullptr;
    const CollisionInfo* info = work->collision;
    TaskWork* nearest = nullptr;
    float best = kNoNearestYet;
    for (const CollisionHit& h : info->hits) {
        if (!h.partner) break;
        const CollisionShape* s = PartnerShape(h);
        if (!s || s->attr != attr) continue;
        const VECTOR to = Sub(h.partner->position, work->position);
        // Direction 0 points along +z and turns toward +x; height plays no part in it, though it
        // does count in the distance below.
        const int32_t direction = hxRadiansToAngle(std::atan2(to.x, to.z));
        if (DiffAngleAbs(angle, direction) > halfWidth) continue;
        const float dist = Length(to);
        // On equal distances the earlier entry stays. Partners at 1000000 or more are never
        // chosen.
        if (dist < best) {
            best = dist;
            nearest = h.partner;
        }
    }
    return nearest;
}

int32_t IsCollisionPushed(TaskWork* work) {
    return work && work->collision && (work->collision->flags & CollisionPushed) ? 1 : 0;
}

int32_t IsCollisionHit(TaskWork* work) {
    return work && work->collision && (work->collision->flags & CollisionHitNow) ? 1 : 0;
}

bool CalcHitPushVector(TaskWork* work, VECTOR* out) {
    if (!work || !work->collision) return false;
    const CollisionInfo* info = work->collision;
    const CollisionInfo* p = info->lastPartner;
    const int32_t j = info->lastPartnerShape;
    if (!p || j < 0 || j >= p->shapeCount || !p->shapes || !p->owner || !p->owner->work) return false;
    if (info->shapeCount < 1 || !info->shapes) return false;
    // The push is measured from the first shape, whichever shape made the contact.
    const CollisionShape& s = info->shapes[0];
    const CollisionShape& q = p->shapes[j];
    const TaskWork* w = p->owner->work;
    VECTOR c, qc;
    GetShapeWorldCentre(work, &s, &c);
    VECTOR v;
    switch (q.form) {
    case ShapeSphere:
    case ShapeBody:
        GetShapeWorldCentre(w, &q, &qc);
        v = Sub(c, qc);
        break;
    case ShapeCylinder:
    case ShapeSlope:
    case ShapeTube:
    case ShapeCapsule:
        GetShapeWorldCentre(w, &q, &qc);
        // Without the vertical part these forms push only sideways.
        v = Horizontal(Sub(c, qc));
        break;
    case ShapeBox: {
        int32_t yaw = q.rot.y;
        if (!(q.flags & (ShapeWorldOffset | ShapeOffsetUnturned))) yaw += w->angle.y;
        GetShapeWorldCentre(w, &q, &qc);
        const VECTOR k = TurnAboutUp(Sub(work->position, qc), -yaw);
        // Cross-multiplying compares k.z / (q.c + s.a) with k.x / (q.a + s.a) without dividing.
        // With q.a = 10, q.c = 2, s.a = 1, k.x = 3 and k.z = 4, f is 44 and g is 9; sum and
        // difference are both positive, so face is 0.
        const float f = (q.a + s.a) * k.z;
        const float g = (s.a + q.c) * k.x;
        int32_t face;
        if (f + g > 0.0f)
            face = f - g > 0.0f ? 0 : 0x4000;
        else
            face = f - g <= 0.0f ? 0x8000 : 0xC000;
        *out = TurnAboutUp({0.0f, 0.0f, 1.0f}, face + yaw);
        return true;
    }
    default:
        return false;
    }
    // Coinciding centres give no direction, so +z stands in.
    const float len = Length(v);
    *out = len > 0.0f ? Scale(v, 1.0f / len) : VECTOR{0.0f, 0.0f, 1.0f};
    return true;
}

// Needed when hit lists are refilled, since the same work and query would otherwise resume at the
// old index.
void ResetHitIterator() {
    g_iter = HitIterator{};
}
