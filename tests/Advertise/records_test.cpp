// Best records: the stage rules, the best-three tables with their tie rules and the cart courses.
#include "Advertise/records.h"

#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
#include "gamestate.h"
#include "modedispatch.h"

#include <gtest/gtest.h>

namespace {

// Play and Run write straight into the global state that the record functions read, so a test sets
// the stage and the run, calls an update and looks at the save tables.
class Records : public ::testing::Test {
  protected:
    // These globals outlive a test, so each one starts from cleared state and default tables; a
    // test that needs a known ranking overwrites its three entries first.
    void SetUp() override {
        ModeWord = kTopModeMenuStage;
        MetalTorvoMode = 0;
        GetGameState() = GameStateWords{};
        GetGameStatus() = GameStatus{};
        InitSaveData();
    }
    void TearDown() override { MetalTorvoMode = 0; }
    static void Play(int32_t character, int32_t level, int32_t act = 0) {
        GetGameState().character = static_cast<uint16_t>(character);
        GetGameState().level = static_cast<int16_t>(level);
        GetGameState().act = static_cast<int16_t>(act);
    }
    // The clock fields are 8-bit and the rings 16-bit, so larger arguments would be cut by the
    // casts without notice.
    static void Run(int32_t score, int32_t rings, int32_t m, int32_t s, int32_t f) {
        GameStatus& st = GetGameStatus();
        st.score = score;
        st.rings = static_cast<int16_t>(rings);
        st.minutes = static_cast<int8_t>(m);
        st.seconds = static_cast<int8_t>(s);
        st.frames = static_cast<int8_t>(f);
    }
};

} // namespace

// Level 8 puts an equal score above the stored one, level 38 below it. Both 6000 rows end with two
// equal entries, so only the returned place, 1 against 2, tells the rules apart.
TEST_F(Records, BoardTablesPlaceTiesByLevel) {
    struct Row {
        int32_t level;
        int32_t stored[3];
        int32_t score;
        int32_t place;
        int32_t want[3];
    };
    const Row rows[] = {
        {8, {9000, 6000, 3000}, 6000, 1, {9000, 6000, 6000}},
        {38, {10000, 6000, 3000}, 6000, 2, {10000, 6000, 6000}},
        {8, {9000, 6000, 3000}, 2999, kNoRecordPlace, {9000, 6000, 3000}},
        {38, {9000, 6000, 3000}, 9500, 0, {9500, 9000, 6000}},
    };
    for (const Row& r : rows) {
        Play(2, r.level, r.level == 8 ? 2 : 0);
        // Character 2 uses row 1 of both tables. The reference aims at the live save record, so
        // the loop below seeds exactly what the update will rank.
        int32_t(&table)[3] = r.level == 8 ? GetSaveData().boardDescent[1] : GetSaveData().sandBoard[1];
        for (int i = 0; i < 3; ++i)
            table[i] = r.stored[i];
        GetGameStatus().score = r.score;
        EXPECT_EQ(r.level == 8 ? UpdateBoardRecord() : UpdateSandRecord(), r.place)
            << r.level << " " << r.score;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(table[i], r.want[i]) << r.level << " " << r.score << " " << i;
    }
    Play(3, 38);
    EXPECT_EQ(UpdateSandRecord(), kNoRecordPlace); // character 3 has no board table
}

TEST_F(Records, BossTrialAndShootingTiesGoBelow) {
    Play(6, 20);
    SaveTime(&boss)[3] = GetSaveData().bossTrial[4];
    boss[0] = {4, 0, 0};
    boss[1] = {3, 30, 0};
    boss[2] = {3, 0, 0};
    // The argument counts frames, 3600 to the minute and 60 to the second: 10800 + 2700 is
    // 3:45:00. It lands between 4:00 and 3:30, and the old 3:00 drops out.
    EXPECT_EQ(UpdateBossTrialRecord(3 * 3600 + 45 * 60), 1); // character 6: more time left is better
    const int32_t want[3][3] = {{4, 0, 0}, {3, 45, 0}, {3, 30, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boss[i].minutes, want[i][0]);
        EXPECT_EQ(boss[i].seconds, want[i][1]);
    }
    Play(0, 20);
    SaveTime(&torvo)[3] = GetSaveData().bossTrial[0];
    torvo[0] = {1, 0, 0};
    torvo[1] = {2, 0, 0};
    torvo[2] = {3, 0, 0};
    EXPECT_EQ(UpdateBossTrialRecord(2 * 3600), 2); // equal to the second: below it
    EXPECT_EQ(torvo[2].minutes, 2);
    // The table is now 1:00, 2:00, 2:00. For character 0 less time is better, so 4:00 finds no
    // place.
    EXPECT_EQ(UpdateBossTrialRecord(4 * 3600), kNoRecordPlace);

    Play(2, 37);
    int32_t(&shoot)[3] = GetSaveData().shootingLevel37[1];
    shoot[0] = 500;
    shoot[1] = 300;
    shoot[2] = 100;
    EXPECT_EQ(UpdateShootingRecord(300), 2);
    EXPECT_EQ(shoot[1], 300);
    EXPECT_EQ(shoot[2], 300);
    // Levels 36 and 37 have separate tables, so the level 37 score must leave the other at its
    // default.
    EXPECT_EQ(GetSaveData().shootingLevel36[1][0], DefaultSaveData().shootingLevel36[1][0]);
}

TEST_F(Records, ACartRunEqualToTheBestTakesFirstPlaceAndItsSplits) {
    Play(0, 35);
    SaveCartRecord& r = GetSaveData().cartRace[0];
    r.totals[0] = {1, 30, 50};
    r.totals[1] = {2, 0, 0};
    r.totals[2] = {3, 0, 0};
    // The equal 1:30:50 goes in above the old one, which moves to second; 2:00 becomes third and
    // 3:00 is lost.
    EXPECT_EQ(UpdateCartRecord({1, 30, 50}, {0, 30, 1}, {1, 0, 2}), 0);
    EXPECT_EQ(r.totals[1].minutes, 1);
    EXPECT_EQ(r.totals[2].minutes, 2);
    EXPECT_EQ(r.laps[0].frames, 1);
    EXPECT_EQ(r.laps[1].frames, 2);
    EXPECT_EQ(UpdateCartRecord({1, 45, 0}, {0, 0, 7}, {0, 0, 8}), 2);
    EXPECT_EQ(r.laps[0].frames, 1); // splits only with first place

    // Acts 1-5 keep their tables in memory; the saved table is untouched.
    Play(0, 35, 3);
    EXPECT_EQ(GetCartCourse(), 3);
    // A copy by value, because the update below shifts the table that the pointer leads to.
    SaveCartRecord before = *GetCartRecordPtr();
    EXPECT_EQ(UpdateCartRecord({0, 10, 0}, {0, 3, 0}, {0, 6, 0}), 0);
    EXPECT_NE(GetCartRecordPtr(), &GetSaveData().cartRace[0]);
    SaveCartRecord shown;
    GetCartCourseRecord(&shown);
    EXPECT_EQ(shown.totals[0].seconds, 10);
    EXPECT_EQ(shown.totals[1].minutes, before.totals[0].minutes);
    // A null destination has to be accepted; the call only needs to return.
    GetCartCourseRecord(nullptr);
    // The 0:10:00 run would have turned these minutes to 0 had it reached the saved course.
    EXPECT_EQ(GetSaveData().cartRace[0].totals[0].minutes, 1);
}

TEST_F(Records, StageRecordsByCharacterAndMode) {
    Play(0, 1);
    Run(7900, 120, 1, 50, 0);
    EXPECT_EQ(UpdateStageRecords(), 1);
    EXPECT_EQ(GetSaveData().bestScore[0], 7900);
    EXPECT_EQ(GetSaveData().bestTime[0].minutes, 1);
    EXPECT_EQ(GetSaveData().mostRings[0], 120);
    Run(7900, 10, 3, 0, 0);
    EXPECT_EQ(UpdateStageRecords(), 0); // an equal score is no new best; slower, fewer rings kept out
    EXPECT_EQ(GetSaveData().bestTime[0].minutes, 1);
    EXPECT_EQ(GetSaveData().mostRings[0], 120);

    Play(6, 1); // slot 23: the largest time left is kept
    Run(0, 0, 2, 10, 0);
    UpdateStageRecords();
    Run(0, 0, 1, 0, 0);
    UpdateStageRecords();
    EXPECT_EQ(GetSaveData().bestTime[23].minutes, 2);

    // The best times end at index 27 while scores and rings go on to 31, so a time written for
    // slot 31 would fall outside the array. The last entry is compared with a copy taken before.
    Play(7, 12); // slot 31: no time record
    Run(50, 5, 0, 30, 0);
    SaveData copy = GetSaveData();
    EXPECT_EQ(UpdateStageRecords(), 1);
    EXPECT_EQ(GetSaveData().bestScore[31], 50);
    EXPECT_EQ(GetSaveData().bestTime[27].seconds, copy.bestTime[27].seconds);

    Play(0, 11); // no slot for this pair: nothing is written anywhere
    Run(99999, 200, 0, 1, 0);
    SaveData before = GetSaveData();
    EXPECT_EQ(UpdateStageRecords(), 0);
    EXPECT_EQ(GetSaveData().bestScore[9], before.bestScore[9]);

    // The counters still hold the 99999 points from above, so a mission that did write records
    // would show at once in slot 1.
    ModeWord = kTopModeMission;
    Play(0, 2);
    EXPECT_EQ(UpdateStageRecords(), 0);
    EXPECT_EQ(GetSaveData().bestScore[1], 0);

    // Still character 0 on level 2, but this mode has its own tables: index 1 of the metal arrays
    // is filled and the ordinary slot 1 stays 0.
    ModeWord = kTopModeMenuStage;
    MetalTorvoMode = 1;
    Run(300, 3, 2, 0, 0);
    EXPECT_EQ(UpdateStageRecords(), 1);
    EXPECT_EQ(GetSaveData().metalScore[1], 300);
    EXPECT_EQ(GetSaveData().metalRings[1], 3);
    EXPECT_EQ(GetSaveData().bestScore[1], 0);
}
