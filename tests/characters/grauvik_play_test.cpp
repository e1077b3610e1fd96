// Grauvik's actor on the test level, headless through the stage harness: made as a cutscene makes him (a
// task with his exec, player 1), he lands and stands, then runs to the point a move command gives him.
#include "characters/grauvik.h"
#include "content/testlevel.h"
#include "player/charext.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kGrauvikPlayWait = 220; // the title card and the fade
constexpr int kActor = 1;

TEST(GrauvikPlay, HeStandsAndRunsUnderAMoveCommand) {
    Stage stage(StageSetup{
        .level = kTestLevel, .act = 2, .character = 0, .pads = std::to_string(kGrauvikPlayWait) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kGrauvikPlayWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR start = PlayerTaskWorks[0]->position;

    Task* task = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, GrauvikExec);
    ASSERT_NE(task, nullptr);
    task->work->value = kActor;
    task->work->position = {start.x + 20.0f, start.y + 5.0f, start.z};
    stage.Step(60);
    ASSERT_EQ(PlayerTasks[kActor], task);
    TaskWork* work = PlayerTaskWorks[kActor];
    EXPECT_EQ(CharacterIdOf(work), 1);
    EXPECT_EQ(work->mode, kGrauvikActStand);
    EXPECT_TRUE(work->flags & kTaskWorkGroundMask) << "he landed";
    const float standZ = work->position.z;

    // Along -z from where he stands the way is clear (the act's block stands along +x from the start).
    SetPlayerAutoMove(kActor, start.x + 20.0f, start.z - 90.0f);
    bool ran = false;
    for (int i = 0; i < 60; ++i) {
        stage.Step(1);
        ran = ran || work->mode == kGrauvikActRun;
    }
    EXPECT_TRUE(ran);
    EXPECT_GT(standZ - work->position.z, 15.0f) << "toward the point";
}

} // namespace
