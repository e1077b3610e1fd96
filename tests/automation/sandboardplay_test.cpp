// Level 38 entered as the menus' stage choice does and ridden by Torvo: the board ride starts, the
// descent runs down the sand, a sand gate pays trick points into the combo, the view widens with the
// speed; the frog at the foot clears the course, its result screen enters the run in the course's best
// three, and a fall off the course ends the run.
#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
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
        menus = stage.Last().mode == kTopModeMenus;
    }
    EXPECT_TRUE(menus) << stage.Last().text;
}

// Rides through the first gate, is put before the frog and plays on through the result screen to the menus;
// true once the menus are reached. `table` is set as Torvo's best three once the run has started.
bool RideToTheMenus(const int32_t (&table)[3]) {
    Stage stage(StageSetup{.level = kSandLevel, .character = 0, .pads = "200 0 0 0\n360 0 0 -127\n"});
    if (!stage.Ready()) return false;
    stage.Step(200);
    for (int32_t i = 0; i < 3; ++i)
        GetSaveData().sandBoard[0][i] = table[i];
    stage.Step(360);
    if (PlayerTaskWorks[0] == nullptr || GetGameStatus().score != 10) {
        ADD_FAILURE() << "not through the gate: " << stage.Last().text << " score " << GetGameStatus().score;
        return false;
    }
    PlayerTaskWorks[0]->position = {kSandFrogAt.x - 30.0f, kSandFrogAt.y + 5.0f, kSandFrogAt.z};
    for (int i = 0; i < 1600; i += 20) {
        stage.Step(20);
        if (stage.Last().mode == kTopModeMenus) return true;
    }
    ADD_FAILURE() << "the menus were not reached: " << stage.Last().text;
    return false;
}

TEST(SandboardPlay, TheResultScreenEntersTheRunInTheBestThreeAndAWorseRunKeepsIt) {
    int32_t kipo[3];
    for (int32_t i = 0; i < 3; ++i)
        kipo[i] = GetSaveData().sandBoard[1][i];
    ASSERT_TRUE(RideToTheMenus({10000, 6000, 3000}));
    // The result screen's total (the gate's 10, the time bonus and 10 a ring) beats the third.
    const int32_t total = GetGameStatus().score;
    EXPECT_GT(total, 3000);
    EXPECT_LT(total, 6000);
    const int32_t* torvo = GetSaveData().sandBoard[0];
    EXPECT_EQ(torvo[0], 10000);
    EXPECT_EQ(torvo[1], 6000);
    EXPECT_EQ(torvo[2], total);

    ASSERT_TRUE(RideToTheMenus({90000, 80000, 70000}));
    EXPECT_EQ(torvo[0], 90000);
    EXPECT_EQ(torvo[1], 80000);
    EXPECT_EQ(torvo[2], 70000) << "a run below the third leaves the table";
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(GetSaveData().sandBoard[1][i], kipo[i]) << "Kipo's table";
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
