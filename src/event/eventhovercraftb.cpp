// Hovercraft B: the flight with its bank and easing, the bob, the draw of the rider and the vehicle, and
// the jet pods' sizes, shapes, texture cycles and draws.
#include "event/eventhovercraftb.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs one hover vehicle as two tasks: the craft task moves, bobs and draws the rider and the
// vehicle, and the pods task draws five jet pod models at the craft's place. Each task carries a
// heap record of its own, which the operations reach through the handles g_craft and g_pods.
// Flight and pod commands only write a target or a mode, and the tasks act on it when they next
// run. The pod models are shared data whose vertices are rewritten in place, so the copies taken
// at creation must go back before another craft takes its own.
constexpr int32_t kTaskLevel = 5;
constexpr float kTurnRadians = 6.283184f;
constexpr float kAngleUnits = 65536.0f;
constexpr float kDegrees = 360.0f;
constexpr float kHalfTurnDegrees = 180.0f;
constexpr float kBobStep = 5.0f; // degrees a frame: one bob in 72 frames
constexpr float kBaseSpeed = 0.1f;
// The window is 364 units wide, two turn steps of 182, so a craft turning on the spot cannot jump
// across it.
constexpr int32_t kAheadLow = 0x3F4A, kAheadHigh = 0x40B6; // a quarter turn +-1 degree
constexpr int32_t kQuarterTurn = 0x4000;
constexpr int32_t kTurnStep = 182;
constexpr int32_t kBankStep = 91;
// The limit is tested before the step is added, so the bank can end one step beyond it: from 0 it
// climbs in steps of 91 to 5460, passes the test once more and stops at 5551, about 30.5 degrees.
constexpr int32_t kBankLimit = 5461;
constexpr float kSnap = 1.0f;

constexpr int32_t kRiderVariant = 7720;
constexpr int32_t kVehicleNodes = 9;
constexpr int32_t kVehicleVariant = 7721;
constexpr const char* kRiderTexList = "EV_RIDER";
constexpr const char* kVehicleTexList = "EV_HOVERCRAFTB";
constexpr const char* kPodTexList = "EV_PODS";
constexpr const char* kGlowTexList = "EV_PODGLOW";

// The pods: the top pod's three parts, then the two wing pods; each with a target shape of its count.
constexpr float kPodStep = 0.05f;
constexpr float kGlowShown = 0.3f;
constexpr float kGlowSize = 0.3f;
constexpr int32_t kPodTextures = 3;
constexpr uint32_t kTextureBits = 0x1FFFFFFF;
// Frames each pod model shows one texture. The periods differ so that the cycles drift apart: with
// three textures, the first model repeats after 12 frames and the last after 24.
constexpr int32_t kPeriods[kPodModels] = {4, 5, 6, 7, 8};
constexpr uint8_t kStartTextures[kPodModels] = {0, 1, 2, 0, 1};
constexpr int32_t kTopParts = 3;
constexpr VECTOR kTopPod = {0.0f, 9.0f, -44.0f};
constexpr VECTOR kWingPods[2] = {{14.0f, 2.0f, -29.0f}, {-14.0f, 2.0f, -29.0f}};
constexpr int32_t kLateMode = 4;
constexpr int32_t kGlowSpriteFlags = 48;
constexpr VECTOR kPodHalf[kPodModels] = {
    {3.0f, 2.0f, 6.0f}, {2.0f, 3.0f, 2.0f}, {1.0f, 1.0f, 4.0f}, {2.0f, 2.0f, 5.0f}, {2.0f, 2.0f, 5.0f}};
constexpr VECTOR kPodTargetHalf[kPodModels] = {
    {4.0f, 1.0f, 9.0f}, {1.0f, 5.0f, 1.0f}, {2.0f, 0.5f, 6.0f}, {4.0f, 1.0f, 3.0f}, {4.0f, 1.0f, 3.0f}};
constexpr uint32_t kPodColour = 0xFF8090A0u;

// Lives in the craft task's motionWork slot. The bank is kept apart from the task's angles and
// only Fly changes it, so whatever bank is left on arrival stays while the craft hovers.
struct Craft {
    VECTOR target;
    VECTOR start;
    int32_t bank;
    float baseSpeed;
};

// Two heap copies owned by the pods record, either both set or both null. Null means the copies
// could not be had, and that model is then left as it is.
struct PodShape {
    VECTOR* own;
    VECTOR* target;
    uint32_t count;
};

struct Pods {
    int32_t frames[kPodModels];
    int32_t periods[kPodModels];
    uint8_t textures[kPodModels];
    uint8_t glowCells[3];
    PodShape shapes[kPodModels];
    TaskHandle craft;
    // Size of the pods, 0 for hidden and 1 for fully out; it is also the scale they are drawn
    // with.
    float q;
    // Shape blend, 0 for the model's own vertices and 1 for the target's.
    float r;
    // Frames run since the commanded change was complete; each new command sets it back to 0.
    int32_t counter;
    uint8_t mode;
};

TaskHandle g_craft;
TaskHandle g_pods;
TaskHandle g_spare; // no operation fills it

struct PodData {
    OBJECT* objects[kPodModels];
    MODEL* targets[kPodModels];
};

// Built on the first call and kept for the whole run, so every craft works on the same objects.
// The target models are only read; the objects' vertices are what Reshape overwrites.
const PodData& PodModels() {
    static const PodData data = [] {
        PodData d{};
        for (int32_t i = 0; i < kPodModels; ++i) {
            d.objects[i] = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, kPodHalf[i], kPodColour);
            d.targets[i] = BuildBoxModel(kPodTargetHalf[i], kPodColour);
        }
        return d;
    }();
    return data;
}

SpriteAnimEntry g_glowCells[3] = {
    {16, 16, 8, 8, 0, 0, 255, 255, 0}, {16, 16, 8, 8, 0, 0, 255, 255, 1}, {16, 16, 8, 8, 0, 0, 255, 255, 2}};

ACTION* Vehicle() {
    static ACTION action{GetLinkedFigure(kVehicleNodes, kVehicleVariant),
                         GetLinkedMotion(kVehicleNodes, kVehicleVariant)};
    return &action;
}

// Passes null through, so a handle lookup can be fed in directly. The cast trusts the caller: only
// a craft task has this record in that slot.
Craft* CraftOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Craft*>(task->motionWork) : nullptr;
}
Pods* PodsOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Pods*>(task->work4) : nullptr;
}
float& BobPhase(TaskWork* w) {
    return w->user0.f;
}

// Borrows the matrix stack: the unit matrix is pushed as the current one, turned and used, then
// popped, which leaves the caller's current matrix as it was.
VECTOR TurnedByYaw(int32_t yaw, const VECTOR& v) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxPushMatrix(&m);
    hxRotateY(nullptr, yaw);
    VECTOR out;
    hxTransformVector(nullptr, &v, &out);
    hxPopMatrix1();
    return out;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

VECTOR Minus(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// One frame of flight: steer the yaw towards the target, lean into the turn, then step along the
// new heading. Height does not come from the heading but from how much of the way is done.
void Fly(TaskWork* w, Craft* c) {
    const VECTOR to = Minus(c->target, w->position);
    if (std::fabs(to.x) <= kSnap && std::fabs(to.y) <= kSnap && std::fabs(to.z) <= kSnap) {
        w->position = c->target;
        w->mode = HovercraftBHover;
        return;
    }
    const VECTOR side = TurnedByYaw(w->angle.y, VECTOR{1.0f, 0.0f, 0.0f});
    const VECTOR ahead = TurnedByYaw(w->angle.y, VECTOR{0.0f, 0.0f, 1.0f});
    // Never 0 here: the test above has returned unless some axis is more than 1 away, so the
    // divisions by len and by ds + dt are sound.
    const float len = Length(to);
    const float cosine = std::clamp((side.x * to.x + side.y * to.y + side.z * to.z) / len, -1.0f, 1.0f);
    // Angle between the craft's side axis and the target in 65536ths of a turn; 0x4000 means the
    // target is on neither side. The clamp above keeps rounding from handing acos a value outside
    // its range.
    const int32_t b = static_cast<int32_t>(std::acos(cosine) * kAngleUnits / kTurnRadians);
    // Straight ahead only when the point is also in front: a point straight behind turns the craft too.
    const bool inFront = ahead.x * to.x + ahead.y * to.y + ahead.z * to.z > 0.0f;
    if (b >= kAheadLow && b <= kAheadHigh && inFront) {
        // Takes up the whole remaining error at once: b = 16300 adds 84. Meanwhile the bank levels
        // by one step a frame, and the last partial step goes straight to 0 so that it cannot
        // swing about it.
        w->angle.y += kQuarterTurn - b;
        if (std::abs(c->bank) <= kBankStep)
            c->bank = 0;
        else
            c->bank += c->bank > 0 ? -kBankStep : kBankStep;
    } else if (cosine >= 0.0f) {
        // Target on the positive side, or exactly behind, where the cosine is 0. Yaw and bank move
        // with opposite signs in both turning branches.
        w->angle.y += kTurnStep;
        if (c->bank >= -kBankLimit) c->bank -= kBankStep;
    } else {
        w->angle.y -= kTurnStep;
        if (c->bank <= kBankLimit) c->bank += kBankStep;
    }
    const float dt = len;
    const float ds = Length(Minus(w->position, c->start));
    // Progress from 0 at the start to 1 at the target, measured by straight distances: 30 from the
    // start with 10 to go gives 0.75. A curved path still ends at 1 because dt shrinks to 0.
    const float share = ds / (ds + dt);
    const float height = c->start.y + (c->target.y - c->start.y) * share;
    // The sine of half a turn eases the flight: with a base speed of 0.1 the step is 0.1 at the
    // start, 1.1 at half way and 0.1 again near the end. At the start the sine is 0, so the base
    // speed alone gets the craft moving.
    const float step =
        c->baseSpeed + hxSin(static_cast<int32_t>(share * kHalfTurnDegrees * kAngleUnits / kDegrees));
    const VECTOR forward = TurnedByYaw(w->angle.y, VECTOR{0.0f, 0.0f, 1.0f});
    w->position =
        VECTOR{w->position.x + forward.x * step, height + forward.y * step, w->position.z + forward.z * step};
    // Tested again after the step, so a craft that has just come within reach is drawn on the
    // target and hovers from this same frame.
    const VECTOR left = Minus(c->target, w->position);
    if (std::fabs(left.x) <= kSnap && std::fabs(left.y) <= kSnap && std::fabs(left.z) <= kSnap) {
        w->position = c->target;
        w->mode = HovercraftBHover;
    }
}

float Bob(TaskWork* w) {
    return hxSin(static_cast<int32_t>(BobPhase(w) * kAngleUnits / kDegrees));
}

// Shared by the craft and the pods so that they bob together. The bob, one unit up and down, goes
// only into the matrix; the stored position stays free of it for Fly's distances.
void Place(TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y + Bob(w), w->position.z);
}

void CraftDisplay(Task* task) {
    TaskWork* w = task->work;
    const Craft* c = CraftOf(task);
    if (c == nullptr) return;
    // Rider first, then vehicle: each needs its own texture list but the same pose, so the matrix
    // is built anew for each pass.
    for (int32_t pass = 0; pass < 2; ++pass) {
        SetTexList(GetLinkedTexList(pass == 0 ? kRiderTexList : kVehicleTexList));
        hxPushMatrix(nullptr);
        Place(w);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        // Applied after the yaw, so the craft rolls about its own length and not about a world
        // axis.
        if (c->bank != 0) hxRotateZ(nullptr, c->bank);
        if (pass == 0)
            DrawObjectClip(GetLinkedObject(kRiderVariant), 1.0f);
        else
            DrawActionPolySortedEx(Vehicle(), w->user1.f, 0, 0);
        hxPopMatrix1();
    }
}

// The bob advances here and not in CraftDisplay, which is also the task's display routine and may
// thus draw without moving anything on.
void CraftExec(Task* task) {
    TaskWork* w = task->work;
    Craft* c = CraftOf(task);
    if (c == nullptr) return;
    BobPhase(w) += kBobStep;
    if (w->mode == HovercraftBFly) Fly(w, c);
    CraftDisplay(task);
}

// Pods -------------------------------------------------------------------------------------------------

void PodStep(Pods* p) {
    switch (p->mode) {
    case kPodsRetract:
        if (p->r > 0.0f) {
            // The shape goes back first and only then do the pods shrink, so retracting from a
            // full transform takes about 40 frames.
            p->r -= kPodStep;
        } else {
            p->r = 0.0f;
            if (p->q > 0.0f)
                p->q -= kPodStep;
            else {
                p->q = 0.0f;
                ++p->counter;
            }
        }
        break;
    case kPodsExtend:
        if (p->q < 1.0f) {
            p->q += kPodStep;
            // While the pods grow they wear their own shape at once; the gradual way back below is
            // for pods already at full size.
            p->r = 0.0f;
        } else {
            p->q = 1.0f;
            if (p->r > 0.0f)
                p->r -= kPodStep;
            else {
                p->r = 0.0f;
                ++p->counter;
            }
        }
        break;
    case kPodsTransform:
        if (p->q < 1.0f) {
            p->q += kPodStep;
        } else {
            p->q = 1.0f;
            if (p->r < 1.0f)
                p->r += kPodStep;
            else
                ++p->counter;
        }
        break;
    default:
        break;
    }
}

// Blends from the saved copies, not from the model's present vertices, so errors do not pile up. A
// coordinate of 6 with target 9 at r = 0.25 becomes 6 * 0.75 + 9 * 0.25 = 6.75.
void Reshape(Pods* p) {
    const PodData& d = PodModels();
    for (int32_t i = 0; i < kPodModels; ++i) {
        const PodShape& s = p->shapes[i];
        MODEL* model = d.objects[i]->model;
        // Without copies there is nothing to blend from; this also leaves out the texture cycle
        // for that model.
        if (s.own == nullptr || s.target == nullptr) continue;
        for (uint32_t v = 0; v < s.count; ++v)
            model->points[v] = VECTOR{s.own[v].x * (1.0f - p->r) + s.target[v].x * p->r,
                                      s.own[v].y * (1.0f - p->r) + s.target[v].y * p->r,
                                      s.own[v].z * (1.0f - p->r) + s.target[v].z * p->r};
        if (++p->frames[i] >= p->periods[i]) {
            p->frames[i] = 0;
            p->textures[i] = static_cast<uint8_t>((p->textures[i] + 1) % kPodTextures);
        }
        // The texture number takes the low 29 bits; the mask keeps the top three bits of the
        // flags.
        if (model->materialCount > 0)
            model->materials[0].attrFlags = (model->materials[0].attrFlags & ~kTextureBits) | p->textures[i];
    }
}

void Glow(const VECTOR& at, uint8_t cell) {
    SpriteRecord sprite{};
    sprite.pos = at;
    sprite.sx = sprite.sy = kGlowSize;
    sprite.texList = GetLinkedTexList(kGlowTexList);
    sprite.anim = g_glowCells;
    LateDrawSprite3D(&sprite, cell, kGlowSpriteFlags, kLateMode);
}

// Rebuilds the craft's position, bob, yaw and bank, then places the pods in the craft's own axes.
// The top pod's three parts share one matrix, while each wing pod gets its own.
void PodsDisplay(const Pods* p, Task* craftTask) {
    TaskWork* w = craftTask->work;
    const Craft* c = CraftOf(craftTask);
    if (c == nullptr || DrawsSkipped()) return;
    const PodData& d = PodModels();
    hxPushMatrix(nullptr);
    Place(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (c->bank != 0) hxRotateZ(nullptr, c->bank);
    if (p->q > 0.0f) {
        SetTexList(GetLinkedTexList(kPodTexList));
        hxPushMatrix(nullptr);
        hxTranslate(nullptr, kTopPod.x, kTopPod.y, kTopPod.z);
        hxScale(nullptr, p->q, p->q, p->q);
        for (int32_t i = 0; i < kTopParts; ++i)
            LateDrawObjectClip(d.objects[i], 0, p->q);
        hxPopMatrix1();
        for (int32_t k = 0; k < 2; ++k) {
            hxPushMatrix(nullptr);
            hxTranslate(nullptr, kWingPods[k].x, kWingPods[k].y, kWingPods[k].z);
            hxScale(nullptr, p->q, p->q, p->q);
            LateDrawObject(d.objects[kTopParts + k], kLateMode);
            hxPopMatrix1();
        }
    }
    // The glows keep a fixed size, so they appear only once the pods are larger than 0.3.
    if (p->q > kGlowShown) {
        Glow(kTopPod, p->glowCells[0]);
        Glow(kWingPods[0], p->glowCells[1]);
        Glow(kWingPods[1], p->glowCells[2]);
    }
    hxPopMatrix1();
}

void PodsExec(Task* task) {
    Pods* p = PodsOf(task);
    if (p == nullptr) return;
    Task* craft = TaskFromHandle(p->craft);
    // Without its craft the task neither steps, reshapes nor draws.
    if (craft == nullptr) return;
    PodStep(p);
    Reshape(p);
    PodsDisplay(p, craft);
}

// Puts every pod model's own vertices back and frees the copies (the pods then keep their shapes).
void RestoreShapes(Pods* p) {
    const PodData& d = PodModels();
    for (int32_t i = 0; i < kPodModels; ++i) {
        PodShape& s = p->shapes[i];
        if (s.own != nullptr) std::copy(s.own, s.own + s.count, d.objects[i]->model->points);
        GameFree(s.own);
        GameFree(s.target);
        // Clearing the entry makes a second call harmless, which happens when a new craft is
        // created: the shapes are restored there and again by PodsRelease.
        s = PodShape{};
    }
}

void PodsRelease(Task* task) {
    Pods* p = PodsOf(task);
    if (p == nullptr) return;
    RestoreShapes(p);
    // The slot is cleared only if it still names this task, so a late release cannot drop newer
    // pods.
    if (TaskFromHandle(g_pods) == task) g_pods = TaskHandle{};
    GameFree(p);
    task->work4 = nullptr;
}

// A missing task or record gives null, but a model whose copies fail is merely skipped. The record
// starts zeroed, so the blend, the counter and the shapes need no setting.
Task* CreatePods(Task* craft) {
    Task* task = CreateTask(kTaskFlagTaskWork, kTaskLevel, PodsExec);
    if (task == nullptr) return nullptr;
    auto* p = static_cast<Pods*>(GameCalloc(1, sizeof(Pods)));
    if (p == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work4 = reinterpret_cast<TaskWork4*>(p);
    // Set only once the record is in place; the failure above frees a bare task.
    task->destructor = PodsRelease;
    const PodData& d = PodModels();
    for (int32_t i = 0; i < kPodModels; ++i) {
        p->periods[i] = kPeriods[i];
        p->textures[i] = kStartTextures[i];
        const MODEL* own = d.objects[i]->model;
        // The smaller count keeps both copies, and later the blend, inside both vertex arrays.
        const uint32_t n = std::min(own->pointCount, d.targets[i]->pointCount);
        auto* a = static_cast<VECTOR*>(GameMalloc(sizeof(VECTOR) * n));
        auto* b = static_cast<VECTOR*>(GameMalloc(sizeof(VECTOR) * n));
        if (a == nullptr || b == nullptr) { // that pod keeps its own shape
            GameFree(a);
            GameFree(b);
            continue;
        }
        std::copy(own->points, own->points + n, a);
        std::copy(d.targets[i]->points, d.targets[i]->points + n, b);
        p->shapes[i] = PodShape{a, b, n};
    }
    for (uint8_t k = 0; k < 3; ++k)
        p->glowCells[k] = k;
    p->craft = MakeTaskHandle(craft);
    p->q = 1.0f;
    p->mode = kPodsHold;
    return task;
}

// Takes the pods along only if their handle leads back to this craft, so releasing an old craft
// leaves another's pods alone.
void CraftRelease(Task* task) {
    if (Task* pods = TaskFromHandle(g_pods);
        pods != nullptr && PodsOf(pods) != nullptr && TaskFromHandle(PodsOf(pods)->craft) == task)
        FreeTask(pods);
    if (TaskFromHandle(g_craft) == task) g_craft = TaskHandle{};
    GameFree(CraftOf(task));
    task->motionWork = nullptr;
}

// Common guard of the operations: it gives a craft that still has its record, or prints the
// operation's name and gives null.
Task* Live(const char* operation) {
    Task* task = TaskFromHandle(g_craft);
    if (task == nullptr || CraftOf(task) == nullptr) {
        DebugPrintf("%s: no hovercraft B\n", operation);
        return nullptr;
    }
    return task;
}

void SetPods(uint8_t mode, const char* operation) {
    if (Live(operation) == nullptr) return;
    if (Pods* p = PodsOf(TaskFromHandle(g_pods))) {
        p->mode = mode;
        p->counter = 0;
    }
}

} // namespace

Task* EV_CreateHovercraftB(float x, float y, float z, int32_t ax, int32_t ay, int32_t az) {
    // One craft at a time: an earlier one gives its pods (and their rewritten models) back first.
    if (Task* old = TaskFromHandle(g_pods)) {
        // Must come before CreatePods copies the vertices, or the blend of that moment would
        // become the new pods' own shape.
        if (Pods* p = PodsOf(old)) RestoreShapes(p);
        DestroyTask(old);
    }
    if (Task* old = TaskFromHandle(g_craft)) DestroyTask(old);
    g_pods = TaskHandle{};
    g_craft = TaskHandle{};
    Task* task = CreateTask(kTaskFlagTaskWork, kTaskLevel, CraftExec);
    if (task == nullptr) {
        DebugPrintf("EV_CreateHovercraftB: no task\n");
        return nullptr;
    }
    auto* c = static_cast<Craft*>(GameCalloc(1, sizeof(Craft)));
    if (c == nullptr) {
        DebugPrintf("EV_CreateHovercraftB: no record\n");
        FreeTask(task);
        return nullptr;
    }
    task->motionWork = reinterpret_cast<MotionWork*>(c);
    task->display = CraftDisplay;
    task->destructor = CraftRelease;
    TaskWork* w = task->work;
    w->position = VECTOR{x, y, z};
    w->angle = ANGLE3{ax, ay, az};
    w->mode = HovercraftBHover;
    c->baseSpeed = kBaseSpeed;
    g_craft = MakeTaskHandle(task);
    // The craft is returned even when its pods could not be made.
    g_pods = MakeTaskHandle(CreatePods(task));
    return task;
}

void EV_DeleteHovercraftB() {
    if (Task* task = Live("EV_DeleteHovercraftB")) DestroyTask(task);
    g_craft = TaskHandle{};
}

Task* EV_GetHovercraftB() {
    return TaskFromHandle(g_craft);
}

void EV_HovercraftBFlyTo(float x, float y, float z) {
    Task* task = Live("EV_HovercraftBFlyTo");
    if (task == nullptr) return;
    Craft* c = CraftOf(task);
    c->target = VECTOR{x, y, z};
    // A new order in mid-flight starts the progress again from here, so the speed drops back to
    // the base speed and eases up anew.
    c->start = task->work->position;
    task->work->mode = HovercraftBFly;
}

// Leaves mode, start and target alone: a craft in flight carries on from the new pose, with its
// progress still measured from the old start.
void EV_HovercraftBSetPose(float x, float y, float z, int32_t ax, int32_t ay, int32_t az) {
    if (Task* task = Live("EV_HovercraftBSetPose")) {
        task->work->position = VECTOR{x, y, z};
        task->work->angle = ANGLE3{ax, ay, az};
    }
}

// Sets only the constant part of the step; the easing still adds up to 1, so 0.5 gives steps from
// 0.5 to 1.5.
void EV_HovercraftBSetSpeed(float speed) {
    if (Task* task = Live("EV_HovercraftBSetSpeed")) CraftOf(task)->baseSpeed = speed;
}

void EV_HovercraftBPodsRetract() {
    SetPods(kPodsRetract, "EV_HovercraftBPodsRetract");
}
void EV_HovercraftBPodsExtend() {
    SetPods(kPodsExtend, "EV_HovercraftBPodsExtend");
}
void EV_HovercraftBPodsTransform() {
    SetPods(kPodsTransform, "EV_HovercraftBPodsTransform");
}
void EV_HovercraftBPodsHold() {
    SetPods(kPodsHold, "EV_HovercraftBPodsHold");
}

void EV_DeleteSpareObject() {
    if (Task* task = TaskFromHandle(g_spare)) DestroyTask(task);
    g_spare = TaskHandle{};
}

HovercraftBView EV_HovercraftBView() {
    HovercraftBView view{};
    Task* task = TaskFromHandle(g_craft);
    const Craft* c = CraftOf(task);
    if (c == nullptr) return view;
    view.task = task;
    view.bank = c->bank;
    Task* pods = TaskFromHandle(g_pods);
    if (const Pods* p = PodsOf(pods)) {
        view.pods = pods;
        view.q = p->q;
        view.r = p->r;
        view.podMode = p->mode;
        view.podCounter = p->counter;
    }
    return view;
}

// Gives the live shared object, whose vertices change while pods run, not a copy.
OBJECT* EV_HovercraftBPodModel(int32_t n) {
    if (n < 0 || n >= kPodModels) return nullptr;
    return PodModels().objects[n];
}
