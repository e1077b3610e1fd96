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

#include "stages/thimbraywork.h"

// Until level 2's stage control builds its level work block, the broken flags live here on their own.
int32_t* GetThimbrayBrokenFlag(int32_t id) {
    static int32_t flags[kThimbrayBreakIds] = {};
    if (id < 0 || id >= kThimbrayBreakIds) return nullptr;
    return &flags[id];
}
