#include "coopthread.h"

#include "host/debuglog.h"

#include <boost/context/detail/fcontext.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(BRAKMOOR_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#define COOP_ASAN 1
#endif

namespace ctx = boost::context::detail;

namespace {

// Each block: the record and its data area in the first page, then a guard page that no access may
// touch (an overflowing stack faults there instead of overwriting the record), then the stack.
constexpr size_t kPage = 4096;
constexpr size_t kHeaderBytes = kPage;
constexpr size_t kGuardBytes = kPage;
static_assert(sizeof(CoopThread) + kCoopWorkBytes <= kHeaderBytes);

uint8_t* g_stackArea = nullptr; // kCoopStackCount blocks of kCoopStackSize, mapped once

uint8_t* g_ring[kCoopStackCount] = {};
int g_readIndex = 15;
int g_writeIndex = 15;
int g_freeBlocks = kCoopStackCount;

// Thread ids are never reused, so an owner key outlives its stack block. The root keeps id 1.
constexpr uint64_t kRootId = 1;
uint64_t g_nextId = kRootId + 1;

CoopThread g_root = {&g_root, &g_root, nullptr, nullptr, nullptr, nullptr,
                     nullptr, kRootId, 0,       nullptr, nullptr, nullptr};
CoopThread* g_current = &g_root;
void (*g_dropHook)() = nullptr; // run by CoopThreadInit once the threads are dropped

uint8_t* Block(int i) {
    return g_stackArea + static_cast<size_t>(i) * kCoopStackSize;
}

// Maps the blocks and closes their guard pages; an allocation failure here ends the program.
void MapStackArea() {
    if (g_stackArea != nullptr) return;
    const size_t bytes = static_cast<size_t>(kCoopStackCount) * kCoopStackSize;
    void* area = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) {
        host::OutputDebugText("CoopThreadInit: cannot map the thread stacks\n");
        std::abort();
    }
    g_stackArea = static_cast<uint8_t*>(area);
    for (int i = 0; i < kCoopStackCount; ++i) {
        uint8_t* block = Block(i);
        mprotect(block + kHeaderBytes, kGuardBytes, PROT_NONE);
#ifdef COOP_ASAN
        // The leak check scans what the suspended threads hold, skipping the guard pages.
        __lsan_register_root_region(block, kHeaderBytes);
        __lsan_register_root_region(block + kHeaderBytes + kGuardBytes,
                                    kCoopStackSize - kHeaderBytes - kGuardBytes);
#endif
    }
}

#ifdef COOP_ASAN
const void* g_rootStackBottom = nullptr;
size_t g_rootStackSize = 0;
#endif

uint8_t* BlockOf(CoopThread* t) {
    return reinterpret_cast<uint8_t*>(t);
}

uint8_t* StackBottom(CoopThread* t) {
    return BlockOf(t) + kHeaderBytes + kGuardBytes;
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
    ASAN_UNPOISON_MEMORY_REGION(BlockOf(t), kHeaderBytes);
    ASAN_UNPOISON_MEMORY_REGION(BlockOf(t) + kHeaderBytes + kGuardBytes,
                                kCoopStackSize - kHeaderBytes - kGuardBytes);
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
    const void* bottom = to == &g_root ? g_rootStackBottom : StackBottom(to);
    size_t size = to == &g_root ? g_rootStackSize : static_cast<size_t>(to->stackTop - StackBottom(to));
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
    const size_t usable = static_cast<size_t>(t->stackTop - StackBottom(t));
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
    MapStackArea();
    for (int i = 0; i < kCoopStackCount; ++i)
        g_ring[i] = Block(i);
    g_readIndex = 15;
    g_writeIndex = 15;
    g_freeBlocks = kCoopStackCount;
    std::memset(static_cast<void*>(&g_root), 0, sizeof g_root);
    g_root.next = &g_root;
    g_root.prev = &g_root;
    g_root.id = kRootId;
    g_current = &g_root;
    // The dropped threads' records are gone with them: the cutscene engine must not resume one.
    if (g_dropHook != nullptr) g_dropHook();
}

void SetCoopThreadDropHook(void (*hook)()) {
    g_dropHook = hook;
}

CoopThread* CoopThreadCreate(CoopThreadFunc function, void* argument, uint32_t stackSize) {
    MapStackArea();
    uint8_t* block = StackTake();
    if (block == nullptr) {
        host::OutputDebugText("CoopThreadCreate: no free stack block\n");
        return nullptr;
    }
    const size_t room = kCoopStackSize - kHeaderBytes - kGuardBytes;
    const size_t size = stackSize == 0 || stackSize > room ? room : stackSize;
    auto* t = reinterpret_cast<CoopThread*>(block);
    ClearStackShadow(t);
    std::memset(static_cast<void*>(t), 0, sizeof *t);
    t->next = t;
    t->prev = t;
    t->id = g_nextId++;
    t->stackTop = StackBottom(t) + size;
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

uint64_t CoopThreadId(CoopThread* thread) {
    return Resolve(thread)->id;
}

void* CoopThreadOwnerKey(CoopThread* thread) {
    // A number, never an address: compared by identity only, never dereferenced.
    return reinterpret_cast<void*>(static_cast<uintptr_t>(Resolve(thread)->id));
}

CoopThread* CoopThreadRoot() {
    return &g_root;
}

int CoopThreadFreeBlocks() {
    return g_freeBlocks;
}
