// The sound that loops while a player stays in one action: renewed for two frames every frame the action
// lasts, then let run out.
#include "player/supporttasks.h"

#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr int32_t kLoopTaskLevel = 6;
constexpr int32_t kLoopFrames = 2;
constexpr int32_t kLoopPriority = 1;
constexpr int32_t kPlayerSlots = 8;

// The TaskWork keeps the player number in value, the action in mode and the sound in user0.
void ModeLoopSEExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = static_cast<int32_t>(w->value);
    const TaskWork* player = n >= 0 && n < kPlayerSlots ? PlayerTaskWorks[n] : nullptr;
    if (player == nullptr || player->mode != w->mode) {
        DestroyTask(task);
        return;
    }
    const int32_t id = w->user0.i;
    if (n == 0)
        PlaySE3DTimed(id, w, kLoopPriority, 0, kLoopFrames, player->position.x, player->position.y,
                      player->position.z);
    else
        PlaySEFollowTimed(id, w, kLoopPriority, 0, kLoopFrames, PlayerTaskWorks[n]);
}

} // namespace

Task* StartPlayerModeLoopSE(int32_t sound, int32_t player, int32_t action) {
    Task* task = CreateTask(kTaskFlagTaskWork, kLoopTaskLevel, ModeLoopSEExec);
    if (task == nullptr) return nullptr;
    task->work->value = static_cast<uint32_t>(player);
    task->work->mode = static_cast<uint8_t>(action);
    task->work->user0.i = sound;
    return task;
}
