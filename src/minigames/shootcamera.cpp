/*
 * Places the camera for the shooting game by writing CamWork each frame from what ShootState
 * holds. The start and span functions only fill in state; the two mode functions turn it into a
 * target, position, angle and distance. ShootStartOrbitCamera has to run before the orbit mode,
 * which then steps its own phase from closing to turning to following, while the path mode changes
 * no state of its own.
 */
#include "minigames/shootcamera.h"

#include "collision/camerastate.h"
#include "minigames/minigamecamera.h"
#include "minigames/shootgeom.h"
#include "minigames/shootstate.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr float kPathCameraDistance = 80.0f;
constexpr int32_t kCloseInFrames = 120;
constexpr int32_t kHalfTurn = 0x7FFF;

enum OrbitPhase : uint8_t { kOrbitClosing = 0, kOrbitTurning = 1, kOrbitFollowing = 2 };

const VECTOR& PathPoint(int32_t i) {
    return ShootState.path[i];
}

} // namespace

void ShootSetCameraSpan(int32_t which) {
    ShootState.lookBack = 10;
    ShootState.lookAhead = which == 0 ? 10 : 5;
}

void ShootStartOrbitCamera(const TaskWork* object, float height, float finalDistance,
                           int32_t halfTurnFrames) {
    ShootOrbitCamera& o = ShootState.orbit;
    o = ShootOrbitCamera{};
    o.height = height;
    o.finalDistance = finalDistance;
    o.distance = 4.0f * finalDistance;
    // The step is negative: with finalDistance 400 the orbit starts at 1600 and moves by -10 a
    // frame, arriving after 120 frames.
    o.distanceStep = (finalDistance - 4.0f * finalDistance) / static_cast<float>(kCloseInFrames);
    o.target = object;
    if (object != nullptr) {
        o.lookAt = {object->position.x, object->position.y + height, object->position.z};
        o.yaw = object->angle.y + 0x8000;
    }
    // Angles count 65536 to the full turn, so 120 frames give 273 units a frame. Zero or a
    // negative count takes 32767 instead, which avoids the division by zero.
    o.turnRate = halfTurnFrames > 0
                     ? static_cast<int32_t>(180.0f / static_cast<float>(halfTurnFrames) * 65536.0f / 360.0f)
                     : kHalfTurn;
    o.phase = kOrbitClosing;
    DisableControl();
}

void ShootStartCrashCamera() {
    ShootState.crashFrame = ShootState.pathFrame - 10;
    CameraSetAreaMode(kShootWatchCameraMode, 3);
}

// Camera mode 46: the closing orbit.
void MiniGameCameraA(CameraParam*) {
    ShootOrbitCamera& o = ShootState.orbit;
    // A null target leaves the last look-at point in use; otherwise the task is followed in every
    // phase, even after the turn is done.
    if (o.target != nullptr)
        o.lookAt = {o.target->position.x, o.target->position.y + o.height, o.target->position.z};
    switch (o.phase) {
    case kOrbitClosing:
        o.distance += o.distanceStep;
        if (o.distance <= o.finalDistance) o.phase = kOrbitTurning;
        break;
    case kOrbitTurning:
        o.yaw += o.turnRate;
        o.turned += o.turnRate;
        if (o.turned > kHalfTurn) {
            o.phase = kOrbitFollowing;
            o.done = 1;
        }
        break;
    default:
        break;
    }
    const VECTOR eye = ShootTurn(VECTOR{0.0f, 0.0f, o.distance}, ANGLE3{0, o.yaw, 0});
    CamWork.target = o.lookAt;
    CamWork.position = {o.lookAt.x + eye.x, o.lookAt.y + eye.y, o.lookAt.z + eye.z};
    CamWork.angle = {0, o.yaw, 0};
    CamWork.distance = o.distance;
}

// Camera mode 47: the path camera.
void MiniGameCameraB(CameraParam*) {
    const ShootStateRecord& s = ShootState;
    if (s.path == nullptr || s.pathLength <= 0) return;
    int32_t ahead = s.pathFrame + s.lookAhead;
    // An index off either end becomes point 0, not the nearest end: with 100 points, frame 95 plus
    // 10 gives 105, hence 0.
    if (ahead >= s.pathLength || ahead < 0) ahead = 0;
    int32_t behind = s.pathFrame - s.lookBack;
    if (behind < 0 || behind >= s.pathLength) behind = 0;
    const TaskWork* player = PlayerTaskWorks[0];
    VECTOR v{s.planeOffset.x * 0.5f, s.planeOffset.y * 0.5f, s.planeOffset.z * 0.5f};
    if (player != nullptr) v = ShootTurn(v, player->angle);
    v = ShootTurn(v, s.bank);
    const VECTOR& a = PathPoint(ahead);
    // Only the look-at point takes half the plane's offset; the eye stays on the path itself.
    CamWork.target = {a.x + v.x, a.y + v.y, a.z + v.z};
    CamWork.position = PathPoint(behind);
    CamWork.angle = {0, 0, s.cameraRoll};
    const float factor = GetScreenSettings().cameraDistanceFactor;
    CamWork.distance = kPathCameraDistance * (factor > 0.0f ? factor : 1.0f);
}
