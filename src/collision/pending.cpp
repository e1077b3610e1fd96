// Temporary bodies for collision calls whose module is not built yet.
#include "collision/collision.h"

#include "task.h"

void FreeCollision(TaskWork* work) {
    work->collision = nullptr;
}

#include "collision/camera.h"

void CameraSetViewAngle(int32_t) {}
void SetCameraDistanceFactor(float) {}

TaskWork* CameraTaskWork = nullptr;
