// Temporary bodies for player-core calls whose module is not built yet.
#include "player/charext.h"

#include "gameheap.h"
#include "task.h"

int32_t AllocCharExtWork(TaskWork* work) {
    if (work->extension != nullptr) return 1;
    auto* ext = static_cast<CharExtWork*>(GameCalloc(1, sizeof(CharExtWork)));
    if (ext == nullptr) return 0;
    ext->groundFlags = 3;
    work->extension = ext;
    return 1;
}
void CharExtFree(TaskWork* work) {
    GameFree(work->extension);
    work->extension = nullptr;
}

#include "player/player.h"

void ForcePlayerAction(int32_t, int32_t) {}
void CreateFollowerPartner(Task*) {}
void SetupSecondPlayer(int32_t, int32_t, int32_t) {}
void CreatePlayerSupportTask() {}
int32_t RaceGetResult() {
    return 0;
}
int32_t GetRaceState() {
    return -2;
}
int32_t IsPlayerInSphere(const VECTOR*, float) {
    return 0;
}
int32_t GetPlayerCharacter(int32_t) {
    return 0;
}

void SplashOnWaterEntry(TaskWork*) {}
void WaterSurfaceRipple(int32_t, const VECTOR*) {}

#include "player/objectcontact.h"

int32_t GetPlayerLoadWeight(TaskWork*) {
    return 0;
}

#include "player/supporttasks.h"

void BubbleEmitterInit(Task*) {}
void DrownCountdownExec(Task* task) {
    DestroyTask(task);
}
