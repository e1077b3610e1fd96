// The item boxes of the test level's act 2, played headless: player 0 runs back from the start
// with the jump held now and then and lands on the boxes of items 2, 3 and 6 in turn.
#include "content/testlevel.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kItemboxPlayWait = 220;
constexpr int kCourseAct = 2;

TEST(ItemBoxPlay, JumpingOntoTheBoxesGivesFiveRingsTenRingsAndALife) {
    std::string pads = std::to_string(kItemboxPlayWait) + " 0\n";
    for (int i = 0; i < 4; ++i)
        pads += "8 0 0 127\n31 4 0 127\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = kCourseAct, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kItemboxPlayWait + 4 * 39);
    const auto& trace = stage.Trace();
    ASSERT_TRUE(trace[kItemboxPlayWait - 1].player);
    std::vector<int> ringSteps, lifeSteps;
    for (size_t i = kItemboxPlayWait; i < trace.size(); ++i) {
        if (trace[i].rings != trace[i - 1].rings) ringSteps.push_back(trace[i].rings - trace[i - 1].rings);
        if (trace[i].lives != trace[i - 1].lives) lifeSteps.push_back(trace[i].lives - trace[i - 1].lives);
    }
    EXPECT_EQ(ringSteps, (std::vector<int>{5, 10})) << stage.Last().text;
    EXPECT_EQ(lifeSteps, (std::vector<int>{1})) << stage.Last().text;
}

} // namespace
