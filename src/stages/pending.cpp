// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

#include "task.h"

// Level 6's objects of the modules still to come, and act 3's mole game.
void VorraspObjectPending(Task* task) {
    task->exec = FreeTask;
}
void MoleMinigamePending(Task* task) {
    task->exec = FreeTask;
}

#include "setmanager.h"

#include "stages/lumbrio.h"

// Level 9's sculptures, figures, signs, doors, table pieces and the rest of its hall life are not built
// yet: each leaves for the act.
void LumbrioObjectNotBuilt(Task* task) {
    DeleteSetObject(task);
}
