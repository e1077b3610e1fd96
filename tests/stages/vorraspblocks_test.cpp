// Level 6's dropping blocks on act 0's deck: placed to drop they shake, drop, hold and sink away ahead of
// their thrusters once player 0 comes near, and are gone for the act; placed with parameter 2 >= 0 they
// stay; the riders' blocks carry a launch lift.
#include "content/vorrasp.h"
#include "enemies/aclift.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/vorrasp.h"
#include "stages/vorraspblocks.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kVorraspblocksWait = 220; // the title card and the fade

Task* FindTop(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

int CountChildren(const Task* t, TaskFunc exec) {
    int n = 0;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        n += c->exec == exec ? 1 : 0;
    return n;
}

// Act 0 with player 0 on the deck 150 short of the block row's `variant`; the block, or null.
Task* StandBy(Stage& stage, int32_t variant, TaskFunc loader) {
    stage.Step(kVorraspblocksWait);
    const VECTOR at{kVorraspStartAct0.x - 700.0f + 200.0f * float(variant), kVorraspStartAct0.y,
                    kVorraspStartAct0.z + 450.0f};
    PlayerTaskWorks[0]->position = at;
    Task* block = nullptr;
    for (int i = 0; i < 10 && block == nullptr; ++i) {
        stage.StepLogicFrames(1);
        block = FindTop(loader);
    }
    return block;
}

TEST(VorraspBlocks, ABlockPlacedToDropSinksAwayAheadOfItsThrusters) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Task* block = StandBy(stage, 0, DroppingBlockLoader<0>);
    ASSERT_NE(block, nullptr) << "act 0 places \"O RANE A\"";
    TaskWork* w = block->work;
    EXPECT_EQ(CountChildren(block, ThrusterExec), 2);
    EXPECT_NE(w->user0.p, nullptr) << "the block is land";
    for (int i = 0; i < 5 && w->mode != kBlockShaking; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(w->mode, kBlockShaking) << "player 0 stands within 300";
    const float start = w->position.y;
    stage.StepLogicFrames(31);
    EXPECT_EQ(w->mode, kBlockDropping);
    EXPECT_FLOAT_EQ(w->position.y, start);
    stage.StepLogicFrames(10);
    EXPECT_EQ(w->mode, kBlockHolding);
    EXPECT_FLOAT_EQ(w->position.y, start - 20.0f);
    stage.StepLogicFrames(61);
    EXPECT_EQ(w->mode, kBlockSinking);
    // Down to -80 at 0.5 a frame, beyond at 4: the thrusters keep 0.5 and stay behind.
    while (w->mode == kBlockSinking && w->position.y >= -100.0f)
        stage.StepLogicFrames(1);
    ASSERT_NE(block->child, nullptr);
    EXPECT_GT(block->child->work->position.y, w->position.y + 30.0f);
    for (int i = 0; i < 200 && FindTop(DroppingBlockLoader<0>) != nullptr; ++i)
        stage.StepLogicFrames(1);
    EXPECT_EQ(FindTop(DroppingBlockLoader<0>), nullptr) << "gone below -350";
    // Deleted for the act: the player coming back does not bring it again.
    stage.StepLogicFrames(30);
    EXPECT_EQ(FindTop(DroppingBlockLoader<0>), nullptr);
}

TEST(VorraspBlocks, ParameterTwoAtLeastZeroNeverDropsAndRidersRide) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Task* block = StandBy(stage, 1, DroppingBlockLoader<1>);
    ASSERT_NE(block, nullptr) << "act 0 places \"O RANE B\"";
    const float y = block->work->position.y;
    stage.StepLogicFrames(200);
    EXPECT_EQ(block->work->mode, kBlockWaiting);
    EXPECT_FLOAT_EQ(block->work->position.y, y);
    EXPECT_EQ(block->child, nullptr) << "no thrusters, no rider";
    Task* rider = StandBy(stage, 3, DroppingBlockLoader<3>);
    ASSERT_NE(rider, nullptr) << "act 0 places \"O RANE D\"";
    EXPECT_EQ(CountChildren(rider, ThrusterExec), 4);
    int lifts = 0;
    for (const Task* c = rider->child; c != nullptr; c = c->next)
        lifts += c->exec != ThrusterExec ? 1 : 0;
    EXPECT_EQ(lifts, 1) << "the launch lift rides along";
}

} // namespace
