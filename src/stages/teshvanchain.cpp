/*
 * Moves a line of segments along a smooth path table and lets players ride on it. TeshvanChainExec
 * builds the table from the path's control points, creates the segments on the next frame, and
 * from then on shifts the whole chain up or down after the water level. Each segment steps one
 * record per run and, when touched, passes its movement to the head's records, since the head owns
 * the land a rider stands on. The table and TeshvanChain are shared by all of them, so the chain
 * task resets the per-frame marks before its children run.
 */
#include "stages/teshvanchain.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "content/teshvan.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "objects/splinetable.h"
#include "player/player.h"
#include "soundqueue.h"
#include "stages/teshvanwater.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

TeshvanChainState TeshvanChain = {};

namespace {

// One record of the chain table: "SSFFFF".
struct ChainRecord {
    int16_t angleX, angleZ;
    float x, y, z, length;
};
// The spline builder works from the format string, two 16-bit values and four floats, so the
// struct must match it without padding: 2 x 2 + 4 x 4 = 20.
static_assert(sizeof(ChainRecord) == 20, "the SSFFFF layout");
constexpr char kChainFormat[] = "SSFFFF";
constexpr float kChainStep = 1.0f / float(kTeshvanChainPerSegment);
ChainRecord g_chainTable[kTeshvanChainControls * kTeshvanChainPerSegment];

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kHeadLand = 0x68000001u;
constexpr VECTOR kHeadLandAt{5533.0f, -2798.0f, 1341.0f};
constexpr float kHeadLandBase = -2798.0f, kShapeRaise = 18.0f;
constexpr VECTOR kRunNear{5207.0f, -2557.0f, 1197.0f};
constexpr float kRunReach = 800.0f;
constexpr float kFollowBand = 10.0f, kFollowStep = 0.8f;
constexpr int32_t kLoopSound = 196, kLoopPriority = 3, kLoopVolume = 90;
constexpr float kLastHeight = 39.0f, kRecordsPerHeight = 12.5f, kPlaceHeight = 0.75f;
constexpr uint16_t kCarried = 0x100;
enum : uint8_t { kChainStart = 0, kChainSpawn = 1, kChainRun = 2 };

bool HasShape(uint32_t type) {
    return type == 0 || type == 2 || type == 3 || type == 5 || type == 6;
}
bool Carries(uint32_t type) {
    return type == 0 || type == 2 || type == 3 || type == 5;
}
float ShapeRadius(uint32_t type) {
    return type == 0 ? 20.0f : type == 2 || type == 3 ? 14.0f : 10.0f;
}

// The segments' types along the chain: the head, then body pieces with the special ones among them.
constexpr uint32_t SegmentType(int32_t k) {
    // The order of the tests matters, as multiples of 4 are even too. Segment 4 is type 2, 8 is
    // type 6, 12 is type 3 and 16 is type 5; other even ones are type 4 and odd ones type 1.
    return k == 0       ? 0u
           : k % 8 == 4 ? 2u + uint32_t(k / 8 % 2)
           : k % 8 == 0 ? 5u + uint32_t(k / 8 % 2)
           : k % 2 == 0 ? 4u
                        : 1u;
}

struct SegmentTable {
    ChildTaskEntry rows[kTeshvanChainSegments + 1];
};
constexpr SegmentTable BuildSegments() {
    SegmentTable t{};
    for (int32_t k = 0; k < kTeshvanChainSegments; ++k)
        t.rows[k] = ChildTaskEntry{TeshvanChainSegmentExec,
                                   kTaskFlagTaskWork | kTaskFlagWork3,
                                   0,
                                   {0, 0, 0},
                                   {0.0f, kPlaceHeight * float(k), 0.0f},
                                   SegmentType(k)};
    t.rows[kTeshvanChainSegments] = ChildTaskEntry{nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0};
    return t;
}
constexpr SegmentTable kSegments = BuildSegments();

bool KeyChanged(const TaskWork* w) {
    const GameStateWords& gs = GetGameState();
    return w->value != static_cast<uint32_t>(gs.level << 8 | gs.act);
}

void ChainRelease(Task* task) {
    StopSE(kLoopSound);
    FreeChildTasks(task);
    TeshvanChain.head = nullptr;
}

void SegmentRelease(Task* task) {
    FreeObjectLand(task);
    if (TeshvanChain.head == task) TeshvanChain.head = nullptr;
}

void SegmentDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    // The position keeps the table's own height; the water offset is added here, and likewise to
    // the collision shape and the head's land.
    hxTranslate(nullptr, w->position.x, w->position.y + TeshvanChain.offset, w->position.z);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    DrawModel(GetTeshvanArt().poolPad);
    hxPopMatrix1();
}

// The frame's movement in the layout a rider's land step reads: no callback, the three angle changes (the
// yaw change negated), then the position change.
void StoreMove(TaskWork3Block* record, const VECTOR& d, const ANGLE3& from, const ANGLE3& to) {
    record->words[0].p = nullptr;
    record->words[1].i = to.x - from.x;
    record->words[2].i = -(to.y - from.y);
    record->words[3].i = to.z - from.z;
    record->words[4].f = d.x;
    record->words[5].f = d.y;
    record->words[6].f = d.z;
}

void ClearMove(TaskWork3Block* record) {
    record->words[0].p = nullptr;
    for (int32_t i = 1; i < 4; ++i)
        record->words[i].i = 0;
    for (int32_t i = 4; i < 7; ++i)
        record->words[i].f = 0.0f;
}

void SegmentSetUp(Task* task) {
    TaskWork* w = task->work;
    const Task* chain = task->parent;
    const float place = w->position.y - (chain != nullptr ? chain->work->position.y : 0.0f);
    w->subMode = static_cast<uint8_t>(w->value);
    // place grows by 0.75 from one segment to the next, so neighbours start 9.375 records apart:
    // place 0 gives 487.5 and 0.75 gives 478.125. It has to be worked out before the position is
    // overwritten below.
    w->scale.x = (kLastHeight - place) * kRecordsPerHeight; // the record index
    if (TeshvanChain.count > 0) w->position = {g_chainTable[0].x, g_chainTable[0].y, g_chainTable[0].z};
    if (w->subMode == 0) {
        TeshvanChain.head = task;
        if (OBJECT* node = AddScaledDynamicLand(GetTeshvanArt().poolLand, task, kHeadLand)) {
            node->pos = kHeadLandAt;
            w->user0.p = node;
        }
    }
    if (HasShape(w->subMode)) {
        const CollisionShape shape{
            0,    ShapeSphere, 0x77, 0,        0, {0.0f, kShapeRaise, 0.0f}, ShapeRadius(w->subMode),
            0.0f, 0.0f,        0.0f, {0, 0, 0}};
        CreateCollision(task, &shape, 1, kObjectKind);
    }
    task->display = SegmentDisplay;
    task->destructor = SegmentRelease;
    w->mode = kTaskRunning;
}

} // namespace

void TeshvanChainExec(Task* task) {
    TaskWork* w = task->work;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    TeshvanChainState& c = TeshvanChain;
    switch (w->mode) {
    case kChainStart: {
        const auto* path = static_cast<const PathRecord*>(w->user0.p);
        ChainRecord control[kTeshvanChainControls] = {};
        const int32_t n = path != nullptr ? std::min<int32_t>(path->count, kTeshvanChainControls) : 0;
        for (int32_t i = 0; i < n; ++i) {
            const PathPoint& p = path->points[i];
            control[i] = ChainRecord{p.angleX, p.angleZ, p.position.x, p.position.y, p.position.z, p.length};
        }
        SplineTableDesc desc;
        desc.control = control;
        desc.count = n;
        desc.format = kChainFormat;
        desc.step = kChainStep;
        desc.output = g_chainTable;
        c = TeshvanChainState{};
        // Fewer than three points leave the count at 0, and the task then goes straight to its run
        // mode without segments or sound.
        c.count = n >= 3 ? BuildSplineTable(&desc) : 0;
        c.start = c.count > 0 ? g_chainTable[0].y : 0.0f;
        task->destructor = ChainRelease;
        w->mode = c.count > 0 ? kChainSpawn : kChainRun;
        break;
    }
    case kChainSpawn:
        CreateChildTasksFromTable(kSegments.rows, task);
        PlaySEHeld(kLoopSound, task, kLoopPriority, 0);
        SetSEVolume(task, kLoopVolume);
        w->mode = kChainRun;
        break;
    default: {
        if (TeshvanWaterLevel != 0.0f) {
            const float d = TeshvanWaterLevel - (c.start + c.offset);
            // A gap of 20 closes by 0.8 a frame and stops after 13 frames at 9.6; the band of 10
            // keeps the chain still for small changes. A water level of exactly 0 leaves it where
            // it is.
            if (d > kFollowBand) c.offset += kFollowStep;
            if (d < -kFollowBand) c.offset -= kFollowStep;
        }
        // Both marks are cleared before the segments run, because the first touched one claims
        // them for the frame.
        c.carrying = 0;
        c.copied = 0;
        if (IsPlayerInSphere(&kRunNear, kRunReach) != 0) RunChildTasks(task);
        break;
    }
    }
}

void TeshvanChainSegmentExec(Task* task) {
    TaskWork* w = task->work;
    TeshvanChainState& c = TeshvanChain;
    if (w->mode == kTaskSetUp) SegmentSetUp(task);
    if (c.count <= 0) return;
    int32_t idx = static_cast<int32_t>(w->scale.x);
    // An index outside the table, possible at the start when the path gives a short one, falls
    // back to record 0.
    if (idx >= c.count || idx < 0) idx = 0;
    const ChainRecord& r = g_chainTable[idx];
    // The heading is taken towards the record two ahead, wrapped at the end of the table; a step
    // along +z gives yaw 0 and one along +x gives 16384.
    const ChainRecord& ahead = g_chainTable[(idx + 2) % c.count];
    const VECTOR d{r.x - w->position.x, r.y - w->position.y, r.z - w->position.z};
    const ANGLE3 before = w->angle;
    w->position = {r.x, r.y, r.z};
    w->angle.x = r.angleX;
    w->angle.z = r.angleZ;
    w->angle.y =
        static_cast<int16_t>(std::lround(std::atan2(ahead.x - r.x, ahead.z - r.z) * 65536.0f / 6.2831853f));
    w->scale.x += 1.0f;
    // With 500 records, 497.5 is still used and 498.5 goes back to 0.
    if (w->scale.x >= float(c.count - 2)) w->scale.x = 0.0f;
    TaskWork3Block* move = task->work3 != nullptr ? &task->work3->block[0] : nullptr;
    if (move != nullptr) StoreMove(move, d, before, w->angle);
    // The land follows the segment in x and z, while its height comes from the fixed base and the
    // offset, not from the record.
    if (auto* node = static_cast<OBJECT*>(w->user0.p))
        node->pos = {w->position.x, c.offset + kHeadLandBase, w->position.z};
    if (CollisionShape* shape = GetCollisionShape(w, 0)) shape->offset.y = c.offset + kShapeRaise;
    Task* head = c.head;
    if (Carries(w->subMode) && IsCollisionHit(w) != 0) {
        ClearCollisionHits(w);
        c.carrying = 1;
        if (head != nullptr) {
            head->work->flags |= kCarried;
            // The head's records are the ones a player standing on its land rides by (one a player).
            if (c.copied == 0 && move != nullptr && head->work3 != nullptr) {
                // One segment's move serves all riders in a frame; segments touched later find
                // copied set and leave it alone.
                const TaskWork3Block carried = *move;
                for (TaskWork3Block& rider : head->work3->block)
                    rider = carried;
                c.copied = 1;
            }
        }
    } else if (c.carrying == 0 && head != nullptr) {
        // A segment that isn't touched may clear the flag only while no other has claimed the
        // frame.
        head->work->flags &= static_cast<uint16_t>(~kCarried);
    }
    // This comes after the copy above; clearing sooner would hand the head a zero move.
    if (task != head && move != nullptr) ClearMove(move);
    SegmentDisplay(task);
    if (HasShape(w->subMode)) RegisterCollision(w);
}
