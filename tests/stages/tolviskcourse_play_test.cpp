// Level 1's course objects played headless on act 0 through the stage harness.
#include "content/tolvisk.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "stages/dolphins.h"
#include "stages/updraft.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220; // the title card and the fade

Task* FindTask(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

TEST(TolviskCoursePlay, TheUpdraftBesideTheStartCarriesPlayerZeroUp) {
    Stage stage(StageSetup{.level = kTolviskLevel, .act = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    Task* updraft = FindTask(UpdraftExec);
    ASSERT_NE(updraft, nullptr) << "placed near the start";
    const TaskWork* box = updraft->work;
    const float floor = box->position.y - box->scale.y * 0.5f;
    EXPECT_EQ(box->angle.x, 8) << "the full power";
    // Player 0 steps into the box where it stands on the sand.
    SetPlayerPosition(0, box->position.x, floor, box->position.z);
    stage.Step(2);
    EXPECT_NEAR(stage.Last().pos[1], floor, 0.5f) << "two frames inside without lift: " << stage.Last().text;
    float top = floor, fastest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        stage.Step(1);
        top = std::max(top, stage.Last().pos[1]);
        fastest = std::max(fastest, stage.Last().speed[1]);
    }
    EXPECT_GT(top, floor + 0.5f * box->scale.y) << stage.Last().text;
    EXPECT_GT(fastest, 3.0f) << "the upward speed closes on the power";
    EXPECT_LE(fastest, 8.0f);
    EXPECT_NEAR(stage.Last().pos[0], box->position.x, 1.0f) << "no push sideways";
    EXPECT_NEAR(stage.Last().pos[2], box->position.z, 1.0f);
}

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
    stage.Step(kWait);
    Task* sw = FindTask(DolphinSwitchExec);
    ASSERT_NE(sw, nullptr) << "placed on the sand";
    EXPECT_EQ(CountDolphins(DolphinWaiting), 4) << "waiting under the sea";
    SetPlayerPosition(0, sw->work->position.x, sw->work->position.y, sw->work->position.z);
    int leaping = 0;
    for (int i = 0; i < 30 && leaping == 0; ++i) {
        stage.Step(1);
        leaping = CountDolphins(DolphinLeaping);
    }
    EXPECT_EQ(leaping, 3);
    EXPECT_EQ(CountDolphins(DolphinWaiting), 1) << "number 3 stays under";
    stage.Step(150);
    EXPECT_EQ(CountDolphins(DolphinLeaping), 0) << "back under and gone";
    EXPECT_EQ(CountDolphins(DolphinWaiting), 1);
    EXPECT_EQ(CountTasksWithExec(WaterDropExec), 0) << "the drops are gone too";
}

} // namespace
