// Cooperative threads: straight-line scripts (cutscenes, recorded input, waiting screens) that run on
// their own stacks inside the game thread and give up control only in CoopThreadSwitch. One switch from
// the main context runs every thread once, in tree order, and comes back.
//
// Sixteen blocks of 512 KiB, mapped once: the record and its data area in the first page, a guard page
// (an overflowing stack faults there), then the stack. Every thread gets an id that is never reused, and
// tasks keep the id's owner key rather than the block's address, so a later thread on the same block
// never takes over an earlier one's tasks.
// Game thread only; no clock, no allocation besides the stack blocks.
#pragma once
#include <cstdint>

using CoopThreadFunc = void (*)(void* argument);
using CoopThreadCleanup = void (*)();

// A thread record at the base of its stack block; the thread's data area follows it.
struct CoopThread {
    CoopThread* next; // sibling ring (a ring of one points at itself)
    CoopThread* prev;
    CoopThread* parent; // null for a top-level thread
    CoopThread* child;  // first member of the children's ring, or null
    void* savedStack;   // context saved by the last switch away from the thread
    uint8_t* stackTop;  // the stack grows down from here
    CoopThreadCleanup cleanup;
    uint64_t id;   // 1 for the root; every thread created gets the next number
    int32_t value; // free for the thread's user
    // Private to the module.
    CoopThreadFunc function;
    void* argument;
    void* asanFakeStack;
};

constexpr uint32_t kCoopStackSize = 0x80000; // one block, record and guard page included
constexpr int kCoopStackCount = 16;
// Bytes of the data area after the record (CoopThreadGetWork).
constexpr uint32_t kCoopWorkBytes = 2048;

// Resets the stack ring and the root (the main context), dropping every thread without its clean-up;
// then runs the drop hook (the cutscene engine forgets its thread).
void CoopThreadInit();
// The routine CoopThreadInit runs once the threads are dropped; the cutscene engine registers its own
// where it takes a thread. Null: none.
void SetCoopThreadDropHook(void (*hook)());
// A new, unlinked thread that will call function(argument) at its first switch; stack size 0 (or more
// than the block holds) means all the block's stack. Null when no stack block is free.
CoopThread* CoopThreadCreate(CoopThreadFunc function, void* argument, uint32_t stackSize);
// Creates a thread at the end of the top-level ring. Null when no block is free.
CoopThread* CoopThreadCreateTop(CoopThreadFunc function, void* argument, uint32_t stackSize);
// Creates a thread as the last child of `parent` (null: the current thread). Null when no block is free.
CoopThread* CoopThreadCreateChild(CoopThread* parent, CoopThreadFunc function, void* argument,
                                  uint32_t stackSize);
// Creates a thread with the same parent right after `thread` in its ring.
CoopThread* CoopThreadCreateAfter(CoopThread* thread, CoopThreadFunc function, void* argument,
                                  uint32_t stackSize);
// Creates a thread with the same parent right after `member`'s prev (so at the end of the ring).
CoopThread* CoopThreadCreateLast(CoopThread* member, CoopThreadFunc function, void* argument,
                                 uint32_t stackSize);
// The yield: resumes the next thread in tree order. From the main context it returns after every
// thread has run up to its next switch.
void CoopThreadSwitch();
// Restarts `thread` from the top of its stack with a new function; children, clean-up and value stay.
// Null or the current thread restarts the caller at once (the call does not return).
void CoopThreadStart(CoopThread* thread, CoopThreadFunc function, void* argument);
// Deletes the current thread; returning from a thread function ends up here. Does not return.
[[noreturn]] void CoopThreadExit();
// Deletes `thread` and its subtree, running clean-ups children first. When the running thread is among
// them the call does not return: control goes to the next thread in tree order.
void CoopThreadDelete(CoopThread* thread);
// Deletes every top-level thread with its subtree, in ring order.
void CoopThreadDeleteAll();
// The thread following `thread` in tree order (the root after the last one).
CoopThread* CoopThreadNext(CoopThread* thread);
// The data area after the record (null: the current thread).
void* CoopThreadGetWork(CoopThread* thread);
void CoopThreadSetValue(CoopThread* thread, int32_t value);
int32_t CoopThreadGetValue(CoopThread* thread);
// Sets the routine run once when the thread is deleted (null: the current thread).
void ThreadSetDestructor(CoopThread* thread, CoopThreadCleanup cleanup);
// The thread's id (null: the current thread).
uint64_t CoopThreadId(CoopThread* thread);
// The key tasks created on the thread keep as their owner (null: the current thread): the id, never
// an address, so it is compared only.
void* CoopThreadOwnerKey(CoopThread* thread);
// The running context's record: the root while the main context runs.
CoopThread* CoopThreadCurrent();
// The main context's record.
CoopThread* CoopThreadRoot();
// Number of free stack blocks.
int CoopThreadFreeBlocks();
