/*
 * Runs a floor button that sinks under player 0, lights up and later comes back up. The button
 * task owns the moving top and creates a child task that keeps the stand in place as a separate
 * land object. Standing on the top starts the sinking; at the bottom a sound plays once, and the
 * button then waits for the player's task to be ready before restarting the player and resetting
 * itself. In each frame the state step sets the height first, and the land object, near check and
 * drawing then use it.
 */
#include "garden/racebutton.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/raceprops.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/actchange.h"
#include "objects/gameutil.h"
#include "objects/placedobject.h"
#include "objects/specialdraw.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "task.h"

#include <cstring>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr float kPressDepth = 0.7f;
constexpr float kSinkStep = 0.1f;
constexpr int32_t kPressSound = 2;
constexpr uint32_t kTopAttributes = 0x8000001u;
constexpr uint32_t kStandAttributes = 1u;
constexpr uint32_t kLitAttr = 0x2000000u;
constexpr int32_t kMoveY = 5; // the third work's word for the frame's y movement

// Up, sinking, down and waiting follow one another in a ring; down lasts a single frame, which is
// why the sound is requested once per press.
enum : uint8_t { kButtonUp = 0, kButtonSinking = 1, kButtonDown = 2, kButtonWaiting = 3 };

struct Button {
    uint8_t state;
    uint8_t lit;
    // The placed height, which the stand is drawn at and the top returns to; pressedHeight lies
    // 0.7 below it, and height moves between the two.
    float topHeight;
    float pressedHeight;
    float height;
    float nearRadius;
    // The collision land's own node, made from the top model and moved with it; drawing uses the
    // two model pointers below instead.
    OBJECT* node;
    const OBJECT* top;
    const OBJECT* stand;
};

struct Stand {
    OBJECT* node;
    float nearRadius;
};

constexpr CollisionShape kButtonShape = {0,    ShapeCylinder, 0,    0,    0,        {0.0f, 3.5f, 0.0f},
                                         8.0f, 3.5f,          0.0f, 0.0f, {0, 0, 0}};

Button* ButtonOf(const Task* task);

// Removes a stale movement value, which would otherwise still stand in the work after the top has
// stopped.
void ClearWork3(Task* task) {
    if (task->work3 != nullptr) std::memset(task->work3, 0, sizeof(TaskWork3));
}

// The stand ------------------------------------------------------------------------------------------

void StandExec(Task* task) {
    auto* s = reinterpret_cast<Stand*>(task->motionWork);
    if (s != nullptr && task->work != nullptr) CheckPlayerNear(task->work, s->nearRadius);
}

// Takes the stand out of the land and clears the node, so a second call does nothing. A stand
// whose node was never created passes through here unharmed.
void StandDestroy(Task* task) {
    auto* s = reinterpret_cast<Stand*>(task->motionWork);
    if (s != nullptr && s->node != nullptr) RemoveLandObject(task, s->node);
    if (s != nullptr) s->node = nullptr;
}

void StandInit(Task* task, void* arg) {
    auto* s = reinterpret_cast<Stand*>(task->motionWork);
    const Task* parent = static_cast<const Task*>(arg);
    const OBJECT* model = RaceButtonStandObject();
    // Copied once from the button, so the stand does not follow the top down.
    task->work->position = parent->work->position;
    task->work->angle = parent->work->angle;
    s->node = CreateLandObjectNode(model);
    if (s->node == nullptr) {
        DestroyTask(task);
        return;
    }
    SetLandObjectTransform(s->node, task->work, 1.0f);
    AddLandObject(task, s->node, kStandAttributes, 1.0f);
    ClearWork3(task);
    // Twice the model's radius, or 0 for a model without geometry.
    s->nearRadius = model->model != nullptr ? model->model->radius * 2.0f : 0.0f;
}

const TaskInfo kStandInfo = {sizeof(Stand), kTaskFlagTaskWork | kTaskFlagWork3, StandInit, StandExec, nullptr,
                             StandDestroy};

// The top --------------------------------------------------------------------------------------------

void ButtonDisplay(Task* task) {
    const Button* b = ButtonOf(task);
    const TaskWork* w = task->work;
    if (b == nullptr || DrawsSkipped()) return;
    SaveDrawState();
    // The bit is passed as set when lit and as zero otherwise. The override is undone before the
    // stand is drawn, so it affects the top alone.
    SetMaterialAttrOverride(kLitAttr, b->lit != 0 ? kLitAttr : 0u);
    SetTexListOrLevel(nullptr);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, b->height, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawObject(b->top);
    hxPopMatrix1();
    RestoreDrawState();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, b->topHeight, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawObject(b->stand);
    hxPopMatrix1();
}

void ButtonExec(Task* task) {
    // A nonzero answer ends the frame before the button's work is used, and the child stand is not
    // run either.
    if (CheckRangeOut(task) != 0) return;
    Button* b = ButtonOf(task);
    TaskWork* w = task->work;
    w->position.y = b->height;
    switch (b->state) {
    case kButtonUp:
        // Needs both a contact in this frame and the player standing on this very task, so
        // touching the side does not press it.
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0 &&
            IsPlayerStandingOn(0, task) != 0) {
            // Control is taken away here and given back in the waiting state, so the two calls
            // belong together.
            StopPlayer(0);
            b->state = kButtonSinking;
        }
        RegisterCollision(w);
        break;
    case kButtonSinking: {
        const float before = b->height;
        b->height -= kSinkStep;
        // The clamp absorbs rounding in the repeated 0.1 steps; the 0.7 takes about seven frames.
        if (b->height <= b->pressedHeight) {
            b->height = b->pressedHeight;
            b->state = kButtonDown;
        }
        // Taken after the clamp, so the last frame reports the distance really moved and not a
        // full step.
        if (task->work3 != nullptr) task->work3->block[0].words[kMoveY].f = b->height - before;
        break;
    }
    case kButtonDown:
        PlaySEWithFalloff(kPressSound, nullptr, nullptr);
        // The top has stopped, so the last downward movement must not stay in the third work.
        ClearWork3(task);
        b->state = kButtonWaiting;
        b->lit = 1;
        break;
    default: {
        const Task* p = PlayerTasks[0];
        // Until player 0's task exists with both an exec and a display function, the button stays
        // down and lit. Then the top jumps back in one frame.
        if (p != nullptr && p->exec != nullptr && p->display != nullptr) {
            RestartPlayerAtStart(0);
            EnablePlayerControl(0);
            b->height = b->topHeight;
            b->state = kButtonUp;
            b->lit = 0;
        }
        break;
    }
    }
    // Written again after the state step so that the land object and the near check use this
    // frame's height, not the previous one.
    w->position.y = b->height;
    SetLandObjectTransform(b->node, w, 1.0f);
    CheckPlayerNear(w, b->nearRadius);
    ButtonDisplay(task);
    // The stand is run from here, after the button's own step.
    RunChildTasks(task);
}

void ButtonDestroy(Task* task) {
    Button* b = ButtonOf(task);
    if (b != nullptr && b->node != nullptr) RemoveLandObject(task, b->node);
    if (b != nullptr) b->node = nullptr;
}

void ButtonInit(Task* task, void*) {
    Button* b = ButtonOf(task);
    TaskWork* w = task->work;
    b->top = RaceButtonTopObject();
    b->stand = RaceButtonStandObject();
    b->node = CreateLandObjectNode(b->top);
    // Checked before the stand and the collision are made, so a failure leaves neither behind.
    if (b->node == nullptr) {
        DestroyTask(task);
        return;
    }
    CreateChildTaskFromInfo(task, &kStandInfo, task);
    CreateCollision(task, &kButtonShape, 1, kObjectKind);
    // The task's position at this point is the rest height. With a placed y of 10 the top sinks to
    // 9.3.
    b->topHeight = w->position.y;
    b->pressedHeight = b->topHeight - kPressDepth;
    b->height = b->topHeight;
    b->nearRadius = b->top->model != nullptr ? b->top->model->radius * 2.0f : 0.0f;
    SetLandObjectTransform(b->node, w, 1.0f);
    AddLandObject(task, b->node, kTopAttributes, 1.0f);
    ClearWork3(task);
    b->state = kButtonUp;
}

const TaskInfo kButtonInfo = {
    sizeof(Button), kTaskFlagTaskWork | kTaskFlagWork3, ButtonInit, ButtonExec, nullptr, ButtonDestroy};

// Answers null for a task running another exec, which is how al_racebuttonstate recognises foreign
// tasks.
Button* ButtonOf(const Task* task) {
    return task != nullptr && task->exec == ButtonExec ? reinterpret_cast<Button*>(task->motionWork)
                                                       : nullptr;
}

} // namespace

void al_loadentrybutton(Task* task) {
    if (task->work == nullptr) {
        DestroyTask(task);
        return;
    }
    // Turns the existing task into the button instead of creating one, so the position it already
    // has becomes the button's.
    SetupTaskFromInfo(task, &kButtonInfo, nullptr);
}

int32_t al_racebuttonstate(const Task* task, RaceButtonState* out) {
    const Button* b = ButtonOf(task);
    if (b == nullptr || out == nullptr) return 0;
    *out = RaceButtonState{b->state, b->lit, b->height, b->pressedHeight};
    return 1;
}
