// The prop spawners as the scripts place them: props thrown every period until the limit has passed,
// each gone once its motion has played, a period of 0 counted as 1, and deletes of ended or reused slots
// that reach no other task.
#include "effectfixture.h"
#include "event/eventspawners.h"
#include "task.h"
#include "taskhandle.h"

namespace {

using effectfixture::Bare;

struct Spawners : Bare {
    void TearDown() override {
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
    for (const Case c : {Case{3, 10, 3}, Case{0, 4, 5}, Case{5, 2, 0}}) {
        ASSERT_NE(EV_CreatePropSlot(1.0f, 2.0f, 3.0f, 2.0f, 1.5f, c.period, c.limit, 4), nullptr);
        Steps(1); // armed
        int32_t spawned = 0;
        for (int i = 0; i < 30 && EV_GetPropSlot(4) != nullptr; ++i) {
            spawned = EV_PropSlotSpawned(4);
            Steps(1);
        }
        EXPECT_EQ(EV_GetPropSlot(4), nullptr) << "the spawner ended after its limit";
        EXPECT_EQ(spawned, c.spawned) << c.period << " " << c.limit;
        Steps(20);
        EXPECT_EQ(CountLiveTasks(), before) << "every prop played its motion and went";
    }
}

TEST_F(Spawners, ADeleteOfAnEndedOrOutOfRangeSlotReachesNoOtherTask) {
    EXPECT_EQ(EV_CreatePropSlot(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1, 5, 10), nullptr);
    ASSERT_NE(EV_CreatePropSlot(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1, 1, 0), nullptr);
    EV_DeletePropSlot(0);
    Steps(1);
    Task* other = CreateTask(TaskFlagTaskWork, 5, EmptyFunction);
    const TaskHandle kept = MakeTaskHandle(other);
    EV_DeletePropSlot(0);
    EV_DeletePropSlot(-1);
    Steps(1);
    EXPECT_NE(TaskFromHandle(kept), nullptr);
}

} // namespace
