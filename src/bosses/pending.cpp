// Temporary bodies for boss calls whose module is not built yet.
#include "bosses/bossload.h"

void KessikBossLoad() {}
void Q407Mk2BossLoad() {}

#include "bosses/bosscamera.h"

// No boss exists yet to be followed.
TaskWork* BossTaskWork = nullptr;

// No boss drives the camera yet: the pose stays as the camera left it.
void BossCameraStep(CameraParam*) {}
void BossCameraA(CameraParam*) {}
void BossCameraB(CameraParam*) {}

#include "bosses/altformeffects.h"
#include "task.h"

// The alternate form's effects draw nothing yet; each task ends on its first turn.
void AltFormSpinEffectExec(Task* task) {
    DestroyTask(task);
}
void AltFormSpinEffect2Exec(Task* task) {
    DestroyTask(task);
}
void AltFormHomingEffectExec(Task* task) {
    DestroyTask(task);
}
// No companion is drawn yet: it ends on its first turn.
void AltFormCompanionInit(Task* task) {
    DestroyTask(task);
}
