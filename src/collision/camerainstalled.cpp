#include "collision/camerainstalled.h"

#include "characters/players.h"
#include "collision/camera.h"
#include "content/camerapaths.h"
#include "event/event.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playerwork.h"

#include <cmath>

CameraPoseSave CameraSavedPose = {};

namespace {

constexpr float kBehindRaise = 7.5f;
constexpr float kBehindDistance = 50.0f;
constexpr uint16_t kNoTargetLook = 0x4000; // PlayerWork itemFlags: the look-at camera ignores enemies
constexpr float kTargetSnap = 0.4f;
constexpr float kTargetReach = 2.0f;
constexpr float kTargetEase = 0.25f;
// The orbit starts this far round from the object's heading, closes in over 60 frames and turns a
// quarter circle.
constexpr int32_t kOrbitStartTurn = 0xA000;
constexpr float kOrbitCloseFrames = 60.0f;
constexpr float kOrbitStartScale = 4.0f;
constexpr int32_t kQuarterTurn = 0x3fff;
// The path camera turns its points with the player's heading from this base.
constexpr int32_t kPathTurnBase = 0x8000;
constexpr int32_t kClearPathEndMode = CameraPathHoldAtEnd;

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

VECTOR Scale(const VECTOR& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

enum : uint8_t { OrbitClosing = 0, OrbitTurning = 1, OrbitHolding = 2 };

struct OrbitState {
    uint8_t state;
    uint8_t done;
    float height;
    float finalDistance;
    float distance;
    float distanceStep;
    int32_t angle;
    int32_t turnStep;
    int32_t turned;
    VECTOR centre;
};
OrbitState g_orbit = {};

void PlaceOrbit() {
    VECTOR v{0.0f, 0.0f, g_orbit.distance};
    CameraTurn(&v, "Y", CamWork.angle.y, 0, 0);
    CamWork.position = Add(CamWork.target, v);
}

struct PathState {
    const PathRecord* path;
    int32_t endMode;
    int16_t step;
    int32_t frameLimit;
    int32_t active;
};
PathState g_path = {};

struct FixedSlots {
    VECTOR position;
    VECTOR target;
};
FixedSlots g_fixed = {};

// The camera placed from a point in player 1's frame: turned by the player's heading and added to the
// player's position led by its speed.
VECTOR AroundPlayer(const TaskWork* player, VECTOR point) {
    CameraTurn(&point, "Y", kPathTurnBase - player->angle.y, 0, 0);
    return Add(Add(player->position, CameraPlayerSpeed()), point);
}

} // namespace

void CameraFuncFixed(CameraParam* param) {
    CamWork.position = param->position;
    CamWork.target = param->target;
}

void CameraFuncBehindToPoint(CameraParam* param) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    const VECTOR p{player->position.x, player->position.y + kBehindRaise, player->position.z};
    const VECTOR away = Sub(p, param->target);
    const float d = Length(away);
    CamWork.position = d > 0.0f ? Add(p, Scale(away, kBehindDistance / d)) : p;
    CamWork.target = param->target;
}

void CameraFuncLookAtTarget(CameraParam*) {
    TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    PlayerWork* pw = GetPlayerWork(0);
    const TaskWork* enemy =
        pw != nullptr && (pw->itemFlags & kNoTargetLook) == 0 ? FindAttackTarget(player, pw) : nullptr;
    if (enemy != nullptr) {
        const VECTOR v = Sub(enemy->position, CamWork.target);
        const float l = Length(v);
        if (l < kTargetSnap)
            CamWork.target = enemy->position;
        else
            CamWork.target = Add(CamWork.target, Scale(v, std::fmin(l, kTargetReach) * kTargetEase));
    } else {
        CamWork.target = CameraPlayerPoint();
    }
    CameraApplyPoseKind(CameraTaskWork, CameraPoseLookAt);
}

void CameraFuncCutscene(CameraParam*) {
    EV_CameraStep();
    if (CameraTaskWork == nullptr) return;
    CamWork.position = CameraTaskWork->position;
    CamWork.angle = CameraTaskWork->angle;
}

void CameraFuncSavedPose(CameraParam*) {
    CamWork.position = CameraSavedPose.position;
    CamWork.angle = CameraSavedPose.angle;
    CameraSavedPose.used = 1;
    CameraApplyPoseKind(CameraTaskWork, CameraPoseCopy);
}

// Orbit ---------------------------------------------------------------------------------------------------

void CameraSetOrbit(const TaskWork* object, float height, float distance, int32_t frames) {
    OrbitState& o = g_orbit;
    o.state = OrbitClosing;
    o.done = 0;
    o.height = height;
    o.finalDistance = distance;
    o.distance = distance * kOrbitStartScale;
    o.distanceStep = (distance - o.distance) / kOrbitCloseFrames;
    const VECTOR at = object != nullptr ? object->position : VECTOR{0.0f, 0.0f, 0.0f};
    o.centre = {at.x, at.y + height, at.z};
    CamWork.target = o.centre;
    o.turnStep =
        frames > 0 ? static_cast<int32_t>(90.0f / static_cast<float>(frames) * 65536.0f / 360.0f) : 0;
    o.angle = (object != nullptr ? object->angle.y : 0) + kOrbitStartTurn;
    o.turned = 0;
    CamWork.angle = {0, o.angle, 0};
    PlaceOrbit();
    DisableControl();
}

int32_t CameraOrbitDone() {
    return g_orbit.done;
}

void CamModeOrbit(CameraParam*) {
    OrbitState& o = g_orbit;
    if (o.state == OrbitHolding) return;
    if (o.state == OrbitClosing) {
        o.distance += o.distanceStep;
        if (o.distance <= o.finalDistance) o.state = OrbitTurning;
    } else {
        o.angle += o.turnStep;
        o.turned += o.turnStep;
        if (o.turned > kQuarterTurn) {
            o.state = OrbitHolding;
            o.done = 1;
            EnableControl();
        }
    }
    CamWork.angle.y = o.angle;
    CamWork.target = o.centre;
    PlaceOrbit();
}

// Path camera ---------------------------------------------------------------------------------------------

int32_t CameraStartPath(const PathRecord* path, int32_t endMode, int32_t frames) {
    CameraSetFunc(CameraFuncPath, 0, CameraPoseLookAt);
    g_path.path = path;
    g_path.endMode = endMode;
    g_path.frameLimit = frames;
    g_path.step = 0;
    return 0;
}

void CameraEndPath() {
    if (g_path.active != 1) return;
    CameraRestore();
    g_path.active = 0;
}

void CameraFuncPath(CameraParam* param) {
    PathState& s = g_path;
    if (param->frames == 0) {
        s.step = 0;
        s.active = 1;
    }
    ++s.step;
    float distance = 0.0f;
    bool have = GetPathDistanceToPoint(s.path, static_cast<uint16_t>(s.step), &distance) != 0;
    const bool timedOut = param->frames >= s.frameLimit;
    switch (s.endMode) {
    case 0:
        if (!have) {
            CameraEndPath();
            return;
        }
        break;
    case 3:
    case 4:
        if (timedOut) {
            CameraEndPath();
            return;
        }
        [[fallthrough]];
    case 1:
    case 2:
        if (!have && s.step > 0) {
            --s.step;
            have = GetPathDistanceToPoint(s.path, static_cast<uint16_t>(s.step), &distance) != 0;
        }
        break;
    default:
        CameraEndPath();
        return;
    }
    const TaskWork* player = CameraPlayerWork();
    if (!have || player == nullptr) return;
    PathSample sample{};
    sample.distance = distance;
    if (GetPathPointAtDistance(s.path, &sample) == 0) return;
    CamWork.position = AroundPlayer(player, sample.point);
    VECTOR look{0.0f, CameraPlayerLookHeight(), 0.0f};
    LocalToWorldVector(player, &look);
    CamWork.target = Add(Add(player->position, CameraPlayerSpeed()), look);
}

// Row 62 ----------------------------------------------------------------------------------------------------

void CameraSetFixedSlots(const VECTOR* position, const VECTOR* target) {
    if (position != nullptr) g_fixed.position = *position;
    if (target != nullptr) g_fixed.target = *target;
}

void CameraFreezeAtCurrent(CameraParam*) {
    CamWork.position = g_fixed.position;
    CamWork.target = g_fixed.target;
    CamWork.angle.z = 0;
}

// The stage clear
// ---------------------------------------------------------------------------------------------

void CameraStartClearPath() {
    const GameStateWords& gs = GetGameState();
    const PathRecord* path = GetClearCameraPath(gs.level, gs.act);
    if (path == nullptr) return;
    CameraStartPath(path, kClearPathEndMode, 0);
}

void CameraSetClearOffset() {
    const GameStateWords& gs = GetGameState();
    const TaskWork* player = CameraPlayerWork();
    VECTOR offset{};
    if (player == nullptr || !GetClearCameraOffset(gs.level, gs.act, &offset)) return;
    CameraTurn(&offset, "Y", kPathTurnBase - player->angle.y, 0, 0);
    Camera.objectParam.position = Add(player->position, offset);
    Camera.objectParam.target = CameraPlayerPoint();
    CameraSetFunc(CameraFuncFixed, 0, CameraPoseLookAt);
}
