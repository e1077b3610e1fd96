/*
 * Moves two sliding grips that close around player 1, draw the player to the catapult's middle
 * line, swing the aim from side to side and launch on a button press. Positions are handled in the
 * catapult's own frame through ToLocal and ToWorld. On each run the exec handles the current mode
 * first, then turns the arm, advances the motion and draws, so a mode chosen in the switch already
 * steers the arm in that frame. The model tree is shared, so each catapult keeps its state in its
 * TaskWork and writes it into the tree before drawing.
 */
#include "stages/pompellcatapult.h"

#include "angleutil.h"
#include "collision/camerastate.h"
#include "content/pompellart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

constexpr float kRangeOut = 372100.0f;
constexpr float kSpeedBase = 6.0f;
constexpr float kNearDistance = 100.0f;
// The gap is twice the reach, so grips resting 9 to either side of the player are exactly the
// least distance apart.
constexpr float kGripEnd = 54.27f, kGripGap = 18.0f, kGripStep = 0.5f, kGripReach = 9.0f;
constexpr float kSlotX = 54.27f, kSlotZ = 21.08f, kSlotY = 50.0f;
constexpr float kCentreX = 41.5f, kCentreStep = 0.5f, kLiftKeep = 0.9f, kPullKeep = 0.75f, kPullDone = 0.5f;
// A full turn is 0x10000, so the aim limits are 45 degrees to either side, and the steps are about
// 1 degree while aiming and 2 on the way back.
constexpr int32_t kAimLeft = 0x2000, kAimRight = 0xE000, kAimStep = 182, kReturnStep = 364;
constexpr int32_t kBackward = 0x8000;
constexpr int32_t kActionGripped = 13, kActionControlBack = 24;
constexpr uint32_t kFireButtons = 0x2 | 0x4;
constexpr int32_t kStretchSound = 69, kLaunchSound = 68;
constexpr int32_t kLaunchFrames = 30;
constexpr int32_t kVibration = 4;

// The flag byte (TaskWork userByte): each grip's direction (set: toward -x) and the arm's swing.
enum : uint8_t { kSecondGripBack = 0x1, kFirstGripBack = 0x2, kSwingRight = 0x4 };

// Work words: the arm angle in user0, the motion frame in user1, the launch speed in scale x (the first
// parameter + 6, set up once), the first and second grip's x in scale y and z.
int32_t& Arm(TaskWork* w) {
    return w->user0.i;
}
float& Grip(TaskWork* w, int32_t n) {
    return n == 0 ? w->scale.y : w->scale.z;
}

// The camera adjust in force before aiming.
int32_t g_savedCameraAdjust = 0;

// Takes off the position, then undoes the turn about y; ToWorld is the exact reverse. With a
// quarter turn (sine 1, cosine 0) a world offset of (10, 0, 0) becomes (0, 0, 10).
VECTOR ToLocal(const TaskWork* w, const VECTOR& p) {
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    const float x = p.x - w->position.x, y = p.y - w->position.y, z = p.z - w->position.z;
    return {x * c - z * s, y, x * s + z * c};
}

VECTOR ToWorld(const TaskWork* w, const VECTOR& l) {
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    return {w->position.x + l.x * c + l.z * s, w->position.y + l.y, w->position.z - l.x * s + l.z * c};
}

float DistanceToPlayer1(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Infinity fails the idle mode's near test and passes the near mode's far test, so a missing
    // player sends the catapult to idle.
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return hxSignedSqrt(dx * dx + dy * dy + dz * dz);
}

// Adds half a turn to the arm and heading and wraps: 0x2000 + 0xC000 + 0x8000 = 0x16000, which
// becomes 0x6000.
int32_t Facing(const TaskWork* w) {
    return (Arm(const_cast<TaskWork*>(w)) + w->angle.y + kBackward) & 0xFFFF;
}

// Covers a quarter of the way per call, 10 toward 20 giving 12.5. The snap below 0.5 lets it
// arrive; the quarter steps alone would only come closer.
float Ease(float at, float to) {
    const float d = to - at;
    return std::fabs(d) < 0.5f ? to : at + d * 0.25f;
}

// Returns to the near mode, not idle, since the player has only just left the slot; the forced
// action ends the gripped one.
void ControlBack(TaskWork* w) {
    w->mode = kCatapultNear;
    ForcePlayerAction(0, kActionControlBack);
}

} // namespace

void ToggleCatapultGrips(TaskWork* w) {
    // Grips closer than 18 both turn round. Closing at 0.5 each, a gap of 18.54 becomes 17.54; the
    // next call flips both bits and the gap is 18.54 again. The bits must differ for this to part
    // them.
    if (std::fabs(Grip(w, 0) - Grip(w, 1)) < kGripGap) w->userByte ^= kSecondGripBack | kFirstGripBack;
    for (int32_t n = 0; n < 2; ++n) {
        const uint8_t bit = n == 0 ? kFirstGripBack : kSecondGripBack;
        float& g = Grip(w, n);
        g += (w->userByte & bit) != 0 ? -kGripStep : kGripStep;
        // At an end the grip is held on the limit and its bit is set to lead back inward.
        if (g <= -kGripEnd) {
            g = -kGripEnd;
            w->userByte &= static_cast<uint8_t>(~bit);
        } else if (g >= kGripEnd) {
            g = kGripEnd;
            w->userByte |= bit;
        }
    }
}

int32_t IsPlayerInCatapult(TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return 0;
    const VECTOR l = ToLocal(w, p->position);
    // Tests a box in the catapult's frame, so it turns with the catapult. Height counts both above
    // and below, and the edges are outside.
    return std::fabs(l.x) < kSlotX && std::fabs(l.z) < kSlotZ && std::fabs(l.y) < kSlotY ? 1 : 0;
}

void GripCatapultPlayer(TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const float b = ToLocal(w, p->position).x;
    float& first = Grip(w, 0);
    float& second = Grip(w, 1);
    second = Ease(second, b - kGripReach);
    first = Ease(first, b + kGripReach);
    // The grips keep their gap and may not cross; the end limits are the outer step of each clamp
    // and win over the gap. For a player at x 20 they settle at 11 and 29.
    second = std::fmax(std::fmin(second, first - kGripGap), -kGripEnd);
    first = std::fmin(std::fmax(first, second + kGripGap), kGripEnd);
}

void AimCatapultArm(TaskWork* w) {
    int32_t& arm = Arm(w);
    if (w->mode != kCatapultAiming) {
        arm = AdjustAngle(arm, 0, kReturnStep);
        return;
    }
    const int32_t target = (w->userByte & kSwingRight) != 0 ? kAimRight : kAimLeft;
    arm = AdjustAngle(arm, target, kAimStep);
    // On reaching one limit the target switches to the other, so the arm sweeps until the mode
    // changes.
    if (arm == target) w->userByte ^= kSwingRight;
}

void CentreCatapultPlayer(TaskWork* w) {
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    VECTOR l = ToLocal(w, p->position);
    // Sideways the player is moved only when beyond 41.5, so between those limits the place where
    // the player stepped in is kept.
    if (l.x > kCentreX) l.x -= kCentreStep;
    if (l.x < -kCentreX) l.x += kCentreStep;
    l.y = l.y > 0.0f ? l.y * kLiftKeep : 0.0f;
    // Keeps three quarters of the offset per frame: from 20 it falls below 0.5 after 13 frames, if
    // nothing else moves the player.
    l.z *= kPullKeep;
    if (std::fabs(l.z) < kPullDone) {
        l.z = 0.0f;
        // The test makes the save happen once, at the change to aiming. Aiming frames come through
        // here too and would overwrite the saved adjust with the aiming one.
        if (w->mode == kCatapultPulling) {
            w->mode = kCatapultAiming;
            g_savedCameraAdjust = CameraGetAdjust();
            CameraSetAdjust(kCatapultAimAdjust);
        }
    }
    const VECTOR at = ToWorld(w, l);
    SetPlayerPosition(0, at.x, at.y, at.z);
    PlaySE3DTimed(kStretchSound, w, 1, 0, 2, w->position.x, w->position.y, w->position.z);
    StartVibration(0, kVibration);
}

void CatapultExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeOut) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kCatapultSetup) {
        const ACTION* action = GetPompellCatapult();
        // Adds to the placed parameter, so it must run only once: a parameter of 2 gives a launch
        // speed of 8.
        w->scale.x += kSpeedBase;
        // The grips start in opposite directions, the second toward -x and the first toward +x, as
        // ToggleCatapultGrips needs.
        w->userByte = kSecondGripBack;
        Grip(w, 0) = action->object->child->pos.x;
        Grip(w, 1) = action->object->child->sibling->pos.x;
        Arm(w) = 0;
        w->user1.f = 0.0f;
        task->display = DrawCatapult;
        task->destructor = EmptyFunction;
        w->mode = kCatapultIdle;
    }
    const float frames = static_cast<float>(GetPompellCatapult()->motion->frameCount);
    switch (w->mode) {
    case kCatapultIdle:
        ToggleCatapultGrips(w);
        if (DistanceToPlayer1(w) < kNearDistance) w->mode = kCatapultNear;
        break;
    case kCatapultNear:
        GripCatapultPlayer(w);
        // Idle leaves below 100 and this mode leaves above it, so at exactly 100 neither changes.
        if (DistanceToPlayer1(w) > kNearDistance) {
            w->mode = kCatapultIdle;
        } else if (IsPlayerInCatapult(w) != 0) {
            w->mode = kCatapultPulling;
            ForcePlayerAction(0, kActionGripped);
            SetPlayerAngle(0, 0, Facing(w), 0);
        }
        break;
    case kCatapultPulling:
        GripCatapultPlayer(w);
        CentreCatapultPlayer(w);
        if (IsPlayerInCatapult(w) == 0) ControlBack(w);
        break;
    case kCatapultAiming:
        GripCatapultPlayer(w);
        CentreCatapultPlayer(w);
        if (IsPlayerInCatapult(w) == 0) {
            ControlBack(w);
        } else {
            // The arm turns after the switch, so the player faces the angle the arm reached on the
            // previous run.
            SetPlayerAngle(0, 0, Facing(w), 0);
            if ((PlayerPads[0].pressed & kFireButtons) != 0) {
                CameraSetAdjust(g_savedCameraAdjust);
                w->mode = kCatapultLaunching;
            }
        }
        break;
    case kCatapultLaunching:
        GripCatapultPlayer(w);
        // The launch call repeats while the player is still in the slot; the first frame outside
        // it returns the catapult to near.
        if (IsPlayerInCatapult(w) != 0) {
            const VECTOR speed{w->scale.x, 0.0f, 0.0f};
            const ANGLE3 angles{0, Facing(w), 0};
            LaunchPlayer(0, &speed, &angles, kLaunchFrames);
            PlaySE(kLaunchSound, w, 1, 0);
        } else {
            w->mode = kCatapultNear;
        }
        break;
    default:
        break;
    }
    AimCatapultArm(w);
    // The compare relies on the order of the mode values. In the earlier modes the motion frame
    // stays where it stopped.
    if (w->mode >= kCatapultPulling) {
        w->user1.f += 1.0f;
        if (w->user1.f >= frames) w->user1.f -= frames;
    }
    DrawCatapult(task);
}

void DrawCatapult(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    ACTION* action = GetPompellCatapult();
    // The shared tree takes this catapult's grips and aim for the draw.
    OBJECT* first = action->object->child;
    OBJECT* second = first->sibling;
    // Written on each draw, because another catapult may have left its own values in the tree.
    first->pos.x = Grip(w, 0);
    second->pos.x = Grip(w, 1);
    first->child->ang.y = Arm(w);
    second->child->ang.y = Arm(w);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawMotion(action->object, action->motion, w->user1.f);
    hxPopMatrix1();
}

int32_t GetCatapultArmAngle(const Task* task) {
    return task->work->user0.i;
}

float GetCatapultGrip(const Task* task, int32_t n) {
    return n == 0 ? task->work->scale.y : task->work->scale.z;
}
