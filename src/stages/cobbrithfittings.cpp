#include "stages/cobbrithfittings.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cobbrithcabinart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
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

// Word use: userWord the swing counter.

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
    task->work->mode = DoorShut;
}

void ToileDoorCheckHit(Task* task) {
    TaskWork* w = task->work;
    if ((w->flags & CollisionWorkDamaged) == 0) return;
    w->userWord = kDoorSwingFrames;
    w->mode = DoorSwinging;
    PlaySE(kDoorSound, nullptr, 0, 0);
}

} // namespace

void ToileDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kFittingRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case DoorSetup:
        ToileDoorInit(task);
        break;
    case DoorShut:
        ToileDoorDisplay(task);
        ToileDoorCheckHit(task);
        RegisterCollision(w);
        break;
    case DoorSwinging:
        ToileDoorDisplay(task);
        w->angle.y = (w->angle.y - kDoorSwingStep) & 0xFFFF;
        if (w->userWord-- == 1) w->mode = DoorOpen;
        RegisterCollision(w);
        break;
    case DoorOpen:
        ToileDoorDisplay(task);
        RegisterCollision(w);
        break;
    default:
        break;
    }
}
