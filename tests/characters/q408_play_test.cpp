// Character 6 on the test level, played headless through the stage harness: holding X sweeps the
// targeting laser (the scanner and a fresh sight every frame, each lasting five frames), letting go ends
// the sweep.
#include "content/testlevel.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kHold = 60;
constexpr int kAfter = 30;

TEST(Q408Play, HoldingXSweepsTheLaserAndLettingGoEndsIt) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = 6,
                           .pads = std::to_string(kWait) + " 0\n" + std::to_string(kHold) + " 400\n" +
                                   std::to_string(kAfter) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait + kHold + kAfter);
    const auto& trace = stage.Trace();
    const int before = trace[kWait - 2].tasks;
    ASSERT_TRUE(trace[kWait - 2].player) << trace[kWait - 2].text;
    EXPECT_GE(trace[kWait + kHold - 2].tasks, before + 6)
        << "the scanner and five sights: " << trace[kWait + kHold - 2].text;
    EXPECT_LE(stage.Last().tasks, before) << stage.Last().text;
}

} // namespace
