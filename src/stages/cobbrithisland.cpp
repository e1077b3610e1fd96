#include "stages/cobbrithisland.h"

#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "content/cobbrithtankart.h"
#include "fields/landdestructors.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kIslandLandFlags = 0x68000000u | kLandSolid; // solid: the player stands on it
constexpr uint32_t kIslandNodeFlags = 0x34u;
constexpr float kDipLimit = -1.0f, kDip = 0.5f;
constexpr float kTiltReach = 140.0f, kTiltShare = 0.25f;
constexpr float kRestEpsilon = 0.001f, kSpring = 0.005f, kBobDamping = 0.94f;
constexpr float kTiltSnap = 0.25f, kTiltSpring = 0.01f, kTiltDamping = 0.95f;
constexpr float kLandNear = 25.0f;
constexpr int32_t kCreationWord = 5; // MotionWork word: variant 1's rest height at creation
constexpr int32_t kCarryX = 4, kCarryY = 5, kCarryZ = 6; // moving-land record words of the rider's move

// Word use: subMode the variant, user0 the land record, user1.f the sink speed, scale.y the rest height;
// the MotionWork's speed x and z the tilt speeds.

// The island's land placement: translated, turned about X and Z (its Y angle stays 0).
void PlaceIsland(MATRIX* m, const VECTOR& at, int32_t angleX, int32_t angleZ) {
    hxUnitMatrix(m);
    hxTranslate(m, at.x, at.y, at.z);
    hxRotateXYZ(m, angleX, 0, angleZ);
}

// The moving-land record the players' land code reads for whoever stands on the island: how far a
// player's point moves with the land from its last placement to this frame's (the rise, the bob and the
// tilt). Without it
// a rider is left to the land sweep, which loses him as the deck rises and tilts up under his feet.
void IslandCarry(Task* task, const VECTOR& before, int32_t beforeX, int32_t beforeZ) {
    const TaskWork* w = task->work;
    if (task->work3 == nullptr) return;
    MATRIX from, to;
    PlaceIsland(&from, before, beforeX, beforeZ);
    PlaceIsland(&to, w->position, w->angle.x, w->angle.z);
    const bool placed = hxInvertMatrix(&from) != 0;
    for (int32_t n = 0; n < 2; ++n) {
        TaskWork3Block& b = task->work3->block[n];
        b = TaskWork3Block{};
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr || !placed) continue;
        VECTOR local, moved;
        hxTransformPoint(&from, &p->position, &local);
        hxTransformPoint(&to, &local, &moved);
        b.words[kCarryX].f = moved.x - p->position.x;
        b.words[kCarryY].f = moved.y - p->position.y;
        b.words[kCarryZ].f = moved.z - p->position.z;
    }
}

int32_t TiltAngle(float a, float b) {
    if (a == 0.0f) return 0;
    return hxRadiansToAngle(std::atan2(a, b));
}

void IslandDisplay(Task* task) {
    const TaskWork* w = task->work;
    const OBJECT* island = GetCobbrithTankArt().island;
    if (DrawsSkipped() || island == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawObjectClip(island, 1.0f);
    hxPopMatrix1();
}

void IslandExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (w->subMode == 0 && CheckRangeOut(task) != 0) return;
    switch (w->mode) {
    case kIslandFree:
        if (IsPlayerStandingOn(0, task) != 0) {
            w->mode = kIslandRidden;
            w->user1.f = IslandLandingDip(w->user1.f);
            if (const TaskWork* p = PlayerTaskWorks[0]) {
                const float ox = p->position.x - w->position.x, oz = p->position.z - w->position.z;
                m->speed.x = static_cast<float>(TiltAngle(oz, kTiltReach)) * kTiltShare;
                m->speed.z = static_cast<float>(TiltAngle(-ox, kTiltReach)) * kTiltShare;
            }
        }
        break;
    case kIslandRidden:
        if (IsPlayerStandingOn(0, task) == 0) w->mode = kIslandFree;
        break;
    case kIslandWaitingForWater:
        if (w->scale.y != m->words[kCreationWord].f) w->mode = kIslandFree;
        break;
    default:
        break;
    }
    IslandBob(w->scale.y, &w->position.y, &w->user1.f);
    IslandTilt(&w->angle.x, &m->speed.x);
    IslandTilt(&w->angle.z, &m->speed.z);
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        // The land still lies where the last frame (or the water since) left it.
        IslandCarry(task, land->pos, land->ang.x, land->ang.z);
        land->pos = w->position;
        land->ang = {w->angle.x, 0, w->angle.z};
    }
    if (IsPlayerInSphere(&w->position, kLandNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    IslandDisplay(task);
}

void IslandSetup(Task* task, uint8_t variant) {
    TaskWork* w = task->work;
    w->subMode = variant;
    w->scale.y = w->position.y;
    w->angle = {0, 0, 0};
    w->mode = kIslandFree;
    w->user1.f = 0.0f;
    if (MotionWork* m = task->motionWork) *m = MotionWork{};
    if (task->work3 != nullptr) *task->work3 = TaskWork3{};
    const OBJECT* model = GetCobbrithTankArt().island;
    if (OBJECT* land = model != nullptr ? AllocDynamicLand() : nullptr) {
        land->flags = kIslandNodeFlags;
        land->model = model->model;
        land->pos = w->position;
        land->ang = {0, 0, 0};
        land->scl = {1.0f, 1.0f, 1.0f};
        w->user0.p = land;
        AddDynamicLand(kIslandLandFlags, task, land);
    }
    task->exec = IslandExec;
    task->display = IslandDisplay;
    task->destructor = FreeObjectLand;
}

} // namespace

float IslandLandingDip(float speed) {
    return speed >= kDipLimit ? speed - kDip : speed;
}

void IslandBob(float rest, float* y, float* speed) {
    const float d = rest - *y, v = *speed;
    if (std::fabs(v) < kRestEpsilon && std::fabs(d) < kRestEpsilon) {
        *y = rest;
        *speed = 0.0f;
    } else {
        *y += v;
        *speed = (v + d * kSpring) * kBobDamping;
    }
}

void IslandTilt(int32_t* angle, float* speed) {
    const float s = *speed;
    if (std::fabs(s) < kTiltSnap) {
        *angle = 0;
        *speed = 0.0f;
        return;
    }
    const int32_t before = *angle;
    *angle = static_cast<int32_t>(static_cast<float>(before) + s);
    *speed = (s - static_cast<float>(before) * kTiltSpring) * kTiltDamping;
}

void IslandInit(Task* task) {
    if (task->motionWork == nullptr) {
        DeleteSetObject(task);
        return;
    }
    IslandSetup(task, 0);
}

void IslandInitWater(Task* task) {
    if (task->motionWork == nullptr) {
        DestroyTask(task);
        return;
    }
    IslandSetup(task, 1);
    task->work->mode = kIslandWaitingForWater;
    task->motionWork->words[kCreationWord].f = task->work->scale.y;
}

bool IsIslandTask(const Task* task) {
    return task != nullptr && task->work != nullptr && task->exec == IslandExec;
}

float GetIslandRestHeight(const Task* island) {
    return IsIslandTask(island) ? island->work->scale.y : 0.0f;
}

void SetIslandRestHeight(Task* island, float height) {
    if (!IsIslandTask(island)) return;
    island->work->scale.y = height;
    island->work->position.y = height;
}
