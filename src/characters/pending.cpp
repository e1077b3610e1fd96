// Temporary bodies for the playable characters, until they are built.
#include "characters/dunmo.h"

int32_t FishingState = 0;

#include "characters/players.h"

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

#include "characters/brudo.h"
#include "player/charservices.h"
#include "player/objectcontact.h"
#include "player/playeraccel.h"
#include "player/playerframe.h"
#include "player/playervelocity.h"
#include "task.h"

// Brudo's glide, climb, dig, punch, charge and hunt come with those abilities: nothing starts them yet.
void BrudoChargeStep(TaskWork*, PlayerWork*) {}
void BrudoChargeGlowInit(Task* task) {
    DestroyTask(task);
}
void HuntDisplayInit(Task* task) {
    DestroyTask(task);
}
int32_t BrudoCheckDig(TaskWork*, MotionWork*, PlayerWork*) {
    return 0;
}
void BrudoUpdateDigOdds(TaskWork*) {}
int32_t BrudoCheckPunch(TaskWork*, MotionWork*, PlayerWork*) {
    return 0;
}
void BrudoPunchStep(TaskWork*, MotionWork*, PlayerWork*) {}
void BrudoStartGlide(TaskWork*, MotionWork*, PlayerWork*) {}
int32_t BrudoAirWallCheck(TaskWork*, MotionWork*, PlayerWork*) {
    return 0;
}
void BrudoStartClimb(TaskWork*, MotionWork*, PlayerWork*) {}
void BrudoHangStep(TaskWork*, MotionWork*, PlayerWork*) {}
void BrudoPoleStep(TaskWork*, MotionWork*, PlayerWork*) {}
// Until the glide is built it flies as a plain fall.
void BrudoGlideStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    PlayerLevelOut(work, motion, player);
    PlayerAccelAir(work, motion, player);
    PlayerUpdateVelocity(work, motion, player);
    PlayerMoveStep(work, motion, player);
    UpdatePlayerLocalSpeed(work, motion, player);
}
void BrudoGlideTurnStep(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    BrudoGlideStep(work, motion, player);
}
void BrudoChargedDashStep(TaskWork*, MotionWork*, PlayerWork*) {}
// Only the requests lead out of these actions until their own checks are built.
void BrudoAbilityActions(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    BrudoCheckRequest(work, motion, player);
}

#include "characters/lirra.h"

// Character 5 is not built yet: no player is ever she, so every class is 0.
int32_t GetLirraActionClass(int32_t) {
    return 0;
}
