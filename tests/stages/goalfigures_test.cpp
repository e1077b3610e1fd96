// Level 1's goal figures: the touch size (scale x + 1) x 14, player 0 only, and the stage clear they
// start when player 0 reaches them where the acts' layouts place them.
#include "stages/goalfigures.h"

#include "collision/collision.h"
#include "content/tolvisk.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kGoalfiguresWait = 220; // the title card and the fade
// The stage clear's result screen runs its tally before the stage ends.
constexpr int kResultScreenFrames = 1600;

bool StageCleared() {
    const GameStateWords& gs = GetGameState();
    return gs.exitRequest == kStageEndClear || gs.stageMode == kStageModeClear;
}

TEST(GoalFigures, TheTouchSizeGrowsWithScaleXAndOnlyPlayerZeroCounts) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kGoalfiguresWait);
    TaskWork* player = PlayerTaskWorks[0];
    ASSERT_NE(player, nullptr);
    const VECTOR far{player->position.x + 5000.0f, player->position.y, player->position.z};
    Task* figure = CreateTask(kTaskFlagTaskWork, 3, GoalFigureExec);
    Task* frog = CreateTask(kTaskFlagTaskWork, 3, GoalFrogExec);
    ASSERT_TRUE(figure != nullptr && frog != nullptr);

    // A second player at the figures (the same as player 0 would stand there): never counts.
    Task* second = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    ASSERT_NE(second, nullptr);
    second->work->position = far;
    PlayerTasks[1] = second;
    PlayerTaskWorks[1] = second->work;
    struct Case {
        float scaleX, offset;
    };
    // Just outside the radius for player 0, well inside for the second player.
    for (const Case& c : {Case{0.0f, 14.1f}, Case{1.0f, 28.1f}}) {
        for (Task* t : {figure, frog}) {
            t->work->scale.x = c.scaleX;
            t->work->position = {far.x + 1.0f, far.y, far.z};
        }
        EXPECT_EQ(CheckGoalFigureTouch(figure), 0) << "second player, scale " << c.scaleX;
        EXPECT_EQ(CheckGoalFrogTouch(frog), 0) << "second player, scale " << c.scaleX;
    }
    PlayerTasks[1] = nullptr;
    PlayerTaskWorks[1] = nullptr;
    DestroyTask(second);
    EXPECT_FALSE(StageCleared());

    // Player 0: the edge of the radius by scale x.
    stage.Step(1); // the player's body centre follows its position
    const VECTOR at = player->collision != nullptr && player->collision->shapeCount > 0
                          ? player->collision->shapes[0].offset
                          : player->position;
    for (const Case& c : {Case{0.0f, 14.1f}, Case{1.0f, 28.1f}}) {
        for (Task* t : {figure, frog}) {
            t->work->scale.x = c.scaleX;
            t->work->position = {at.x + c.offset, at.y, at.z};
        }
        EXPECT_EQ(CheckGoalFigureTouch(figure), 0) << c.scaleX;
        EXPECT_EQ(CheckGoalFrogTouch(frog), 0) << c.scaleX;
    }
    EXPECT_FALSE(StageCleared());
    figure->work->scale.x = 1.0f;
    figure->work->position = {at.x + 27.9f, at.y, at.z};
    EXPECT_EQ(CheckGoalFigureTouch(figure), 1);
    DestroyTask(frog);
}

// Player 0 put down beside the end of act 1's and act 2's course: the layout's figure there ends the stage.
TEST(GoalFigures, PlayerZeroReachingTheActsGoalClearsTheStage) {
    for (int32_t act : {1, 2}) {
        Stage stage(StageSetup{.level = kTolviskLevel, .act = act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kGoalfiguresWait);
        TaskWork* player = PlayerTaskWorks[0];
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(StageCleared());
        const VECTOR goal = TolviskCoursePoint(act, kTolviskGoalRun - 8.0f, 0.0f, 0.0f);
        player->position = {goal.x, player->position.y + 5.0f, goal.z};
        bool cleared = false;
        for (int i = 0; i < kResultScreenFrames && !cleared; ++i) {
            stage.Step(1);
            cleared = StageCleared();
        }
        EXPECT_TRUE(cleared) << "act " << act << ": " << stage.Last().text;
        // The figure of the act's layout saw the touch and stands done.
        const TaskFunc exec = act == 1 ? GoalFigureExec : GoalFrogExec;
        const uint8_t done = act == 1 ? 5 : 3;
        int touched = 0;
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            touched += t->exec == exec && t->work->mode == done ? 1 : 0;
        EXPECT_EQ(touched, 1) << "act " << act;
    }
}

} // namespace
