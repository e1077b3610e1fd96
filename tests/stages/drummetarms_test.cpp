// Level 10's robot arms: the scale and fixed frame clamps, the side arm's tracking within its limits and
// turn, and a broken arm whose parts fly 220 frames while its stump stays.
#include "collision/collision.h"
#include "content/drummet.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetarms.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Places arms in act 2 and drives them frame by frame. PlaceArm creates the task, fills in its
// work and steps one logic frame, so a test gets an arm whose exec has already run once. Each test
// then changes one input, the player's position or the damage flag, steps the stage and reads the
// result through GetArmState. Yaws are 16-bit angles, 0x4000 being a quarter turn.
constexpr int32_t kPlaced = 0x4000;

Task* PlaceArm(Stage& stage, TaskFunc exec, VECTOR at, VECTOR params, int32_t angleY) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, exec);
    EXPECT_NE(t, nullptr);
    t->work->position = at;
    t->work->scale = params;
    t->work->angle.y = angleY;
    stage.StepLogicFrames(1);
    return t;
}

VECTOR HallPoint(float dx, float dz) {
    return {kDrummetLiftAct2.x + dx, kDrummetAct2Floor + 40.0f, kDrummetLiftAct2.z + dz};
}

TEST(DrummetArms, TheScaleAndTheFixedFrameAreClamped) {
    struct Case {
        float parameter, scale;
    };
    // A parameter of 10 stands for full size, so 5 gives 0.5. Zero and negatives stop at 0.04
    // rather than vanish or mirror the arm, and NAN, which fails every ordered comparison, must
    // land there too.
    for (const Case& c : {Case{10.0f, 1.0f}, Case{5.0f, 0.5f}, Case{0.0f, 0.04f}, Case{-3.0f, 0.04f},
                          Case{50.0f, 1.0f}, Case{NAN, 0.04f}})
        EXPECT_FLOAT_EQ(ArmScale(c.parameter), c.scale) << c.parameter;
    EXPECT_FLOAT_EQ(ArmFixedFrame(20.0f, kDrummetSideArmFrames), 20.0f);
    // Frames count from 0, so the last valid one is the count less one.
    EXPECT_FLOAT_EQ(ArmFixedFrame(99.0f, kDrummetUpArmFrames), float(kDrummetUpArmFrames - 1));
    EXPECT_FLOAT_EQ(ArmFixedFrame(-1.0f, kDrummetUpArmFrames), 0.0f);
}

TEST(DrummetArms, ASideArmTracksWithinItsLimitAndTurnsAtMost128AFrame) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    // Across the way from the hall's drones and robots: one that meets the player there knocks him about.
    const VECTOR at = HallPoint(-60.0f, 60.0f);
    Task* arm = PlaceArm(stage, LateralArmExec, at, {10.0f, 0.0f, 0.0f}, kPlaced);
    // The cast to int16_t wraps the difference to the shorter way round: 0x0010 - 0xFFF0 becomes
    // 32, not -65504.
    ASSERT_LE(std::abs(int16_t(GetArmState(arm).yaw - kPlaced)), kArmTrackTurn) << "from its placed angle";
    // The player straight behind the arm, then beside it: the yaw runs to its limit, no further.
    int reached = 0;
    // Carried over from the first player position to the second, so the change of target is held
    // to one frame's turn as well.
    int32_t last = GetArmState(arm).yaw;
    for (const VECTOR& p : {VECTOR{at.x + 50.0f, at.y, at.z}, VECTOR{at.x, at.y, at.z - 50.0f}}) {
        for (int i = 0; i < 200; ++i) {
            SetPlayerPosition(0, p.x, kDrummetAct2Floor, p.z);
            stage.StepLogicFrames(1);
            const ArmState s = GetArmState(arm);
            ASSERT_NE(s.state, kArmBroken);
            EXPECT_LE(std::abs(int16_t(s.yaw - kPlaced)), kArmTrackLimit) << i;
            EXPECT_LE(std::abs(int16_t(s.yaw - last)), kArmTrackTurn) << i;
            reached = std::max(reached, std::abs(int16_t(s.yaw - kPlaced)));
            last = s.yaw;
        }
    }
    // The bound inside the loop would also pass for an arm that never moved; equality proves that
    // it got all the way.
    EXPECT_EQ(reached, kArmTrackLimit) << "it runs to its limit";
}

TEST(DrummetArms, ABrokenArmsPartsGoAfter220FramesAndItsStumpStays) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    for (TaskFunc exec : {LateralArmExec, UpArmExec}) {
        Task* arm = PlaceArm(stage, exec, HallPoint(-60.0f, -60.0f), {10.0f, 0.0f, 0.0f}, 0);
        stage.StepLogicFrames(30);
        arm->work->flags |= CollisionWorkDamaged;
        stage.StepLogicFrames(1);
        ASSERT_EQ(GetArmState(arm).state, kArmBroken);
        EXPECT_NE(arm->work->collision->shapes[1].flags & ShapeDisabled, 0u) << "the forearm is gone";
        // Starts at 1 because the frame that broke the arm has already been stepped.
        int frames = 1;
        while (frames < 400 && GetArmState(arm).partsFlying) {
            stage.StepLogicFrames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, kArmPartFrames, 2);
        EXPECT_EQ(GetArmState(arm).state, kArmGone);
        stage.StepLogicFrames(30);
        EXPECT_EQ(arm->exec, exec) << "the stump stays";
        // The stump never leaves by itself, so it is freed before the next kind of arm is placed
        // on the same spot.
        FreeTask(arm);
    }
}

} // namespace
