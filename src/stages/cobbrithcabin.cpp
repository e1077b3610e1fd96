#include "stages/cobbrithcabin.h"

#include "collision/dynamicland.h"
#include "content/cobbrithcabinart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/cobbrithgears.h"
#include "task.h"

namespace {

constexpr uint32_t kTurntableLandAttr = 0x28000000u;
constexpr uint32_t kConsoleLandAttr = 1u;
constexpr int32_t kMoveAngleY = 2, kMoveX = 4, kMoveY = 5, kMoveZ = 6;
enum : uint8_t { Setup = 0, Running = 1 };

// Word use: user0 the land record; the console's frame in user1.

VECTOR Offset(const TaskWork* w, const OBJECT* node) {
    const VECTOR o = node != nullptr ? node->pos : VECTOR{};
    return {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
}

OBJECT* EnterLand(Task* task, const OBJECT* node, uint32_t attr, ANGLE3 ang) {
    OBJECT* land = node != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return nullptr;
    land->flags = node->flags;
    land->model = node->model;
    land->pos = Offset(task->work, node);
    land->ang = ang;
    land->scl = {1.0f, 1.0f, 1.0f};
    task->work->user0.p = land;
    AddDynamicLand(attr, task, land);
    return land;
}

void KaitendaiDisplay(Task* task) {
    const TaskWork* w = task->work;
    OBJECT* node = GetCobbrithCabinArt().turntable;
    if (DrawsSkipped() || node == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(node, 1.0f);
    hxPopMatrix1();
}

void KaitendaiInit(Task* task) {
    TaskWork* w = task->work;
    task->display = KaitendaiDisplay;
    task->destructor = ReleaseWorkDynamicLand16;
    w->angle = {0, 0, 0};
    EnterLand(task, GetCobbrithCabinArt().turntable, kTurntableLandAttr, {0, 0, 0});
    w->mode = Running;
}

void KaitendaiTurn(Task* task) {
    TaskWork* w = task->work;
    const int32_t t = KaitendaiRate(w->scale.x);
    w->angle.y = (w->angle.y + t) & 0xFFFF;
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->ang = {0, w->angle.y, 0};
        land->pos = Offset(w, GetCobbrithCabinArt().turntable);
    }
    float mx = 0.0f, mz = 0.0f;
    if (const TaskWork* p = PlayerTaskWorks[0]; p != nullptr && t != 0) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        const float c = hxCos(t), s = hxSin(t);
        mx = dx * c + dz * s - dx;
        mz = -dx * s + dz * c - dz;
    }
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[0].p = nullptr;
        b.words[1].i = b.words[3].i = 0;
        b.words[kMoveAngleY].i = -t;
        b.words[kMoveX].f = mx;
        b.words[kMoveY].f = 0.0f;
        b.words[kMoveZ].f = mz;
    }
}

void ComputerDisplay(Task* task) {
    const TaskWork* w = task->work;
    ACTION* action = GetCobbrithCabinArt().console;
    if (DrawsSkipped() || action == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawActionEx(action, w->user1.f, 0);
    hxPopMatrix1();
}

void ComputerInit(Task* task) {
    TaskWork* w = task->work;
    task->display = ComputerDisplay;
    task->destructor = ReleaseWorkDynamicLand16;
    EnterLand(task, GetCobbrithCabinArt().consoleLand, kConsoleLandAttr, w->angle);
    w->user1.f = 0.0f;
    w->mode = Running;
}

void ComputerAnimate(Task* task) {
    TaskWork* w = task->work;
    const ACTION* action = GetCobbrithCabinArt().console;
    const float frames = action != nullptr && action->motion != nullptr
                             ? static_cast<float>(action->motion->frameCount)
                             : 0.0f;
    w->user1.f += 1.0f;
    if (w->user1.f >= frames) w->user1.f = 0.0f;
}

} // namespace

int32_t KaitendaiRate(float speed) {
    return static_cast<int32_t>(speed);
}

void KaitendaiExec(Task* task) {
    if (CheckRangeOutDist(task, kTurntableRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == Setup) {
        KaitendaiInit(task);
    } else if (w->mode == Running) {
        KaitendaiDisplay(task);
        KaitendaiTurn(task);
    }
}

void ComputerExec(Task* task) {
    if (CheckRangeOutDist(task, kConsoleRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == Setup) {
        ComputerInit(task);
    } else if (w->mode == Running) {
        ComputerDisplay(task);
        ComputerAnimate(task);
    }
}
