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
