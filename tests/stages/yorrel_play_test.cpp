// Level 8 played headless through the stage harness from the debug stage select's entry 23 (level 8 act
// 1) as character 0, steered as a player steers: from the landing up the ramp and along the cave to its
// exit into act 2, into the board stand, through the scripted start of the board run with the control cut,
// and down the slope.
#include "Advertise/debugselect.h"
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
#include "content/yorrel.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/yorrel.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;

constexpr int kWait = 220; // the title card and the fade

float HorizontalTo(const VECTOR& to) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p == nullptr ? 1e9f : std::hypot(p->position.x - to.x, p->position.z - to.z);
}

bool SteerTo(Stage& stage, const VECTOR& to, float within, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (HorizontalTo(to) < within) return true;
        SteerFrame(stage, to);
    }
    return HorizontalTo(to) < within;
}

uint8_t MasterMode() {
    const Task* master = GetGameState().levelTask;
    return master != nullptr ? master->work->mode : 0xFF;
}

TEST(YorrelPlay, Entry23AsTorvoWalksIntoTheBoardStandAndRidesDownTheSlope) {
    const DebugStageEntry& entry = GetDebugStageEntry(23);
    ASSERT_EQ(entry.level, kYorrelLevel);
    ASSERT_EQ(entry.act, 1);
    Stage stage(StageSetup{.level = entry.level, .act = entry.act, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(MasterMode(), kYorrelCave);
    ASSERT_TRUE(SteerTo(stage, {kYorrelDirectEntry.x + 120.0f, 0.0f, kYorrelDirectEntry.z}, 20.0f, 600))
        << stage.Last().text;
    ASSERT_TRUE(SteerTo(stage, kYorrelCaveJoin, 8.0f, 1500)) << stage.Last().text;
    bool act2 = false;
    for (int i = 0; i < 1500 && !act2; ++i) {
        SteerFrame(stage, kYorrelExitAct1);
        act2 = stage.Last().act == 2;
    }
    ASSERT_TRUE(act2) << stage.Last().text;
    EXPECT_EQ(MasterMode(), kYorrelBoardWait);
    // Into the stand: the board is taken and the control cut.
    bool taken = false;
    for (int i = 0; i < 900 && !taken; ++i) {
        SteerFrame(stage, kYorrelBoardStand);
        taken = MasterMode() >= kYorrelBoardTaken;
    }
    ASSERT_TRUE(taken) << stage.Last().text;
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    const VECTOR before = PlayerTaskWorks[0]->position;
    stage.Step(60);
    EXPECT_EQ(IsPlayerControlEnabled(0), 0);
    EXPECT_GT(HorizontalTo(before), 10.0f) << "moved by the script: " << stage.Last().text;
    // Through the cut-in to the descent, then down the slope.
    bool descent = false;
    for (int i = 0; i < 600 && !descent; ++i) {
        stage.Step(1);
        descent = MasterMode() == kYorrelDescent;
    }
    ASSERT_TRUE(descent) << stage.Last().text;
    EXPECT_NE(IsPlayerControlEnabled(0), 0);
    float lowest = stage.Last().pos[1];
    for (int i = 0; i < 400; ++i) {
        SteerFrame(stage, kYorrelChuteFoot);
        lowest = std::fmin(lowest, stage.Last().pos[1]);
    }
    EXPECT_LT(lowest, kYorrelExitAct1.y - 200.0f) << stage.Last().text;
}

// The sub-game trial's descent: entered as the sub-game trial list enters it, Torvo starts on the platform,
// takes the board and rides; put above the last chute's end he reaches the end pad, where the level hands
// the control back, walks into the goal gem there, and the board result screen enters his run in the
// descent's best three and leads back to the menus.
TEST(YorrelPlay, TheSubGameTrialsDescentEndsAtTheGemAndItsResultEntersTheBestThree) {
    SubGameTrialFlag = 1;
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // His start row: act 1's exit, facing the stand; the start's first steps keep him on the platform.
    EXPECT_LT(HorizontalTo(kYorrelStartAct2), 150.0f) << stage.Last().text;
    EXPECT_NEAR(stage.Last().pos[1], kYorrelStartAct2.y, 1.0f) << stage.Last().text;
    int32_t(&table)[2][3] = GetSaveData().boardDescent;
    const int32_t kipo[3] = {table[1][0], table[1][1], table[1][2]};
    table[0][0] = 90000;
    table[0][1] = 60000;
    table[0][2] = 1;
    bool descent = false;
    for (int i = 0; i < 1500 && !descent; ++i) {
        SteerFrame(stage, kYorrelBoardStand);
        descent = MasterMode() == kYorrelDescent;
    }
    ASSERT_TRUE(descent) << stage.Last().text;
    stage.Step(60);
    PlayerTaskWorks[0]->position = {kYorrelEndPad.x, kYorrelEndPad.y + 20.0f, kYorrelEndPad.z + 150.0f};
    bool done = false;
    for (int i = 0; i < 300 && !done; ++i) {
        stage.Step(1);
        done = MasterMode() == kYorrelDescentDone;
    }
    ASSERT_TRUE(done) << stage.Last().text;
    bool menus = false;
    for (int i = 0; i < 3000 && !menus; ++i) {
        if (PlayerTaskWorks[0] != nullptr && stage.Last().state == 15)
            SteerFrame(stage, kYorrelEndPad);
        else
            stage.Step(1);
        menus = stage.Last().mode == kTopModeMenus;
    }
    ASSERT_TRUE(menus) << stage.Last().text;
    const int32_t total = GetGameStatus().score;
    EXPECT_GT(total, 1);
    EXPECT_LT(total, 60000);
    EXPECT_EQ(table[0][0], 90000);
    EXPECT_EQ(table[0][1], 60000);
    EXPECT_EQ(table[0][2], total) << "the run takes third place";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(table[1][k], kipo[k]) << "Kipo's table";
    SubGameTrialFlag = 0;
}

} // namespace
