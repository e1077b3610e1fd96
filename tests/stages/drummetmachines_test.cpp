// Level 10's machinery in act 0: the fan's default turn, the shaft lift's ride with control cut and the
// ladder's rung path (rungs left out clamped to 0..47).
#include "objects/pathsample.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetmachines.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;

Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(DrummetMachines, TheRungsLeftOutAreClampedTo0Through47) {
    struct Case {
        float parameter;
        int rungs;
    };
    for (const Case& c :
         {Case{0.0f, 0}, Case{-3.0f, 0}, Case{5.9f, 5}, Case{47.0f, 47}, Case{49.0f, 47}, Case{1e9f, 47}})
        EXPECT_EQ(DrummetLadderRungsLeftOut(c.parameter), c.rungs) << c.parameter;
}

TEST(DrummetMachines, TheFanTurnsADegreeAFrameAndTheLadderHas44PointsFromHeight24) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    Task* fan = FindTask(DrummetFanExec);
    ASSERT_NE(fan, nullptr);
    const int32_t before = fan->work->angle.y;
    stage.StepLogicFrames(1);
    EXPECT_EQ((fan->work->angle.y - before) & 0xFFFF, kFanDefaultTurn);
    // The ladder placed with parameter 2 = 5.
    Task* ladder = FindTask(DrummetLadderExec);
    ASSERT_NE(ladder, nullptr);
    const PathRecord* path = GetDrummetLadderPath(ladder);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->count, 44);
    EXPECT_FLOAT_EQ(path->total, 43.0f * kLadderRungStep);
    EXPECT_FLOAT_EQ(path->points[0].position.y - ladder->work->position.y, 24.0f);
    EXPECT_FLOAT_EQ(path->points[43].position.y - ladder->work->position.y, 24.0f + 43.0f * kLadderRungStep);
    ASSERT_NE(ladder->child, nullptr) << "the path tag rides with the ladder";
    EXPECT_EQ(ladder->child->work->user0.p, path);
}

TEST(DrummetMachines, TheShaftLiftCarriesPlayer1DownWithControlCut) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    Task* lift = FindTask(DrummetShaftLiftExec);
    ASSERT_NE(lift, nullptr);
    TaskWork* w = lift->work;
    EXPECT_EQ(w->mode, ShaftLiftWaiting);
    EXPECT_EQ(w->angle.y, kShaftLiftTurn);
    SetPlayerPosition(0, w->position.x, w->position.y + 3.0f, w->position.z);
    for (int i = 0; i < 60 && w->mode == ShaftLiftWaiting; ++i)
        stage.StepLogicFrames(1);
    ASSERT_EQ(w->mode, ShaftLiftDescending);
    EXPECT_EQ(IsControlEnabled(), 0);
    for (int i = 0; i < 600 && w->mode == ShaftLiftDescending; ++i)
        stage.StepLogicFrames(1);
    EXPECT_EQ(w->mode, ShaftLiftArrived);
    EXPECT_LE(w->position.y, kShaftLiftBottom);
    EXPECT_GT(w->position.y, kShaftLiftBottom - 1.0f);
    EXPECT_EQ(IsControlEnabled(), 1);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, w->position.y, 3.0f) << "the rider came down with it";
}

} // namespace
