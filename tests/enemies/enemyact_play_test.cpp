// The enemies' act of the test level, played headless: player 0 stands still on the start, picks up its
// rings, and the monkey 50 away throws a bomb whose blast takes them.
#include "content/testlevel.h"
#include "enemies/monkey.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kEnemyAct = 3;

TEST(EnemyActPlay, StandingInTheMonkeysRangeTheBlastTakesTheRings) {
    Stage stage(StageSetup{.level = kTestLevel, .act = kEnemyAct});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait + 40);
    ASSERT_TRUE(stage.Last().player);
    EXPECT_EQ(stage.Last().act, kEnemyAct);
    EXPECT_EQ(stage.Last().rings, 5) << "the rings on the start";
    int blast = -1, lost = -1;
    for (int i = 0; i < 900 && lost < 0; ++i) {
        stage.Step(1);
        if (blast < 0 && CountTasksWithExec(BlastSphereExec) > 0) blast = i;
        if (blast >= 0 && stage.Last().rings == 0) lost = i;
    }
    ASSERT_GE(blast, 0) << "the bomb went off";
    ASSERT_GE(lost, blast) << stage.Last().text;
    EXPECT_LT(lost, blast + 30) << "the blast took the rings";
}

} // namespace
