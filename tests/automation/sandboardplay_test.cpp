// Level 38 entered as the menus' stage choice does and ridden by Torvo: the board ride starts, the
// descent runs down the sand, a sand gate pays trick points into the combo, the view widens with the
// speed; the frog at the foot clears the course, and a fall off the course ends the run.
#include "Advertise/gamestatus.h"
#include "collision/camerastate.h"
#include "content/sandboardart.h"
#include "minigames/sandboard.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kBoardRide = 62; // Torvo's riding action
constexpr int32_t kPlay = 15;      // the in-stage play state

TEST(SandboardPlay, TorvoRidesDownThroughAGateAndTheComboCounts) {
    Stage stage(StageSetup{.level = kSandLevel, .character = 0, .pads = "200 0 0 0\n600 0 0 -127\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_TRUE(stage.Last().player) << stage.Last().text;
    EXPECT_EQ(stage.Last().state, kPlay);
    ASSERT_NE(SandCourseManager(), nullptr);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    EXPECT_EQ(PlayerTaskWorks[0]->mode, kBoardRide);
    const stageharness::TraceFrame start = stage.Last();
    EXPECT_EQ(GetGameStatus().score, 0);

    stage.Step(360); // past the first gate at x = 900
    const stageharness::TraceFrame& f = stage.Last();
    EXPECT_EQ(f.level, kSandLevel);
    EXPECT_GT(f.pos[0], start.pos[0] + 800.0f) << f.text;
    EXPECT_LT(f.pos[1], start.pos[1] - 300.0f) << f.text;
    EXPECT_EQ(GetGameStatus().score, 10) << "one gate, combo 1";
    ASSERT_NE(SandComboState(), nullptr);
    EXPECT_EQ(SandComboState()->count, 1);
    EXPECT_GT(SandComboState()->timer, 0);
    EXPECT_GT(CameraGetViewAngle(), 12743) << "wider than 70 degrees at speed";
    EXPECT_NE(f.text.find(" sand=3,10,1"), std::string::npos) << "the trace's words: riding, score, combo";
    EXPECT_NE(stage.Trace().front().text.find(" sand="), std::string::npos);
}

TEST(SandboardPlay, TheSameRideTwicePlaysTheSame) {
    std::string runs[2];
    for (std::string& run : runs) {
        Stage stage(StageSetup{.level = kSandLevel, .character = 0, .pads = "200 0 0 0\n100 0 60 -127\n"});
        ASSERT_TRUE(stage.Ready());
        stage.Step(420);
        run = stage.TraceText();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(SandboardPlay, TheFrogAtTheFootClearsTheCourseAndTheResultsLeadBackToTheMenus) {
    Stage stage(StageSetup{.level = kSandLevel, .character = 0, .pads = "200 0 0 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    PlayerTaskWorks[0]->position = {kSandFrogAt.x - 100.0f, kSandFrogAt.y + 5.0f, kSandFrogAt.z};
    stage.Step(120);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0) << "the clear took control";
    const int32_t seconds = stage.Last().seconds;
    stage.Step(120);
    EXPECT_EQ(stage.Last().seconds, seconds) << "the clock stopped";
    bool menus = false;
    for (int i = 0; i < 1400 && !menus; i += 20) {
        stage.Step(20);
        menus = stage.Last().mode == TopModeMenus;
    }
    EXPECT_TRUE(menus) << stage.Last().text;
}

TEST(SandboardPlay, AFallBelowTheLineEndsTheRunWithADeath) {
    Stage stage(StageSetup{.level = kSandLevel, .character = 0, .pads = "200 0 0 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const int32_t lives = stage.Last().lives;
    // Off the side of the course, with nothing below.
    PlayerTaskWorks[0]->position = {3000.0f, -7300.0f, 2000.0f};
    bool left = false;
    for (int i = 0; i < 400 && !left; ++i) {
        stage.Step(1);
        left = stage.Last().state != kPlay;
    }
    EXPECT_TRUE(left) << stage.Last().text;
    stage.Step(200);
    EXPECT_LT(stage.Last().lives, lives) << stage.Last().text;
}

} // namespace
