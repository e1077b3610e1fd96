/*
 * Runs two placed objects and the pieces that one of them breaks into. The contact switch
 * registers a box while it waits and, once that box reports a hit, turns its switch on and
 * destroys its own task. The container draws and registers itself until its dynamite id is
 * reported as exploded, then makes child tasks from the art's sibling chain. The container's task
 * outlives them, since they start from its position and run from its exec.
 */
#include "stages/cobbrithcontact.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cobbrithpuzzleart.h"
#include "fenwold/debugtext.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/dynamite.h"
#include "objects/spriteeffects.h"
#include "objects/switches.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/levelstate.h"
#include "task.h"

namespace {

constexpr uint32_t kKind = 4;
constexpr uint8_t kSwitchPush = 0x70, kSwitchDamage = 0xE0;
constexpr uint32_t kSwitchShapeFlags = 0x380000u;
constexpr float kContainerRangeSq = 250000.0f;
constexpr float kContainerHalf = 20.0f;
constexpr float kBurstSize = 2.0f, kPieceFlash = 0.5f, kPieceSpeed = 3.0f, kPieceLift = 20.0f;
constexpr float kPieceGravity = 0.05f, kSpinSpan = 2000.0f, kSpinHalf = 1000.0f;
// Container word use: userByte the no-break flag, user1 the dynamite id. Piece: user0 the node, scale
// the velocity, user1 the spins x and y (low and high halves), value the spin z, userWord the life.

int32_t Spin() {
    // A unit draw of 0.25 gives 0.25 * 2000 - 1000 = -500, so a piece can turn either way, and
    // such values fit the 16-bit halves they are packed into.
    return static_cast<int32_t>(StageRandomUnit() * kSpinSpan - kSpinHalf);
}

void ContainerDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || w->mode != kContainerWhole) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(GetCobbrithPuzzleArt().container, 1.0f);
    hxPopMatrix1();
}

void PieceDisplay(Task* task) {
    const TaskWork* w = task->work;
    const auto* node = static_cast<const OBJECT*>(w->user0.p);
    if (DrawsSkipped() || node == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    DrawModelClip(node->model, 1.0f);
    hxPopMatrix1();
}

// Each piece gets its node through user0 before it first runs, because its set-up destroys a piece
// without one. A piece that can't be created is left out and the others still fly.
void Burst(Task* task) {
    TaskWork* w = task->work;
    CreateExplosionSprite(&w->position, kBurstSize);
    for (const OBJECT* n = GetCobbrithPuzzleArt().container; n != nullptr; n = n->sibling)
        if (Task* piece = CreateChildTask(kTaskFlagTaskWork, ContainerDebrisExec, task))
            piece->work->user0.p = const_cast<OBJECT*>(n);
}

} // namespace

void CSwitchExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == CSwitchSetup) {
        // The placed x angle carries the switch number in its low byte, so it is read before the
        // angles are cleared: 0x0107 gives switch 7.
        w->userByte = static_cast<uint8_t>(w->angle.x & 0xFF);
        w->angle.x = w->angle.z = 0;
        const CollisionShape shape{0,
                                   ShapeBox,
                                   kSwitchPush,
                                   kSwitchDamage,
                                   kSwitchShapeFlags,
                                   {0.0f, w->scale.y, 0.0f},
                                   w->scale.x,
                                   w->scale.y,
                                   w->scale.z,
                                   0.0f,
                                   {}};
        CreateCollision(task, &shape, 1, kKind);
        w->mode = CSwitchWaiting;
        RegisterCollision(w);
        return;
    }
    if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
        SetSwitchState(w->userByte, 1);
        DestroyTask(task);
        return;
    }
    RegisterCollision(w);
}

void DynamiteContainerInit(Task* task) {
    TaskWork* w = task->work;
    task->display = ContainerDisplay;
    task->destructor = nullptr;
    const CollisionShape shape{0,
                               ShapeBox,
                               0x77,
                               0,
                               0,
                               {0.0f, kContainerHalf, 0.0f},
                               kContainerHalf,
                               kContainerHalf,
                               kContainerHalf,
                               0.0f,
                               {}};
    CreateCollision(task, &shape, 1, kKind);
    // The placed scale holds parameters here, not a size: x is cut to a whole dynamite id, and a
    // nonzero y keeps the container from ever bursting.
    w->user1.i = static_cast<int32_t>(w->scale.x);
    w->userByte = w->scale.y != 0.0f ? 1 : 0;
    w->mode = kContainerWhole;
}

void DynamiteContainerExec(Task* task) {
    if (CheckRangeOutDist(task, kContainerRangeSq) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kContainerSetup:
        DynamiteContainerInit(task);
        break;
    case kContainerWhole:
        ContainerDisplay(task);
        if (w->userByte == 0 && CheckDynamiteExploded(w->user1.i) == 1) {
            DebugPrintf("DynamiteID = %d\n", w->user1.i);
            Burst(task);
            // The container was already drawn this frame and is registered once more below; from
            // the next frame on it does neither.
            w->mode = kContainerBurst;
        }
        RegisterCollision(w);
        break;
    case kContainerBurst:
        // An empty child list means that the last piece has ended, or that none could be made.
        if (task->child == nullptr) DeleteSetObject(task);
        break;
    default:
        break;
    }
    RunChildTasks(task);
}

void ContainerDebrisExec(Task* task) {
    TaskWork* w = task->work;
    const Task* parent = task->parent;
    switch (w->mode) {
    case kContainerPieceSetup: {
        const auto* node = static_cast<const OBJECT*>(w->user0.p);
        if (node == nullptr || parent == nullptr || parent->work == nullptr) {
            DestroyTask(task);
            return;
        }
        task->display = PieceDisplay;
        const VECTOR& at = parent->work->position;
        w->position = {at.x + node->pos.x, at.y + node->pos.y, at.z + node->pos.z};
        w->angle = node->ang;
        // Pieces fly away from the container's origin, with 20 added to the height. A node at the
        // origin gets the direction (0, 1, 0) and so 3 units a frame upwards, which the gravity of
        // 0.05 uses up in about 60 frames.
        VECTOR v{node->pos.x, node->pos.y + kPieceLift, node->pos.z};
        NormalizeVector(&v);
        w->scale = {v.x * kPieceSpeed, v.y * kPieceSpeed, v.z * kPieceSpeed};
        const int32_t sx = Spin(), sy = Spin(), sz = Spin();
        // Going through uint16_t keeps the sign bits of a negative x spin out of the y half: -500
        // is stored as 0xFE0C, and the int16_t cast in flight turns it back into -500.
        w->user1.u = static_cast<uint16_t>(sx) | static_cast<uint32_t>(static_cast<uint16_t>(sy)) << 16;
        w->value = static_cast<uint32_t>(sz);
        w->userWord = kContainerPieceLife;
        w->mode = kContainerPieceFlying;
        break;
    }
    case kContainerPieceFlying:
        w->position.x += w->scale.x;
        w->position.y += w->scale.y;
        w->position.z += w->scale.z;
        w->angle.x += static_cast<int16_t>(w->user1.u & 0xFFFF);
        w->angle.y += static_cast<int16_t>(w->user1.u >> 16);
        w->angle.z += static_cast<int32_t>(w->value);
        w->scale.y -= kPieceGravity;
        // The life is tested before it is counted down, so flashes come at 240, 232 and so on down
        // to 8: 30 in all, the first on the first flying frame.
        if ((w->userWord & 7) == 0) CreateExplosionSprite(&w->position, kPieceFlash);
        if (--w->userWord <= 0) w->mode = kContainerPieceDone;
        break;
    default:
        DestroyTask(task);
        return;
    }
    PieceDisplay(task);
}
