// The action-stage result screen: the tally of a run, its skip, mission play, the ring total and the
// emblem award at its end; the time bonus and the emblem conditions.
#include "Advertise/results.h"

#include "Advertise/emblems.h"
#include "Advertise/gamestatus.h"
#include "Advertise/records.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "minigames/hammer.h"
#include "modedispatch.h"
#include "pad.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

class ResultScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetLateDrawArena();
        GetGameState() = GameStateWords{};
        GetGameStatus() = GameStatus{};
        ModeWord = kTopModeMenuStage;
        MetalTorvoMode = 0;
        InitSaveData();
        SetTotalRings(0);
        pad_ = PadRecord{};
        PortPadPointers[0] = &pad_;
    }
    void TearDown() override { PortPadPointers[0] = &PortPads[0]; }

    // Character 0 clearing level 1 in 1:40:00 with 120 rings, 2300 enemy points and a score of 500.
    static void ExampleRun() {
        GetGameState().level = 1;
        GameStatus& st = GetGameStatus();
        st.rings = 120;
        st.enemyBonus = 2300;
        st.score = 500;
        SetTimeFull(1, 40, 0);
    }
    // Runs frames until the screen is in `state` (or gone, -1); the frames run, or -1 past `limit`.
    static int32_t RunTo(int32_t state, int32_t limit = 3000) {
        for (int32_t f = 0; f < limit; ++f) {
            if (GetResultScreenState() == state) return f;
            TaskExecAll();
        }
        return -1;
    }
    PadRecord pad_{};
};

} // namespace

TEST_F(ResultScreen, TheExampleRunTalliesToItsFinalScoreAndWinsTheClearEmblem) {
    ExampleRun();
    CreateResultTask();
    TaskExecAll();
    int32_t m = 0, s = 0, f = 0;
    GetTimeFull(&m, &s, &f);
    EXPECT_EQ(m * 60 + s, 110); // ten seconds added while the grade-2 emblem is not won
    EXPECT_EQ(GetGameStatus().score, 2300 + 3900 + 1200 + 500);
    EXPECT_EQ(GetTotalRings(), 120u); // saved at once

    ASSERT_GE(RunTo(10), 0);
    EXPECT_EQ(GetSaveData().bestScore[0], 7900);
    EXPECT_EQ(GetSaveData().mostRings[0], 120);
    EXPECT_EQ(IsEmblemWon(GetSaveData(), 0, 1, 2), 0);
    ASSERT_GE(RunTo(-1), 0);
    EXPECT_EQ(GetGameState().exitRequest, kStageEndClear);
    EXPECT_EQ(IsEmblemWon(GetSaveData(), 0, 1, 2), 1);
    EXPECT_EQ(IsEmblemWon(GetSaveData(), 0, 1, 1), 0);
    EXPECT_EQ(GetRings(), 0);
}

TEST_F(ResultScreen, HoldingASkipButtonJumpsToTheRingTotal) {
    ExampleRun();
    CreateResultTask();
    ASSERT_GE(RunTo(4), 0);
    pad_.held = 0x04;
    TaskExecAll();
    EXPECT_EQ(GetResultScreenState(), 10);
    pad_.held = 0;
    const int32_t quick = RunTo(-1);
    ASSERT_GE(quick, 0);
    EXPECT_EQ(GetSaveData().bestScore[0], 7900);
    EXPECT_EQ(GetTotalRings(), 120u);
}

TEST_F(ResultScreen, MissionPlayShowsOnlyTheRingTotalAndKeepsTheRecords) {
    ModeWord = kTopModeMission;
    ExampleRun();
    CreateResultTask();
    TaskExecAll();
    EXPECT_EQ(GetResultScreenState(), 11);
    ASSERT_GE(RunTo(10), 170);
    ASSERT_GE(RunTo(-1), 0);
    EXPECT_EQ(GetSaveData().bestScore[0], 0);
    EXPECT_EQ(CountEmblems(GetSaveData()), 0);
    EXPECT_EQ(GetGameState().exitRequest, kStageEndClear);
}

TEST_F(ResultScreen, TheRingTotalStopsAtItsCap) {
    SetTotalRings(kMaxTotalRings - 50);
    ExampleRun();
    CreateResultTask();
    TaskExecAll();
    EXPECT_EQ(GetTotalRings(), kMaxTotalRings);
}

TEST(ResultRules, TimeBonusByCharacterAndClock) {
    struct Row {
        int32_t character, minutes, seconds, bonus;
    };
    const Row rows[] = {{0, 0, 59, 5000}, {0, 1, 50, 3900}, {0, 8, 20, 0},  {0, 9, 0, 0},
                        {6, 2, 10, 3250}, {6, 3, 0, 5000},  {3, 1, 0, 4400}};
    for (const Row& r : rows) {
        GetGameState().character = static_cast<uint16_t>(r.character);
        SetTimeFull(r.minutes, r.seconds, 59);
        EXPECT_EQ(CalcTimeBonus(), r.bonus) << r.character << " " << r.minutes << ":" << r.seconds;
    }
    GetGameState() = GameStateWords{};
}

TEST(ResultRules, StageEmblemConditions) {
    struct Row {
        int32_t character, level, grade, minutes, seconds, rings, hints, met;
    };
    const Row rows[] = {
        {0, 1, 2, 9, 0, 0, 0, 1},  {0, 1, 1, 1, 0, 50, 0, 1},  {0, 1, 1, 1, 0, 49, 0, 0},
        {0, 1, 0, 1, 59, 0, 0, 1}, {0, 1, 0, 2, 0, 0, 0, 0},   {3, 4, 0, 1, 0, 0, 0, 1},
        {3, 4, 1, 1, 0, 0, 1, 0},  {6, 1, 0, 3, 0, 0, 0, 0},   {6, 1, 0, 3, 1, 0, 0, 1},
        {2, 2, 0, 9, 0, 0, 0, 1},  {5, 12, 0, 6, 30, 0, 0, 1},
    };
    for (const Row& r : rows) {
        GameStatus& st = GetGameStatus();
        st = GameStatus{};
        st.minutes = static_cast<int8_t>(r.minutes);
        st.seconds = static_cast<int8_t>(r.seconds);
        st.rings = static_cast<int16_t>(r.rings);
        st.hintCount = r.hints;
        EXPECT_EQ(CheckStageEmblem(r.character, r.level, r.grade), r.met)
            << r.character << " " << r.level << " " << r.grade;
    }
    GetGameStatus().score = 3000;
    EXPECT_EQ(CheckMiniGameEmblem(0, 0, 0), 1);
    EXPECT_EQ(CheckMiniGameEmblem(0, 36, 0), 0);
    GetGameStatus().score = 10000;
    EXPECT_EQ(CheckMiniGameEmblem(2, 38, 0), 1);
    EXPECT_EQ(CheckMiniGameEmblem(3, 38, 1), 0);
    GetGameStatus() = GameStatus{};
}

TEST_F(ResultScreen, TheBossTrialWaitsAfterEachBossAndTotalsTheFifth) {
    GetGameState().level = 20;
    GameStatus& st = GetGameStatus();
    st.resultTimeCount = 0;
    // Character 0's trial has five bosses: after each of the first four the screen only waits.
    for (int32_t boss = 0; boss < 4; ++boss) {
        SetTimeFull(1, 0, 30);
        GetGameState().exitRequest = 0;
        CreateResultTask();
        EXPECT_EQ(RunTo(-1), 182) << "boss " << boss; // the first frame, 180 waiting, the end
        EXPECT_EQ(GetGameState().exitRequest, kStageEndClear);
    }
    EXPECT_EQ(st.resultTimeCount, 4);
    SetTimeFull(1, 0, 30);
    CreateResultTask();
    ASSERT_GE(RunTo(3), 0);
    // Five times of 1:00:30: 5 x 3630 frames, hundredths 5 x 49 = 245, total 302 x 60 + ceil(45 / 1.67).
    const SaveTime& best = GetSaveData().bossTrial[0][0];
    EXPECT_EQ(best.minutes * 3600 + best.seconds * 60 + best.frames, 18148);
    ASSERT_GE(RunTo(-1), 0);
    EXPECT_EQ(GetGameState().exitRequest, kStageEndClear);
}

TEST_F(ResultScreen, TheHammerGameShowsItsTwoHitLinesAndTheDeductionThenTalliesToTheScore) {
    GetGameState().level = 0;
    GetGameState().character = 5;
    SetHammerHits(1, 12); // figures worth 100
    SetHammerHits(0, 3);  // figures worth 500
    GetGameStatus().score = 2500;
    CreateResultTask();
    // States 3, 4 and 5 add A, B and C (in red); state 6 counts them into the total.
    ASSERT_GE(RunTo(6), 0);
    const ResultScreenLines lines = GetResultScreenLines();
    EXPECT_EQ(lines.a, 1200);
    EXPECT_EQ(lines.b, 1500);
    EXPECT_EQ(lines.c, 200);
    ASSERT_GE(RunTo(7), 0);
    EXPECT_EQ(GetResultScreenLines().shownTotal, 2500);
    ASSERT_GE(RunTo(-1), 0);
    EXPECT_EQ(GetGameState().exitRequest, 0) << "the hammer game goes on to its own end panel";
    EXPECT_EQ(IsEmblemWon(GetSaveData(), 5, 0, 1), 1) << "played to the end";
    EXPECT_EQ(IsEmblemWon(GetSaveData(), 5, 0, 0), 0);
    SetHammerHits(0, 0);
    SetHammerHits(1, 0);
}

TEST_F(ResultScreen, EachMiniGameGetsItsOwnScreenRecordAndEnd) {
    struct Case {
        int16_t level, act;
        uint16_t character;
        int32_t score;
        int32_t exitRequest; // 0: the game's own end follows
        int32_t emblemGrade; // the grade won, -1 none
        int32_t (*best)();   // the best record the screen wrote, and its value
        int32_t bestValue;
    };
    const auto sand = [] { return GetSaveData().sandBoard[0][0]; };
    const auto shooting = [] { return GetSaveData().shootingLevel36[0][0]; };
    // The course's best total, in hundredths: this run's 0:00:00 took the first place.
    const auto cart = [] {
        const SaveTime& t = GetCartRecordPtr()->totals[0];
        return t.minutes * 6000 + t.seconds * 100 + t.frames;
    };
    const Case kCases[] = {
        {38, 0, 0, 10000, kStageEndClear, 1, sand, 15000}, // the board: A 10000, B 5000, C 0
        {36, 0, 0, 100000, kStageEndClear, 1, shooting, 100000},
        {35, 0, 0, 0, 0, 1, cart, 0},  // the cart race's first course offers its emblem
        {35, 3, 0, 0, 0, -1, cart, 0}, // the other courses skip the award
    };
    for (const Case& c : kCases) {
        GameHeapInit();
        TaskPoolInit();
        InitSaveData();
        GetGameState() = GameStateWords{};
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        GetGameState().character = c.character;
        GetGameStatus() = GameStatus{};
        GetGameStatus().score = c.score;
        ResultPercentValue = 100.0f;
        CreateResultTask();
        ASSERT_GE(RunTo(-1), 0) << c.level;
        EXPECT_EQ(GetGameState().exitRequest, c.exitRequest) << c.level << " " << c.act;
        for (int32_t grade = 0; grade <= 1; ++grade)
            EXPECT_EQ(IsEmblemWon(GetSaveData(), c.character, c.level, grade), grade == c.emblemGrade ? 1 : 0)
                << c.level << " " << c.act << " grade " << grade;
        EXPECT_EQ(c.best(), c.bestValue) << c.level << " " << c.act;
    }
    ResultPercentValue = 0.0f;
}
