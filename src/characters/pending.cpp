// Temporary bodies for the playable characters, until they are built.
#include "characters/players.h"
#include "collision/collisionpass.h"
#include "task.h"

#include <cmath>

void LirraMain(Task*) {}

// No character searches for targets yet.
TaskWork* FindAttackTarget(TaskWork*, PlayerWork*) {
    return nullptr;
}

#include "characters/lirra.h"

// Character 5 is not built yet: no player is ever she, so every class is 0.
int32_t GetLirraActionClass(int32_t) {
    return 0;
}

#include "characters/dunmo.h"
#include "characters/fishing.h"
#include "gameheap.h"

// Dunmo's head look, mouth and body bounce come with his face animation: the tasks end at once.
int32_t DunmoCreateLookTask(int32_t, OBJECT* const*) {
    return 0;
}
void DunmoMouthInit(Task* task) {
    DestroyTask(task);
}
void DunmoBodyBounceExec(Task* task) {
    DestroyTask(task);
}

// The reel, the drawn line, the fishing display and the catch records come with their own work: the lure
// drifts unreeled, the line is a bare record, nothing is drawn and no catch is recorded.
struct FishingLine {
    VECTOR points[12];
    VECTOR velocities[12];
    VECTOR forces[12];
};
FishingLine* AllocFishingLine() {
    return static_cast<FishingLine*>(GameCalloc(1, sizeof(FishingLine)));
}
void FreeFishingLine(FishingLine* line) {
    if (line != nullptr) GameFree(line);
}
void InitFishingLine(FishingLine*, const VECTOR*, const VECTOR*) {}
void UpdateFishingLine(FishingLine*, const VECTOR*, const VECTOR*, int32_t) {}
void ReelSlow(Task*, const VECTOR*) {}
void ReelFast(Task*, const VECTOR*) {}
void LurePullStance(Task*, const VECTOR*) {}
void UpdateLineTension(Task*, const VECTOR*) {}
int32_t IsLureDraggedByFish() {
    return 0;
}
void LureDisplay(Task*) {}
void FishingHudExec(Task*) {}
void CreateLureImpact(Task*) {}
void ShowSlideInBanner() {
    FishingWork.reelPull = 0.0f;
}
