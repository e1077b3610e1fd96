// The prop spawners as the scripts place them: props thrown every period until the limit has passed,
// each gone once its motion has played, a period of 0 counted as 1, and deletes of ended or reused slots
// that reach no other task.
#include "effectfixture.h"
#include "event/eventspawners.h"
#include "task.h"
#include "taskhandle.h"

namespace {

using effectfixture::Bare;

// Drives prop spawners through their numbered slots, stepping frames and counting live tasks to
// see that spawners and props both go away. A slot names just its newest spawner, so the tests
// follow a replaced or unrelated task by handle instead.
struct Spawners : Bare {
    void TearDown() override {
        // Some tests end with a spawner or a plain task still alive.
        TaskKillAll();
        Bare::TearDown();
    }
};

TEST_F(Spawners, PropsComeEveryPeriodUntilTheLimitAndEachGoesAfterItsMotion) {
    struct Case {
        int32_t period;
        int32_t limit;
        int32_t spawned;
    };
    const int before = CountLiveTasks();
    // The counts fit limit + 1 working frames with a prop on each multiple of the period: 3 and 10
    // give frames 3, 6 and 9; 0 and 4 give frames 1 to 5; 5 and 2 end before frame 5.
    for (const Case c : {Case{3, 10, 3}, Case{0, 4, 5}, Case{5, 2, 0}}) {
        ASSERT_NE(EV_CreatePropSlot(1.0f, 2.0f, 3.0f, 2.0f, 1.5f, c.period, c.limit, 4), nullptr);
        Steps(1); // armed
        int32_t spawned = 0;
        for (int i = 0; i < 30 && EV_GetPropSlot(4) != nullptr; ++i) {
            // Read before stepping, since the slot stops naming the spawner once it ends.
            spawned = EV_PropSlotSpawned(4);
            Steps(1);
        }
        EXPECT_EQ(EV_GetPropSlot(4), nullptr) << "the spawner ended after its limit";
        EXPECT_EQ(spawned, c.spawned) << c.period << " " << c.limit;
        Steps(20);
        EXPECT_EQ(CountLiveTasks(), before) << "every prop played its motion and went";
    }
}

TEST_F(Spawners, ASecondSpawnerInABusySlotLeavesTheFirstRunningToItsLimit) {
    Task* first = EV_CreatePropSlot(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2, 10, 2);
    ASSERT_NE(first, nullptr);
    const TaskHandle firstHandle = MakeTaskHandle(first);
    Steps(4);
    Task* second = EV_CreatePropSlot(5.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2, 20, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(EV_GetPropSlot(2), second) << "the slot names the new spawner";
    Steps(2);
    EXPECT_NE(TaskFromHandle(firstHandle), nullptr) << "the first still runs";
    // The first has now had 18 frames against its limit of 10, the second 14 against 20.
    Steps(12);
    EXPECT_EQ(TaskFromHandle(firstHandle), nullptr) << "and ends after its own limit";
    EXPECT_EQ(EV_GetPropSlot(2), second) << "without emptying the slot";
}

TEST_F(Spawners, ADeleteOfAnEndedOrOutOfRangeSlotReachesNoOtherTask) {
    EXPECT_EQ(EV_CreatePropSlot(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1, 5, 10), nullptr);
    ASSERT_NE(EV_CreatePropSlot(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, 0), nullptr);
    EV_DeletePropSlot(0);
    Steps(1);
    // The new task may take the storage the deleted spawner gave up, so a stale reference in slot
    // 0 would hit it.
    Task* other = CreateTask(kTaskFlagTaskWork, 5, EmptyFunction);
    const TaskHandle kept = MakeTaskHandle(other);
    EV_DeletePropSlot(0);
    EV_DeletePropSlot(-1);
    Steps(1);
    EXPECT_NE(TaskFromHandle(kept), nullptr);
}

} // namespace
