#include "collision/cameramodes.h"

#include "angleutil.h"
#include "bosses/bosscamera.h"
#include "collision/camera.h"
#include "collision/cameraadjust.h"
#include "collision/cameraareas.h"
#include "collision/camerafree.h"
#include "collision/gravity.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "minigames/minigamecamera.h"
#include "pad.h"

#include <cmath>

namespace {

// A trigger counts as pressed above this value.
constexpr uint16_t kTriggerPressed = 128;
constexpr int32_t kFollowPitch = -3640;
constexpr int32_t kPitchPullBand = 1820;
constexpr int32_t kPitchPullStep = 182;
constexpr float kTargetEase = 0.1f;
constexpr float kSpeedLead = 8.0f;
constexpr float kTriggerStep = 2.0f;
constexpr float kNearHorizontal = 30.0f;

struct FollowLimits {
    float far, near, maximum, minimum;
    int32_t pitch;
    bool sideStep;
};
constexpr FollowLimits kFollowLimits{60.0f, 35.0f, 90.0f, 20.0f, kFollowPitch, false};

// The modes' private fields, one record as the modes share it.
struct ModeScratch {
    int32_t phase;
    int32_t autoTurn;
};
ModeScratch g_scratch = {};

const PadRecord& Pad1() {
    return PlayerPads[0];
}

bool LeftTrigger() {
    return Pad1().shoulderLevel1 > kTriggerPressed;
}

bool RightTrigger() {
    return Pad1().shoulderLevel2 > kTriggerPressed;
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR Scale(const VECTOR& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Moves the camera by (cos(a), 0, -sin(a)) x step, a the camera task's y angle.
void SideStep(VECTOR* c, float step) {
    const int32_t a = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    c->x += hxCos(a) * step;
    c->z -= hxSin(a) * step;
}

// Triggers step the camera sideways and select the trigger blend.
void TriggerSideSteps(VECTOR* c) {
    if (LeftTrigger()) {
        SideStep(c, kTriggerStep);
        CameraAdjustOnTrigger();
    }
    if (RightTrigger()) {
        SideStep(c, -kTriggerStep);
        CameraAdjustOnTrigger();
    }
}

// Eases the target toward the player point led by the speed; on the first frame it jumps to the
// player's position (the follow family's first step).
void EaseFollowTarget() {
    const VECTOR wanted = Add(CameraPlayerPoint(), Scale(CameraPlayerSpeed(), kSpeedLead));
    CamWork.target = Add(CamWork.target, Scale(Sub(wanted, CamWork.target), kTargetEase));
}

// The pitch pull toward `pitch`: the camera task's x angle moves toward it and the camera rises by the
// sine of the angle above it.
void PitchPull(VECTOR* c, int32_t pitch) {
    TaskWork* cam = CameraTaskWork;
    if (cam == nullptr || DiffAngleAbs(cam->angle.x, pitch) <= kPitchPullBand) return;
    cam->angle.x = AdjustAngle(cam->angle.x, pitch, kPitchPullStep);
    c->y += hxSin(cam->angle.x - pitch);
}

// The follow distance: beyond `far` the excess shrinks to 0.9; beyond `maximum` a sweep from the
// previous position decides between `minimum` (a wall close ahead) and `maximum`; below `near` the
// distance grows by 6 percent, at least `minimum`. The camera goes there on the line to the player and is
// kept 30 out horizontally while it is above the player.
void FollowDistance(VECTOR* c, const VECTOR& previous, const FollowLimits& limits) {
    const TaskWork* player = CameraPlayerWork();
    const VECTOR& p = player->position;
    VECTOR toPlayer = Sub(p, *c);
    float d = Length(toPlayer);
    VECTOR u{0.0f, 0.0f, 1.0f};
    if (d > 0.0f) {
        u = Scale(toPlayer, 1.0f / d);
    } else if (CameraTaskWork != nullptr) {
        const int32_t yaw = CameraTaskWork->angle.y;
        u = {-hxSin(yaw), 0.0f, -hxCos(yaw)};
    }
    if (d > limits.far) {
        d = limits.far + (d - limits.far) * 0.9f;
        if (d > limits.maximum) {
            VECTOR start = previous;
            VECTOR line = Sub(p, previous);
            const float lineLength = Length(line);
            if (lineLength > 0.0f) line = Scale(line, 1.0f / lineLength);
            VECTOR move{line.x * 10.0f, line.y * 20.0f, line.z * 10.0f};
            const bool contact = CameraSweep(&start, &move, nullptr, 4.0f) != 0;
            d = contact && Length(move) < 3.0f ? limits.minimum : limits.maximum;
        }
    } else if (d < limits.near) {
        d *= 1.06f;
        if (d < limits.minimum) d = limits.minimum;
    }
    *c = Sub(p, Scale(u, d));
    const float hx = c->x - p.x, hz = c->z - p.z;
    const float h2 = hx * hx + hz * hz;
    if (c->y > p.y && h2 < kNearHorizontal * kNearHorizontal) {
        float dx = hx, dz = hz;
        float h = std::sqrt(h2);
        if (h <= 0.0f) {
            dx = -u.x;
            dz = -u.z;
            h = std::sqrt(dx * dx + dz * dz);
            if (h <= 0.0f) {
                dx = 0.0f;
                dz = 1.0f;
                h = 1.0f;
            }
        }
        c->x = p.x + dx / h * kNearHorizontal;
        c->z = p.z + dz / h * kNearHorizontal;
    }
}

void ClosingSteps(const VECTOR& previous, VECTOR* c, CameraParam* param) {
    CameraApplyPushAreas(c);
    CameraApplyGateAreas(&previous, c);
    CameraFollowSweep(&previous, c);
    CameraRollFromGravity(param);
}

bool Ready() {
    return CameraPlayerWork() != nullptr && CameraTaskWork != nullptr;
}

// Rows 8 to 11: the camera starts behind the player and slides toward its back.
void BehindSlide(VECTOR* c) {
    const TaskWork* player = CameraPlayerWork();
    if (CameraGetFrameCount() < 5) {
        VECTOR v{0.0f, 0.0f, -47.5f};
        const ANGLE3 angles{kFollowPitch, 0x4000 - player->angle.y, 0};
        CameraTurnVector(&angles, &v);
        *c = {player->position.x + v.x, player->position.y - v.y, player->position.z + v.z};
        return;
    }
    const int32_t a = CameraTaskWork->angle.y;
    const float step = DiffAngle(a, -0x4000 - player->angle.y) > 0 ? -0.2f : 0.2f;
    c->x += hxCos(a) * step;
    c->z -= hxSin(a) * step;
}

void FollowRows(CameraParam* param, bool behind) {
    if (!Ready()) return;
    if (param->frames == 0) CamWork.target = CameraPlayerWork()->position;
    const VECTOR previous = CameraTaskWork->position;
    EaseFollowTarget();
    VECTOR c = CamWork.position;
    if (behind) BehindSlide(&c);
    PitchPull(&c, kFollowPitch);
    if (!(Camera.levelNumber == 9 && Camera.act == 3)) TriggerSideSteps(&c);
    FollowDistance(&c, previous, kFollowLimits);
    ClosingSteps(previous, &c, param);
    CamWork.position = c;
}

void CamModeFollowBehind(CameraParam* param) {
    FollowRows(param, true);
}

// Rows 12 to 15: the lead follow, which keeps its distance from the led target and climbs with the
// player's path.
void CamModeLeadFollow(CameraParam* param) {
    if (!Ready()) return;
    const VECTOR wanted = Add(CameraPlayerPoint(), Scale(CameraPlayerSpeed(), kSpeedLead));
    if (param->frames == 0)
        CamWork.target = wanted;
    else
        CamWork.target = Add(CamWork.target, Scale(Sub(wanted, CamWork.target), kTargetEase));
    const VECTOR previous = CameraTaskWork->position;
    VECTOR c = CamWork.position;
    VECTOR away = Sub(c, CamWork.target);
    float d = Length(away);
    if (d > 40.0f) {
        d = std::fmin(40.0f + (d - 40.0f) * 0.9f, 70.0f);
    } else if (d < 15.0f) {
        d *= 1.06f;
        if (d <= 0.0f) d = 15.0f;
    }
    const float length = Length(away);
    away = length > 0.0f ? Scale(away, 1.0f / length) : VECTOR{0.0f, 0.0f, 1.0f};
    c = Add(CamWork.target, Scale(away, d));
    const VECTOR speed = CameraPlayerSpeed();
    const int32_t climb = CameraAtan2(speed.y, std::sqrt(speed.x * speed.x + speed.z * speed.z)) - 2560;
    const int32_t e = DiffAngle(CameraTaskWork->angle.x, climb);
    if (e < -4096)
        c.y += 2.0f;
    else if (e < -2048)
        c.y += 0.5f;
    else if (e < -1024)
        c.y += 0.1f;
    else if (e > 4096)
        c.y -= 2.0f;
    else if (e > 2048)
        c.y -= 0.5f;
    else if (e > 1024)
        c.y -= 0.1f;
    if (LeftTrigger()) SideStep(&c, kTriggerStep);
    if (RightTrigger()) SideStep(&c, -kTriggerStep);
    VECTOR start = previous;
    VECTOR move = Sub(c, previous);
    if (SweepSphereOnLand(&start, &move, nullptr, 8.0f)) c = Add(start, move);
    CamWork.position = c;
}

// Rows 16 to 19 and 42 to 44: the parameterised follow with its idle phases and its auto-turn away from
// walls between the camera and the player.
void CamFollowStep(CameraParam* param, const FollowLimits& limits) {
    if (!Ready()) return;
    const TaskWork* player = CameraPlayerWork();
    ModeScratch& s = g_scratch;
    if (param->frames == 0) s.phase = 0;
    if (s.phase == 0) {
        s.autoTurn = 0;
        CamWork.target = player->position;
        s.phase = 1;
    }
    const VECTOR previous = CameraTaskWork->position;
    EaseFollowTarget();
    VECTOR c = CamWork.position;
    if (c.y < player->position.y)
        c.y = player->position.y;
    else
        PitchPull(&c, limits.pitch);

    bool noTrigger = true;
    const bool left = LeftTrigger(), right = RightTrigger();
    if (left || s.autoTurn > 0) {
        SideStep(&c, kTriggerStep);
        if (s.autoTurn > 0) {
            --s.autoTurn;
            c.y += 0.25f;
        } else {
            noTrigger = false;
        }
    }
    if (right || s.autoTurn < 0) {
        SideStep(&c, -kTriggerStep);
        if (s.autoTurn < 0) {
            ++s.autoTurn;
            c.y += 0.25f;
        } else {
            noTrigger = false;
        }
    }
    if (s.phase == 2 && limits.sideStep) {
        const int32_t a = CameraTaskWork->angle.y;
        if (DiffAngleAbs(a, 0) > 910) SideStep(&c, DiffAngle(a, 0) > 0 ? 0.5f : -0.5f);
    }
    FollowDistance(&c, previous, limits);
    bool turned = false;
    if (noTrigger && s.autoTurn == 0) {
        VECTOR start = c;
        const VECTOR line = Sub(CameraPlayerPoint(), c);
        VECTOR move = line;
        if (CameraSweep(&start, &move, nullptr, 4.0f)) {
            const int32_t lineYaw = CameraAtan2(line.x, line.z);
            const int32_t moveYaw = CameraAtan2(move.x, move.z);
            s.autoTurn = static_cast<uint16_t>(lineYaw - moveYaw) < 32769 ? 30 : -30;
            turned = true;
        }
    }
    CameraApplyPushAreas(&c);
    CameraApplyGateAreas(&previous, &c);
    CameraFollowSweep(&previous, &c);
    CamWork.position = c;

    const bool idle = Camera.playerIdle != 0;
    if (s.phase == 1) {
        if (idle) s.phase = 2;
    } else if (s.phase == 2) {
        if (turned || left || right)
            s.phase = 3;
        else if (!idle)
            s.phase = 1;
    } else if (s.phase == 3 && !idle) {
        s.phase = 1;
    }
}

void CamModeFollowFixed(CameraParam* param) {
    CamFollowStep(param, kFollowLimits);
}

void CamModeFollowParam(CameraParam* param) {
    const FollowLimits limits{param->target.x, param->target.y, param->target.z,
                              param->value,    param->a,        param->b != 0};
    CamFollowStep(param, limits);
}

// The rows whose functions belong to the cameras installed by objects and the special modes: until those
// are built they keep the pose on screen, written back in the row's own pose kind.
void CamModeKeepPose(CameraParam*) {
    const TaskWork* cam = CameraTaskWork;
    if (cam == nullptr) return;
    const float d = CamWork.distance > 0.0f ? CamWork.distance : 50.0f;
    const int32_t pitch = cam->angle.x, yaw = cam->angle.y;
    CamWork.distance = d;
    CamWork.position = cam->position;
    CamWork.angle = cam->angle;
    CamWork.target = {cam->position.x - hxSin(yaw) * hxCos(pitch) * d, cam->position.y + hxSin(pitch) * d,
                      cam->position.z - hxCos(yaw) * hxCos(pitch) * d};
}

constexpr uint8_t O = CameraPoseOrbit, L = CameraPoseLookAt, C = CameraPoseCopy;

const CameraModeRow kModeTable[CameraModeRowCount] = {
    {CamModeKeepPose, 0, O},     {CamModeKeepPose, 1, O},     {CamModeKeepPose, 3, O},
    {CamModeKeepPose, 4, O},     {CamModeFollow, 0, L},       {CamModeFollow, 1, L},
    {CamModeFollow, 3, L},       {CamModeFollow, 4, L},       {CamModeFollowBehind, 0, L},
    {CamModeFollowBehind, 1, L}, {CamModeFollowBehind, 3, L}, {CamModeFollowBehind, 4, L},
    {CamModeLeadFollow, 0, L},   {CamModeLeadFollow, 1, L},   {CamModeLeadFollow, 3, L},
    {CamModeLeadFollow, 4, L},   {CamModeFollowFixed, 0, L},  {CamModeFollowFixed, 1, L},
    {CamModeFollowFixed, 3, L},  {CamModeFollowFixed, 4, L},  {CamModeKeepPose, 0, L},
    {CamModeKeepPose, 1, L},     {CamModeKeepPose, 3, L},     {CamModeKeepPose, 0, L},
    {CamModeKeepPose, 1, L},     {CamModeKeepPose, 3, L},     {CamModeKeepPose, 0, L},
    {CamModeKeepPose, 1, L},     {CamModeKeepPose, 0, L},     {CamModeKeepPose, 1, L},
    {CamModeKeepPose, 3, L},     {CamModeKeepPose, 0, L},     {CamModeKeepPose, 1, L},
    {CamModeKeepPose, 3, L},     {CamModeKeepPose, 0, L},     {CamModeKeepPose, 1, L},
    {CamModeKeepPose, 0, C},     {CamModeKeepPose, 1, C},     {CamModeKeepPose, 3, C},
    {CamModeKeepPose, 0, L},     {CamModeKeepPose, 1, L},     {CamModeKeepPose, 3, L},
    {CamModeFollowParam, 0, L},  {CamModeFollowParam, 1, L},  {CamModeFollowParam, 3, L},
    {CamModeKeepPose, 2, O},     {MiniGameCameraA, 2, C},     {MiniGameCameraB, 2, L},
    {CamModeKeepPose, 0, L},     {CamModeKeepPose, 0, L},     {CamModeKeepPose, 2, C},
    {CamModeKeepPose, 0, C},     {CamModeKeepPose, 0, C},     {CamModeKeepPose, 0, C},
    {BossCameraStep, 0, L},      {BossCameraB, 1, L},         {CamModeKeepPose, 1, L},
    {BossCameraA, 0, L},         {CamModeKeepPose, 0, O},     {CamModeKeepPose, 1, O},
    {CamModeKeepPose, 2, L},     {CamModeEmpty, 4, L},        {CamModeKeepPose, 0, L},
    {CamModeKeepPose, 0, L},     {CamModeKeepPose, 4, C},     {CamModeKeepPose, 0, C},
    {CamModeKeepPose, 0, L},     {CamModeKeepPose, 0, L},     {CamModeKeepPose, 0, L},
    {CamModeKeepPose, 0, L},     {CamModeKeepPose, 1, L},     {CamModeKeepPose, 3, L},
    {CamModeKeepPose, 4, L},     {CamModeKeepPose, 5, O},     {CamModeKeepPose, 5, O},
    {CamModeKeepPose, 2, C},     {CamModeKeepPose, 4, C},
};

} // namespace

const CameraModeRow* CameraModeRowAt(int32_t row) {
    return row >= 0 && row < CameraModeRowCount ? &kModeTable[row] : nullptr;
}

void CamModeEmpty(CameraParam*) {}

void CamModeFollow(CameraParam* param) {
    FollowRows(param, false);
}

void CameraFollowSweep(const VECTOR* previous, VECTOR* position) {
    if (CameraAdjustSkipsFollow(Camera.setting.adjust)) return;
    const TaskWork* player = CameraPlayerWork();
    const VECTOR p = player != nullptr ? player->position : VECTOR{0.0f, 0.0f, 0.0f};
    const float radius = CameraDistance(*position, p) > CameraDistance(*previous, p) ? 8.0f : 4.0f;
    VECTOR start = *previous;
    VECTOR move = Sub(*position, *previous);
    if (!CameraSweep(&start, &move, nullptr, radius)) return;
    if (LeftTrigger() || RightTrigger())
        *position = Add(*previous, Scale(Sub(*position, *previous), 0.1f));
    else
        *position = Add(start, move);
}

void CameraRollFromGravity(CameraParam*) {
    if (!(Camera.levelNumber == 6 && Camera.act == 2)) {
        CamWork.angle.z = 0;
        return;
    }
    VECTOR v = Sub(CamWork.position, CamWork.target);
    const float vl = Length(v);
    if (vl > 0.0f) v = Scale(v, 1.0f / vl);
    VECTOR g{0.0f, 1.0f, 0.0f};
    CameraTurn(&g, "ZX", -GravityAngleX, -GravityAngleZ, 0);
    const float gh = std::sqrt(g.x * g.x + g.z * g.z);
    const int32_t a = static_cast<int16_t>(ToAngle16(std::asin(std::fmin(gh, 1.0f))));
    const float vh = std::sqrt(v.x * v.x + v.z * v.z);
    const float vx = vh > 0.0f ? v.x / vh : 0.0f, vz = vh > 0.0f ? v.z / vh : 0.0f;
    const float gx = gh > 0.0f ? g.x / gh : 0.0f, gz = gh > 0.0f ? g.z / gh : 0.0f;
    const float c = vz * gx - vx * gz;
    const float dot = gx * vx + vz * gz;
    const float k = 1.0f - dot * dot;
    const float roll = c >= 0.0f ? k * static_cast<float>(a) : -k * static_cast<float>(a);
    CamWork.angle.z = static_cast<int16_t>(static_cast<int32_t>(roll));
}

void CameraAdjustOnTrigger() {
    const int32_t n = Camera.setting.adjust;
    if ((n >= 1 && n <= 5) || (n >= 8 && n <= 15) || (n >= 18 && n <= 26))
        CameraSetAdjust(CameraAdjustTriggerBlend);
}

void CameraTurnVector(const ANGLE3* angles, VECTOR* v) {
    CameraTurn(v, "ZXY", angles->z, angles->x, angles->y);
}
