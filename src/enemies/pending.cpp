// Temporary bodies until their enemies are built.
#include "enemies/enemy.h"
#include "enemies/pursuer.h"

#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {
constexpr int32_t kExplosionFrames = 20;
} // namespace

// Until the shots' explosion exists, it only lasts its frames.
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
