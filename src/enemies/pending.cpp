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

#include "enemies/missionenemies.h"
#include "setmanager.h"

// Until the mission drones exist, a placed one is gone for the act at once.
void Mi_SpinnaA(Task* task) {
    DeleteSetObject(task);
}
void Mi_SpinnaB(Task* task) {
    DeleteSetObject(task);
}
void Mi_SpinnaC(Task* task) {
    DeleteSetObject(task);
}

#include "enemies/chameleon.h"
#include "enemies/serpent.h"

// Until these enemies exist, a placed one is gone for the act at once.
void FlyingSerpentExec(Task* task) {
    DeleteSetObject(task);
}
void LeonLoad(Task* task) {
    DeleteSetObject(task);
}
