/*
 * Sets up and runs the course's scenery tasks, from still models and looping figures to a coconut,
 * a zone and a butterfly. A loader passes its record through Load to SetupTaskFromInfo; the
 * record's init prepares the state and its exec does the work of a frame. State sits in the task's
 * motionWork, except that the butterfly keeps a block in work4 and the zone has none. Place and
 * turn come from the task's work. Cheering figures and butterflies destroy themselves when the
 * camera range check fails, while still models, the flag and the coconut only skip drawing.
 */
#include "garden/racesetobjects.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/raceprops.h"
#include "gameheap.h"
#include "garden/raceballs.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "objects/specialdraw.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr float kBowStep = 0.22f, kBowScale = 2.0f;
constexpr float kCheerStep = 0.5f, kCheerScale = 1.3f;
constexpr float kCoconutRadius = 2.7f;
constexpr VECTOR kCoconutBounce = {0.5f, 0.5f, 0.5f};
constexpr float kPi = 3.14159265f;
// Set angles count 65536 to a full turn, so 0x4000 is a quarter turn.
constexpr float kAngleToRadians = 2.0f * kPi / 65536.0f;
constexpr int32_t kWingStep = 0xEEE, kBobStep = 0xB60;
constexpr float kWingBeatDegrees = 75.0f, kBobHeight = 1.15f;
constexpr float kTurnChange = 910.0f;
constexpr float kSecondPairAhead = 0.18f;
constexpr int32_t kSplay[2] = {1820, -2730};
constexpr VECTOR kWingOut = {0.38f, 0.0f, -0.38f};
constexpr uint32_t kButterflyControl = 4;
constexpr uint32_t kGlowAttr = 0x2000000u;

// A draw of 0 gives 0.0 and 32767 gives just under 1.0. Each call takes one number from the shared
// game generator, so adding or removing a call shifts later draws.
float Fraction() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Frames count from 0, so a motion of 30 frames ends at 29. A missing action or motion gives 0.
float LastFrame(const ACTION* a) {
    return a != nullptr && a->motion != nullptr && a->motion->frameCount > 0
               ? static_cast<float>(a->motion->frameCount - 1)
               : 0.0f;
}

bool Hit(const TaskWork* w) {
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

// Translate, turn by the set angle y (or all set angles), draw.
void DrawAt(const TaskWork* w, bool allAngles, float scale, const OBJECT* object, ACTION* action,
            float frame) {
    // The translation comes before the scale, so the scale changes the model's size but not its
    // place.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (allAngles)
        RotateAnglesZXY(&w->angle);
    else if (w->angle.y != 0)
        hxRotateY(nullptr, w->angle.y);
    if (scale != 1.0f) hxScaleUniform(scale);
    SetTexListOrLevel(nullptr);
    if (action != nullptr) DrawAction(action, frame);
    if (object != nullptr) DrawObject(object);
    hxPopMatrix1();
}

// With no camera task the range check is skipped and the object counts as visible.
bool Hidden(Task* task) {
    return DrawsSkipped() || (CameraTaskWork != nullptr && CheckRangeOutCamera(task) != 0);
}

// The bowing figure ----------------------------------------------------------------------------------

struct Bow {
    // al_racebowstate hands out a pointer to this member, so it lives only as long as the task's
    // motionWork.
    RaceBowState s;
    float lastFrame;
    float step;
    ACTION* action;
};

// The centre is raised by exactly the radius, so the sphere rests on the figure's position instead
// of being centred on it.
constexpr CollisionShape kBowShape = {0,     ShapeSphere, 0,    0,    0,        {0.0f, 4.08f, 0.0f},
                                      4.08f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

void BowDisplay(Task* task) {
    const auto* b = reinterpret_cast<const Bow*>(task->motionWork);
    if (b == nullptr || DrawsSkipped()) return;
    DrawAt(task->work, false, kBowScale, nullptr, b->action, b->s.frame);
}

void BowExec(Task* task) {
    // Out of range, the figure neither steps its bow nor registers its collision.
    if (CheckRangeOut(task) != 0) return;
    auto* b = reinterpret_cast<Bow*>(task->motionWork);
    TaskWork* w = task->work;
    if (b->s.state == 0) {
        // The hit frame only changes the state; the motion starts to move at the next exec. Hits
        // during a bow are ignored, since this test is made in state 0 alone.
        if (Hit(w)) b->s.state = 1;
    } else {
        b->s.frame += b->step;
        // A bow plays once and returns to frame 0 to wait for another hit. With a last frame of
        // 22, steps of 0.22 take about 100 execs.
        if (b->s.frame >= b->lastFrame) {
            b->s.frame = 0.0f;
            b->s.state = 0;
        }
    }
    RegisterCollision(w);
    BowDisplay(task);
}

void BowInit(Task* task, void*) {
    auto* b = reinterpret_cast<Bow*>(task->motionWork);
    b->action = RaceBowAction();
    b->lastFrame = LastFrame(b->action);
    b->step = kBowStep;
    CreateCollision(task, &kBowShape, 1, kObjectKind);
}

const TaskInfo kBowInfo = {sizeof(Bow), kTaskFlagTaskWork, BowInit, BowExec, BowDisplay, nullptr};

// The cheering figure --------------------------------------------------------------------------------

struct Cheer {
    float frame;
    float lastFrame;
    ACTION* action;
};

constexpr CollisionShape kCheerShape = {0,     ShapeSphere, 0,    0,    0,        {0.0f, 2.65f, 0.0f},
                                        2.65f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

void CheerDisplay(Task* task) {
    const auto* c = reinterpret_cast<const Cheer*>(task->motionWork);
    if (c == nullptr || DrawsSkipped()) return;
    DrawAt(task->work, false, kCheerScale, nullptr, c->action, c->frame);
}

void CheerExec(Task* task) {
    // Tested before anything else, because the task must not be used further once it is destroyed.
    if (CameraTaskWork != nullptr && CheckRangeOutCamera(task) != 0) {
        DestroyTask(task);
        return;
    }
    auto* c = reinterpret_cast<Cheer*>(task->motionWork);
    c->frame += kCheerStep;
    // Subtracting keeps the overshoot, so the loop runs evenly: with a last frame of 20, 19.8
    // steps to 20.3 and wraps to 0.3.
    if (c->frame > c->lastFrame) c->frame -= c->lastFrame;
    RegisterCollision(task->work);
    CheerDisplay(task);
}

void CheerInit(Task* task, void*) {
    auto* c = reinterpret_cast<Cheer*>(task->motionWork);
    c->action = RaceCheerAction();
    c->lastFrame = LastFrame(c->action);
    // A random start frame keeps neighbouring figures from cheering in step.
    c->frame = Fraction() * c->lastFrame;
    CreateCollision(task, &kCheerShape, 1, kObjectKind);
}

const TaskInfo kCheerInfo = {sizeof(Cheer), kTaskFlagTaskWork, CheerInit, CheerExec, CheerDisplay, nullptr};

// Still models ---------------------------------------------------------------------------------------

struct Still {
    const OBJECT* model;
};

// The argument is the model pointer given to Load. If it is null, DrawAt leaves the object out.
void StillInit(Task* task, void* arg) {
    reinterpret_cast<Still*>(task->motionWork)->model = static_cast<const OBJECT*>(arg);
}

// Turned by the set angle y.
void StillExec(Task* task) {
    if (Hidden(task)) return;
    DrawAt(task->work, false, 1.0f, reinterpret_cast<const Still*>(task->motionWork)->model, nullptr, 0.0f);
}

// Turned by all three set angles.
void StillTurnedExec(Task* task) {
    if (Hidden(task)) return;
    DrawAt(task->work, true, 1.0f, reinterpret_cast<const Still*>(task->motionWork)->model, nullptr, 0.0f);
}

// The two records differ only in their exec, which decides whether one or three set angles turn
// the model.
const TaskInfo kStillInfo = {sizeof(Still), kTaskFlagTaskWork, StillInit, StillExec, nullptr, nullptr};
const TaskInfo kFlowerInfo = {sizeof(Still), kTaskFlagTaskWork, StillInit, StillTurnedExec, nullptr, nullptr};

// The flag -------------------------------------------------------------------------------------------

struct Flag {
    float frame;
    float lastFrame;
    ACTION* action;
};

void FlagExec(Task* task) {
    auto* f = reinterpret_cast<Flag*>(task->motionWork);
    // The frame advances before the visibility test, so a flag coming back into view is at the
    // point it would have reached anyway.
    f->frame += 1.0f;
    if (f->frame > f->lastFrame) f->frame -= f->lastFrame;
    if (Hidden(task)) return;
    DrawAt(task->work, false, 1.0f, nullptr, f->action, f->frame);
}

void FlagInit(Task* task, void*) {
    auto* f = reinterpret_cast<Flag*>(task->motionWork);
    f->action = RaceFlagAction();
    f->lastFrame = LastFrame(f->action);
    f->frame = Fraction() * f->lastFrame;
    // All flags wave one way.
    task->work->angle = ANGLE3{0, kRaceFlagHeading, 0};
}

const TaskInfo kFlagInfo = {sizeof(Flag), kTaskFlagTaskWork, FlagInit, FlagExec, nullptr, nullptr};

// The coconut ----------------------------------------------------------------------------------------

struct Coconut {
    uint8_t state;
    const OBJECT* model;
    VECTOR velocity;
};

// The sphere is centred on the position and shares its radius with the ground bounce, so what
// racers touch matches where the coconut comes to rest.
constexpr CollisionShape kCoconutShape = {
    0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, kCoconutRadius, 0.0f, 0.0f, 0.0f, {0, 0, 0}};

void CoconutExec(Task* task) {
    auto* c = reinterpret_cast<Coconut*>(task->motionWork);
    TaskWork* w = task->work;
    // Drawn before the move, so the picture shows the position left by the previous exec.
    if (!Hidden(task)) DrawAt(w, true, 1.0f, c->model, nullptr, 0.0f);
    // State 0 is in motion and state 1 at rest. The change to rest comes when BounceOnGround
    // returns 0. The collision is registered only at rest, so a moving coconut offers nothing to
    // touch.
    if (c->state == 0) {
        if (BounceOnGround(&w->position, &c->velocity, kCoconutRadius, &kCoconutBounce) == 0) c->state = 1;
    } else if (al_gettouchingracer(w->collision) != nullptr) {
        // A touch sends the coconut back to the bounce step from zero velocity; the racer's own
        // speed is not passed on.
        c->state = 0;
        c->velocity = VECTOR{};
    } else {
        RegisterCollision(w);
    }
}

void CoconutInit(Task* task, void*) {
    auto* c = reinterpret_cast<Coconut*>(task->motionWork);
    c->model = RaceCoconutObject();
    CreateCollision(task, &kCoconutShape, 1, kObjectKind);
}

const TaskInfo kCoconutInfo = {sizeof(Coconut), kTaskFlagTaskWork, CoconutInit,
                               CoconutExec,     nullptr,           nullptr};

// The zone -------------------------------------------------------------------------------------------

// The racers recognise a zone by its empty destructor (EmptyFunction).
void ZoneExec(Task* task) {
    RegisterCollision(task->work);
}

void ZoneInit(Task* task, void*) {
    // The radius is the placement's scale x, so the shape is built for each zone instead of being
    // a shared constant.
    const CollisionShape shape = {
        0, ShapeSphere, 0, 0, 0, {0.0f, 0.0f, 0.0f}, task->work->scale.x, 0.0f, 0.0f, 0.0f, {0, 0, 0}};
    CreateCollision(task, &shape, 1, kObjectKind);
}

// The state size is 0, so zone code must not read motionWork. The destructor entry serves as an
// identity mark, and no other record here uses it.
const TaskInfo kZoneInfo = {0, kTaskFlagTaskWork, ZoneInit, ZoneExec, nullptr, EmptyFunction};

// The butterfly --------------------------------------------------------------------------------------

struct Butterfly {
    // Offset is added to the set position at draw time and the position itself is never changed,
    // so the wandering cannot drift away from its place.
    VECTOR offset;
    float spare[3];
    int32_t wingPhase;
    int32_t bobPhase;
    // Headings a and b drive the offsets in x and z. They are not the way the butterfly faces,
    // which is the work's angle y.
    int32_t headingA, headingB;
    int32_t rateA, rateB;
};

Butterfly* ButterflyOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Butterfly*>(task->work4) : nullptr;
}

// Draws two wings on either side of one point. Splay 1820, about 10 degrees, gives turns of 10012
// (55 degrees) and 39140 (215 degrees); with no splay they would be exactly half a turn apart. The
// outward shift follows the turn, so each wing moves out along its own direction.
void DrawWingPair(const VECTOR& at, int32_t heading, int32_t flap, int32_t splay) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    if (heading != 0) hxRotateY(nullptr, heading);
    if (flap != 0) hxRotateX(nullptr, flap);
    for (int32_t turn : {splay + 0x2000, 0xA000 - splay}) {
        // Each wing gets its own matrix, so the second starts from the pair's place and not from
        // the first wing's.
        hxPushCurrentMatrix();
        hxRotateY(nullptr, turn);
        hxTranslate(nullptr, kWingOut.x, kWingOut.y, kWingOut.z);
        DrawObject(RaceWingObject());
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void ButterflyDisplay(Task* task) {
    const Butterfly* b = ButterflyOf(task);
    const TaskWork* w = task->work;
    if (b == nullptr || DrawsSkipped()) return;
    // The early return comes before this save, so each save meets its restore and the overrides
    // below do not reach other objects.
    SaveDrawState();
    SetMaterialAttrOverride(0, kGlowAttr);
    hxSetControlFlags(kButterflyControl);
    VECTOR at = {w->position.x + b->offset.x, w->position.y + b->offset.y, w->position.z + b->offset.z};
    const float a = static_cast<float>(w->angle.y) * kAngleToRadians;
    for (int32_t pair = 0; pair < 2; ++pair) {
        // The work's angle z carries the wing beat written by ButterflyExec, so a z angle from the
        // placement has no lasting effect.
        DrawWingPair(at, w->angle.y, w->angle.z, kSplay[pair]);
        // Moves the point along the facing direction, which puts the second pair 0.18 ahead of the
        // first.
        at.x += std::sin(a) * kSecondPairAhead;
        at.z += std::cos(a) * kSecondPairAhead;
    }
    RestoreDrawState();
}

// The limit is cut to a whole number: with 910.2, a rate of 1000 becomes 910 and -1000 becomes
// -910.
int32_t ClampRate(int32_t rate, float limit) {
    const float r = static_cast<float>(rate);
    if (r > limit) return static_cast<int32_t>(limit);
    if (r < -limit) return static_cast<int32_t>(-limit);
    return rate;
}

void ButterflyExec(Task* task) {
    if (CameraTaskWork != nullptr && CheckRangeOutCamera(task) != 0) {
        DestroyTask(task);
        return;
    }
    Butterfly* b = ButterflyOf(task);
    TaskWork* w = task->work;
    if (b == nullptr) return;
    // The wings beat: up to half a turn of phase, then on round to the start.
    if (b->wingPhase < 0x8000) {
        b->wingPhase += kWingStep;
        // Stopping at exactly half a turn makes every beat reach its full lower angle. From 0,
        // nine steps of 3822 would give 34398, which is held at 32768.
        if (b->wingPhase > 0x8000) b->wingPhase = 0x8000;
    } else {
        b->wingPhase += kWingStep;
        // Nine more steps pass a full turn and restart at 0, so a beat takes 18 execs.
        if (b->wingPhase > 0x10000) b->wingPhase = 0;
    }
    // The cosine swings the wings between +75 and -75 degrees, about 13653 units each way.
    w->angle.z = static_cast<int32_t>(std::cos(static_cast<float>(b->wingPhase) * kAngleToRadians) *
                                      kWingBeatDegrees * 65536.0f / 360.0f);
    // The mask wraps the phase without a jump. One bob takes about 22.5 execs.
    b->bobPhase = (b->bobPhase + kBobStep) & 0xFFFF;
    b->offset.y = std::cos(static_cast<float>(b->bobPhase) * kAngleToRadians) * kBobHeight;
    // It wanders around its place.
    const float limit = w->scale.y * 65536.0f / 360.0f;
    // Each draw changes the rate by -455 to 454. Rate a draws before rate b, and swapping them
    // would change the path for a given random sequence.
    b->rateA = ClampRate(b->rateA + static_cast<int32_t>((Fraction() - 0.5f) * kTurnChange), limit);
    b->rateB = ClampRate(b->rateB + static_cast<int32_t>((Fraction() - 0.5f) * kTurnChange), limit);
    b->headingA += b->rateA;
    b->headingB += b->rateB;
    // Scale x is the reach. Two independent sines keep the butterfly within a square of that
    // half-width, and headings need no wrapping because a full turn gives the same sine.
    b->offset.x = w->scale.x * std::sin(static_cast<float>(b->headingA) * kAngleToRadians);
    b->offset.z = w->scale.x * std::sin(static_cast<float>(b->headingB) * kAngleToRadians);
    ButterflyDisplay(task);
}

void ButterflyInit(Task* task, void*) {
    // An existing block is reused and cleared below, so a repeated init does not allocate twice.
    // If allocation fails, the task is destroyed.
    if (task->work4 == nullptr) task->work4 = static_cast<TaskWork4*>(GameCalloc(1, sizeof(Butterfly)));
    Butterfly* b = ButterflyOf(task);
    if (b == nullptr) {
        DestroyTask(task);
        return;
    }
    *b = Butterfly{};
    // Random phases keep butterflies from beating and bobbing together. The headings stay 0, so
    // each starts from the middle of its square.
    b->wingPhase = host::rand() & 0xFFFF;
    b->bobPhase = host::rand() & 0xFFFF;
}

const TaskInfo kButterflyInfo = {0,      kTaskFlagTaskWork, ButterflyInit, ButterflyExec, ButterflyDisplay,
                                 nullptr};

// The inits and execs use the work without testing it, so a task that has none is destroyed before
// set-up. The const_cast only fits the argument to the set-up call; StillInit takes it back as
// const.
void Load(Task* task, const TaskInfo* info, const void* arg) {
    if (task->work == nullptr) {
        DestroyTask(task);
        return;
    }
    SetupTaskFromInfo(task, info, const_cast<void*>(arg));
}

} // namespace

void al_loadbowpomi(Task* task) {
    Load(task, &kBowInfo, nullptr);
}
void al_loadcheerpomi(Task* task) {
    Load(task, &kCheerInfo, nullptr);
}
void al_loadstartmark(Task* task) {
    Load(task, &kStillInfo, RaceStartMarkObject());
}
void al_loadsmallscreen(Task* task) {
    Load(task, &kStillInfo, RaceSmallScreenObject());
}
void al_loadislet(Task* task) {
    Load(task, &kStillInfo, RaceIsletObject());
}
void al_loadwhiteflower(Task* task) {
    Load(task, &kFlowerInfo, RaceFlowerObject(RaceFlowerWhite));
}
void al_loadpurpleflower(Task* task) {
    Load(task, &kFlowerInfo, RaceFlowerObject(RaceFlowerPurple));
}
void al_loadflag(Task* task) {
    Load(task, &kFlagInfo, nullptr);
}
void al_loadcoconut(Task* task) {
    Load(task, &kCoconutInfo, nullptr);
}
void al_loadpalm(Task* task) {
    Load(task, &kStillInfo, RacePalmObject());
}
void al_loadzone(Task* task) {
    Load(task, &kZoneInfo, nullptr);
}
void al_loadbutterfly(Task* task) {
    Load(task, &kButterflyInfo, nullptr);
}

// The exec pointer tells what kind of block motionWork holds, so it must be compared before the
// cast.
const RaceBowState* al_racebowstate(const Task* task) {
    if (task == nullptr || task->exec != BowExec || task->motionWork == nullptr) return nullptr;
    return &reinterpret_cast<const Bow*>(task->motionWork)->s;
}

// Returns 1 with a copy of the values. On 0, out is left as it was.
int32_t al_racebutterflystate(const Task* task, RaceButterflyState* out) {
    if (task == nullptr || out == nullptr || task->exec != ButterflyExec || ButterflyOf(task) == nullptr)
        return 0;
    const Butterfly* b = ButterflyOf(task);
    *out = RaceButterflyState{b->headingA, b->headingB, b->offset.y};
    return 1;
}
