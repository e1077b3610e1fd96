// Temporary bodies for player-core calls whose module is not built yet.
#include "player/charext.h"

#include "task.h"

void CharExtFree(TaskWork* work) {
    work->extension = nullptr;
}
