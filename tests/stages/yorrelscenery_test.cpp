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

constexpr int kYorrelsceneryWait = 220; // the title card and the fade

TEST(YorrelScenery, PlayerZeroStandsOnAScaledSnowMoundWhoseLandGoesWithIt) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelsceneryWait);
    const int lands = GetDynamicLandCount();
    Task* mound = CreateTask(kTaskFlagTaskWork, 3, SnowMoundObject);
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

TEST(YorrelScenery, TheFieldsTreeStandsWithItsShapeAndSortedDrawTheHouseWithout) {
    Stage stage(StageSetup{.level = kYorrelLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kYorrelsceneryWait);
    // Near the field's far corner, where the tree and the house stand.
    SetPlayerPosition(0, kYorrelFieldX0 + 100.0f, kYorrelStartAct0.y, kYorrelFieldZ0 + 100.0f);
    stage.Step(5);
    int trees = 0, houses = 0;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next) {
        if (t->work == nullptr || t->exec == nullptr) continue;
        if (t->work->user0.p == GetYorrelArt().scenery[5]) {
            ++trees;
            EXPECT_NE(t->work->collision, nullptr);
            EXPECT_NE(t->work->flags & 0x4000, 0);
        }
        if (t->work->user0.p == GetYorrelArt().scenery[6]) {
            ++houses;
            EXPECT_EQ(t->work->collision, nullptr);
        }
    }
    EXPECT_EQ(trees, 1);
    EXPECT_EQ(houses, 1);
}

} // namespace
