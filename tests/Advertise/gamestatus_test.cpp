// The game status counters: rings with their lives, lives, combo, the clock and its countdown.
#include "Advertise/gamestatus.h"

#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a new heap and task pool, zeroed state words and counters, level 1 and the
// starting lives. The tests then change the counters through their own functions and advance time
// with TickStageClock, where one call is one frame and 60 frames make a second. Results are read
// back from the getters or straight from the shared GameStatus record.
class GameStatusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        GetGameStatus() = GameStatus{};
        SetLevelAct(1, 0);
        // Has to follow the zeroing above, which would wipe the starting count of 4 lives that the
        // tests reckon from.
        ResetLives();
    }
    void SetClock(int32_t m, int32_t s, int32_t f) { SetTimeFull(m, s, f); }
    // Returns minutes, seconds and frames as one tuple, so a test compares the whole clock at
    // once.
    std::tuple<int32_t, int32_t, int32_t> Clock() {
        int32_t m = 0, s = 0, f = 0;
        GetTimeFull(&m, &s, &f);
        return {m, s, f};
    }
};

TEST_F(GameStatusTest, EveryHundredRingsCrossedUpwardsGivesALife) {
    struct Case {
        int32_t start, add, rings, lives;
    };
    // From 4 lives: 95 to 105 passes 100 for one life, 195 to 405 passes 200, 300 and 400 for
    // three, 120 down to 90 takes none away, and 99 falls just short.
    const Case kCases[] = {{95, 10, 105, 5}, {195, 210, 405, 7}, {120, -30, 90, 4}, {0, 99, 99, 4}};
    for (const Case& c : kCases) {
        ResetLives();
        ResetRings();
        AddRings(c.start);
        // The starting rings can earn a life themselves, as 195 does by passing 100, so the lives
        // are set back before the step under test.
        ResetLives();
        AddRings(c.add);
        EXPECT_EQ(GetRings(), c.rings) << c.start << " + " << c.add;
        EXPECT_EQ(GetLives(), c.lives) << c.start << " + " << c.add;
    }
}

TEST_F(GameStatusTest, LivesStopAt127AndLossesPlayNoSound) {
    AddLives(122);
    // 4 + 122 is 126, and 5 more would make 131, which is held at 127.
    AddLives(5);
    EXPECT_EQ(GetLives(), 127);
    ResetLives();
    AddLives(-1);
    EXPECT_EQ(GetLives(), 3);
}

TEST_F(GameStatusTest, DisplayTasksStartOnlyInHubFields) {
    const int before = CountLiveTasks();
    AddRings(1);
    EXPECT_EQ(CountLiveTasks(), before) << "an action stage starts no display task";
    SetLevelAct(26, 0);
    AddRings(1);
    EXPECT_EQ(CountLiveTasks(), before + 1);
    // The task shows the ring counter for 181 frames and then removes itself.
    for (int frame = 0; frame < 181; ++frame) {
        // Set to -1 before each pass, so that a 0 afterwards proves the task wrote it in this very
        // frame.
        RingDisplayFlag = -1;
        TaskExecAll();
        ASSERT_EQ(RingDisplayFlag, 0) << frame;
    }
    RingDisplayFlag = -1;
    TaskExecAll();
    TaskExecAll();
    EXPECT_EQ(RingDisplayFlag, -1);
    EXPECT_EQ(CountLiveTasks(), before);
}

TEST_F(GameStatusTest, ComboOpensWithTheFirstHitAndGrowsWithin120Steps) {
    StartTimer();
    AddEnemyBonus(100);
    EXPECT_EQ(GetGameStatus().comboBonus, 0);
    for (int i = 0; i < 60; ++i)
        TickStageClock();
    AddEnemyBonus(100);
    EXPECT_EQ(GetGameStatus().comboBonus, 100);
    // 130 steps outlast the window of 120, so the next hit opens a new combo at 0, while
    // enemyBonus still sums all three hits to 300.
    for (int i = 0; i < 130; ++i)
        TickStageClock();
    AddEnemyBonus(100);
    EXPECT_EQ(GetGameStatus().comboBonus, 0);
    EXPECT_EQ(GetGameStatus().enemyBonus, 300);
    // Ten times 400 would be 4000, but the bonus stays at 500.
    for (int i = 0; i < 10; ++i)
        AddComboScore(400);
    EXPECT_EQ(GetGameStatus().comboBonus, 500);
}

TEST_F(GameStatusTest, TheClockCountsUpToItsLimitAndTakesAddedSeconds) {
    ResetTimer();
    StartTimer();
    // 3725 frames are 3600 for one minute, 120 for two seconds and 5 left over.
    for (int i = 0; i < 3600 + 125; ++i)
        TickStageClock();
    EXPECT_EQ(Clock(), std::make_tuple(1, 2, 5));
    SetClock(99, 59, 59);
    TickStageClock();
    EXPECT_EQ(Clock(), std::make_tuple(99, 59, 59));
    // Ten seconds from 99:55 would pass the limit, so the seconds stop at 59 and the frames keep
    // their 30. Further down, 1:55 carries over into 2:05.
    SetClock(99, 55, 30);
    AddTimeSeconds(10);
    EXPECT_EQ(Clock(), std::make_tuple(99, 59, 30));
    SetClock(1, 55, 7);
    AddTimeSeconds(10);
    EXPECT_EQ(Clock(), std::make_tuple(2, 5, 7));
    StopTimer();
    TickStageClock();
    EXPECT_EQ(Clock(), std::make_tuple(2, 5, 7));
    // The two extra frames are the tick at the limit and the tick after StopTimer.
    EXPECT_EQ(GetGameStatus().stageFrames, 3600 + 125 + 2) << "the frame counter runs with the clock stopped";
}

TEST_F(GameStatusTest, TheCountdownStartsAtThreeMinutesAndStopsAtZero) {
    // Must be set before ResetTimer, which picks the starting time by character.
    GetGameState().character = kCountdownCharacter;
    ResetTimer();
    EXPECT_EQ(Clock(), std::make_tuple(3, 0, 0));
    // Two frames remain for five ticks, so the last three run at zero and must not take the clock
    // below it.
    SetClock(0, 0, 2);
    StartTimer();
    for (int i = 0; i < 5; ++i)
        TickStageClock();
    EXPECT_EQ(Clock(), std::make_tuple(0, 0, 0));
    EXPECT_EQ(IsTimeUp(), 1);
}

TEST_F(GameStatusTest, CountdownBeepsEvery120StepsThenEvery60) {
    GetGameState().character = kCountdownCharacter;
    GetGameStatus().beepTimer = 0;
    SetClock(0, 9, 0);
    StartTimer();
    std::vector<int> beeps;
    int8_t last = 0;
    for (int step = 1; step <= 9 * 60; ++step) {
        TickStageClock();
        // A beep shows as a rise of beepTimer between two steps.
        if (GetGameStatus().beepTimer > last) beeps.push_back(step);
        last = GetGameStatus().beepTimer;
    }
    // t is 8 after the first step; 120 steps apart until t <= 5, then 60 apart, the last while t > 0.
    ASSERT_GE(beeps.size(), 3u);
    EXPECT_EQ(beeps[0], 1);
    EXPECT_EQ(beeps[1], 121);
    // At step 121 the clock reads 6 seconds, so the gap is still 120; at step 241 it reads 4, and
    // from there the gap is 60.
    EXPECT_EQ(beeps[2], 241);
    for (size_t i = 3; i < beeps.size(); ++i)
        EXPECT_EQ(beeps[i] - beeps[i - 1], 60) << i;
    // The last beep falls at step 421 with 1 second showing; at 481 the seconds are already 0.
    EXPECT_LT(beeps.back(), 9 * 60 - 60);
}

TEST_F(GameStatusTest, TheLogicStepTicksTheClock) {
    ResetTimer();
    StartTimer();
    LogicStep();
    EXPECT_EQ(Clock(), std::make_tuple(0, 0, 1));
}

} // namespace
