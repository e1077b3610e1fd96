// The act change outside the stage modes that allow it, the player restart and the stop.
#include "gamestate.h"
#include "leveltables.h"
#include "objectfixture.h"
#include "objects/actchange.h"
#include "objects/gameutil.h"
#include "pad.h"
#include "setmanager.h"
#include "stagemode.h"

#include <gtest/gtest.h>

namespace {

// ActChange sets a stage mode and act, makes a player, calls the act change and compares the
// player with the place StartOf finds. Some tests leave control switched off or a music switch
// pending, so TearDown restores both before the base class takes the objects down.
class ActChange : public ObjectTest {
  protected:
    void TearDown() override {
        EnablePlayerControl(-1);
        CancelDelayedBGM();
        ObjectTest::TearDown();
    }
    // Where SetPlayerStartPosition puts player 0 on this level and act.
    static VECTOR StartOf(const TaskWork* player) {
        // The start is worked out on a copy, so the real player stays where it is. A struct copy
        // shares its pointers with the original, hence collision and extension are cleared before
        // the call.
        TaskWork probe = *player;
        probe.collision = nullptr;
        probe.extension = nullptr;
        SetPlayerStartPosition(&probe);
        return probe.position;
    }
};

TEST_F(ActChange, OutsideThePlayModesOnlyTheMusicAndThePlayerChange) {
    TaskWork* p = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    for (int32_t mode : {kStageModeFadeIn, kStageModeClear, kStageModeToMenus}) {
        GetGameState().stageMode = static_cast<int16_t>(mode);
        GetGameState().act = 1;
        const VECTOR start = StartOf(p);
        // Moves the player away from the start on all three axes, so that the position checks
        // below can hold only if ChangeStageAct put it back.
        p->position = {start.x + 300.0f, start.y + 40.0f, start.z - 200.0f};
        ASSERT_NE(SwitchBGMDelayed(3, 100), nullptr);
        ChangeStageAct(1, 4);
        EXPECT_EQ(GetGameState().act, 1) << mode;
        // Asks for the same switch again; a non-null answer is taken as the sign that the first
        // one no longer waits.
        EXPECT_NE(SwitchBGMDelayed(3, 100), nullptr) << "the waiting switch was dropped";
        EXPECT_EQ(p->position.x, start.x) << mode;
        EXPECT_EQ(p->position.y, start.y) << mode;
        EXPECT_EQ(p->position.z, start.z) << mode;
        CancelDelayedBGM();
    }
}

TEST_F(ActChange, OnlyAMusicIndexOfZeroOrMoreSwitchesTheMusic) {
    GetGameState().stageMode = kStageModeFadeIn;
    // Counted once for both calls: the -1 must add no task, so the one extra task after the second
    // call belongs to index 4.
    const int32_t before = CountLiveTasks();
    ChangeStageAct(0, -1);
    EXPECT_EQ(CountLiveTasks(), before) << "no music task is made";
    ChangeStageAct(0, 4);
    EXPECT_EQ(CountLiveTasks(), before + 1) << "the music task, switched to the index";
}

TEST_F(ActChange, RestartAndStopLeaveAMissingPlayerAlone) {
    // No player exists yet, so these three calls have nothing to act on and pass simply by
    // returning.
    RestartPlayerAtStart(1);
    RestartPlayerAtStart(9);
    StopPlayer(9);
    TaskWork* p = MakePlayer(1, 0, {50.0f, 0.0f, 50.0f});
    // Both speeds start non-zero and control starts enabled, so the zeros checked below are the
    // work of StopPlayer.
    PlayerMotionWorks[1]->speed = {1.0f, 2.0f, 3.0f};
    players_[1].localSpeed = {4.0f, 5.0f, 6.0f};
    EnablePlayerControl(1);
    StopPlayer(1);
    EXPECT_EQ(IsPlayerControlEnabled(1), 0);
    EXPECT_EQ(PlayerMotionWorks[1]->speed.x, 0.0f);
    EXPECT_EQ(PlayerMotionWorks[1]->speed.y, 0.0f);
    EXPECT_EQ(players_[1].localSpeed.z, 0.0f);
    const VECTOR start = StartOf(p);
    RestartPlayerAtStart(1);
    EXPECT_EQ(p->position.x, start.x);
    EXPECT_EQ(p->position.z, start.z);
}

} // namespace
