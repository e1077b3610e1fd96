// The start of a character's frame and its action-bound collision shape.
#include "characters/charframe.h"

#include "collision/collision.h"
#include "player/playerwork.h"
#include "task.h"

// Splits creation from ordinary play: the call that runs `create` returns null even when creation
// succeeds, so the actions begin one call later. If `create` leaves the mode unchanged, the next
// call runs it again, which gives a retry.
PlayerWork* CharFrameStart(Task* task, uint8_t createMode, CharCreateFunc create, CharFrameTailFunc tail) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    if (work == nullptr || motion == nullptr) return nullptr;
    if (work->mode == createMode) {
        create(task);
        if (tail != nullptr && motion->playerWork != nullptr) tail(task, work, motion, motion->playerWork);
        return nullptr;
    }
    return motion->playerWork;
}

void CharShapeOnWhile(TaskWork* work, int32_t n, bool on) {
    if (on)
        EnableCollisionShape(work, n);
    else
        DisableCollisionShape(work, n);
}
