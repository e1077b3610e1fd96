// The frog: pose machine, ground, shadow, draw and collision.
#include "event/eventfrog.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/modelkit.h"
#include "event/eventactorbase.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/charext.h"
#include "render/stagelights.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>
#include <array>

namespace {

// Runs an event actor whose shape is morphed by rewriting the points of one shared two-box model.
// EV_FrogSetMode stores a kind and a starting mode; Exec then advances the pose machine by one
// state a run, walking that kind's row of steps until an end entry makes it idle. Exec goes on to
// follow a queued path, settle the entity on the ground, draw it and register its collision. The
// model and its rest points outlive a frog, so Release restores the shape. The slot handle names
// the newest frog.
constexpr int32_t kTaskLevel = 5;
constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kBackTurn = 0x8000;
constexpr int32_t kLitSet = 2;
constexpr float kStandHeight = 1.8f;
constexpr float kProbeLift = 1.0f;
constexpr int32_t kLayers = 2;
constexpr int32_t kPoints = kBoxPoints;
constexpr uint32_t kBodyColour = 0xFF4C8C3C;
constexpr uint32_t kHeadColour = 0xFF5CA04A;
constexpr VECTOR kBodyHalf = {2.0f, 1.0f, 2.5f};
constexpr VECTOR kHeadHalf = {1.2f, 0.8f, 1.0f};
constexpr VECTOR kHeadAt = {0.0f, 1.4f, 2.2f};
constexpr uint8_t kEnd = 0;

// A pose: each layer's points scaled per axis from its rest shape.
constexpr int32_t kPoses = 4;
constexpr VECTOR kPoseScale[kPoses][kLayers] = {
    {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}}, // rest
    {{1.2f, 0.6f, 1.1f}, {1.1f, 0.8f, 1.0f}}, // crouch
    {{0.9f, 1.4f, 1.2f}, {0.9f, 1.3f, 1.2f}}, // stretch
    {{1.4f, 1.0f, 0.9f}, {1.5f, 1.2f, 1.0f}}, // throat puffed
};

// A step of a pose sequence: the pose and the frames its morph takes (0 ends the sequence).
struct PoseStep {
    uint8_t pose;
    uint8_t frames;
};
constexpr int32_t kSequenceLength = 4;
constexpr PoseStep kSequences[kFrogKinds][kSequenceLength] = {
    {{1, 10}, {0, 10}, {0, kEnd}, {0, kEnd}},     // 0 crouch
    {{2, 8}, {0, 8}, {0, kEnd}, {0, kEnd}},       // 1 stretch
    {{1, 6}, {2, 6}, {0, 6}, {0, kEnd}},          // 2 hop, both layers
    {{3, 12}, {0, 12}, {0, kEnd}, {0, kEnd}},     // 3 puff
    {{3, 6}, {0, 6}, {0, kEnd}, {0, kEnd}},       // 4 croak, both layers
    {{1, 4}, {0, 4}, {0, kEnd}, {0, kEnd}},       // 5 twitch
    {{2, 20}, {0, 20}, {0, kEnd}, {0, kEnd}},     // 6 slow stretch
    {{0, kEnd}, {0, kEnd}, {0, kEnd}, {0, kEnd}}, // 7 reset (no steps)
};
constexpr int32_t kResetKind = 7;

struct Frog {
    uint8_t mode;
    uint8_t kind;
    uint8_t step;
    float t;
    float blendStep;
    std::array<std::array<VECTOR, kPoints>, kLayers> from;
};

OBJECT* g_tree = nullptr;
std::array<std::array<VECTOR, kPoints>, kLayers> g_rest{};
TaskHandle g_slot;

MODEL* LayerModel(int32_t layer) {
    return layer == 0 ? g_tree->model : g_tree->child->model;
}

void BuildData() {
    if (g_tree != nullptr) return;
    g_tree = BuildBoxObject(VECTOR{0.0f, kBodyHalf.y, 0.0f}, kBodyHalf, kBodyColour);
    g_tree->child = BuildBoxObject(kHeadAt, kHeadHalf, kHeadColour);
    // The rest copy has to be taken before any morph, since the poses and the reset are all worked
    // out from it.
    for (int32_t l = 0; l < kLayers; ++l)
        std::copy_n(LayerModel(l)->points, kPoints, g_rest[static_cast<size_t>(l)].begin());
}

void RestoreVertices() {
    for (int32_t l = 0; l < kLayers; ++l)
        std::copy_n(g_rest[static_cast<size_t>(l)].begin(), kPoints, LayerModel(l)->points);
}

Frog* FrogOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Frog*>(task->motionWork) : nullptr;
}

// The mode decides, not the kind: the modes ending in 2 move body and head, the others the body
// alone, and the head then keeps the shape it has.
int32_t LayersOf(const Frog* f) {
    return f->mode == kFrogNextPose2 || f->mode == kFrogMorph2 ? kLayers : 1;
}

const PoseStep& StepOf(const Frog* f) {
    static constexpr PoseStep kNone = {0, kEnd};
    if (f->kind >= kFrogKinds || f->step >= kSequenceLength) return kNone;
    return kSequences[f->kind][f->step];
}

void StartMorph(Frog* f) {
    const PoseStep& s = StepOf(f);
    if (s.frames == kEnd) {
        f->mode = kFrogIdle;
        return;
    }
    // Starts from the points as they are now, not from rest, so a sequence that cuts into another
    // carries on without a jump.
    for (int32_t l = 0; l < LayersOf(f); ++l)
        std::copy_n(LayerModel(l)->points, kPoints, f->from[static_cast<size_t>(l)].begin());
    f->mode = f->mode == kFrogNextPose2 ? kFrogMorph2 : kFrogMorph;
    f->t = 0.0f;
    // A stretch step of 8 frames gives 0.125: one run to start and eight to morph, the same again
    // for the return, and the 19th run goes idle.
    f->blendStep = 1.0f / static_cast<float>(s.frames);
}

void Morph(Frog* f) {
    f->t = std::min(1.0f, f->t + f->blendStep);
    const PoseStep& s = StepOf(f);
    for (int32_t l = 0; l < LayersOf(f); ++l) {
        const VECTOR& k = kPoseScale[s.pose][l];
        VECTOR* out = LayerModel(l)->points;
        for (int32_t i = 0; i < kPoints; ++i) {
            const VECTOR& a = f->from[static_cast<size_t>(l)][static_cast<size_t>(i)];
            const VECTOR& r = g_rest[static_cast<size_t>(l)][static_cast<size_t>(i)];
            // The target is scaled from the rest shape, so poses do not pile up on each other. A
            // rest y of 2 crouched at 0.6 aims for 1.2, and halfway there from 2 it is 1.6.
            const VECTOR b{r.x * k.x, r.y * k.y, r.z * k.z};
            out[i] = VECTOR{a.x + (b.x - a.x) * f->t, a.y + (b.y - a.y) * f->t, a.z + (b.z - a.z) * f->t};
        }
    }
    if (f->t >= 1.0f) {
        ++f->step;
        f->mode = f->mode == kFrogMorph2 ? kFrogNextPose2 : kFrogNextPose;
    }
}

void PoseMachine(Frog* f) {
    switch (f->mode) {
    case kFrogNextPose:
    case kFrogNextPose2:
        StartMorph(f);
        break;
    case kFrogMorph:
    case kFrogMorph2:
        Morph(f);
        break;
    case FrogReset:
        RestoreVertices();
        f->mode = kFrogIdle;
        break;
    default:
        break;
    }
}

void Draw(TaskWork* w) {
    if (DrawsSkipped()) return;
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    // A stored y of 0x8000 needs no turn; a script's y of 0, stored by EV_SetAngle as 0x4000,
    // turns the model by 0x4000.
    if (kBackTurn - w->angle.y != 0) hxRotateY(nullptr, kBackTurn - w->angle.y);
    if (w->extension->actionQueue != nullptr) {
        DrawCharScriptedActionLit(w, kLitSet);
    } else {
        SetupLighting(kLitSet);
        DrawObject(g_tree);
        // Goes back to set 0 so that the frog's lighting does not carry over to later draws.
        SetupLighting(0);
    }
    hxPopMatrix1();
}

void Exec(Task* task) {
    TaskWork* w = task->work;
    CharExtWork* ext = w->extension;
    Frog* f = FrogOf(task);
    if (ext == nullptr || f == nullptr) return;
    PoseMachine(f);
    if (ext->pathQueue != nullptr) UpdateScriptedMove(w);
    // Comes after the path step, so the ground is looked for at the new position, and before the
    // draw, so the frog is shown where it now stands.
    StandOnGround(w, ext, kProbeLift, kStandHeight);
    Draw(w);
    const CollisionInfo* c = w->collision;
    // EV_CreateFrog hands in a zeroed shape, so the frog is not registered until its first shape's
    // a is raised above 0.
    if (c != nullptr && c->shapeCount > 0 && c->shapes[0].a > 0.0f) RegisterCollision(w);
}

void Release(Task* task) {
    RestoreVertices();
    // An older frog released after the slot has moved on must not empty it.
    if (TaskFromHandle(g_slot) == task) g_slot = TaskHandle{};
    GameFree(task->motionWork);
    task->motionWork = nullptr;
}

} // namespace

// A new frog does not delete the one before; it only takes over the slot. On failure the answer is
// the frog already in the slot, if there is one.
Task* EV_CreateFrog() {
    BuildData();
    Task* task = CreateTask(kTaskFlagTaskWork, kTaskLevel, Exec);
    if (task == nullptr) {
        DebugPrintf("EV_CreateFrog: no task\n");
        return TaskFromHandle(g_slot);
    }
    auto* f = static_cast<Frog*>(GameCalloc(1, sizeof(Frog)));
    CollisionShape sphere{};
    sphere.form = ShapeSphere;
    if (f == nullptr || AllocCharExtWork(task->work) == 0 ||
        CreateCollision(task, &sphere, 1, kCollisionKind) == 0) {
        DebugPrintf("EV_CreateFrog: no record\n");
        // The record is not attached to the task yet, so it has to be freed by hand.
        GameFree(f);
        FreeTask(task);
        return TaskFromHandle(g_slot);
    }
    task->motionWork = reinterpret_cast<MotionWork*>(f);
    task->destructor = Release;
    g_slot = MakeTaskHandle(task);
    return task;
}

void EV_FrogSetMode(int32_t kind) {
    Frog* f = FrogOf(TaskFromHandle(g_slot));
    if (f == nullptr) {
        DebugPrintf("EV_FrogSetMode: no frog\n");
        return;
    }
    if (kind == 2 || kind == 4)
        f->mode = kFrogNextPose2;
    else if (kind == kResetKind)
        f->mode = FrogReset;
    else
        f->mode = kFrogNextPose;
    // An unknown kind is stored as kFrogKinds, for which StepOf answers an end entry: kind -1 goes
    // idle on the next run.
    f->kind = static_cast<uint8_t>(kind >= 0 && kind < kFrogKinds ? kind : kFrogKinds);
    f->step = 0;
    f->t = 0.0f;
    f->blendStep = 0.0f;
}

Task* EV_GetFrog() {
    return TaskFromHandle(g_slot);
}

// The answer is the pose machine's current state, not the kind given to EV_FrogSetMode.
int32_t EV_FrogMode() {
    const Frog* f = FrogOf(TaskFromHandle(g_slot));
    return f != nullptr ? f->mode : -1;
}

OBJECT* EV_FrogModel() {
    BuildData();
    return g_tree;
}
