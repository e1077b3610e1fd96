/*
 * Sets up, draws and registers collision for six decorations that share one set of functions. Each
 * LoadDecor function passes its index to Load, which picks shapes, model and exec from it and
 * fills the work; the exec then draws, registers the shapes and sets the tilt on each run. Kind 4
 * has its own exec, which also turns two of its shapes. Nothing is drawn or registered while the
 * range check reports the task out of range.
 */
#include "stages/lumbriodecor.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbriodecor.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "setmanager.h"
#include "stages/lumbrioshared.h"
#include "task.h"

namespace {

constexpr float kRange = 62510.0f;
constexpr uint8_t kPush = 0x77;
constexpr uint32_t kKind = 4;
constexpr ANGLE3 kLying{0x4000, 0, 0};

// A quarter turn about X (0x4000 of 65536) lays the tube down.
CollisionShape Tube(VECTOR at, float a, float b) {
    return CollisionShape{0, ShapeTube, kPush, 0, 0, at, a, b, 0.0f, 0.0f, kLying};
}

const CollisionShape kShapesB[] = {Tube({0.0f, 0.0f, 0.0f}, 35.625f, 4.0f)};
const CollisionShape kShapesC[] = {Tube({0.0f, 0.0f, 0.0f}, 65.375f, 3.5f)};
const CollisionShape kShapesD[] = {Tube({0.0f, 0.0f, 0.0f}, 52.685f, 4.84f)};
const CollisionShape kShapesE[] = {Tube({0.0f, 0.0f, 5.14f}, 21.55f, 5.14f)};
const CollisionShape kShapesF[] = {
    Tube({0.0f, 0.0f, 35.0f}, 25.6f, 35.0f),
    {0, ShapeSlope, kPush, 0, 0, {-9.5f, 0.0f, 110.75f}, 9.5f, 3.0f, 40.75f, 0.0f, {}},
    {0, ShapeSlope, kPush, 0, 0, {9.5f, 0.0f, 192.25f}, 9.5f, 3.0f, 40.75f, 0.0f, {}},
};
const CollisionShape kShapesG[] = {Tube({0.0f, 0.0f, 0.0f}, 18.5f, 115.5f)};

struct DecorKind {
    const CollisionShape* shapes;
    int32_t count;
    TaskFunc exec;
};
// The index is the decoration's number and also picks its model in GetLumbrioDecorArt, so the
// order here must match the LoadDecor calls.
const DecorKind kKinds[kLumbrioDecorations] = {
    {kShapesB, 1, LumbrioDecorExec}, {kShapesC, 1, LumbrioDecorExec},    {kShapesD, 1, LumbrioDecorExec},
    {kShapesE, 1, LumbrioDecorExec}, {kShapesF, 3, LumbrioDecorArmExec}, {kShapesG, 1, LumbrioDecorExec},
};

int32_t Tilt(const TaskWork* w) {
    // Through int16_t the low half gets its sign back: 0xFFF0 reads as -16.
    return static_cast<int16_t>(w->user1.u & 0xFFFF);
}

void SetTilt(TaskWork* w, int32_t tilt) {
    // The mask keeps a negative tilt from spilling into the upper half, which is left as it was.
    w->user1.u = (w->user1.u & 0xFFFF0000u) | (static_cast<uint32_t>(tilt) & 0xFFFFu);
}

void Load(Task* task, int32_t kind) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    CreateCollision(task, kKinds[kind].shapes, kKinds[kind].count, kKind);
    w->user0.p = GetLumbrioDecorArt().decorations[kind];
    w->userByte = static_cast<uint8_t>(kind);
    w->subMode = 0;
    w->userWord = 0;
    SetTilt(w, 0);
    task->exec = kKinds[kind].exec;
    task->display = LumbrioDecorDisplay;
}

void Draw(const TaskWork* w, bool clip) {
    const auto* root = static_cast<const OBJECT*>(w->user0.p);
    if (root == nullptr) return;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    const int32_t tilt = Tilt(w);
    if (w->subMode != 0)
        hxRotateX(nullptr, tilt);
    else if (tilt != 0)
        hxRotateZ(nullptr, tilt);
    if (clip)
        DrawObjectClip(root, 1.0f);
    else
        DrawObject(root);
    hxPopMatrix1();
}

} // namespace

void LoadDecorB(Task* task) {
    Load(task, 0);
}
void LoadDecorC(Task* task) {
    Load(task, 1);
}
void LoadDecorD(Task* task) {
    Load(task, 2);
}
void LoadDecorE(Task* task) {
    Load(task, 3);
}
void LoadDecorF(Task* task) {
    Load(task, 4);
}
void LoadDecorG(Task* task) {
    Load(task, 5);
}

void LumbrioDecorDisplay(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    if (DrawsSkipped()) return;
    Draw(task->work, true);
}

void LumbrioDecorExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    if (!DrawsSkipped()) Draw(w, false);
    if (w->collision != nullptr) RegisterCollision(w);
    // Set after the draw, so the first run shows the model untilted; later runs use 100 units,
    // about 0.55 degrees.
    SetTilt(w, kDecorTilt);
    ++w->userWord;
}

void LumbrioDecorArmExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    if (!DrawsSkipped()) Draw(w, false);
    if (w->collision != nullptr) RegisterCollision(w);
    SetTilt(w, kDecorTilt);
    // The arm's shapes turn about Z with the tilt.
    if (w->collision != nullptr && w->collision->shapeCount >= 3) {
        // Shape 0 keeps its place; the check for three shapes guards the writes to the other two
        // below.
        MATRIX m;
        hxUnitMatrix(&m);
        hxRotateZ(&m, kDecorTilt);
        for (int32_t s = 1; s < 3; ++s) {
            CollisionShape& shape = w->collision->shapes[s];
            shape.rot.z = kDecorTilt;
            // Turns the table's offset, not the shape's current one, or the turn would add up
            // frame after frame.
            hxTransformPoint(&m, &kShapesF[s].offset, &shape.offset);
        }
    }
    ++w->userWord;
}
