#include "stages/levelstate.h"

#include "task.h"

namespace {
constexpr int kMusicTaskLevel = 0;
}

Task* StartDelayedBGM(int32_t music, int32_t delay) {
    Task* t = CreateTask(kTaskFlagTaskWork, kMusicTaskLevel, DelayedBGMExec);
    if (t == nullptr) return nullptr;
    t->work->mode = static_cast<uint8_t>(music);
    t->work->userWord = static_cast<int16_t>(delay);
    return t;
}
