#include "coopthread.h"

#include "host/debuglog.h"

#include <boost/context/detail/fcontext.hpp>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(BRAKMOOR_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#define COOP_ASAN 1
#endif

namespace ctx = boost::context::detail;

namespace {

alignas(64) uint8_t g_stackArea[kCoopStackCount][kCoopStackSize];

uint8_t* g_ring[kCoopStackCount] = {g_stackArea[0],  g_stackArea[1],  g_stackArea[2],  g_stackArea[3],
                                    g_stackArea[4],  g_stackArea[5],  g_stackArea[6],  g_stackArea[7],
                                    g_stackArea[8],  g_stackArea[9],  g_stackArea[10], g_stackArea[11],
                                    g_stackArea[12], g_stackArea[13], g_stackArea[14], g_stackArea[15]};
int g_readIndex = 15;
int g_writeIndex = 15;
int g_freeBlocks = kCoopStackCount;

CoopThread g_root = {&g_root, &g_root, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 0,       0,       nullptr, nullptr, nullptr};
CoopThread* g_current = &g_root;

#ifdef COOP_ASAN
const void* g_rootStackBottom = nullptr;
size_t g_rootStackSize = 0;
#endif

uint8_t* BlockOf(CoopThread* t) {
    return reinterpret_cast<uint8_t*>(t);
}

uint8_t* StackTake() {
    if (g_freeBlocks == 0) return nullptr;
    g_readIndex = (g_readIndex + 1) % kCoopStackCount;
    --g_freeBlocks;
    return g_ring[g_readIndex];
}

void StackGiveBack(uint8_t* block) {
    g_writeIndex = (g_writeIndex + 1) % kCoopStackCount;
    g_ring[g_writeIndex] = block;
    ++g_freeBlocks;
}

// Frames abandoned on a deleted or restarted stack may leave poisoned shadow behind.
void ClearStackShadow([[maybe_unused]] CoopThread* t) {
#ifdef COOP_ASAN
    ASAN_UNPOISON_MEMORY_REGION(BlockOf(t), kCoopStackSize);
#endif
}

void AfterResume(ctx::transfer_t t) {
    auto* from = static_cast<CoopThread*>(t.data);
    if (from != nullptr) from->savedStack = t.fctx;
#ifdef COOP_ASAN
    const void* oldBottom = nullptr;
    size_t oldSize = 0;
    __sanitizer_finish_switch_fiber(g_current->asanFakeStack, &oldBottom, &oldSize);
    if (from == &g_root) {
        g_rootStackBottom = oldBottom;
        g_rootStackSize = oldSize;
    }
#endif
}

// Resumes `to` (already made current). `from` keeps its context for a later resume; null abandons it.
void Resume(CoopThread* from, CoopThread* to) {
#ifdef COOP_ASAN
    const void* bottom = to == &g_root ? g_rootStackBottom : BlockOf(to);
    size_t size = to == &g_root ? g_rootStackSize : static_cast<size_t>(to->stackTop - BlockOf(to));
    __sanitizer_start_switch_fiber(from != nullptr ? &from->asanFakeStack : nullptr, bottom, size);
#endif
    ctx::transfer_t t = ctx::jump_fcontext(to->savedStack, from);
    AfterResume(t);
}

void ThreadEntry(ctx::transfer_t t) {
    AfterResume(t);
    CoopThread* self = g_current;
    self->function(self->argument);
    CoopThreadExit();
}

void PrepareStart(CoopThread* t, CoopThreadFunc function, void* argument) {
    t->function = function;
    t->argument = argument;
    t->asanFakeStack = nullptr;
    const size_t usable = static_cast<size_t>(t->stackTop - BlockOf(t)) - sizeof(CoopThread);
    t->savedStack = ctx::make_fcontext(t->stackTop, usable, ThreadEntry);
}

// A running thread cannot lay a fresh context over its own live frames, so a restart of the running
// thread hops through this small stack first.
alignas(64) uint8_t g_hopStack[16384];

void HopEntry(ctx::transfer_t) {
#ifdef COOP_ASAN
    __sanitizer_finish_switch_fiber(nullptr, nullptr, nullptr);
#endif
    CoopThread* self = g_current;
    ClearStackShadow(self);
    PrepareStart(self, self->function, self->argument);
    Resume(nullptr, self);
}

void LinkAfter(CoopThread* member, CoopThread* t) {
    t->parent = member->parent;
    t->prev = member;
    t->next = member->next;
    member->next->prev = t;
    member->next = t;
}

// Steps of a deletion for one thread and its subtree; the blocks go back to the ring.
void DeleteTree(CoopThread* t) {
    while (t->child != nullptr)
        DeleteTree(t->child);
    if (t->cleanup != nullptr) {
        CoopThread* was = g_current;
        g_current = t;
        CoopThreadCleanup cleanup = t->cleanup;
        t->cleanup = nullptr;
        cleanup();
        g_current = was;
    }
    if (t == g_current) g_current = CoopThreadNext(t);
    if (t->parent != nullptr && t->parent->child == t) t->parent->child = t->next == t ? nullptr : t->next;
    t->prev->next = t->next;
    t->next->prev = t->prev;
    StackGiveBack(BlockOf(t));
}

CoopThread* Resolve(CoopThread* t) {
    return t != nullptr ? t : g_current;
}

} // namespace

void CoopThreadInit() {
    for (int i = 0; i < kCoopStackCount; ++i)
        g_ring[i] = g_stackArea[i];
    g_readIndex = 15;
    g_writeIndex = 15;
    g_freeBlocks = kCoopStackCount;
    std::memset(static_cast<void*>(&g_root), 0, sizeof g_root);
    g_root.next = &g_root;
    g_root.prev = &g_root;
    g_current = &g_root;
}

CoopThread* CoopThreadCreate(CoopThreadFunc function, void* argument, uint32_t stackSize) {
    uint8_t* block = StackTake();
    if (block == nullptr) {
        host::OutputDebugText("CoopThreadCreate: no free stack block\n");
        return nullptr;
    }
    if (stackSize == 0 || stackSize > kCoopStackSize) stackSize = kCoopStackSize;
    auto* t = reinterpret_cast<CoopThread*>(block);
    ClearStackShadow(t);
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    t->next = t;
    t->prev = t;
    t->stackTop = block + stackSize;
    PrepareStart(t, function, argument);
    return t;
}

CoopThread* CoopThreadCreateTop(CoopThreadFunc function, void* argument, uint32_t stackSize) {
    CoopThread* t = CoopThreadCreate(function, argument, stackSize);
    if (t != nullptr) LinkAfter(g_root.prev, t);
    return t;
}

CoopThread* CoopThreadCreateChild(CoopThread* parent, CoopThreadFunc function, void* argument,
                                  uint32_t stackSize) {
    parent = Resolve(parent);
    if (parent->child != nullptr) return CoopThreadCreateLast(parent->child, function, argument, stackSize);
    CoopThread* t = CoopThreadCreate(function, argument, stackSize);
    if (t != nullptr) {
        t->parent = parent;
        parent->child = t;
    }
    return t;
}

CoopThread* CoopThreadCreateAfter(CoopThread* thread, CoopThreadFunc function, void* argument,
                                  uint32_t stackSize) {
    CoopThread* t = CoopThreadCreate(function, argument, stackSize);
    if (t != nullptr) LinkAfter(thread, t);
    return t;
}

CoopThread* CoopThreadCreateLast(CoopThread* member, CoopThreadFunc function, void* argument,
                                 uint32_t stackSize) {
    return CoopThreadCreateAfter(member->prev, function, argument, stackSize);
}

CoopThread* CoopThreadNext(CoopThread* t) {
    if (t->child != nullptr) return t->child;
    CoopThread* n = t->next;
    while (n->parent != nullptr && n->parent->child == n)
        n = n->parent->next;
    return n;
}

void CoopThreadSwitch() {
    CoopThread* from = g_current;
    CoopThread* to = CoopThreadNext(from);
    if (to == from) return;
    g_current = to;
    Resume(from, to);
}

void CoopThreadStart(CoopThread* thread, CoopThreadFunc function, void* argument) {
    thread = Resolve(thread);
    if (thread == &g_root) return;
    if (thread != g_current) {
        ClearStackShadow(thread);
        PrepareStart(thread, function, argument);
        return;
    }
    // Restarting the running thread: its old frames are dropped and a fresh context is laid at the top
    // of its stack from the hop stack.
    thread->function = function;
    thread->argument = argument;
    ctx::fcontext_t hop = ctx::make_fcontext(g_hopStack + sizeof g_hopStack, sizeof g_hopStack, HopEntry);
#ifdef COOP_ASAN
    __sanitizer_start_switch_fiber(nullptr, g_hopStack, sizeof g_hopStack);
#endif
    ctx::jump_fcontext(hop, nullptr);
    std::abort(); // not reached
}

void CoopThreadExit() {
    CoopThread* self = g_current;
    if (self == &g_root) {
        host::OutputDebugText("CoopThreadExit: called from the main context\n");
        std::abort();
    }
    CoopThreadDelete(self);
    std::abort(); // deleting the running thread never returns
}

void CoopThreadDelete(CoopThread* thread) {
    if (thread == nullptr || thread == &g_root) return;
    CoopThread* was = g_current;
    DeleteTree(thread);
    if (g_current != was) Resume(nullptr, g_current);
}

void CoopThreadDeleteAll() {
    while (g_root.next != &g_root)
        CoopThreadDelete(g_root.next);
}

void* CoopThreadGetWork(CoopThread* thread) {
    return BlockOf(Resolve(thread)) + sizeof(CoopThread);
}

void CoopThreadSetValue(CoopThread* thread, int32_t value) {
    Resolve(thread)->value = value;
}

int32_t CoopThreadGetValue(CoopThread* thread) {
    return Resolve(thread)->value;
}

void ThreadSetDestructor(CoopThread* thread, CoopThreadCleanup cleanup) {
    Resolve(thread)->cleanup = cleanup;
}

CoopThread* CoopThreadCurrent() {
    return g_current;
}

CoopThread* CoopThreadRoot() {
    return &g_root;
}

int CoopThreadFreeBlocks() {
    return g_freeBlocks;
}
