// Temporary bodies for player-core calls whose module is not built yet.
#include "player/charext.h"

#include "task.h"

void CharExtFree(TaskWork* work) {
    work->extension = nullptr;
}

#include "player/playertables.h"

TaskWork* PlayerTaskWorks[8] = {};
int32_t PartnerCharacter = -1;
