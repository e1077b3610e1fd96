// Temporary bodies for camera calls whose camera is not built yet.
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "lib3d/trig.h"
#include "task.h"

// Nothing reads the follow parameters yet.
void SetCameraFollowParams(int32_t, int32_t) {}

// Until the flight camera is built: 40 behind and 15 above player 1, looking at its body.
void CameraFlightFollow(CameraParam*) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    const VECTOR& p = player->position;
    CamWork.target = {p.x, p.y + 5.0f, p.z};
    CamWork.position = {p.x - 40.0f * hxCos(player->angle.y), p.y + 15.0f,
                        p.z - 40.0f * hxSin(player->angle.y)};
}
