// The pause's quit question answered by a pad script: start pauses, down twice reaches quit, decide asks
// the question, left moves to yes and decide answers it; play from the trial menus then leaves for the
// menus. The question is stepped while the game has taken control from the player, so it must read the
// port itself.
#include "stageharness.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kPausequitPlayPlayState = 15;
constexpr int kPausequitPlayPauseState = 16;
constexpr int kMenusMode = 12;

TEST(PauseQuitPlay, QuitAndYesFromTheTrialsLeaveForTheMenus) {
    Stage stage(StageSetup{.level = 1,
                           .pads = "300 0\n1 8\n20 0\n1 20\n10 0\n1 20\n10 0\n1 4\n40 0\n1 40\n20 0\n1 4\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(300);
    ASSERT_EQ(stage.Last().state, kPausequitPlayPlayState) << stage.Last().text;
    stage.Step(1);
    EXPECT_EQ(stage.Last().state, kPausequitPlayPauseState);
    // The cursor walk and the question: the answer comes with the last decide.
    stage.Step(20 + 1 + 10 + 1 + 10 + 1 + 40 + 1 + 20);
    EXPECT_EQ(stage.Last().state, kPausequitPlayPauseState) << "the question waits for its answer";
    stage.Step(1 + 40);
    EXPECT_EQ(stage.Last().mode, kMenusMode) << stage.Last().text;
}

} // namespace
