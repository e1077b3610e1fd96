/*
 * Holds the dirt level and its changed flag, and runs the shake-off spot. Changes go through
 * SetLumbrioDirtLevel, which raises the flag; DirtFlagExec lowers it after a few runs.
 * ShakeOffExec starts the shake when the player comes near and then lowers the level through the
 * same setter each frame.
 */
#include "stages/lumbriodirt.h"

#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

float LumbrioDirtLevel = 0.0f;
int32_t LumbrioDirtChanged = 0;

namespace {

constexpr float kSpotRange = 62510.0f;
constexpr int32_t kFlagFrames = 6;
constexpr int32_t kShakeAction = 42;
constexpr int32_t kSoundAfter = 68, kShakeSound = 262;

} // namespace

float GetLumbrioDirtLevel() {
    return LumbrioDirtLevel;
}

void SetLumbrioDirtLevel(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    // A level already held at its limit raises no new flag.
    if (x == LumbrioDirtLevel) return;
    LumbrioDirtLevel = x;
    LumbrioDirtChanged = 1;
}

void DirtFlagExec(Task* task) {
    TaskWork* w = task->work;
    if (LumbrioDirtChanged == 0) {
        w->userWord = 0;
        return;
    }
    if (++w->userWord >= kFlagFrames) {
        LumbrioDirtChanged = 0;
        w->userWord = 0;
    }
}

void LoadShakeOff(Task* task) {
    if (CheckRangeOutDist(task, kSpotRange) != 0) return;
    task->work->userWord = 0;
    task->work->userByte = 0;
    task->exec = ShakeOffExec;
}

void ShakeOffExec(Task* task) {
    if (CheckRangeOutDist(task, kSpotRange) != 0) return;
    TaskWork* w = task->work;
    if (w->userByte != 0) {
        // The shake's sound, once the player has been shaking a while.
        if (++w->userByte > kSoundAfter) {
            // userByte starts at 1, so this is reached 68 runs after the trigger.
            if (w->userWord != 0) PlaySE(kShakeSound, w, 0, 0);
            w->userByte = 0;
        }
    }
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && (p->flags & 1) != 0 && w->scale.x >= 0.0f) {
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= w->scale.x) {
            ForcePlayerAction(0, kShakeAction);
            w->scale.x = -1.0f;
            w->userWord = 1;
            w->userByte = 1;
        }
    }
    if (w->userWord != 0) {
        // The first step falls in the triggering run; 150 steps of 0.003 take off 0.45, down to 0
        // at the lowest.
        SetLumbrioDirtLevel(GetLumbrioDirtLevel() - kShakeOffStep);
        if (++w->userWord > kShakeOffFrames) w->userWord = 0;
    }
}
