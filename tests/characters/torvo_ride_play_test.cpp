// Torvo on the board and on the ball ride, played headless through the stage harness on the test level:
// the requests are sent the way a stage object sends them, and the pad script steers.
#include "characters/torvo.h"
#include "content/testlevel.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kAct = 2;
constexpr int kBoardStart = 44;
constexpr int kBallStart = 45;
constexpr int kRelease = 24;

TEST(TorvoRidePlay, OnTheBoardHeLandsRidesAndLeansWithTheStickUntilReleased) {
    Stage stage(StageSetup{
        .level = kTestLevel, .act = kAct, .pads = std::to_string(kWait + 40) + " 0\n120 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ForcePlayerAction(0, kBoardStart);
    stage.Step(2);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const uint8_t start = PlayerTaskWorks[0]->mode;
    EXPECT_TRUE(start == 65 || start == 62) << int(start); // on the board, landing at once on flat ground
    stage.Step(38);
    EXPECT_EQ(PlayerTaskWorks[0]->mode, 62) << stage.Last().text;
    int leaning = 0;
    for (int i = 0; i < 120; ++i) {
        stage.Step(1);
        const uint8_t mode = PlayerTaskWorks[0]->mode;
        ASSERT_TRUE(mode == 62 || mode == 64 || mode == 65) << int(mode) << " " << stage.Last().text;
        const uint16_t anim = PlayerWorks[0]->anim.reqAnim;
        if (anim == 107 || anim == 108) ++leaning;
    }
    // On level ground the board does not run away: the lean follows the stick.
    EXPECT_GT(leaning, 30);
    ForcePlayerAction(0, kRelease);
    stage.Step(60);
    EXPECT_EQ(PlayerTaskWorks[0]->mode, kTorvoActStand) << stage.Last().text;
}

TEST(TorvoRidePlay, TheBallRideRollsWithTheStick) {
    Stage stage(StageSetup{
        .level = kTestLevel, .act = kAct, .pads = std::to_string(kWait + 10) + " 0\n90 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ForcePlayerAction(0, kBallStart);
    stage.Step(10);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_EQ(PlayerTaskWorks[0]->mode, 69) << stage.Last().text;
    EXPECT_NE(PlayerTaskWorks[0]->flags & kTaskWorkRolled, 0);
    stage.Step(90);
    const uint8_t mode = PlayerTaskWorks[0]->mode;
    EXPECT_TRUE(mode == 69 || mode == 70) << int(mode) << " " << stage.Last().text;
}

} // namespace
