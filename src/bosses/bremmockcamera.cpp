/*
 * Works out the camera's eye and look-at point for every battle frame from the positions of the
 * player and the machine. BremmockCameraFunc drives it: it picks the close or the free view, lets
 * that step write a wanted eye and look-at into BremmockCam, advances the shake, eases the eye
 * object toward the wanted eye and clamps the result in CamWork. The focus flags are requests for
 * one frame and are cleared at its end. BremmockCamInit must run first, and the two boss pointers
 * it stores must stay valid as long as the boss lives.
 */
#include "bosses/bremmockcamera.h"

#include "bosses/bremmockboss.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "enemies/enemy.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>
#include <cmath>

BremmockCamState BremmockCam = {};

namespace {

constexpr float kCloseIn = 90.0f, kCloseOut = 100.0f;
constexpr float kBehindDistance = 110.0f, kNearDistance = 60.0f, kBehindExtra = 50.0f;
constexpr int32_t kFocusTurn = 546;
constexpr float kHeightStep = 0.3f, kFocusHeight = 20.0f, kBehindHeight = 60.0f, kFreeHeight = 1.0f;
constexpr float kFreeDistance = 50.0f, kFocusEyeDistance = 10.0f;
constexpr VECTOR kLowEnd{-442.5f, 72.0f, 762.5f}, kHighEnd{-442.5f, 72.0f, 1640.0f};
constexpr float kShakeDamp = 0.95f, kShakeSpring = 0.1f, kShakeUnit = 0.5f;
constexpr float kEyeDamp = 0.7f, kEyeSpring = 0.03f;
constexpr float kEyeRadius = 20.0f;
constexpr int32_t kEyeLevel = 3;
constexpr uint8_t kCameraKind = 2; // the pose from eye and look-at

const CollisionShape kEyeShape = {0,          ShapeSphere, 0x00, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                  kEyeRadius, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

Task* g_eye = nullptr;

int32_t ToAngle(float radians) {
    return static_cast<int32_t>(radians * 65536.0f / 6.283184f);
}
// Brings an angle into -0x8000 to 0x7FFF, so that a wrapped difference gives the shorter way
// round: 0xC000 becomes -0x4000.
int32_t Wrap(int32_t a) {
    a &= 0xFFFF;
    return a > 0x7FFF ? a - 0x10000 : a;
}

const TaskWork* Player() {
    return PlayerTaskWorks[0];
}

VECTOR Point0() {
    return *BremmockPoint(0);
}

void EyeExec(Task* task) {
    RegisterCollision(task->work);
}

// The gap between the two limits keeps the view from flickering: at a distance of 95 the current
// view stays, whichever it is. eyeHeight changes its meaning with the view, absolute when close
// and above the player when free, so the player's height is added or taken off at the switch to
// keep the eye level.
void BremmockCamSide(BremmockCamState& c) {
    const float d = std::fabs(c.player.z - (c.bossPosition != nullptr ? c.bossPosition->z : c.player.z));
    if (c.close != 0) {
        if (d > kCloseOut) {
            c.close = 0;
            c.eyeHeight -= c.player.y;
        }
    } else if (d < kCloseIn) {
        c.close = 1;
        c.sideChanged = 1;
        c.eyeHeight += c.player.y;
    }
}

void BremmockCamBehind(BremmockCamState& c) {
    const VECTOR p0 = Point0();
    const int32_t heading = c.bossAngles != nullptr ? c.bossAngles->y : 0;
    int32_t b = 0;
    // The side is chosen only on entering the close view or on a focus request. A player who runs
    // past the machine therefore doesn't flip the camera to its other end.
    if (c.sideChanged != 0) {
        c.sideChanged = 0;
        c.side = p0.z < c.player.z ? 1 : 0;
    }
    b = c.side == 1 ? heading : heading + 0x8000;
    // Under focus the heading turns by half the remaining difference, at most 546 units a frame.
    // Otherwise it jumps at once, and only the spring in BremmockCamSmooth softens the move.
    if (c.focus != 0)
        c.eyeHeading += std::clamp(Wrap(b - c.eyeHeading) / 2, -kFocusTurn, kFocusTurn);
    else
        c.eyeHeading = b;
    c.eyeHeading = Wrap(c.eyeHeading);
    float f = kBehindDistance;
    const bool onSide = (c.side == 0 && p0.z > c.player.z) || (c.side == 1 && p0.z < c.player.z);
    if (onSide) {
        const float h = std::hypot(c.player.x - p0.x, c.player.z - p0.z);
        // The two cases meet at 60, where 60 + 50 is 110, so the eye doesn't jump as the player
        // crosses that distance. Farther out, the eye stays 50 beyond him as measured from point
        // 0.
        f = h <= kNearDistance ? kBehindDistance : h + kBehindExtra;
    }
    c.wantedEye = VECTOR{p0.x - hxSin(c.eyeHeading) * f, c.eyeHeight, p0.z + hxCos(c.eyeHeading) * f};
    if (c.focus != 0)
        c.eyeHeight = std::max(kFocusHeight, c.eyeHeight - kHeightStep);
    else
        c.eyeHeight = std::min(kBehindHeight, c.eyeHeight + kHeightStep);
    c.wantedLookAt = c.player;
}

bool OutsideEyeZ(float z) {
    return z < kBremmockEyeZ0 || z > kBremmockEyeZ1;
}
bool OutsideEyeX(float x) {
    return x < kBremmockEyeX0 || x > kBremmockEyeX1;
}

// The wanted eye `d` from player 1 along the heading, at player 1's height plus the eye height.
VECTOR BremmockCamPlace(const BremmockCamState& c, float sx, float cz, float d) {
    return VECTOR{c.player.x + sx * d, c.player.y + c.eyeHeight, c.player.z + cz * d};
}

// The eye goes to the player's side away from the yard end nearer the boss, so the view runs past
// him toward that end. The sign change and quarter turn make hxSin and hxCos of h the x and z
// steps: with the player straight up z from the low end, atan2 gives -0x4000, h is 0 and the eye
// moves along +z.
void BremmockCamFree(BremmockCamState& c) {
    const bool bossLow = c.bossPosition != nullptr && c.bossPosition->z < c.player.z;
    const VECTOR& e = bossLow ? kLowEnd : kHighEnd;
    const int32_t h = -ToAngle(std::atan2(e.z - c.player.z, e.x - c.player.x)) - 0x4000;
    const float sx = hxSin(h), cz = hxCos(h);
    c.eyeHeight = std::max(kFreeHeight, c.eyeHeight - kHeightStep);
    float d = kFreeDistance;
    VECTOR eye = BremmockCamPlace(c, sx, cz, d);
    // Outside the eye box the wanted eye is pulled in along the same heading: the distance scaled so that
    // z lands on the crossed z limit; then, with x still outside, so that x lands on the crossed x limit
    // when that needs the shorter distance. Each correction raises the eye by 1.
    float raise = 0.0f;
    if (OutsideEyeZ(eye.z) || OutsideEyeX(eye.x)) {
        if (OutsideEyeZ(eye.z) && eye.z != c.player.z) {
            const float limit = eye.z < kBremmockEyeZ0 ? kBremmockEyeZ0 : kBremmockEyeZ1;
            // With the player at z 1470 and the eye straight beyond him at 1520, the limit 1500
            // gives 50 x 30 / 50, a distance of 30. The z is then set to the limit itself, so
            // rounding can't leave it just outside.
            d *= (limit - c.player.z) / (eye.z - c.player.z);
            eye = BremmockCamPlace(c, sx, cz, d);
            eye.z = limit;
            raise += 1.0f;
        }
        if (OutsideEyeX(eye.x) && eye.x != c.player.x) {
            const float limit = eye.x < kBremmockEyeX0 ? kBremmockEyeX0 : kBremmockEyeX1;
            const float dx = d * (limit - c.player.x) / (eye.x - c.player.x);
            if (dx < d) {
                d = dx;
                eye = BremmockCamPlace(c, sx, cz, d);
                eye.x = limit;
                raise += 1.0f;
            }
        }
    }
    eye.y += raise;
    c.wantedEye = eye;
    c.wantedLookAt = c.player;
}

// A damped spring pulls the offset back to zero, velocity first and then offset. After an offset
// of 2 from rest, the first step gives a velocity of -0.2 and an offset of 1.8.
void BremmockCamShakeStep(BremmockCamState& c) {
    c.shakeVelocity.x = c.shakeVelocity.x * kShakeDamp - kShakeSpring * c.shakeOffset.x;
    c.shakeVelocity.y = c.shakeVelocity.y * kShakeDamp - kShakeSpring * c.shakeOffset.y;
    c.shakeVelocity.z = c.shakeVelocity.z * kShakeDamp - kShakeSpring * c.shakeOffset.z;
    c.shakeOffset.x += c.shakeVelocity.x;
    c.shakeOffset.y += c.shakeVelocity.y;
    c.shakeOffset.z += c.shakeVelocity.z;
}

void BremmockCamSmooth(BremmockCamState& c) {
    // Focus from afar replaces what BremmockCamBehind has just written: the eye goes 10 behind the
    // player and looks at point 0.
    if (c.focusEye != 0 && c.close == 0) {
        const VECTOR p0 = Point0();
        c.wantedLookAt = p0;
        const int32_t h = -ToAngle(std::atan2(p0.z - c.player.z, p0.x - c.player.x)) - 0x4000;
        // Away from point 0, as the free step places the eye away from the yard's end.
        c.wantedEye = VECTOR{c.player.x + hxSin(h) * kFocusEyeDistance, c.player.y,
                             c.player.z + hxCos(h) * kFocusEyeDistance};
    }
    // The same shake goes into the look-at point and the eye, so an impact shifts the view without
    // turning it. It is never added to the eye object, whose path stays smooth.
    CamWork.target = VECTOR{c.wantedLookAt.x + c.shakeOffset.x, c.wantedLookAt.y + c.shakeOffset.y,
                            c.wantedLookAt.z + c.shakeOffset.z};
    VECTOR* eye = c.eyePosition;
    // Without an eye object there is nothing to ease, so the camera jumps straight to the wanted
    // eye, unshaken.
    if (eye == nullptr) {
        CamWork.position = c.wantedEye;
        return;
    }
    c.eyeVelocity.x = c.eyeVelocity.x * kEyeDamp + kEyeSpring * (c.wantedEye.x - eye->x);
    c.eyeVelocity.y = c.eyeVelocity.y * kEyeDamp + kEyeSpring * (c.wantedEye.y - eye->y);
    c.eyeVelocity.z = c.eyeVelocity.z * kEyeDamp + kEyeSpring * (c.wantedEye.z - eye->z);
    CamWork.position = VECTOR{eye->x + c.shakeOffset.x, eye->y + c.shakeOffset.y, eye->z + c.shakeOffset.z};
    eye->x += c.eyeVelocity.x;
    eye->y += c.eyeVelocity.y;
    eye->z += c.eyeVelocity.z;
}

// Runs last, so neither the shake nor the spring can carry the camera out of the box. Only CamWork
// is limited; the eye object may itself be outside.
void BremmockCamClamp() {
    VECTOR& e = CamWork.position;
    e.y = std::max(e.y, kBremmockEyeY0);
    e.x = std::clamp(e.x, kBremmockEyeX0, kBremmockEyeX1);
    e.z = std::clamp(e.z, kBremmockEyeZ0, kBremmockEyeZ1);
}

void OrbitPointExec(Task*) {}

} // namespace

void BremmockCamInit(const VECTOR* bossPosition, const ANGLE3* bossAngles) {
    BremmockCamState& c = BremmockCam;
    c = BremmockCamState{};
    c.bossPosition = bossPosition;
    c.bossAngles = bossAngles;
    if (const TaskWork* p = Player()) c.player = p->position;
    c.eyeHeight = 1.0f;
    // Installed before the eye object is made, so the camera still works through the null eye
    // branch of BremmockCamSmooth if any later step fails.
    CameraSetFunc(BremmockCameraFunc, 0, kCameraKind);
    Task* eye = CreateTask(kTaskFlagTaskWork, kEyeLevel, EyeExec);
    if (eye == nullptr) return;
    eye->work->position = c.player;
    if (InitEnemyWork(eye) == nullptr) return; // the task is gone
    if (CreateCollision(eye, &kEyeShape, 1, 5) == 0) {
        FreeTask(eye);
        return;
    }
    g_eye = eye;
    KeepTaskPointer(&g_eye);
    c.eyePosition = &eye->work->position;
}

void BremmockCameraFunc(CameraParam*) {
    // Without a live boss (a stage restarted under the installed function) its pointers are stale: the
    // pose stays as it was until the next battle installs the camera again.
    if (GetBremmockBoss() == nullptr) return;
    BremmockCamState& c = BremmockCam;
    // eyePosition points into the eye task's work, so it must not be used once g_eye is null.
    if (g_eye == nullptr) c.eyePosition = nullptr;
    if (const TaskWork* p = Player()) c.player = p->position;
    BremmockCamSide(c);
    if (c.close != 0 || c.focus != 0)
        BremmockCamBehind(c);
    else
        BremmockCamFree(c);
    BremmockCamShakeStep(c);
    BremmockCamSmooth(c);
    BremmockCamClamp();
    c.focus = 0;
    c.focusEye = 0;
}

// Adds to the current offset, so impacts that follow closely build up: n of 4 lifts the view by 2.
void BremmockCamShake(int32_t n) {
    BremmockCam.shakeOffset.y += static_cast<float>(n) * kShakeUnit;
}

// Has to be called again for each frame the focus is to last. Raising sideChanged makes the side
// be chosen afresh as well.
void BremmockCamFocusBoss() {
    BremmockCam.focus = 1;
    BremmockCam.sideChanged = 1;
    BremmockCam.focusEye = 1;
}

int32_t BremmockCamGetSide() {
    return BremmockCam.side;
}

Task* BremmockOrbitPoint(const VECTOR* position) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEyeLevel, OrbitPointExec);
    if (t == nullptr || position == nullptr) return t;
    t->work->position = VECTOR{position->x, position->y + 40.0f, position->z};
    return t;
}
