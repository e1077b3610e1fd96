// The landing walker on the test level's floor as a cutscene drops it: the fall from 200 that lands on
// its 67th frame, the landing motion with its dust thrown once, the shadow switch, and the walker over
// empty space that removes itself on its first frame.
#include "content/testlevel.h"
#include "event/eventwalker.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPlayFrames = 250; // the title card and the fade from black
constexpr float kSide = 60.0f;
constexpr float kDrop = 200.0f;

struct Walker : ::testing::Test {
    Stage stage{StageSetup{.level = kTestLevel, .act = 0}};
    void SetUp() override {
        ASSERT_TRUE(stage.Ready());
        stage.Step(kPlayFrames);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
    }
    void TearDown() override {
        if (EV_GetLandingWalker() != nullptr) EV_DeleteLandingWalker();
        stage.StepLogicFrames(1);
    }
};

TEST_F(Walker, DroppedFromTwoHundredItLandsOnThe67thFrameAndThrowsItsDustOnce) {
    const VECTOR p = PlayerTaskWorks[0]->position;
    Task* walker = EV_CreateLandingWalker(p.x + kSide, p.y + 20.0f, p.z, 0, 0, 0);
    ASSERT_NE(walker, nullptr);
    stage.StepLogicFrames(1);
    WalkerView v = EV_LandingWalkerView();
    ASSERT_EQ(v.task, walker) << "ground found below";
    EXPECT_EQ(v.mode, kWalkerWait);
    EXPECT_EQ(v.frame, 40.0f);
    walker->work->position.y = v.ground + kDrop;
    EV_LandingWalkerShadow(2.0f, 0.5f);
    EV_LandingWalkerSetMode(kWalkerDrop);
    int landed = 0;
    for (int i = 1; i <= 80 && landed == 0; ++i) {
        stage.StepLogicFrames(1);
        if (EV_LandingWalkerView().mode == kWalkerLanding) landed = i;
    }
    EXPECT_EQ(landed, 67);
    EXPECT_EQ(walker->work->position.y, v.ground);
    int ended = 0;
    for (int i = 1; i <= 120 && ended == 0; ++i) {
        stage.StepLogicFrames(1);
        if (EV_LandingWalkerView().mode != kWalkerLanding) ended = i;
    }
    EXPECT_NEAR(ended, 96, 1) << "frame 40 past 59 at 0.2 a frame";
    v = EV_LandingWalkerView();
    EXPECT_TRUE(v.dustDone);
    EXPECT_EQ(v.puffs, 60) << "four rings of 15 puffs, once";
    EXPECT_EQ(v.frame, 0.0f);
    stage.StepLogicFrames(1);
    EXPECT_EQ(EV_LandingWalkerView().mode, kWalkerWait);
    EV_LandingWalkerShadow(0.0f, 3.0f);
    EXPECT_EQ(walker->work->userByte, 1) << "no shadow";
}

TEST_F(Walker, OverEmptySpaceItRemovesItselfOnItsFirstFrame) {
    const VECTOR p = PlayerTaskWorks[0]->position;
    ASSERT_NE(EV_CreateLandingWalker(p.x + 50000.0f, p.y, p.z + 50000.0f, 0, 0, 0), nullptr);
    stage.StepLogicFrames(1);
    EXPECT_EQ(EV_GetLandingWalker(), nullptr);
    EV_LandingWalkerSetMode(kWalkerDrop); // nothing to drop
}

} // namespace
