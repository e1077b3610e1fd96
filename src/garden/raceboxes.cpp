/*
 * Drives two kinds of task: a box that its lane's racer opens, and the thing that flies out of it.
 * An object offers itself through al_racernotify, and the racer answers through the two command
 * handlers, which advance an object only from the state that expects the command. A box goes from
 * waiting to taken, opening, closing and done, and passes its racer on to the thing it pops. The
 * thing flies, rests, is touched, is caught and is then destroyed. The destroy handlers tell a
 * racer that is still linked.
 */
#include "garden/raceboxes.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/raceprops.h"
#include "garden/raceballs.h"
#include "garden/racecourse.h"
#include "garden/racelottery.h"
#include "garden/racetoys.h"
#include "garden/racework.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr int32_t kLanes = 8;
constexpr uint32_t kObjectKind = 4;
constexpr float kBoxX = -80.0f, kBoxY = 60.32f;
constexpr int32_t kPopDelayDraws = 60;
constexpr float kThingRadius = 2.7f;
constexpr VECTOR kThingBounce = {0.5f, 0.5f, 0.5f};
constexpr float kSpinPerSpeed = -364.0f;
constexpr int32_t kCatchSound = 600;
constexpr Falloff kCatchFalloff = {0, -128, 0.0f, 600.0f};
// A caught thing's pulse counts from 0 to 59, then repeats 45 to 59 until the racer ends it.
constexpr int32_t kPulseLast = 59, kPulseLoop = 45;
constexpr int32_t kInnerNodes = 1;

// The kCmd values come from the racer and the kNotify values go out to it, so one number has two
// meanings by direction. kCmdRelease travels both ways, since the destroy handlers send it too.
enum : int32_t {
    kCmdRelease = 0,
    kCmdOpen = 1,
    kCmdPlayOut = 2,
    kCmdCatch = 3,
    kCmdDone = 4,
    kNotifyBox = 1,
    kNotifyRest = 2,
    kNotifyTouch = 3,
};
constexpr int32_t kBoxSub = 0, kThingSub = 1;

enum : uint8_t { kBoxWaiting = 0, kBoxTaken = 1, kBoxOpening = 2, kBoxClosing = 3, kBoxDone = 4 };
// Lost is the side branch for a thing whose racer refused it at rest; no state change leads out of
// it.
enum : uint8_t { kThingFlying = 0, kThingResting = 1, kThingTouched = 2, kThingCaught = 3, kThingLost = 4 };

struct Box {
    uint8_t state;
    uint8_t lane;
    float frame;
    float step;
    float count;
    ACTION* action;
    const CollisionShape* shapes;
    Task* racer;
    // Non-null while the thing is still in the box; it is both what gets drawn inside and the sign
    // that a pop is due.
    ACTION* inner;
    // Counts down only while the box is opening, so the wait starts with the open command and not
    // with the box's creation.
    int16_t popDelay;
};

struct Thing {
    uint8_t state;
    uint8_t lane;
    int16_t pulse;
    const OBJECT* model;
    const CollisionShape* shapes;
    VECTOR velocity;
    Task* racer;
    int32_t spin;
};

constexpr CollisionShape kBoxShape = {0,    ShapeSphere, 0,    0,    0,        {0.0f, 1.5f, 0.0f},
                                      2.2f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kThingShape = {0,    ShapeSphere, 0,    0,    0,        {0.0f, 0.0f, 0.0f},
                                        1.2f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

float Fraction() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

bool Hidden(Task* task) {
    return DrawsSkipped() || (CameraTaskWork != nullptr && CheckRangeOutCamera(task) != 0);
}

void BoxExec(Task* task);
void ThingExec(Task* task);

// The exec comparison makes the command and state functions answer 0 for a task of another type
// instead of misreading its work.
Box* BoxOf(const Task* task) {
    return task != nullptr && task->exec == BoxExec ? reinterpret_cast<Box*>(task->motionWork) : nullptr;
}
Thing* ThingOf(const Task* task) {
    return task != nullptr && task->exec == ThingExec ? reinterpret_cast<Thing*>(task->motionWork) : nullptr;
}

// The popped thing ----------------------------------------------------------------------------------

float ThingScale(const Thing* t) {
    // A caught thing is full size for pulses 0 to 14, three quarters to 29 and half to 44. After
    // that bit 1 makes it blink in pairs: 45 hidden, 46 and 47 shown, 48 and 49 hidden.
    if (t->state != kThingCaught || t->pulse < 15) return 1.0f;
    if (t->pulse < 30) return 0.75f;
    if (t->pulse < kPulseLoop) return 0.5f;
    return (t->pulse & 2) != 0 ? 0.5f : 0.0f;
}

void ThingDisplay(Task* task) {
    const Thing* t = ThingOf(task);
    if (t == nullptr || Hidden(task)) return;
    const float scale = ThingScale(t);
    if (!(scale > 0.0f)) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    hxScaleUniform(scale);
    SetTexListOrLevel(nullptr);
    DrawObject(t->model);
    hxPopMatrix1();
}

void ThingExec(Task* task) {
    Thing* t = ThingOf(task);
    TaskWork* w = task->work;
    // Drawn before the state step, so a change made below shows from the next frame.
    ThingDisplay(task);
    switch (t->state) {
    case kThingFlying:
        w->angle.z += t->spin;
        // A result of 0 ends the flight. The resting position is stored for the lane before the
        // racer is notified, so it is already there when the racer reacts.
        if (BounceOnGround(&w->position, &t->velocity, kThingRadius, &kThingBounce) == 0) {
            al_setpoppedposition(t->lane, &w->position);
            t->state =
                al_racernotify(t->racer, task, kNotifyRest, kThingSub) == 1 ? kThingResting : kThingLost;
        }
        break;
    case kThingResting:
        // Contact counts only from the racer this thing belongs to, not from others passing over
        // it. Once accepted, the break skips the registration, so a touched thing drops out of the
        // collision pass.
        if (Task* racer = al_gettouchingracer(w->collision);
            racer != nullptr && racer == t->racer &&
            al_racernotify(racer, task, kNotifyTouch, kThingSub) == 1) {
            t->state = kThingTouched;
            break;
        }
        RegisterCollision(w);
        break;
    case kThingLost:
        RegisterCollision(w);
        break;
    case kThingCaught:
        // Bit 3 gates the sound: it is requested on pulses 8 to 15, 24 to 31 and 40 to 47, and in
        // the repeating part on 45 to 47 and 56 to 59.
        if ((t->pulse & 8) != 0) PlaySEWithFalloff(kCatchSound, &w->position, &kCatchFalloff);
        if (++t->pulse > kPulseLast) t->pulse = kPulseLoop;
        break;
    default:
        break;
    }
}

// Keeps the racer from holding on to a thing that is going away; after kCmdDone the link is
// already null and nothing is sent.
void ThingDestroy(Task* task) {
    Thing* t = ThingOf(task);
    if (t != nullptr && t->racer != nullptr) al_racernotify(t->racer, task, kCmdRelease, kThingSub);
}

// Start values handed over by pointer from al_racepopthing's stack, so ThingInit copies each of
// them and keeps no pointer to the struct.
struct PopStart {
    VECTOR position;
    int32_t angleX;
    uint8_t lane;
    Task* racer;
};

void ThingInit(Task* task, void* arg) {
    const auto* s = static_cast<const PopStart*>(arg);
    Thing* t = reinterpret_cast<Thing*>(task->motionWork);
    al_raceinitobjectwork(task->work, &s->position);
    task->work->angle.x = s->angleX;
    t->lane = s->lane;
    t->racer = s->racer;
    t->model = RacePoppedObject();
    t->shapes = &kThingShape;
    // A fraction from 0 to 1 gives a speed from -0.5 to -0.25, so things always set off towards
    // negative x. The spin follows the speed: -0.5 gives 182 per frame, -0.25 gives 91.
    const float vx = Fraction() * 0.25f - 0.5f;
    t->velocity = VECTOR{vx, 0.0f, 0.0f};
    t->spin = static_cast<int32_t>(vx * kSpinPerSpeed);
    CreateCollision(task, &kThingShape, 1, kObjectKind);
}

const TaskInfo kThingInfo = {sizeof(Thing), kTaskFlagTaskWork, ThingInit, ThingExec, nullptr, ThingDestroy};

// The box --------------------------------------------------------------------------------------------

void PopOut(Task* task, Box* b) {
    // The pose arrays hold a single node, so the inner action must have no more than one; a larger
    // model needs a larger kInnerNodes.
    VECTOR positions[kInnerNodes];
    ANGLE3 angles[kInnerNodes];
    VECTOR scales[kInnerNodes];
    const PoseRecord pose{positions, angles, scales};
    // Evaluated at the frame the box is showing, so the thing starts where the inner model was
    // last drawn.
    hxCalcMotionPose(b->inner, &pose, b->frame);
    const VECTOR& at = task->work->position;
    // BoxDisplay only translates, so adding the node's position to the box's is enough; a rotated
    // box would need the offset turned as well.
    const VECTOR start = {at.x + positions[0].x, at.y + positions[0].y, at.z + positions[0].z};
    al_racepopthing(&start, angles[0].x, b->lane, b->racer);
    // Cleared even when no thing could be created, so the box neither draws the inner model again
    // nor pops twice.
    b->inner = nullptr;
}

void BoxDisplay(Task* task) {
    const Box* b = BoxOf(task);
    if (b == nullptr || Hidden(task)) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    SetTexListOrLevel(nullptr);
    DrawAction(b->action, b->frame);
    if (b->inner != nullptr) DrawAction(b->inner, b->frame);
    hxPopMatrix1();
}

void BoxExec(Task* task) {
    Box* b = BoxOf(task);
    TaskWork* w = task->work;
    BoxDisplay(task);
    switch (b->state) {
    case kBoxWaiting:
        // Same offer as the ball's: own lane only, and repeated on later contact frames until the
        // racer accepts.
        if (Task* racer = al_gettouchingracer(w->collision);
            racer != nullptr && al_racefindlane(racer) == b->lane &&
            al_racernotify(racer, task, kNotifyBox, kBoxSub) == 1) {
            b->racer = racer;
            b->state = kBoxTaken;
        }
        break;
    // The opening motion loops until the play-out command comes. Subtracting the count keeps any
    // fraction of a frame: with 40 frames, 39 + 1 wraps to 0.
    case kBoxOpening:
        b->frame += b->step;
        if (b->frame >= b->count) b->frame -= b->count;
        if (b->inner != nullptr && --b->popDelay <= 0) PopOut(task, b);
        break;
    // Runs the motion to its end once and then rests on frame 0. No pop happens in this state, so
    // an inner model still inside stays there.
    case kBoxClosing:
        b->frame += b->step;
        if (b->frame >= b->count) {
            b->frame = 0.0f;
            b->state = kBoxDone;
        }
        break;
    default:
        break;
    }
    // Registered in every state, so even a finished box remains in the collision pass.
    RegisterCollision(w);
}

void BoxDestroy(Task* task) {
    Box* b = BoxOf(task);
    if (b != nullptr && b->racer != nullptr) al_racernotify(b->racer, task, kCmdRelease, kBoxSub);
}

void BoxInit(Task* task, void* arg) {
    Box* b = reinterpret_cast<Box*>(task->motionWork);
    // The lane is the argument's value, not an address.
    b->lane = static_cast<uint8_t>(reinterpret_cast<intptr_t>(arg) & 7);
    const VECTOR at = {kBoxX, kBoxY, -3.0f - 10.0f * static_cast<float>(b->lane)};
    al_raceinitobjectwork(task->work, &at);
    b->action = RaceBoxAction();
    b->inner = RaceBoxInnerAction();
    b->frame = 0.0f;
    b->step = 1.0f;
    // An action without a motion counts as one frame, so closing finishes on its first step.
    b->count = b->action->motion != nullptr ? static_cast<float>(b->action->motion->frameCount) : 1.0f;
    // Gives 0 to 59. The countdown is decremented before the test, so 0 and 1 both pop on the
    // first opening frame and 59 on the 59th.
    b->popDelay = static_cast<int16_t>(host::rand() % kPopDelayDraws);
    b->shapes = &kBoxShape;
    CreateCollision(task, &kBoxShape, 1, kObjectKind);
}

const TaskInfo kBoxInfo = {sizeof(Box), kTaskFlagTaskWork, BoxInit, BoxExec, nullptr, BoxDestroy};

} // namespace

int32_t al_raceboxcommand(Task* box, Task* racer, int32_t command) {
    Box* b = BoxOf(box);
    // Only the racer stored at the offer may command the box; after a release or play-out the
    // stored link is null and everything is refused.
    if (b == nullptr || racer == nullptr || b->racer != racer) return 0;
    switch (command) {
    case kCmdRelease:
        b->racer = nullptr;
        return 1;
    case kCmdOpen:
        if (b->state != kBoxTaken) return 0;
        b->state = kBoxOpening;
        return 1;
    // The link is dropped as soon as closing begins, so the racer is free while the motion plays
    // out and BoxDestroy has nobody to tell.
    case kCmdPlayOut:
        if (b->state != kBoxOpening) return 0;
        b->state = kBoxClosing;
        b->racer = nullptr;
        return 1;
    default:
        return 0;
    }
}

int32_t al_racepoppedcommand(Task* thing, Task* racer, int32_t command) {
    Thing* t = ThingOf(thing);
    if (t == nullptr || racer == nullptr || t->racer != racer) return 0;
    switch (command) {
    case kCmdRelease:
        t->racer = nullptr;
        return 1;
    case kCmdCatch:
        if (t->state != kThingTouched) return 0;
        t->state = kThingCaught;
        // Restarts the shrink and blink sequence that ThingScale reads.
        t->pulse = 0;
        return 1;
    case kCmdDone:
        if (t->state != kThingCaught) return 0;
        // Cleared before the destroy so that ThingDestroy does not send a release back to the
        // racer that asked for this.
        t->racer = nullptr;
        DestroyTask(thing);
        return 1;
    default:
        return 0;
    }
}

Task* al_racepopthing(const VECTOR* at, int32_t angleX, int32_t lane, Task* racer) {
    if (at == nullptr || lane < 0 || lane >= kLanes) return nullptr;
    PopStart s{*at, angleX, static_cast<uint8_t>(lane), racer};
    return al_racecreateobject(&kThingInfo, &s);
}

// Reports a constant scale of 1 for a box, whereas al_racepoppedstate reports the current blink
// size, which can be 0.
int32_t al_raceboxstate(const Task* task, RaceBoxState* out) {
    const Box* b = BoxOf(task);
    if (b == nullptr || out == nullptr) return 0;
    *out = RaceBoxState{b->state, b->lane, b->racer, 1.0f};
    return 1;
}

int32_t al_racepoppedstate(const Task* task, RaceBoxState* out) {
    const Thing* t = ThingOf(task);
    if (t == nullptr || out == nullptr) return 0;
    *out = RaceBoxState{t->state, t->lane, t->racer, ThingScale(t)};
    return 1;
}

void al_racecourse4setup() {
    for (intptr_t lane = 0; lane < kLanes; ++lane)
        al_racecreateobject(&kBoxInfo, reinterpret_cast<void*>(lane));
}
