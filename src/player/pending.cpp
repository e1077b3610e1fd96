// Temporary bodies for player-core calls whose module is not built yet.
#include "player/player.h"
#include "task.h"

void CreateFollowerPartner(Task*) {}
void SetupSecondPlayer(int32_t, int32_t, int32_t) {}
int32_t RaceGetResult() {
    return 0;
}
int32_t GetRaceState() {
    return -2;
}

void SplashOnWaterEntry(TaskWork*) {}
void WaterSurfaceRipple(int32_t, const VECTOR*) {}
