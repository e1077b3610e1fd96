// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

#include "task.h"

// The default list's mole game (level 6's act 3 among others).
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
