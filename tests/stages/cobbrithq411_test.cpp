// The Q411 fight of level 12 act 2, as the stage runs it: the introduction once player 0 stands in the
// arena, the pods' firing rule and the eight-missile cap, and the defeat sequence up to the stage clear.
#include "stages/cobbrithq411.h"

#include "content/cobbrith.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithcargo.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
// Player 0's invulnerability countdown, held up so the missiles cannot end the run.
constexpr int16_t kShielded = 1000;

class CobbrithQ411 : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kWait);
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == CargoStartPlatformExec) {
                FreeTask(t);
                break;
            }
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        PlayerTaskWorks[0]->position = {kCobbrithArena.x, kCobbrithArena.y + 2.0f, kCobbrithArena.z};
        robot_ = CreateTask(TaskFlagTaskWork, 2, Q411Exec);
        ASSERT_NE(robot_, nullptr);
        robot_->work->position = kCobbrithQ411;
    }
    // Steps until the robot is in the mode (at most `limit` frames); the frames it took.
    int StepUntilMode(int32_t mode, int limit) {
        int frames = 0;
        while (robot_->work->mode != mode && frames < limit) {
            if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->userWord = kShielded;
            stage_->StepLogicFrames(1);
            ++frames;
        }
        return frames;
    }
    std::unique_ptr<Stage> stage_;
    Task* robot_ = nullptr;
};

TEST_F(CobbrithQ411, PodsFireByTheirIntervalAndNoMoreThanEightMissilesFly) {
    StepUntilMode(Q411Fight, 1200);
    ASSERT_EQ(robot_->work->mode, Q411Fight) << "the introduction ends once player 0 stands in the arena";
    Q411Block* b = GetQ411Block(robot_);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->hitPoints, kQ411HitPoints);
    int most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        int32_t before[kQ411Pods];
        for (int k = 0; k < kQ411Pods; ++k)
            before[k] = b->pods[k].state;
        const int32_t counter = b->frameCounter + 1;
        stage_->StepLogicFrames(1);
        for (int k = 1; k < kQ411Pods; ++k)
            if (before[k] == PodIdle && b->pods[k].state != PodIdle) {
                EXPECT_EQ(counter % (10 * k), 0) << "pod " << k << " at " << counter;
            }
        most = std::max(most, CobbrithState.liveMissiles);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        PlayerTaskWorks[0]->userWord = kShielded;
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, kQ411MaxMissiles);
}

TEST_F(CobbrithQ411, TheEighthPodEndsTheFightAndTheClearFollowsTheDefeat) {
    StepUntilMode(Q411Fight, 1200);
    ASSERT_EQ(robot_->work->mode, Q411Fight);
    Q411Block* b = GetQ411Block(robot_);
    for (Q411PodTargetWork& pod : b->pods)
        pod.state = PodDestroyed;
    b->hitPoints = 1.5f; // not exactly 0: the eighth pod still ends it
    stage_->StepLogicFrames(1);
    EXPECT_FLOAT_EQ(b->hitPoints, 0.0f);
    stage_->StepLogicFrames(1);
    ASSERT_EQ(robot_->work->mode, Q411Defeat);
    EXPECT_EQ(CobbrithState.liveMissiles, -1) << "every missile is called off";
    // 150 frames, the landing (player 0 stands), 480 and 200 frames, then the clear.
    int frames = 0;
    while (static_cast<int8_t>(robot_->work->subMode) != -1 && frames < 1200) {
        if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->userWord = kShielded;
        stage_->StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(static_cast<int8_t>(robot_->work->subMode), -1);
    EXPECT_NEAR(frames, 150 + 480 + 200, 3);
    EXPECT_NE(b->flags & 1u, 0u) << "the body is destroyed";
}

} // namespace
