/*
 * Runs the launch paths of the water battle's three arenas and supplies the fight's camera
 * functions. Each path task waits until the director and the body allow its arena, catches player
 * 1 near the path's first point, and switches the director to the ride. When the ride ends, the
 * speed saved at its start decides between the flight and a slow launch with a ring effect.
 * Control passes through the director's mode byte, while the camera functions share the camera
 * move, launch position and target height held in the battle block.
 */
#include "bosses/finalbattlepaths.h"

#include "bosses/bosscamera.h"
#include "bosses/bossstate.h"
#include "bosses/finalbattle.h"
#include "bosses/finalboss.h"
#include "collision/camerastate.h"
#include "content/finalbattleart.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>

#include <cmath>

namespace {

// Indexed by path number and gives the arena index it serves: path 0 serves arena 2, path 1 arena
// 0 and path 2 arena 1. The other tables here are indexed by arena, so convert before using them.
constexpr int32_t kServes[kNyru7PathCount] = {2, 0, 1};
constexpr uint16_t kLiveFlag = 0x100;
constexpr float kLeaveHeight = 600.0f;
constexpr int32_t kRideSound = 449, kRideSoundPriority = 1, kRideSoundVolume = 320;
constexpr int32_t kStartSound = 448, kStartSoundVolume = 127;
constexpr int32_t kSlowSound = 451, kSlowSoundVolume = 320;
constexpr int32_t kFlightAction = 13;
constexpr int32_t kLockedKind = 2;
// Squared horizontal distance, 1200 x 1200, so the lock-on needs no square root.
constexpr float kLockOnNearSq = 1440000.0f, kLockOnLook = 100.0f;
constexpr float kLockOnBehind = 30.0f, kLockOnAbove = 15.0f;

// The ring of a slow launch.
constexpr float kRingAhead = 150.0f, kRingScale = 2.0f, kRingFrameStep = 1.0f / 3.0f;
constexpr float kRingLastFrame = 16.0f;
constexpr int32_t kRingPlays = 3;
constexpr uint32_t kRingFirstTexture = 19;

constexpr VECTOR kLaunchCameras[kNyru7ArenaCount] = {
    {405.0f, 30.0f, -8828.0f}, {5005.0f, 30.0f, -3650.0f}, {330.0f, 480.0f, 250.0f}};
// Indexed by arena: 7 units along +z, -z and +x respectively.
constexpr VECTOR kSlowVelocities[kNyru7ArenaCount] = {
    {0.0f, 0.0f, 7.0f}, {0.0f, 0.0f, -7.0f}, {7.0f, 0.0f, 0.0f}};

constexpr Nyru7CameraRecord kAppear[kNyru7ArenaCount] = {
    {{811.0f, 45.0f, -9220.0f}, {213.0f, 240.0f, -8219.0f}, 0.0f, 440.0f, 360.0f},
    {{4504.0f, 60.0f, -4316.0f}, {5026.0f, 610.0f, -4479.0f}, 300.0f, 190.0f, 360.0f},
    {{591.0f, 70.0f, -307.0f}, {994.0f, 540.0f, -86.0f}, 195.0f, 375.0f, 360.0f},
};
constexpr Nyru7CameraRecord kIntro = {
    {-244.0f, 435.0f, -8213.0f}, {289.0f, 585.0f, -8363.0f}, 205.0f, 350.0f, 480.0f};
// The first two moves start and end at the same place, so they act as a still shot timed by the
// frame count.
constexpr Nyru7CameraRecord kHitA[kNyru7ArenaCount] = {
    {{82.0f, 455.0f, -8329.0f}, {82.0f, 455.0f, -8329.0f}, 530.0f, 530.0f, 60.0f},
    {{4668.0f, 545.0f, -4171.0f}, {4668.0f, 545.0f, -4171.0f}, 405.0f, 405.0f, 60.0f},
    {{882.0f, 490.0f, -33.0f}, {882.0f, 490.0f, -33.0f}, 0.0f, 500.0f, 60.0f},
};
constexpr Nyru7CameraRecord kHitB[kNyru7ArenaCount] = {
    {{317.0f, 125.0f, -8319.0f}, {317.0f, 125.0f, -8319.0f}, 570.0f, 570.0f, 300.0f},
    {{5496.0f, 430.0f, -4109.0f}, {4609.0f, 90.0f, -4589.0f}, 330.0f, 365.0f, 300.0f},
    {{1060.0f, 645.0f, 240.0f}, {1194.0f, 115.0f, -334.0f}, 430.0f, 200.0f, 300.0f},
};

// Path task work: mode (mode byte), live flag (flags), riding (userByte), live frames (userWord), the
// path record (user0), the speed saved at the launch (user1).

Nyru7Block& B() {
    return Nyru7BattleBlock;
}

// Clamps an arena index into the tables, so -1 reads entry 0 and 5 reads entry 2.
int32_t Index(int32_t k) {
    return k < 0 ? 0 : k > 2 ? 2 : k;
}

const TaskWork* Boss() {
    Task* t = GetNyru7BodyTask();
    return t != nullptr ? t->work : nullptr;
}

TaskWork* DirectorWork() {
    Task* d = GetNyru7Director();
    return d != nullptr ? d->work : nullptr;
}

// Advances and draws the ring where player 1 left the path; it does not follow him. The work's
// scale.x holds the animation frame, not a size, and userByte counts finished plays. At a third of
// a frame per call, one play takes about 48 calls.
void RingExec(Task* task) {
    TaskWork* w = task->work;
    w->scale.x += kRingFrameStep;
    if (w->scale.x > kRingLastFrame) {
        w->scale.x = 0.0f;
        if (++w->userByte >= kRingPlays) {
            DestroyTask(task);
            return;
        }
    }
    // Tested after the frame has advanced, so skipped draws don't slow the animation, and before
    // the push, so the matrix stack stays balanced.
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + hxCos(B().savedAngleY) * kRingAhead, w->position.y,
                w->position.z + hxSin(B().savedAngleY) * kRingAhead);
    hxRotateY(nullptr, -B().savedAngleY);
    hxRotateZ(nullptr, 0x8000);
    hxScale(nullptr, kRingScale, kRingScale, kRingScale);
    // Frames 19 to 34 of the breath list.
    SetTexList(GetNyru7Art()->breath);
    // The frame can reach 16 before it wraps, so it is capped at 15 to keep the texture index at
    // 34 or below.
    SetNyru7TreeTexture(GetNyru7Art()->ring,
                        kRingFirstTexture + uint32_t(std::min(w->scale.x, kRingLastFrame - 1.0f)));
    DrawObject(GetNyru7Art()->ring);
    hxPopMatrix1();
}

// Hands the camera, the player's control, the body and the director over to the ride. The caller
// has just found the path live, which requires a director.
void LaunchStart(Task* task) {
    TaskWork* d = DirectorWork();
    if (d == nullptr) return;
    const int32_t k = Index(B().arenaIndex);
    B().launchCamera = kLaunchCameras[k];
    CameraSetFuncLocked(Nyru7CameraLaunchFunc, 1, kLockedKind);
    DisablePlayerControl(0);
    BossRequestMode(kNyru7ModeLaunched);
    const PlayerWork* pw = GetPlayerWork(0);
    // The speed at entry is kept because LeavePath judges the launch by it, not by the speed at
    // the top.
    task->work->user1.f = pw != nullptr ? pw->localSpeed.x : 0.0f;
    PlaySEHeld(kRideSound, d, kRideSoundPriority, kRideSoundVolume);
    PlaySE(kStartSound, nullptr, 0, kStartSoundVolume);
    d->mode = kNyru7DirRide;
}

// Ends the ride. The held sound is stopped before any test, so it ends even if the director is
// gone or has already left the ride state; in those cases nothing else is changed.
void LeavePath(Task* task) {
    StopSE(kRideSound);
    TaskWork* d = DirectorWork();
    if (d == nullptr || d->mode != kNyru7DirRide) return;
    if (task->work->user1.f >= kNyru7LaunchSpeed) {
        ForcePlayerAction(0, kFlightAction);
        d->mode = kNyru7DirFly;
        return;
    }
    d->mode = kNyru7DirSlow;
    const int32_t k = Index(B().arenaIndex);
    if (Task* ring = CreateChildTask(kTaskFlagTaskWork, RingExec, GetNyru7Director())) {
        if (const TaskWork* p = PlayerTaskWorks[0]) ring->work->position = p->position;
    }
    if (const TaskWork* boss = Boss()) SetPlayerAngle(0, 0, boss->angle.y, 0);
    SetPlayerVelocity(0, kSlowVelocities[k].x, kSlowVelocities[k].y, kSlowVelocities[k].z);
    PlaySE(kSlowSound, nullptr, 0, kSlowSoundVolume);
}

// Shared body of the three path tasks. The live flag is refreshed on each call, including the
// first, which otherwise only advances the mode. Leaving the level or act 0 destroys the task.
void PathExec(Task* task, int32_t path) {
    TaskWork* w = task->work;
    if (Nyru7IsPathActive(kServes[path]) != 0)
        w->flags |= kLiveFlag;
    else
        w->flags = static_cast<uint16_t>(w->flags & ~kLiveFlag);
    if (w->mode == kNyru7PathFirst) {
        w->mode = kNyru7PathRun;
        return;
    }
    const GameStateWords& gs = GetGameState();
    if (gs.level != kNyru7Level || gs.act != 0) {
        DestroyTask(task);
        return;
    }
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const auto* record = static_cast<const PathRecord*>(w->user0.p);
    if ((w->userByte & 1) == 0) {
        if ((w->flags & kLiveFlag) == 0 || record == nullptr || record->count == 0) return;
        // Counts only live calls and pauses, without resetting, while the path is not live. The
        // call that reaches the limit goes straight on to the distance test.
        if (w->userWord < kNyru7PathLiveFrames) {
            ++w->userWord;
            if (w->userWord < kNyru7PathLiveFrames) return;
        }
        const VECTOR& first = record->points[0].position;
        const float dx = p->position.x - first.x, dy = p->position.y - first.y, dz = p->position.z - first.z;
        if (dx * dx + dy * dy + dz * dz >= kNyru7PathReachSq) return;
        ForcePlayerAction1(0, record);
        w->userByte |= 1;
        LaunchStart(task);
        return;
    }
    // Reaching height 600 detaches the player, which makes the next test end the ride in this same
    // call.
    if (p->position.y >= kLeaveHeight) p->flags = static_cast<uint16_t>(p->flags & ~kTaskWorkAttached);
    // A pending request still counts as riding; otherwise the ride could end before the forced
    // action has attached the player.
    if ((p->flags & kTaskWorkAttached) == 0 && (p->flags & kTaskWorkRequestPending) == 0) {
        w->userByte = static_cast<uint8_t>(w->userByte & ~1);
        LeavePath(task);
    }
}

void WriteCamera(const VECTOR& position, const VECTOR& target) {
    CamWork.position = position;
    CamWork.target = target;
}

} // namespace

// Takes an arena index, not a path number, and compares it unclamped. The ride state counts as
// active too, so a path stays live under its rider. A missing body doesn't close the path, but one
// that is rising, sinking or sunk does.
int32_t Nyru7IsPathActive(int32_t k) {
    const TaskWork* d = DirectorWork();
    const TaskWork* boss = Boss();
    if (d == nullptr || k != B().arenaIndex) return 0;
    if (d->mode != kNyru7DirFight && d->mode != kNyru7DirRide) return 0;
    if (boss != nullptr &&
        (boss->mode == kNyru7ModeRise || boss->mode == kNyru7ModeSink || boss->mode == kNyru7ModeSunk))
        return 0;
    return 1;
}

void Nyru7Path0Exec(Task* task) {
    PathExec(task, 0);
}
void Nyru7Path1Exec(Task* task) {
    PathExec(task, 1);
}
void Nyru7Path2Exec(Task* task) {
    PathExec(task, 2);
}

// Zero progress tells the move function to set itself up on its next call. The record is kept by
// pointer and must outlive the move.
void Nyru7CameraMoveTo(const Nyru7CameraRecord* record) {
    Nyru7CameraMove& c = B().camera;
    c.progress = 0.0f;
    c.record = record;
    CameraSetFuncLocked(Nyru7CameraMoveFunc, 0, kLockedKind);
    c.hold = 0;
}

void Nyru7CameraMoveFunc(CameraParam*) {
    Nyru7CameraMove& c = B().camera;
    const Nyru7CameraRecord* r = c.record;
    if (r == nullptr) return;
    // Runs at the start of a move and fixes the look point from the body's position then, so later
    // body movement doesn't shift it. For the first appear record, x changes by (213 - 811) / 360,
    // about -1.66 per call, and the look height by 440 / 360, about 1.22.
    if (c.progress == 0.0f) {
        c.done = 0;
        const TaskWork* boss = Boss();
        const VECTOR at = boss != nullptr ? boss->position : VECTOR{0.0f, 0.0f, 0.0f};
        c.lookAt = VECTOR{at.x, at.y + r->lookStart, at.z};
        c.step = 1.0f / r->frames;
        c.lookHeightStep = (r->lookEnd - r->lookStart) / r->frames;
        c.position = r->start;
        c.positionStep = VECTOR{(r->end.x - r->start.x) / r->frames, (r->end.y - r->start.y) / r->frames,
                                (r->end.z - r->start.z) / r->frames};
    }
    if (c.hold == 0) {
        c.progress += c.step;
        // Progress must pass 1, not just reach it, so a 60-frame move finishes on call 60 or 61
        // depending on float rounding. The finishing call adds no step, and later calls keep
        // writing the same view with done set.
        if (c.progress > 1.0f) {
            c.progress = 1.0f;
            c.done = 1;
        } else {
            c.lookAt.y += c.lookHeightStep;
            c.position = VECTOR{c.position.x + c.positionStep.x, c.position.y + c.positionStep.y,
                                c.position.z + c.positionStep.z};
        }
    }
    WriteCamera(c.position, c.lookAt);
}

// Keeps x and z at the arena's launch camera and takes the player's height, so the view stays
// level as he climbs.
void Nyru7CameraLaunchFunc(CameraParam*) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const VECTOR& at = B().launchCamera;
    WriteCamera(VECTOR{at.x, p->position.y, at.z}, p->position);
}

// Places the camera 30 units behind player 1 on the line from the boss, and 15 above him. Within
// 1200 units horizontally it looks 100 above the boss's position; farther out it uses the height
// set by the director.
void Nyru7CameraLockOn(CameraParam*) {
    const TaskWork* p = PlayerTaskWorks[0];
    const TaskWork* boss = Boss();
    if (p == nullptr || boss == nullptr) return;
    const float dx = boss->position.x - p->position.x, dz = boss->position.z - p->position.z;
    const float d2 = dx * dx + dz * dz;
    const VECTOR look{boss->position.x,
                      boss->position.y + (d2 <= kLockOnNearSq ? kLockOnLook : B().targetHeight),
                      boss->position.z};
    // Converts radians to 65536 units per turn. A boss straight along +z gives a quarter turn,
    // 16384, which puts the camera 30 units towards -z from the player.
    const int32_t a = static_cast<int32_t>(std::atan2(dz, dx) * 65536.0f / 6.283184f);
    WriteCamera(VECTOR{p->position.x - hxCos(a) * kLockOnBehind, p->position.y + kLockOnAbove,
                       p->position.z - hxSin(a) * kLockOnBehind},
                look);
}

void Nyru7CameraHook(CameraParam* param) {
    Nyru7CameraLockOn(param);
}

const Nyru7CameraRecord* Nyru7AppearCamera(int32_t index) {
    return &kAppear[Index(index)];
}
const Nyru7CameraRecord* Nyru7IntroCamera() {
    return &kIntro;
}
const Nyru7CameraRecord* Nyru7HitCameraA(int32_t index) {
    return &kHitA[Index(index)];
}
const Nyru7CameraRecord* Nyru7HitCameraB(int32_t index) {
    return &kHitB[Index(index)];
}
