/*
 * Runs the toy as a task: loading sets up the controller, physics, sprite pool and glint child,
 * then installs the exec, display and destructor. Each frame the exec requests the other action
 * when it is due, advances the controller, adds wind and steps the physics, and only then moves
 * the child and draws, so both use the new position. The toy's state hangs from the work's user0
 * pointer, which the callbacks read through Toy.
 */
#include "content/animdemo.h"

#include "content/animcontent.h"
#include "content/registration.h"
#include "gameheap.h"
#include "itemicons.h"
#include "lib3d/action.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/particles.h"
#include "setmanager.h"
#include "task.h"

namespace {

// Frames between two requests of the other action.
constexpr int32_t kSwitchFrames = 120;

ActionEntry g_toyActions[2];

// The toy's own fields after the controller's.
struct ToyCtrl {
    // Must stay first: AnimToyLoad has InitMotionCtrl allocate sizeof(ToyCtrl) and casts the
    // returned pointer to ToyCtrl.
    MotionCtrl ctrl;
    Task* puffs;
    int32_t frames;
};

ToyCtrl* Toy(Task* task) {
    return static_cast<ToyCtrl*>(task->work->user0.p);
}

void ToyDraw(Task* task) {
    const TaskWork* w = task->work;
    const ToyCtrl* toy = Toy(task);
    const MotionCtrl& c = toy->ctrl;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    // In link mode the controller's link action is drawn without the shape motion; otherwise the
    // current action is drawn morphed.
    if (c.mode == kCtrlLink && c.link)
        DrawAction(c.link, c.frame);
    else
        DrawShapeMotion(GetAnimDemoTree(), c.actions[c.current].action->motion, GetAnimDemoShapeMotion(),
                        c.frame);
    hxPopMatrix1();
    DrawShadow(w, 1.0f);
}

void ToyExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    ToyCtrl* toy = Toy(task);
    MotionCtrl& c = toy->ctrl;
    if (++toy->frames % kSwitchFrames == 0) {
        c.requested = c.current == 0 ? 1 : 0;
        // Frame 120 pushes icon 1, frame 240 icon 2, and frame 1200 wraps to 0.
        ItemIconRowPush((toy->frames / kSwitchFrames) % 10);
        if (toy->puffs) {
            const VECTOR up{0.0f, 0.6f, 0.0f};
            AddSpriteSeqParticle(toy->puffs, &w->position, &up, 0.0f, 1.0f);
        }
    }
    UpdateMotionCtrl(task, &c);
    VECTOR wind;
    if (GetWindForce(&w->position, &wind)) {
        task->motionWork->push.x += wind.x * 0.01f;
        task->motionWork->push.z += wind.z * 0.01f;
    }
    UpdateObjectPhysics(task);
    if (task->child && task->child->work) task->child->work->position = w->position;
    RunChildTasks(task);
    ToyDraw(task);
}

void ToyDisplay(Task* task) {
    ToyDraw(task);
}

void ToyDestruct(Task* task) {
    ToyCtrl* toy = Toy(task);
    if (!toy) return;
    // The controller's release step works on the toy's memory, so it has to come before GameFree.
    toy->ctrl.mode = kCtrlRelease;
    UpdateMotionCtrl(task, &toy->ctrl);
    if (toy->puffs) DestroyTask(toy->puffs);
    task->work->user0.p = nullptr;
    GameFree(toy);
}

} // namespace

void AnimToyLoad(Task* task) {
    ACTION* action = GetAnimDemoAction();
    // Both entries name the same action; the mode and the last two numbers, doubled in the second,
    // tell them apart.
    g_toyActions[0] = {action, 2, kCtrlLoop, 0, 0, 0.05f, 0.5f};
    g_toyActions[1] = {action, 2, kCtrlOnce, 0, 0, 0.1f, 1.0f};
    auto* toy = reinterpret_cast<ToyCtrl*>(InitMotionCtrl(task->work, sizeof(ToyCtrl)));
    if (!toy || !task->motionWork) {
        DestroyTask(task);
        return;
    }
    toy->ctrl.actions = g_toyActions;
    task->work->user0.p = toy;
    InitMoveObject(task->work, task->motionWork, 5);
    task->work->position.y += 30.0f; // dropped from above its place
    const SeqForces drift{0.02f, 0.0f};
    toy->puffs = CreateSpriteSeqPool(8, &drift, GetAnimDemoSpriteKeys(), nullptr);
    if (Task* glint = CreateChildTask(kTaskFlagTaskWork, ExecGlint, task)) InitGlintTask(glint);
    WindStart(1, nullptr);
    task->exec = ToyExec;
    task->display = ToyDisplay;
    task->destructor = ToyDestruct;
}
