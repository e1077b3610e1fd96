/*
 * Runs four movable objects from one table row each: an init function attaches the row's collision
 * shapes and movement, then installs the matching exec. Every exec goes through RunSample, which
 * leaves at once when the object is out of range, moves it with the row's physics, tints it and
 * draws it. kSW has no physics function: it is drawn shifted by the push in its motion record,
 * which is then cleared for the next frame.
 */
#include "objects/samples.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/propart.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr uint32_t kSampleKind = 4;
constexpr uint32_t kCarryFlags = 0x2400;
constexpr int32_t kLateFlags = 0;

enum class Sample { kS, kM, kL, kSW };

struct SampleDesc {
    CollisionShape shapes[2];
    int32_t weightClass;
    void (*physics)(Task*);
    uint16_t tintMask;
    // Height of the drawn block's origin above the object's position. It is 10 times scale.y in
    // each row (0.25 gives 2.5, 2.0 gives 20), so change the two together.
    float drawUp;
    VECTOR scale;
};

// Desc indexes this table by the enum's value, so the rows must stay in the order kS, kM, kL, kSW.
const SampleDesc kSamples[] = {
    {{{0, ShapeCylinder, 0x70, 0x00, kCarryFlags, {0, 2, 0}, 15.0f, 4.0f, 0, 0, {0, 0, 0}},
      {0, ShapeCylinder, 0x27, 0xE0, kCarryFlags, {0, 2, 0}, 0.1f, 2.5f, 0, 0, {0, 0, 0}}},
     4,
     UpdateObjectPhysics,
     255,
     2.5f,
     {0.25f, 0.25f, 0.25f}},
    {{{0, ShapeCylinder, 0x70, 0x00, 0, {0, 5, 0}, 18.2f, 6.0f, 0, 0, {0, 0, 0}},
      {0, ShapeCylinder, 0x77, 0x00, 0, {0, 4.5f, 0}, 2.6f, 6.0f, 0, 0, {0, 0, 0}}},
     5,
     UpdateObjectPhysicsLarge,
     255,
     5.0f,
     {0.5f, 0.5f, 0.5f}},
    {{{0, ShapeCylinder, 0x70, 0x00, 0, {0, 15, 0}, 22.0f, 15.0f, 0, 0, {0, 0, 0}},
      {0, ShapeCylinder, 0x77, 0x00, 0, {0, 15, 0}, 12.6f, 15.0f, 0, 0, {0, 0, 0}}},
     6,
     UpdateObjectPhysicsLarge,
     128,
     15.0f,
     {1.5f, 1.5f, 1.5f}},
    {{{0, ShapeCylinder, 0x70, 0x00, 0, {0, 20, 0}, 1.2f, 20.0f, 0, 0, {0, 0, 0}},
      {0, ShapeCylinder, 0x77, 0x00, 0, {0, 20, 0}, 0.1f, 20.0f, 0, 0, {0, 0, 0}}},
     7,
     nullptr,
     255,
     20.0f,
     {0.25f, 2.0f, 0.25f}},
};

const SampleDesc& Desc(Sample s) {
    return kSamples[static_cast<int>(s)];
}

void InitSample(Task* task, Sample s, TaskFunc exec) {
    const SampleDesc& d = Desc(s);
    CreateCollision(task, d.shapes, 2, kSampleKind);
    InitMoveObject(task->work, task->motionWork, d.weightClass);
    task->exec = exec;
    task->destructor = nullptr;
}

void DrawSample(Task* task, const SampleDesc& d, bool withPush) {
    const TaskWork* w = task->work;
    VECTOR at{w->position.x, w->position.y + d.drawUp, w->position.z};
    // The push shifts only the drawn block; w->position, which the next frame starts from, is left
    // alone.
    if (withPush && task->motionWork != nullptr) {
        at.x += task->motionWork->push.x;
        at.y += task->motionWork->push.y;
        at.z += task->motionWork->push.z;
    }
    // Leaves before the matrix is pushed, so push and pop stay balanced.
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, d.scale.x, d.scale.y, d.scale.z);
    LateDrawObject(GetPropArt(PropArt::kSampleBlock), kLateFlags);
    hxPopMatrix1();
}

void RunSample(Task* task, Sample s) {
    if (CheckRangeOut(task)) return;
    const SampleDesc& d = Desc(s);
    if (d.physics != nullptr && task->motionWork != nullptr) d.physics(task);
    SetColorIfPlayerNear(task->work, d.tintMask);
    DrawSample(task, d, s == Sample::kSW);
    // Runs even when DrawSample returned early, so the tint set above does not carry over to
    // whatever is drawn next.
    ResetMaterialColor();
    if (s != Sample::kSW) return;
    TaskWork* w = task->work;
    RegisterCollision(w);
    w->flags &= static_cast<uint16_t>(~CollisionWorkContactBits);
    // Cleared only after DrawSample has read it; cleared earlier, the block would never be seen to
    // give way.
    if (task->motionWork != nullptr) task->motionWork->push = {0.0f, 0.0f, 0.0f};
}

} // namespace

void InitSampleS(Task* task) {
    InitSample(task, Sample::kS, SampleS);
}
void InitSampleM(Task* task) {
    InitSample(task, Sample::kM, SampleM);
}
void InitSampleL(Task* task) {
    InitSample(task, Sample::kL, SampleL);
}
void InitSampleSW(Task* task) {
    InitSample(task, Sample::kSW, SampleSW);
}
void SampleS(Task* task) {
    RunSample(task, Sample::kS);
}
void SampleM(Task* task) {
    RunSample(task, Sample::kM);
}
void SampleL(Task* task) {
    RunSample(task, Sample::kL);
}
void SampleSW(Task* task) {
    RunSample(task, Sample::kSW);
}
