/*
 * Two task routines that take over player 0's position and move him along a path record held in
 * the task's user0. The slide loops through waiting, sliding and launching, keeps distance, speed
 * and side offset in the work's scale, and goes back to waiting after the throw, so it can be
 * ridden again. The carry path runs once through set-up, waiting and carrying, then destroys
 * itself. Both also end when the level and act no longer match the key in the work's value.
 */
#include "stages/teshvanrides.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/teshvan.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "objects/puffs.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

// Whether a slide has been given its start speed and set waiting.
enum SlideSetUpMode : uint8_t { kSlideFresh = 0, kSlidePrepared = 1 };

constexpr float kSpeedFrom = 100.0f, kSpeedStep = 0.1f, kSpeedTop = 6.0f, kStartSpeed = 1.0f;
// The dead zone is compared after scaling, so it covers 3072 / 256 = 12 stick units either way; 13
// is the first value that steers.
constexpr int32_t kStickScale = 256, kStickDead = 3072;
constexpr float kSteerStep = 0.5f;
constexpr float kBehind = 40.0f, kCameraRaise = 6.0f;
constexpr int32_t kSlideCameraMode = 0x3E, kSlideCameraAdjust = 0x10;
constexpr int32_t kSlideSound = 198;
constexpr int16_t kLaunchTimer = 0x471C, kLaunchStep = 0x100;
constexpr float kLaunchPush = 5.0f;
constexpr int32_t kReleaseAction = 24, kCarryAction = 13;
constexpr VECTOR kThrowSpeed{0.0f, -1.0f, 0.0f};
constexpr ANGLE3 kThrowAngles{0, 0x4000, 0};
constexpr int32_t kThrowFrames = 60;
constexpr float kFootBelow = 2.0f, kDeepBelow = 10.0f, kDeepHold = 4.0f;
constexpr float kNoGroundHeight = -1000000.0f;
constexpr float kCarryStep = 15.0f, kCarryEndShort = 10.0f;
constexpr uint32_t kObjectKind = 4;
constexpr CollisionShape kCarryShape{0,     ShapeSphere, 0x10, 0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                     20.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

bool KeyChanged(const TaskWork* w) {
    const GameStateWords& gs = GetGameState();
    return w->value != static_cast<uint32_t>(gs.level << 8 | gs.act);
}

const PathRecord* PathOf(const Task* task) {
    return static_cast<const PathRecord*>(task->work->user0.p);
}

bool InSlideBox(const TaskWork* p) {
    return p->position.x > kTeshvanSlideX0 && p->position.x < kTeshvanSlideX1 &&
           p->position.z > kTeshvanSlideZ0 && p->position.z < kTeshvanSlideZ1 &&
           p->position.y < kTeshvanSlideTopY;
}

// Headings are 16-bit angles from +z toward +x: direction (1, 0, 0) gives 0x4000. The mask folds
// negative results into 0-0xFFFF.
int32_t HeadingOf(const VECTOR& d) {
    return static_cast<int32_t>(std::lround(std::atan2(d.x, d.z) * 65536.0f / 6.2831853f)) & 0xFFFF;
}

// Distance moves on before the path is sampled, so a failed lookup leaves player and camera in
// place for the frame while the ride still advances.
void SlideFrame(Task* task) {
    TaskWork* w = task->work;
    TaskWork* p = PlayerTaskWorks[0];
    const PathRecord* path = PathOf(task);
    if (p == nullptr || path == nullptr) return;
    float& distance = w->scale.x;
    float& speed = w->scale.y;
    float& side = w->scale.z;
    // Speed builds up only past distance 100; from 1.0 it takes about 50 frames to reach 6.0.
    if (distance > kSpeedFrom) speed = std::fmin(speed + kSpeedStep, kSpeedTop);
    side = TeshvanSlideSteer(side, PlayerPads[0].stickX);
    distance += speed;
    if (distance >= kTeshvanSlideLaunchAt) {
        CameraRestore();
        // Reset here because entering the slide again sets distance and side but not speed.
        speed = kStartSpeed;
        w->userWord = kLaunchTimer;
        w->mode = kSlideLaunch;
        return;
    }
    PathSample here, behind;
    here.distance = distance;
    behind.distance = std::fmax(distance - kBehind, 0.0f);
    if (GetPathPointAtDistance(path, &here) == 0 || GetPathPointAtDistance(path, &behind) == 0) return;
    const int32_t heading = HeadingOf(here.direction);
    w->angle.y = static_cast<int16_t>(heading);
    // The player's yaw runs opposite to the heading and a quarter turn off: heading 0 gives
    // 0x4000, heading 0x4000 gives 0.
    p->angle.y = static_cast<int16_t>(0x4000 - heading);
    // Across the path: the direction turned a quarter to the right.
    const VECTOR across{here.direction.z, 0.0f, -here.direction.x};
    const float x = here.position.x + across.x * side, z = here.position.z + across.z * side;
    float y = here.position.y - kFootBelow;
    if (const PlayerWork* pw = PlayerWorks[0]) {
        const float ground = pw->ground.groundHeight;
        // The feet follow the ground, but not into a hole: with the path at y 100, ground at 95
        // gives 93, while ground at 85 would give 83 and is held at 96. A height of -1000000 or
        // less counts as no ground and leaves the path's height in use.
        if (ground > kNoGroundHeight) {
            y = ground - kFootBelow;
            if (ground < here.position.y - kDeepBelow) y = std::fmax(y, here.position.y - kDeepHold);
        }
    }
    SetPlayerPosition(0, x, y, z);
    const VECTOR rise{0.0f, 0.2f, 0.0f};
    const VECTOR feet{x, y, z};
    CreatePuff(&feet, &rise, 1.0f);
    // Eye and target take half the side offset, so steering still moves the player across the
    // picture.
    Camera.objectParam.position = {behind.position.x + across.x * side * 0.5f,
                                   behind.position.y + kCameraRaise,
                                   behind.position.z + across.z * side * 0.5f};
    Camera.objectParam.target = {here.position.x + across.x * side * 0.5f, here.position.y + kCameraRaise,
                                 here.position.z + across.z * side * 0.5f};
}

// Turns the push by 0x100 a frame: near 0x471C, about 100 degrees, the 5-unit step goes almost
// wholly along -y, near 0 along -z. On the 71st frame the angle is no longer above 0x100 and the
// throw takes over.
void LaunchFrame(TaskWork* w) {
    TaskWork* p = PlayerTaskWorks[0];
    w->userWord = static_cast<int16_t>(w->userWord - kLaunchStep);
    if (p != nullptr) {
        const float t = float(w->userWord) * 6.2831853f / 65536.0f;
        SetPlayerPosition(0, p->position.x, p->position.y - kLaunchPush * std::sin(t),
                          p->position.z - kLaunchPush * std::cos(t));
    }
    if (w->userWord > kLaunchStep) return;
    ForcePlayerAction(0, kReleaseAction);
    SetPlayerSpeedAndAngle(0, &kThrowSpeed, &kThrowAngles, kThrowFrames);
    w->mode = kSlideWaiting;
}

} // namespace

// A negative stick value raises the offset and a positive one lowers it, 30 frames from the centre
// to the limit of 15. In the dead zone the offset stays, with no pull back to the middle.
float TeshvanSlideSteer(float side, int32_t stickX) {
    const int32_t x = stickX * kStickScale;
    if (x < -kStickDead) return std::fmin(side + kSteerStep, kTeshvanSlideSideMax);
    if (x > kStickDead) return std::fmax(side - kSteerStep, -kTeshvanSlideSideMax);
    return side;
}

void TeshvanSlideExec(Task* task) {
    TaskWork* w = task->work;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    if (w->subMode == kSlideFresh) {
        w->subMode = kSlidePrepared;
        w->scale = {0.0f, kStartSpeed, 0.0f};
        w->mode = kSlideWaiting;
    }
    switch (w->mode) {
    case kSlideWaiting: {
        TaskWork* p = PlayerTaskWorks[0];
        if (p == nullptr || !InSlideBox(p)) return;
        float along = 0.0f;
        // The ride starts at the path distance nearest the player, not at 0, so he joins the path
        // close to where he entered the box.
        FindNearestPathPoint(PathOf(task), &p->position, nullptr, &along);
        w->scale.x = along;
        w->scale.z = 0.0f;
        ForcePlayerAction(0, kTeshvanSlideAction);
        CameraSetMode(kSlideCameraMode, kSlideCameraAdjust);
        PlaySE(kSlideSound, nullptr, 0, 0);
        w->mode = kSlideSliding;
        break;
    }
    case kSlideSliding:
        SlideFrame(task);
        break;
    case kSlideLaunch:
        LaunchFrame(w);
        break;
    default:
        break;
    }
}

void TeshvanCarryPathExec(Task* task) {
    TaskWork* w = task->work;
    if (KeyChanged(w)) {
        DestroyTask(task);
        return;
    }
    const PathRecord* path = PathOf(task);
    switch (w->mode) {
    case kCarryPathSetUp:
        w->scale.x = 0.0f;
        w->position = kTeshvanCarryStart;
        CreateCollision(task, &kCarryShape, 1, kObjectKind);
        if (path != nullptr && path->points != nullptr) w->position = path->points[0].position;
        // Without a path the end mark is 0, so the first carrying frame, at distance 15, already
        // releases the player.
        w->scale.y = path != nullptr ? path->total - kCarryEndShort : 0.0f;
        w->mode = kCarryPathWaiting;
        break;
    case kCarryPathWaiting:
        if (IsCollisionHit(w) != 0) {
            ClearCollisionHits(w);
            ForcePlayerAction(0, kCarryAction);
            w->mode = kCarryPathCarrying;
            break;
        }
        RegisterCollision(w);
        break;
    case kCarryPathCarrying: {
        w->scale.x += kCarryStep;
        PathSample s;
        // A 15-unit step can pass the path's end: with a total of 100 and the mark at 90, the
        // frame at distance 105 samples 100 and is the last.
        s.distance = std::fmin(w->scale.x, path != nullptr ? path->total : 0.0f);
        if (path != nullptr && GetPathPointAtDistance(path, &s) != 0) {
            w->position = s.position;
            w->angle.x = static_cast<int16_t>(s.angleX);
            w->angle.z = static_cast<int16_t>(s.angleZ);
            w->angle.y = static_cast<int16_t>(HeadingOf(s.direction));
        }
        SetPlayerPosition(0, w->position.x, w->position.y, w->position.z);
        if (TaskWork* p = PlayerTaskWorks[0]) {
            p->angle.x = w->angle.x;
            p->angle.z = w->angle.z;
            p->angle.y = static_cast<int16_t>(0x4000 - w->angle.y);
        }
        if (w->scale.x > w->scale.y) {
            // The release keeps the carrying speed of 15 along the last heading and drops its
            // vertical part.
            const float yaw = float(w->angle.y) * 6.2831853f / 65536.0f;
            SetPlayerVelocity(0, kCarryStep * std::sin(yaw), 0.0f, kCarryStep * std::cos(yaw));
            ForcePlayerAction(0, kReleaseAction);
            DestroyTask(task);
        }
        break;
    }
    default:
        break;
    }
}
