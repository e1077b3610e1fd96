/*
 * Runs small scenery tasks over shared art that is looked up at each draw. Six of them go through
 * FixtureExec, which spends the first run on set-up and on later runs steps, draws and enters any
 * collision record; they differ only in the display, set-up and step functions passed in. The blue
 * lamp and the gate posts have init functions that install their own execs instead. user1.f
 * carries the animation frame between runs.
 */
#include "stages/cobbrithfixtures.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cobbrithsceneryart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kSortedFlags = 4;
constexpr int32_t kLateFlags = 1;
enum : uint8_t { Setup = 0, Drawing = 1 };
const CollisionShape kFenceShape[] = {
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 0.0f, 0.0f}, 24.0f, 20.5f, 2.2f, 0.0f, {}}};

constexpr float kGateRadius = 70.0f;
constexpr VECTOR kGateModelAt{-12.5f, -54.0f, 40.0f};
const CollisionShape kGateShapes[] = {
    {0, ShapeCapsule, 0x77, 0, 0, {10.0f, 0.0f, -2.0f}, 8.0f, 46.0f, 0.0f, 0.0f, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {-10.0f, 0.0f, -2.0f}, 8.0f, 46.0f, 0.0f, 0.0f, {}}};
// A full turn is 65536 units. The divisor is slightly under two pi, so a quarter turn comes out
// just above 16384 and truncates to exactly 16384.
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.283184f;

// Word use: user1 the lamps' frame.

void Begin(const TaskWork* w) {
    // Leaves a matrix pushed, so every caller must end with hxPopMatrix1. Only the Y angle is
    // applied; X and Z are ignored here.
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

void DrawModelFixture(Task* task, int32_t model) {
    if (DrawsSkipped()) return;
    Begin(task->work);
    DrawObjectClip(GetCobbrithSceneryArt().models[model], 1.0f);
    hxPopMatrix1();
}

void WcSign1Display(Task* task) {
    DrawModelFixture(task, FixtureSign1);
}
void WcSign2Display(Task* task) {
    DrawModelFixture(task, FixtureSign2);
}
void DryerDisplay(Task* task) {
    DrawModelFixture(task, FixtureDryer);
}

void FenceDisplay(Task* task) {
    if (DrawsSkipped()) return;
    Begin(task->work);
    GetDrawState().sortBias = kFenceSortBias;
    LateDrawObjectClip(GetCobbrithSceneryArt().models[FixtureFence], kLateFlags, 1.0f);
    // The draw state is shared, so the bias goes back to 0 or later draws would inherit the
    // fence's.
    GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
}

void GlowDisplay(Task* task) {
    if (DrawsSkipped()) return;
    Begin(task->work);
    DrawObjectSortedClip(GetCobbrithSceneryArt().models[FixtureGlow], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void Lamp4Display(Task* task) {
    if (DrawsSkipped()) return;
    Begin(task->work);
    DrawActionMeshSorted(GetCobbrithSceneryArt().lamp4, task->work->user1.f, kSortedFlags);
    hxPopMatrix1();
}

void Lamp4Step(Task* task) {
    task->work->user1.f =
        Lamp4Advance(task->work->user1.f, GetCobbrithSceneryArt().lamp4->motion->frameCount);
}

void FenceSetup(Task* task) {
    CreateCollision(task, kFenceShape, 1, kCollisionKind);
}

// The shared run: range-out, then set-up on the first frame (no draw), the draw afterwards.
void FixtureExec(Task* task, TaskFunc display, TaskFunc setup, TaskFunc step = nullptr) {
    // Nothing of the task is touched once the range check reports it out.
    if (CheckRangeOutDist(task, kFixtureRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == Setup) {
        task->display = display;
        if (setup != nullptr) setup(task);
        w->user1.f = 0.0f;
        w->mode = Drawing;
    } else if (w->mode == Drawing) {
        // The step comes before the draw, so the lamp's first drawn frame is 1, not the 0 stored
        // at set-up.
        if (step != nullptr) step(task);
        display(task);
        // Only a fixture whose set-up created a collision record has one to enter, and it must be
        // entered on each run to keep blocking.
        if (w->collision != nullptr) RegisterCollision(w);
    }
}

void BlueLampDisplay(Task* task) {
    if (DrawsSkipped()) return;
    Begin(task->work);
    DrawActionLateEx(GetCobbrithSceneryArt().blueLamp, task->work->user1.f, kSortedFlags, 0);
    hxPopMatrix1();
}

void BlueLampExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const float last = static_cast<float>(GetCobbrithSceneryArt().blueLamp->motion->frameCount) - 1.0f;
    w->user1.f += 1.0f;
    // Wraps by subtraction one frame short of the count: with 31 frames, last is 30, and 29 + 1
    // becomes 0.
    if (w->user1.f >= last) w->user1.f -= last;
    if (CameraTaskWork != nullptr)
        w->angle.y = BlueLampFacing(CameraTaskWork->position.x - w->position.x,
                                    CameraTaskWork->position.z - w->position.z);
    BlueLampDisplay(task);
}

void GatePostDisplay(Task* task) {
    const TaskWork* w = task->work;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    // Applied after the rotation, so the model's offset turns with the gate instead of staying
    // along the world axes.
    hxTranslate(nullptr, kGateModelAt.x, kGateModelAt.y, kGateModelAt.z);
    DrawObjectClip(GetCobbrithSceneryArt().models[FixtureGatePosts], 1.0f);
    hxPopMatrix1();
}

void GatePostExec(Task* task) {
    // There is no range check here, so distance never ends this task.
    RegisterCollision(task->work);
    GatePostDisplay(task);
}

} // namespace

int32_t BlueLampFacing(float dx, float dz) {
    // Zero faces +Z: (0, 5) gives 0, (5, 0) gives 16384 and (-5, 0) gives -16384. The result is
    // signed and is not masked to 16 bits.
    return static_cast<int32_t>(std::atan2(dx, dz) * kAngleUnitsPerRadian);
}

void BlueLampInit(Task* task) {
    task->work->user1.f = 0.0f;
    task->exec = BlueLampExec;
    task->display = BlueLampDisplay;
}

void GatePostInit(Task* task) {
    CreateCollision(task, kGateShapes, 2, kCollisionKind);
    if (task->work->collision != nullptr) SetCollisionRadius(task->work->collision, kGateRadius);
    task->exec = GatePostExec;
    task->display = GatePostDisplay;
}

float Lamp4Advance(float frame, uint32_t frameCount) {
    const float next = frame + 1.0f;
    // The frame equal to the count is still shown: with 30 frames, 29 goes to 30, and 30 goes to
    // 0.
    return next > static_cast<float>(frameCount) ? 0.0f : next;
}

void WcSign1Exec(Task* task) {
    FixtureExec(task, WcSign1Display, nullptr);
}
void WcSign2Exec(Task* task) {
    FixtureExec(task, WcSign2Display, nullptr);
}
void DryerExec(Task* task) {
    FixtureExec(task, DryerDisplay, nullptr);
}
void CabinFenceExec(Task* task) {
    FixtureExec(task, FenceDisplay, FenceSetup);
}
void GlowExec(Task* task) {
    FixtureExec(task, GlowDisplay, nullptr);
}
void Lamp4Exec(Task* task) {
    FixtureExec(task, Lamp4Display, nullptr, Lamp4Step);
}
