// The hammer game played headless through the stage harness: level 0 entered as Lirra, her jump on the
// machine's rim starts a game, the figures rise and the clock's last stretch runs out, and the results lead
// to the end sequence with the result screen.
#include "host/automation_pads.h"
#include "minigames/hammer.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(HammerPlay, LirraStartsAGameOnTheMachineAndPlaysItToTheEnd) {
    Stage stage(StageSetup{.level = 0, .act = 0, .character = kHammerCharacter});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 900 && (GetHammerMode() != HammerWaiting || stage.Last().state != StageModePlay); ++i)
        stage.Step(1);
    stage.Step(10);
    ASSERT_EQ(GetHammerMode(), HammerWaiting) << stage.Last().text;
    // Onto the machine's top near the rim, then the jump button.
    PlayerTaskWorks[0]->position = {0.0f, 14.0f, -30.0f};
    stage.Step(20);
    host::InstallPadScript({host::PadScriptStep{1, 0x04, 0, 0}});
    stage.Step(2);
    host::InstallPadScript({});
    ASSERT_EQ(GetHammerMode(), HammerReady) << stage.Last().text;
    stage.Step(15);
    ASSERT_EQ(GetHammerMode(), HammerPlaying);
    HammerGame* g = CurrentHammerGame();
    ASSERT_NE(g, nullptr);
    EXPECT_LE(g->timeLeft, 2000);
    // The last 400 frames of the clock are played (the full length is checked on the machine alone).
    g->timeLeft = 300;
    bool rose = false;
    int frames = 0;
    while (GetHammerMode() == HammerPlaying && frames < 2400) {
        stage.Step(1);
        ++frames;
        for (const HammerHole& h : g->holes)
            rose = rose || h.height > 0.0f;
    }
    EXPECT_TRUE(rose) << "figures came up";
    EXPECT_EQ(GetHammerMode(), HammerResults);
    EXPECT_NE(stage.Last().text.find(" hammer=4,"), std::string::npos) << stage.Last().text;
    EXPECT_GT(frames, 300);
    EXPECT_LT(frames, 401);
    for (int i = 0; i < 1200 && GetHammerMode() == HammerResults; ++i)
        stage.Step(1);
    EXPECT_EQ(GetHammerMode(), HammerEnd);
    stage.Step(2);
    EXPECT_EQ(g->endPhase, 1) << "the result screen is up";
}

} // namespace
