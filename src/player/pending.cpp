// Temporary bodies for player-core calls whose module is not built yet.
#include "player/charext.h"

#include "task.h"

void CharExtFree(TaskWork* work) {
    work->extension = nullptr;
}

#include "player/playertables.h"

TaskWork* PlayerTaskWorks[8] = {};
int32_t PartnerCharacter = -1;

#include "player/player.h"

Task* PlayerTasks[8] = {};
MotionWork* PlayerMotionWorks[8] = {};

void ClearPlayerTables() {
    for (int i = 0; i < 8; ++i) {
        PlayerTasks[i] = nullptr;
        PlayerTaskWorks[i] = nullptr;
        PlayerMotionWorks[i] = nullptr;
    }
}
void ForcePlayerAction(int32_t, int32_t) {}
void CreateFollowerPartner(Task*) {}
void SetupSecondPlayer(int32_t, int32_t, int32_t) {}
void FillPlayerHistory(int32_t, const VECTOR*, const ANGLE3*) {}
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
// Weak so that a suite can give a player join records until the player work is built.
__attribute__((weak)) EPJoinRecord* GetPlayerJoinRecord(int32_t) {
    return nullptr;
}
__attribute__((weak)) EPAttachSlots* GetPlayerAttachSlots(int32_t) {
    return nullptr;
}
// Weak so that a suite can give the players a history until the player work is built; the game gets no
// history entry, so a body's previous position is its current one.
__attribute__((weak)) int32_t GetPlayerHistory(int32_t, int32_t, VECTOR*, ANGLE3*) {
    return 0;
}
__attribute__((weak)) int32_t SetPlayerHistory(int32_t, int32_t, const VECTOR*, const ANGLE3*) {
    return 0;
}
