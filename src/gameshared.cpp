/*
 * Combines small vector and angle helpers with a wind simulated by one task. WindStart stores
 * level and direction in the task's work record, WindTaskExec turns the level into a gust
 * strength, a phase step and a wave length there, and GetWindForce reads these to compute a push.
 * WindStart, WindStop and GetWindForce go through LiveWindTask before using the shared pointer.
 */
#include "gameshared.h"

#include "angleutil.h"
#include "garden/garden.h"
#include "host/random.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "task.h"

namespace {

Task* WindTask = nullptr;

// A game reset discards every task without running destructors, so the pointer is only trusted while it
// still names a live wind task.
Task* LiveWindTask() {
    if (WindTask && WindTask->exec == WindTaskExec && IsTaskLive(WindTask)) return WindTask;
    WindTask = nullptr;
    return nullptr;
}

float RandUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// With u from 0 to 1 the ranges join up: 0.5 to 1, 1 to 2, 2 to 3, then 3 to 5. A negative level
// also lands in the strongest case.
float GustStrength(int32_t level, float u) {
    switch (level) {
    case 0:
        return 0.0f;
    case 1:
        return 0.5f + 0.5f * u;
    case 2:
        return 1.0f + u;
    case 3:
        return 2.0f + u;
    default:
        return 3.0f + 2.0f * u;
    }
}

} // namespace

void GetPointTowards(const VECTOR* a, const VECTOR* b, float d, VECTOR* out) {
    VECTOR dir{b->x - a->x, b->y - a->y, b->z - a->z};
    NormalizeVector(&dir);
    *out = {a->x + dir.x * d, a->y + dir.y * d, a->z + dir.z * d};
}

bool CheckSpheresOverlap(const VECTOR* c1, float r1, const VECTOR* c2, float r2) {
    const SPHERE s1{c1->x, c1->y, c1->z, r1};
    const SPHERE s2{c2->x, c2->y, c2->z, r2};
    return hxSpheresOverlap(&s1, &s2);
}

int32_t AdjustAngleU16(int32_t a, int32_t b, int32_t c) {
    a &= 0xFFFF;
    b &= 0xFFFF;
    if (a == b) return a;
    const int32_t d = (b - a) & 0xFFFF;
    // More than half a turn forwards means backwards is nearer. From 0xFFF0 to 0x0010 by 0x40, d
    // is 0x20 and r is 0x0030; b - r wraps to 0xFFE0, above 0x8000, so the step overshot and b is
    // returned.
    if (d > 0x8000) {
        const int32_t r = (a - c) & 0xFFFF;
        return ((b - r) & 0xFFFF) < 0x8000 ? b : r;
    }
    const int32_t r = (a + c) & 0xFFFF;
    return ((b - r) & 0xFFFF) > 0x8000 ? b : r;
}

void WindStart(int32_t level, const int32_t* direction) {
    if (!LiveWindTask()) {
        Task* task = CreateTask(TaskFlagTaskWork, 0, WindTaskExec);
        if (!task) return;
        task->destructor = WindTaskDestructor;
        task->work->angle.y = static_cast<int32_t>(RandUnit() * 65535.0f);
        task->work->position = {-100000.0f, 0.0f, -100000.0f};
        WindTask = task;
    }
    // A running wind keeps its phase and present gust; the new level counts from the next gust
    // drawn.
    WindTask->work->subMode = static_cast<uint8_t>(level);
    if (direction) WindTask->work->angle.y = *direction;
}

void WindStop() {
    Task* task = LiveWindTask();
    if (!task) return;
    // Cleared before the task is freed, so the destructor's comparison no longer matches.
    WindTask = nullptr;
    FreeTask(task);
}

void WindTaskDestructor(Task* task) {
    if (task == WindTask) WindTask = nullptr;
}

void WindTaskExec(Task* task) {
    TaskWork* w = task->work;
    // The phase never comes back below a full cycle, so after the first cycle every frame picks a gust.
    if (w->angle.x == 0 || w->angle.x >= 0x10000) {
        const float u = RandUnit();
        w->scale.x = GustStrength(static_cast<int8_t>(w->subMode), u);
        w->angle.z = 364 - static_cast<int32_t>(RandUnit() * 292.0f);
    }
    w->angle.x += w->angle.z;
    // Strength times the steps in a full cycle: strength 1 with step 364 gives about 180.
    w->scale.z = w->scale.x / (static_cast<float>(w->angle.z) / 65536.0f);
}

int32_t GetWindForce(const VECTOR* position, VECTOR* out) {
    if (!LiveWindTask()) return 0;
    if (!out) return 1;
    const TaskWork* w = WindTask->work;
    *out = {position->x - w->position.x, position->y - w->position.y, position->z - w->position.z};
    const float s = FloatMod(hxVectorLength(out), w->scale.z);
    const int32_t angle = static_cast<int32_t>(s * 65536.0f) + w->angle.x;
    float f = (hxSin(angle) + 1.0f) * 0.5f;
    // The wave runs from 0 to 1; the cap flattens its top wherever the sine exceeds 0.4.
    if (f > 0.7f) f = 0.7f;
    const float g = f * w->scale.x;
    *out = {hxSin(w->angle.y) * g, 0.0f, hxCos(w->angle.y) * g};
    return 1;
}
