#include "collision/camerapath.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "objects/pathsample.h"

namespace {

// The variants: the tags' first and tail points as the stages use them; every variant rides 40 behind
// and 12 above the path and closes a fifth of the way each frame.
constexpr float kBehind = 40.0f, kHeight = 12.0f, kRate = 0.2f;
// How near an end of the path the player's nearest position counts as that end.
constexpr float kEndSlack = 0.01f;

PathCameraParams Params[kPathCameraVariants] = {
    {nullptr, 6, 8, kBehind, kHeight, kRate}, {nullptr, 1, 5, kBehind, kHeight, kRate},
    {nullptr, 1, 1, kBehind, kHeight, kRate}, {nullptr, 1, 1, kBehind, kHeight, kRate},
    {nullptr, 1, 1, kBehind, kHeight, kRate}, {nullptr, 1, 1, kBehind, kHeight, kRate},
    {nullptr, 1, 1, kBehind, kHeight, kRate}, {nullptr, 1, 1, kBehind, kHeight, kRate},
    {nullptr, 1, 1, kBehind, kHeight, kRate}, {nullptr, 1, 1, kBehind, kHeight, kRate},
};

} // namespace

PathCameraParams* GetPathCameraParams(int32_t v) {
    return v >= 0 && v < kPathCameraVariants ? &Params[v] : nullptr;
}

void CameraPathFollowFunc(CameraParam* param) {
    if (param->frames == 0) CamWork.subState &= static_cast<uint8_t>(~PathCameraStatusMask);
    const PathCameraParams* p = CamWork.pathParams;
    const TaskWork* player = CameraPlayerWork();
    if (p == nullptr || p->path == nullptr || player == nullptr || CameraTaskWork == nullptr) return;
    const PathRecord* path = p->path;
    float along = 0.0f;
    FindNearestPathPoint(path, &player->position, nullptr, &along);
    // The player off an end of an open path (its nearest position is the end itself) is reported.
    uint8_t status = 0;
    if (path->mode == PathOpen) {
        if (along <= kEndSlack)
            status = PathCameraAtEnd | PathCameraAtFirst;
        else if (along >= path->total - kEndSlack)
            status = PathCameraAtEnd | PathCameraAtLast;
    }
    PathSample sample{};
    sample.distance = along - p->behind;
    if (path->mode == PathOpen && sample.distance < 0.0f) sample.distance = 0.0f;
    if (GetPathPointAtDistance(path, &sample) == 0) return;
    const VECTOR want{sample.position.x, sample.position.y + p->height, sample.position.z};
    if (param->frames == 0) {
        CamWork.position = want;
    } else {
        CamWork.position.x += (want.x - CamWork.position.x) * p->rate;
        CamWork.position.y += (want.y - CamWork.position.y) * p->rate;
        CamWork.position.z += (want.z - CamWork.position.z) * p->rate;
    }
    CamWork.target = CameraPlayerPoint();
    CamWork.subState = static_cast<uint8_t>((CamWork.subState & ~PathCameraStatusMask) | status);
    CameraApplyPoseKind(CameraTaskWork, kCameraPoseLookAt);
}
