// The task system: pool, level lists, child chains, owners and the exec, display and kill passes.
#include "task.h"

#include "taskhandle.h"

#include "coopthread.h"
#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/check.h"
#include "lib3d/matrix.h"
#include "setmanager.h"
#include "soundqueue.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr int ListCount = 8;
constexpr int ChildLevel = 7;      // a level-7 task is linked into no list
constexpr int kFirstListLevel = 8; // level 8 runs in list 7, ahead of lists 0 to 6
constexpr int kFirstList = 7;

// All records sit in one contiguous array, which lets RecordIndex turn an address into an index
// for g_serials.
Task* TaskPool = nullptr;
Task* g_freeList = nullptr;
Task* TaskLists[ListCount] = {};
Task* g_savedLists[ListCount] = {};
void* RunningOwner = nullptr;      // owner of the task whose exec is running, null outside any exec
const Task* RunningTask = nullptr; // the task whose exec is running, null outside any exec
Task* PassNext = nullptr;          // the task the running exec pass goes on with
int TakenRecords = 0;              // records out of the free list
std::vector<Task**> KeptPointers;  // module task pointers cleared at every pool reset
std::vector<TaskWork**> KeptWorkPointers;
TaskWorkRecordFree g_collisionFree = nullptr; // registered by the collision module
TaskWorkRecordFree g_extensionFree = nullptr; // registered by the character-extension module
// The serial number of each record's task (0 while the record is free) and the last one given out; the
// count goes on across pool resets, so a handle from before a reset never matches.
std::uint64_t g_serials[kTaskPoolSize] = {};
std::uint64_t g_lastSerial = 0;

// The list a pass level refers to: levels 0 to 6 are lists 0 to 6, level 8 is list 7; others none.
Task** ListOfLevel(int level) {
    // Level 7 passes both tests and gets null, so a pass over it does nothing. Level 8 needs its
    // own mapping because index 8 lies outside the array.
    if (level >= 0 && level < ChildLevel) return &TaskLists[level];
    if (level == kFirstListLevel) return &TaskLists[kFirstList];
    return nullptr;
}

// Depth-first search that compares addresses and never reads through the task argument, so a
// pointer to a freed record, or null, can be asked about. A record reused for a new task counts as
// found; only a TaskHandle tells the two apart.
bool InChain(const Task* chain, const Task* task) {
    for (const Task* t = chain; t != nullptr; t = t->next) {
        if (t == task) return true;
        if (t->child != nullptr && InChain(t->child, task)) return true;
    }
    return false;
}

// Gives a record that never became live (or whose links are already gone) back to the free list.
int RecordIndex(const Task* task);

// The next field doubles as the free-list link, so the caller must be done with the chain links.
// The last record returned is the first one handed out again, which means a stale pointer can soon
// refer to another task.
void ReturnToFreeList(Task* task) {
    const int index = RecordIndex(task);
    if (index >= 0) g_serials[index] = 0;
    task->prev = nullptr;
    task->next = g_freeList;
    task->child = nullptr;
    task->parent = nullptr;
    g_freeList = task;
    --TakenRecords;
}

void ReleaseWorkRecords(Task* task) {
    FreeTaskWork(task);
    FreeTaskWork3(task);
    FreeMotionWork(task);
    FreeTaskWork4(task);
}

void RunExec(Task* task) {
    // Execs nest when a parent calls RunChildTasks. RunningTask goes back to the parent
    // afterwards, while RunningOwner goes to null, so a task the parent creates after running its
    // children takes the script thread's key as owner.
    const Task* const outer = RunningTask;
    RunningOwner = task->owner;
    RunningTask = task;
    // The exec may free its own task, so nothing below reads from it.
    task->exec(task);
    RunningOwner = nullptr;
    RunningTask = outer;
}

void DisplayChain(Task* chain) {
    for (Task* t = chain; t != nullptr;) {
        Task* next = t->next;
        if (t->display != nullptr) t->display(t);
        if (t->child != nullptr) TaskDisplayChildren(t);
        t = next;
    }
}

} // namespace

int CountLiveTasks() {
    return TakenRecords;
}

namespace {

bool InPool(const Task* task) {
    return TaskPool != nullptr && task >= TaskPool && task < TaskPool + kTaskPoolSize;
}

// The record's index in the pool, or -1 for an address that is not a record of the current pool.
int RecordIndex(const Task* task) {
    if (!InPool(task)) return -1;
    // Works in bytes because subtracting Task pointers is only defined for whole records. An
    // address in the middle of a record leaves a remainder and gives -1.
    const auto offset = reinterpret_cast<const char*>(task) - reinterpret_cast<const char*>(TaskPool);
    if (offset % static_cast<std::ptrdiff_t>(sizeof(Task)) != 0) return -1;
    return static_cast<int>(offset / static_cast<std::ptrdiff_t>(sizeof(Task)));
}

// Walks one chain and the child chains below it; counts the tasks met in `linked`.
const char* CheckChain(const Task* first, const Task* parent, int depth, int* linked) {
    if (depth > kTaskPoolSize) return "child chains nest deeper than the pool holds";
    if (first != nullptr && first->prev != nullptr) return "the first task of a chain has a prev";
    for (const Task* t = first; t != nullptr; t = t->next) {
        if (!InPool(t)) return "a linked task lies outside the pool";
        // The count is shared by all the lists and their child chains. Going round a loop of two
        // tasks keeps adding to it until it passes 4096, which ends the walk.
        if (++*linked > kTaskPoolSize) return "a chain loops";
        if (t->parent != parent) return "a task of a chain names another parent";
        if (t->next != nullptr && t->next->prev != t) return "a next task's prev is not the task";
        if (t->child != nullptr) {
            if (const char* broken = CheckChain(t->child, t, depth + 1, linked)) return broken;
        }
    }
    return nullptr;
}

} // namespace

const char* CheckTaskLinks() {
    if (TaskPool == nullptr) return nullptr;
    int linked = 0;
    for (const Task* head : TaskLists) {
        if (const char* broken = CheckChain(head, nullptr, 0, &linked)) return broken;
    }
    int free = 0;
    for (const Task* t = g_freeList; t != nullptr; t = t->next) {
        if (!InPool(t)) return "a free record lies outside the pool";
        if (++free > kTaskPoolSize) return "the free list loops";
    }
    // Each record is either free or taken: with 10 taken, the free list must hold 4086.
    if (free != kTaskPoolSize - TakenRecords) return "the free list does not hold the records not taken";
    // Fewer linked than taken is allowed: a level-7 task not yet put in a chain, and tasks set
    // aside by TaskSaveLists and TaskClearLists, are taken but not reachable from the lists.
    if (linked > TakenRecords) return "more tasks are linked than records are taken";
    return nullptr;
}

void EmptyFunction(Task* task) {
    (void)task;
}

void KeepTaskPointer(Task** slot) {
    if (slot == nullptr || std::find(KeptPointers.begin(), KeptPointers.end(), slot) != KeptPointers.end())
        return;
    // Entries are never removed, so the slot itself must stay valid through every later
    // TaskPoolInit. A global does; a local or a field of a task record does not.
    KeptPointers.push_back(slot);
}

void KeepTaskWorkPointer(TaskWork** slot) {
    if (slot == nullptr ||
        std::find(KeptWorkPointers.begin(), KeptWorkPointers.end(), slot) != KeptWorkPointers.end())
        return;
    KeptWorkPointers.push_back(slot);
}

Task* TaskPoolInit() {
    PassNext = nullptr; // a pass running across the reset ends
    RunningTask = nullptr;

    for (Task** slot : KeptPointers)
        *slot = nullptr;
    for (TaskWork** slot : KeptWorkPointers)
        *slot = nullptr;
    std::fill(std::begin(TaskLists), std::end(TaskLists), nullptr);
    RunningOwner = nullptr;
    g_freeList = nullptr;
    TakenRecords = 0;
    // Handles from before the reset stop matching at once, and g_lastSerial is left alone so that
    // new tasks get numbers not used before.
    std::fill(std::begin(g_serials), std::end(g_serials), 0);
    TaskPool = static_cast<Task*>(GameMalloc(sizeof(Task) * kTaskPoolSize));
    // TaskPool and the free list are both null now, so TaskAlloc returns null and no address
    // counts as a record.
    if (TaskPool == nullptr) return nullptr;
    std::memset(static_cast<void*>(TaskPool), 0, sizeof(Task) * kTaskPoolSize);
    // Stops one record short: the last one keeps the null next from the memset, which ends the
    // free list.
    for (int i = 0; i + 1 < kTaskPoolSize; ++i)
        TaskPool[i].next = &TaskPool[i + 1];
    g_freeList = TaskPool;
    return TaskPool;
}

Task* TaskAlloc(int level, TaskFunc exec) {
    if (g_freeList == nullptr || level < 0 || level > kFirstListLevel) return nullptr;
    Task* task = g_freeList;
    g_freeList = task->next;
    ++TakenRecords;
    // Counting up before the store makes 1 the first serial, which keeps 0 for free records.
    g_serials[RecordIndex(task)] = ++g_lastSerial;

    task->exec = exec != nullptr ? exec : EmptyFunction;
    task->next = nullptr;
    task->prev = nullptr;
    if (level != ChildLevel) {
        Task** head = ListOfLevel(level);
        BRAKMOOR_ASSERT(*head == nullptr || (*head)->prev == nullptr);
        // Linking at the head puts the task behind a pass already walking this list. During
        // TaskExecAll, a list 2 task that creates one at level 5 sees it run in the same step, but
        // one created at level 1 or 2 waits for the next.
        task->next = *head;
        if (*head != nullptr) (*head)->prev = task;
        *head = task;
    }
    // The record may have served an earlier task, so the remaining fields are reset here instead
    // of relying on the zeroed pool.
    task->setStatus = nullptr;
    task->work = nullptr;
    task->motionWork = nullptr;
    task->secondWorkKind = kSecondWorkMotion;
    task->work3 = nullptr;
    task->work4 = nullptr;
    task->display = nullptr;
    task->destructor = nullptr;
    task->child = nullptr;
    task->parent = nullptr;
    task->owner = nullptr;
    return task;
}

Task* CreateTask(std::uint16_t flags, int level, TaskFunc exec) {
    Task* task = TaskAlloc(level, exec);
    if (task == nullptr) return nullptr;

    // After the first failure the remaining allocations are skipped. Their pointers are still null
    // from TaskAlloc, so the clean-up below can tell what was taken.
    bool ok = true;
    if (ok && (flags & kTaskFlagTaskWork))
        ok = (task->work = static_cast<TaskWork*>(AllocTaskWork())) != nullptr;
    if (ok && (flags & kTaskFlagWork3)) ok = (task->work3 = AllocTaskWork3()) != nullptr;
    if (ok && (flags & kTaskFlagMotionWork))
        ok = (task->motionWork = static_cast<MotionWork*>(AllocTaskWork())) != nullptr;
    if (ok && (flags & kTaskFlagWork4)) ok = (task->work4 = AllocTaskWork4()) != nullptr;
    if (!ok) {
        if (level == ChildLevel) {
            // Not linked anywhere, so FreeTask would not take it: give it back here.
            ReleaseWorkRecords(task);
            ReturnToFreeList(task);
        } else {
            // The task is already in a level list and has to be unlinked. No destructor has been
            // set yet, so none runs on the half-built task.
            FreeTask(task);
        }
        return nullptr;
    }
    task->owner = RunningOwner != nullptr ? RunningOwner : CoopThreadOwnerKey(CoopThreadCurrent());
    return task;
}

Task* CreateChildTask(std::uint16_t flags, TaskFunc exec, Task* parent) {
    Task* task = CreateTask(flags, ChildLevel, exec);
    if (task == nullptr) return nullptr;
    task->prev = nullptr;
    // The parent is read without a test and must not be null. A child added before the parent
    // calls RunChildTasks in the same exec still runs in that step.
    task->next = parent->child;
    if (parent->child != nullptr) parent->child->prev = task;
    task->parent = parent;
    parent->child = task;
    // Copied once at creation; the child does not follow later moves of its parent by itself.
    if (parent->work != nullptr && task->work != nullptr) {
        task->work->position = parent->work->position;
        task->work->angle = parent->work->angle;
    }
    // Replaces the owner CreateTask chose, which may differ when another task's exec creates the
    // child.
    task->owner = parent->owner;
    return task;
}

Task* CreateChildTasksFromTable(const ChildTaskEntry* table, Task* parent) {
    // The entries' offsets are in the parent's frame: turn them by its angles.
    MATRIX identity;
    hxUnitMatrix(&identity);
    hxPushMatrix(&identity);
    // A parent without a TaskWork places its children at the origin, unturned.
    const TaskWork none{};
    const TaskWork* base = parent->work != nullptr ? parent->work : &none;
    if (parent->work != nullptr) {
        hxTranslate(nullptr, base->position.x, base->position.y, base->position.z);
        if (base->angle.z != 0) hxRotateZ(nullptr, base->angle.z);
        if (base->angle.x != 0) hxRotateX(nullptr, base->angle.x);
        if (base->angle.y != 0) hxRotateY(nullptr, base->angle.y);
    }

    Task* first = nullptr;
    Task* last = nullptr;
    for (const ChildTaskEntry* entry = table; entry->exec != nullptr; ++entry) {
        Task* child = CreateTask(entry->taskFlags, ChildLevel, entry->exec);
        // A row that fails is skipped and the rest are still tried, so there may be fewer children
        // than rows.
        if (child == nullptr) continue;
        child->parent = parent;
        // The new children form a chain of their own first; the parent's chain is touched only at
        // the end.
        child->prev = last;
        if (last != nullptr)
            last->next = child;
        else
            first = child;
        last = child;
        if (TaskWork* work = child->work) {
            work->flags = entry->workFlags;
            VECTOR offset;
            hxTransformVector(nullptr, &entry->position, &offset);
            work->position = {base->position.x + offset.x, base->position.y + offset.y,
                              base->position.z + offset.z};
            // Angles wrap like the 32-bit words they are.
            auto add = [](std::int32_t a, std::int32_t b) {
                // Unsigned addition wraps where signed would overflow: 0x7FFFFFFF plus 1 becomes
                // 0x80000000.
                return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                                 static_cast<std::uint32_t>(b));
            };
            work->angle = {add(base->angle.x, entry->angle.x), add(base->angle.y, entry->angle.y),
                           add(base->angle.z, entry->angle.z)};
            work->value = entry->value;
        }
    }
    // Popped ahead of the early return, so the matrix stack is balanced even when no child was
    // made.
    hxPopMatrix1();

    if (first == nullptr) return nullptr;
    // Rows A and B in front of an existing child C give A, B, C. C's prev must be set to B as
    // well, since FreeTask relies on links in both directions.
    last->next = parent->child;
    if (parent->child != nullptr) parent->child->prev = last;
    parent->child = first;
    return first;
}

void FreeTask(Task* task) {
    if (!IsTaskLive(task)) return;
    // Runs while the task is still linked and its children and work records are in place, so the
    // destructor can use them.
    if (task->destructor != nullptr) task->destructor(task);
    // Must be cleared before FreeChildTasks is called: with exec still set to that routine it
    // would run the children instead of freeing them. TaskKillList also skips a task whose exec is
    // null.
    task->exec = nullptr;
    task->display = nullptr;
    task->destructor = nullptr;

    if (task->child != nullptr) FreeChildTasks(task);
    // Read the links after the children are gone: a destructor may have freed a neighbour.
    Task* next = task->next;
    Task* prev = task->prev;
    // A task freed while it is the next one of the running pass (a stage clear frees the music task from
    // inside a boss's exec): the pass goes on with the task after it.
    if (task == PassNext) PassNext = next;
    BRAKMOOR_ASSERT(next == nullptr || next->prev == task);
    BRAKMOOR_ASSERT(prev == nullptr || prev->next == task);
    if (prev != nullptr) {
        prev->next = next;
        if (next != nullptr) next->prev = prev;
    } else if (task->parent != nullptr) {
        task->parent->child = next;
        if (next != nullptr) next->prev = nullptr;
    } else {
        // No prev and no parent means the task heads a level list. The level is not stored in the
        // record, so the heads are searched.
        for (Task*& head : TaskLists) {
            if (head == task) {
                head = next;
                if (next != nullptr) next->prev = nullptr;
                break;
            }
        }
    }

    ReleaseWorkRecords(task);
    // Breaks the link from both sides, so the placement entry does not keep pointing at a record
    // that may soon hold another task.
    if (task->setStatus != nullptr) {
        task->setStatus->task = nullptr;
        task->setStatus->flags = static_cast<std::int16_t>(task->setStatus->flags & ~kSetStatusSpawned);
        task->setStatus = nullptr;
    }
    // Comes last because it overwrites the links and makes the record available to the next
    // TaskAlloc.
    ReturnToFreeList(task);
}

int DestroyTask(Task* task) {
    if (!IsTaskLive(task)) return 0;
    // Nothing is unlinked yet, so this can be used while a list is being walked. A child goes only
    // when its parent next runs its children, or is freed itself.
    task->exec = FreeTask;
    return 1;
}

void DestroyTaskExec(Task* task) {
    DestroyTask(task);
}

const Task* RunningExecTask() {
    return RunningTask;
}

int IsTaskLive(const Task* task) {
    // Searches only the current list heads. Between TaskClearLists and TaskRestoreLists the
    // set-aside tasks count as not live, and FreeTask and DestroyTask leave them alone.
    for (const Task* head : TaskLists) {
        if (InChain(head, task)) return 1;
    }
    DebugPrintf("???????S???@\n");
    return 0;
}

int CountTasksWithExec(TaskFunc exec) {
    int count = 0;
    for (const Task* head : TaskLists) {
        for (const Task* t = head; t != nullptr; t = t->next)
            if (t->exec == exec) ++count;
    }
    return count;
}

Task* FirstTaskOfLevel(int level) {
    Task** list = ListOfLevel(level);
    return list != nullptr ? *list : nullptr;
}

void FreeChildTasks(Task* task) {
    // As an exec, the task outlives its last child by a step: FreeTask is only installed here and
    // runs on the next turn.
    if (task->exec == FreeChildTasks) {
        RunChildTasks(task);
        if (task->child == nullptr) task->exec = FreeTask;
        return;
    }
    while (task->child != nullptr) {
        // While the parent is live, FreeTask unlinks the first child and so moves task->child on.
        // Otherwise it would refuse the child and the loop would never end, so the child is
        // unlinked by hand.
        if (IsTaskLive(task)) {
            FreeTask(task->child);
        } else {
            Task* first = task->child;
            task->child = first->next;
            if (first->next != nullptr) first->next->prev = nullptr;
        }
    }
}

void RunChildTasks(Task* task) {
    for (Task* child = task->child; child != nullptr;) {
        // Read before the exec runs, because a child that frees itself has its next overwritten
        // with the free-list link.
        Task* next = child->next;
        RunExec(child);
        child = next;
    }
}

void TaskExecList(int level) {
    Task** head = ListOfLevel(level);
    if (head == nullptr) return;
    // An exec may start a pass over another list; the outer pass's position is kept here and put
    // back at the end.
    Task* const outer = PassNext;
    for (Task* t = *head; t != nullptr;) {
        // Held outside this function so FreeTask can correct it. In a list A, B, C, if A's exec
        // frees B, PassNext moves from B to C and the pass goes on there.
        PassNext = t->next;
        if (PassNext == t) {
            // A chain linked to itself would run this task forever: report it and end the list's pass.
            DebugPrintf("???????????????[?[?[?[?[?[!!!");
            break;
        }
        RunExec(t);
        t = PassNext;
    }
    PassNext = outer;
}

void TaskExecAll() {
    TaskExecList(kFirstListLevel);
    for (int level = 0; level < ChildLevel; ++level)
        TaskExecList(level);
}

void TaskDisplayList(int level) {
    Task** head = ListOfLevel(level);
    if (head != nullptr) DisplayChain(*head);
}

void TaskDisplayChildren(Task* task) {
    DisplayChain(task->child);
}

void TaskDisplayAll() {
    ResetMaterialColor();
    TaskDisplayList(kFirstListLevel);
    for (int level = 0; level < ChildLevel; ++level)
        TaskDisplayList(level);
}

void TaskKillList(int level) {
    Task** head = ListOfLevel(level);
    if (head == nullptr) return;
    for (Task* t = *head; t != nullptr;) {
        Task* next = t->next;
        // A null exec marks a task FreeTask is already working on, for example when the destructor
        // of one of its children starts this kill pass.
        if (t->exec != nullptr) FreeTask(t);
        t = next;
    }
}

void TaskKillLevels() {
    for (int level = 0; level < ChildLevel; ++level)
        TaskKillList(level);
}

void TaskKillAll() {
    // List 7 runs first but is killed last, so its tasks are still present while the destructors
    // of the other lists run.
    TaskKillLevels();
    TaskKillList(kFirstListLevel);
}

void TaskKillByOwner(void* owner) {
    for (Task* head : TaskLists) {
        for (Task* t = head; t != nullptr;) {
            Task* next = t->next;
            // Deferred, so the chains stay intact during the walk. When called from an exec pass,
            // matching tasks still ahead are freed in that pass, the others in the next.
            if (t->exec != nullptr && t->owner == owner) DestroyTask(t);
            t = next;
        }
    }
}

void TaskClearLists() {
    // The records stay taken. Without a TaskSaveLists before it, the tasks can no longer be
    // reached from any list.
    std::fill(std::begin(TaskLists), std::end(TaskLists), nullptr);
}

void TaskSaveLists() {
    // There is one saved set, so a second save replaces the first.
    std::copy(std::begin(TaskLists), std::end(TaskLists), std::begin(g_savedLists));
}

void TaskRestoreLists() {
    // Overwrites the current heads without freeing anything; tasks created on the emptied lists
    // should be killed before this.
    std::copy(std::begin(g_savedLists), std::end(g_savedLists), std::begin(TaskLists));
}

void* AllocTaskWork() {
    // Sized for the larger of the two records, so the same block serves either slot.
    return GameCalloc(1, std::max(sizeof(TaskWork), sizeof(MotionWork)));
}

TaskWork3* AllocTaskWork3() {
    return static_cast<TaskWork3*>(GameCalloc(2, sizeof(TaskWork3Block)));
}

TaskWork4* AllocTaskWork4() {
    return static_cast<TaskWork4*>(GameCalloc(1, sizeof(TaskWork4)));
}

void FreeTaskWork(Task* task) {
    TaskWork* work = task->work;
    if (work == nullptr) return;
    // The hooks get the whole work record, so they must run before GameFree. A hook nobody has
    // registered is skipped.
    if (work->collision != nullptr && g_collisionFree != nullptr) g_collisionFree(work);
    if (work->extension != nullptr && g_extensionFree != nullptr) g_extensionFree(work);
    DetachObjectSE(work);
    GameFree(work);
    task->work = nullptr;
}

void SetCollisionFreeHook(TaskWorkRecordFree hook) {
    g_collisionFree = hook;
}

void SetExtensionFreeHook(TaskWorkRecordFree hook) {
    g_extensionFree = hook;
}

void FreeMotionWork(Task* task) {
    // The slot is a union, so this also gives back an EnemyWork. The kind then returns to the
    // default to match the emptied slot.
    GameFree(task->motionWork);
    task->motionWork = nullptr;
    task->secondWorkKind = kSecondWorkMotion;
}

void FreeTaskWork3(Task* task) {
    GameFree(task->work3);
    task->work3 = nullptr;
}

void FreeTaskWork4(Task* task) {
    GameFree(task->work4);
    task->work4 = nullptr;
}

TaskHandle MakeTaskHandle(Task* task) {
    const int index = RecordIndex(task);
    // A record in the free list has serial 0, so no handle to it is made.
    if (index < 0 || g_serials[index] == 0) return {};
    return {task, g_serials[index]};
}

Task* TaskFromHandle(const TaskHandle& handle) {
    const int index = RecordIndex(handle.task);
    // If a record held serial 17 and was reused as 18, a handle with 17 gives null. The test for 0
    // is needed because a free record's serial is 0 and would match an empty handle.
    if (index < 0 || handle.serial == 0 || g_serials[index] != handle.serial) return nullptr;
    return handle.task;
}
