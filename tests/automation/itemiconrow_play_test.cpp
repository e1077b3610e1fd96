// The item-icon row in play: the stage start makes its display task, which then runs every frame.
#include "content/testlevel.h"
#include "itemicons.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kFrameLimit = 400; // the title card and the fade from black come before play

TEST(ItemIconRowPlay, TheStageStartMakesTheRowsDisplayTask) {
    Stage stage(StageSetup{.level = kTestLevel});
    ASSERT_TRUE(stage.Ready());
    int frames = 0;
    do {
        stage.Step(1);
        ++frames;
    } while (frames < kFrameLimit && stage.Last().state != StageModePlay);
    ASSERT_EQ(stage.Last().state, StageModePlay);
    stage.Step(1);
    EXPECT_EQ(CountTasksWithExec(ItemIconRowExec), 1);
}

} // namespace
