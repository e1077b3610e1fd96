/*
 * Runs the field's small placed objects, each loader installing a step function and calling it at
 * once, so the object acts in the frame it is loaded. A step first asks CheckRangeOut and does
 * nothing more when that reports the object out of range. Models and the falling motion come from
 * the kuv03 tables and are left undrawn when an entry is missing. Only the fall tree has states,
 * kept in mode and, across reloads, in the object's done status.
 */
#include "fields/past/pastprops.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "orv/DataModule.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr char kModule[] = "kuv03models";
constexpr int32_t kTones[] = {1100, 1102, 1104, 1106, 1108, 1110, 1112};
constexpr int32_t kToneCount = static_cast<int32_t>(sizeof kTones / sizeof kTones[0]);
constexpr int32_t kTonePriority = 1, kToneFrames = 30;
constexpr int32_t kWellModel = 10, kWellRoofModel = 11, kSnakeModel = 12, kJwoDoorModel = 13, kTreeModel = 14;
constexpr int32_t kFallAction = 8;
// A frame at or below kStandingFrame counts as standing, so the plain model is drawn until the
// fall's first half frame.
constexpr float kFallNear = 20.0f, kFallStep = 0.5f, kStandingFrame = 0.01f;
constexpr uint32_t kWellCollisionKind = 4;
enum : uint8_t { kTreeStanding = 1, kTreeFalling = 2, kTreeDown = 3 };

const CollisionShape kWellShape[1] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 8.0f, 0.0f}, 14.0f, 8.0f, 0.0f, 0.0f, {0, 0, 0}}};

template <class T> T* Element(void* table, const char* exportName, int32_t n) {
    return static_cast<T*>(ModuleTableEntry(table, kModule, exportName, n));
}

OBJECT* PastObject(int32_t n) {
    return Element<OBJECT>(BoundTables.KUV03_OBJECTS, "___KUV03_OBJECTS", n);
}

// Looks the model up before the push, so a missing one leaves the matrix stack alone. Only the y
// angle turns it.
void DrawAt(const TaskWork* w, int32_t model) {
    OBJECT* o = PastObject(model);
    if (o == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(o);
    hxPopMatrix1();
}

// Compares squared distances in all three axes, which saves the root. The limit itself is outside:
// with radius 20, an offset of (12, 0, 16) gives 400, not below 400. Empty player slots are passed
// over.
bool PlayerNear(const VECTOR& at, float radius) {
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float x = p->position.x - at.x, y = p->position.y - at.y, z = p->position.z - at.z;
        if (x * x + y * y + z * z < radius * radius) return true;
    }
    return false;
}

// userWord the tone's sound.
void SoundExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Without this test the tone would be started again at every step; so it is asked for again
    // only when it is no longer active.
    if (IsSEActive(w->userWord, w) != 0) return;
    // The placement's scale.y isn't a size here: its whole part is passed as a sound setting.
    PlaySE3DTimed(w->userWord, w, kTonePriority, static_cast<int32_t>(w->scale.y), kToneFrames, w->position.x,
                  w->position.y, w->position.z);
}

// user1.f the frame, mode the state.
void TreeDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->user1.f <= kStandingFrame) {
        DrawAt(w, kTreeModel);
        return;
    }
    ACTION* a = Element<ACTION>(BoundTables.KUV03_ACTIONS, "___KUV03_ACTIONS", kFallAction);
    if (a == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawAction(a, w->user1.f);
    hxPopMatrix1();
}

// The step that finds a player near only changes the state; the motion starts on the next one. At
// half a frame per step, step 58 reaches 29.0 and is held at 28.99, where the tree stays.
void TreeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kTreeStanding && PlayerNear(w->position, kFallNear)) {
        // Marked done when the fall begins, not when it ends, so a tree unloaded halfway comes
        // back lying down.
        SetObjectStatusDone(task);
        w->mode = kTreeFalling;
    } else if (w->mode == kTreeFalling) {
        w->user1.f += kFallStep;
        if (w->user1.f >= kPastFallenFrame) {
            w->user1.f = kPastFallenFrame;
            w->mode = kTreeDown;
        }
    }
    TreeDisplay(task);
}

void WellDisplay(Task* task) {
    if (DrawsSkipped()) return;
    DrawAt(task->work, kWellModel);
    DrawAt(task->work, kWellRoofModel);
}

void WellExec(Task* task) {
    if (CheckRangeOut(task)) return;
    // Registered again in every step within range; a step that returns above leaves the well out
    // of the collision pass.
    RegisterCollision(task->work);
    WellDisplay(task);
}

void SnakeDisplay(Task* task) {
    if (!DrawsSkipped()) DrawAt(task->work, kSnakeModel);
}

void JwoDoorDisplay(Task* task) {
    if (!DrawsSkipped()) DrawAt(task->work, kJwoDoorModel);
}

// Draws through the task's own display function, so the snake and the door can share one step.
void FixtureExec(Task* task) {
    if (CheckRangeOut(task)) return;
    if (task->display != nullptr) task->display(task);
}

} // namespace

// Clamps to the nearest end of the table: -3 gives 1100 and 9 gives 1112.
int32_t PastToneSound(int32_t tone) {
    if (tone >= 0 && tone < kToneCount) return kTones[tone];
    DebugPrintf("O SOUND: tone %d outside 0-6; clamped\n", static_cast<int>(tone));
    return kTones[tone < 0 ? 0 : kToneCount - 1];
}

void PastSoundLoad(Task* task) {
    TaskWork* w = task->work;
    // The tone is the low byte of the x angle, read as signed: 0x0105 is tone 5, sound 1110, while
    // 0xFF is -1 and is clamped to tone 0.
    w->userWord = static_cast<int16_t>(PastToneSound(static_cast<int8_t>(w->angle.x & 0xFF)));
    task->exec = SoundExec;
    SoundExec(task);
}

void PastFallTreeLoad(Task* task) {
    TaskWork* w = task->work;
    task->display = TreeDisplay;
    // A tree already marked done starts at the last frame in the down state, so it neither falls
    // again nor looks for players.
    const bool down = IsObjectStatusDone(task) != 0;
    w->user1.f = down ? kPastFallenFrame : 0.0f;
    w->mode = down ? kTreeDown : kTreeStanding;
    task->exec = TreeExec;
    TreeExec(task);
}

void PastWellLoad(Task* task) {
    // The collision must exist before WellExec runs below, as that registers it straight away.
    CreateCollision(task, kWellShape, 1, kWellCollisionKind);
    task->display = WellDisplay;
    task->exec = WellExec;
    WellExec(task);
}

void PastSnakeLoad(Task* task) {
    task->display = SnakeDisplay;
    task->exec = FixtureExec;
    FixtureExec(task);
}

void PastJwoDoorLoad(Task* task) {
    task->display = JwoDoorDisplay;
    task->exec = FixtureExec;
    FixtureExec(task);
}
