// Temporary bodies for the playable characters, until they are built.
#include "characters/players.h"
#include "collision/collisionpass.h"
#include "task.h"

#include <cmath>

// No character searches for targets yet.
TaskWork* FindAttackTarget(TaskWork*, PlayerWork*) {
    return nullptr;
}

#include "characters/lirra.h"
#include "player/playertables.h"

// Until player 0's pursuer flags exist, hiding reports only whether there is a player to hide.
int32_t SetPlayerHiddenFromPursuer() {
    return PlayerTaskWorks[0] != nullptr ? 1 : 0;
}
