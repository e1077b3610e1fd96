/*
 * Runs a claw crane as a chain of modes: a switch starts it, the claw drops, closes and lifts, and
 * with player 0 in its grip it travels out, lets go and returns home. ClawCraneExec draws first,
 * then either counts down the wait timer or lets Step advance the current mode by one step. The
 * drop, travel and claw angle live in the task's work areas, and the collision shapes, the drawing
 * and the held player's position are all derived from them. An empty claw skips the travel and
 * opens where it is.
 */
#include "stages/cobbrithcrane.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/cobbrith.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kSwitches[2] = {7, 8};
constexpr float kClawReach = 6.5f, kStepSpeed = 2.0f, kDropStep = 1.0f;
constexpr float kGroundLift = 4.0f, kGroundAbove = 0.1f;
constexpr int32_t kClawTurn = 0xE0, kFingerPhase = 0x1E0F;
constexpr float kFingerReach = 30.0f, kFingerDrop = 73.0f, kFingerX = -6.0f;
constexpr uint32_t kCollisionKind = 4, kFingerHolding = 0x10;
constexpr float kBroadRadius = 300.0f;
constexpr int32_t kActionHang = 12, kActionLetGo = 24;
constexpr int16_t kWaitStart = 100, kWaitShort = 20, kWaitLong = 40;
constexpr float kShadowScale = 4.0f, kShadowFade = 0.03f;

// The order matters: UpdateShapes and SetFingersHolding take shape 0 as the cable and shapes 1 and
// 2 as the two fingers.
const CollisionShape kShapes[3] = {
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 5.0f, 0.0f}, 3.0f, 80.0f, 0.0f, 0.0f, {}},
    {0, ShapeSphere, 0x77, 0, 0, {kFingerX, 0.0f, 0.0f}, 3.0f, 0.0f, 0.0f, 0.0f, {}},
    {0, ShapeSphere, 0x77, 0, 0, {kFingerX, 0.0f, 0.0f}, 3.0f, 0.0f, 0.0f, 0.0f, {}}};

// TaskWork: userByte the carrying flag, userWord the wait timer, user0 the claw drop, user1 the travel,
// scale the SET parameters. MotionWork: push the claw offset, speed x and z the travel velocity, words 0
// the switch, 1 the player's height offset, 2 the ground under the claw, 3 the claw angle, 4 the travel
// distance, 5 and 6 the home x and z.
struct Crane {
    // A Crane is passed by value, but its accessors return references into the task's own work, so
    // a change made through one copy is seen by the others.
    TaskWork* w;
    MotionWork* m;
    float& Drop() { return w->user0.f; }
    float& Travel() { return w->user1.f; }
    int32_t& Angle() { return m->words[3].i; }
};

VECTOR ClawPoint(Crane c) {
    return {c.w->position.x + c.m->push.x, c.w->position.y + c.m->push.y + c.Drop() - kCraneClawBelow,
            c.w->position.z + c.m->push.z};
}

void UpdateShapes(Crane c) {
    CollisionShape* cable = GetCollisionShape(c.w, 0);
    if (cable != nullptr) cable->offset.y = c.Drop() + 5.0f;
    // Both fingers share one point on an arc of radius 30, centred 73 below the drop, and mirror
    // it across z. The claw angle moves them along the arc.
    const float y = c.Drop() - (kFingerReach * hxSin(c.Angle() + kFingerPhase) + kFingerDrop);
    const float z = kFingerReach * hxCos(c.Angle() + kFingerPhase);
    for (int32_t i = 1; i <= 2; ++i)
        if (CollisionShape* f = GetCollisionShape(c.w, i)) {
            f->offset.y = y;
            f->offset.z = i == 1 ? z : -z;
        }
}

void SetFingersHolding(Crane c, bool holding) {
    for (int32_t i = 1; i <= 2; ++i)
        if (CollisionShape* f = GetCollisionShape(c.w, i)) {
            if (holding)
                f->flags |= kFingerHolding;
            else
                f->flags &= ~kFingerHolding;
        }
}

// Opens the claw by one step; true once it is open.
bool OpenClaw(Crane c) {
    // The angle is clamped at 0 so that steps of 224 can't overshoot: 300 goes to 76, then to
    // -148, which becomes 0 and ends the opening.
    c.Angle() -= kClawTurn;
    if (c.Angle() >= 1) return false;
    c.Angle() = 0;
    return true;
}

void Step(Crane c) {
    TaskWork* w = c.w;
    MotionWork* m = c.m;
    const float lowest = w->scale.y;
    switch (w->mode) {
    case kCraneIdle:
        // The switch is only read here, so if it is still on when the crane is idle again, another
        // run begins.
        if (GetSwitchState(m->words[0].i) != 0) {
            w->mode = kCraneLowering;
            w->userWord = kWaitShort;
            SetFingersHolding(c, false);
        }
        break;
    case kCraneLowering:
        c.Drop() -= kDropStep;
        if (c.Drop() <= lowest) {
            c.Drop() = lowest;
            w->userWord = kWaitLong;
            w->mode = kCraneClosing;
        }
        break;
    case kCraneClosing:
        c.Angle() += kClawTurn;
        if (c.Angle() > kCraneClawClosed - 1) {
            c.Angle() = kCraneClawClosed;
            const VECTOR at = ClawPoint(c);
            // Only player 0 is taken: the sphere test names the first player inside.
            if (IsPlayerInSphere(&at, kCraneGrabRadius) == 1 && PlayerTaskWorks[0] != nullptr) {
                ForcePlayerAction(0, kActionHang);
                // Keeps the player's height relative to the drop, so the grab causes no vertical
                // jump. With the crane at 100, a drop of -60 and the player at 10, the offset is
                // 10 - 40 = -30; lifted to drop 0, the player is at 70.
                m->words[1].f = PlayerTaskWorks[0]->position.y - (w->position.y + c.Drop());
                w->userByte = 1;
                w->mode = kCraneLifting;
                SetFingersHolding(c, true);
            } else {
                w->mode = kCraneLiftingEmpty;
            }
            w->userWord = kWaitShort;
        }
        break;
    case kCraneLifting:
    case kCraneLiftingEmpty:
        c.Drop() += kDropStep;
        if (c.Drop() >= 0.0f) {
            c.Drop() = 0.0f;
            if (w->mode == kCraneLifting) {
                c.Travel() = 0.0f;
                w->userWord = kWaitLong;
                w->mode = kCraneTravelOut;
            } else {
                w->mode = kCraneOpeningEmpty;
            }
        }
        break;
    case kCraneOpeningEmpty:
        if (OpenClaw(c)) {
            w->mode = kCraneIdle;
            w->userWord = kWaitShort;
        }
        break;
    case kCraneTravelOut:
        c.Travel() += kStepSpeed;
        if (c.Travel() < m->words[4].f) {
            w->position.x += m->speed.x;
            w->position.z += m->speed.z;
        } else {
            // The last step is replaced by the exact end point, so no step error is left. With
            // scale.x at -5 the travel counts 2, 4, 6: two moves of 2, then a snap to 5 behind
            // home.
            w->position.x = m->words[5].f + hxSin(w->angle.y) * w->scale.x;
            w->position.z = m->words[6].f + hxCos(w->angle.y) * w->scale.x;
            w->mode = kCraneRelease;
            w->userWord = kWaitLong;
        }
        break;
    case kCraneRelease:
        // Cleared inside Step, so ClawCraneExec already stops placing the player on this same
        // frame.
        w->userByte = 0;
        ForcePlayerAction(0, kActionLetGo);
        w->mode = kCraneOpening;
        SetFingersHolding(c, false);
        break;
    case kCraneOpening:
        if (OpenClaw(c)) {
            w->mode = kCraneTravelBack;
            w->userWord = kWaitShort;
        }
        break;
    case kCraneTravelBack:
        // Counts down from the overshot travel, not from the distance: 6 goes to 4, 2, 0, and at 0
        // the crane is set exactly on its stored home.
        c.Travel() -= kStepSpeed;
        if (c.Travel() > 0.0f) {
            w->position.x -= m->speed.x;
            w->position.z -= m->speed.z;
        } else {
            w->position.x = m->words[5].f;
            w->position.z = m->words[6].f;
            w->mode = kCraneRest;
        }
        break;
    case kCraneRest:
        w->userWord = kWaitLong;
        w->mode = kCraneIdle;
        break;
    default:
        break;
    }
    UpdateShapes(c);
}

} // namespace

void ClawCraneInit(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (m == nullptr) {
        FreeTask(task);
        return;
    }
    Crane c{w, m};
    c.Drop() = 0.0f;
    c.Travel() = 0.0f;
    w->userWord = kWaitStart;
    w->mode = kCraneIdle;
    w->userByte = 0;
    m->words[5].f = w->position.x;
    m->words[6].f = w->position.z;
    c.Angle() = 0;
    m->words[0].i = kSwitches[w->angle.x & 1];
    const int32_t a = w->angle.y;
    // This is the local point (-6.5, 0, 0) turned by the crane's y angle, kept in world axes so
    // that ClawPoint and the player's position need no further rotation.
    m->push = {-kClawReach * hxCos(a), 0.0f, kClawReach * hxSin(a)};
    // The sign of scale.x goes into the step and its size into the travel distance, so the travel
    // counter can run upwards from 0 for either direction.
    const float step = w->scale.x >= 0.0f ? kStepSpeed : -kStepSpeed;
    m->speed = {step * hxSin(a), 0.0f, step * hxCos(a)};
    m->words[4].f = w->scale.x < 0.0f ? -w->scale.x : w->scale.x;
    // The probe starts 4 above the claw's lowest point at home. It is taken once, and the 0.1
    // keeps the shadow from lying in the same plane as the ground.
    m->words[2].f =
        GetGroundHeight(w->position.x + m->push.x, w->position.y + w->scale.y - kCraneClawBelow + kGroundLift,
                        w->position.z + m->push.z, nullptr) +
        kGroundAbove;
    CreateCollision(task, kShapes, 3, kCollisionKind);
    SetCollisionRadius(w->collision, kBroadRadius);
    UpdateShapes(c);
    task->exec = ClawCraneExec;
    task->display = ClawCraneDisplay;
}

void ClawCraneExec(Task* task) {
    TaskWork* w = task->work;
    Crane c{w, task->motionWork};
    ClawCraneDisplay(task);
    // A wait set together with a new mode delays that mode's first step: 20 means 20 frames
    // without Step. Nothing on the crane moves meanwhile, so the held player isn't placed again
    // either, but the collision is still registered.
    if (w->userWord != 0) {
        --w->userWord;
    } else {
        Step(c);
        if (w->userByte == 1)
            SetPlayerPosition(0, w->position.x + c.m->push.x, w->position.y + c.m->words[1].f + c.Drop(),
                              w->position.z + c.m->push.z);
    }
    RegisterCollision(w);
}

void ClawCraneDisplay(Task* task) {
    TaskWork* w = task->work;
    const CobbrithArt& art = GetCobbrithArt();
    if (DrawsSkipped() || task->motionWork == nullptr) return;
    Crane c{w, task->motionWork};
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.craneRoot, 1.0f);
    // The root stays up at the crane's position; the head and both claw halves inherit this drop.
    hxTranslate(nullptr, 0.0f, c.Drop(), 0.0f);
    DrawObjectClip(art.craneHead, 1.0f);
    for (int32_t i = 0; i < 2; ++i) {
        const OBJECT* half = art.craneHalves[i];
        hxPushCurrentMatrix();
        hxTranslate(nullptr, half->pos.x, half->pos.y, half->pos.z);
        hxRotateX(nullptr, i == 0 ? -c.Angle() : c.Angle());
        DrawObjectClip(half, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    // The claw's shadow on the ground under it, smaller the higher the claw hangs.
    const float ground = c.m->words[2].f;
    // With the claw point on the ground the scale is 4; 100 above it is 4 / (100 * 0.03 + 1) = 1.
    // Higher up the shadow goes on shrinking, but the value passed to the clipped draw stays at 1.
    const float s =
        kShadowScale / ((w->position.y + c.Drop() - kCraneClawBelow - ground) * kShadowFade + 1.0f);
    const VECTOR at = ClawPoint(c);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, ground, at.z);
    hxScale(nullptr, s, 1.0f, s);
    LateDrawObjectClipBias(art.craneShadow, std::max(1.0f, s));
    hxPopMatrix1();
}
