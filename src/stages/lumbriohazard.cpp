/*
 * Loads a task that keeps one damage sphere at its work position: the loader builds the collision
 * once and installs the exec, which registers it on every run while in range.
 */
#include "stages/lumbriohazard.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kRange = 360010.0f;
constexpr uint8_t kPush = 0x07, kDamage = 0x2b;
constexpr uint32_t kShapeFlags = 0x400;
constexpr int32_t kKind = 4;

} // namespace

void LoadDamageSphere(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    const CollisionShape s{
        0,    ShapeSphere, kPush, kDamage,  kShapeFlags, {0.0f, 0.0f, 0.0f}, std::fabs(task->work->scale.x),
        0.0f, 0.0f,        0.0f,  {0, 0, 0}};
    // The info is read only after a nonzero result from creation.
    if (CreateCollision(task, &s, 1, kKind) != 0) CalcCollisionRadiusFromInfo(task->work->collision);
    task->exec = DamageSphereExec;
}

void DamageSphereExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    RegisterCollision(task->work);
}
