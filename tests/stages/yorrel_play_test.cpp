// Level 8 played headless through the stage harness from the debug stage select's entry 23 (level 8 act
// 1) as character 0, steered as a player steers: from the landing up the ramp and along the cave to its
// exit into act 2, into the board stand, through the scripted start of the board run with the control cut,
// and down the slope.
#include "Advertise/debugselect.h"
#include "content/yorrel.h"
#include "gamestate.h"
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
    ASSERT_EQ(MasterMode(), YorrelCave);
    ASSERT_TRUE(SteerTo(stage, {kYorrelDirectEntry.x + 120.0f, 0.0f, kYorrelDirectEntry.z}, 20.0f, 600))
        << stage.Last().text;
    ASSERT_TRUE(SteerTo(stage, kYorrelCaveJoin, 8.0f, 1500)) << stage.Last().text;
    bool act2 = false;
    for (int i = 0; i < 1500 && !act2; ++i) {
        SteerFrame(stage, kYorrelExitAct1);
        act2 = stage.Last().act == 2;
    }
    ASSERT_TRUE(act2) << stage.Last().text;
    EXPECT_EQ(MasterMode(), YorrelBoardWait);
    // Into the stand: the board is taken and the control cut.
    bool taken = false;
    for (int i = 0; i < 900 && !taken; ++i) {
        SteerFrame(stage, kYorrelBoardStand);
        taken = MasterMode() >= YorrelBoardTaken;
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
        descent = MasterMode() == YorrelDescent;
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

} // namespace
