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

#include "stages/drummet.h"

// Level 10's capsule robots are not built yet: with no robot registered the manager has nothing to rank.
void GachaManagerExec(Task* task) {
    task->exec = EmptyFunction;
}

// Level 10's robots, fences, lamps, walls, belts, arms and fixtures are not built yet: each leaves for the
// act.
void DrummetObjectNotBuilt(Task* task) {
    DeleteSetObject(task);
}
