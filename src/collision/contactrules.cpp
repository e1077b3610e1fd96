/*
 * Applies the consequences of two touching shapes to the records, works and shapes on both sides.
 * RecordShapeHit enters the contact, and MarkLandingHit can mark only the newest entry, so it has
 * to follow before another contact is entered. ApplyShapeDamage leaves a mark on the struck shape
 * that CanPushShape reads, so calling them in the other order can change who gets pushed. The two
 * work-flag functions go through the iterator shared by the hit queries.
 */
#include "collision/contactrules.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "task.h"

namespace {

// Per kind: the push bits that push a partner of that kind, the push bits that keep a shape from being
// pushed by it, and the damage bits that harm it.
constexpr uint8_t kPushesMask[kCollisionKindCount] = {0x01, 0x00, 0x02, 0x02, 0x04,
                                                      0x04, 0x08, 0x08, 0xFF, 0x01};
// One push byte serves both tables: the low four bits say whom the shape pushes, the high four
// whose push it resists. Against a kind 1 partner any set bit resists; against kind 8 none does.
constexpr uint8_t kNotPushedByMask[kCollisionKindCount] = {0x10, 0xFF, 0x20, 0x20, 0x40,
                                                           0x40, 0x80, 0x80, 0x00, 0x10};
// The zero entries mean that kinds 1, 6, 7 and 8 take no damage through Damage.
constexpr uint8_t kHarmsMask[kCollisionKindCount] = {0x20, 0x00, 0x40, 0x40, 0x80,
                                                     0x80, 0x00, 0x00, 0x00, 0x20};

// Kinds come from registered records (0 to 9); anything else counts as a kind nothing acts on.
uint8_t MaskOf(const uint8_t (&table)[kCollisionKindCount], uint16_t kind) {
    return kind < kCollisionKindCount ? table[kind] : 0;
}

// One side of RecordShapeHit: enters partner into own's list.
void EnterHit(TaskWork* own, int32_t ownShape, TaskWork* partner, int32_t partnerShape) {
    CollisionInfo* info = own->collision;
    info->flags |= CollisionHitNow;
    own->flags |= CollisionWorkTouched;
    for (CollisionHit& h : info->hits) {
        // The first free slot is taken and hitCount raised with it, so MarkLatest looks for the
        // newest entry at hitCount - 1.
        if (h.partnerShape != kCollisionFreeEntry) continue;
        h.ownShape = static_cast<uint8_t>(ownShape);
        h.partnerShape = static_cast<uint8_t>(partnerShape);
        h.partner = partner;
        ++info->hitCount;
        break;
    }
    info->lastOwnShape = static_cast<int16_t>(ownShape);
    info->lastPartnerShape = static_cast<int16_t>(partnerShape);
    info->lastPartner = partner->collision;
}

// One side of ApplyShapeDamage: whether the attacker's shape damages the defender's.
void Damage(const CollisionShape* attacker, TaskWork* defender, CollisionShape* defence) {
    if (!(defence->flags & ShapeDamageable)) return;
    const int32_t attack = attacker->damage & ShapeAttackMask;
    const int32_t guard = (defence->damage >> ShapeDefenceShift) & ShapeAttackMask;
    // Equal levels do nothing: attack 2 against guard 2 is turned away, 3 against 2 goes on to the
    // kind test.
    if (attack <= guard) return;
    if (!(attacker->damage & MaskOf(kHarmsMask, defender->collision->kind))) return;
    defender->collision->flags |= CollisionDamaged;
    defence->damage |= ShapeDamagedNow;
    defender->flags |= CollisionWorkDamaged;
}

// The landing mark on own's latest entry, when that entry is this contact.
void MarkLatest(TaskWork* own, const CollisionShape* ownShape, const TaskWork* partner,
                const CollisionShape* partnerShape, uint16_t bit) {
    CollisionInfo* info = own->collision;
    if (info->hitCount < 1) return;
    // When the list was full the contact was not entered and this is an older one, hence the
    // comparison below.
    CollisionHit& h = info->hits[info->hitCount - 1];
    if (h.partner == partner && h.ownShape == ShapeIndex(own, ownShape) &&
        h.partnerShape == ShapeIndex(partner, partnerShape))
        h.landing |= bit;
}

// Each call moves the shared iterator on, so asking twice in a row for the same work looks only
// past the first match. For other kinds the iterator is left alone.
bool StandsOnObject(TaskWork* work) {
    return work->collision->kind == 0 && GetHitWorkKind4or5(work) != nullptr;
}

} // namespace

int32_t ShapeIndex(const TaskWork* work, const CollisionShape* shape) {
    // Meaningful only when shape points into this work's own shape array.
    return static_cast<int32_t>(shape - work->collision->shapes);
}

void RecordShapeHit(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB) {
    const int32_t i = ShapeIndex(workA, shapeA);
    const int32_t j = ShapeIndex(workB, shapeB);
    if (!(shapeA->flags & ShapeNoOwnHit) && !(shapeB->flags & ShapeNoPartnerHit))
        EnterHit(workA, i, workB, j);
    if (!(shapeB->flags & ShapeNoOwnHit) && !(shapeA->flags & ShapeNoPartnerHit))
        EnterHit(workB, j, workA, i);
}

void ApplyShapeDamage(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB) {
    Damage(shapeA, workB, shapeB);
    Damage(shapeB, workA, shapeA);
}

int32_t CanPushShape(CollisionInfo* infoA, CollisionShape* shapeA, CollisionInfo* infoB,
                     CollisionShape* shapeB) {
    if (!(shapeB->push & MaskOf(kPushesMask, infoA->kind))) return 0;
    // Of two guarded shapes, one that carries the damaged mark does not push the other.
    if ((shapeA->flags & ShapeDamageGuard) && (shapeB->flags & ShapeDamageGuard) &&
        (shapeB->damage & ShapeDamagedNow))
        return 0;
    if (shapeA->push & MaskOf(kNotPushedByMask, infoB->kind)) return 0;
    infoA->flags |= CollisionPushed;
    return 1;
}

void MarkLandingHit(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB) {
    if (!(shapeA->flags & ShapeNoOwnHit) && !(shapeB->flags & ShapeNoPartnerHit))
        MarkLatest(workA, shapeA, workB, shapeB, 1);
    // B's entry gets bit 2 where A's gets bit 1, so an entry tells which party landed.
    if (!(shapeA->flags & ShapeNoPartnerHit) && !(shapeB->flags & ShapeNoOwnHit))
        MarkLatest(workB, shapeB, workA, shapeA, 2);
}

void SetLandingWorkFlags(TaskWork* workA, TaskWork* workB) {
    workB->flags |= CollisionWorkTouchedAbove;
    if (StandsOnObject(workA)) workA->flags |= CollisionWorkStanding;
}

void SetStruckFromBelowFlags(TaskWork* workA, TaskWork* workB) {
    workB->flags |= CollisionWorkStanding;
    if (StandsOnObject(workA)) workA->flags |= CollisionWorkTouchedAbove;
}
