// Level 3's bowling lane and ball: the pins a touch knocks and the ones behind them, the board's ring
// bursts by the front row hit, the lane's give-up time and the ball's shutter by character.
#include "../objects/objectfixture.h"
#include "host/random.h"
#include "objects/rings.h"
#include "stages/pompellgames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class PompellGames : public ObjectTest {
  protected:
    // Steps until the board has paid out, counting the rings it scattered.
    int32_t StepCountingRings(int32_t frames) {
        // A frame's gain is the rise in live rings since the frame before, so rings already lying
        // there are left out and rings that run out do not lower the total. Going from 8 to 5 adds
        // nothing, and from 5 to 13 adds 8.
        int32_t total = 0, before = CountTasksWithExec(DroppedRingExec);
        for (int32_t i = 0; i < frames; ++i) {
            Step();
            const int32_t now = CountTasksWithExec(DroppedRingExec);
            if (now > before) total += now - before;
            before = now;
        }
        return total;
    }
};

TEST_F(PompellGames, AStrikeFellsOneRowAFrameAndPaysSixBursts) {
    // A player against the head pin from the lane's open end.
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 8.0f});
    Task* lane = Spawn(BowlingExec, {0, 0, 0});
    Step(2); // the set-up, the contact
    Step();  // the head pin falls
    EXPECT_EQ(GetBowlingPins(lane), 0x1u);
    // With the player gone, the rows that fall from here on must be knocked by the row before
    // them. The mask gains 0x6, then 0x38, then 0x3C0, which is two, three and four pins.
    p->position = {0.0f, 0.0f, 200.0f};
    Step();
    EXPECT_EQ(GetBowlingPins(lane), 0x7u) << "row 2 the next frame";
    Step();
    EXPECT_EQ(GetBowlingPins(lane), 0x3Fu);
    Step();
    EXPECT_EQ(GetBowlingPins(lane), 0x3FFu) << "all ten, row 4 last";
    EXPECT_EQ(lane->work->mode, kLaneDone);
    // The window is 517 frames and the match is exact, so a missing burst and a surplus one within
    // it both fail.
    EXPECT_EQ(StepCountingRings(90 + 61 * 7), 6 * kRewardBurstRings);
}

TEST_F(PompellGames, ARow4PinAloneFallsAndPaysOneBurst) {
    TaskWork* p = MakePlayer(0, 0, {26.0f, 0.0f, -30.0f}); // beside the far right pin
    Task* lane = Spawn(BowlingExec, {0, 0, 0});
    Step(3);
    EXPECT_EQ(GetBowlingPins(lane), 0x200u);
    p->position = {0.0f, 0.0f, 200.0f};
    // Five more frames outlast the three a strike needs to run from the head pin to row 4, so any
    // chain would show in the mask by now.
    Step(5);
    EXPECT_EQ(GetBowlingPins(lane), 0x200u) << "nothing stands behind it";
    int32_t sinking = 0;
    for (Task* c = lane->child; c != nullptr; c = c->next)
        if (c->exec == BowlingPinExec && c->work->mode == kPinSinking) ++sinking;
    EXPECT_EQ(sinking, 9) << "the others sink away with the game";
    EXPECT_EQ(StepCountingRings(90 + 61 * 3), kRewardBurstRings);
}

TEST_F(PompellGames, TheLaneGivesUpAfter121FramesOfRolling) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 60.0f});
    p->flags |= kTaskWorkOnGround;
    Task* lane = Spawn(BowlingExec, {0, 0, 0});
    Step(2);
    ASSERT_EQ(lane->work->mode, kLaneRolling);
    // Taken away before reaching a pin, the player leaves the frame count as the one thing that
    // can end the roll. The two checks below pin it to the exact frame.
    p->position = {0.0f, 0.0f, 200.0f};
    Step(kLaneRollFrames - 1);
    EXPECT_EQ(lane->work->mode, kLaneRolling);
    Step();
    EXPECT_EQ(lane->work->mode, kLaneDone);
    EXPECT_EQ(GetBowlingPins(lane), 0u);
    EXPECT_EQ(StepCountingRings(90 + 61 * 2), 0) << "no pin, no rings";
}

TEST_F(PompellGames, TheBallHasNoShutterForCharacter0) {
    GetGameState().level = 3;
    GetGameState().act = 1;
    for (const int32_t character : {2, 0}) {
        GetGameState().character = static_cast<uint16_t>(character);
        MakePlayer(0, character, {0.0f, 0.0f, 300.0f});
        Task* game = Spawn(BallGameExec, {0, 0, 0});
        Step(2);
        int32_t shutters = 0;
        for (Task* c = game->child; c != nullptr; c = c->next)
            if (c->exec == LaneShutterExec) ++shutters;
        EXPECT_EQ(shutters, character == 0 ? 0 : 1) << character;
        // Both characters share one fixture, so the game, the player and the player tables must go
        // before the next pass, or its counts and lookups would meet the old ones.
        DestroyTask(game);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
        Step();
    }
}

TEST_F(PompellGames, APushedBallRollsAwayAndItsShutterRises) {
    GetGameState().level = 3;
    GetGameState().act = 1;
    GetGameState().character = 2;
    Floor(0.0f);
    MakePlayer(0, 2, {0.0f, 0.0f, 300.0f});
    Task* game = Spawn(BallGameExec, {0, 0, 0}, {1.0f, 0, 0});
    Step(2);
    Task* ball = game->child;
    ASSERT_EQ(ball->exec, BallExec);
    // On the ball's +z side the player pushes it toward -z. The start z is read after the contact,
    // so ten frames at speed 2 give -20.
    PlayerTaskWorks[0]->position = {0.0f, 6.0f, 8.0f};
    Step(2);
    EXPECT_EQ(ball->work->mode, BallRolling);
    EXPECT_EQ(game->work->mode, BallRolling);
    const float z = ball->work->position.z;
    PlayerTaskWorks[0]->position = {0.0f, 0.0f, 300.0f};
    Step(10);
    EXPECT_NEAR(ball->work->position.z - z, -20.0f, 0.5f) << "pushed away from the player at speed 2";
    EXPECT_NEAR(ball->work->position.y, 6.0f, 0.01f) << "resting on the floor";
    Task* shutter = ball->next;
    ASSERT_EQ(shutter->exec, LaneShutterExec);
    const float bottom = shutter->work->position.y;
    Step(121 + 180);
    EXPECT_EQ(shutter->work->mode, kLaneShutterOpen);
    EXPECT_NEAR(shutter->work->position.y - bottom, 85.0f, 0.01f);
}

TEST_F(PompellGames, TheSameStrikeFellsThePinsTheSameWay) {
    auto run = [this] {
        // Seeding inside the run gives both passes the same random sequence; seeded once outside,
        // the second would carry on where the first stopped.
        host::srand(3);
        MakePlayer(0, 0, {0.0f, 0.0f, 8.0f});
        Task* lane = Spawn(BowlingExec, {0, 0, 0});
        Step(30);
        std::vector<VECTOR> pins;
        for (Task* c = lane->child; c != nullptr; c = c->next)
            if (c->exec == BowlingPinExec) pins.push_back(c->work->position);
        FreeTask(lane);
        FreeTask(PlayerTasks[0]);
        ClearPlayerTables();
        return pins;
    };
    const std::vector<VECTOR> a = run(), b = run();
    ASSERT_EQ(a.size(), 10u);
    // The byte comparison below reads a's length from both lists, so the sizes must agree first.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(VECTOR)), 0);
}

} // namespace
