/*
 * Turns a crane by a fixed step each tick and carries player 0 on one of two hooks at opposite
 * ends of its arm. The crane runs first and its hooks, as children, then place themselves from its
 * new angle. A hook goes from open to holding on a hit, and from holding through a shut pause back
 * to open.
 */
#include "stages/vorraspcrane.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/shadow.h"
#include "content/vorrasp.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kCraneLandAttr = 0x18000001u, kCraneLandFlags = 0x10u;
constexpr float kCraneNearExtra = 20.0f, kCraneViewRadius = 400.0f, kHookHang = 9.5f;
constexpr uint16_t kHookTaskFlags = kTaskFlagTaskWork;
constexpr CollisionShape kHookShape{0,    ShapeBox, 0x10, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                    8.0f, 5.0f,     8.0f, 0.0f, {0, 0, 0}};
constexpr uint32_t kHitKind = 4;
constexpr int32_t kSoundCatch = 180;
constexpr int32_t kVoiceTorvo = 1229, kVoiceKipo = 1246, kVoiceOther = 1270;
enum : uint8_t { kCraneSetUp = 0, kCraneTurning = 1 };

void MakeCraneLand(Task* task) {
    TaskWork* w = task->work;
    const OBJECT* model = GetVorraspArt().craneLand;
    if (model == nullptr) return;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return; // no land left: the crane turns without
    node->flags = kCraneLandFlags;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, w->angle.y, 0};
    node->pos = w->position;
    node->model = model->model;
    // Child and sibling are cleared so that the land consists of this one model, without the nodes
    // linked to it.
    node->child = nullptr;
    node->sibling = nullptr;
    w->user0.p = node;
    AddDynamicLand(kCraneLandAttr, task, node);
}

void UpdateCraneLand(Task* task) {
    TaskWork* w = task->work;
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node == nullptr || node->model == nullptr) return;
    node->ang.y = w->angle.y;
    VECTOR c = node->model->centre;
    const float cs = hxCos(w->angle.y), sn = hxSin(w->angle.y);
    // Turns the model's centre with the crane: at a quarter turn (cos 0, sin 1) a centre 10 along
    // x lies at -10 along z. Without this the sphere would stay at one side while the arm swings
    // away.
    c = {w->position.x + c.x * cs + c.z * sn, w->position.y + c.y, w->position.z - c.x * sn + c.z * cs};
    if (IsPlayerInSphere(&c, node->model->radius + kCraneNearExtra) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

int32_t CatchVoice() {
    switch (GetPlayerCharacter(0)) {
    case kCharacterTorvo:
        return kVoiceTorvo;
    case kCharacterKipo:
        return kVoiceKipo;
    default:
        return kVoiceOther;
    }
}

} // namespace

void VorraspCraneExec(Task* task) {
    TaskWork* w = task->work;
    if (VorraspRangeOut(task) != 0) return;
    if (w->mode == kCraneSetUp) {
        w->mode = kCraneTurning;
        task->display = DrawVorraspCrane;
        task->destructor = ReleaseWorkDynamicLand;
        MakeCraneLand(task);
        // The number of the end picks the side of the arm and the half turn of the player who
        // hangs there.
        for (uint8_t end = 0; end < 2; ++end)
            if (Task* hook = CreateChildTask(kHookTaskFlags, CraneHookExec, task)) hook->work->subMode = end;
    } else {
        // The cast wraps the angle in 16 bits, so it can turn on without end.
        w->angle.y = static_cast<int16_t>(w->angle.y + kCraneTurn);
    }
    DrawVorraspCrane(task);
    UpdateCraneLand(task);
    RunChildTasks(task);
}

void DrawVorraspCrane(Task* task) {
    const TaskWork* w = task->work;
    const OBJECT* crane = GetVorraspArt().crane;
    if (DrawsSkipped() || crane == nullptr || IsSphereVisible(&w->position, kCraneViewRadius) == 0) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    SetTexList(GetVorraspArt().objectTexList);
    DrawObjectClip(crane, 1.0f);
    hxPopMatrix1();
}

void CraneHookExec(Task* task) {
    TaskWork* w = task->work;
    const Task* crane = task->parent;
    if (crane == nullptr || crane->work == nullptr) return;
    const TaskWork* c = crane->work;
    // scale.z and angle are not the hook's own size and turn; they carry the ground result to
    // DrawHookShadow.
    w->scale.z = GetGroundHeight(w->position.x, w->position.y, w->position.z, &w->angle);
    // Negated to match the crane's rotation, under which the point (arm, 0, 0) goes to (cos * arm,
    // -sin * arm).
    const int32_t a = -(c->angle.y + kCraneTurn);
    const float arm = w->subMode == 0 ? -kCraneArm : kCraneArm;
    w->position = {c->position.x + hxCos(a) * arm, c->position.y - kHookDrop, c->position.z + hxSin(a) * arm};
    TaskWork* p = PlayerTaskWorks[0];
    switch (w->mode) {
    case kHookSetUp:
        w->mode = kHookOpen;
        task->display = DrawHookShadow;
        CreateCollision(task, &kHookShape, 1, kHitKind);
        break;
    case kHookOpen:
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0 && p != nullptr) {
            ForcePlayerAction(0, kHookAction);
            w->mode = kHookHolding;
            PlaySE(kSoundCatch, nullptr, 0, 0);
            if (AlternateFormFlag == 0) PlaySE(CatchVoice(), nullptr, 0, 0);
        }
        break;
    case kHookHolding:
        if (p == nullptr) {
            w->mode = kHookShut;
            w->userWord = kHookShutFrames;
            break;
        }
        // Set on every tick of the hold, so the player follows the hook round and no other
        // movement lasts.
        p->position = {w->position.x, w->position.y - kHookHang, w->position.z};
        // End 1 adds half a turn: with the crane at 0x1000 the player there gets 0x9000.
        SetPlayerAngle(0, 0, w->subMode * 0x8000 + c->angle.y, 0);
        // Any other action means that something else has taken the player over, so the hook lets
        // go without forcing an action of its own.
        if (p->mode != kHookAction) {
            w->mode = kHookShut;
            w->userWord = kHookShutFrames;
        } else if ((PlayerPads[0].pressed & kPadJumpButton) != 0) {
            ForcePlayerAction(0, kHookLetGoAction);
            w->mode = kHookShut;
            w->userWord = kHookShutFrames;
        }
        break;
    case kHookShut:
        // The pause keeps the hook from catching the player again while still touching the one it
        // has just let go.
        if (--w->userWord <= 0) w->mode = kHookOpen;
        break;
    default:
        break;
    }
    if (w->collision != nullptr) {
        // Has to follow the switch, which reads the hits. It runs in the shut mode too, so that no
        // old hit is left to cause a catch when the hook opens.
        ClearCollisionHits(w);
        RegisterCollision(w);
    }
}

void DrawHookShadow(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    // The shadow lies at the stored ground height straight below the hook.
    const VECTOR at{w->position.x, w->scale.z, w->position.z};
    DrawShadowAt(&w->angle, &at, 1.0f);
}
