/*
 * Runs a lift on each side of the table as a state machine: the ball climbs a ramp, waits while
 * the flap tips, rides a return path and falls back to the table. Each frame the lift takes its
 * step first and then runs its children, so the jackpot sensor sees the mode just set. The sensor
 * reacts only during the fall. Both lifts share their jackpot bits, camera preset and stopper
 * flags through PinballState, while path, distance and speed stay in each lift's own work.
 */
#include "stages/pinballramps.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/pinballcontact.h"
#include "stages/pinballflippers.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr uint16_t kRight = 0x1; // lift work: "JdaiR"
constexpr int32_t kHoldAction = 13, kReleaseAction = 45;
constexpr float kClimbLoss = 0.05f;
// Here and in the other two-entry tables, index 0 is the left lift and 1 the right, as Side
// returns.
constexpr int32_t kRollBackAngle[2] = {0x4B9, 0xEEEF};
constexpr uint8_t kTopView[2] = {0x83, 0x82};
constexpr uint8_t kJackpotView[2] = {0x88, 0x87};
constexpr uint8_t kEaseBit = 0x80;
constexpr int32_t kFlapStep = -0x100, kFlapOpen = -0x4000, kFlapClose = 0x400;
constexpr float kRideDrop = 4.0f, kRideStep = 5.0f, kCameraTargetBack = 10.0f, kCameraEyeBack = 20.0f;
constexpr float kExitSpeed = 1.0f;
constexpr float kOrbitStart = 20.0f, kOrbit = 64.0f;
constexpr int32_t kOrbitStartAngle = 0x8000;
constexpr int32_t kOrbitAngle[2] = {0xC000, 0x4000};
constexpr float kFeltHeight = 35.0f;
constexpr uint32_t kArmsStopper[2] = {0x4u, 0x2u};
constexpr uint32_t kSymbol0 = 0x100000u;
constexpr uint32_t kJackpotBit[2] = {0x200u, 0x400u};
constexpr uint32_t kFountains = 0x1800u;
constexpr int32_t kJackpotRings = 150, kSensorRings = 20;
constexpr float kTurnRadians = 6.283184f;
constexpr int32_t kSortedFlags = 4;

const CollisionShape kGateBox{0,     ShapeBox, 0x70, 0,    0,        {0.0f, -61.5f, 15.0f},
                              10.0f, 20.0f,    0.1f, 0.0f, {0, 0, 0}};
const CollisionShape kSensorSphere{0,     ShapeSphere, 0,    0,    0,        {0.0f, 0.0f, 0.0f},
                                   10.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Lift work: the current path in user0, the distance along it in user1, the ride speed in scale x, the
// orbit radius in scale y and angle in userWord, the flap angle in angle x.
int32_t Side(const TaskWork* w) {
    return (w->flags & kRight) != 0 ? 1 : 0;
}
const PathRecord* CurrentPath(const TaskWork* w) {
    return static_cast<const PathRecord*>(w->user0.p);
}
// The cast drops const only to fit the work word; CurrentPath puts it back.
void SetPath(TaskWork* w, PinballPath which) {
    w->user0.p = const_cast<PathRecord*>(GetPinballPath(which));
}
float& Distance(TaskWork* w) {
    return w->user1.f;
}

// Clamping lets the camera ask for points 10 and 20 units behind the ball near the start, where
// both fall on the first point.
VECTOR PathPoint(const PathRecord* path, float d) {
    PathSample s;
    s.distance = std::clamp(d, 0.0f, path->total);
    GetPathPointAtDistance(path, &s);
    return s.position;
}

// Lets a path begin where the ball already is instead of at its start; without a ball it gives 0.
float NearestDistance(const PathRecord* path) {
    const TaskWork* ball = PlayerTaskWorks[0];
    float d = 0.0f;
    if (ball != nullptr) FindNearestPathPoint(path, &ball->position, nullptr, &d);
    return d;
}

void PlaceBall(const VECTOR& at) {
    SetPlayerPosition(0, at.x, at.y, at.z);
}

// Counts down in userByte and then gives the view back: a start value of 2 ends on the third run.
// It must be a child of the lift, whose view flag it clears so that the falling camera may take
// over again.
void JackpotViewEnd(Task* task) {
    TaskWork* w = task->work;
    if (w->userByte > 0) {
        --w->userByte;
        return;
    }
    TaskWork* lift = task->parent->work;
    PinballState.cameraPreset = kPinballTableView;
    PinballState.flags |= kArmsStopper[Side(lift)];
    lift->flags &= static_cast<uint16_t>(~kRampLiftJackpotView);
    DestroyTask(task);
}

void SensorExec(Task* task) {
    TaskWork* w = task->work;
    Task* liftTask = task->parent;
    TaskWork* lift = liftTask->work;
    if (static_cast<RampLiftMode>(lift->mode) != RampLiftMode::kFalling) {
        // Clearing the latch outside the fall lets the next fall count as a new contact.
        w->flags &= static_cast<uint16_t>(~kPinballContactLatch);
        return;
    }
    if (PinballNewContact(w)) {
        const int32_t side = Side(lift);
        if ((PinballState.flags & kSymbol0) != 0) {
            // Each side marks its own bit, so the jackpot takes a contact on both sides, in either
            // order. Two on the same side set the same bit again and earn only the normal payout.
            PinballState.flags |= kJackpotBit[side];
            const uint32_t both = kJackpotBit[0] | kJackpotBit[1];
            if ((PinballState.flags & both) == both) {
                // Both bits are cleared so the next jackpot needs both sides again. The contact
                // that completes the pair starts two payouts, 150 here and 20 below.
                PinballState.flags &= ~both;
                StartRingPayout(kJackpotRings);
                PinballState.cameraPreset = kJackpotView[side];
                PinballState.flags |= kFountains;
                // Stops Step from setting its own falling camera while the jackpot view is shown.
                lift->flags |= kRampLiftJackpotView;
                if (Task* t = CreateChildTask(kTaskFlagTaskWork, JackpotViewEnd, liftTask))
                    t->work->userByte = kRampJackpotFrames - 1;
            }
        }
        StartRingPayout(kSensorRings);
    }
    if (w->collision != nullptr) RegisterCollision(w);
}

void LiftDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushLumbrioTableMatrix(w);
    hxRotateX(nullptr, w->angle.x);
    DrawModelSortedClip(GetPinballArt().ramp, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

// Advances the lift by at most one mode a frame; a new mode's work starts on the next frame. The
// ball is held from the gate contact until a roll back or the end of the return path releases it.
void Step(Task* task) {
    TaskWork* w = task->work;
    const int32_t side = Side(w);
    const TaskWork* ball = PlayerTaskWorks[0];
    switch (static_cast<RampLiftMode>(w->mode)) {
    case RampLiftMode::kWaiting:
        if (PinballNewContact(w)) {
            // The speed is read before the hold action takes control of the ball, and it becomes
            // the climbing speed.
            w->scale.x = GetBallForwardSpeed();
            ForcePlayerAction(0, kHoldAction);
            SetPath(w, side == 0 ? PinballPath::kRampLeft : PinballPath::kRampRight);
            Distance(w) = NearestDistance(CurrentPath(w));
            w->mode = static_cast<uint8_t>(RampLiftMode::kClimbing);
        }
        break;
    case RampLiftMode::kClimbing: {
        const PathRecord* path = CurrentPath(w);
        PlaceBall(PathPoint(path, Distance(w)));
        // The speed drops before it is added. A start at 2.0 adds 1.95, 1.90 and so on, climbing
        // 39 units before it turns negative and the ball rolls back.
        w->scale.x -= kClimbLoss;
        Distance(w) += w->scale.x;
        if (Distance(w) <= 0.0f) {
            w->mode = static_cast<uint8_t>(RampLiftMode::kWaiting);
            ForcePlayerAction(0, kReleaseAction);
            // The speed is negative on the way down, so its sign is turned to give a forward kick.
            PinballKick(-w->scale.x, kRollBackAngle[side]);
        } else if (Distance(w) >= path->total) {
            PinballState.cameraPreset = kTopView[side];
            w->mode = static_cast<uint8_t>(RampLiftMode::kTipping);
        }
        break;
    }
    case RampLiftMode::kTipping:
        w->angle.x += kFlapStep;
        // From closed, 64 steps of 0x100 land exactly on -0x4000, which is not yet below it; the
        // 65th passes it and is clamped. The ball is not placed in this mode.
        if (w->angle.x < kFlapOpen) {
            w->angle.x = kFlapOpen;
            SetPath(w, side == 0 ? PinballPath::kReturnLeft : PinballPath::kReturnRight);
            Distance(w) = NearestDistance(CurrentPath(w));
            // Removes the top bit but keeps the view: 0x83 becomes 0x03.
            PinballState.cameraPreset &= static_cast<uint8_t>(~kEaseBit);
            w->mode = static_cast<uint8_t>(RampLiftMode::kRiding);
        }
        break;
    case RampLiftMode::kRiding: {
        const PathRecord* path = CurrentPath(w);
        VECTOR at = PathPoint(path, Distance(w));
        at.y -= kRideDrop;
        PlaceBall(at);
        SetPinballCameraPose(PathPoint(path, Distance(w) - kCameraEyeBack),
                             PathPoint(path, Distance(w) - kCameraTargetBack));
        Distance(w) += kRideStep;
        if (Distance(w) < path->total) {
            // Closes four times as fast as it opened: 16 frames from fully open, with the minimum
            // stopping it at 0.
            w->angle.x = std::min(w->angle.x + kFlapClose, 0);
        } else {
            ForcePlayerAction(0, kReleaseAction);
            PinballKick(kExitSpeed, 0);
            w->scale.y = kOrbitStart;
            w->userWord = static_cast<int16_t>(kOrbitStartAngle);
            w->mode = static_cast<uint8_t>(RampLiftMode::kFalling);
        }
        break;
    }
    case RampLiftMode::kFalling:
        w->scale.y = kOrbit;
        w->userWord = static_cast<int16_t>(kOrbitAngle[side]);
        if (ball == nullptr) break;
        if ((w->flags & kRampLiftJackpotView) == 0) {
            // The cast to unsigned undoes the signed storage. 0xC000 is 49152, three quarters of a
            // turn, so the left eye sits 64 units toward negative x; 0x4000 puts the right one 64
            // toward positive x.
            const float a = float(static_cast<uint16_t>(w->userWord)) * kTurnRadians / 65536.0f;
            const VECTOR eye{ball->position.x + std::sin(a) * w->scale.y, ball->position.y,
                             ball->position.z + std::cos(a) * w->scale.y};
            SetPinballCameraPose(eye, ball->position);
        }
        // The fall ends by height alone. Until then the gate is not polled, so no new climb can
        // start.
        if (ball->position.y < kFeltHeight) {
            w->mode = static_cast<uint8_t>(RampLiftMode::kWaiting);
            PinballState.cameraPreset = kPinballTableView;
            PinballState.flags |= kArmsStopper[side];
        }
        break;
    }
}

// The gate is registered in every mode, though only the waiting mode reads its contact.
void LiftExec(Task* task) {
    Step(task);
    RunChildTasks(task);
    LiftDisplay(task);
    if (task->work->collision != nullptr) RegisterCollision(task->work);
}

void LoadLift(Task* task, bool right) {
    TaskWork* w = task->work;
    if (right) w->flags |= kRight;
    w->mode = static_cast<uint8_t>(RampLiftMode::kWaiting);
    w->angle.x = 0;
    w->scale = {};
    SetPath(w, right ? PinballPath::kRampRight : PinballPath::kRampLeft);
    CreateCollision(task, &kGateBox, 1, kCollisionKind);
    // The sensor sits below the end of this side's return path, where the released ball drops. If
    // it can't be created, the lift still works but pays nothing.
    if (Task* sensor = CreateChildTask(kTaskFlagTaskWork, SensorExec, task)) {
        const VECTOR& end = right ? kReturnEndRight : kReturnEndLeft;
        sensor->work->position = {end.x, end.y - kJackpotDrop, end.z};
        sensor->work->mode = 0;
        CreateCollision(sensor, &kSensorSphere, 1, kCollisionKind);
    }
    task->exec = LiftExec;
    task->display = LiftDisplay;
}

} // namespace

void LoadRampLiftL(Task* task) {
    LoadLift(task, false);
}
void LoadRampLiftR(Task* task) {
    LoadLift(task, true);
}

RampLiftMode GetRampLiftMode(const Task* lift) {
    return static_cast<RampLiftMode>(lift->work->mode);
}
// Measured along whichever path is current, so it needs the mode to be understood: the ramp while
// climbing, the return path while riding.
float RampLiftDistance(const Task* lift) {
    return lift->work->user1.f;
}
// 0 is closed and -0x4000 fully open.
int32_t RampLiftFlap(const Task* lift) {
    return lift->work->angle.x;
}
// The exec test is needed because the jackpot view timer is a child of the lift too.
Task* RampLiftSensor(Task* lift) {
    for (Task* c = lift->child; c != nullptr; c = c->next)
        if (c->exec == SensorExec) return c;
    return nullptr;
}
