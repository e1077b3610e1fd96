/*
 * Gives a task's work a heap record of collision shapes, answers questions about its shapes and
 * contacts, and works out where a shape lies in the world. Both create routines end in one attach
 * step, which hangs the record on the work, blanks its contacts and computes the broad-phase
 * radius. That radius is stored, so a later change to a shape's offset or sizes needs it computed
 * again. Contacts are only blanked and read here; the collision pass fills them in. Shape pointers
 * handed out point into the record's array, so writes through them take effect directly.
 */
#include "collision/collision.h"

#include <cmath>
#include <cstring>

#include "collision/collisionpass.h"
#include "collision/shapemath.h"
#include "gameheap.h"
#include "lib3d/matrix.h"
#include "task.h"

using namespace shapemath;

namespace {

// Below this the shapes count as all at the origin and the record gets the default radius.
constexpr float kTinyExtent = 0.1f;
constexpr float kDefaultRadius = 25.0f;
constexpr float kRadiusMargin = 1.01f;
constexpr int32_t kMaxShapeIndex = 15;

bool IsNearTargetKind(uint32_t kind) {
    return kind == 2 || kind == 3 || kind == 7;
}

// Farthest reach of the form from its own centre, whichever way it is turned. A tube with a 3 and
// b 4 reaches its rim at 5, a capsule of the same sizes its tip at 7. Forms without a case use the
// diagonal of a, b and c.
float FormExtent(const CollisionShape& s) {
    switch (s.form) {
    case ShapeSphere:
        return s.a;
    case ShapeCylinder:
    case ShapeTube:
        return std::sqrt(s.a * s.a + s.b * s.b);
    case ShapeCapsule:
        return s.a + s.b;
    default:
        return std::sqrt(s.a * s.a + s.b * s.b + s.c * s.c);
    }
}

// Steps 4 and 5 of record creation, shared by both create routines.
void AttachRecord(Task* task, CollisionInfo* info, CollisionShape* shapes, int32_t count, uint32_t kind,
                  bool owned) {
    // Only the low byte counts: 0x102 gives kind 2.
    const uint32_t k = kind & 0xFF;
    info->shapes = shapes;
    if (owned) info->flags |= CollisionOwnsShapes;
    if (IsNearTargetKind(k)) info->flags |= CollisionNearTarget;
    info->kind = static_cast<uint16_t>(k);
    info->shapeCount = static_cast<int16_t>(count);
    // The two calls below reach the record through the work, so it must be hung there with its
    // shapes and count already set.
    task->work->collision = info;
    SetCollisionFreeHook(FreeCollision); // a task's end frees its record
    info->owner = task;
    // The zeroed hit entries would read as contacts with shape 0; this marks them free with 0xFF.
    ClearCollisionHits(task->work);
    CalcCollisionRadius(task->work);
}

CollisionShape* ShapeOf(TaskWork* work, int32_t n) {
    if (!work || !work->collision) return nullptr;
    CollisionInfo* info = work->collision;
    if (n < 0 || n >= info->shapeCount || !info->shapes) return nullptr;
    return &info->shapes[n];
}

} // namespace

int32_t CreateCollision(Task* task, const CollisionShape* shapes, int32_t count, uint32_t kind) {
    if (!task || !task->work) return 0;
    // The old record goes before anything is allocated, so a later failure leaves the work with
    // none. The shapes passed in must not lie in the old record's own array, which is released
    // here.
    if (task->work->collision) FreeCollision(task->work);
    auto* info = static_cast<CollisionInfo*>(GameCalloc(1, sizeof(CollisionInfo)));
    if (!info) return 0;
    if (count < 0) {
        GameFree(info);
        return 0;
    }
    CollisionShape* copy = nullptr;
    if (count > 0) {
        copy = static_cast<CollisionShape*>(GameCalloc(static_cast<size_t>(count), sizeof(CollisionShape)));
        if (!copy) {
            GameFree(info);
            return 0;
        }
        // With null shapes the copy stays zeroed: spheres of size 0 at the origin, which get the
        // default radius until the object fills them in and recomputes it.
        if (shapes) std::memcpy(copy, shapes, static_cast<size_t>(count) * sizeof(CollisionShape));
    }
    AttachRecord(task, info, copy, count, kind, true);
    return 1;
}

// The caller's array must outlive the record. It is also written to: clearing the contacts resets
// the damaged bit in its shapes.
int32_t CreateCollisionShared(Task* task, CollisionShape* shapes, int32_t count, uint32_t kind) {
    if (!task || !task->work || count < 0) return 0;
    auto* info = static_cast<CollisionInfo*>(GameCalloc(1, sizeof(CollisionInfo)));
    if (!info) return 0;
    AttachRecord(task, info, shapes, count, kind, false);
    return 1;
}

void FreeCollision(TaskWork* work) {
    if (!work || !work->collision) return;
    CollisionInfo* info = work->collision;
    if ((info->flags & CollisionOwnsShapes) && info->shapes) {
        GameFree(info->shapes);
        info->shapes = nullptr;
    }
    GameFree(info);
    work->collision = nullptr;
}

void FreeTaskCollision(Task* task) {
    if (task) FreeCollision(task->work);
}

// Kind, radius, push direction and the near-target and ownership flags survive, since the mask
// covers only the low six flag bits.
void ClearCollisionHits(TaskWork* work) {
    CollisionInfo* info = work->collision;
    info->hitCount = 0;
    info->flags &= static_cast<uint16_t>(~CollisionContactFlags);
    work->flags &= static_cast<uint16_t>(~CollisionWorkContactBits);
    info->lastOwnShape = -1;
    info->lastPartnerShape = -1;
    info->lastPartner = nullptr;
    for (int32_t i = 0; i < info->shapeCount && info->shapes; ++i)
        info->shapes[i].damage &= static_cast<uint8_t>(~ShapeDamagedNow);
    for (CollisionHit& h : info->hits) {
        h.ownShape = kCollisionFreeEntry;
        h.partnerShape = kCollisionFreeEntry;
        // Only the two standing bits are cleared; the others keep their value.
        h.landing &= static_cast<uint16_t>(~0x3u);
        h.partner = nullptr;
    }
}

void CalcCollisionRadius(TaskWork* work) {
    if (!work || !work->collision) return;
    CollisionInfo* info = work->collision;
    float largest = 0.0f;
    for (int32_t i = 0; i < info->shapeCount && info->shapes; ++i) {
        const CollisionShape& s = info->shapes[i];
        // The offset's length does not change when the work turns, so the radius holds for any
        // angle. A sphere of radius 2 at offset (3, 4, 0) reaches 5 + 2 = 7, stored as 7.07.
        const float reach = Length(s.offset) + FormExtent(s);
        if (reach > largest) largest = reach;
    }
    info->radius = largest < kTinyExtent ? kDefaultRadius : largest * kRadiusMargin;
}

void CalcCollisionRadiusFromInfo(CollisionInfo* info) {
    if (info && info->owner) CalcCollisionRadius(info->owner->work);
}

// The value lasts until the radius is next computed from the shapes.
CollisionInfo* SetCollisionRadius(CollisionInfo* info, float radius) {
    if (info) info->radius = radius;
    return info;
}

CollisionShape* GetCollisionShape(TaskWork* work, int32_t n) {
    return ShapeOf(work, n);
}

int32_t GetCollisionShapeForm(TaskWork* work, int32_t n) {
    if (n < 0 || n > kMaxShapeIndex) return -1;
    const CollisionShape* s = ShapeOf(work, n);
    return s ? s->form : -1;
}

void EnableCollisionShape(TaskWork* work, int32_t n) {
    if (CollisionShape* s = ShapeOf(work, n)) s->flags &= ~static_cast<uint32_t>(ShapeDisabled);
}

void DisableCollisionShape(TaskWork* work, int32_t n) {
    if (CollisionShape* s = ShapeOf(work, n)) s->flags |= ShapeDisabled;
}

int32_t GetCollisionKind(TaskWork* work) {
    if (!work || !work->collision) return -1;
    return work->collision->kind;
}

// The flag may combine several bits; they are set or cleared together.
void SetAllCollisionShapeFlag(CollisionInfo* info, uint32_t flag, bool on) {
    if (!info || !info->shapes) return;
    for (int32_t i = 0; i < info->shapeCount; ++i) {
        if (on)
            info->shapes[i].flags |= flag;
        else
            info->shapes[i].flags &= ~flag;
    }
}

Task* GetGroundContactPartner(const TaskWork* work) {
    if (!work || !work->collision) return nullptr;
    const CollisionInfo* info = work->collision;
    for (const CollisionHit& h : info->hits) {
        // Entries are taken as filled from the front, so the first free one ends the search.
        if (h.partnerShape == kCollisionFreeEntry) break;
        // The partner may have lost its record since the pass, so that is checked before its owner
        // is read. The first landing entry that qualifies wins.
        if ((h.landing & 1) && h.partner && h.partner->collision) return h.partner->collision->owner;
    }
    return nullptr;
}

Task* GetLastContactPartner(const TaskWork* work) {
    if (!work || !work->collision) return nullptr;
    const CollisionInfo* info = work->collision;
    return info->lastPartner != nullptr ? info->lastPartner->owner : nullptr;
}

void GetShapeWorldCentre(const TaskWork* work, const CollisionShape* shape, VECTOR* out) {
    // Tested first, so a world offset wins when both offset flags are set.
    if (shape->flags & ShapeWorldOffset) {
        *out = shape->offset;
        return;
    }
    if (shape->flags & ShapeOffsetUnturned) {
        *out = Add(work->position, shape->offset);
        return;
    }
    MATRIX m;
    hxUnitMatrix(&m);
    hxPushMatrix(&m);
    hxTranslate(nullptr, work->position.x, work->position.y, work->position.z);
    // Angles are 65536 to a turn. The mask drops whole turns, so 0x10000 becomes 0 and its
    // rotation is skipped.
    const int32_t ax = work->angle.x & 0xFFFF, ay = work->angle.y & 0xFFFF, az = work->angle.z & 0xFFFF;
    if (shape->flags & ShapeRotateYZX) {
        if (ay) hxRotateY(nullptr, ay);
        if (az) hxRotateZ(nullptr, az);
        if (ax) hxRotateX(nullptr, ax);
    } else {
        // The turn named last acts on the offset first: y, then x, then z, and the translation at
        // the end.
        if (az) hxRotateZ(nullptr, az);
        if (ax) hxRotateX(nullptr, ax);
        if (ay) hxRotateY(nullptr, ay);
    }
    hxTransformPoint(nullptr, &shape->offset, out);
    // Puts the caller's matrix back; each push here needs its pop.
    hxPopMatrix1();
}

void GetShapeCentreUnturned(const TaskWork* work, const CollisionShape* shape, VECTOR* out) {
    *out = (shape->flags & ShapeWorldOffset) ? shape->offset : Add(work->position, shape->offset);
}

// Takes the position as the feet and moves b along the up axis. With up axis 3, or a value without
// a case, y 10 and b 4 give y 14.
void GetBodyCentre(const VECTOR* position, const CollisionShape* shape, VECTOR* out) {
    *out = *position;
    switch (GetCollisionUpAxis()) {
    case 0:
        out->x -= shape->b;
        break;
    case 1:
        out->x += shape->b;
        break;
    case 2:
        out->y -= shape->b;
        break;
    case 4:
        out->z -= shape->b;
        break;
    case 5:
        out->z += shape->b;
        break;
    default:
        out->y += shape->b;
        break;
    }
}

void GetShapeAxis(const TaskWork* work, const CollisionShape* shape, VECTOR* out) {
    const bool workAngles = !(shape->flags & (ShapeWorldOffset | ShapeOffsetUnturned));
    const ANGLE3 zero{0, 0, 0};
    // Zero angles stand in for the work's when the offset is not turned with it, so the same turns
    // serve both cases and only the shape's own rotation remains.
    const ANGLE3& w = workAngles ? work->angle : zero;
    const ANGLE3& r = shape->rot;
    MATRIX m;
    hxUnitMatrix(&m);
    hxPushMatrix(&m);
    if (shape->flags & ShapeRotateYZX) {
        hxRotateY(nullptr, w.y);
        hxRotateZ(nullptr, w.z);
        hxRotateX(nullptr, w.x);
        // The shape's rotation is named after the work's, so it acts on the axis first.
        hxRotateY(nullptr, r.y);
        hxRotateZ(nullptr, r.z);
        hxRotateX(nullptr, r.x);
    } else {
        hxRotateZ(nullptr, w.z);
        hxRotateX(nullptr, w.x);
        hxRotateY(nullptr, w.y);
        hxRotateZ(nullptr, r.z);
        hxRotateX(nullptr, r.x);
        hxRotateY(nullptr, r.y);
    }
    const VECTOR up{0.0f, 1.0f, 0.0f};
    // No translation was applied, so the result is a pure direction of length 1.
    hxTransformVector(nullptr, &up, out);
    hxPopMatrix1();
}
