#include "stages/cobbrithfittings.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/objphysics.h"
#include "collision/shadow.h"
#include "content/cobbrithcabinart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr uint8_t kPush = 0x77;
constexpr uint8_t kDoorDamage = 0x20;
constexpr uint32_t kDoorShapeFlags = 0x400;
// The door panel's box, 0 thick.
const CollisionShape kDoorShape[] = {
    {0, ShapeBox, kPush, kDoorDamage, kDoorShapeFlags, {0.0f, 11.0f, 12.0f}, 0.0f, 14.0f, 12.0f, 0.0f, {}}};

// The box and the figure: a body box and the support probe (shape 1) of kind 5.
constexpr uint32_t kStackKind = 5;
constexpr int32_t kSupportShape = 1;
constexpr int32_t kBoxPhysics = 5;
constexpr float kGroundLift = 1.0f;
const CollisionShape kBoxShapes[] = {
    {0, ShapeBox, kPush, 0, 0, {0.0f, 4.9f, 0.0f}, 17.0f, 4.9f, 17.0f, 0.0f, {}},
    {0, ShapeSphere, kPush, 0, 0, {0.0f, 4.9f, 0.0f}, 4.9f, 0.0f, 0.0f, 0.0f, {}}};
const CollisionShape kFigureShapes[] = {
    {0, ShapeBox, kPush, 0, 0, {0.0f, 14.92f, 0.0f}, 19.075f, 14.925f, 19.075f, 0.0f, {}},
    {0, ShapeSphere, kPush, 0, 0, {0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {}}};

// Word use: userWord the door's swing counter; user0.f the ground height and user1.f the fall speed of
// the box and the figure, scale.x the figure's frame.

void ToileDoorDisplay(Task* task) {
    const TaskWork* w = task->work;
    OBJECT* door = GetCobbrithCabinArt().cubicleDoor;
    if (DrawsSkipped() || door == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(door, 1.0f);
    hxPopMatrix1();
}

void ToileDoorInit(Task* task) {
    task->display = ToileDoorDisplay;
    CreateCollision(task, kDoorShape, 1, kCollisionKind);
    task->work->mode = kToileDoorShut;
}

void ToileDoorCheckHit(Task* task) {
    TaskWork* w = task->work;
    if ((w->flags & CollisionWorkDamaged) == 0) return;
    w->userWord = kDoorSwingFrames;
    w->mode = kToileDoorSwinging;
    PlaySE(kDoorSound, nullptr, 0, 0);
}

void TurnedDisplayBegin(const TaskWork* w) {
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

void HakoDisplay(Task* task) {
    OBJECT* box = GetCobbrithCabinArt().box;
    if (DrawsSkipped() || box == nullptr) return;
    TurnedDisplayBegin(task->work);
    DrawObjectClip(box, 1.0f);
    hxPopMatrix1();
}

void DarumaDisplay(Task* task) {
    const CobbrithCabinArt& art = GetCobbrithCabinArt();
    const TaskWork* w = task->work;
    TurnedDisplayBegin(w);
    for (int i = 0; i < 2; ++i)
        DrawShapeMotionLate(art.figureParts[i], art.figureMotions[i], art.figureShapes[i], w->scale.x, 0);
    DrawObjectPolySortedClip(art.figureBody, 0, 1.0f);
    hxPopMatrix1();
}

// The ground under the set-up position, its slope into the X and Z angles. The query finds only ground
// strictly below its point, so it starts a little above the object: one standing on its ground, or sunk
// into it by less than the lift, measures that ground and never falls.
void MeasureGround(TaskWork* w) {
    w->user0.f = GetGroundHeight(w->position.x, w->position.y + kGroundLift, w->position.z, &w->angle);
    w->user1.f = 0.0f;
    w->mode = kStackResting;
}

void HakoInit(Task* task) {
    TaskWork* w = task->work;
    task->display = HakoDisplay;
    CreateCollision(task, kBoxShapes, 2, kStackKind);
    InitMoveObject(w, task->motionWork, kBoxPhysics);
    MeasureGround(w);
}

void DarumaInit(Task* task) {
    TaskWork* w = task->work;
    task->display = DarumaDisplay;
    CreateCollision(task, kFigureShapes, 2, kStackKind);
    MeasureGround(w);
    w->scale.x = 0.0f;
}

// One frame of the fall: nothing while the support probe touches something (the speed kept), down by
// the growing speed above the ground height, else on it for good.
void StackFall(TaskWork* w, bool supported, float gain) {
    if (supported) return;
    if (w->user0.f < w->position.y) {
        w->user1.f += gain;
        w->position.y -= w->user1.f;
    } else {
        w->position.y = w->user0.f;
        w->user1.f = 0.0f;
        w->mode = kStackLanded;
    }
}

// The loose-object physics shoves the box about; its height stays the one its own fall gives it. True
// when the physics entered the box's record in this step's collision list (it does unless the box is
// under outside control).
bool HakoPhysics(Task* task) {
    TaskWork* w = task->work;
    const bool registers = (w->flags & kTaskWorkOutsideControl) == 0;
    const float y = w->position.y;
    UpdateObjectPhysicsLarge(task);
    w->position.y = y;
    task->motionWork->speed.y = 0.0f;
    return registers;
}

// A burst at every hit; the box takes no damage. A record the physics entered this step is not entered
// again: it meets each partner once and never itself.
void HakoHitFlash(TaskWork* w, bool hit, bool entered) {
    if (hit) {
        const VECTOR at{w->position.x, w->position.y + kBoxBurstLift, w->position.z};
        CreateExplosionSprite(&at, kBoxBurstSize);
    }
    if (!entered) RegisterCollision(w);
}

void DarumaAnimate(TaskWork* w) {
    const MOTION* reference = GetCobbrithCabinArt().figureMotions[0];
    w->scale.x += 1.0f;
    if (reference != nullptr && w->scale.x >= static_cast<float>(reference->frameCount)) w->scale.x = 0.0f;
}

bool Unsupported(TaskWork* w) {
    return GetHitWorkByOwnShape(w, kSupportShape) == nullptr;
}

} // namespace

void HakoExec(Task* task) {
    if (CheckRangeOutDist(task, kFittingRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kStackSetup) {
        if (task->motionWork == nullptr) {
            DeleteSetObject(task);
            return;
        }
        HakoInit(task);
        return;
    }
    // The last pass's contacts, read before the physics enters the record again (which clears them).
    const bool supported = !Unsupported(w);
    const bool hit = (w->flags & CollisionWorkDamaged) != 0;
    switch (w->mode) {
    case kStackResting: {
        HakoDisplay(task);
        const bool entered = HakoPhysics(task);
        if (!supported && w->user0.f < w->position.y) w->mode = kStackStartFalling;
        HakoHitFlash(w, hit, entered);
        break;
    }
    case kStackStartFalling:
        HakoDisplay(task);
        HakoHitFlash(w, hit, false);
        w->mode = kStackFalling;
        break;
    case kStackFalling: {
        HakoDisplay(task);
        const bool entered = HakoPhysics(task);
        StackFall(w, supported, kBoxFallGain);
        HakoHitFlash(w, hit, entered);
        break;
    }
    case kStackSettle:
        HakoDisplay(task);
        HakoHitFlash(w, hit, false);
        w->mode = kStackResting;
        break;
    case kStackLanded:
    case kStackHeld:
        HakoDisplay(task);
        HakoHitFlash(w, hit, HakoPhysics(task));
        break;
    default:
        break;
    }
}

void DarumaExec(Task* task) {
    if (CheckRangeOutDist(task, kFittingRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kStackSetup) {
        DarumaInit(task);
        return;
    }
    if (w->mode > kStackLanded) return;
    DarumaDisplay(task);
    DarumaAnimate(w);
    switch (w->mode) {
    case kStackResting:
        if (Unsupported(w) && w->user0.f < w->position.y) w->mode = kStackStartFalling;
        break;
    case kStackStartFalling:
        w->mode = kStackFalling;
        break;
    case kStackFalling:
        StackFall(w, !Unsupported(w), kFigureFallGain);
        break;
    case kStackSettle:
        w->mode = kStackResting;
        break;
    default:
        break;
    }
    RegisterCollision(w);
}

void ToileDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kFittingRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kToileDoorSetup:
        ToileDoorInit(task);
        break;
    case kToileDoorShut:
        ToileDoorDisplay(task);
        ToileDoorCheckHit(task);
        RegisterCollision(w);
        break;
    case kToileDoorSwinging:
        ToileDoorDisplay(task);
        w->angle.y = (w->angle.y - kDoorSwingStep) & 0xFFFF;
        if (w->userWord-- == 1) w->mode = kToileDoorOpen;
        RegisterCollision(w);
        break;
    case kToileDoorOpen:
        ToileDoorDisplay(task);
        RegisterCollision(w);
        break;
    default:
        break;
    }
}
