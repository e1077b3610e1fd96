/*
 * Runs three invisible triggers as small state machines kept in their task's work block. An init
 * resets the mode and installs the exec, which ends early when CheckRangeOut reports non-zero and
 * otherwise tests a sphere about the task's position. The two summoners note the hit in one frame,
 * act in the next and then stay idle; the leave trigger keeps its mode, so it repeats its request
 * each frame a player is inside.
 */
#include "stages/tolvisktriggers.h"

#include "player/player.h"
#include "setmanager.h"
#include "stages/tolvisk.h"
#include "task.h"

namespace {

enum : uint8_t { kTriggerWaiting = 0, kTriggerFiring = 1, kTriggerDone = 2 };
constexpr float kTriggerRadius = 45.0f;
// IsPlayerInSphere answers the player's number + 1.
constexpr int32_t kPlayer0Inside = 1;

} // namespace

void ChaserSummonInit(Task* task) {
    task->work->mode = kTriggerWaiting;
    task->exec = ChaserSummonExec;
}

void ChaserSummonExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kTriggerWaiting:
        // Player 1 alone gives 2 and does not set this off.
        if (IsPlayerInSphere(&w->position, kTriggerRadius) == kPlayer0Inside) w->mode = kTriggerFiring;
        break;
    case kTriggerFiring:
        // Scale holds an offset from the trigger to the summoning place, added along the world
        // axes without turning it by angle y.
        SummonChaser(w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z,
                     w->angle.y);
        w->mode = kTriggerDone;
        break;
    default:
        break;
    }
}

void ChaserLeaveInit(Task* task) {
    task->work->mode = kTriggerWaiting;
    task->exec = ChaserLeaveExec;
}

void ChaserLeaveExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTriggerWaiting && IsPlayerInSphere(&w->position, kTriggerRadius) != 0)
        RequestChaserLeave();
}

void PathCreatureSummonInit(Task* task) {
    task->work->mode = kTriggerWaiting;
    task->exec = PathCreatureSummonExec;
}

void PathCreatureSummonExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kTriggerWaiting:
        if (IsPlayerInSphere(&w->position, kTriggerRadius) != 0) w->mode = kTriggerFiring;
        break;
    case kTriggerFiring:
        SummonPathCreature();
        w->mode = kTriggerDone;
        break;
    default:
        break;
    }
}
