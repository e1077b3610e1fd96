/*
 * Switches single collision shapes and builds whole collisions; on failure the placed object is
 * deleted, so the caller must not go on with the task.
 */
#include "fields/fieldshape.h"

#include "setmanager.h"
#include "task.h"

void SwitchFieldShape(TaskWork* w, int32_t n, bool on) {
    if (on)
        EnableCollisionShape(w, n);
    else
        DisableCollisionShape(w, n);
}

bool MakeFieldCollision(Task* task, const CollisionShape* shapes, int32_t count, uint32_t kind) {
    if (CreateCollision(task, shapes, count, kind) == 0) {
        DeleteSetObject(task);
        return false;
    }
    CalcCollisionRadius(task->work);
    return true;
}
