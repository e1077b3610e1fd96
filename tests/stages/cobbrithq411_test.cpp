// The Q411 fight of level 12 act 2, as the stage runs it: the introduction once player 0 stands in the
// arena, the pods' firing rule and the eight-missile cap, and the defeat sequence up to the stage clear.
#include "stages/cobbrithq411.h"

#include "Advertise/bitmaptext.h"
#include "collision/camerastate.h"
#include "content/cobbrith.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "soundqueue.h"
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

constexpr int kCobbrithq411Wait = 220;
// Player 0's invulnerability countdown, held up so the missiles cannot end the run.
constexpr int16_t kShielded = 1000;

class CobbrithQ411 : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kCobbrithLevel, .act = 2, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kCobbrithq411Wait);
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == CargoStartPlatformExec) {
                FreeTask(t);
                break;
            }
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        PlayerTaskWorks[0]->position = {kCobbrithArena.x, kCobbrithArena.y + 2.0f, kCobbrithArena.z};
        // The layout's robot appears once player 0 is near.
        for (int frame = 0; frame < 10 && robot_ == nullptr; ++frame) {
            stage_->StepLogicFrames(1);
            for (Task* t = FirstTaskOfLevel(2); t != nullptr; t = t->next)
                if (t->destructor == Q411Destructor) robot_ = t;
        }
        ASSERT_NE(robot_, nullptr);
        EXPECT_FLOAT_EQ(robot_->work->position.z, kCobbrithQ411.z);
    }
    // The suites that follow in this process draw-test against the last frame's view, which the fight
    // leaves on the far arena: the view goes back near the act's start, where every other stage ends.
    void TearDown() override {
        if (robot_ != nullptr && IsTaskLive(robot_) != 0 && robot_->exec != nullptr) FreeTask(robot_);
        CameraRestore();
        if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->position = {0.0f, 20.0f, 100.0f};
        stage_->StepLogicFrames(30);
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

TEST_F(CobbrithQ411, TheCounterDisplayShowsTheRobotsHitPoints) {
    StepUntilMode(Q411Fight, 1200);
    ASSERT_EQ(robot_->work->mode, Q411Fight);
    Q411Block* b = GetQ411Block(robot_);
    ASSERT_NE(b->counter, nullptr) << "the fight puts up the counter display";
    EXPECT_EQ(GetBossGauge().size, 4);
    b->hitPoints = 3.5f; // one pod down
    stage_->StepLogicFrames(2);
    EXPECT_FLOAT_EQ(GetBossGauge().value, 3.5f);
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

namespace {

TEST_F(CobbrithQ411, AnEndedMissileIsFreedWhileItsEndSoundPlaysOn) {
    static const VECTOR podAt{kCobbrithArena.x, kCobbrithArena.y + 40.0f, kCobbrithArena.z - 100.0f};
    static const VECTOR podOut{0.0f, 0.0f, 1.0f};
    robot_->exec = EmptyFunction; // the robot stands idle: the missile below is the only one
    CobbrithState.liveMissiles = 0;
    Task* missile = CreateQ411Missile(&podAt, &podOut);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(CobbrithState.liveMissiles, 1);
    LaunchQ411Missile(missile);
    CobbrithState.liveMissiles = -1; // called off: it ends at its first check
    int frames = 0;
    while (missile->exec != FreeTask && frames < 60) {
        if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->userWord = kShielded;
        stage_->StepLogicFrames(1);
        ++frames;
    }
    ASSERT_LT(frames, 60) << "the missile never ended";
    // It is freed on its next turn; the queue goes on updating its end sound, which follows no freed
    // record any more (the sanitizer build reads nothing freed here).
    stage_->StepLogicFrames(10);
    EXPECT_EQ(CobbrithState.liveMissiles, -1) << "the count stays called off";
}

} // namespace
