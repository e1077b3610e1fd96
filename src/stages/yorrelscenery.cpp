/*
 * Loads and runs Level 8's solid scenery in three groups: the pieces that join two acts, the
 * mounds, and the fixed objects. The first two take a land node at load, keep it in user0 and end
 * the task if none is free; after that their per-frame routine sets or clears kTaskWorkLandActive
 * by player distance and draws. Their exec, display and destructor are installed only once the
 * node is held. Fixed objects only pick a model tree and a collision shape here, then pass the
 * task to the shared scenery initialisers.
 */
#include "stages/yorrelscenery.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "collision/scenery.h"
#include "content/yorrel.h"
#include "event/event.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

enum : uint8_t { kJoin12 = 0, kJoin23 = 1 };
constexpr uint32_t kObjectBit0 = 0x1, kObjectBit1 = 0x2, kObjectBit2 = 0x4;
constexpr uint32_t kJoinLandFlags = 1;
constexpr float kNearMargin = 16.0f;
constexpr uint32_t kMoundLandFlags = 0x20000001u;
constexpr float kMoundNearMargin = 20.0f;
// A mound's TaskWork: user0 its land record, user1 1 for "O BigHone" (drawn unscaled).
constexpr int32_t kUnscaled = 1;

// The node is taken first and the routines are set last, so a task that fails here ends without
// the land destructor installed. The node's scale is written once, here, while SnowMoundExec reads
// the task's scale again for each draw; code that rescales a live mound has to change both.
void LoadMound(Task* task, const OBJECT* from, bool scaled) {
    TaskWork* w = task->work;
    OBJECT* node = AddObjectDynamicLand(from, task, kMoundLandFlags);
    if (node == nullptr) {
        DestroyTask(task); // no land record left: the act goes on without it
        return;
    }
    node->scl = scaled ? w->scale : VECTOR{1.0f, 1.0f, 1.0f};
    w->user0.p = node;
    // w->scale still holds the SET parameters for the unscaled object, so this mark is what tells
    // SnowMoundExec to ignore them.
    w->user1.i = scaled ? 0 : kUnscaled;
    task->exec = SnowMoundExec;
    task->display = SnowMoundExec;
    task->destructor = FreeTaskDynamicLand;
}

// The plain scenery's shapes by kind (kind 4, push 0x77); form 0xFF: none.
constexpr uint8_t kNoShape = 0xFF;
constexpr int32_t kKindKi01 = 5, kKindHouseFirst = 6, kKindHouseLast = 9;
// Indexed directly by kind, so the row order has to match the art's scenery order. Rows 6 to 9
// carry kNoShape, in step with the kKindHouseFirst to kKindHouseLast range that the loader sends
// down the path without collision.
constexpr CollisionShape kSceneryShapes[kYorrelSceneryKinds] = {
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 5.0f, 0.0f}, 6.0f, 48.0f, 0.0f, 0, {16384, 0, 0}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 3.0f, 0.0f}, 10.0f, 3.0f, 5.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 40.0f, 0.0f}, 10.0f, 30.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 40.0f, 0.0f}, 10.0f, 30.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 40.0f, 0.0f}, 10.0f, 30.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {0.0f, 40.0f, 0.0f}, 10.0f, 30.0f, 0.0f, 0, {}},
    {0, kNoShape, 0, 0, 0, {}, 0.0f, 0.0f, 0.0f, 0, {}},
    {0, kNoShape, 0, 0, 0, {}, 0.0f, 0.0f, 0.0f, 0, {}},
    {0, kNoShape, 0, 0, 0, {}, 0.0f, 0.0f, 0.0f, 0, {}},
    {0, kNoShape, 0, 0, 0, {}, 0.0f, 0.0f, 0.0f, 0, {}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 10.0f, 0.0f}, 22.0f, 10.0f, 2.0f, 0, {}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 10.0f, 0.0f}, 22.0f, 10.0f, 2.0f, 0, {}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 10.0f, 0.0f}, 22.0f, 10.0f, 2.0f, 0, {}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 10.0f, 0.0f}, 22.0f, 10.0f, 2.0f, 0, {}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -3.5f, 0.0f}, 14.0f, 5.0f, 0.0f, 0, {}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -10.0f, 0.0f}, 24.0f, 10.0f, 0.0f, 0, {}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -14.0f, 0.0f}, 25.0f, 14.0f, 0.0f, 0, {}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -16.0f, 0.0f}, 31.0f, 16.0f, 0.0f, 0, {}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 3.0f, 0.0f}, 10.0f, 3.0f, 5.0f, 0, {}},
};
constexpr uint32_t kSceneryKind = 4;
constexpr float kKi01Near = 80.0f;
constexpr uint8_t kIceRampType = 9;

// Compares squared distances over all three axes, which saves a square root; a distance of exactly
// r counts as outside. With r = 80, an offset of (40, 40, 50) gives 5700 against 6400 and is
// within. Without a camera the answer is false.
bool CameraWithin(const TaskWork* w, float r) {
    const TaskWork* c = CameraTaskWork;
    if (c == nullptr) return false;
    const float dx = c->position.x - w->position.x, dy = c->position.y - w->position.y,
                dz = c->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz < r * r;
}

// Measures from the object's own position, not from the model's centre as JoinPieceExec does. A
// missing model switches the land off.
void SetNearFlag(TaskWork* w, const MODEL* model, float margin) {
    if (model != nullptr && IsPlayerInSphere(&w->position, model->radius + margin) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void LoadJoin(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    w->mode = kind;
    const OBJECT* from = GetYorrelArt().joins[kind];
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) {
        DestroyTask(task); // no land node left: the act goes on without the piece
        return;
    }
    // Bit 0 is cleared for both kinds, bit 2 only for kind 0 and bit 1 only for kind 1; the other
    // bits carry over. Template flags 0x17 become 0x12 for kind 0 and 0x14 for kind 1.
    node->flags = from->flags & ~(kind == kJoin12 ? kObjectBit0 | kObjectBit2 : kObjectBit0 | kObjectBit1);
    node->model = from->model;
    node->pos = from->pos;
    node->ang = {0, 0, 0};
    node->scl = {1.0f, 1.0f, 1.0f};
    // Only this top node is a copy: the model, child and sibling pointers still lead into the
    // loaded art, which therefore has to outlive the piece.
    node->child = from->child;
    node->sibling = from->sibling;
    w->position = from->pos;
    w->user0.p = node;
    AddDynamicLand(kJoinLandFlags, task, node);
    task->exec = JoinPieceExec;
    task->display = JoinPieceDisplay;
    task->destructor = FreeObjectLand;
}

// Acts count from 0, so act 1 is the one where both kinds may live. Entering act 2 ends kind 0 at
// its next exec, and going back to act 0 ends kind 1.
bool JoinLivesIn(uint8_t kind, int32_t level, int32_t act) {
    if (level != kYorrelLevel) return false;
    return kind == kJoin12 ? act == 0 || act == 1 : act == 1 || act == 2;
}

} // namespace

void JoinPieceLoad(Task* task) {
    LoadJoin(task, kJoin12);
}

void JoinPieceLoad23(Task* task) {
    // Comes before LoadJoin, which may destroy the task when no land node is free. A piece created
    // without a SET entry has no status to keep.
    if (task->setStatus != nullptr) SetObjectStatusKeep(task);
    LoadJoin(task, kJoin23);
}

void JoinPieceExec(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    if (!JoinLivesIn(w->mode, gs.level, gs.act)) {
        DestroyTask(task);
        return;
    }
    auto* node = static_cast<OBJECT*>(w->user0.p);
    // Copied every frame, so moving or turning the task's work carries the land with it. The zero
    // angle given at load lasts only until the first pass through here.
    node->pos = w->position;
    node->ang = w->angle;
    const MODEL* model = node->model;
    if (model != nullptr) {
        // The sphere lies about the model's centre, which is an offset from the piece's origin:
        // position x 100 with centre x 30 is tested about x 130.
        const VECTOR centre{w->position.x + model->centre.x, w->position.y + model->centre.y,
                            w->position.z + model->centre.z};
        if (IsPlayerInSphere(&centre, model->radius + kNearMargin) != 0)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    }
    JoinPieceDisplay(task);
}

void JoinPieceDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const auto* node = static_cast<const OBJECT*>(task->work->user0.p);
    if (node == nullptr) return;
    SetTexList(GetYorrelArt().objectTexList);
    DrawObjectClip(node, 1.0f);
}

void SnowMoundLoad(int32_t type, Task* task) {
    // Also catches list values too large for a signed number: SnowMoundObject's cast turns
    // 0xFFFFFFFF into -1, which becomes type 0.
    if (type < 0 || type >= kSnowMoundTypes) type = 0;
    LoadMound(task, GetYorrelArt().snowMounds[type], true);
}

void SnowMoundObject(Task* task) {
    SnowMoundLoad(static_cast<int32_t>(task->work->value), task);
}

void BigHoneLoad(Task* task) {
    LoadMound(task, GetYorrelArt().bigBone, false);
}

void SnowMoundExec(Task* task) {
    // An object that has ranged out must not be touched again in this call, so this test precedes
    // every use of its work.
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const auto* node = static_cast<const OBJECT*>(w->user0.p);
    if (node == nullptr) return;
    // Done before the test for skipped drawing, so the land keeps following the player's distance
    // on frames that draw nothing.
    SetNearFlag(w, node->model, kMoundNearMargin);
    if (DrawsSkipped() || node->model == nullptr) return;
    const VECTOR s = w->user1.i == kUnscaled ? VECTOR{1.0f, 1.0f, 1.0f} : w->scale;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, s.x, s.y, s.z);
    // The clip test takes a single scale, so it gets the largest axis: a mound scaled (1, 2, 1.5)
    // is clipped as if scaled by 2 and is not dropped while its long side still shows.
    DrawModelClip(node->model, std::fmax(s.x, std::fmax(s.y, s.z)));
    hxPopMatrix1();
}

void YorrelSceneryLoad(Task* task) {
    TaskWork* w = task->work;
    // The value is compared unsigned, so anything from 19 up falls back to kind 0 and both the art
    // and the shape table are indexed within bounds.
    const int32_t kind =
        w->value < static_cast<uint32_t>(kYorrelSceneryKinds) ? static_cast<int32_t>(w->value) : 0;
    w->user0.p = GetYorrelArt().scenery[kind];
    const CollisionShape& shape = kSceneryShapes[kind];
    if (kind >= kKindHouseFirst && kind <= kKindHouseLast) {
        InitSceneryObject(task);
        return;
    }
    if (kind == kKindKi01) {
        // The shape is added only if the task has none, so running the loader again does not
        // create a second one. The camera distance is judged at this moment, and with no camera
        // the 0x4000 branch is taken.
        if (w->collision == nullptr) CreateCollision(task, &shape, 1, kSceneryKind);
        if (CameraWithin(w, kKi01Near))
            TaskWorkSetFlags6000(task);
        else
            TaskWorkSetFlags4000(task);
    } else if (shape.form != kNoShape) {
        CreateCollision(task, &shape, 1, kSceneryKind);
    }
    InitSceneryObjectHit(task);
}

// Unlike the plain scenery, the ramp's tree goes into user1, and the type byte is set before the
// land initialiser runs.
void IceRampLoad(Task* task) {
    TaskWork* w = task->work;
    w->id = kIceRampType;
    w->user1.p = GetYorrelArt().iceRamp;
    InitLandSceneryObject(task);
}
