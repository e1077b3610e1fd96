// The instruction screen through the mode machine: mode 19 sets it up, mode 20 runs it with the game's
// own pad reading, and back on the first page leaves it for the menus.
#include "Advertise/instructions.h"
#include "Advertise/menuquery.h"
#include "modedispatch.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

TEST(InstructionsPlay, TheModeMachineRunsThePagesAndBackLeavesForTheMenus) {
    // Ten frames in the level, then 40 in the instructions before back is pressed.
    Stage stage(StageSetup{.pads = "50 0\n1 2\n200 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(10);
    MenuCharacterIndex = 0;
    MainMenuMode = 0;
    ModeWord = kTopModeMenuTutorialEntry;
    stage.Step(1);
    EXPECT_EQ(stage.Last().mode, kTopModeMenuTutorial) << stage.Last().text;
    stage.Step(38);
    EXPECT_EQ(GetInstructionView().state, 2) << "faded in";
    EXPECT_EQ(GetInstructionView().page, 0);
    EXPECT_EQ(GetInstructionView().voice, 5) << "the narrator of story 0, greeting row 0";
    int frames = 0;
    while (stage.Last().mode == kTopModeMenuTutorial && frames < 40) {
        stage.Step(1);
        ++frames;
    }
    EXPECT_LT(frames, 40);
    EXPECT_EQ(GetInstructionView().edge, 1);
    EXPECT_NE(stage.Last().mode, kTopModeMenuTutorial) << "left for the menus";
}

} // namespace
