// The rival race steering player 1 on race list 0 (a straight run 10 apart along +x from the origin, the
// finish at x 600): the players are plain player records whose tasks do nothing, so only the race moves
// the rival, and each frame starts from the neutral pad the pad update would leave.
#include "player/kiporace.h"

#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kSpacing = 10.0f;
constexpr int32_t kFinish = 60; // the kind-18 waypoint of list 0

class RivalRace : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        GetGameState() = GameStateWords{};
        SetupKipoRace(2, 1, 0); // clears the result; level 0 has no race
        *GetRaceWork() = RaceWork{};
        Spawn(0, 2);
        Spawn(1, 0);
        SetRaceIndex(0);
        race_ = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 0, RaceTaskInit);
        race_->exec(race_);
        ASSERT_EQ(race_->exec, RaceTaskExec);
    }

    static void Spawn(int32_t n, int32_t character) {
        Task* t = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, nullptr);
        t->work->value = static_cast<uint32_t>(n) | static_cast<uint32_t>(character) << 8;
        PlayerInit(n, t);
    }

    // One race frame; the rival's own frame would then log its history.
    void Frame() {
        PlayerPads[1] = PadRecord{};
        PublishedPadMagnitude[1] = 0.0f;
        race_->exec(race_);
        RecordPlayerHistory(1);
    }

    static TaskWork* Rival() { return PlayerTaskWorks[1]; }
    static bool JumpPressed() { return (PlayerPads[1].pressed & kPadJumpButton) != 0; }

    Task* race_ = nullptr;
};

TEST_F(RivalRace, AStillRivalIsLiftedToTheSegmentEndAndKeepsItsKind) {
    Frame(); // the start: the rival beside player 0, the segment from waypoint 0
    ASSERT_EQ(GetRaceWork()->state, 1);
    const VECTOR start = Rival()->position;
    int32_t assisted = -1;
    for (int32_t f = 1; f <= 130 && assisted < 0; ++f) {
        Frame();
        EXPECT_FLOAT_EQ(PublishedPadMagnitude[1], 1.0f) << "frame " << f; // kind 0 with bit 26
        if (Rival()->subMode == 13) assisted = f;                         // the assist's hurt-stop request
    }
    EXPECT_GE(assisted, 118);
    EXPECT_LE(assisted, 121);
    EXPECT_EQ(Rival()->position.x, start.x);
    // 60 frames in the air without stick input, then the rival stands on the segment's end.
    int32_t airborne = 0;
    do {
        Frame();
        ++airborne;
    } while (PublishedPadMagnitude[1] == 0.0f && airborne < 100);
    EXPECT_NEAR(airborne, 61, 1);
    EXPECT_NEAR(Rival()->position.x, kSpacing, 0.01f);
    EXPECT_FLOAT_EQ(PublishedPadMagnitude[1], 1.0f) << "the run goes on with the same kind";
}

TEST_F(RivalRace, AFarBehindRivalIsMovedOneWaypointAFrameUntilTheGapIs40) {
    Frame();
    PlayerTaskWorks[0]->position = VECTOR{45 * kSpacing, 0.0f, 0.0f};
    Frame(); // the player's new standing is stored
    EXPECT_EQ(GetRaceWork()->playerIndex, 45);
    for (int32_t i = 1; i <= 5; ++i) {
        Frame();
        EXPECT_EQ(GetRaceWork()->rivalIndex, i);
        EXPECT_FLOAT_EQ(Rival()->position.x, float(i) * kSpacing);
        EXPECT_FLOAT_EQ(Rival()->position.y, 5.0f);
    }
    Frame();
    EXPECT_EQ(GetRaceWork()->rivalIndex, 5) << "a gap of 40 is kept";
}

TEST_F(RivalRace, AtTheFinishTheRivalHopsThenIsLiftedAboveIt) {
    PlayerTaskWorks[0]->position = VECTOR{(kFinish - 1) * kSpacing, 0.0f, 0.0f};
    Frame(); // the start on the finish segment
    Rival()->flags |= kTaskWorkOnGround;
    int32_t jumps = 0, frames = 0;
    while (jumps < 6 && frames < 400) {
        Frame();
        ++frames;
        if (JumpPressed()) ++jumps;
    }
    // The first jump at once; each later one after a frame to land and 34 grounded frames.
    EXPECT_EQ(jumps, 6);
    EXPECT_EQ(frames, 1 + 5 * 35);
    // The last press starts the lift to 45 above the finish, 60 frames long.
    for (int32_t i = 0; i < 61; ++i)
        Frame();
    EXPECT_NEAR(Rival()->position.x, kFinish * kSpacing, 0.01f);
    EXPECT_NEAR(Rival()->position.y, 45.0f, 0.01f);
}

TEST_F(RivalRace, TheBoardRaceGivesTheRivalABoardThatStays) {
    FreeTask(race_);
    SetRaceIndex(3);
    race_ = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 0, RaceTaskInit);
    race_->exec(race_);
    ASSERT_EQ(race_->exec, RaceTaskExec);
    Frame(); // the start on the board
    ASSERT_EQ(CountTasksWithExec(InitPlayerBoard), 1);
    TaskExecList(2); // the board's set-up
    TaskExecList(2); // and a frame of its own
    const Task* board = FirstTaskOfLevel(2);
    ASSERT_NE(board, nullptr) << "the board must not end itself at its set-up";
    EXPECT_EQ(board->work->value, 1u) << "player 1 rides it";
    EXPECT_EQ(CountTasksWithExec(InitPlayerBoard), 0);
}

} // namespace
