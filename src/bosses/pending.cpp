// Temporary bodies for boss calls whose module is not built yet.
#include "bosses/bossload.h"

void KessikBossLoad() {}
void Q407Mk2BossLoad() {}

#include "bosses/bosscamera.h"

// No boss drives the camera yet: the pose stays as the camera left it.
void Q407Mk2CameraFunc(CameraParam*) {}
void OkkavanCameraMode(CameraParam*) {}

#include "bosses/okkavan.h"

// No cutscene machine exists yet: the script calls change nothing.
void OkkavanEventBossCreate(float, float, float, int32_t) {}
void OkkavanEventRequestOpen() {}
void OkkavanEventRequestClose() {}
void OkkavanEventRequestFlyIn() {}
void OkkavanEventSignal1() {}
void OkkavanEventSignal2() {}
void OkkavanEventRemove() {}
