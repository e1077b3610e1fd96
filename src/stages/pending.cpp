// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

#include "fields/landdestructors.h"
#include "gameheap.h"
#include "task.h"

// Level 6's objects of the modules still to come, and act 3's mole game.
void VorraspObjectPending(Task* task) {
    task->exec = FreeTask;
}
void MoleMinigamePending(Task* task) {
    task->exec = FreeTask;
}

void FreeLandAndModelCopy(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    FreeObjectLand(task);
    GameFree(w->user1.p);
    w->user1.p = nullptr;
}

#include "setmanager.h"
#include "stages/yorrelscenery.h"

// Level 8's remaining scenery and effect objects are not built yet: each leaves for the act.
void YorrelObjectNotBuilt(Task* task) {
    DeleteSetObject(task);
}

#include "stages/lumbrio.h"

// Level 9's sculptures, figures, signs, doors, table pieces and the rest of its hall life are not built
// yet: each leaves for the act.
void LumbrioObjectNotBuilt(Task* task) {
    DeleteSetObject(task);
}
