// The steps shared by every pair test once two shapes touch: entering the contact into both records, the
// damage of attack against defence, whether a partner may push a shape, and the landing marks.
#pragma once
#include <cstdint>

struct TaskWork;
struct CollisionInfo;
struct CollisionShape;

// Enters the contact into both records' hit lists (unless a shape's no-hit flags say otherwise), with the
// contact flags and the last-contact fields; a full list still gets the flags and the last contact.
void RecordShapeHit(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);

// Damages B when B's shape can take damage, A's attack level is above B's defence level and A's shape
// harms B's kind; then the same the other way round.
void ApplyShapeDamage(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);

// 1 when B's shape may move A (and marks A's record pushed), else 0.
int32_t CanPushShape(CollisionInfo* infoA, CollisionShape* shapeA, CollisionInfo* infoB,
                     CollisionShape* shapeB);

// After A landed on B: marks both records' latest entries of this contact as a landing.
void MarkLandingHit(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);

// The work flags of a landing of A on B: B touched from above; A standing when A is of kind 0 and the
// shared hit iterator finds a kind 4 or 5 partner of A.
void SetLandingWorkFlags(TaskWork* workA, TaskWork* workB);
// The work flags when A strikes B from below: B standing on a collision object; A touched from above by
// the same kind-0 rule.
void SetStruckFromBelowFlags(TaskWork* workA, TaskWork* workB);

// The shape's index in the work's record.
int32_t ShapeIndex(const TaskWork* work, const CollisionShape* shape);
