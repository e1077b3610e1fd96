// The time-bonus counter and its payout, through the calls the lock-on weapon and the stage make.
#include "objects/timebonus.h"

#include "Advertise/gamestatus.h"
#include "characters/q408.h"
#include "gameheap.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

class TimeBonus : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        // The bonus module keeps its own record of the live counter, so it must be cleared along
        // with the task pool that held it. The clock then starts at one minute, which is why the
        // tests expect 60 plus the bonus.
        ResetTimeBonus();
        SetStageTime(1, 0);
        SetQ408CountdownEnabled(1);
    }
    static int32_t Seconds() {
        int32_t m = 0, s = 0, f = 0;
        GetTimeFull(&m, &s, &f);
        return m * 60 + s;
    }
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            TaskExecAll();
    }
    // Runs until no time-bonus task lives; the frames it took.
    static int32_t UntilPaid() {
        int32_t n = 0;
        // The bound turns a task that never ends into a failed expectation instead of a hang.
        while (GetTimeBonusLiveCount() > 0 && n < 10000) {
            TaskExecAll();
            ++n;
        }
        return n;
    }
};

TEST_F(TimeBonus, ChainedTargetsPayInGrowingSteps) {
    struct Case {
        int32_t targets;
        int32_t seconds;
    };
    // One hit pays 1, five pay 1+2+3+4+5 = 15, and six pay 20, so the sixth step adds 5 rather
    // than 6.
    for (const Case c : {Case{1, 1}, Case{5, 15}, Case{6, 20}}) {
        SCOPED_TRACE(c.targets);
        // The three cases share one test, so the heap, the tasks and the clock are set back by
        // hand before each.
        SetUp();
        for (int32_t i = 0; i < c.targets; ++i) {
            AddTimeBonusKill(nullptr);
            Frames(20); // each step pauses 15 frames
        }
        UntilPaid();
        EXPECT_EQ(Seconds(), 60 + c.seconds);
    }
}

TEST_F(TimeBonus, AVolleyCounterStepsOnlyOnItsOwnHits) {
    Task* counter = CreateTask(kTaskFlagTaskWork, 2, TimeBonusCounterExec);
    SetTimeBonusTargets(counter, 3);
    Frames(1);
    AddTimeBonusKill(counter);
    AddTimeBonusKill(counter);
    Frames(40);
    UntilPaid();
    EXPECT_EQ(Seconds(), 60 + 1 + 2 + 3) << "the third target had no hit: added as a leftover step";
    AddTimeBonusKill(counter); // the finished counter is not written to
    EXPECT_EQ(GetTimeBonusLiveCount(), 0);
}

TEST_F(TimeBonus, ThreeHundredIdleFramesEndItAndThePayoutIsASecondEveryFourFrames) {
    // A volley of two targets, one hit: a step, then no further hit.
    Task* counter = CreateTask(kTaskFlagTaskWork, 2, TimeBonusCounterExec);
    SetTimeBonusTargets(counter, 2);
    Frames(1);
    AddTimeBonusKill(counter);
    Frames(16);
    // The 16 frames before this cover the hit's step and its 15-frame pause; the idle count starts
    // after them.
    Frames(299);
    EXPECT_EQ(counter->work->mode, 2) << "still waiting after 299 idle frames";
    Frames(1);
    EXPECT_EQ(counter->work->mode, 4) << "the 300th ends it";
    while (Seconds() == 60 && GetTimeBonusLiveCount() > 0)
        TaskExecAll();
    EXPECT_EQ(Seconds(), 61);
    int32_t gap = 0;
    // Counting from the first paid second measures the spacing between payments, free of the delay
    // before the payout starts.
    while (Seconds() == 61 && GetTimeBonusLiveCount() > 0) {
        TaskExecAll();
        ++gap;
    }
    EXPECT_EQ(gap, 4) << "one second every four frames";
    UntilPaid();
    EXPECT_EQ(Seconds(), 60 + 1 + 2) << "the step and the leftover target";
}

TEST_F(TimeBonus, TheCountdownWaitsWhileACounterOrPayoutLivesAndThenTakesBackItsValue) {
    for (uint8_t before : {1, 0}) {
        SCOPED_TRACE(before);
        SetUp();
        SetQ408CountdownEnabled(before);
        AddTimeBonusKill(nullptr);
        EXPECT_EQ(GetQ408CountdownEnabled(), 0);
        int32_t n = 0;
        while (GetTimeBonusLiveCount() > 0 && n++ < 10000) {
            TaskExecAll();
            // The last frame may already restore the countdown, so the check applies only while
            // something is alive.
            if (GetTimeBonusLiveCount() > 0) {
                ASSERT_EQ(GetQ408CountdownEnabled(), 0) << "frame " << n;
            }
        }
        Frames(2);
        EXPECT_EQ(GetQ408CountdownEnabled(), before)
            << "a counter started with the countdown off keeps it off";
    }
}

TEST_F(TimeBonus, TheStageStartForgetsTheCounterAndTheLiveCount) {
    AddTimeBonusKill(nullptr);
    EXPECT_EQ(GetTimeBonusLiveCount(), 1);
    // The pool is rebuilt while the counter is still alive, so that counter never gets to end
    // itself and lower the live count.
    GameHeapInit();
    TaskPoolInit();
    ResetTimeBonus();
    EXPECT_EQ(GetTimeBonusLiveCount(), 0);
    AddTimeBonusKill(nullptr); // a fresh counter, not the stale one
    EXPECT_EQ(GetTimeBonusLiveCount(), 1);
}

} // namespace
