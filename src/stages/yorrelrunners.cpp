/*
 * Runs a rope bridge that collapses when struck, icicles that player 0 can grab, and runners that
 * follow paths alongside the player. A starter task waits for player 0 to sink past one height and
 * then another, creating a group of runners each time. The first group leaves a trail of puffs,
 * while the second drops chunks in turn, timed by a shared counter that runner 5 alone advances. A
 * chunk falls to the ground height measured when it was dropped, then becomes an impact with a
 * burst and a short-lived collision. Most tasks change state by replacing their exec callback or
 * stepping a mode field.
 */
#include "stages/yorrelrunners.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/landray.h"
#include "content/bridgeart.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "enemies/hangingbridge.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <cmath>

// Set to 1 by RunnerPathTag and then stepped through 1 to 15. A runner drops a chunk on the passes
// where this equals the number in its row.
int32_t RunnerCounter = 0;

namespace {

constexpr uint32_t kKindObject = 4;
constexpr float kTurnScale = 65536.0f / 6.283184f;

constexpr CollisionShape kBridgeShape{0,      ShapeSphere, 0x70, 0x20, ShapeDamageable, {100.0f, 0.0f, 0.0f},
                                      100.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr float kBridgeRadius = 500.0f;
constexpr int32_t kSoundBridge = 210;

constexpr float kGripRangeSq = 160010.0f;
constexpr CollisionShape kGripShapes[4] = {
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -4.0f, 0.0f}, 3.0f, 4.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, -16.0f, 0.0f}, 0.8f, 8.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 0.0f, 0.0f}, 0.1f, 1.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x70, 0, 0x2400, {0.0f, -15.0f, 0.0f}, 10.0f, 7.0f, 0.0f, 0.0f, {0, 0, 0}}};
// Index into kGripShapes of the one shape whose player hits are considered for a grab.
constexpr int32_t kGripShape = 3;
constexpr int32_t kGripCharacter = kCharacterTorvo;
constexpr int16_t kGripHoldFrames = 5;
constexpr float kGripNear = 1.0f, kGripAway = 0.5f;

constexpr int32_t kRunnerLevel = 3;
// Start and end are distances along the path, and extraSpeed is added to the player's own speed.
// Number 0 means a trail puff on each step; any other number is the counter value at which a chunk
// drops.
struct RunnerRow {
    float start, end;
    float extraSpeed;
    int32_t number;
};
// The row index is also the path index. The nonzero numbers all differ, so no two runners drop a
// chunk at the same counter value.
constexpr RunnerRow kRunners[kYorrelRunnerPaths] = {
    {0.0f, 12896.0f, 8.0f, 0},    {0.0f, 13602.0f, 8.0f, 0},   {400.0f, 12926.0f, 8.0f, 0},
    {400.0f, 13281.0f, 8.0f, 0},  {300.0f, 13059.0f, 8.0f, 0}, {850.0f, 14147.0f, 5.0f, 2},
    {550.0f, 13790.0f, 5.0f, 6},  {0.0f, 13420.0f, 5.0f, 9},   {0.0f, 13151.0f, 5.0f, 12},
    {1100.0f, 14575.0f, 5.0f, 15}};
constexpr int32_t kFirstB = 5;
constexpr float kPassedBy = 200.0f;
constexpr int32_t kCounterCycle = 15;
constexpr float kRayDown = 200.0f, kChunkBelow = 20.0f, kChunkFall = 10.0f;
constexpr int32_t kSoundChunkDrop = 232, kSoundChunkLand = 233, kSoundRumble = 234;
constexpr int32_t kDropVolume = 64, kLandVolume = 96, kRumbleVolume = 64;
constexpr int32_t kRumbleFrames = 2, kRumbleFramesB1 = 3;
constexpr int32_t kChunkLife = 40;
constexpr CollisionShape kChunkShape{0,     ShapeSphere, 0x10, 0x26, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                     20.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr int32_t kEffectLevel = 6;
constexpr float kBurstStep = 0.25f, kBurstEnd = 9.0f, kBurstScale = 5.0f;
constexpr int32_t kBurstMode = 40;
constexpr VECTOR kTrailOffset{3.0f, 5.0f, 2.0f};
constexpr float kTrailScale = 0.3f, kTrailFast = 0.2f, kTrailSlow = 0.1f, kTrailMid = 4.0f, kTrailEnd = 7.0f;
constexpr int32_t kTrailMode = 35;
enum : uint8_t { kEffectStart = 0, kEffectRunning = 1, kEffectDone = 3 };

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

float PlayerForwardSpeed() {
    const PlayerWork* pw = PlayerWorks[0];
    return pw != nullptr ? pw->localSpeed.x : 0.0f;
}

// Turns a sprite to face the viewer; callers add their own roll about z afterwards, which then
// stays in the plane of the screen.
void FaceCamera() {
    if (CameraTaskWork == nullptr) return;
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxRotateX(nullptr, CameraTaskWork->angle.x);
}

void ImpactBurstCreate(const VECTOR& at) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, ImpactBurstExec);
    if (t == nullptr) return;
    t->work->position = at;
    // A random roll keeps repeated bursts from looking alike.
    t->work->angle.z = static_cast<int32_t>(65536.0f * Random01());
    t->work->user0.f = 0.0f;
    t->display = ImpactBurstExec;
}

void TrailPuffCreate(const VECTOR& at) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, TrailPuffExec);
    if (t == nullptr) return;
    t->work->position = at;
    t->work->angle.z = static_cast<int32_t>(65536.0f * Random01());
}

// Places the runner at its current distance, works out its heading, and then leaves either a puff
// or, when its turn comes, a chunk.
void RunnerStep(Task* task, const RunnerRow& row, const PathRecord* path) {
    TaskWork* w = task->work;
    PathSample sample;
    // The clamp matters because a row's end may lie beyond the path: on a path of length 13000 a
    // distance of 13050 samples the last point.
    sample.distance = std::fmax(0.0f, std::fmin(w->user0.f, path->total));
    if (GetPathPointAtDistance(path, &sample) == 0) return;
    w->position = sample.position;
    w->angle.x = sample.angleX;
    w->angle.z = sample.angleZ;
    MATRIX m;
    hxUnitMatrix(&m);
    // Undoes the path's slope before measuring the heading, because RunnerDisplay applies the z
    // and x tilts before y. After that, a direction along +z gives 0 and one along +x a quarter
    // turn.
    hxRotateX(&m, -sample.angleX);
    hxRotateZ(&m, -sample.angleZ);
    VECTOR d{};
    hxTransformVector(&m, &sample.direction, &d);
    w->angle.y = static_cast<int32_t>(std::atan2(d.x, d.z) * kTurnScale);
    if (row.number == 0) {
        TrailPuffCreate(w->position);
        return;
    }
    if (RunnerCounter != row.number) return;
    LandRayQuery ray{};
    ray.length = kRayDown;
    ray.origin = w->position;
    ray.direction = {0.0f, -1.0f, 0.0f};
    // With no land within 200 below there is no height to fall to, so this turn passes without a
    // chunk.
    if (RayCastLand(&ray) == 0) return;
    Task* chunk = CreateTask(kTaskFlagTaskWork, kRunnerLevel, FallingChunkExec);
    if (chunk == nullptr) return;
    // The chunk starts 20 under the runner. If the land is closer than that, it lands on its first
    // pass.
    chunk->work->position = {w->position.x, w->position.y - kChunkBelow, w->position.z};
    chunk->work->user0.f = ray.point.y;
    chunk->work->angle.y = w->angle.y;
    chunk->display = FallingChunkDisplay;
    PlaySE3D(kSoundChunkDrop, task, 0, kDropVolume, w->position.x, w->position.y, w->position.z);
}

void CreateRunners(int32_t first) {
    for (int32_t i = first; i < first + kRunnersPerGroup; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, kRunnerLevel, RunnerExec);
        // A failed task costs only that one runner; the others are still created.
        if (t == nullptr) continue;
        t->work->value = static_cast<uint32_t>(i);
        t->work->user0.f = kRunners[i].start;
        t->display = RunnerDisplay;
    }
}

} // namespace

void RopeBridgeLoad(Task* task) {
    TaskWork* w = task->work;
    w->user1.p = const_cast<BridgeDesc*>(GetYorrelRopeBridgeDesc());
    if (CreateCollision(task, &kBridgeShape, 1, kKindObject) != 0)
        SetCollisionRadius(w->collision, kBridgeRadius);
    InitSegmentedLandObject(task);
    // Success is read from the exec that the initialiser installs; RopeBridgeExec then takes its
    // place and calls the segmented-land functions itself.
    if (task->exec != SegmentedLandObjectExec) return; // no room for the bridge: it goes
    w->subMode = kRopeBridgeWhole;
    w->value = 0;
    task->exec = RopeBridgeExec;
}

void RopeBridgeExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->subMode) {
    case kRopeBridgeWhole:
        SegmentedLandObjectExecA(task);
        // Collision is registered only in this state, so a bridge that is down takes no further
        // strikes until it is whole again.
        if (GetHitWorkKind3(w) != nullptr) {
            w->subMode = kRopeBridgeStruck;
            PlaySE(kSoundBridge, nullptr, 0, 0);
            task->display = DisplaySegmentedLandObjectB;
        }
        ResetHitIterator();
        if (w->collision != nullptr) RegisterCollision(w);
        break;
    case kRopeBridgeStruck:
        // This state lasts a single pass, so the collapse is started exactly once for each strike.
        CollapseSegmentedLandObject(task);
        SegmentedLandObjectExecB(task);
        w->subMode = kRopeBridgeBroken;
        break;
    default:
        SegmentedLandObjectExecB(task);
        if (++w->value >= kRopeBridgeRecover) {
            w->subMode = kRopeBridgeWhole;
            w->value = 0;
        }
        break;
    }
}

void IcicleGripLoad(Task* task) {
    CreateCollision(task, kGripShapes, 4, kKindObject);
    task->exec = IcicleGripExec;
    task->display = IcicleGripDisplay;
}

void IcicleGripExec(Task* task) {
    if (CheckRangeOutDist(task, kGripRangeSq) != 0) return;
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    const MotionWork* pm = PlayerMotionWorks[0];
    const PlayerWork* pw = PlayerWorks[0];
    TaskWork* partner = GetHitPlayerWorkByShape(w, kGripShape);
    ResetHitIterator();
    if (partner != nullptr && partner == p && pm != nullptr && pw != nullptr &&
        GetPlayerCharacter(0) == kGripCharacter) {
        const VECTOR d{p->position.x - w->position.x, p->position.y - w->position.y,
                       p->position.z - w->position.z};
        const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Reaching the icicle on the way up doesn't grab it at once: the player must be falling or
        // have held the jump for more than 5 frames.
        const bool falling = pm->speed.y < 0.0f || pw->jumpHoldCount > kGripHoldFrames;
        // Speed along the line from the grip to the player, positive when they part. A player 2
        // below and falling at 0.4 gives 0.4 and is caught; at 3 the grab needs a distance under
        // 1. A player falling toward it from above gives a negative value and passes.
        const float away = l > 0.0f ? (pm->speed.x * d.x + pm->speed.y * d.y + pm->speed.z * d.z) / l : 0.0f;
        if (falling && (l < kGripNear || away < kGripAway)) {
            PlayerGrabBar(0, task);
            // The offset is negated so that the player turns to face the icicle.
            const int32_t heading = static_cast<int32_t>(std::atan2(-d.x, -d.z) * kTurnScale);
            SetPlayerAngle(0, w->angle.x, heading, w->angle.z);
        }
    }
    // While the player holds this icicle its collision isn't registered, so it can't be grabbed
    // again.
    if (w->collision != nullptr && (pw == nullptr || pw->heldObject != task)) {
        RegisterCollision(w);
        w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionHitNow);
    }
    IcicleGripDisplay(task);
}

void IcicleGripDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectPolySortedClip(GetYorrelMechanismArt().gripIcicle, 0, 1.0f);
    hxPopMatrix1();
}

void RunnerPathTag(Task* task) {
    // Restarting at 1 gives each run the same order of drops, whatever an earlier one left behind.
    RunnerCounter = 1;
    task->exec = RunnerStarterA;
    task->destructor = nullptr;
}

void RunnerStarterA(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || p->position.y >= kRunnerStartA) return;
    CreateRunners(0);
    // Swapping the exec makes sure the first group is created only once.
    task->exec = RunnerStarterB;
}

void RunnerStarterB(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || p->position.y >= kRunnerStartB) return;
    CreateRunners(kFirstB);
    // The runners are tasks of their own, so the starter can go as soon as the second group
    // exists.
    DestroyTask(task);
}

void RunnerExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t index = static_cast<int32_t>(w->value);
    const PathRecord* path = GetYorrelRunnerPath(index);
    if (path == nullptr) {
        DestroyTask(task);
        return;
    }
    const RunnerRow& row = kRunners[index];
    // This pass only sets the position, so that the distance test below never compares a place the
    // runner hasn't been put at yet.
    if (w->mode == kTaskSetUp) { // the first frame places it on its path
        PathSample sample;
        sample.distance = std::fmin(row.start, path->total);
        if (GetPathPointAtDistance(path, &sample) != 0) w->position = sample.position;
        w->mode = kTaskRunning;
        return;
    }
    const TaskWork* p = PlayerTaskWorks[0];
    // Only the second group is dropped early, once player 0 is more than 200 farther along z.
    const bool passed = index >= kFirstB && p != nullptr && w->position.z + kPassedBy < p->position.z;
    if (w->user0.f > row.end || passed) {
        DestroyTask(task);
        return;
    }
    // Steps before the drop test, and 15 wraps to 1. From the starting value 1, runner 5 sees 2 on
    // its first step, which is its own number.
    if (index == kFirstB) RunnerCounter = RunnerCounter % kCounterCycle + 1;
    RunnerStep(task, row, path);
    PlaySE3DTimed(kSoundRumble, task, 1, kRumbleVolume, index == kFirstB ? kRumbleFramesB1 : kRumbleFrames,
                  w->position.x, w->position.y, w->position.z);
    RunnerDisplay(task);
    // Moves by the player's forward speed plus the row's extra, so runners gain on the player at
    // any pace: 6 + 5 gives 11 a pass.
    w->user0.f += PlayerForwardSpeed() + row.extraSpeed;
}

void RunnerDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    LateDrawModel(GetYorrelMechanismArt().runner, 4);
    hxPopMatrix1();
}

void FallingChunkExec(Task* task) {
    TaskWork* w = task->work;
    if (w->position.y > w->user0.f) {
        FallingChunkDisplay(task);
        // Falls in steps of 10 and may stop just under the ground: from 80 with land at 45 it
        // passes 50 and lands at 40.
        w->position.y -= kChunkFall;
        return;
    }
    PlaySE3D(kSoundChunkLand, task, 0, kLandVolume, w->position.x, w->position.y, w->position.z);
    ImpactBurstCreate(w->position);
    StartVibration(0, 0);
    w->userWord = kChunkLife;
    CreateCollision(task, &kChunkShape, 1, kKindObject);
    // From here the task is only an invisible collision sphere; with no display callback the chunk
    // disappears behind the burst.
    task->exec = ImpactExec;
    task->display = nullptr;
}

void FallingChunkDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(GetYorrelMechanismArt().chunk, 1.0f);
    hxPopMatrix1();
}

void ImpactExec(Task* task) {
    TaskWork* w = task->work;
    // The count is tested before it drops, so the shape is registered for 40 passes and the task
    // goes on the next.
    if (w->userWord-- <= 0) {
        DestroyTask(task);
        return;
    }
    if (w->collision != nullptr) RegisterCollision(w);
}

void ImpactBurstExec(Task* task) {
    TaskWork* w = task->work;
    // The same function serves as exec and display, and only the exec call may advance the
    // animation. Otherwise a redraw would speed it up.
    const bool asExec = RunningExecTask() == task;
    if (asExec) {
        if (IsGamePaused() == 0) w->user0.f += kBurstStep;
        // At 0.25 a step the burst ends on the 36th; the whole part of the value picks frames 0 to
        // 8.
        if (w->user0.f >= kBurstEnd) {
            DestroyTask(task);
            return;
        }
    }
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    FaceCamera();
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, kBurstScale, kBurstScale, kBurstScale);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // Fog is suspended only around the sprite and restored at once, so later draws keep it.
    SuspendFog();
    LateDrawSprite3D(GetYorrelMechanismArt().burst, static_cast<int32_t>(w->user0.f), kBurstMode, 0);
    RestoreFog();
    hxPopMatrix1();
}

void TrailPuffExec(Task* task) {
    TaskWork* w = task->work;
    const bool asExec = RunningExecTask() == task;
    if (asExec) {
        switch (w->mode) {
        case kEffectStart:
            w->user0.f = 0.0f;
            // The display callback is installed on the first run, so the puff can't be drawn
            // before its frame value is set.
            task->display = TrailPuffExec;
            w->mode = kEffectRunning;
            break;
        case kEffectRunning:
            // Runs at 0.2 up to 4 and at 0.1 up to 7, about 20 and then 30 passes, so the later
            // frames linger.
            w->user0.f += w->user0.f < kTrailMid ? kTrailFast : kTrailSlow;
            if (w->user0.f >= kTrailEnd) w->mode = kEffectDone;
            break;
        default:
            DestroyTask(task);
            return;
        }
    }
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + kTrailOffset.x, w->position.y + kTrailOffset.y,
                w->position.z + kTrailOffset.z);
    FaceCamera();
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, kTrailScale, kTrailScale, kTrailScale);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SuspendFog();
    LateDrawSprite3D(GetYorrelMechanismArt().trailPuff, static_cast<int32_t>(w->user0.f), kTrailMode, 0);
    RestoreFog();
    // Puts back the blend pair that ImpactBurstExec also uses, so the puff's own setting doesn't
    // carry over to later draws.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
}

int32_t CountRunners() {
    int32_t n = 0;
    // Falling chunks share this task level, so runners are told apart by their exec callback.
    for (const Task* t = FirstTaskOfLevel(kRunnerLevel); t != nullptr; t = t->next)
        n += t->exec == RunnerExec ? 1 : 0;
    return n;
}
