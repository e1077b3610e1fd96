// No module's task pointer outlives a pool reset: with each module's task live, the pool is reset, a new
// task takes the same record, and the module's own calls leave that new task alone.
#include "leveltables.h"
#include "music.h"
#include "objects/gameshared.h"
#include "objects/gameutil.h"
#include "player/playertables.h"
#include "stagefixture.h"

#include <functional>

namespace {

TEST(TaskPointers, APoolResetLeavesNoModulePointingIntoThePool) {
    struct Row {
        const char* module;
        std::function<void()> start; // makes the module's task live
        std::function<void()> touch; // the module's calls that use its pointer
    };
    const Row rows[] = {
        {"delayed music switch", [] { SwitchBGMDelayed(3, 100); }, [] { CancelDelayedBGM(); }},
        {"music task",
         [] {
             CreateBGMTask();
             TaskExecAll(); // the task takes up its pointer in its first turn
         },
         [] { FreeBGMTask(); }},
        {"wind", [] { WindStart(2, nullptr); }, [] { WindStop(); }},
        {"player 0",
         [] {
             GetGameState().character = 3;
             GetGameState().level = 1;
             CreatePlayerTasks();
         },
         [] { EXPECT_EQ(PlayerTasks[0], nullptr); }},
    };
    for (const Row& row : rows) {
        ResetStageWorld();
        // The record the next task takes, both now and after a reset.
        Task* record = CreateTask(0, 0, nullptr);
        FreeTask(record);
        row.start();
        ASSERT_TRUE(IsTaskLive(record)) << row.module << ": its task is the first record";

        GameHeapInit();
        TaskPoolInit();
        Task* fresh = CreateTask(kTaskFlagTaskWork, 0, nullptr);
        ASSERT_EQ(fresh, record) << row.module;
        row.touch();
        EXPECT_TRUE(IsTaskLive(fresh)) << row.module;
        EXPECT_EQ(fresh->exec, EmptyFunction) << row.module;
    }
    // A delayed switch can be made again after the reset.
    ResetStageWorld();
    EXPECT_NE(SwitchBGMDelayed(3, 100), nullptr);
    CancelDelayedBGM();
}

} // namespace
