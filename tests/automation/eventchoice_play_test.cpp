// The story's yes/no question in play: an indexed story event waits for player 1, asks, and on "yes"
// sets its event flag and clears the pending choice; "no" leaves the choice pending and the flag clear.
#include "content/testlevel.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kEventchoicePlayWait = 220; // the title card and the fade from black
constexpr int32_t kFirstChoice = 0;       // message 2, event flag 165
constexpr int32_t kFirstChoiceFlag = 165;
constexpr int32_t kFirstChoiceMessage = 2;

TEST(EventChoice, YesSetsTheFlagAndNoKeepsTheQuestionPending) {
    const struct {
        const char* answer; // pad steps after the dialog has opened
        bool yes;
    } cases[] = {{"1 4\n", true}, {"1 80\n3 0\n1 4\n", false}};
    for (const auto& c : cases) {
        Stage stage(
            StageSetup{.level = kTestLevel,
                       .pads = std::to_string(kEventchoicePlayWait + 40) + " 0\n" + c.answer + "60 0\n"});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kEventchoicePlayWait);
        ClearEventFlag(kFirstChoiceFlag);
        StartEventByIndex(kFirstChoice);
        EXPECT_EQ(GetStoryProgress().pendingChoice, kFirstChoiceMessage);
        stage.Step(100);
        EXPECT_EQ(GetEventFlag(kFirstChoiceFlag) != 0, c.yes) << c.answer;
        EXPECT_EQ(GetStoryProgress().pendingChoice, c.yes ? -1 : kFirstChoiceMessage) << c.answer;
    }
}

} // namespace
