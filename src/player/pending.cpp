// Temporary bodies for player-core calls whose module is not built yet.
#include "player/player.h"
#include "task.h"

// The support pair is not held anywhere yet: there is nothing to clear.
void ClearPlayerSupportPair() {}

// The player core has not given this vector a meaning yet: the zero vector lets the point rail camera
// take every swept target.
VECTOR PlayerExtensionVector(int32_t) {
    return {0.0f, 0.0f, 0.0f};
}
