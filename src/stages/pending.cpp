// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

#include "task.h"

// The default list's mole game (level 6's act 3 among others).
void MoleMinigamePending(Task* task) {
    task->exec = FreeTask;
}
