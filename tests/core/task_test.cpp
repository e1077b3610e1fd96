/*
 * Checks the task system: creation from a fixed pool, the exec and display passes over the level
 * lists, child tasks, owners and the different ways to free a task. Most tests build a few named
 * tasks whose routines write events to the shared Trace, run one or more passes, and compare the
 * joined trace with the expected order. Letters stand for the event: x for exec, d for display, ~
 * for destructor. Tests that could leak a record finish by filling the pool and comparing the
 * count with its size.
 */
#include "task.h"

#include "coopthread.h"
#include "gameheap.h"
#include "lib3d/matrix.h"
#include "setmanager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the routines of the test tasks did, in order. A task's name is the first byte of its TaskWork4.
std::vector<std::string> Trace;

// Works just for tasks created with kTaskFlagWork4, since the name is kept in that record. The
// routines below that count their runs use words[1], so the two do not collide.
void Name(Task* t, char name) {
    t->work4->words[0].i = name;
}
// The event letter followed by the task's name letter.
std::string Event(char kind, Task* t) {
    return std::string{kind, static_cast<char>(t->work4->words[0].i)};
}

void TraceExec(Task* t) {
    Trace.push_back(Event('x', t));
}
void TraceDisplay(Task* t) {
    Trace.push_back(Event('d', t));
}
void TraceDestructor(Task* t) {
    Trace.push_back(Event('~', t));
}

// Makes a traced task at a list level. Children come from CreateChildTask instead, so tests give
// them their name, and a display routine where one is needed, by hand.
Task* Make(int level, char name, TaskFunc exec = TraceExec) {
    Task* t = CreateTask(kTaskFlagWork4, level, exec);
    if (t != nullptr) {
        Name(t, name);
        t->display = TraceDisplay;
    }
    return t;
}

std::string Joined() {
    std::string s;
    for (const std::string& e : Trace)
        s += (s.empty() ? "" : " ") + e;
    // Emptying the trace here means each check sees just the events since the previous call; a
    // bare call to Joined throws events away.
    Trace.clear();
    return s;
}

// Creates tasks with no work records until the pool refuses; returns how many it took.
int FillPool() {
    // The tasks are not freed again, so the pool is full afterwards. A count below kTaskPoolSize
    // means that some record is still in use.
    int n = 0;
    while (CreateTask(0, 0, nullptr) != nullptr)
        ++n;
    return n;
}

class TaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Heap and pool start afresh for every test, so the record counts do not depend on tasks
        // an earlier test left behind.
        GameHeapInit();
        ASSERT_NE(TaskPoolInit(), nullptr);
        Trace.clear();
    }
    // Whatever a test did to the lists, the links still hold afterwards.
    void TearDown() override { EXPECT_STREQ(CheckTaskLinks(), nullptr); }
};

TEST_F(TaskTest, LevelsOutOfRangeAreRefusedWithoutTakingARecord) {
    for (int level : {-1, 9, 100, -100}) {
        EXPECT_EQ(CreateTask(kTaskFlagTaskWork, level, TraceExec), nullptr) << level;
        EXPECT_EQ(TaskAlloc(level, TraceExec), nullptr) << level;
    }
    EXPECT_EQ(FillPool(), kTaskPoolSize);
}

TEST_F(TaskTest, AFailedWorkRecordGivesTheTaskBack) {
    // Fill the heap so that no 64-byte work record fits, then ask for tasks with work at a list level and
    // as an unlinked child.
    Task* parent = CreateTask(0, 0, nullptr);
    std::vector<void*> filler;
    // Halving the size down to 1 also fills the small gaps that the larger blocks leave, until not
    // even one byte can be had.
    for (std::size_t size = kGameHeapBlockBytes; size >= 1; size /= 2) {
        while (void* p = GameMalloc(size))
            filler.push_back(p);
    }
    // Three ways to fail: at a list level, as an unlinked task at level 7, and as a child. Each
    // must return null and leave nothing linked, neither in a list nor under the parent.
    EXPECT_EQ(CreateTask(kTaskFlagTaskWork, 3, TraceExec), nullptr);
    EXPECT_EQ(CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 7, TraceExec), nullptr);
    EXPECT_EQ(CreateChildTask(kTaskFlagWork3, TraceExec, parent), nullptr);
    EXPECT_EQ(parent->child, nullptr);
    TaskExecAll();
    EXPECT_EQ(Joined(), ""); // nothing was left in a list
    for (void* p : filler)
        GameFree(p);
    // One less than the full pool, because the parent still holds its record.
    EXPECT_EQ(FillPool(), kTaskPoolSize - 1);
}

TEST_F(TaskTest, FreeTaskWorkReleasesTheAttachedRecordsWithTheRegisteredRoutines) {
    static std::string released;
    SetCollisionFreeHook([](TaskWork* work) {
        released += 'c';
        work->collision = nullptr;
    });
    SetExtensionFreeHook([](TaskWork* work) {
        released += 'e';
        work->extension = nullptr;
    });
    released.clear();
    // Any non-null address will do here, since the hooks just note that they ran and clear the
    // field.
    CollisionInfo* const attached = reinterpret_cast<CollisionInfo*>(&released); // never read
    Task* both = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    Task* bare = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    ASSERT_TRUE(both != nullptr && bare != nullptr);
    both->work->collision = attached;
    both->work->extension = reinterpret_cast<CharExtWork*>(&released);
    FreeTaskWork(bare);
    EXPECT_EQ(released, ""); // nothing attached, nothing run
    FreeTaskWork(both);
    EXPECT_EQ(released, "ce"); // the collision record first
    EXPECT_EQ(both->work, nullptr);
    // The hooks are global and would otherwise stay registered for the tests that follow.
    SetCollisionFreeHook(nullptr);
    SetExtensionFreeHook(nullptr);
}

TEST_F(TaskTest, NoFlagsAndNoExecMakeABareTask) {
    Task* t = CreateTask(0, 2, nullptr);
    ASSERT_NE(t, nullptr);
    // A null exec is replaced by EmptyFunction, so the task still has a routine to run.
    EXPECT_EQ(t->exec, EmptyFunction);
    EXPECT_EQ(t->work, nullptr);
    EXPECT_EQ(t->motionWork, nullptr);
    EXPECT_EQ(t->work3, nullptr);
    EXPECT_EQ(t->work4, nullptr);
    EXPECT_EQ(t->owner, CoopThreadOwnerKey(CoopThreadCurrent()));

    Task* full =
        CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3 | kTaskFlagWork4, 2, nullptr);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(full->work, nullptr);
    ASSERT_NE(full->motionWork, nullptr);
    ASSERT_NE(full->work3, nullptr);
    ASSERT_NE(full->work4, nullptr);
    // The heap was just initialised, but the work records must also read as zero, because task
    // routines use zeroed fields as their starting state, like the run counters in this file.
    EXPECT_EQ(full->work->mode, 0);
    EXPECT_EQ(full->motionWork->weight, 0.0f);
    EXPECT_EQ(full->work3->block[1].words[6].i, 0);
}

TEST_F(TaskTest, LevelEightRunsFirstInBothPasses) {
    // The levels are created in mixed order to show that the passes go by level and not by
    // creation: 8 first, then 0 to 6.
    const char* names = "34081652";
    for (const char* c = names; *c; ++c)
        Make(*c - '0', *c);
    TaskExecAll();
    EXPECT_EQ(Joined(), "x8 x0 x1 x2 x3 x4 x5 x6");
    TaskDisplayAll();
    EXPECT_EQ(Joined(), "d8 d0 d1 d2 d3 d4 d5 d6");
    Make(4, 'b'); // new tasks go to the head of their list
    TaskExecList(4);
    EXPECT_EQ(Joined(), "xb x4");
    TaskExecList(7); // level 7 has no list
    TaskExecList(9);
    EXPECT_EQ(Joined(), "");
}

// TaskKillLevels frees the level 1 task at once and spares level 8; TaskKillAll takes level 8 as
// well. Both run the destructors.
TEST_F(TaskTest, KillLevelsKeepsLevelEightAndKillAllDoesNot) {
    Task* first = Make(8, 'm');
    first->destructor = TraceDestructor;
    Task* other = Make(1, 'p');
    other->destructor = TraceDestructor;
    TaskKillLevels();
    EXPECT_EQ(Joined(), "~p");
    EXPECT_EQ(IsTaskLive(first), 1);
    TaskKillAll();
    EXPECT_EQ(Joined(), "~m");
    EXPECT_EQ(IsTaskLive(first), 0);
    TaskExecAll();
    EXPECT_EQ(Joined(), "");
    EXPECT_EQ(FillPool(), kTaskPoolSize);
}

TEST_F(TaskTest, AnUnlinkedChildTaskIsNotLive) {
    // Level 7 is accepted but belongs to no list, so the task counts as not live. DestroyTask then
    // refuses with 0 and leaves exec as it was; a child linked to a live parent is live and can be
    // destroyed.
    Task* loose = CreateTask(0, 7, TraceExec);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(IsTaskLive(loose), 0);
    EXPECT_EQ(DestroyTask(loose), 0);
    EXPECT_EQ(loose->exec, TraceExec);

    Task* parent = Make(0, 'p');
    Task* child = CreateChildTask(kTaskFlagWork4, TraceExec, parent);
    EXPECT_EQ(IsTaskLive(child), 1);
    EXPECT_EQ(DestroyTask(child), 1);
}

// An exec that creates tasks at levels 2 (its own), 1 (earlier) and 5 (later) on its first run.
void Spawner(Task* t) {
    TraceExec(t);
    // The counter is compared before it goes up, so the three tasks are created on the first run
    // alone.
    if (t->work4->words[1].i++ == 0) {
        Make(2, 's');
        Make(1, 'e');
        Make(5, 'l');
    }
}

TEST_F(TaskTest, TasksCreatedDuringThePassRunWhenTheirListIsStillAhead) {
    Make(2, 'a', Spawner);
    TaskExecAll();
    // In the first pass, s went to the head of list 2, before the running task, and e into list 1,
    // which had already run; list 5 was still ahead, so l runs at once.
    EXPECT_EQ(Joined(), "xa xl");
    TaskExecAll();
    EXPECT_EQ(Joined(), "xe xs xa xl");
}

// Frees the task after it in its list on its first run (as a stage clear started from an exec frees the
// music task).
void FreesItsNext(Task* t) {
    TraceExec(t);
    if (++t->work4->words[1].i == 1 && t->next != nullptr) FreeTask(t->next);
}

// The pass must not hold on to a next pointer read before the exec ran, because a frees b during
// its own turn. The chain is then a, c and the pass goes on with c.
TEST_F(TaskTest, ATaskFreedAsTheNextOneOfThePassIsSkippedAndThePassGoesOn) {
    Make(1, 'c');
    Task* b = Make(1, 'b');
    b->destructor = TraceDestructor;
    Make(1, 'a', FreesItsNext); // the list runs a, b, c
    TaskExecAll();
    EXPECT_EQ(Joined(), "xa ~b xc");
    TaskExecAll();
    EXPECT_EQ(Joined(), "xa xc");
}

// DestroyTask defers the work: nothing runs at the call, the task is drawn once more, and its next
// exec turn runs the destructor in place of its own routine.
TEST_F(TaskTest, ADestroyedTaskIsDisplayedUntilItsNextExecTurn) {
    Task* t = Make(3, 'a');
    t->destructor = TraceDestructor;
    EXPECT_EQ(DestroyTask(t), 1);
    EXPECT_EQ(Joined(), "");
    TaskDisplayAll();
    EXPECT_EQ(Joined(), "da");
    TaskExecAll();
    EXPECT_EQ(Joined(), "~a");
    EXPECT_EQ(IsTaskLive(t), 0);
    TaskDisplayAll();
    EXPECT_EQ(Joined(), "");
}

// A child that destroys itself on its second run.
void ShortLivedChild(Task* t) {
    TraceExec(t);
    if (++t->work4->words[1].i == 2) DestroyTask(t);
}

// The parent's exec runs its children and, once none is left, sets itself to FreeTask. The child
// frees itself without a trace entry because it has no destructor, so the third pass adds nothing
// and the parent goes in the fourth.
TEST_F(TaskTest, FreeChildTasksAsExecEndsOneTurnAfterTheLastChild) {
    Task* parent = Make(0, 'p', FreeChildTasks);
    parent->destructor = TraceDestructor;
    Name(CreateChildTask(kTaskFlagWork4, ShortLivedChild, parent), 'c');
    TaskExecAll(); // the child runs its first turn
    TaskExecAll(); // second turn: destroys itself
    TaskExecAll(); // the child frees itself; the parent then has none and is set to free itself
    EXPECT_EQ(Joined(), "xc xc");
    EXPECT_EQ(IsTaskLive(parent), 1);
    EXPECT_EQ(parent->exec, FreeTask);
    TaskExecAll();
    EXPECT_EQ(Joined(), "~p");
    EXPECT_EQ(IsTaskLive(parent), 0);
}

TEST_F(TaskTest, FreeingAParentFreesItsChildrenAndClearsItsStatus) {
    Task* parent = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 4, TraceExec);
    Name(parent, 'p');
    parent->destructor = TraceDestructor;
    parent->work->position = {1.0f, 2.0f, 3.0f};
    parent->work->angle = {10, 20, 30};
    Task* a = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork4, TraceExec, parent);
    Name(a, 'a');
    a->destructor = TraceDestructor;
    Task* b = CreateChildTask(kTaskFlagWork4, TraceExec, a);
    Name(b, 'b');
    b->destructor = TraceDestructor;
    // A child with a TaskWork starts with a copy of its parent's position and angle.
    EXPECT_EQ(a->work->position.y, 2.0f);
    EXPECT_EQ(a->work->angle.z, 30);
    EXPECT_EQ(a->parent, parent);
    EXPECT_EQ(parent->child, a);

    SetStatus status{};
    status.flags = static_cast<std::int16_t>(kSetStatusCanSpawn | kSetStatusSpawned | kSetStatusDone);
    status.task = parent;
    parent->setStatus = &status;

    FreeTask(parent);
    // Destructors run from the top down: the parent, then its child a, then b, the child of a.
    EXPECT_EQ(Joined(), "~p ~a ~b");
    EXPECT_EQ(status.task, nullptr);
    // Freeing the task clears the spawned bit and the task pointer of its set entry but keeps the
    // other bits, so the done mark survives.
    EXPECT_EQ(status.flags, static_cast<std::int16_t>(kSetStatusCanSpawn | kSetStatusDone));
    EXPECT_EQ(IsTaskLive(a), 0);
    EXPECT_EQ(IsTaskLive(b), 0);
    EXPECT_EQ(FillPool(), kTaskPoolSize);
}

// New children go to the head of the chain, so b comes before a. Exec reaches c just if b runs its
// children, and TraceExec does not; the display pass walks the whole tree by itself and draws c
// right after b.
TEST_F(TaskTest, ChildrenRunOnlyThroughTheirParentAndDisplayDepthFirst) {
    Task* parent = Make(0, 'p', RunChildTasks);
    Task* a = CreateChildTask(kTaskFlagWork4, TraceExec, parent);
    Name(a, 'a');
    a->display = TraceDisplay;
    Task* b = CreateChildTask(kTaskFlagWork4, TraceExec, parent); // head of the chain
    Name(b, 'b');
    b->display = TraceDisplay;
    Task* c = CreateChildTask(kTaskFlagWork4, TraceExec, b);
    Name(c, 'c');
    c->display = TraceDisplay;
    TaskExecAll();
    EXPECT_EQ(Joined(), "xb xa");
    TaskDisplayAll();
    EXPECT_EQ(Joined(), "dp db dc da");
}

TEST_F(TaskTest, ChildTablePlacesChildrenInTheParentsFrame) {
    static MATRIX stack[8];
    // Placing children uses the matrix stack, so it must be set up before the table is read. The
    // depth check further down shows that pushes and pops balance.
    hxInitMatrixStack(stack, 8, 0);
    int script = 0;
    Task* parent = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 0, RunChildTasks);
    parent->owner = &script;
    parent->work->position = {10.0f, 5.0f, 0.0f};
    parent->work->angle = {0, 16384, 0}; // a quarter turn about Y: +Z goes to +X
    Task* older = CreateChildTask(0, EmptyFunction, parent);

    // A table that holds nothing but its end entry returns null and leaves the existing chain
    // alone.
    const ChildTaskEntry none[] = {{nullptr, 0, 0, {}, {}, 0}};
    EXPECT_EQ(CreateChildTasksFromTable(none, parent), nullptr);
    EXPECT_EQ(parent->child, older);

    const ChildTaskEntry table[] = {
        {TraceExec,
         kTaskFlagTaskWork | kTaskFlagWork4,
         0x21,
         {5, -16384, 0x7fffffff},
         {0.0f, 0.0f, 2.0f},
         77},
        {TraceExec, kTaskFlagWork4, 0, {}, {}, 0},
        {nullptr, 0, 0, {}, {}, 0},
    };
    // The new children stand in table order ahead of the older child, although single children are
    // put at the head one by one.
    Task* first = CreateChildTasksFromTable(table, parent);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(parent->child, first);
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->next, older);
    EXPECT_EQ(older->prev, first->next);
    EXPECT_EQ(first->parent, parent);
    EXPECT_EQ(first->work->flags, 0x21);
    EXPECT_EQ(first->work->value, 77u);
    // The offset (0, 0, 2) turned a quarter about Y becomes (2, 0, 0), and added to (10, 5, 0)
    // gives (12, 5, 0). Angles are added per axis: 16384 - 16384 = 0 for Y.
    EXPECT_EQ(first->work->position.x, 12.0f);
    EXPECT_EQ(first->work->position.y, 5.0f);
    EXPECT_EQ(first->work->position.z, 0.0f);
    EXPECT_EQ(first->work->angle.x, 5);
    EXPECT_EQ(first->work->angle.y, 0);
    EXPECT_EQ(first->work->angle.z, 0x7fffffff);
    EXPECT_EQ(first->owner, CoopThreadOwnerKey(CoopThreadCurrent())); // the running owner, not the parent's
    EXPECT_EQ(hxMatrixDepth(), 1);

    Name(first, 'a');
    Name(first->next, 'b');
    TaskExecAll();
    EXPECT_EQ(Joined(), "xa xb");
}

// Records, through its name, the owner its exec created a task with.
void* g_seenOwner = nullptr;
void CreatesInside(Task* t) {
    (void)t;
    g_seenOwner = CreateTask(0, 6, nullptr)->owner;
}

// A child takes the owner of its parent, and a task created during an exec takes the owner of the
// running task. Killing by owner just sets exec to FreeTask, so a and its child go in the next
// pass, while b with another owner runs on.
TEST_F(TaskTest, OwnersAreInheritedAndKilledTogether) {
    int script = 0;
    Task* a = Make(1, 'a', CreatesInside);
    a->owner = &script;
    Task* b = Make(2, 'b');
    Task* kid = CreateChildTask(kTaskFlagWork4, TraceExec, a);
    EXPECT_EQ(kid->owner, &script);
    TaskExecAll();
    EXPECT_EQ(g_seenOwner, &script);
    Joined();

    TaskKillByOwner(&script);
    EXPECT_EQ(IsTaskLive(a), 1); // deferred
    EXPECT_EQ(a->exec, FreeTask);
    EXPECT_EQ(b->exec, TraceExec);
    TaskExecAll();
    EXPECT_EQ(IsTaskLive(a), 0);
    EXPECT_EQ(IsTaskLive(kid), 0);
    EXPECT_EQ(Joined(), "xb");
}

TEST_F(TaskTest, SavedListsComeBackAfterAScreenOnEmptyLists) {
    Make(0, 'g');
    Make(8, 'm');
    // Save, then clear: clearing empties the lists without freeing the tasks, so TaskKillAll later
    // reaches just the screen's task. It has to run before the restore, or it would free the saved
    // tasks too.
    TaskSaveLists();
    TaskClearLists();
    Make(0, 's');
    TaskExecAll();
    EXPECT_EQ(Joined(), "xs");
    TaskKillAll();
    TaskRestoreLists();
    TaskExecAll();
    EXPECT_EQ(Joined(), "xm xg");
}

// The pass gives up on the damaged list, without running a, and carries on with the next level
// instead of looping for ever.
TEST_F(TaskTest, AChainLinkedToItselfEndsThatListsPass) {
    Task* t = Make(0, 'a');
    Make(1, 'b');
    t->next = t;
    EXPECT_STREQ(CheckTaskLinks(), "a next task's prev is not the task");
    TaskExecAll();
    EXPECT_EQ(Joined(), "xb");
    // With prev pointing to itself as well, next and prev agree, so the check now reports the
    // other broken rule: the head of a chain has no prev.
    t->prev = t;
    EXPECT_STREQ(CheckTaskLinks(), "the first task of a chain has a prev");
    // The links are repaired because TearDown checks them again.
    t->next = nullptr;
    t->prev = nullptr;
}

} // namespace
