/*
 * Runs a rocket launcher as a small state machine and hands each rocket over to its ride. The four
 * execs differ only in two choices passed to RunLauncher: relaunching or switch-driven, and aimed
 * or upright. The set-up fills the work records that Launch then copies into the new ride.
 * Launcher and ride talk through bits in the launcher's userByte: the ride sets
 * RocketLauncherTookOff, which lets an open launcher close, and the launcher sets
 * RocketLauncherGone, which ends a ride that has not been grabbed yet.
 */
#include "objects/rocketlauncher.h"

#include "collision/dynamicland.h"
#include "content/releaserocketart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "objects/gameutil.h"
#include "objects/rocketride.h"
#include "objects/switches.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kFrameStep = 0.05f;
constexpr float kUprightOffset = 4.0f;
constexpr int32_t kUprightTurn = 0x8000;
constexpr int32_t kUprightPitch = 0x4000;
constexpr float kUprightStartFrame = 2.0f;
constexpr uint8_t kSwitchIdMask = 0x0F;
constexpr int32_t kLaunchSound = 744;
constexpr int32_t kSoundVolume = 0;
constexpr float kViewRadius = 30.0f;
// A full turn is 65536 units, so a quarter turn comes to about 16384, or 0x4000.
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.283184f;

enum class Kind { kPlain, kSwitch };

// The launcher keeps its land entry in user0, its action in user1, its switch number in the second mode
// byte, and the squared target distance, the pitch and its frame in the fourth work record. The third is
// the moving-land record a player standing on the launcher reads: it stays 0 (the launcher never moves).
OBJECT* LandOf(const TaskWork* w) {
    return static_cast<OBJECT*>(w->user0.p);
}
ACTION* ActionOf(const TaskWork* w) {
    return static_cast<ACTION*>(w->user1.p);
}
float& Frame(Task* task) {
    return task->work4->words[2].f;
}
float& TargetDistanceSq(Task* task) {
    return task->work4->words[0].f;
}
int32_t& Pitch(Task* task) {
    return task->work4->words[1].i;
}

// Without a motion the count is 1: the opening then ends on its first step, as the last frame is
// 0, and the lift lasts 1 / 0.05 = 20 frames.
float FrameCount(const TaskWork* w) {
    const ACTION* a = ActionOf(w);
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 1.0f;
}

void RocketLauncherDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kViewRadius)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    DrawAction(ActionOf(w), Frame(task));
    hxPopMatrix1();
}

void RocketLauncherDestruct(Task* task) {
    OBJECT* land = LandOf(task->work);
    if (land == nullptr) return;
    // The entry has to leave the land list while it still exists, so removing comes before
    // freeing.
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user0.p = nullptr;
}

void InitRocketLauncher(Task* task) {
    TaskWork* w = task->work;
    ACTION* action = GetRocketLauncherAction();
    w->user1.p = action;
    task->display = RocketLauncherDisplay;
    task->destructor = RocketLauncherDestruct;
    w->mode = kLauncherReady;
    // The X angle carries the switch number and is read before it is cleared: 0x13 gives switch 3.
    w->subMode = static_cast<uint8_t>(w->angle.x & kSwitchIdMask);
    w->angle.x = 0;
    w->user0.p = AttachDynamicLand(task, action->object->model);
}

void InitRocketLauncherAimed(Task* task) {
    InitRocketLauncher(task);
    TaskWork* w = task->work;
    // The scale holds the target point here, not a size.
    const VECTOR d{w->scale.x - w->position.x, w->scale.y - w->position.y, w->scale.z - w->position.z};
    int32_t yaw = 0, pitch = 0;
    VectorToYawPitch(&d, &yaw, &pitch);
    w->angle.y = yaw;
    Pitch(task) = pitch;
    // Height is left out because the flight compares this with its own horizontal distance from
    // the start.
    TargetDistanceSq(task) = d.x * d.x + d.z * d.z;
}

void Launch(Task* task, bool upright) {
    TaskWork* w = task->work;
    w->mode = kLauncherOpening;
    Frame(task) = 0.0f;
    // A take-off bit still set here would close the launcher as soon as it is open.
    w->userByte &= static_cast<uint8_t>(~RocketLauncherTookOff);
    RocketLaunch launch;
    launch.upright = upright;
    launch.action = GetRocketAction(upright);
    launch.target = w->scale;
    // An 11-frame motion gives 11 / 0.05 = 220 lift frames, while the launcher itself is open
    // after about 200.
    launch.liftFrames = FrameCount(w) / kFrameStep;
    if (upright) {
        // The offset lies along the launcher's own X axis, so the yaw must be applied before it is
        // added to the position.
        MATRIX m;
        hxUnitMatrix(&m);
        hxRotateY(&m, w->angle.y);
        const VECTOR ahead{kUprightOffset, 0.0f, 0.0f};
        VECTOR turned;
        hxTransformVector(&m, &ahead, &turned);
        launch.position =
            VECTOR{w->position.x + turned.x, w->position.y + turned.y, w->position.z + turned.z};
        launch.frame = kUprightStartFrame;
        launch.yaw = w->angle.y + kUprightTurn;
        launch.pitch = kUprightPitch;
    } else {
        launch.position = w->position;
        launch.yaw = w->angle.y;
        launch.pitch = Pitch(task);
        launch.distanceSq = TargetDistanceSq(task);
    }
    CreateRocketRide(task, launch);
    PlaySE3D(kLaunchSound, w, 1, kSoundVolume, w->position.x, w->position.y, w->position.z);
}

void RunLauncher(Task* task, Kind kind, bool upright) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task)) {
        // The ride tests this bit in RocketRideExec and deletes itself.
        w->userByte |= RocketLauncherGone;
        return;
    }
    switch (w->mode) {
    case kLauncherSetUp:
        if (upright)
            InitRocketLauncher(task);
        else
            InitRocketLauncherAimed(task);
        if (kind == Kind::kPlain) Launch(task, upright);
        break;
    case kLauncherReady:
        if (kind == Kind::kPlain ? (w->userByte & RocketLauncherTookOff) != 0
                                 : GetSwitchState(w->subMode) != 0)
            Launch(task, upright);
        break;
    case kLauncherOpening:
        Frame(task) += kFrameStep;
        if (Frame(task) >= FrameCount(w) - 1.0f) {
            w->mode = kLauncherOpen;
            Frame(task) = FrameCount(w) - 1.0f;
        }
        break;
    case kLauncherOpen:
        // Stays open as long as the rocket waits; the ride sets the bit when its grip animation
        // has ended.
        if ((w->userByte & RocketLauncherTookOff) != 0) {
            w->mode = kLauncherClosing;
            Frame(task) = FrameCount(w) - 1.0f;
            w->userByte &= static_cast<uint8_t>(~RocketLauncherTookOff);
        }
        break;
    case kLauncherClosing:
        Frame(task) -= kFrameStep;
        if (Frame(task) < 0.0f) {
            if (kind == Kind::kPlain) {
                Launch(task, upright);
            } else {
                // The switch goes off before the mode changes, otherwise the ready case would
                // launch again on the next frame.
                SetSwitchState(w->subMode, 0);
                w->mode = kLauncherReady;
                Frame(task) = 0.0f;
            }
        }
        break;
    default:
        break;
    }
    SyncDynamicLand(w, LandOf(w));
    RocketLauncherDisplay(task);
}

} // namespace

void RocketLauncherHExec(Task* task) {
    RunLauncher(task, Kind::kPlain, false);
}
void RocketLauncherHSExec(Task* task) {
    RunLauncher(task, Kind::kSwitch, false);
}
void RocketLauncherVExec(Task* task) {
    RunLauncher(task, Kind::kPlain, true);
}
void RocketLauncherVSExec(Task* task) {
    RunLauncher(task, Kind::kSwitch, true);
}

// Results are signed and cut towards zero: (0, 0, 1) gives a yaw of about -16384, (1, 1, 0) a
// pitch of about 8192.
void VectorToYawPitch(const VECTOR* v, int32_t* yaw, int32_t* pitch) {
    *yaw = -static_cast<int32_t>(std::atan2(v->z, v->x) * kAngleUnitsPerRadian);
    *pitch =
        static_cast<int32_t>(std::atan2(v->y, std::sqrt(v->x * v->x + v->z * v->z)) * kAngleUnitsPerRadian);
}

// Reads the same word as Frame, and gives 0 when the launcher or its fourth record is absent.
float GetRocketLauncherFrame(const Task* launcher) {
    return launcher != nullptr && launcher->work4 != nullptr ? launcher->work4->words[2].f : 0.0f;
}
