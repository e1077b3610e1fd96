/*
 * Gathers the works that register during a step in one list per kind, then tests those lists
 * against each other in a fixed sequence. Registration fills g_lists; the pass walks it pair by
 * pair, and a distance test on the record radii both feeds the near-target lists and decides
 * whether the pair's shapes are compared. Shape pairs that get past the flag and finiteness checks
 * go to a test function handed down as a pointer. The near-target lists outlive the pass, while
 * the kind lists are emptied at its end.
 */
#include "collision/collisionpass.h"

#include <cmath>
#include <initializer_list>

#include "collision/bodytests.h"
#include "collision/collision.h"
#include "collision/hitquery.h"
#include "collision/shapetests.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "player/playertables.h"
#include "task.h"

namespace {

// Indexed by kind. No entry may exceed kLargestList, and those of kinds 2 and 3 may not exceed
// kEnemyListCapacity, because RegisterCollision checks only this table before it writes to both
// arrays.
constexpr int32_t kListCapacity[kCollisionKindCount] = {16, 128, 128, 128, 256, 128, 128, 128, 256, 16};
constexpr int32_t kLargestList = 256;
constexpr int32_t kEnemyListCapacity = 128;

// The garden places, where kind-0 records keep their contacts until the pass starts.
constexpr int16_t kFirstGardenLevel = 39;
constexpr int16_t kLastGardenLevel = 42;

// Candidates nearer than 100 units enter the near-target lists; the id byte of marked candidates.
constexpr float kNearTargetDistSq = 10000.0f;
constexpr uint8_t kMarkedTargetId = 11;
constexpr int32_t kMarkedCapacity = 256;
constexpr int32_t kOtherCapacity = 656;

// Ignore bit of a partner's kind in a shape's flags.
constexpr uint32_t kIgnoreBit[kCollisionKindCount] = {
    ShapeIgnoreKind0,
    0,
    ShapeIgnoreKind2And3,
    ShapeIgnoreKind2And3,
    ShapeIgnoreKind4And5,
    ShapeIgnoreKind4And5,
    ShapeIgnoreKind6And7,
    ShapeIgnoreKind6And7,
    0,
    ShapeIgnoreKind9,
};

struct KindList {
    TaskWork* works[kLargestList];
    int32_t count;
};

// Kind lists, each filled from index 0 in registration order; kinds 2 and 3 also keep their records.
KindList g_lists[kCollisionKindCount];
CollisionInfo* g_enemyInfos[2][kEnemyListCapacity];

// One list more than capacity each, so the entry after the last is always there to end the list.
struct NearTargetList {
    NearTarget marked[kMarkedCapacity + 1];
    int32_t markedCount;
    NearTarget others[kOtherCapacity + 1];
    int32_t otherCount;
};
NearTargetList g_nearTargets[2];

bool g_garden = false;
uint32_t g_upAxis = kCollisionUpPlusY;

void EmptyNearTargets() {
    for (NearTargetList& l : g_nearTargets) {
        l.markedCount = 0;
        l.otherCount = 0;
        l.marked[0].partner = nullptr;
        l.others[0].partner = nullptr;
    }
}

void AddNearTarget(TaskWork* a, TaskWork* b, float distSq) {
    // Written as a negated comparison so that a NaN distance is turned away too. A distance of 99
    // gives 9801 and enters; exactly 100 gives 10000 and does not.
    if (!(distSq < kNearTargetDistSq)) return;
    // Only the first work of a pair can be the player here. Kind 1 records come first in their own
    // row of the pass, so they never become candidates.
    if (a->collision->kind != 0 || !(b->collision->flags & CollisionNearTarget)) return;
    NearTargetList* list = nullptr;
    if (a == PlayerTaskWorks[0])
        list = &g_nearTargets[0];
    else if (a == PlayerTaskWorks[1])
        list = &g_nearTargets[1];
    else
        return;
    const bool marked = b->id == kMarkedTargetId;
    NearTarget* entries = marked ? list->marked : list->others;
    int32_t& count = marked ? list->markedCount : list->otherCount;
    if (count >= (marked ? kMarkedCapacity : kOtherCapacity)) return;
    entries[count] = {b, distSq};
    ++count;
    // The end marker moves along with the count. With 256 marked entries it lands at index 256,
    // the spare element.
    entries[count].partner = nullptr;
}

// The records' radii around the two works' positions. Positions or radii that are not finite never
// overlap, so no shape test sees them.
bool BroadPhaseOverlap(TaskWork* a, TaskWork* b) {
    if (!a || !b || !a->collision || !b->collision) return false;
    const float dx = a->position.x - b->position.x;
    const float dy = a->position.y - b->position.y;
    const float dz = a->position.z - b->position.z;
    const float distSq = dx * dx + dy * dy + dz * dz;
    // Done before the radii are compared, so a candidate within range is listed even when the two
    // records do not overlap.
    AddNearTarget(a, b, distSq);
    const float reach = a->collision->radius + b->collision->radius;
    if (!std::isfinite(distSq) || !std::isfinite(reach)) return false;
    // Comparing squares needs no root: radii 3 and 4 give 49, so a squared distance of 48 passes
    // and 49, mere touching, does not.
    return reach * reach > distSq;
}

bool IsShapeFinite(const CollisionShape& s) {
    return std::isfinite(s.offset.x) && std::isfinite(s.offset.y) && std::isfinite(s.offset.z) &&
           std::isfinite(s.a) && std::isfinite(s.b) && std::isfinite(s.c);
}

bool IsShapePairExcluded(const CollisionInfo* a, const CollisionShape& sa, const CollisionInfo* b,
                         const CollisionShape& sb) {
    // Each shape's flags are looked up by the other record's kind, and one refusal is enough.
    // Kinds 1 and 8 have a zero bit and cannot be ignored this way.
    return (sb.flags & kIgnoreBit[a->kind]) || (sa.flags & kIgnoreBit[b->kind]);
}

// Whether the pair goes to a shape test at all.
bool IsPairTested(const CollisionInfo* a, const CollisionShape& sa, const CollisionInfo* b,
                  const CollisionShape& sb) {
    if (IsShapePairExcluded(a, sa, b, sb)) return false;
    if ((sa.flags & ShapeDisabled) || (sb.flags & ShapeDisabled)) return false;
    return IsShapeFinite(sa) && IsShapeFinite(sb);
}

using ShapeTest = void (*)(TaskWork*, CollisionShape*, TaskWork*, CollisionShape*);

// The caller ensures that both shape arrays exist; a zero shapeCount in b merely leaves the inner
// loop empty. Flags are read anew for each pair, so a change made by one test counts for the next.
void CollideShapeLists(TaskWork* a, int32_t firstA, int32_t endA, TaskWork* b, ShapeTest test) {
    CollisionInfo* ia = a->collision;
    CollisionInfo* ib = b->collision;
    for (int32_t i = firstA; i < endA; ++i) {
        for (int32_t j = 0; j < ib->shapeCount; ++j) {
            CollisionShape& sa = ia->shapes[i];
            CollisionShape& sb = ib->shapes[j];
            if (IsPairTested(ia, sa, ib, sb)) test(a, &sa, b, &sb);
        }
    }
}

bool HasShapes(const TaskWork* w) {
    return w->collision->shapeCount > 0 && w->collision->shapes;
}

void CollideRecords(TaskWork* a, TaskWork* b) {
    if (!BroadPhaseOverlap(a, b)) return;
    if (!HasShapes(a) || !b->collision->shapes) return;
    CollideShapeLists(a, 0, a->collision->shapeCount, b, CollideShapes);
}

// A player-like record against a set object: the first shape is the body, the others are parts.
void CollideBodyWithObject(TaskWork* a, TaskWork* b) {
    if (!BroadPhaseOverlap(a, b)) return;
    if (!HasShapes(a) || !b->collision->shapes) return;
    CollideShapeLists(a, 0, 1, b, CollideBodyShape);
    CollideShapeLists(a, 1, a->collision->shapeCount, b, CollidePartShape);
}

void CollideBodyWithVolumeShape(TaskWork* a, CollisionShape* sa, TaskWork* b, CollisionShape* sb) {
    if (sb->form == ShapeSoftWall)
        CollideBodySoftWall(a, sa, b, sb);
    else if (sb->form == ShapeRingWall)
        CollideBodyRingWall(a, sa, b, sb);
}

void CollideBodyWithVolume(TaskWork* a, TaskWork* b) {
    if (!BroadPhaseOverlap(a, b)) return;
    if (!HasShapes(a) || !b->collision->shapes) return;
    // Only shape 0 is tested, and no other row of the pass names kind 8, so further shapes never
    // meet these volumes.
    CollideShapeLists(a, 0, 1, b, CollideBodyWithVolumeShape);
}

using RecordTest = void (*)(TaskWork*, TaskWork*);

void AgainstKind(TaskWork* a, int32_t kind, RecordTest test) {
    const KindList& l = g_lists[kind];
    for (int32_t j = 0; j < l.count; ++j)
        test(a, l.works[j]);
}

// Starting j at i + 1 takes each pair once and no record against itself: three records give 0-1,
// 0-2 and 1-2, with the earlier registered one as first argument.
void PairsWithin(int32_t kind) {
    const KindList& l = g_lists[kind];
    for (int32_t i = 0; i < l.count; ++i)
        for (int32_t j = i + 1; j < l.count; ++j)
            CollideRecords(l.works[i], l.works[j]);
}

// One record finishes all its partner kinds before the next record starts, so reordering partners
// changes the sequence of contacts.
void EachAgainst(int32_t kind, std::initializer_list<int32_t> partners) {
    const KindList& l = g_lists[kind];
    for (int32_t i = 0; i < l.count; ++i)
        for (int32_t p : partners)
            AgainstKind(l.works[i], p, CollideRecords);
}

void PlayerPass() {
    PairsWithin(0);
    const KindList& players = g_lists[0];
    for (int32_t i = 0; i < players.count; ++i) {
        TaskWork* a = players.works[i];
        AgainstKind(a, 2, CollideRecords);
        AgainstKind(a, 3, CollideRecords);
        AgainstKind(a, 4, CollideBodyWithObject);
        AgainstKind(a, 5, CollideBodyWithObject);
        AgainstKind(a, 6, CollideRecords);
        AgainstKind(a, 7, CollideRecords);
        AgainstKind(a, 8, CollideBodyWithVolume);
        AgainstKind(a, 9, CollideRecords);
    }
}

} // namespace

int32_t RegisterCollision(TaskWork* work) {
    if (!work || !work->collision) return 0;
    CollisionInfo* info = work->collision;
    if (info->owner && info->owner->exec == FreeTask) return 0;
    const int16_t level = GetGameState().level;
    g_garden = level >= kFirstGardenLevel && level <= kLastGardenLevel;
    // Clearing comes before the kind and capacity checks, so outside the garden case a record
    // refused by those has still lost its old contacts.
    if (!(info->kind == 0 && g_garden)) ClearCollisionHits(work);
    if (info->kind >= kCollisionKindCount) return 0;
    KindList& l = g_lists[info->kind];
    if (l.count >= kListCapacity[info->kind]) return 0;
    if (info->kind == 2 || info->kind == 3) g_enemyInfos[info->kind - 2][l.count] = info;
    l.works[l.count++] = work;
    return 1;
}

int32_t RegisterTaskCollision(Task* task) {
    return task ? RegisterCollision(task->work) : 0;
}

void InitCollisionLists() {
    ResetHitIterator();
    EmptyNearTargets();
    for (KindList& l : g_lists)
        l.count = 0;
    g_upAxis = kCollisionUpPlusY;
}

void RunCollisionPass() {
    // These contacts were kept at registration. They have to go before the first pair test, or new
    // contacts would be wiped with the old.
    if (g_garden) {
        const KindList& players = g_lists[0];
        for (int32_t i = 0; i < players.count; ++i)
            if (players.works[i]->collision) ClearCollisionHits(players.works[i]);
    }
    ResetHitIterator();
    EmptyNearTargets();
    // This push and the pop below bracket every pair test, so the caller's current matrix is back
    // afterwards.
    hxPushCurrentMatrix();
    PlayerPass();
    EachAgainst(1, {0, 2, 3, 4, 5, 6, 7, 9});
    PairsWithin(9);
    EachAgainst(9, {2, 3, 4, 5, 6, 7});
    // Kind 2 has no row of its own: it meets only kinds 0, 1 and 9, while kind 3 also meets its
    // own kind, 4 and 5.
    PairsWithin(3);
    EachAgainst(3, {4, 5});
    EachAgainst(4, {5});
    PairsWithin(5);
    hxPopMatrix1();
    for (KindList& l : g_lists)
        l.count = 0;
}

void SetCollisionUpAxis(uint32_t axis) {
    g_upAxis = axis;
}

uint32_t GetCollisionUpAxis() {
    return g_upAxis;
}

CollisionInfo* const* GetRegisteredEnemyInfos(int32_t kind, int32_t* count) {
    if (kind != 2 && kind != 3) {
        *count = 0;
        return nullptr;
    }
    *count = g_lists[kind].count;
    // After the pass this still returns the array, but with a count of 0.
    return g_enemyInfos[kind - 2];
}

const NearTarget* GetNearTargets(int32_t player, bool marked, int32_t* count) {
    if (player != 0 && player != 1) {
        *count = 0;
        return nullptr;
    }
    const NearTargetList& l = g_nearTargets[player];
    *count = marked ? l.markedCount : l.otherCount;
    return marked ? l.marked : l.others;
}
