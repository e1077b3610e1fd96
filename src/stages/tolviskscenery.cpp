#include "stages/tolviskscenery.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/tolvisk.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objphysics.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

enum : uint8_t { PalmSetUp = 0, PalmStanding = 1 };

constexpr uint32_t kSceneryKind = 4;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr int32_t kOneModelDesign = 3;

// The palm's TaskWork: userByte its design.

void DrawPalmDisplay(Task* task) {
    DrawPalm(task, task->work->userByte);
}

void DrawPalmOneModelDisplay(Task* task) {
    DrawPalmOneModel(task);
}

// The palm's place and angles: translate, then Z, X and Y, zero angles skipped.
void PlacePalm(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
}

// Mode 0 sets the palm up, mode 1 keeps it; true when the palm stands (and should draw).
bool StepPalm(Task* task, int32_t design, TaskFunc display) {
    if (CheckRangeOutMin(task)) return false;
    TaskWork* w = task->work;
    const TolviskPalmDesign* d = GetTolviskPalm(design);
    if (d == nullptr) return false;
    if (w->mode == PalmSetUp) {
        w->userByte = static_cast<uint8_t>(design);
        CreateCollision(task, &d->shape, 1, kSceneryKind);
        task->destructor = nullptr;
        task->display = display;
        w->mode = PalmStanding;
    }
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
    return true;
}

} // namespace

void PalmExec(Task* task, int32_t design) {
    if (StepPalm(task, design, DrawPalmDisplay)) DrawPalm(task, design);
}

void PalmExec0(Task* task) {
    PalmExec(task, 0);
}
void PalmExec1(Task* task) {
    PalmExec(task, 1);
}
void PalmExec2(Task* task) {
    PalmExec(task, 2);
}

void PalmOneModelExec(Task* task) {
    if (StepPalm(task, kOneModelDesign, DrawPalmOneModelDisplay)) DrawPalmOneModel(task);
}

void DrawPalm(Task* task, int32_t design) {
    const TolviskPalmDesign* d = GetTolviskPalm(design);
    if (DrawsSkipped() || d == nullptr || d->trunk == nullptr) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlacePalm(w);
    DrawModelClip(d->trunk, 1.0f);
    if (d->sibling != nullptr) DrawObjectSortedClip(d->sibling, 0, 1.0f);
    const ANGLE3 camera = CameraTaskWork != nullptr ? CameraTaskWork->angle : ANGLE3{0, 0, 0};
    for (int32_t c = 0; c < 2; ++c) {
        hxPushCurrentMatrix();
        const VECTOR& o = d->crownOffset[c];
        hxTranslate(nullptr, o.x, o.y, o.z);
        // Undo the palm's own turn, then face the camera.
        if (w->angle.y) hxRotateY(nullptr, -w->angle.y);
        hxRotateY(nullptr, camera.y + (c == 1 ? kQuarterTurn : 0));
        if (camera.x) hxRotateX(nullptr, camera.x);
        LateDrawModelClip(d->crown[c], 0, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void DrawPalmOneModel(Task* task) {
    const TolviskPalmDesign* d = GetTolviskPalm(kOneModelDesign);
    if (DrawsSkipped() || d == nullptr || d->whole == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    PlacePalm(task->work);
    DrawObjectSortedClip(d->whole, 0, 1.0f);
    hxPopMatrix1();
}
