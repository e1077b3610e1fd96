// Temporary bodies until the enemy module is built.
#include "enemies/enemywork.h"

// No lock-on marker exists before the player side's targeting does, so there is nothing to release.
void ReleaseLockOnMarker(Task*) {}
