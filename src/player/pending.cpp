// Temporary bodies for player-core calls whose module is not built yet.
#include "player/player.h"
#include "task.h"

// The board is not built yet: its task ends at once.
void InitPlayerBoard(Task* task) {
    DestroyTask(task);
}

void SplashOnWaterEntry(TaskWork*) {}

// The support pair is not held anywhere yet: there is nothing to clear.
void ClearPlayerSupportPair() {}
void WaterSurfaceRipple(int32_t, const VECTOR*) {}

// The player core has not given this vector a meaning yet: the zero vector lets the point rail camera
// take every swept target.
VECTOR PlayerExtensionVector(int32_t) {
    return {0.0f, 0.0f, 0.0f};
}

#include "player/supporttasks.h"

// The spray needs the puff and spray-particle spawners, which are not built: the board throws none yet.
void PlayerBoardSprayStep(TaskWork*, MotionWork*, PlayerWork*) {}
