// Temporary bodies for enemy calls whose enemies are not built yet.
#include "enemies/police.h"
#include "setmanager.h"

// The police robot is not built yet: its placements leave at once.
void PoliceLoad(Task* task) {
    DeleteSetObject(task);
}
