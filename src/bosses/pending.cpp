// Temporary bodies for boss calls whose module is not built yet.
#include "bosses/bossload.h"

void KessikBossLoad() {}
void Q407Mk2BossLoad() {}

#include "bosses/bosscamera.h"

// No boss drives the camera yet: the pose stays as the camera left it.
void Q407Mk2CameraFunc(CameraParam*) {}
void OkkavanCameraMode(CameraParam*) {}

#include "bosses/altformeffects.h"
#include "task.h"

// The final form's effects draw nothing yet; each task ends on its first turn.
void Nyru7WakeInit(Task* task) {
    DestroyTask(task);
}
void Nyru7SparkleAttachedInit(Task* task) {
    DestroyTask(task);
}
void Nyru7SparkleLeftInit(Task* task) {
    DestroyTask(task);
}
void Nyru7StreakInit(Task* task) {
    DestroyTask(task);
}

#include "bosses/okkavan.h"

// No cutscene machine exists yet: the script calls change nothing.
void OkkavanEventBossCreate(float, float, float, int32_t) {}
void OkkavanEventRequestOpen() {}
void OkkavanEventRequestClose() {}
void OkkavanEventRequestFlyIn() {}
void OkkavanEventSignal1() {}
void OkkavanEventSignal2() {}
void OkkavanEventRemove() {}
