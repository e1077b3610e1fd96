// The fortress inside's props and small movers played headless through the stage harness: the patrol
// robot without a range, the cleaning robot's minimum corner, the ball nobody carries and the booster
// that only character 6 finds.
#include "fields/fortress/fiprops.h"
#include "gamestate.h"
#include "leveltables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The three parameters travel in work->scale, next to the position and angle. They are written
// after the task is created, so a test has to call this before it steps the frames in which the
// object reads them.
Task* Place(TaskFunc loader, VECTOR at, VECTOR params = {}, int32_t angleY = 0) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, loader);
    t->work->position = at;
    t->work->angle = {0, angleY, 0};
    t->work->scale = params;
    return t;
}

// Looks tasks up by their current exec, so a task that had changed to another function would count
// as gone as well.
bool Alive(TaskFunc exec) {
    return CountTasksWithExec(exec) != 0;
}

TEST(FortressProps, APatrolRobotWithoutARangeLooksAroundAndTurnsButNeverWalks) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 32, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    const VECTOR at{120.0f, 0.0f, 120.0f};
    Task* robo = Place(ObjectWRobo, at, {0.0f, 1.0f, 0.5f});
    bool looked = false, turned = false;
    // The two modes are latched, since the robot shows them on different frames, while x and z
    // must hold on each of the 200 frames.
    for (int32_t f = 0; f < 200; ++f) {
        stage.StepLogicFrames(1);
        looked = looked || robo->work->mode == FIRoboLooking;
        turned = turned || robo->work->mode == FIRoboTurning;
        EXPECT_FLOAT_EQ(robo->work->position.x, at.x);
        EXPECT_FLOAT_EQ(robo->work->position.z, at.z);
    }
    EXPECT_TRUE(looked);
    EXPECT_TRUE(turned);
}

TEST(FortressProps, ACleaningRobotWithRadiusZeroTurnsItsSixteenUnitCornersOnTheSpot) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 32, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    // Width 10, radius 0, length 4: the first corner starts 4 in.
    Task* robot = Place(ObjectOsouji, {-120.0f, 0.0f, 120.0f}, {10.0f, 0.0f, 4.0f});
    stage.StepLogicFrames(1);
    EXPECT_FLOAT_EQ(FIOsoujiCornerLength(robot), 16.0f);
    // The limit of 400 frames turns a robot that never reaches the corner into a failed assertion
    // instead of an endless loop.
    for (int32_t f = 0; f < 400 && FIOsoujiSegment(robot) != 1; ++f)
        stage.StepLogicFrames(1);
    ASSERT_EQ(FIOsoujiSegment(robot), 1);
    const VECTOR corner = robot->work->position;
    for (int32_t f = 0; f < 400 && FIOsoujiSegment(robot) == 1; ++f) {
        stage.StepLogicFrames(1);
        // The frame that enters the next segment may already have moved the robot, so it is left
        // out of the comparison.
        if (FIOsoujiSegment(robot) != 1) break;
        EXPECT_NEAR(robot->work->position.x, corner.x, 1e-3f);
        EXPECT_NEAR(robot->work->position.z, corner.z, 1e-3f);
    }
    EXPECT_EQ(FIOsoujiSegment(robot), 2);
}

TEST(FortressProps, ABallThatWasNeverCarriedLiesThereForever) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = 32, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    Place(ObjectKurotama, {100.0f, 0.0f, -100.0f});
    stage.StepLogicFrames(2000);
    EXPECT_TRUE(Alive(ObjectKurotama));
}

TEST(FortressProps, TheBoosterIsThereOnlyForCharacterSix) {
    for (const int32_t character : {0, 5, 7, 6}) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = 32, .act = 2, .character = character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(150);
        // Cleared before the booster is placed, so that only the character differs between the
        // four runs.
        ClearEventFlag(kFIFlagBooster);
        Place(ObjectBooster, {100.0f, 0.0f, -100.0f});
        stage.StepLogicFrames(3);
        // Checked both ways: present for 6, absent for 0, 5 and 7.
        EXPECT_EQ(Alive(ObjectBooster), character == 6) << character;
    }
}

} // namespace
