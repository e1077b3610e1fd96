// Temporary bodies for the playable characters, until they are built.
#include "characters/dunmo.h"

int32_t FishingState = 0;

#include "characters/players.h"

void BrudoMain(Task*) {}
void LirraMain(Task*) {}
void Q408Main(Task*) {}
void DunmoMain(Task*) {}
void HuntStageSetup() {}
void DunmoFishingSetup() {}
void KipoStageClear() {}

// No character searches for targets yet.
TaskWork* FindAttackTarget(TaskWork*, PlayerWork*) {
    return nullptr;
}
