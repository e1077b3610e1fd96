// The prop spawners and their props.
#include "event/eventspawners.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>

namespace {

constexpr int32_t kLevel = 5;
constexpr int32_t kPropNodes = 3;
constexpr int32_t kPropVariant = 7740;
constexpr int32_t kPropFrames = 24;
constexpr const char* kPropTexList = "EV_PROP";

// Record of a spawner task, hung on motionWork. counter is the number of frames run since arming
// and limit is compared with it, so limit is in frames, not in props.
struct Spawner {
    float speed;
    float width;
    int32_t period;
    int32_t limit;
    int32_t counter;
    int32_t spawned;
    bool armed;
    bool ended;
};

// speed and width are copied from the spawner at the throw, so a prop can play on after its
// spawner has gone.
struct Prop {
    float frame;
    float speed;
    float width;
    bool armed;
    bool ended;
};

TaskHandle g_slots[kEventPropSlots];

// Built on the first call and shared by the props; the playing position stays in each Prop and is
// handed to the draw.
ACTION* PropAction() {
    static ACTION action{GetLinkedFigure(kPropNodes, kPropVariant),
                         BuildSwayMotion(kPropNodes, kPropVariant, kPropFrames)};
    return &action;
}

// Reads motionWork as a T, so the caller must know which kind of task it holds. Null covers a
// missing task and a released record.
template <typename T> T* Own(const Task* task) {
    return task != nullptr ? reinterpret_cast<T*>(task->motionWork) : nullptr;
}

void PropDisplay(Task* task) {
    const Prop* p = Own<Prop>(task);
    if (p == nullptr || !p->armed || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetLinkedTexList(kPropTexList));
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, p->width, 1.0f, p->width);
    DrawActionSorted(PropAction(), p->frame, 0);
    hxPopMatrix1();
}

void PropExec(Task* task) {
    Prop* p = Own<Prop>(task);
    if (p == nullptr) return;
    if (p->ended) {
        DestroyTask(task);
        return;
    }
    // The first run only arms the prop: PropDisplay draws nothing until then, and the motion moves
    // from the second run on.
    if (!p->armed) {
        p->armed = true;
        return;
    }
    // Frames count from 0, so a motion of 24 frames stops at 23. That last frame is still drawn,
    // and the next run destroys the prop.
    const float last = static_cast<float>(PropAction()->motion->frameCount) - 1.0f;
    p->frame = std::min(p->frame + p->speed, last);
    if (p->frame >= last) p->ended = true;
    PropDisplay(task);
}

void PropRelease(Task* task) {
    GameFree(task->motionWork);
    task->motionWork = nullptr;
}

void SpawnProp(const TaskWork* at, const Spawner* s) {
    Task* task = CreateTask(kTaskFlagTaskWork, kLevel, PropExec);
    if (task == nullptr) return;
    auto* p = static_cast<Prop*>(GameCalloc(1, sizeof(Prop)));
    if (p == nullptr) {
        // PropRelease is not installed yet and there is no record to free, so the task alone is
        // given back.
        FreeTask(task);
        return;
    }
    *p = Prop{0.0f, s->speed, s->width, false, false};
    task->motionWork = reinterpret_cast<MotionWork*>(p);
    task->display = PropDisplay;
    task->destructor = PropRelease;
    task->work->position = at->position;
}

void SpawnerExec(Task* task) {
    Spawner* s = Own<Spawner>(task);
    if (s == nullptr) return;
    if (s->ended) {
        DestroyTask(task);
        return;
    }
    if (!s->armed) {
        s->armed = true;
        return;
    }
    ++s->counter;
    // Tested before the limit, so the closing frame can throw too: with period 10, limit 30 throws
    // at 10, 20 and 30 and ends at 31, while limit 29 ends at 30 and still throws there.
    if (s->counter % s->period == 0) {
        SpawnProp(task->work, s);
        ++s->spawned;
    }
    if (s->counter > s->limit) s->ended = true;
}

void SpawnerRelease(Task* task) {
    // Clears a slot only while it names this task, so a spawner that was replaced does not wipe
    // the newer one's handle when it ends.
    for (TaskHandle& slot : g_slots)
        if (TaskFromHandle(slot) == task) slot = TaskHandle{};
    GameFree(task->motionWork);
    task->motionWork = nullptr;
}

bool InRange(int32_t slot, const char* what) {
    if (slot >= 0 && slot < kEventPropSlots) return true;
    DebugPrintf("%s: prop slot %d out of range\n", what, slot);
    return false;
}

} // namespace

Task* EV_CreatePropSlot(float x, float y, float z, float speed, float width, int32_t period, int32_t limit,
                        int32_t slot) {
    if (!InRange(slot, "EV_CreatePropSlot")) return nullptr;
    // A spawner still in the slot keeps running to its own limit; the slot names the new one.
    g_slots[slot] = TaskHandle{};
    Task* task = CreateTask(kTaskFlagTaskWork, kLevel, SpawnerExec);
    if (task == nullptr) return nullptr;
    auto* s = static_cast<Spawner*>(GameCalloc(1, sizeof(Spawner)));
    if (s == nullptr) {
        DebugPrintf("EV_CreatePropSlot: no record for slot %d\n", slot);
        FreeTask(task);
        return nullptr;
    }
    *s = Spawner{speed, width, std::max(1, period), limit, 0, 0, false, false};
    task->motionWork = reinterpret_cast<MotionWork*>(s);
    task->destructor = SpawnerRelease;
    task->work->position = {x, y, z};
    g_slots[slot] = MakeTaskHandle(task);
    return task;
}

void EV_DeletePropSlot(int32_t slot) {
    if (!InRange(slot, "EV_DeletePropSlot")) return;
    // Props already thrown are tasks of their own and are not destroyed here.
    if (Task* task = TaskFromHandle(g_slots[slot])) DestroyTask(task);
    g_slots[slot] = TaskHandle{};
}

Task* EV_GetPropSlot(int32_t slot) {
    return slot >= 0 && slot < kEventPropSlots ? TaskFromHandle(g_slots[slot]) : nullptr;
}

int32_t EV_PropSlotSpawned(int32_t slot) {
    const Spawner* s = Own<Spawner>(EV_GetPropSlot(slot));
    return s != nullptr ? s->spawned : 0;
}
