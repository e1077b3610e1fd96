/*
 * Runs each placed toy as a small state machine kept in the task's motionWork. Every frame ToyExec
 * draws the toy, then registers it with the lottery, waits for the racer of its dealt lane to
 * touch it, or spins it. The moves to playing and to put away come from the racer through
 * al_racetoyobjectcommand. The stored racer ties the two sides: commands from another task are
 * refused, and ToyDestroy uses it to notify the holder.
 */
#include "garden/racetoyobjects.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/raceprops.h"
#include "garden/raceballs.h"
#include "garden/racelottery.h"
#include "garden/racework.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint8_t kNoLane = 255;
constexpr int32_t kSpinStep = 1820;
constexpr int32_t CmdRelease = 0;
constexpr int32_t NotifyToy = 5;

enum : uint8_t { kToyNew = 0, kToyDealing = 1, kToyCarried = 2, kToyPlaying = 3, kToyPutAway = 4 };

struct Toy {
    uint8_t state;
    uint8_t kind;
    uint8_t lane;
    const OBJECT* model;
    const CollisionShape* shapes;
    Task* racer;
};

constexpr CollisionShape kToyShape = {0,    ShapeSphere, 0,    0,    0,        {0.0f, 0.5f, 0.0f},
                                      1.5f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

void ToyExec(Task* task);

// The exec pointer serves as the type tag: motionWork is read as a Toy only if ToyExec runs the
// task; other tasks give null.
Toy* ToyOf(const Task* task) {
    return task != nullptr && task->exec == ToyExec ? reinterpret_cast<Toy*>(task->motionWork) : nullptr;
}

// Callback handed to the lottery. The lane is narrowed to a byte, so -1 would be stored as 255,
// which is kNoLane.
void Deal(Task* task, int32_t lane) {
    if (Toy* t = ToyOf(task); t != nullptr) t->lane = static_cast<uint8_t>(lane);
}

void ToyDisplay(Task* task) {
    const Toy* t = ToyOf(task);
    if (t == nullptr || DrawsSkipped()) return;
    if (CameraTaskWork != nullptr && CheckRangeOutCamera(task) != 0) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    SetTexListOrLevel(al_racetoytexlist());
    DrawObject(t->model);
    hxPopMatrix1();
}

void ToyExec(Task* task) {
    Toy* t = ToyOf(task);
    TaskWork* w = task->work;
    ToyDisplay(task);
    switch (t->state) {
    case kToyNew: {
        const int32_t r = al_toylotteryregister(task, Deal, t->kind);
        if (r == kToyDestroy) {
            DestroyTask(task);
            return;
        }
        if (r == kToyRegistered) t->state = kToyDealing;
        break;
    }
    case kToyDealing:
        // The tests run left to right, so al_racernotify reaches only a racer whose lane matches,
        // and the toy is taken only if it answers 1. Once taken, the toy no longer registers its
        // collision.
        if (Task* racer = al_gettouchingracer(w->collision);
            racer != nullptr && t->lane != kNoLane && al_racefindlane(racer) == t->lane &&
            al_racernotify(racer, task, NotifyToy, t->kind) == 1) {
            t->racer = racer;
            t->state = kToyCarried;
            break;
        }
        RegisterCollision(w);
        break;
    case kToyPlaying:
        w->angle.y += kSpinStep;
        break;
    default:
        break;
    }
}

void ToyDestroy(Task* task) {
    Toy* t = reinterpret_cast<Toy*>(task->motionWork);
    // Release and putting away clear the racer, so a toy already let go notifies nobody.
    if (t != nullptr && t->racer != nullptr) al_racernotify(t->racer, task, CmdRelease, t->kind);
}

void ToyInit(Task* task, void* arg) {
    Toy* t = reinterpret_cast<Toy*>(task->motionWork);
    t->kind = static_cast<uint8_t>(reinterpret_cast<intptr_t>(arg));
    t->lane = kNoLane;
    t->model = RaceToyObject(t->kind);
    t->shapes = &kToyShape;
    CreateCollision(task, &kToyShape, 1, kObjectKind);
}

const TaskInfo kToyInfo = {sizeof(Toy), kTaskFlagTaskWork, ToyInit, ToyExec, nullptr, ToyDestroy};

void Load(Task* task, int32_t kind) {
    if (task->work == nullptr) {
        DestroyTask(task);
        return;
    }
    SetupTaskFromInfo(task, &kToyInfo, reinterpret_cast<void*>(static_cast<intptr_t>(kind)));
}

} // namespace

void al_loadwateringcan(Task* task) {
    Load(task, kRaceToyCan);
}
void al_loadbugle(Task* task) {
    Load(task, kRaceToyBugle);
}
void al_loadscoop(Task* task) {
    Load(task, kRaceToyScoop);
}

int32_t al_racetoyobjectcommand(Task* toy, Task* racer, int32_t command) {
    Toy* t = ToyOf(toy);
    // A toy that nobody holds has a null racer, so without the null test on the argument a null
    // caller would match it.
    if (t == nullptr || racer == nullptr || t->racer != racer) return 0;
    if (command == CmdRelease) {
        t->racer = nullptr;
        return 1;
    }
    // Each kind has its own pair: 7 and 8 for the can, 9 and 10 for the bugle, 11 and 12 for the scoop.
    const int32_t start = 7 + 2 * (t->kind - kRaceToyCan);
    // For the bugle, kind 4, start is 7 + 2 * 1 = 9: command 9 is accepted only while carried and
    // 10 only while playing, so 10 sent too early returns 0.
    if (command == start && t->state == kToyCarried) {
        t->state = kToyPlaying;
        return 1;
    }
    if (command == start + 1 && t->state == kToyPlaying) {
        t->state = kToyPutAway;
        t->racer = nullptr;
        return 1;
    }
    return 0;
}

int32_t al_racetoystate(const Task* task, RaceToyState* out) {
    const Toy* t = ToyOf(task);
    if (t == nullptr || out == nullptr) return 0;
    *out = RaceToyState{t->state, t->kind, t->lane, t->racer};
    return 1;
}
