// Level 1's course objects played headless on act 0 through the stage harness.
#include "content/tolvisk.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "stages/dolphins.h"
#include "stages/jumpramp.h"
#include "stages/pier.h"
#include "stages/tolvisk.h"
#include "stages/updraft.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kTolviskcoursePlayWait = 220; // the title card and the fade

// Searches from level 0 upwards and returns the first match, so with several tasks of a kind the
// lowest level wins. Null means none is present, which the callers assert against.
Task* FindTaskTolviskcoursePlay(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(TolviskCoursePlay, TheUpdraftBesideTheStartCarriesPlayerZeroUp) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskcoursePlayWait);
    Task* updraft = FindTaskTolviskcoursePlay(UpdraftExec);
    ASSERT_NE(updraft, nullptr) << "placed near the start";
    const TaskWork* box = updraft->work;
    // The box's position is its centre, so its floor lies half the height below: a box 40 high at
    // y 30 starts at y 10.
    const float floor = box->position.y - box->scale.y * 0.5f;
    EXPECT_EQ(box->angle.x, 8) << "the full power";
    // Player 0 steps into the box where it stands on the sand.
    SetPlayerPosition(0, box->position.x, floor, box->position.z);
    stage.Step(2);
    EXPECT_NEAR(stage.Last().pos[1], floor, 0.5f) << "two frames inside without lift: " << stage.Last().text;
    // The highest values over all 90 steps are kept, because the player may already have left the
    // box or slowed down by the last one.
    float top = floor, fastest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        stage.Step(1);
        top = std::max(top, stage.Last().pos[1]);
        fastest = std::max(fastest, stage.Last().speed[1]);
    }
    // Half the box height above the floor is its centre, so the player must be carried beyond the
    // middle.
    EXPECT_GT(top, floor + 0.5f * box->scale.y) << stage.Last().text;
    EXPECT_GT(fastest, 3.0f) << "the upward speed closes on the power";
    // The box's power of 8 is the ceiling for the speed it gives.
    EXPECT_LE(fastest, 8.0f);
    EXPECT_NEAR(stage.Last().pos[0], box->position.x, 1.0f) << "no push sideways";
    EXPECT_NEAR(stage.Last().pos[2], box->position.z, 1.0f);
}

// Counts only tasks still running DolphinExec, so a dolphin that has ended falls out of the count
// for every mode.
int CountDolphins(uint8_t mode) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == DolphinExec && t->work->mode == mode ? 1 : 0;
    return n;
}

TEST(TolviskCoursePlay, TheDolphinSwitchSendsThreeOfItsFourDolphinsLeaping) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskcoursePlayWait);
    Task* sw = FindTaskTolviskcoursePlay(DolphinSwitchExec);
    ASSERT_NE(sw, nullptr) << "placed on the sand";
    EXPECT_EQ(CountDolphins(kDolphinWaiting), 4) << "waiting under the sea";
    SetPlayerPosition(0, sw->work->position.x, sw->work->position.y, sw->work->position.z);
    int leaping = 0;
    // Stops at the first step with a leaping dolphin. The count taken there must already be 3, so
    // the switch has to start them all in the same step.
    for (int i = 0; i < 30 && leaping == 0; ++i) {
        stage.Step(1);
        leaping = CountDolphins(kDolphinLeaping);
    }
    EXPECT_EQ(leaping, 3);
    EXPECT_EQ(CountDolphins(kDolphinWaiting), 1) << "number 3 stays under";
    // Still one waiting afterwards: the three that leapt are gone and have not returned to the
    // waiting mode.
    stage.Step(150);
    EXPECT_EQ(CountDolphins(kDolphinLeaping), 0) << "back under and gone";
    EXPECT_EQ(CountDolphins(kDolphinWaiting), 1);
    EXPECT_EQ(CountTasksWithExec(WaterDropExec), 0) << "the drops are gone too";
}

// The length of the whole velocity, so a launch counts whatever its direction: parts 0, 3 and 4
// give 5.
float Speed(const stageharness::TraceFrame& f) {
    return std::sqrt(f.speed[0] * f.speed[0] + f.speed[1] * f.speed[1] + f.speed[2] * f.speed[2]);
}

TEST(TolviskCoursePlay, TheRampLaunchesPlayerZeroAboveItsSpeedAndUpward) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskcoursePlayWait);
    Task* ramp = FindTaskTolviskcoursePlay(JumpRampExec);
    ASSERT_NE(ramp, nullptr) << "placed on the sand";
    EXPECT_FLOAT_EQ(ramp->work->scale.x, 6.0f) << "V SPEED 6";
    const VECTOR at = ramp->work->position;
    // Set 4 above the ramp's position, so the player comes down onto it in the following steps.
    SetPlayerPosition(0, at.x, at.y + 4.0f, at.z);
    // Stays -1 until a step shows a speed above the ramp's own 6, and the loop ends on that step,
    // so the height read next is that of the launch.
    int launched = -1;
    for (int i = 0; i < 20 && launched < 0; ++i) {
        stage.Step(1);
        if (Speed(stage.Last()) > 6.0f) launched = i;
    }
    ASSERT_GE(launched, 0) << stage.Last().text;
    const float y = stage.Last().pos[1];
    // The speed alone could be level or downward, so one more step must also raise the player.
    stage.Step(1);
    EXPECT_GT(stage.Last().pos[1], y) << "rising: " << stage.Last().text;
}

// A section changes its mode from standing to broken within the same task, so the two counts
// follow one set of pieces.
int CountSections(uint8_t mode) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == PierSectionExec && t->work->mode == mode ? 1 : 0;
    return n;
}

TEST(TolviskCoursePlay, TheChaserSummonedAtThePierLeavesBrokenSectionsBehindIt) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTolviskcoursePlayWait);
    // Player 0 goes out onto the pier's far end, where the layout brings the sections in.
    constexpr float kPierFirst = 350.0f, kPierLength = 200.0f, kRouteOut = 420.0f;
    // Course points take heights relative to the act's start, so the sea's height is converted: a
    // sea 10 below the start gives -10.
    const float seaUp = kTolviskSeaHeight - kTolviskStartAct0Y;
    const VECTOR end = TolviskCoursePoint(0, kPierFirst + kPierLength, kRouteOut, seaUp + 8.0f);
    SetPlayerPosition(0, end.x, end.y, end.z);
    // The sections are made only once the player is near, so they need some steps to appear before
    // they are counted.
    stage.Step(30);
    const int standing = CountSections(PierStanding);
    ASSERT_GE(standing, 3) << stage.Last().text;
    // 350 - 150 puts the chaser 200 along the course, before the first section, and the shared
    // kRouteOut lines it up with the pier it has to pass through.
    const VECTOR from = TolviskCoursePoint(0, kPierFirst - 150.0f, kRouteOut, seaUp);
    ASSERT_EQ(SummonChaser(from.x, from.y, from.z, static_cast<int16_t>(0x4000 + kTolviskCourseTurn)), 1);
    int broken = 0;
    // Ends as soon as two sections are broken, so the chaser's position below is taken at that
    // moment. 600 steps bound the wait.
    for (int i = 0; i < 600 && broken < 2; ++i) {
        stage.Step(1);
        broken = CountSections(PierBroken);
    }
    // An offset of 1 along the course gives its direction, so the products below project the
    // chaser's way from the start onto it. With a direction of (0.6, 0.8), a chaser at (300, 400)
    // from the start is 180 + 320 = 500 along.
    EXPECT_GE(broken, 2) << "smashed as it passes: " << stage.Last().text;
    // How far along the course the chaser has come.
    const VECTOR start = TolviskActStart(0), run = TolviskCourseOffset(1.0f, 0.0f, 0.0f);
    const float along =
        (TolviskWork.chaserPosition.x - start.x) * run.x + (TolviskWork.chaserPosition.z - start.z) * run.z;
    EXPECT_GT(along, kPierFirst) << "the broken ones lie behind it";
}

} // namespace
