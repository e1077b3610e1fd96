// Temporary bodies for action-stage calls whose modules are not built yet.
#include "stages/levelstate.h"

#include "gamestate.h"
#include "music.h"
#include "task.h"

void ResetLevel6State() {}
void ResetLevel9State() {}
void ResetLevel12State() {}
void ClearLevel9TableState() {}

namespace {
constexpr uint16_t kCharacterKipo = 2;
}

void DelayedBGMExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    CreateBGMTask();
    if (GetGameState().character != kCharacterKipo) SetBGM(w->mode);
    DestroyTask(task);
}

#include "setmanager.h"
#include "stages/thimbraybridges.h"
#include "stages/thimbraymovers.h"
#include "stages/thimbrayscenery.h"

// Until level 2's movers and scenery and character 6's target bridge are built, a placed one is gone for
// the act at once.
void HoppingBallExec(Task* task) {
    DeleteSetObject(task);
}
void WeatherVaneExec(Task* task) {
    DeleteSetObject(task);
}
void InitTurningFence(Task* task) {
    DeleteSetObject(task);
}
void InitTurningBladeA(Task* task) {
    DeleteSetObject(task);
}
void InitTurningBladeB(Task* task) {
    DeleteSetObject(task);
}
void InitTurningFlower(Task* task) {
    DeleteSetObject(task);
}
void TwinTurnerExec(Task* task) {
    DeleteSetObject(task);
}
void TurningGateExec(Task* task) {
    DeleteSetObject(task);
}
void AnimatedTreeExec(Task* task) {
    DeleteSetObject(task);
}
void SwayingObjectExec(Task* task) {
    DeleteSetObject(task);
}
void DandelionExec(Task* task) {
    DeleteSetObject(task);
}
void PuffPlantExec(Task* task) {
    DeleteSetObject(task);
}
void EagleExec(Task* task) {
    DeleteSetObject(task);
}
void InitFlowerA(Task* task) {
    DeleteSetObject(task);
}
void InitFlowerB(Task* task) {
    DeleteSetObject(task);
}
void InitCubeSmall(Task* task) {
    DeleteSetObject(task);
}
void InitCubeMiddle(Task* task) {
    DeleteSetObject(task);
}
void InitCubeLarge(Task* task) {
    DeleteSetObject(task);
}
void InitFloatingIslet(Task* task) {
    DeleteSetObject(task);
}
void InitBigLandScenery(Task* task) {
    DeleteSetObject(task);
}
void InitStoneBridge(Task* task) {
    DeleteSetObject(task);
}
void InitUprightPanelLarge(Task* task) {
    DeleteSetObject(task);
}
void InitUprightPanelSmall(Task* task) {
    DeleteSetObject(task);
}
void ThimbrayGrassExec(Task* task) {
    DeleteSetObject(task);
}
void InitStoneA(Task* task) {
    DeleteSetObject(task);
}
void InitStoneB(Task* task) {
    DeleteSetObject(task);
}
void InitFenceA(Task* task) {
    DeleteSetObject(task);
}
void InitFenceB(Task* task) {
    DeleteSetObject(task);
}
void InitTargetBridge(Task* task) {
    DeleteSetObject(task);
}
