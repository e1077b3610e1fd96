// Temporary bodies for the playable characters, until they are built.
#include "characters/players.h"
#include "collision/collisionpass.h"
#include "task.h"

#include <cmath>

// No character searches for targets yet.
TaskWork* FindAttackTarget(TaskWork*, PlayerWork*) {
    return nullptr;
}
