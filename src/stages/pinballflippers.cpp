/*
 * Swings the flippers from pad input, throws or slows the ball they touch, and drives the table's
 * camera. In each frame a flipper draws itself, works out its new swing, strikes the ball while
 * the old swing is still stored, then stores the new one, moves the blade's collision shape and
 * registers it. The camera task keeps two poses in its third record, the current one and the one
 * it eases toward, and follows PinballState.cameraPreset. SetPinballCameraPose overwrites the
 * current pose from outside, finding the task through g_tableCamera.
 */
#include "stages/pinballflippers.h"

#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <algorithm>
#include <cmath>

uint8_t PinballTriggerHeld = 0;
uint8_t PinballTriggerPressed = 0;

// Each row is the eye's x, y, z and then the target's, the same order as the poses in the camera's
// third record, so a row is copied over as it stands.
const float PinballCameraPresets[kPinballCameraPresets][6] = {
    {9.0f, 120.0f, 204.0f, 9.0f, -33.0f, 26.0f},        {9.0f, 90.0f, 90.0f, 9.0f, 0.0f, 80.0f},
    {66.77f, 59.01f, -70.68f, 74.97f, 59.01f, -89.06f}, {-23.83f, 61.49f, -114.99f, -24.1f, 61.48f, -134.85f},
    {50.41f, 18.05f, 22.02f, 96.47f, 3.09f, -4.4f},     {60.12f, 14.49f, -36.45f, 97.61f, 2.2f, -6.18f},
    {84.93f, 7.82f, 27.52f, 97.61f, 2.2f, -6.18f},      {-104.0f, 56.0f, 150.0f, -95.0f, 64.0f, 110.0f},
    {124.0f, 56.0f, 150.0f, 115.0f, 64.0f, 110.0f},
};

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr uint16_t kTriggerPressed = 129;
constexpr uint32_t kBothFlippersButton = 0x4;
constexpr int32_t kSortedFlags = 4;
constexpr float kTurnRadians = 6.283184f;
constexpr float kImpulseFactor = 8.3f;
constexpr float kTangentLimit = 1.0f, kTangentDamp = 0.81f;
constexpr float kDampMinDistance = 1.0f, kDampMinSpeed = 0.05f, kDampSpeed = 0.6f, kDampFactor = 0.9f;
constexpr float kBladeCentre = 14.0f;
constexpr int32_t kCameraMode = 62;
constexpr float kCameraEase = 0.125f;
constexpr uint8_t kNoPresetSeen = 0xFF;
constexpr uint8_t kEaseBit = 0x80, kPresetMask = 0x7F;

// Swing steps by the current |swing|.
struct StepBand {
    int32_t upTo;
    int32_t step;
};
// Used for both directions, so a flipper starts fast and slows near the top, and falls slowly at
// first. At Power 1 a stroke from rest passes 0xC00, 0x1800 and 0x2000, unless kFlipperTop stops
// it earlier.
constexpr StepBand kSteps[] = {{0x1000, 0xC00}, {0x2000, 0x800}, {0x2C00, 0x400}};
constexpr int32_t kTopStep = 0x100;

// Shape 0 the blade (its centre and turn follow the swing), shape 1 the pivot.
const CollisionShape kFlipperShapes[2] = {
    {0, ShapeBox, 0x77, 0, 0x2000, {kBladeCentre, 0.0f, 0.0f}, 18.0f, 15.0f, 3.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0x2000, {0.0f, 0.0f, 0.0f}, 3.5f, 15.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// Flipper work: swing in user0, rest angle in user1, SET parameter 1 in scale x.
bool IsRight(const TaskWork* w) {
    return (w->flags & FlipperRightSide) != 0;
}
int32_t Swing(const TaskWork* w) {
    return w->user0.i;
}
int32_t RestAngle(const TaskWork* w) {
    return w->user1.i;
}
// A parameter of 0 means strength 1. The result scales both the swing step and the impulse on the
// ball.
float Power(const TaskWork* w) {
    return w->scale.x + 1.0f;
}

// v turned about z by the SET z angle, then x by the SET x angle, then y by `y`.
VECTOR Turn(const TaskWork* w, int32_t y, VECTOR v) {
    // The same z, x, y order as in FlipperDisplay and FlipperUpdateShape; changing one alone would
    // make the strike disagree with the blade that is drawn or collided with.
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, w->angle.z);
    hxRotateX(&m, w->angle.x);
    hxRotateY(&m, y);
    VECTOR out{};
    hxTransformVector(&m, &v, &out);
    return out;
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(const VECTOR& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Len(const VECTOR& a) {
    return std::sqrt(Dot(a, a));
}

// The unit direction from the pivot to the ball's position one frame ago ((0, 0, 0) when they meet).
VECTOR BallDirection(const TaskWork* w) {
    // The start value is the ball's current position or, without a ball, the pivot, which leads to
    // the zero direction.
    VECTOR before = PlayerTaskWorks[0] != nullptr ? PlayerTaskWorks[0]->position : w->position;
    GetPlayerHistory(0, 1, &before, nullptr);
    VECTOR d = Sub(before, w->position);
    const float l = Len(d);
    return l > 0.0f ? Scale(d, 1.0f / l) : VECTOR{0.0f, 0.0f, 0.0f};
}

// The angle between the blade and the ball's direction, in 16-bit units.
int32_t FlipperBallAngle(const TaskWork* w, const VECTOR& d) {
    const VECTOR blade =
        Turn(w, w->angle.y + Swing(w) + RestAngle(w), {IsRight(w) ? -1.0f : 1.0f, 0.0f, 0.0f});
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number. A
    // zero direction gives a product of 0 and so a quarter turn.
    const float c = std::clamp(Dot(blade, d), -1.0f, 1.0f);
    return static_cast<int32_t>(std::acos(c) * 65536.0f / kTurnRadians);
}

// N turned toward the ball's side of the blade.
VECTOR FlipperBallSide(const TaskWork* w, const VECTOR& d, VECTOR n) {
    const VECTOR f =
        Turn(w, w->angle.y + Swing(w) + RestAngle(w), {IsRight(w) ? -0.966f : 0.966f, 0.0f, 0.259f});
    // The y part of the cross product f x d; its sign tells the side, and zero leaves n as it is.
    const float crossY = f.z * d.x - f.x * d.z;
    return crossY < 0.0f ? Scale(n, -1.0f) : n;
}

// The stroke's response on the ball touching the blade; `delta` is this frame's swing change (the stored
// swing is still the old one).
void FlipperStrikeBall(const TaskWork* w, int32_t delta) {
    const TaskWork* ball = PlayerTaskWorks[0];
    const MotionWork* motion = PlayerMotionWorks[0];
    if (ball == nullptr || motion == nullptr) return;
    const bool right = IsRight(w);
    const VECTOR d = BallDirection(w);
    const int32_t a = FlipperBallAngle(w, d);
    // The normal is taken halfway through this frame's swing, but never turned further than the
    // angle to the ball: with delta 0xC00 and a = 0x200, h is 0x200 and not 0x600.
    const int32_t h = std::clamp(delta / 2, -a, a);
    VECTOR n = Turn(w, w->angle.y + Swing(w) + h + RestAngle(w), {0.0f, 0.0f, right ? 1.0f : -1.0f});
    n = FlipperBallSide(w, d, n);
    const float dist = Len(Sub(ball->position, w->position));
    // The right flipper rises with a negative delta, so the sign is turned to make a rising stroke
    // positive on both sides.
    const float s = right ? -hxSin(delta) : hxSin(delta);
    // s * |s| squares the sine but keeps its sign, so a falling blade gives a negative impulse. At
    // Power 1 and distance 20, a delta of 0xC00 (16.9 degrees) has sine 0.29 and gives about 0.084
    // * 20 * 8.3 = 14. A still blade gives 0.
    const float k = Power(w) * dist * s * std::fabs(s) * kImpulseFactor;
    const VECTOR j = Scale(n, k);
    const VECTOR v = motion->speed;
    const VECTOR vn = Scale(n, Dot(v, n));
    VECTOR vt = Sub(v, vn);
    VECTOR vn2 = vn;
    if (Dot(vn, j) >= 0.0f) {
        // The ball already moves the way of the push, so the faster of the two wins and the speeds
        // are not added: 5 against a push of 3 stays 5.
        if (Len(j) > Len(vn)) vn2 = j;
    } else if (Dot(n, j) >= 0.0f) {
        // The ball runs into the blade, so half its incoming speed is added to the push: -4 along
        // n with a push of 6 gives 6 + 2 = 8.
        vn2 = Sub(j, Scale(vn, 0.5f));
    } else {
        vn2 = j;
    }
    // Speed along the blade passes unchanged up to 1; above that it is cut to 0.81 of its value.
    if (Len(vt) > kTangentLimit) vt = Scale(vt, kTangentDamp);
    const VECTOR out = Add(vt, vn2);
    SetPlayerVelocity(0, out.x, out.y, out.z);
}

// A ball on a fully raised flipper loses a tenth of its speed.
void FlipperRaisedDamp(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    const TaskWork* ball = PlayerTaskWorks[0];
    const MotionWork* motion = PlayerMotionWorks[0];
    if (c == nullptr || ball == nullptr || motion == nullptr) return;
    if ((c->flags & CollisionHitNow) == 0 || c->lastPartner == nullptr || c->lastPartner->kind != 0) return;
    if (Len(Sub(ball->position, w->position)) < kDampMinDistance) return;
    const float speed = Len(motion->speed);
    // The loss repeats each frame of contact until the speed is 0.6 or less: 1.0 becomes 0.9,
    // 0.81, 0.73, 0.66 and 0.59 if nothing else changes it, and then stays.
    if (speed < kDampMinSpeed || (w->flags & FlipperRaised) == 0 || speed <= kDampSpeed) return;
    const VECTOR v = Scale(motion->speed, kDampFactor);
    SetPlayerVelocity(0, v.x, v.y, v.z);
}

void FlipperUpdateShape(TaskWork* w) {
    if (w->collision == nullptr) return;
    CollisionShape& blade = w->collision->shapes[0];
    // The box is centred 14 units out from the pivot, so its offset must be turned along with its
    // rotation; changing only one would detach the blade from the pivot.
    const int32_t turn = RestAngle(w) + Swing(w);
    blade.rot.y = turn;
    MATRIX m;
    hxUnitMatrix(&m);
    hxRotateZ(&m, w->angle.z);
    hxRotateX(&m, w->angle.x);
    hxRotateY(&m, turn);
    const VECTOR c{kBladeCentre, 0.0f, 0.0f};
    hxTransformVector(&m, &c, &blade.offset);
}

bool Pressed(bool right) {
    const PadRecord& pad = PlayerPads[0];
    const uint16_t trigger = right ? pad.shoulderLevel2 : pad.shoulderLevel1;
    // Each trigger moves its own flipper, while the button moves both.
    return trigger >= kTriggerPressed || (pad.held & kBothFlippersButton) != 0;
}

int32_t StepFor(int32_t swing) {
    const int32_t a = std::abs(swing);
    for (const StepBand& b : kSteps)
        if (a <= b.upTo) return b.step;
    return kTopStep;
}

void FlipperDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    MODEL* model = GetPinballArt().flippers[IsRight(w) ? PinballRight : PinballLeft];
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y + Swing(w));
    DrawModelSortedClip(model, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void FlipperExec(Task* task) {
    TaskWork* w = task->work;
    // Drawn before the update, so the picture shows the swing stored by the previous frame.
    FlipperDisplay(task);
    const bool right = IsRight(w);
    // The right flipper swings through negative angles; multiplying by sign lets one set of limits
    // serve both sides.
    const int32_t sign = right ? -1 : 1;
    const int32_t old = Swing(w);
    const int32_t speed = static_cast<int32_t>(float(StepFor(old)) * Power(w));
    int32_t swing = old + (Pressed(right) ? sign * speed : -sign * speed);
    // The test is strict, so a swing that lands exactly on kFlipperTop is marked raised only in
    // the next frame, if still pressed. Held there, each step overshoots and is cut back, which
    // keeps the flag set.
    if (sign * swing > kFlipperTop) {
        swing = sign * kFlipperTop;
        w->flags |= FlipperRaised;
    } else {
        w->flags &= static_cast<uint16_t>(~FlipperRaised);
        if (sign * swing < 0) swing = 0;
    }
    // True only for the first step away from rest, so holding the trigger does not repeat the
    // sound.
    if (swing == sign * speed && old == 0) PlaySE(kFlipperStrokeSound, task, 0, 0);
    // Must come before the new swing is stored: the strike reads the old swing from the work and
    // gets the change as its argument.
    if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0)
        FlipperStrikeBall(w, swing - old);
    w->user0.i = swing;
    FlipperRaisedDamp(w);
    FlipperUpdateShape(w);
    if (w->collision != nullptr) RegisterCollision(w);
}

void EmptyDestructor(Task*) {}

void LoadFlipper(Task* task, bool right, bool variant) {
    TaskWork* w = task->work;
    CreateCollision(task, kFlipperShapes, 2, kCollisionKind);
    w->user0.i = 0;
    w->user1.i = right ? kFlipperRestRight : kFlipperRestLeft;
    w->flags |= right ? FlipperRightSide : FlipperLeftSide;
    if (variant) w->flags |= FlipperVariantX;
    // Places the blade for the rest angle before the first exec runs.
    FlipperUpdateShape(w);
    task->exec = FlipperExec;
    task->display = FlipperDisplay;
    task->destructor = EmptyDestructor;
}

// Camera work: the camera's current eye and target in the first block of the third record, the preset's
// in the second; the last preset seen in userByte.
float* CameraPose(Task* task) {
    // Points at six floats in a row: the eye's x, y, z, then the target's.
    return &task->work3->block[0].words[0].f;
}
float* PresetPose(Task* task) {
    return &task->work3->block[1].words[0].f;
}

void ApplyCameraPose(Task* task) {
    const float* c = CameraPose(task);
    const VECTOR eye{c[0], c[1], c[2]}, target{c[3], c[4], c[5]};
    CameraSetFixedSlots(&eye, &target);
}

// The table camera while it exists.
Task* g_tableCamera = nullptr;

void TableCameraDestroy(Task* task) {
    // Clears the pointer only if it is this task's, so a camera loaded since then keeps its place.
    if (g_tableCamera == task) g_tableCamera = nullptr;
}

void TableCameraExec(Task* task) {
    TaskWork* w = task->work;
    if (task->work3 != nullptr) {
        float* cam = CameraPose(task);
        float* preset = PresetPose(task);
        // A new preset is only copied as the goal in this frame; easing starts in the next, and
        // only with the ease bit set. Without that bit the current pose stays as it is.
        if (PinballState.cameraPreset != w->userByte) {
            w->userByte = PinballState.cameraPreset;
            // The low seven bits are the row; numbers past the table use its last row.
            const int32_t index = std::min<int32_t>(w->userByte & kPresetMask, kPinballCameraPresets - 1);
            std::copy(PinballCameraPresets[index], PinballCameraPresets[index] + 6, preset);
        } else if ((PinballState.cameraPreset & kEaseBit) != 0) {
            int32_t reached = 0;
            for (int32_t i = 0; i < 6; ++i) {
                const float d = (cam[i] - preset[i]) * kCameraEase;
                if (d == cam[0]) {
                    cam[i] = preset[i];
                    ++reached;
                } else {
                    // Takes off an eighth of the remaining gap: 80 becomes 70, then 61.25, so the
                    // camera slows as it gets near.
                    cam[i] -= d;
                }
            }
            if (reached == 6) {
                PinballState.cameraPreset &= static_cast<uint8_t>(~kEaseBit);
                w->userByte = PinballState.cameraPreset;
            }
        }
        ApplyCameraPose(task);
    }
    // Children run even when the task has no third record and no pose to apply.
    RunChildTasks(task);
}

} // namespace

void PinballReadTriggers() {
    const PadRecord& pad = PlayerPads[0];
    uint8_t bits = 0;
    if (pad.shoulderLevel1 >= kTriggerPressed) bits |= PinballTriggerLeft;
    if (pad.shoulderLevel2 >= kTriggerPressed) bits |= PinballTriggerRight;
    // Worked out against the previous bits before they are replaced. A trigger held over two calls
    // is pressed in the first only, so a second call in one frame would wipe the press.
    PinballTriggerPressed = static_cast<uint8_t>(bits & ~PinballTriggerHeld);
    PinballTriggerHeld = bits;
}

void LoadFlipperL(Task* task) {
    LoadFlipper(task, false, false);
}
void LoadFlipperLx(Task* task) {
    LoadFlipper(task, false, true);
}
void LoadFlipperR(Task* task) {
    LoadFlipper(task, true, false);
}
void LoadFlipperRx(Task* task) {
    LoadFlipper(task, true, true);
}

int32_t FlipperSwing(const Task* flipper) {
    return flipper != nullptr && flipper->work != nullptr ? Swing(flipper->work) : 0;
}

void LoadTableCamera(Task* task) {
    TaskWork* w = task->work;
    CameraSetMode(kCameraMode, 0);
    if (task->work3 != nullptr) {
        float* cam = CameraPose(task);
        // The SET scale is the starting eye and the SET position the starting target.
        cam[0] = w->scale.x;
        cam[1] = w->scale.y;
        cam[2] = w->scale.z;
        cam[3] = w->position.x;
        cam[4] = w->position.y;
        cam[5] = w->position.z;
        ApplyCameraPose(task);
    }
    // Differs from the preset set below as long as that is not 0xFF, so the first exec copies the
    // preset's row as its goal.
    w->userByte = kNoPresetSeen;
    PinballState.cameraPreset = kPinballTableView;
    task->exec = TableCameraExec;
    task->destructor = TableCameraDestroy;
    g_tableCamera = task;
}

void SetPinballCameraPose(const VECTOR& eye, const VECTOR& target) {
    if (g_tableCamera == nullptr || g_tableCamera->work3 == nullptr) return;
    float* c = CameraPose(g_tableCamera);
    // Only stores the pose; the camera task applies it in its next exec, after an easing step if
    // one is under way.
    c[0] = eye.x;
    c[1] = eye.y;
    c[2] = eye.z;
    c[3] = target.x;
    c[4] = target.y;
    c[5] = target.z;
}
