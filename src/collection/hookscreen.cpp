/*
 * A menu task that hands the game over to the collection framework and takes it back. The creator
 * makes the task; its first frame allocates the shared record, and the exec function then moves
 * that record through waiting, settling, running and returning, and back to waiting. Framework
 * frames run in the running state only. Destroying the task frees the record and stops a run that
 * is still going.
 */
#include "collection/hookscreen.h"

#include "Advertise/frontend.h"
#include "collection/tobject.h"
#include "fenwold/vz_maloc.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "render/LogoSequence.h"
#include "render/Renderer.h"
#include "task.h"

namespace {

enum HookState : int32_t {
    kHookSettling = 0,
    kHookWaiting = 1,
    kHookRunning = 2,
    kHookReturning = 3,
};

constexpr int32_t kSettleFrames = 120;
constexpr int32_t kReturnFrames = 30;
constexpr int32_t kHookTaskLevel = 4;

struct HookRecord {
    int32_t state;
    void* spare;
    int32_t countdown;
    int32_t counter;
};

Task* g_hookTask = nullptr;
HookRecord* g_hook = nullptr;

void FreeSpare(HookRecord* hook) {
    if (hook->spare == nullptr) return;
    SysFree(hook->spare);
    hook->spare = nullptr;
}

void CollectionHookDestroy(Task* task) {
    if (g_hook != nullptr) {
        FreeSpare(g_hook);
        GameFree(g_hook);
        g_hook = nullptr;
    }
    if (g_hookTask == task) g_hookTask = nullptr;
    if (CollectionRunning()) CollectionStop();
}

void CollectionHookExec(Task* task) {
    if (g_hook == nullptr) {
        g_hook = static_cast<HookRecord*>(GameMalloc(sizeof(HookRecord)));
        if (g_hook == nullptr) return;
        *g_hook = HookRecord{kHookWaiting, nullptr, 0, 0};
        // Set only once the record exists, because the destructor's work is to give that record
        // back.
        task->destructor = CollectionHookDestroy;
        task->display = EmptyFunction;
    }
    HookRecord& hook = *g_hook;
    switch (hook.state) {
    case kHookWaiting:
        if (MenuCurrentScreen() == kHookScreenNumber) hook.state = kHookSettling;
        break;
    case kHookSettling:
        // The test reads the old count: 0 to 119 wait, and the 121st frame passes with 120. If the
        // menus have left the screen by then, the count begins again from 0 and the state stays
        // settling.
        if (hook.counter++ < kSettleFrames) break;
        hook.counter = 0;
        if (MenuCurrentScreen() != kHookScreenNumber) break;
        ShutdownDraw();
        SetFrameInterval(1);
        CollectionStart();
        hook.state = kHookRunning;
        break;
    case kHookRunning:
        if (CollectionFrame() == 0) break;
        FreeSpare(&hook);
        CollectionStop();
        SetFrameRateMode(1, 1);
        SetFrameInterval(1);
        MenuRequestScreen(kHookReturnScreen);
        MenuSetTransitionDone();
        // The current screen is not looked at during these 30 frames, so a screen number that is
        // still 13 cannot start the framework again at once.
        hook.countdown = kReturnFrames;
        hook.state = kHookReturning;
        break;
    case kHookReturning:
        LoadTipsForMenuChoice();
        if (--hook.countdown <= 0) hook.state = kHookWaiting;
        break;
    default:
        break;
    }
}

} // namespace

Task* CollectionHookScreen(const int32_t*) {
    Task* task = CreateTask(0, kHookTaskLevel, CollectionHookExec);
    if (task == nullptr) return nullptr;
    g_hookTask = task;
    return task;
}

void CollectionHookFree(const int32_t*) {
    if (g_hookTask != nullptr) DestroyTask(g_hookTask);
}

int32_t CollectionHookState() {
    return g_hook != nullptr ? g_hook->state : -1;
}
