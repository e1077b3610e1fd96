// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

#include "gamestate.h"
#include "music.h"
#include "task.h"

void ResetLevel6State() {}
void ResetLevel9State() {}
void ResetLevel12State() {}
void ClearLevel9TableState() {}

namespace {
constexpr uint16_t kCharacterKipo = 2;
}

void DelayedBGMExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    CreateBGMTask();
    if (GetGameState().character != kCharacterKipo) SetBGM(w->mode);
    DestroyTask(task);
}
