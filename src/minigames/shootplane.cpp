/*
 * Flies the player's plane along the act path, one step per logic frame. ShootPlaneExec first
 * settles the mode from damage, forced actions and the master's state, then runs that mode, and at
 * the end lets child tasks, collision and the player frame follow. The plane's place is the path
 * point plus an offset that the stick moves and the heading turns. Offset, bank, flash and motion
 * frame live in ShootState, so the display can rebuild the pose from there. The steering and
 * falling code needs a loaded path.
 */
#include "minigames/shooting.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/shootart.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "minigames/shootaim.h"
#include "minigames/shootcamera.h"
#include "minigames/shootgeom.h"
#include "minigames/shootstate.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "render/rendererstate.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kAct2Level = 37;
constexpr int16_t kInvulnerableFrames = 30;
// The bits dropped on a hit, 0x3900, include the forced action bit 0x1000, so a counted hit also
// cancels a pending forced action.
constexpr uint16_t kDamagedFlag = 0x0004, kDropOnHit = 0x3900, kHitMark = 0x8000;
constexpr uint16_t kStandingBit = 0x0020, kOnObjectBit = 0x0002;
constexpr uint16_t kForcedAction = 0x1000;
constexpr float kHitExplosion = 2.0f;
constexpr int32_t kHitSound = 720;
constexpr int32_t kEngineSound = 707, kTransferEngineSound = 708, kEngineVolume = -32, kEngineLife = 4;
constexpr int32_t kCrashVoiceAct1 = 490, kCrashVoiceAct2 = 529;
constexpr int16_t kCrashFrames = 120;
constexpr float kFallStep = 0.02f;
constexpr VECTOR kParkedAt{0.0f, 0.0f, -525.0f};
// Steering adds 192 after the relax step took 64, a net 128 per frame: held over, the bank reaches
// its limit on the 48th frame, and once released it needs 96 frames to level out.
constexpr int32_t kRollStep = 192, kRollLimit = 6144;
constexpr int32_t kRelaxX = 32, kRelaxY = 32, kRelaxZ = 64;
constexpr int32_t kCursorLevel = 6;
constexpr int16_t kBurstFrames = 8;
constexpr VECTOR kBurstOffsets[6] = {{-14.0f, 4.0f, 2.0f},  {14.0f, 4.0f, 2.0f},  {-10.0f, -4.0f, -4.0f},
                                     {10.0f, -4.0f, -4.0f}, {0.0f, 6.0f, -10.0f}, {0.0f, -2.0f, 12.0f}};

// Forced actions a plane honours in flight.
enum : uint8_t {
    kActionNone = 0,
    kActionHold = 12,
    kActionKeepA = 3,
    kActionKeepB = 4,
    kActionRelease = 24,
    kActionPark = 27
};

// One sphere of radius 20, kind 0, pushing kinds 0-2, taking damage; its damage byte is rewritten every
// frame.
const CollisionShape kPlaneShape = {0,     ShapeSphere, 7,    1,    ShapeDamageable, {0, 0, 0},
                                    20.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Moves toward zero without crossing it: with step 64, -100 becomes -36 and then 0.
int32_t Relax(int32_t angle, int32_t step) {
    if (angle > 0) return std::max(0, angle - step);
    if (angle < 0) return std::min(0, angle + step);
    return 0;
}

int32_t PlayerIndexOf(const TaskWork* w) {
    return static_cast<int32_t>(w->value & 0xFF);
}

// An index off either end falls back to point 0. The path itself is not checked, so it must exist.
int32_t PathIndex(int32_t i) {
    return i >= 0 && i < ShootState.pathLength ? i : 0;
}

int32_t MotionFrames(int32_t motion) {
    const ACTION* a = GetShootArt().plane[std::clamp(ShootState.modelSet, 0, kShootPlaneSets - 1)][motion];
    // A missing motion counts as one frame long, which keeps AdvanceMotion at frame 0.
    return a != nullptr && a->motion != nullptr ? static_cast<int32_t>(a->motion->frameCount) : 1;
}

void PlaneDestructor(Task* task) {
    if (task->work != nullptr) PlayerFree(PlayerIndexOf(task->work));
}

void BurstExec(Task* task) {
    TaskWork* w = task->work;
    if (++w->userWord > kBurstFrames) {
        DestroyTask(task);
        return;
    }
    // The position and angle are read from the parent every frame, so the six flashes stay fixed
    // to the plane as it moves.
    const Task* plane = task->parent;
    if (DrawsSkipped() || plane == nullptr || plane->work == nullptr) return;
    SetLevelTexList();
    for (const VECTOR& o : kBurstOffsets) {
        const VECTOR t = ShootTurn(o, plane->work->angle);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, plane->work->position.x + t.x, plane->work->position.y + t.y,
                    plane->work->position.z + t.z);
        // Grows with age, from 0.48 on the first frame to 1.04 on the eighth and last.
        const float s = 0.4f * (1.0f + static_cast<float>(w->userWord) * 0.2f);
        hxScale(nullptr, s, s, s);
        DrawObject(GetShootArt().burst);
        hxPopMatrix1();
    }
}

// Turns the offset by the heading in w->angle, so that angle has to be set for the current path
// point before the call.
void Place(TaskWork* w) {
    const VECTOR& p = ShootState.path[PathIndex(ShootState.pathFrame)];
    const VECTOR t = ShootTurn(ShootState.planeOffset, w->angle);
    w->position = {p.x + t.x, p.y + t.y, p.z + t.z};
}

void Steer(Task* task) {
    TaskWork* w = task->work;
    ShootStateRecord& s = ShootState;
    const VECTOR& p = s.path[PathIndex(s.pathFrame)];
    // The step along the path since the last frame; it has to be taken before prevPathPoint is
    // overwritten.
    w->scale = {p.x - s.prevPathPoint.x, p.y - s.prevPathPoint.y, p.z - s.prevPathPoint.z};
    s.prevPathPoint = p;
    ShootPathHeading(s.pathFrame, w, 0);
    Place(w);
    s.bank.x = Relax(s.bank.x, kRelaxX);
    s.bank.z = Relax(s.bank.z, kRelaxZ);
    s.bank.y = Relax(s.bank.y, kRelaxY);
    const PadRecord& pad = PlayerPads[0];
    // The low byte is read as signed, so 0xFF means -1. Times 256 and over 32768, a full -128
    // gives exactly one steerRate per frame.
    const float sx = static_cast<float>(static_cast<int8_t>(pad.stickX & 0xFF)) * 256.0f;
    const float sy = static_cast<float>(pad.stickY) * 256.0f;
    // Place has already run, so the stick's move reaches w->position on the next frame. The clamp
    // keeps the plane within its box around the path.
    s.planeOffset.x = std::clamp(s.planeOffset.x - sx * s.steerRate / 32768.0f, -s.limitX, s.limitX);
    s.planeOffset.y = std::clamp(s.planeOffset.y - sy * s.steerRate / 32768.0f, -s.limitY, s.limitY);
    if (sx < 0.0f) s.bank.z = std::max(s.bank.z - kRollStep, -kRollLimit);
    if (sx > 0.0f) s.bank.z = std::min(s.bank.z + kRollStep, kRollLimit);
    const float x = s.planeOffset.x;
    // Grows with the square of the distance from the middle: at the edge with a full bank of 6144
    // it is 3072, halfway out 768. The guard avoids a division by zero.
    s.cameraRoll =
        s.limitX > 0.0f
            ? static_cast<int32_t>(x * x / (s.limitX * s.limitX) * 0.5f * static_cast<float>(s.bank.z))
            : 0;
    // The exec has already read subMode this frame. Clearing it here makes one action give one
    // burst instead of one per frame.
    if (w->subMode != kActionNone) {
        if (Task* burst = CreateChildTask(kTaskFlagTaskWork, BurstExec, task)) burst->work->userWord = 0;
        w->subMode = kActionNone;
    }
    s.planeSpeed = std::sqrt(w->scale.x * w->scale.x + w->scale.y * w->scale.y + w->scale.z * w->scale.z);
}

void EngineSound(Task* task) {
    if (DrawsSkipped()) return;
    PlaySETimed(ShootState.modelSet == 2 ? kTransferEngineSound : kEngineSound, task, 1, kEngineVolume,
                kEngineLife);
}

void AdvanceMotion(int32_t motion) {
    ShootState.planeFrame += 1.0f;
    if (ShootState.planeFrame >= static_cast<float>(MotionFrames(motion))) ShootState.planeFrame = 0.0f;
}

void Damage(Task* task) {
    TaskWork* w = task->work;
    // This countdown serves two modes: the invulnerable time after a hit and the 120 frame wait of
    // a crash. While it runs, new damage is dropped.
    if (w->userWord > 0) {
        w->flags &= static_cast<uint16_t>(~kDamagedFlag);
        --w->userWord;
        return;
    }
    if ((w->flags & kDamagedFlag) == 0) {
        // The hit mark outlasts the invulnerable time and goes on the first frame after it without
        // damage.
        w->flags &= static_cast<uint16_t>(~kHitMark);
        return;
    }
    w->flags &= static_cast<uint16_t>(~(kDamagedFlag | kDropOnHit));
    w->flags |= kHitMark;
    w->userWord = kInvulnerableFrames;
    CreateExplosionSprite(&w->position, kHitExplosion);
    ShootState.hitPoints -= kShootHitLoss;
    StartVibrationEx(0, 7, 59, 6);
    if (ShootState.hitPoints <= 0.0f) {
        // The falling motion has to start at frame 0 and the drop from rest, since Fall takes the
        // motion's wrap to 0 as its end.
        ShootState.planeFrame = 0.0f;
        if (task->motionWork != nullptr) task->motionWork->speed.y = 0.0f;
        w->mode = kShootPlaneFalling;
    } else {
        w->mode = kShootPlaneHitBlink;
        PlaySE(kHitSound, task, 1, 0);
    }
}

void Start(Task* task) {
    TaskWork* w = task->work;
    ShootStateRecord& s = ShootState;
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    // Steering speed and limits follow the screen scale, so at twice the width the plane has twice
    // the room and crosses it in the same time.
    s.steerRate = 2.0f * sx;
    s.limitX = 50.0f * sx;
    s.limitY = 40.0f * sy;
    PlayerInit(PlayerIndexOf(w), task);
    CreateCollision(task, &kPlaneShape, 1, 0);
    task->display = ShootPlaneDisplay;
    task->destructor = PlaneDestructor;
    w->userWord = 0;
    s.planeOffset = {};
    s.bank = {};
    s.flashAlpha = 0.0f;
    s.burstLeft = 0;
    s.holdFrames = 0;
    s.planeFrame = 0.0f;
    // Without this the first step would be measured from whatever point was left there before.
    if (s.path != nullptr) s.prevPathPoint = s.path[PathIndex(s.pathFrame)];
    ShootClearLocks();
    CreateTask(kTaskFlagTaskWork, kCursorLevel, ShootCursorExec);
    w->mode = kShootPlaneFlight;
}

void Flight(Task* task) {
    // Drawn before steering, so the picture uses the path point and heading of the previous step.
    ShootPlaneDisplay(task);
    Steer(task);
    EngineSound(task);
    ShootFireLocked(task);
    ShootFirePress(task);
    AdvanceMotion(kShootMotionFlight);
}

// Falling and crashed: the path still carries the plane, the offset sinks ever faster.
void Fall(Task* task, int32_t motion) {
    TaskWork* w = task->work;
    ShootStateRecord& s = ShootState;
    ShootPlaneDisplay(task);
    const VECTOR& p = s.path[PathIndex(s.pathFrame)];
    // Drops from rest by 0.02 more each frame: after 100 frames the plane sinks 2 units per frame
    // and is 101 units lower. Without motion work, planeSpeed holds the fall speed instead.
    float& fall = task->motionWork != nullptr ? task->motionWork->speed.y : s.planeSpeed;
    fall -= kFallStep;
    w->scale = {p.x - s.prevPathPoint.x, fall, p.z - s.prevPathPoint.z};
    s.prevPathPoint = p;
    ShootPathHeading(s.pathFrame, w, 0);
    s.planeOffset.y += fall;
    Place(w);
    const float before = s.planeFrame;
    AdvanceMotion(motion);
    // A return to 0 from a nonzero frame means the falling motion has played through. The mode
    // change makes the crash camera and voice start once.
    if (motion == kShootMotionFalling && s.planeFrame == 0.0f && before != 0.0f) {
        ShootStartCrashCamera();
        w->userWord = kCrashFrames;
        PlayVoice(GetGameState().level == kAct2Level ? kCrashVoiceAct2 : kCrashVoiceAct1);
        w->mode = kShootPlaneCrashed;
    }
}

} // namespace

void ShootPathHeading(int32_t index, TaskWork* work, int32_t roll) {
    const ShootStateRecord& s = ShootState;
    if (s.path == nullptr || s.pathLength <= 0 || work == nullptr) return;
    if (index < 0 || index >= s.pathLength) index = 0;
    // Looks two points ahead. Near the end it looks at point 0 instead: with 100 points, index 98
    // already does so.
    int32_t next = index + 2;
    if (next >= s.pathLength) next = 0;
    const VECTOR d{s.path[next].x - s.path[index].x, s.path[next].y - s.path[index].y,
                   s.path[next].z - s.path[index].z};
    ShootAimAngles(d, &work->angle.x, &work->angle.y);
    work->angle.z = roll;
}

void ShootPlaneDisplay(Task* task) {
    if (DrawsSkipped() || task->work == nullptr) return;
    const TaskWork* w = task->work;
    const ShootStateRecord& s = ShootState;
    const int32_t motion = w->mode == kShootPlaneHitBlink                                ? kShootMotionHit
                           : w->mode == kShootPlaneFalling                               ? kShootMotionFalling
                           : w->mode == kShootPlaneCrashed || w->mode == kShootPlaneGone ? kShootMotionCrashed
                                                                                         : kShootMotionFlight;
    ACTION* action = GetShootArt().plane[std::clamp(s.modelSet, 0, kShootPlaneSets - 1)][motion];
    SuspendFog();
    hxPushCurrentMatrix();
    // Order matters: the offset is applied inside the heading, as in Place, and the bank comes
    // after it, so the plane rolls about itself and not about the path.
    hxTranslateV(nullptr, &s.prevPathPoint);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    hxTranslateV(nullptr, &s.planeOffset);
    hxRotateYXZ(nullptr, s.bank.x, s.bank.y, s.bank.z);
    SetMaterialARGB(s.flashAlpha, 0.0f, 0.0f, 0.0f);
    SetLevelTexList();
    SetupLighting(2);
    DrawActionSorted(action, s.planeFrame, 0);
    SetupLighting(0);
    ResetMaterialColor();
    hxPopMatrix1();
}

void ShootPlaneExec(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    if (w->mode == kShootPlaneStart) {
        Start(task);
    } else {
        if ((w->flags & kStandingBit) != 0 && task->motionWork != nullptr &&
            task->motionWork->speed.y <= 0.0f)
            w->flags |= kOnObjectBit;
        // Must come before the actions and the mode switch: a hit can cancel the action and
        // changes the mode that runs this same frame.
        Damage(task);
        // Parked is not in this test, so a release action does not free a parked plane; the
        // master's resume mode does.
        if ((w->mode == kShootPlaneFlight || w->mode == kShootPlaneHeld) && (w->flags & kForcedAction) != 0) {
            switch (w->subMode) {
            case kActionHold:
                w->mode = kShootPlaneHeld;
                break;
            case kActionRelease:
                w->mode = kShootPlaneFlight;
                break;
            case kActionPark:
                w->mode = kShootPlaneParked;
                break;
            default:
                break;
            }
        }
        if (ShootState.mode == kShootMasterEndingScene || ShootState.mode == kShootMasterTransferScene)
            w->mode = kShootPlaneParked;
        else if (ShootState.mode == kShootMasterResume && w->mode == kShootPlaneParked)
            w->mode = kShootPlaneFlight;
    }
    switch (w->mode) {
    case kShootPlaneHitBlink:
        // Flashes on every fourth count: 28, 24 and on down to 4. At 0 the flash is reset and
        // normal flight returns.
        ShootState.flashAlpha = (w->userWord & 3) != 0 ? 0.0f : -0.8f;
        if (w->userWord == 0) {
            ShootState.flashAlpha = 0.0f;
            w->mode = kShootPlaneFlight;
        }
        Flight(task);
        break;
    case kShootPlaneFlight:
        Flight(task);
        break;
    // Held still steers along the path but does not fire.
    case kShootPlaneHeld:
        ShootPlaneDisplay(task);
        Steer(task);
        EngineSound(task);
        AdvanceMotion(kShootMotionFlight);
        break;
    case kShootPlaneFalling:
        Fall(task, kShootMotionFalling);
        break;
    case kShootPlaneCrashed:
        Fall(task, kShootMotionCrashed);
        // Damage has been counting userWord down since the crash began. Leaving the mode at once
        // makes KillPlayer run a single time.
        if (w->mode == kShootPlaneCrashed && w->userWord <= 0) {
            KillPlayer(0);
            w->mode = kShootPlaneGone;
        }
        break;
    case kShootPlaneGone:
        ShootPlaneDisplay(task);
        break;
    case kShootPlaneParked:
        w->position = kParkedAt;
        // Skips the child tasks, collision and player frame below, so a parked plane cannot be
        // hit.
        return;
    default:
        break;
    }
    RunChildTasks(task);
    if (w->collision != nullptr && w->collision->shapeCount > 0) w->collision->shapes[0].damage = 1;
    RegisterCollision(w);
    PlayerFrameBegin(w, task->motionWork, PlayerWorks[PlayerIndexOf(w) & 7]);
}
