/*
 * Starts music after a delay by handing both values to a small task, and moves the stage's tables
 * one act forward.
 */
#include "stages/levelstate.h"

#include "collision/camera.h"
#include "collision/landtable.h"
#include "leveltables.h"
#include "setmanager.h"
#include "task.h"

namespace {
constexpr int kMusicTaskLevel = 0;
}

Task* StartDelayedBGM(int32_t music, int32_t delay) {
    Task* t = CreateTask(kTaskFlagTaskWork, kMusicTaskLevel, DelayedBGMExec);
    if (t == nullptr) return nullptr;
    // Narrowed to the work's fields: the index must fit a byte, the delay 16 signed bits.
    t->work->mode = static_cast<uint8_t>(music);
    t->work->userWord = static_cast<int16_t>(delay);
    return t;
}

void StageChangeToNextAct(TaskWork* player) {
    ChangeLandTableAct(1);
    AdvanceSetLayoutAct(1);
    CameraChangeAct(1);
    ChangeAct(1);
    if (player != nullptr) SetPlayerStartPosition(player);
}
