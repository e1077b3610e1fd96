// Temporary bodies for cutscene-engine services whose module is not built yet.
#include "event/event.h"

#include "fields/landdestructors.h"

// The dynamic land record in the task's user0 leaves the land list and goes back to the pool, as the
// objects' own land destructor does.
void FreeTaskDynamicLand(Task* task) {
    FreeObjectLand(task);
}
