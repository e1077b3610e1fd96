// Temporary bodies until the enemy module is built.
#include "enemies/enemywork.h"

#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "player/playertables.h"
#include "player/q408shots.h"
#include "player/q408weapon.h"
#include "task.h"

EnemyWork* InitEnemyWork(Task* task) {
    if (task == nullptr || task->motionWork == nullptr) return nullptr;
    auto* record = static_cast<EnemyWork*>(GameCalloc(1, sizeof(EnemyWork)));
    if (record != nullptr) task->motionWork->userWord.p = record;
    return record;
}

EnemyWork* GetEnemyWork(const Task* task) {
    if (task == nullptr || task->motionWork == nullptr) return nullptr;
    return static_cast<EnemyWork*>(task->motionWork->userWord.p);
}

Task* GetObjectLinkPtr(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    return static_cast<Task*>(task->work->user1.p);
}

// Until the enemies' marker exists, it is the least the weapon needs: it rides on its target, enters the
// weapon's list, draws the two cubes at a growing size and spin, and ends with its target.
namespace {

constexpr float kMarkerGrow = 0.125f;
constexpr int32_t kMarkerSpin = 0x400;
constexpr int32_t kMarkerLineFlags = 0x40;
constexpr int32_t kExplosionFrames = 20;

void MarkerDisplay(Task* task) {
    LockRecord* rec = GetLockRecord(task);
    Q408WeaponWork* weapon = rec != nullptr ? rec->weapon : nullptr;
    if (weapon == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    for (int32_t i = 0; i < 2; ++i) {
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &w->position);
        hxRotateY(nullptr, rec->spin[i]);
        hxScale(nullptr, rec->size, rec->size, rec->size);
        DrawLineModel(&weapon->markerModels[i], kMarkerLineFlags);
        hxPopMatrix1();
    }
}

void MarkerDestruct(Task* task) {
    LockRecord* rec = GetLockRecord(task);
    if (rec == nullptr) return;
    if (rec->shot != nullptr) {
        if (task->work->flags & LockMarkedHit)
            ReleaseQ408HomingShot(rec->shot, nullptr);
        else if (rec->shot->work != nullptr)
            rec->shot->work->user1.p = nullptr;
    }
    if (EnemyWork* ew = GetEnemyWork(rec->target); ew != nullptr && ew->lockOnMarker == task)
        ew->lockOnMarker = nullptr;
    if (rec->weapon != nullptr && rec->weapon->lastMarker == task) {
        rec->weapon->lastMarker = nullptr;
        rec->weapon->lockInterval = 0;
    }
    task->work4->words[0].p = nullptr;
    GameFree(rec);
}

} // namespace

void LockOnMarkerExec(Task* task) {
    LockRecord* rec = GetLockRecord(task);
    if (rec == nullptr || rec->target == nullptr || rec->target->work == nullptr) {
        DestroyTask(task);
        return;
    }
    task->destructor = MarkerDestruct;
    task->display = MarkerDisplay;
    task->work->position = rec->target->work->position;
    if (rec->size < 1.0f) rec->size += kMarkerGrow;
    rec->spin[0] += kMarkerSpin;
    rec->spin[1] -= kMarkerSpin;
    AppendQ408Marker(task);
    MarkerDisplay(task);
}

void ReleaseLockOnMarker(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || ew->lockOnMarker == nullptr) return;
    Task* marker = ew->lockOnMarker;
    ew->lockOnMarker = nullptr;
    if (LockRecord* rec = GetLockRecord(marker)) {
        if ((marker->work->flags & LockMarkedHit) && rec->shot != nullptr && rec->shot->work != nullptr &&
            (rec->upgrades & Q408UpgradeBeam))
            rec->shot->work->flags |= LockMarkedHit;
        rec->target = nullptr;
    }
    DestroyTask(marker);
}

void ReleaseLockOnMarkerHit(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || ew->lockOnMarker == nullptr) return;
    ew->lockOnMarker->work->flags |= LockMarkedHit;
    ReleaseLockOnMarker(task);
}

// Until the enemies' explosion exists, it only lasts its frames.
void ShotExplosionExec(Task* task) {
    if (++task->work->userWord > kExplosionFrames) DestroyTask(task);
}

// Until the enemies' pursuer exists, the robot stands where it starts and keeps its stop bit.
Task* SpawnPursuerRobotTask(const PursuerStartRecord* record) {
    if (GetCurrentCharacter() != CharacterLirra || PlayerTaskWorks[0] == nullptr) return nullptr;
    Task* task = CreateTask(TaskFlagTaskWork, 3, nullptr);
    if (task != nullptr && record != nullptr) task->work->position = record->point;
    return task;
}
