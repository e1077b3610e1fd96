#include "garden/playobjects.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/playobjectmodels.h"
#include "garden/gardenstage.h"
#include "garden/gardenview.h"
#include "garden/pomicourt.h"
#include "garden/pomiplay.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "task.h"

namespace {

constexpr int32_t kPlayObjectLevel = 3;
constexpr int32_t kPlayObjects = 2;
// How far above its place the land is asked for the ground.
constexpr float kGroundProbe = 10.0f;
// The body pushes the player, the creatures and the garden's objects; neither shape is pushed by them.
constexpr uint8_t kSolidPush = 0xF7;
constexpr uint8_t kUnpushed = 0xF0;
constexpr uint32_t kSolidFlags = 0x8000;

// The task's state: 0 waiting for the land, 1 settled.
enum : uint8_t { kWaitingForGround, kSettled };

// Where the pair stands on each garden's lawn (inside the ring the creatures are placed on, clear of the
// ponds and the trees), facing away from the lawn's middle so their backs face it.
struct Place {
    float x, z;
    int32_t angle;
};
constexpr Place kPlaces[3][kPlayObjects] = {
    {{10.0f, 57.0f, 0x8000}, {28.0f, 75.0f, 0x4000}},
    {{0.0f, -18.0f, 0x8000}, {18.0f, 0.0f, 0x4000}},
    {{0.0f, 12.0f, 0x8000}, {18.0f, 30.0f, 0x4000}},
};
constexpr float kStartHeight = 2.0f;

int32_t Number(const Task* task) {
    return task->work->id;
}

void Settle(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kWaitingForGround) return;
    const float ground = GetGroundHeight(w->position.x, w->position.y + kGroundProbe, w->position.z, nullptr);
    if (ground == kNoGround) return;
    w->position.y = ground;
    w->mode = kSettled;
}

void PlayObjectDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    al_beginplain();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(PlayObjectModel(Number(task)));
    hxPopMatrix1();
    al_endplain();
}

void PlayObjectExec(Task* task) {
    // A play object never moves: whatever the collision pass pushed it by, it stands at its place (kept
    // in the scale words, which it does not use).
    TaskWork* w = task->work;
    w->position.x = w->scale.x;
    w->position.z = w->scale.z;
    Settle(task);
    RegisterTaskCollision(task);
    if (task->display != nullptr) task->display(task);
}

void PlayObjectDestroy(Task* task) {
    const int32_t n = Number(task);
    if (al_getplayobject(n) == task) al_setplayobject(n, nullptr);
}

} // namespace

Task* al_createplayobject(int32_t n, const VECTOR* at, int32_t angle) {
    if (n < 0 || n >= kPlayObjects || at == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kPlayObjectLevel, PlayObjectExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    w->id = static_cast<uint8_t>(n);
    w->mode = kWaitingForGround;
    w->position = *at;
    w->scale = *at;
    w->angle.y = angle;
    task->display = PlayObjectDisplay;
    task->destructor = PlayObjectDestroy;
    CollisionShape shapes[2]{};
    shapes[0].attr = static_cast<uint8_t>(n == 0 ? kPlayObjectKey0 : kPlayObjectKey1);
    shapes[0].form = ShapeSphere;
    shapes[0].push = kUnpushed;
    shapes[0].a = kPlayObjectReach;
    shapes[1].form = ShapeCylinder;
    shapes[1].push = kSolidPush;
    shapes[1].flags = kSolidFlags;
    shapes[1].offset = VECTOR{0.0f, kPlayObjectBodyHalfHeight[n], 0.0f};
    shapes[1].a = kPlayObjectBodyRadius[n];
    shapes[1].b = kPlayObjectBodyHalfHeight[n];
    CreateCollision(task, shapes, 2, kHitKindSignal);
    Settle(task);
    al_setplayobject(n, task);
    return task;
}

bool al_playobjectplace(int32_t stage, int32_t n, VECTOR* at, int32_t* angle) {
    if (stage < kGardenStageQM || stage > kGardenStageJD || n < 0 || n >= kPlayObjects) return false;
    const Place& p = kPlaces[stage - kGardenStageQM][n];
    if (at != nullptr) *at = VECTOR{p.x, kStartHeight, p.z};
    if (angle != nullptr) *angle = p.angle;
    return true;
}

void al_placeplayobjects() {
    const int32_t stage = al_getstage();
    for (int32_t n = 0; n < kPlayObjects; ++n) {
        VECTOR at{};
        int32_t angle = 0;
        if (al_playobjectplace(stage, n, &at, &angle)) al_createplayobject(n, &at, angle);
    }
}
