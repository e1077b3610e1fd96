// The switches of the test level's act 0, played headless: holding the stick right, player 0 runs over
// the toggle switch, steps up onto it and turns it on for good.
#include "content/testlevel.h"
#include "objects/switches.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kWait = 220;
constexpr int kRun = 70;

TEST(SwitchPlay, RunningOverTheToggleSwitchTurnsItOn) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = 0,
                           .pads = std::to_string(kWait) + " 0\n" + std::to_string(kRun) + " 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    EXPECT_EQ(GetSwitchState(0), 0);
    int on = -1;
    float top = 0.0f;
    for (int i = 0; i < kRun; ++i) {
        stage.Step(1);
        if (on < 0 && GetSwitchState(0) != 0) on = i;
        if (stage.Last().pos[1] > top) top = stage.Last().pos[1];
    }
    ASSERT_GE(on, 0) << stage.Last().text;
    EXPECT_NEAR(top, 0.5f, 0.05f); // it stood on the switch's top
    EXPECT_EQ(GetSwitchState(0), 1);
    for (int n = 1; n < 4; ++n)
        EXPECT_EQ(GetSwitchState(n), 0) << n;
}

} // namespace
