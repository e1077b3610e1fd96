/*
 * Runs cooperative threads from the test body, which acts as the root: one CoopThreadSwitch lets
 * each thread run up to its own switch or its end, then control returns to the root. Thread
 * functions append to a global log, so the log's order is the run order. The fixture empties the
 * log and initialises the thread pool before each test, and deletes leftover threads after it.
 * Pool checks count free blocks, since each thread takes one of a fixed number.
 */
#include "coopthread.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

// Never returns, so its thread lasts until it is deleted and adds one entry per round.
void Logger(void* arg) {
    const char* tag = static_cast<const char*>(arg);
    for (;;) {
        g_log.push_back(tag);
        CoopThreadSwitch();
    }
}

void RunOnceAndReturn(void* arg) {
    g_log.push_back(static_cast<const char*>(arg));
}

struct Threads : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        CoopThreadInit();
    }
    void TearDown() override {
        // Logger threads are still suspended when a test ends, so they are deleted before the pool
        // is initialised again.
        CoopThreadDeleteAll();
        CoopThreadInit();
    }
};

TEST_F(Threads, SwitchWithoutThreadsReturnsAtOnce) {
    CoopThreadSwitch();
    EXPECT_EQ(CoopThreadCurrent(), CoopThreadRoot());
    EXPECT_TRUE(g_log.empty());
}

TEST_F(Threads, OneSwitchRunsEveryThreadInTreeOrder) {
    CoopThread* a = CoopThreadCreateTop(Logger, (void*)"A", 0);
    CoopThreadCreateTop(Logger, (void*)"B", 0);
    // A's children are created after B yet run before it: a thread's children follow it directly,
    // ahead of its next sibling.
    CoopThreadCreateChild(a, Logger, (void*)"A1", 0);
    CoopThreadCreateChild(a, Logger, (void*)"A2", 0);
    CoopThreadSwitch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A", "A1", "A2", "B"}));
    CoopThreadSwitch();
    EXPECT_EQ(g_log.size(), 8u);
    EXPECT_EQ(CoopThreadCurrent(), CoopThreadRoot());
}

TEST_F(Threads, ReturningFromTheFunctionEndsTheThreadAndTheNextOneRuns) {
    CoopThreadCreateTop(RunOnceAndReturn, (void*)"once", 0);
    CoopThreadCreateTop(Logger, (void*)"B", 0);
    CoopThreadSwitch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"once", "B"}));
    // The finished thread's block is already back in the pool when the switch returns; only B
    // holds one.
    EXPECT_EQ(CoopThreadFreeBlocks(), kCoopStackCount - 1);
    CoopThreadSwitch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"once", "B", "B"}));
}

std::vector<std::string> g_cleanups;
void CleanParent() {
    // During a cleanup, null stands for the thread being deleted, not for the caller. The delete
    // comes from the root, yet each cleanup reads its own thread's value.
    g_cleanups.push_back("parent:" + std::to_string(CoopThreadGetValue(nullptr)));
}
void CleanChild() {
    g_cleanups.push_back("child:" + std::to_string(CoopThreadGetValue(nullptr)));
}

TEST_F(Threads, DeletingAParentRunsTheChildrensCleanupsFirst) {
    g_cleanups.clear();
    CoopThread* p = CoopThreadCreateTop(Logger, (void*)"P", 0);
    CoopThread* c1 = CoopThreadCreateChild(p, Logger, (void*)"C1", 0);
    CoopThread* c2 = CoopThreadCreateChild(p, Logger, (void*)"C2", 0);
    CoopThreadSetValue(p, 1);
    CoopThreadSetValue(c1, 2);
    CoopThreadSetValue(c2, 3);
    ThreadSetDestructor(p, CleanParent);
    ThreadSetDestructor(c1, CleanChild);
    ThreadSetDestructor(c2, CleanChild);
    CoopThreadSwitch();
    CoopThreadDelete(p);
    EXPECT_EQ(g_cleanups, (std::vector<std::string>{"child:2", "child:3", "parent:1"}));
    EXPECT_EQ(CoopThreadFreeBlocks(), kCoopStackCount);
    CoopThreadSwitch(); // nothing left to run
    // The three entries come from the single round before the delete.
    EXPECT_EQ(g_log.size(), 3u);
}

void DeleteMyselfSecondTime(void* arg) {
    g_log.push_back(static_cast<const char*>(arg));
    CoopThreadSwitch();
    g_log.push_back("bye");
    // Deleting the running thread doesn't return here. Control passes to the next thread in the
    // same round, so B still logs after "bye".
    CoopThreadDelete(CoopThreadCurrent());
    g_log.push_back("not reached");
}

TEST_F(Threads, DeletingTheRunningThreadGoesOnWithTheNextOne) {
    CoopThreadCreateTop(DeleteMyselfSecondTime, (void*)"D", 0);
    CoopThreadCreateTop(Logger, (void*)"B", 0);
    CoopThreadSwitch();
    CoopThreadSwitch();
    EXPECT_EQ(g_log, (std::vector<std::string>{"D", "B", "bye", "B"}));
    EXPECT_EQ(CoopThreadFreeBlocks(), kCoopStackCount - 1);
}

int g_restarts = 0;
void Restarted(void* arg) {
    g_log.push_back("restarted:" + std::string(static_cast<const char*>(arg)));
    CoopThreadSwitch();
}
void RestartMyself(void*) {
    ++g_restarts;
    // Null means the running thread. Its function is abandoned at this point and Restarted begins
    // within the same round, while the thread's record and its value 7 are kept.
    CoopThreadStart(nullptr, Restarted, (void*)"x");
}

TEST_F(Threads, RestartingTheRunningThreadEntersTheNewFunctionAtOnce) {
    g_restarts = 0;
    CoopThread* t = CoopThreadCreateTop(RestartMyself, nullptr, 0);
    CoopThreadSetValue(t, 7);
    CoopThreadSwitch();
    EXPECT_EQ(g_restarts, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"restarted:x"}));
    EXPECT_EQ(CoopThreadGetValue(t), 7);
}

TEST_F(Threads, ASeventeenthBlockIsRefused) {
    std::vector<CoopThread*> made;
    for (int i = 0; i < kCoopStackCount; ++i)
        made.push_back(CoopThreadCreateTop(Logger, (void*)"n", 0));
    for (CoopThread* t : made)
        ASSERT_NE(t, nullptr);
    EXPECT_EQ(CoopThreadCreateTop(Logger, (void*)"n", 0), nullptr);
    // With the pool exhausted, this is the only free block, so the next create must return the
    // same address.
    CoopThreadDelete(made[3]);
    CoopThread* again = CoopThreadCreateTop(Logger, (void*)"n", 0);
    EXPECT_EQ(again, made[3]); // blocks come back in the order given back
}

TEST_F(Threads, WorkAreaFollowsTheRecord) {
    CoopThread* t = CoopThreadCreateTop(Logger, (void*)"w", 0);
    EXPECT_EQ(static_cast<uint8_t*>(CoopThreadGetWork(t)),
              reinterpret_cast<uint8_t*>(t) + sizeof(CoopThread));
}

TEST_F(Threads, AThreadOnAReusedBlockHasANewOwnerKey) {
    CoopThread* first = CoopThreadCreateTop(Logger, (void*)"a", 0);
    void* key = CoopThreadOwnerKey(first);
    EXPECT_NE(key, CoopThreadOwnerKey(CoopThreadRoot()));
    CoopThreadDelete(first);
    CoopThread* again = nullptr;
    // A freed block goes behind the other free ones, so it may take a full round of creations to
    // see it again. Each other block is given back at once.
    for (int i = 0; i < kCoopStackCount && again != first; ++i) {
        again = CoopThreadCreateTop(Logger, (void*)"b", 0);
        if (again != first) CoopThreadDelete(again);
    }
    ASSERT_EQ(again, first);
    // The address is the same but the key is not, so ownership has to be compared by key and not
    // by thread pointer.
    EXPECT_NE(CoopThreadOwnerKey(again), key);
}

} // namespace
