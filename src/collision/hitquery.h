// Queries on the contacts that the last collision pass left in a record. Objects ask them in their exec,
// before they register again.
//
// One iterator serves all iterating queries: repeated calls of the same query about the same work go on
// after the previous match; another work or another query in between starts both from entry 0 again.
// The pass and InitCollisionLists reset it; nothing resets it after the pass.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// Iterating queries: the next hit's partner work (or, for the Task forms, the owner task of the partner's
// record) whose partner record is of the kind named, or null when there is none (also for a null work or
// a work without a record).
TaskWork* GetHitPlayerWork(TaskWork* work); // kind 0
Task* GetHitPlayerTask(TaskWork* work);     // the owner task of the same hits
TaskWork* GetHitWorkKind1(TaskWork* work);
TaskWork* GetHitWorkKind2or3(TaskWork* work);
TaskWork* GetHitWorkKind3(TaskWork* work);
TaskWork* GetHitWorkKind4or5(TaskWork* work);
// The same, for hits through the work's own shape n.
TaskWork* GetHitPlayerWorkByShape(TaskWork* work, int32_t n);
Task* GetHitPlayerOwnerByShape(TaskWork* work, int32_t n);
TaskWork* GetHitWorkKind4or5ByShape(TaskWork* work, int32_t n);
// Hits through own shape n with any partner that has a record.
TaskWork* GetHitWorkByOwnShape(TaskWork* work, int32_t n);
// Hits through own shape n whose partner shape carries the attribute (low byte of attr).
Task* GetHitTaskByShapeAndAttr(TaskWork* work, int32_t n, int32_t attr);

// Keyed queries: the first hit (always searched from entry 0) whose partner shape carries the attribute
// (low byte of attr), when the record was hit in the last pass; its partner work, or the owner task of
// the partner's record. Null when there is none.
TaskWork* GetHitWorkByPartnerShapeKind(TaskWork* work, int32_t attr);
Task* GetHitTaskByPartnerShapeKind(TaskWork* work, int32_t attr);
// The owner task of the first hit (searched from entry 0) whose partner record is of kind `list` and
// whose partner shape carries the attribute `key` (low byte); null when there is none.
Task* FindHitByKey(TaskWork* work, int32_t list, int32_t key);

// The nearest partner (by the two works' positions) whose hit shape carries the attribute and whose
// direction from the work lies within halfWidth of the angle (16-bit units); null when there is none.
TaskWork* GetNearestHitInAngle(TaskWork* work, int32_t angle, int32_t halfWidth, int32_t attr);

// 1 when the work's record was pushed by a partner in the last pass, else 0 (also without work or record).
int32_t IsCollisionPushed(TaskWork* work);
// 1 when the work's record had a contact in the last pass, else 0 (also without work or record).
int32_t IsCollisionHit(TaskWork* work);

// The unit direction from the last contact's partner shape towards the work's first shape (a box gives
// its face normal); false when there is no last contact or the partner's form gives none. The player's
// movement turns its velocity along it.
bool CalcHitPushVector(TaskWork* work, VECTOR* out);

// The next iterating query starts at the first entry.
void ResetHitIterator();
