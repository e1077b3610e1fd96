// Level 1's chaser slot and its sea creatures: the slot's rules (one creature, the chaser replaces, the
// path creature only into an empty slot, the leave request), the chaser's speed by player 0's distance
// and its way out, and the triggers placed in act 0.
#include "stages/tolviskcreatures.h"

#include "collision/camera.h"
#include "content/tolvisk.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/tolvisk.h"
#include "stages/tolvisktriggers.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTolviskcreaturesWait = 220; // the title card and the fade

class TolviskChaser : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kTolviskLevel, .act = 0, .character = 0});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kTolviskcreaturesWait);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        ASSERT_NE(CameraTaskWork, nullptr);
        player_ = PlayerTaskWorks[0]->position;
    }
    // Runs the chaser's exec with the camera beside it, so that its range test keeps it.
    void Run(Task* t, int frames) {
        for (int i = 0; i < frames; ++i) {
            CameraTaskWork->position = t->work->position;
            ChasingCreatureExec(t);
        }
    }
    std::unique_ptr<Stage> stage_;
    VECTOR player_ = {};
};

TEST_F(TolviskChaser, TheSlotHoldsOneCreatureAndTheChaserReplacesIt) {
    EXPECT_EQ(TolviskWork.chaserTask, nullptr);
    EXPECT_EQ(RequestChaserLeave(), 0) << "nothing to send away";
    ASSERT_EQ(SummonPathCreature(), 1);
    Task* swimmer = TolviskWork.chaserTask;
    ASSERT_NE(swimmer, nullptr);
    EXPECT_EQ(SummonPathCreature(), 0) << "the slot is taken";
    EXPECT_EQ(TolviskWork.chaserTask, swimmer);
    ASSERT_EQ(SummonChaser(player_.x, -1.5f, player_.z + 300.0f, 0), 1);
    Task* chaser = TolviskWork.chaserTask;
    EXPECT_NE(chaser, swimmer);
    EXPECT_EQ(chaser->exec, InitChasingCreature);
    stage_->Step(1); // the path creature goes, its destructor leaves the new chaser in the slot
    EXPECT_EQ(TolviskWork.chaserTask, chaser);
    EXPECT_EQ(RequestChaserLeave(), 1);
    EXPECT_EQ(TolviskWork.chaserLeave, 1);
    EXPECT_EQ(ReleaseChaserSlot(swimmer), nullptr) << "not the slot's task";
    EXPECT_EQ(ReleaseChaserSlot(chaser), chaser);
    EXPECT_EQ(TolviskWork.chaserTask, nullptr);
    EXPECT_FLOAT_EQ(TolviskWork.chaserPosition.x, 0.0f);
    DestroyTask(chaser);
}

TEST_F(TolviskChaser, FarFromPlayer0ItSpeedsUpTo12AndCloseItSlowsTo1) {
    ASSERT_EQ(SummonChaser(player_.x + 800.0f, -1.5f, player_.z, 0), 1);
    Task* t = TolviskWork.chaserTask;
    InitChasingCreature(t);
    ASSERT_EQ(t->exec, ChasingCreatureExec);
    TolviskWork.chaserLeave = 0;
    float top = 0.0f;
    for (int i = 0; i < 40; ++i) {
        t->work->position = {player_.x + 800.0f, -1.5f, player_.z};
        Run(t, 1);
        top = std::max(top, t->motionWork->words[0].f);
    }
    EXPECT_FLOAT_EQ(top, 12.0f);
    for (int i = 0; i < 150; ++i) {
        t->work->position = {player_.x + 50.0f, -1.5f, player_.z};
        Run(t, 1);
    }
    EXPECT_FLOAT_EQ(t->motionWork->words[0].f, 1.0f);
    EXPECT_NE(TolviskWork.chaserPosition.y, -100000.0f) << "up out of the water";
    DestroyTask(t);
}

TEST_F(TolviskChaser, AskedToLeaveItGoesAfterItsNextFallAndSinksAway) {
    ASSERT_EQ(SummonChaser(player_.x + 300.0f, -1.5f, player_.z, 0), 1);
    Task* t = TolviskWork.chaserTask;
    InitChasingCreature(t);
    RequestChaserLeave();
    int frames = 0;
    while (t->work->mode != 2 && frames < 400) {
        Run(t, 1);
        ++frames;
    }
    ASSERT_EQ(t->work->mode, 2) << "leaving after a fall";
    Run(t, 200);
    EXPECT_EQ(t->exec, FreeTask) << "gone once sunk 350";
}

TEST_F(TolviskChaser, ThePathTriggerIsUsedUpWhileTheChaserHoldsTheSlot) {
    ASSERT_EQ(SummonChaser(player_.x + 300.0f, -1.5f, player_.z, 0), 1);
    Task* chaser = TolviskWork.chaserTask;
    Task* trigger = CreateTask(kTaskFlagTaskWork, 3, PathCreatureSummonInit);
    ASSERT_NE(trigger, nullptr);
    trigger->work->position = player_;
    PathCreatureSummonInit(trigger);
    PathCreatureSummonExec(trigger);
    EXPECT_EQ(trigger->work->mode, 1);
    PathCreatureSummonExec(trigger);
    EXPECT_EQ(trigger->work->mode, 2);
    EXPECT_EQ(TolviskWork.chaserTask, chaser) << "no path creature took its place";
    DestroyTask(trigger);
    DestroyTask(chaser);
}

} // namespace
