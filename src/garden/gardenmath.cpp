/*
 * Measures headings and distances between two tasks straight from their TaskWork and keeps no
 * state; al_turnto builds on al_angleto and is the one function here that writes to a task.
 */
#include "garden/gardenmath.h"

#include "angleutil.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kTurn = 65536.0f;
constexpr float kTwoPi = 6.283184f;

bool HasWork(const Task* task) {
    return task != nullptr && task->work != nullptr;
}

} // namespace

int32_t al_angleto(const Task* task, const Task* other) {
    if (!HasWork(task) || !HasWork(other)) return 0;
    const float dx = other->work->position.x - task->work->position.x;
    const float dz = other->work->position.z - task->work->position.z;
    // Heading 0 points along +z and 0x4000 along +x. The mask wraps the negative half of atan2, so
    // -x gives 0xC000.
    return static_cast<int32_t>(std::atan2(dx, dz) * kTurn / kTwoPi) & 0xFFFF;
}

float al_distto(const Task* task, const Task* other) {
    if (!HasWork(task) || !HasWork(other)) return -1.0f;
    const float dx = other->work->position.x - task->work->position.x;
    const float dy = other->work->position.y - task->work->position.y;
    const float dz = other->work->position.z - task->work->position.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int32_t al_turnto(Task* task, const Task* other, int32_t step) {
    // Not 0, which would mean that task already faces other.
    if (!HasWork(task) || !HasWork(other)) return -1;
    const int32_t target = al_angleto(task, other);
    task->work->angle.y = AdjustAngle(task->work->angle.y, target, step);
    return DiffAngleAbs(task->work->angle.y, target);
}
