/*
 * Steers the fight camera from one shared block, g_cam. The setters store the boss's wishes there;
 * Q407Mk2CameraFunc reads them, runs one of three placement routines and copies the resulting
 * point and look-at into CamWork. Yaw, distance and point persist between frames and are shared by
 * the routines, so a new sub-mode starts from what the last one left. Q407Mk2CameraInit resets the
 * eased values and Q407Mk2CameraStart supplies the tracked position, without which nothing is
 * published.
 */
#include "bosses/q407mk2camera.h"

#include "angleutil.h"
#include "bosses/bosscamera.h"
#include "collision/camerastate.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kTwoPi = 6.283184f;
constexpr float kAngleUnits = 65536.0f;
constexpr float kLookAhead = 70.0f;
constexpr float kFarGap = 30.0f, kNearGap = 10.0f;
constexpr float kFarDistance = 80.0f, kNearDistance = 20.0f;
constexpr float kSpeedShare = 0.2f, kFarExtra = 100.0f;
constexpr float kHeight = 23.0f, kShotsHeight = 60.0f, kShotsDistance = 150.0f;
constexpr float kDistanceEase = 0.04f, kHeightEase = 0.02f, kLiftEase = 0.02f;
constexpr float kSettleKeep = 0.98f;
constexpr int32_t kTurnLimit = 546, kSweepFloor = 182;
constexpr float kTurnGain = 0.05f, kFollowGain = 0.1f;
constexpr float kSweepSpeed = 2.0f, kFollowSpeed = 2.5f;
constexpr float kWatchEase = 0.04f, kWatchReach = 75.0f, kWatchHeight = 50.0f;
constexpr float kOrbitHeight = 50.0f, kOrbitBase = 60.0f, kOrbitEase = 0.1f, kOrbitOutEase = 0.03f;
constexpr float kOrbitSpreadShare = 3.0f, kOrbitKeep = 0.98f;
constexpr float kStartDistance = 20.0f, kStartLift = 20.0f;

struct CameraBlock {
    int32_t subMode = kQ407Mk2CamFollow;
    int32_t bossYaw = 0; // boss-to-player
    VECTOR lookAt{}, point{};
    int32_t yaw = 0, yawRate = 0;
    float distance = kStartDistance, height = kHeight, playerSpeed = 0.0f;
    float lift = 0.0f, liftTarget = 0.0f, baseHeight = 0.0f;
    float orbitSpeed = 0.0f, orbitSpread = 0.0f;
    int32_t shotsOut = 0;
    const VECTOR* tracked = nullptr;
};
CameraBlock g_cam;

// A full circle is 65536 units, with 0 along +x and 16384 along +z; height plays no part, and two
// points at the same x and z give 0.
int32_t YawBetween(const VECTOR& from, const VECTOR& to) {
    return static_cast<int32_t>(std::atan2(to.z - from.z, to.x - from.x) * kAngleUnits / kTwoPi);
}
// Truncates toward zero: one degree gives 182 units, not 182.04.
int32_t Degrees(float d) {
    return static_cast<int32_t>(d * kAngleUnits / 360.0f);
}

void Publish() {
    CamWork.position = g_cam.point;
    CamWork.target = g_cam.lookAt;
}

// Distance of a point ahead of the camera along its facing (minus its view-space z).
float Depth(const VECTOR& p) {
    const float c = hxCos(g_cam.yaw), s = hxSin(g_cam.yaw);
    return (p.x - g_cam.point.x) * c + (p.z - g_cam.point.z) * s;
}

// The yaw is settled first, because the boss's depth, the look-at and the camera point are all
// measured along it.
void Follow(const VECTOR& player, const VECTOR& boss) {
    const int32_t d = DiffAngle(g_cam.yaw, g_cam.bossYaw);
    bool turn = true;
    switch (g_cam.subMode) {
    case kQ407Mk2CamSettle:
        // The cast truncates, so the turn really comes to rest: 546 becomes 535, and a last rate
        // of 1 becomes 0.
        g_cam.yawRate = static_cast<int32_t>(static_cast<float>(g_cam.yawRate) * kSettleKeep);
        break;
    case kQ407Mk2CamTurn:
        // Takes 5 % of the gap, at most 546 units (about 3 degrees) a frame, a limit reached from
        // a gap of about 10920; a gap under 20 truncates to no turn.
        g_cam.yawRate =
            std::clamp(static_cast<int32_t>(kTurnGain * static_cast<float>(d)), -kTurnLimit, kTurnLimit);
        break;
    case kQ407Mk2CamSweep: {
        // A standing player allows 364 units a frame, a speed of 1 allows 182. The floor keeps the
        // limit positive above speed 2, where std::clamp would otherwise get its bounds reversed.
        const int32_t limit = std::max(kSweepFloor, Degrees(kSweepSpeed - g_cam.playerSpeed));
        g_cam.yawRate = std::clamp(static_cast<int32_t>(kTurnGain * static_cast<float>(d)), -limit, limit);
        break;
    }
    default:
        // The faster the player runs, the less the camera turns: 455 units at rest, 0 at speed
        // 2.5. Beyond that the limit would be negative, so the yaw is left alone and yawRate keeps
        // its last value.
        if (g_cam.playerSpeed <= kFollowSpeed) {
            const int32_t limit = Degrees(kFollowSpeed - g_cam.playerSpeed);
            g_cam.yawRate =
                std::clamp(static_cast<int32_t>(kFollowGain * static_cast<float>(d)), -limit, limit);
        } else {
            turn = false;
        }
        break;
    }
    if (turn) g_cam.yaw += g_cam.yawRate;
    // View-space z runs negative ahead of the camera: the gap is positive while the boss is beyond him.
    const float h = Depth(boss) - Depth(player);
    // The camera stands close when player and boss are level in depth: h = 20 gives 60, h = 10
    // gives 20, and h = -10 gives 24.
    float target = h >= kFarGap    ? kFarDistance
                   : h >= kNearGap ? kNearDistance + (h - kNearGap) * kFarDistance * 0.05f
                                   : kNearDistance + (kNearGap - h) * kFarDistance * 0.0025f;
    // Each unit of player speed adds 16 to the distance.
    target += g_cam.playerSpeed * kFarDistance * kSpeedShare;
    if (g_cam.subMode == kQ407Mk2CamFollowFar) target += kFarExtra;
    float height = kHeight;
    if (g_cam.shotsOut != 0) {
        // Applied after the speed and far shares, so 150 is a minimum that a longer distance still
        // overrides.
        target = std::max(target, kShotsDistance);
        height = kShotsHeight;
    }
    // Only the eased values feed the placement, so a jump in the target shows as a glide: from 20
    // toward 80 the first frame reaches 22.4.
    g_cam.distance += (target - g_cam.distance) * kDistanceEase;
    g_cam.height += (height - g_cam.height) * kHeightEase;
    g_cam.lift += (g_cam.liftTarget - g_cam.lift) * kLiftEase;
    const float c = hxCos(g_cam.yaw), s = hxSin(g_cam.yaw);
    // The look-at height rests on baseHeight, taken once at the start, so a jumping player raises
    // the camera point but not the point it looks at.
    g_cam.lookAt =
        VECTOR{player.x + kLookAhead * c, g_cam.baseHeight + g_cam.lift, player.z + kLookAhead * s};
    g_cam.point =
        VECTOR{player.x - g_cam.distance * c, player.y + g_cam.height, player.z - g_cam.distance * s};
}

// Glides to a place 75 beyond the boss on the line from the player and 50 higher, looking back at
// the player. Both points ease by 4 % a frame from where the previous sub-mode left them.
void WatchBoss(const VECTOR& player, const VECTOR& boss) {
    VECTOR u{boss.x - player.x, boss.y - player.y, boss.z - player.z};
    const float len = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    // With player and boss at the same point u stays zero, and the camera settles straight above
    // the boss.
    if (len > 0.0f) u = VECTOR{u.x / len, u.y / len, u.z / len};
    g_cam.lookAt.x += (player.x - g_cam.lookAt.x) * kWatchEase;
    g_cam.lookAt.y += (player.y - g_cam.lookAt.y) * kWatchEase;
    g_cam.lookAt.z += (player.z - g_cam.lookAt.z) * kWatchEase;
    const VECTOR to{boss.x + kWatchReach * u.x, boss.y + kWatchReach * u.y + kWatchHeight,
                    boss.z + kWatchReach * u.z};
    g_cam.point.x += (to.x - g_cam.point.x) * kWatchEase;
    g_cam.point.y += (to.y - g_cam.point.y) * kWatchEase;
    g_cam.point.z += (to.z - g_cam.point.z) * kWatchEase;
}

// Here yaw points from the boss to the camera, while Follow puts the camera on the opposite side
// of its subject; the same yaw therefore means another side after a change of sub-mode.
void Orbit(const VECTOR& boss) {
    g_cam.yaw += Degrees(g_cam.orbitSpeed);
    g_cam.lookAt = boss;
    g_cam.point = VECTOR{boss.x + g_cam.distance * hxCos(g_cam.yaw), boss.y + kOrbitHeight,
                         boss.z + g_cam.distance * hxSin(g_cam.yaw)};
    if (g_cam.subMode == kQ407Mk2CamOrbit) {
        g_cam.distance += (g_cam.orbitSpread * kOrbitSpreadShare + kOrbitBase - g_cam.distance) * kOrbitEase;
    } else {
        // Coasts to a halt: entered at 1 degree a frame, the orbit turns by less than about 50
        // degrees more.
        g_cam.orbitSpeed *= kOrbitKeep;
        g_cam.distance += (kOrbitBase - g_cam.distance) * kOrbitOutEase;
    }
}

} // namespace

void Q407Mk2CameraFunc(CameraParam*) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Returning before Publish leaves CamWork as it was.
    if (p == nullptr || g_cam.tracked == nullptr) return;
    const VECTOR& boss = *g_cam.tracked;
    switch (g_cam.subMode) {
    case kQ407Mk2CamWatch:
        WatchBoss(p->position, boss);
        break;
    case kQ407Mk2CamOrbit:
        // Set again each frame, so that a later kQ407Mk2CamOrbitOut slows down from a full degree.
        g_cam.orbitSpeed = 1.0f;
        g_cam.orbitSpread = 0.0f;
        Orbit(boss);
        break;
    case kQ407Mk2CamOrbitOut:
        Orbit(boss);
        break;
    default:
        Follow(p->position, boss);
        break;
    }
    Publish();
}

void Q407Mk2SetCameraMode(int32_t subMode) {
    g_cam.subMode = subMode;
}
int32_t Q407Mk2GetCameraMode() {
    return g_cam.subMode;
}
void Q407Mk2SetCameraLift(float lift) {
    g_cam.liftTarget = lift;
}
void Q407Mk2SetCameraPlayerInfo(float speed, int32_t yaw) {
    g_cam.playerSpeed = speed;
    g_cam.bossYaw = yaw;
}
void Q407Mk2SetCameraShotsOut(int32_t flag) {
    g_cam.shotsOut = flag;
}

// Keeps the pointer itself, so the position must outlive the fight camera. It is stored even when
// player 1 is missing; yaw and base height then keep their old values.
void Q407Mk2CameraStart(const VECTOR* position) {
    g_cam.tracked = position;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || position == nullptr) return;
    g_cam.yaw = YawBetween(p->position, *position);
    g_cam.baseHeight = p->position.y + kStartLift;
    g_cam.lookAt.y = g_cam.baseHeight;
    g_cam.point = p->position;
}

// Leaves yaw, base height and the tracked pointer alone; those belong to Q407Mk2CameraStart.
void Q407Mk2CameraInit() {
    g_cam.distance = kStartDistance;
    g_cam.yawRate = 0;
    g_cam.subMode = kQ407Mk2CamFollow;
    g_cam.height = kHeight;
    g_cam.shotsOut = 0;
    g_cam.liftTarget = 0.0f;
    g_cam.lift = 0.0f;
}

int32_t Q407Mk2GetCameraYaw() {
    return g_cam.yaw;
}

int32_t Q407Mk2CameraAngleGap() {
    return std::abs(DiffAngle(g_cam.yaw, g_cam.bossYaw));
}
