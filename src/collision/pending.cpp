// Temporary bodies for camera calls whose camera is not built yet.
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "lib3d/trig.h"
#include "task.h"

// The camera keeps no start area and no land collision of its own yet.
void CameraSetStartArea(int32_t) {}
void CameraEnableCollision() {}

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

// Until the trick cameras are built: both follow player 1 from 40 behind and 15 above, and give the
// camera back once player 1 stands on the ground again after leaving it.
float CameraTrickAngle = 0.0f;
namespace {
bool g_trickAirborne = false;
void TrickFollow() {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    const bool grounded = (player->flags & kTaskWorkGroundMask) != 0;
    if (!grounded) g_trickAirborne = true;
    if (grounded && g_trickAirborne) {
        g_trickAirborne = false;
        CameraRestore();
        return;
    }
    const VECTOR& p = player->position;
    CamWork.target = {p.x, p.y + 5.0f, p.z};
    CamWork.position = {p.x - 40.0f * hxCos(player->angle.y), p.y + 15.0f,
                        p.z - 40.0f * hxSin(player->angle.y)};
}
} // namespace
// Until the snowboard camera is built it follows player 1 as the trick cameras do, without giving the
// camera back.
void CameraFuncSnowboard(CameraParam*) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    const VECTOR& p = player->position;
    CamWork.target = {p.x, p.y + 5.0f, p.z};
    CamWork.position = {p.x - 40.0f * hxCos(player->angle.y), p.y + 15.0f,
                        p.z - 40.0f * hxSin(player->angle.y)};
}
void CameraTrickA(CameraParam*) {
    TrickFollow();
}
void CameraTrickB(CameraParam*) {
    TrickFollow();
}

#include "collision/landcollision.h"
#include "collision/shadow.h"

// Until the second mode of the land collision list is built: the six-direction probe over the water-like
// land around the point alone (the query water enemies keep to the water with).
int32_t ProbeLandAroundEx(LandSixQuery* probe) {
    for (int32_t s = 0; s < 6; ++s) {
        probe->side[s].hit = 0;
        probe->side[s].coordinate = (s & 1) ? kNoCeiling : kNoGround;
    }
    MakeLandCollisionList(probe->point.x, probe->point.y, probe->point.z, 1.0f);
    int32_t any = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        if (!(entry.flags & kLandWaterFlags) || entry.object == nullptr) continue;
        LandSixQuery q{};
        q.point = probe->point;
        if (!ProbeLandObject6Dir(&q, entry.object)) continue;
        any = 1;
        for (int32_t s = 0; s < 6; ++s) {
            const bool nearer = (s & 1) ? q.side[s].coordinate < probe->side[s].coordinate
                                        : q.side[s].coordinate > probe->side[s].coordinate;
            if (q.side[s].hit && nearer) probe->side[s] = q.side[s];
        }
    }
    return any;
}

// Until the white-look variant is built, it draws as the plain scenery object does.
#include "collision/scenery.h"
int32_t InitSceneryObjectB(Task* task) {
    return InitSceneryObject(task);
}
