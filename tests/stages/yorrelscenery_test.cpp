// Level 8's snow mounds through the stage harness: a placed mound is land player 0 stands on at its SET
// scale, and its land record goes back to the pool with it.
#include "stages/yorrelscenery.h"

#include "collision/dynamicland.h"
#include "content/yorrel.h"
#include "mainloop.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220; // the title card and the fade

TEST(YorrelScenery, PlayerZeroStandsOnAScaledSnowMoundWhoseLandGoesWithIt) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    const int lands = GetDynamicLandCount();
    Task* mound = CreateTask(TaskFlagTaskWork, 3, SnowMoundObject);
    ASSERT_NE(mound, nullptr);
    const VECTOR at{kYorrelStartAct0.x - 40.0f, kYorrelStartAct0.y, kYorrelStartAct0.z};
    mound->work->position = at;
    mound->work->value = 1;                  // "O SnowMountA": 20 high at scale 1
    mound->work->scale = {1.0f, 0.5f, 1.0f}; // half as high: its top 10 over the field
    stage.Step(1);
    ASSERT_EQ(mound->exec, SnowMoundExec);
    EXPECT_EQ(GetDynamicLandCount(), lands + 1);
    SetPlayerPosition(0, at.x, at.y + 30.0f, at.z);
    stage.Step(90);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y, at.y + 10.0f, 1.0f) << stage.Last().text;
    FreeTask(mound);
    stage.Step(1);
    EXPECT_EQ(GetDynamicLandCount(), lands);
}

} // namespace
