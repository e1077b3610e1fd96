// Temporary bodies for player-core calls whose module is not built yet.
#include "player/player.h"
#include "task.h"

void CreateFollowerPartner(Task*) {}
// The board is not built yet: its task ends at once.
void InitPlayerBoard(Task* task) {
    DestroyTask(task);
}

void SplashOnWaterEntry(TaskWork*) {}
void WaterSurfaceRipple(int32_t, const VECTOR*) {}
