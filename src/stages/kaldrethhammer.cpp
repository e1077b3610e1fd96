/*
 * Swings a hammer through a four-mode cycle and keeps its damaging head, its shadow and the impact
 * smoke in step with one swing angle, user0. HammerInit settles the scale and works out the impact
 * point before it creates the head child, which reads its parent's scale, position and angles. On
 * each frame in range HammerExec moves the angle, then runs the child so that the sphere takes the
 * new angle, then draws. It reaches the head's shape by searching its children for the head
 * routine.
 */
#include "stages/kaldrethhammer.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/kaldreth.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kRangeSq = 1000000.0f;
constexpr float kSwayLimit = 5.0f;
constexpr float kHeadRadius = 25.0f;
// Both offsets are in the unscaled arm frame. This one gives the impact point and the shadow; the
// next centres the collision sphere, 18 units higher on the head.
constexpr VECTOR kHeadOffset{0.0f, -50.0f, -104.0f};
constexpr VECTOR kSphereOffset{0.0f, -32.0f, -102.0f};
constexpr float kSmokeRadius = 15.0f;
constexpr int32_t kSmokePuffs = 16;
constexpr int32_t kCrashSound = 125;
constexpr uint32_t kHazardKind = 4;
constexpr uint8_t kSolidBits = 0x07;
constexpr uint8_t kAttackBits = 0x03, kAttackLevel2 = 0x02;
constexpr float kSmallScale = 0.3f;
constexpr float kDrawRadius = 100.0f;

const CollisionShape kHeadShape{0,           ShapeSphere, 119,  0x22, 0x400,    {0.0f, 0.0f, 0.0f},
                                kHeadRadius, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

float ScaleOf(const TaskWork* w) {
    return w->scale.x == 0.0f ? 1.0f : w->scale.x;
}

// A point given in the hammer's arm frame, in the world: turned by the swing about x (when asked) and
// by the hammer's y angle, then moved to its position.
VECTOR HammerPoint(const TaskWork* w, const VECTOR& local, bool swing) {
    // The turns come in the same order as in DrawHammer, so the sphere stays on the drawn arm.
    // There is no scale step here: the caller must pass a point already multiplied by the hammer's
    // scale.
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    if (swing) hxRotateX(&m, static_cast<int32_t>(w->user0.f));
    VECTOR out{};
    hxTransformPoint(&m, &local, &out);
    return out;
}

// Edits the head's shape in place and keeps the bits outside the two masks. Harmful turns push
// 0x77 into 0x70 with damage 0x22; harmless gives push 0x77 and damage 0x20. Without a head or a
// shape it does nothing, and the hammer goes on swinging.
void SetHeadHarmful(Task* hammer, bool harmful) {
    Task* head = GetHammerHead(hammer);
    CollisionShape* s = head != nullptr ? GetCollisionShape(head->work, 0) : nullptr;
    if (s == nullptr) return;
    if (harmful) {
        s->push = static_cast<uint8_t>(s->push & ~kSolidBits);
        s->damage = static_cast<uint8_t>((s->damage & ~kAttackBits) | kAttackLevel2);
    } else {
        s->push = static_cast<uint8_t>(s->push | kSolidBits);
        s->damage = static_cast<uint8_t>(s->damage & ~kAttackBits);
    }
}

} // namespace

void HammerInit(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    w->mode = kHammerFalling;
    w->user0.f = kHammerRaised;
    w->user1.f = 0.0f;
    if (w->scale.x == 0.0f) w->scale.x = 1.0f;
    const float scale = w->scale.x;
    // Only this copy is capped: an acceleration of 8 gives a term of 5, while the speed still
    // grows by 8 a frame. With 0 both parts of the fall stay 0 and the hammer hangs.
    m->words[5].f = std::fmin(w->scale.y, kSwayLimit);
    m->speed = {kHeadOffset.x * scale, kHeadOffset.y * scale, kHeadOffset.z * scale};
    // Taken without the swing, which is the pose at angle 0, so landing needs no further
    // transform. It is not worked out again, so it holds only while the position and the y angle
    // stay as placed.
    const VECTOR impact = HammerPoint(w, m->speed, false);
    m->words[0].f = impact.x;
    m->words[1].f = impact.y;
    m->words[2].f = impact.z;
    m->words[3].f = kSmokeRadius * scale;
    m->words[4].f = scale;
    w->userByte = scale <= kSmallScale ? 8 : 16;
    CreateChildTask(kTaskFlagTaskWork, HammerHeadInit, task);
    task->display = DrawHammer;
    task->destructor = FreeChildTasksStub;
    task->exec = HammerExec;
}

void HammerExec(Task* task) {
    // Out of range the cycle stands still: the mode, the counter, the head's registration and the
    // draw are all skipped.
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    float& angle = w->user0.f;
    float& speed = w->user1.f;
    switch (w->mode) {
    case kHammerFalling: {
        speed += w->scale.y;
        const int32_t a = static_cast<int32_t>(angle);
        // The first term grows with the speed, the second is strongest while the arm is high. With
        // an acceleration of 10 the first frame at 11468 (63 degrees) takes off about 0.454 x 10 +
        // 0.891 x 5 = 9 units.
        angle -= hxCos(a) * speed + hxSin(a) * m->words[5].f;
        // An overshoot is clamped so that the arm stops exactly in the impact pose, and the speed
        // is cleared so that the next fall starts from rest.
        if (angle <= 0.0f) {
            angle = 0.0f;
            speed = 0.0f;
            w->mode = kHammerDown;
            w->userWord = 0;
            PlaySEFollow(kCrashSound, nullptr, 0, 64, 120, w);
            const VECTOR impact{m->words[0].f, m->words[1].f, m->words[2].f};
            HammerSmokeRing(kSmokePuffs, &impact, m->words[3].f, m->words[4].f);
            SetHeadHarmful(task, false);
        }
        break;
    }
    case kHammerDown:
        if (++w->userWord >= kHammerRestFrames) w->mode = kHammerRising;
        break;
    case kHammerRising:
        // A rise speed of 100 passes 11468 on the 115th frame and is clamped there; with 0 the
        // hammer stays down.
        angle += w->scale.z;
        if (angle > kHammerRaised) {
            angle = kHammerRaised;
            w->mode = kHammerUp;
            w->userWord = 0;
        }
        break;
    // The raised rest, kHammerUp. The head is still solid here, as it was on the way up; it turns
    // harmful on the 56th call, and the angle first drops on the call after.
    default:
        if (++w->userWord >= kHammerRestFrames) {
            w->mode = kHammerFalling;
            SetHeadHarmful(task, true);
        }
        break;
    }
    RunChildTasks(task);
    DrawHammer(task);
}

void DrawHammer(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kDrawRadius) == 0) return;
    const KaldrethArt& art = GetKaldrethArt();
    const float scale = ScaleOf(w);
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, scale, scale, scale);
    DrawModelClip(art.hammerBase, scale);
    const int32_t swing = static_cast<int32_t>(w->user0.f);
    // The base is already drawn at this point, so the swing turns only the arm.
    if (swing != 0) hxRotateX(nullptr, swing);
    DrawModelClip(art.hammerArm, scale);
    hxPopMatrix1();
    const VECTOR head = HammerPoint(w, task->motionWork->speed, true);
    ANGLE3 tilt{};
    // The lift of 0.1 keeps the shadow just above the surface it lies on.
    const float ground = GetGroundHeight(head.x, head.y, head.z, &tilt) + 0.1f;
    if (ground >= head.y) return;
    // The shadow shrinks with height: 6 x scale at the ground, and at 100 units up 6 / (3 + 1) =
    // 1.5 x scale.
    const float s = scale * 6.0f / ((head.y - ground) * 0.03f + 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, head.x, ground, head.z);
    if (tilt.z != 0) hxRotateZ(nullptr, tilt.z);
    if (tilt.x != 0) hxRotateX(nullptr, tilt.x);
    hxScale(nullptr, s, 1.0f, s);
    LateDrawModelClip(art.hammerShadow, 0, s);
    hxPopMatrix1();
}

// Without a parent or a collision record the child removes itself. The shape starts harmful, to
// match the hammer's first mode, which is falling.
void HammerHeadInit(Task* task) {
    const TaskWork* hammer = task->parent != nullptr ? task->parent->work : nullptr;
    if (hammer == nullptr || CreateCollision(task, &kHeadShape, 1, kHazardKind) == 0) {
        DestroyTask(task);
        return;
    }
    CollisionShape* s = GetCollisionShape(task->work, 0);
    s->a = kHeadRadius * ScaleOf(hammer);
    s->push = static_cast<uint8_t>(s->push & ~kSolidBits);
    s->damage = static_cast<uint8_t>((s->damage & ~1) | kAttackLevel2);
    task->exec = HammerHeadExec;
    // Run at once, so the sphere is placed and registered in the set-up frame too.
    HammerHeadExec(task);
}

void HammerHeadExec(Task* task) {
    const TaskWork* hammer = task->parent != nullptr ? task->parent->work : nullptr;
    if (hammer == nullptr) return;
    const float scale = ScaleOf(hammer);
    const VECTOR local{kSphereOffset.x * scale, kSphereOffset.y * scale, kSphereOffset.z * scale};
    task->work->position = HammerPoint(hammer, local, true);
    task->work->angle = {0, 0, 0};
    RegisterCollision(task->work);
}

Task* GetHammerHead(Task* hammer) {
    // Both routines are tested, so a child that has not yet run its set-up is found as well.
    for (Task* c = hammer != nullptr ? hammer->child : nullptr; c != nullptr; c = c->next)
        if (c->exec == HammerHeadExec || c->exec == HammerHeadInit) return c;
    return nullptr;
}

void HammerSmokeRing(int32_t count, const VECTOR* centre, float radius, float size) {
    if (count <= 0 || centre == nullptr) return;
    for (int32_t i = 0; i < count; ++i) {
        // Multiplying before dividing spreads the puffs evenly for any count: with 16 they are
        // 4096 units (22.5 degrees) apart, and puff 4 sits at 90 degrees, straight along x. The
        // product fits 32 bits up to a count of 32768.
        const int32_t a = i * 0x10000 / count;
        const float s = hxSin(a), c = hxCos(a);
        const VECTOR at{centre->x + s * radius, centre->y, centre->z + c * radius};
        const VECTOR v{s * 2.0f * size, 0.25f * size, c * 2.0f * size};
        CreateSmoke(&at, &v, size);
    }
}
