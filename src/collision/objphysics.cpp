/*
 * Moves loose objects by one step at a time. An update applies ground friction or gravity, sweeps
 * the object against the land, registers it for collision and then clears its hit flags and push.
 * The small and large variants share SweepObjectOnLand and differ in sphere size, drag and when
 * they sweep. The on-ground flag links the steps: the sweep sets or clears it, and the next update
 * reads it to choose between friction and falling.
 */
#include "collision/objphysics.h"

#include <algorithm>
#include <cmath>

#include "angleutil.h"
#include "collision/collisionpass.h"
#include "collision/landsweep.h"
#include "lib3d/matrix.h"
#include "mainloop.h"
#include "task.h"

namespace {

struct PhysicsType {
    float weight;
    float value;
    uint16_t flags;
};

constexpr PhysicsType kTypes[4] = {
    {0.02f, 5.0f, 0x0240},
    {0.1f, 20.0f, 0x0640},
    {0.2f, 30.0f, 0x0640},
    {1.0f, 5.0f, 0x0840},
};

constexpr float kMaxFallSpeed = 6.0f;

// Ground friction: a tenth of the speed, and nothing once it is at most 1.
float GroundFriction(float v) {
    // A speed of 20 goes on at 2, while 8 would give 0.8 and so stops dead.
    v *= 0.1f;
    return std::fabs(v) <= 1.0f ? 0.0f : v;
}

VECTOR Turned(const TaskWork* work, float up) {
    VECTOR v{0.0f, up, 0.0f};
    RotateByTaskAngles(work, &v);
    return v;
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

bool StepsPending() {
    return GetFrameEndState().logicFramesDue > 0;
}

} // namespace

int32_t InitMoveObject(TaskWork* work, MotionWork* motion, int32_t type) {
    // A null motion block or a type outside 4 to 7 returns 0 with nothing written.
    if (!motion || type < 4 || type > 7) return 0;
    // Types start at 4, so type 5 takes row 1: weight 0.1, value 20 and flags 0x0640, which are
    // added to those already set.
    const PhysicsType& t = kTypes[type - 4];
    motion->weight = t.weight;
    motion->words[6].f = t.value;
    work->flags |= t.flags;
    work->id = static_cast<uint8_t>(type);
    return 1;
}

void RotateByTaskAngles(const TaskWork* work, VECTOR* v) {
    MATRIX identity;
    hxUnitMatrix(&identity);
    // The rotations work on a pushed identity matrix, so the result does not depend on the matrix
    // in use by the caller, which the pop brings back.
    hxPushMatrix(&identity);
    if (work->angle.z) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.x) hxRotateX(nullptr, work->angle.x);
    if (work->angle.y) hxRotateY(nullptr, work->angle.y);
    hxTransformVector(nullptr, v, v);
    hxPopMatrix1();
}

void ClearObjectHitFlags(TaskWork* work, MotionWork* motion) {
    work->flags &= static_cast<uint16_t>(~(kTaskWorkContact1 | kTaskWorkContact2 | kTaskWorkContact3));
    // Push lasts for one step: whatever is added after this point acts in the next sweep.
    if (motion) motion->push = {0.0f, 0.0f, 0.0f};
}

void RegisterCollisionAndClearHits(Task* task) {
    RegisterCollision(task->work);
    ClearObjectHitFlags(task->work, task->motionWork);
}

namespace {

// The land sweep of a loose object: a sphere `lift` above the object (turned with it) moved by speed and
// push. A hit (for floor-only objects: a floor) settles the object on the land with the land's angles;
// a floor-only object that met only a wall stops there (the small ones losing most of their speed);
// otherwise it moves by its speed and stands upright in the air.
struct ObjectSweep {
    float lift;
    float radius;
    bool wallBrakes;
};
constexpr ObjectSweep kSmallObjectSweep{0.0f, 2.5f, true};
constexpr ObjectSweep kLargeObjectSweep{4.9f, 5.0f, false};

void SweepObjectOnLand(TaskWork* w, MotionWork* m, const ObjectSweep& sweep) {
    VECTOR start = sweep.lift != 0.0f ? Add(w->position, Turned(w, sweep.lift)) : w->position;
    // Push takes part in the sweep only. When nothing is hit, the object moves on by its speed
    // alone.
    VECTOR move = Add(m->speed, m->push);
    ANGLE3 angles = w->angle;
    // The mask 2 is the land's water bit, so water entries are passed over. The sweep works on
    // copies, and the object changes only once the result has been judged.
    const int32_t result = SweepSphereOnLandEx(&start, &move, &angles, 2, sweep.radius);
    const bool floorOnly = w->flags & kObjFloorOnly;
    if ((floorOnly && (result & 1)) || (!floorOnly && result != 0)) {
        w->angle = angles;
        // start is now the sphere's centre at the contact and move the slide that is left. The
        // object sits one radius below along its own up axis, so the new angles must already be
        // stored. Upright, with a radius of 2.5 and no slide, a centre at height 12.5 puts it at
        // 10.
        w->position = Sub(Add(start, move), Turned(w, sweep.radius));
        w->flags |= kTaskWorkOnGround;
        return;
    }
    if (floorOnly && (result & 2)) {
        // Uses the angles from before the sweep; the wall's slope is not taken over, and the tilt
        // is cleared below.
        w->position = Sub(Add(start, move), Turned(w, sweep.radius));
        if (sweep.wallBrakes) {
            m->speed.x *= 0.1f;
            m->speed.z *= 0.1f;
        }
    } else {
        w->position = Add(w->position, m->speed);
    }
    w->angle.x = 0;
    w->angle.z = 0;
    w->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
}

} // namespace

void UpdateObjectPhysics(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // Under outside control the object is neither moved nor registered, and its hit flags and push
    // are left as they are. The large variant does clear them.
    if (w->flags & kTaskWorkOutsideControl) {
        w->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
        return;
    }
    const bool grounded = w->flags & kTaskWorkOnGround;
    if (grounded) {
        m->push.y = 0.0f;
        m->speed.y = 0.0f;
        m->speed.x = GroundFriction(m->speed.x);
        m->speed.z = GroundFriction(m->speed.z);
    } else {
        m->push.y = -m->weight;
        m->speed.x *= 0.996f;
        m->speed.z *= 0.996f;
    }
    // Gravity adds up through speed.y: a weight of 0.2 reaches the limit of -6 after about 30
    // airborne steps.
    m->speed.y = std::clamp(m->speed.y + m->push.y, -kMaxFallSpeed, kMaxFallSpeed);

    SweepObjectOnLand(w, m, kSmallObjectSweep);
    RegisterCollision(w);
    ClearObjectHitFlags(w, m);
}

void UpdateObjectPhysicsLarge(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const bool controlled = w->flags & kTaskWorkOutsideControl;
    if (controlled) {
        w->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
    } else {
        const bool grounded = w->flags & kTaskWorkOnGround;
        float push = 0.0f;
        if (grounded) {
            m->speed.y = 0.0f;
            m->speed.x = GroundFriction(m->speed.x);
            m->speed.z = GroundFriction(m->speed.z);
        } else {
            // Kept in a local rather than in the motion block, so unlike the small variant the
            // sweep does not add the weight a second time through push.
            push = -m->weight;
            m->speed.x *= 0.98f;
            m->speed.z *= 0.98f;
        }
        m->speed.y = std::clamp(m->speed.y + push, -kMaxFallSpeed, kMaxFallSpeed);

        // A resting object skips the sweep while more logic frames are due. Its position and
        // on-ground flag then stay as they are; an airborne one is swept every time.
        if (!(grounded && StepsPending())) {
            SweepObjectOnLand(w, m, kLargeObjectSweep);
        }
        RegisterCollision(w);
    }
    ClearObjectHitFlags(w, m);
}

void TaskWorkSetFlags4000(Task* task) {
    task->work->flags |= 0x4000;
}
void TaskWorkSetFlags8000(Task* task) {
    task->work->flags |= 0x8000;
}
void TaskWorkSetFlags6000(Task* task) {
    task->work->flags |= 0x6000;
}
void TaskWorkSetFlagsA000(Task* task) {
    // Sets 0x8000 and 0x2000 together; bits already set stay set.
    task->work->flags |= 0xA000;
}
