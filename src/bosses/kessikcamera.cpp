/*
 * Steers the battle camera from one shared record, g_cam, which the installed camera function
 * advances and then copies into CamWork. The two orbit modes circle the boss; the other modes
 * trail player 1, and of those only KessikCamFollow swings the view toward the boss. Distance and
 * height ease from their last values, so a mode change carries them over. KessikCameraInit has to
 * come before KessikCameraStart, which takes its opening angle from the boss pointer kept there.
 */
#include "bosses/kessikcamera.h"

#include "angleutil.h"
#include "bosses/kessikbattle.h"
#include "characters/lirra.h"
#include "collision/camerastate.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.283184f;
constexpr float kAngleUnits = 65536.0f;
// In 65536ths of a turn a frame, so about 3 degrees. With kTurnGain the limit is reached once the
// boss is some 10920 units, or 60 degrees, off the facing.
constexpr int32_t kTurnLimit = 546;
constexpr float kTurnGain = 0.05f;
constexpr float kBaseDistance = 40.0f, kFarGap = 30.0f, kNearGap = 10.0f;
constexpr float kMidSlope = 2.0f, kNearSlope = 0.1f, kSpeedShare = 16.0f;
constexpr float kStartHeight = 29.0f, kFixedLeast = 60.0f;
constexpr float kJumpLift = 10.0f, kJumpBack = 5.0f;
constexpr float kSlowEase = 0.02f, kJumpEase = 0.3f, kDistanceEase = 0.04f, kLookEase = 0.02f;
constexpr float kLookAhead = 40.0f;
constexpr int32_t kLirraJumpClass = 7;
constexpr uint16_t kOnGround = 0x3;
constexpr float kOrbitRate = 0.7f, kOrbitKeep = 0.98f, kOrbitBase = 60.0f, kOrbitEase = 0.03f;
constexpr float kOrbitLift = 5.0f;
constexpr int32_t kFuncAttribute = 2;

struct Camera {
    int32_t mode = kKessikCamStill;
    // Borrowed, and read again on each camera call, so the boss's position must outlive its use
    // here.
    const VECTOR* boss = nullptr;
    int32_t bossAngle = 0;
    VECTOR lookAt{};
    float orbitRate = 0.0f;
    VECTOR position{};
    int32_t angle = 0;
    float zoom = 0.0f;
    int32_t angleRate = 0;
    float heightOffset = kStartHeight;
    float playerSpeed = 0.0f;
    float lookHeight = 0.0f;
    float distance = kBaseDistance;
    int32_t jumpView = 0;
    float baseY = kKessikDeckHeight;
};
Camera g_cam;

int32_t HeadingTo(const VECTOR& from, const VECTOR& to) {
    return static_cast<int32_t>(std::atan2(to.z - from.z, to.x - from.x) * kAngleUnits / kTwoPi);
}

// Distance of a point ahead of the camera along its facing.
float Depth(const VECTOR& p) {
    const VECTOR f{g_cam.lookAt.x - g_cam.position.x, g_cam.lookAt.y - g_cam.position.y,
                   g_cam.lookAt.z - g_cam.position.z};
    const float l = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    if (l <= 0.0f) return 0.0f;
    return ((p.x - g_cam.position.x) * f.x + (p.y - g_cam.position.y) * f.y +
            (p.z - g_cam.position.z) * f.z) /
           l;
}

void Follow(const TaskWork* player, const VECTOR& boss) {
    const VECTOR& p = player->position;
    g_cam.bossAngle = HeadingTo(p, boss);
    // Other modes keep the angle they had. The cast truncates, so a difference under 20 units
    // gives no turn and the camera rests slightly off the boss.
    if (g_cam.mode == KessikCamFollow) {
        g_cam.angleRate = std::clamp(
            static_cast<int32_t>(static_cast<float>(DiffAngle(g_cam.angle, g_cam.bossAngle)) * kTurnGain),
            -kTurnLimit, kTurnLimit);
        g_cam.angle += g_cam.angleRate;
    }
    // Both depths use the facing left by the previous frame, since position and lookAt change only
    // at the end. The gap is negative when the player is beyond the boss: at -10 the base distance
    // is 42.
    const float w = Depth(boss) - Depth(p);
    const float base = w >= kFarGap    ? kBaseDistance
                       : w >= kNearGap ? kBaseDistance + kMidSlope * (w - kNearGap)
                                       : kBaseDistance + kNearSlope * (kNearGap - w);
    float d = base + kSpeedShare * g_cam.playerSpeed;
    float h = p.y - g_cam.baseY + kStartHeight;
    if (g_cam.mode == KessikCamFixed) {
        d = std::max(d, kFixedLeast);
        h = std::max(h, kFixedLeast);
    }
    float k = kSlowEase;
    // Latches on the jump action and releases on either ground bit. The lift, extra distance and
    // faster height easing start one frame after the latch and still apply on the frame that
    // releases it.
    if (g_cam.jumpView == 0) {
        if (GetLirraActionClass(0) == kLirraJumpClass) g_cam.jumpView = 1;
    } else {
        if (player->flags & kOnGround) g_cam.jumpView = 0;
        k = kJumpEase;
        h += kJumpLift;
        d += kJumpBack;
    }
    g_cam.distance += (d - g_cam.distance) * kDistanceEase;
    g_cam.heightOffset += (h - g_cam.heightOffset) * k;
    g_cam.lookHeight += (0.0f - g_cam.lookHeight) * kLookEase;
    const float c = hxCos(g_cam.angle), s = hxSin(g_cam.angle);
    g_cam.lookAt = VECTOR{p.x + kLookAhead * c, g_cam.baseY + g_cam.lookHeight, p.z + kLookAhead * s};
    g_cam.position =
        VECTOR{p.x - g_cam.distance * c, g_cam.baseY + g_cam.heightOffset, p.z - g_cam.distance * s};
}

void Orbit(const VECTOR& boss) {
    // The rate is in degrees: 0.7 becomes 127 units a frame, a full turn in about 516 frames.
    g_cam.angle += static_cast<int32_t>(g_cam.orbitRate * kAngleUnits / 360.0f);
    g_cam.lookAt = boss;
    // The angle here places the camera around the boss, whereas in Follow it is the direction the
    // camera faces.
    g_cam.position = VECTOR{boss.x + g_cam.distance * hxCos(g_cam.angle), boss.y + kOrbitLift,
                            boss.z + g_cam.distance * hxSin(g_cam.angle)};
    // Once the decayed rate drops below one angle unit, after about 240 frames from 0.7, the cast
    // yields zero and the orbit stops.
    if (g_cam.mode == KessikCamSlowOrbit) g_cam.orbitRate *= kOrbitKeep;
    g_cam.distance += ((g_cam.zoom + kOrbitBase) - g_cam.distance) * kOrbitEase;
}

void KessikCameraFunc(CameraParam*) {
    const TaskWork* player = PlayerTaskWorks[0];
    // Without a player or boss, CamWork keeps its last view.
    if (player == nullptr || g_cam.boss == nullptr) return;
    const MotionWork* m = PlayerMotionWorks[0];
    g_cam.playerSpeed = m != nullptr ? std::sqrt(m->speed.x * m->speed.x + m->speed.z * m->speed.z) : 0.0f;
    if (g_cam.mode == KessikCamOrbit || g_cam.mode == KessikCamSlowOrbit)
        Orbit(*g_cam.boss);
    else
        Follow(player, *g_cam.boss);
    CamWork.position = g_cam.position;
    CamWork.target = g_cam.lookAt;
}

} // namespace

void KessikCameraInit(const VECTOR* bossPosition) {
    g_cam.boss = bossPosition;
    const TaskWork* player = PlayerTaskWorks[0];
    if (bossPosition == nullptr || player == nullptr) return;
    g_cam.angle = HeadingTo(player->position, *bossPosition);
    g_cam.lookAt.y = g_cam.baseY = kKessikDeckHeight;
    g_cam.position = player->position;
}

void KessikCameraStart() {
    g_cam.mode = kKessikCamStill;
    g_cam.angleRate = 0;
    g_cam.heightOffset = kStartHeight;
    g_cam.lookHeight = 0.0f;
    g_cam.distance = kBaseDistance;
    g_cam.jumpView = 0;
    g_cam.baseY = kKessikDeckHeight;
    if (const TaskWork* player = PlayerTaskWorks[0]) {
        g_cam.position = player->position;
        if (g_cam.boss != nullptr) g_cam.angle = HeadingTo(player->position, *g_cam.boss);
    }
    CameraSetFunc(KessikCameraFunc, 0, kFuncAttribute);
}

void KessikCameraSetMode(int32_t mode) {
    g_cam.mode = mode;
    // KessikCamSlowOrbit sets no rate of its own and slows whatever KessikCamOrbit left. Entering
    // the orbit clears the zoom, so KessikCameraSetZoom must follow this call to have effect.
    if (mode == KessikCamOrbit) {
        g_cam.orbitRate = kOrbitRate;
        g_cam.zoom = 0.0f;
    }
}

int32_t KessikCameraGetMode() {
    return g_cam.mode;
}

void KessikCameraSetZoom(float zoom) {
    g_cam.zoom = zoom;
}
