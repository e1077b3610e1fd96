/*
 * Runs two city objects that answer to event flag 3: a stand that sinks while the flag is set and
 * rises once it clears, unless it was loaded with its egg, and a three-board fence that unfolds or
 * folds on the same flag. The Load functions prepare a task and hand it to an Exec function, which
 * advances a state machine by one step and then draws. The stand keeps its rest height apart from
 * its moving height. The fence keeps its pose in the shared model tree, so its boxes are
 * recomputed from the nodes before they are registered.
 */
#include "fields/city/cityeggstand.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cityitems.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr uint32_t kKind = 4;
// Flag 79 is looked at when the stand loads, to choose its starting form; flag 3 is the live
// signal that the Exec functions read.
constexpr int32_t kEggFlag = 3, kEggOnStandFlag = 79;
constexpr float kStandStep = 0.2f, kTopAbove = 3.5f;
constexpr uint32_t kStandLandFlags = 0x68000001u, kStandNodeFlags = 0x34u;
// Used when the stand loads with its egg. The empty stand gets a dynamic land node instead and
// creates no shape.
const CollisionShape kStandShape = {0,    ShapeCylinder, 0x77, 0xE0, 0,        {0.0f, 3.5f, 0.0f},
                                    4.0f, 3.5f,          0.0f, 0,    {0, 0, 0}};

constexpr float kFenceStep = 0.5f, kBoxAbove = 5.25f;
constexpr float kChildLowered = -10.0f, kSiblingLowered = -20.0f;
constexpr int32_t kFenceMoving = 535, kFenceDown = 534, kFenceRising = 536;
enum : uint8_t { kSoundNone = 0, kSoundStarting = 1, kSoundRunning = 2 };
// The offset 35.25 is the raised base height 30 plus kBoxAbove 5.25, the same value
// GetShopFenceHeights gives for the raised pose.
constexpr CollisionShape FenceBox() {
    return CollisionShape{0,       ShapeBox, 0x77,   0xE0, 0,        {0.0f, 35.25f, 0.0f},
                          0.9375f, 5.25f,    18.25f, 0,    {0, 0, 0}};
}
const CollisionShape kFenceShapes[3] = {FenceBox(), FenceBox(), FenceBox()};

bool EggOnStand() {
    return GetEventFlag(kEggFlag) != 0;
}

void StandDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const CityItemArt& art = GetCityItemArt();
    SetLevelTexList();
    hxPushCurrentMatrix();
    // The height comes from scale.y, which holds the stand's moving height and is not a scale
    // here; position.y keeps the placed height.
    hxTranslate(nullptr, w->position.x, w->scale.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(w->mode == kEggStandWithEgg ? art.standWithEgg : art.stand, 1.0f);
    hxPopMatrix1();
}

// The shared tree's three nodes; null parts when the tree lacks them.
struct FenceNodes {
    OBJECT* base;
    OBJECT* child;
    OBJECT* sibling;
};
FenceNodes Nodes() {
    OBJECT* base = GetCityItemArt().fence;
    OBJECT* child = base != nullptr ? base->child : nullptr;
    return {base, child, child != nullptr ? child->sibling : nullptr};
}

// A missing node reads as height 0 and Set ignores it, so callers need no null tests of their own.
float Get(const OBJECT* node) {
    return node != nullptr ? node->pos.y : 0.0f;
}
void Set(OBJECT* node, float y) {
    if (node != nullptr) node->pos.y = y;
}

// Writes exact values, which also removes the overshoot that unfolding leaves: the base ends at
// 30.5 and the sibling at 0.5 before this runs.
void SetRaised() {
    const FenceNodes n = Nodes();
    Set(n.base, kFenceBaseRaised);
    Set(n.child, 0.0f);
    Set(n.sibling, 0.0f);
}

void SetLowered() {
    const FenceNodes n = Nodes();
    Set(n.base, kFenceBaseLowered);
    Set(n.child, kChildLowered);
    Set(n.sibling, kSiblingLowered);
}

// Has to follow the step's node moves, or the boxes would trail the drawn boards by one step.
void FenceBoxes(TaskWork* w) {
    float parts[3], boxes[3];
    GetShopFenceHeights(parts, boxes);
    for (int32_t n = 0; n < 3; ++n)
        if (CollisionShape* s = GetCollisionShape(w, n)) s->offset.y = boxes[n];
}

void FenceDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(GetCityItemArt().fence, 1.0f);
    hxPopMatrix1();
}

} // namespace

void DestroySelf(Task*) {}

void GetShopFenceHeights(float parts[3], float boxes[3]) {
    const FenceNodes n = Nodes();
    parts[0] = Get(n.base);
    parts[1] = Get(n.child);
    parts[2] = Get(n.sibling);
    // Child and sibling heights are offsets from the base. Lowered, the parts are 20, -10 and -20,
    // so the boxes sit at 25.25, 15.25 and 5.25, ten apart; raised, all three sit at 35.25.
    boxes[0] = parts[0] + kBoxAbove;
    boxes[1] = parts[0] + parts[1] + kBoxAbove;
    boxes[2] = parts[0] + parts[2] + kBoxAbove;
}

void EggStandLoad(Task* task) {
    TaskWork* w = task->work;
    // The rest height is saved in user1 because scale.y moves from here on; sinking and rising
    // both measure against it.
    w->user1.f = w->position.y;
    w->scale.y = w->position.y;
    w->user0.p = nullptr;
    if (GetEventFlag(kEggOnStandFlag) != 0) {
        // Setting flag 3 makes the fence treat this stand as carrying its egg, so a raised fence
        // stays raised.
        SetEventFlag(kEggFlag);
        if (CreateCollision(task, &kStandShape, 1, kKind) == 0) {
            DeleteSetObject(task);
            return;
        }
        CalcCollisionRadius(w);
        w->mode = kEggStandWithEgg;
    } else {
        ClearEventFlag(kEggFlag);
        const OBJECT* top = GetCityItemArt().standTop;
        // Without a template or a land node user0 stays null; the stand still moves and draws, and
        // EggStandExec skips the land update.
        if (OBJECT* land = top != nullptr ? AddObjectDynamicLand(top, task, kStandLandFlags) : nullptr) {
            land->flags = kStandNodeFlags;
            land->scl = {1.0f, 1.0f, 1.0f};
            land->pos.y = w->scale.y + kTopAbove;
            w->user0.p = land;
        }
        w->flags |= kTaskWorkLandActive;
        w->mode = kEggStandUp;
    }
    task->exec = EggStandExec;
    task->display = StandDraw;
    task->destructor = FreeObjectLand;
}

void EggStandExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const float rest = w->user1.f;
    float& h = w->scale.y;
    switch (w->mode) {
    // No transition leaves this state: the stand stays at its rest height and registers its shape
    // on each step in range.
    case kEggStandWithEgg:
        RegisterCollision(w);
        break;
    case kEggStandUp:
        if (EggOnStand()) w->mode = kEggStandSinking;
        break;
    case kEggStandSinking:
        // The test looks one step ahead and snaps, so rounding in the repeated 0.2 steps cannot
        // carry the stand past its stop. From a rest height of 10 it sinks to 7.2 in about 14
        // steps. The flag is not read while moving, so an egg taken midway counts once the stand
        // is down.
        if (h - kStandStep < rest - kStandSink) {
            h = rest - kStandSink;
            w->mode = kEggStandDown;
        } else {
            h -= kStandStep;
        }
        break;
    case kEggStandDown:
        if (!EggOnStand()) w->mode = kEggStandRising;
        break;
    case kEggStandRising:
        if (h + kStandStep > rest) {
            h = rest;
            w->mode = kEggStandUp;
        } else {
            h += kStandStep;
        }
        break;
    default:
        break;
    }
    // The land follows the height just computed in this step, keeping the walkable top 3.5 above
    // the drawn origin.
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) land->pos.y = h + kTopAbove;
    StandDraw(task);
}

void ShopFenceLoad(Task* task) {
    // The shapes are created in the SetUp state, on the first step in range, not here.
    task->work->mode = kShopFenceSetUp;
    task->exec = ShopFenceExec;
    task->display = FenceDraw;
    task->destructor = DestroySelf;
}

void ShopFenceExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const FenceNodes n = Nodes();
    const bool egg = EggOnStand();
    auto move = [](OBJECT* node, float by) { Set(node, Get(node) + by); };
    switch (w->mode) {
    case kShopFenceSetUp:
        if (CreateCollision(task, kFenceShapes, 3, kKind) == 0) {
            DeleteSetObject(task);
            return;
        }
        CalcCollisionRadius(w);
        // The tree is shared, so this resets the pose for any other fence as well, while the mode
        // belongs to each task.
        SetRaised();
        w->userByte = kSoundNone;
        w->mode = kShopFenceRaised;
        break;
    case kShopFenceRaised:
        // Fully raised nothing moves: the unfolding sound ends here.
        if (egg)
            w->userByte = kSoundNone;
        else
            w->mode = kShopFenceFold1;
        break;
    case kShopFenceFold1:
        // The sibling goes from 0 to -10 in 20 steps. Steps of 0.5 are exact in binary, so the
        // limits are met without rounding error.
        move(n.sibling, -kFenceStep);
        if (Get(n.sibling) <= kChildLowered) w->mode = kShopFenceFold2;
        // The flag test follows the stage-end test so that it wins when both hold in the same
        // step.
        if (egg)
            w->mode = kShopFenceUnfold3;
        else
            w->userByte = kSoundStarting;
        break;
    case kShopFenceFold2:
        move(n.sibling, -kFenceStep);
        // The limit on the child matters after a reversal. Unfold2 raises both boards level, so
        // turning back at -5 brings the child to -10 while the sibling still has ten units to go.
        if (Get(n.child) > kChildLowered) move(n.child, -kFenceStep);
        if (Get(n.child) < kChildLowered) Set(n.child, kChildLowered);
        if (Get(n.sibling) <= kSiblingLowered) w->mode = kShopFenceFold3;
        if (egg) w->mode = kShopFenceUnfold2;
        PlaySETimed(kFenceMoving, w, 0, 0, 2);
        break;
    // The flag is not read in this stage: an egg put back now takes effect from the Folded state.
    case kShopFenceFold3:
        move(n.base, -kFenceStep);
        PlaySETimed(kFenceMoving, w, 0, 0, 2);
        if (Get(n.base) <= kFenceBaseLowered) {
            SetLowered();
            PlaySE(kFenceDown, w, 0, 0);
            w->mode = kShopFenceFolded;
        }
        break;
    case kShopFenceFolded:
        if (egg) w->mode = kShopFenceUnfold1;
        break;
    case kShopFenceUnfold1:
        move(n.sibling, kFenceStep);
        if (Get(n.sibling) >= kChildLowered) w->mode = kShopFenceUnfold2;
        // The base is already at 20 here, so Fold3 ends on its next step and SetLowered puts the
        // sibling back to -20.
        if (!egg) w->mode = kShopFenceFold3;
        PlaySETimed(kFenceRising, w, 0, 0, 2);
        break;
    case kShopFenceUnfold2:
        move(n.sibling, kFenceStep);
        // The child stops at 0 while the sibling catches up: after a reversal out of Fold2 at -5
        // and -15, the child arrives ten units earlier.
        if (Get(n.child) < 0.0f) move(n.child, kFenceStep);
        if (Get(n.child) >= 0.0f) Set(n.child, 0.0f);
        if (Get(n.sibling) > 0.0f) w->mode = kShopFenceUnfold3;
        if (!egg) w->mode = kShopFenceFold2;
        PlaySETimed(kFenceRising, w, 0, 0, 2);
        break;
    case kShopFenceUnfold3:
        move(n.base, kFenceStep);
        if (Get(n.base) > kFenceBaseRaised) {
            SetRaised();
            w->mode = kShopFenceRaised;
        }
        if (!egg)
            w->mode = kShopFenceFold1;
        else
            w->userByte = kSoundStarting;
        break;
    default:
        break;
    }
    if (w->userByte == kSoundRunning)
        PlaySETimed(kFenceRising, w, 0, 0, 2);
    else if (w->userByte == kSoundStarting)
        w->userByte = kSoundRunning;
    // Depends on the order of the state values: those from Fold1 upward are solid, and the raised
    // fence registers nothing.
    if (w->collision != nullptr && w->mode >= kShopFenceFold1) {
        FenceBoxes(w);
        RegisterCollision(w);
    }
    FenceDraw(task);
}
