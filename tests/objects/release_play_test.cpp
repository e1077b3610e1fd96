// The ring trail and the release box of the test level, played headless: on act 2 holding the stick
// right, player 0 runs over the on-only switch and through the six-ring trail it lays; on act 1 player 0
// drops onto the release box's button, which stops him, and the stage clear follows the countdown.
#include "Advertise/results.h"
#include "content/testlevel.h"
#include "objects/releasebox.h"
#include "objects/switches.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kWait = 220;
constexpr int kPlayState = 15;
constexpr int kTrailSwitch = 4;

TEST(ReleasePlay, TheSwitchLaysTheTrailAndRunningThroughItTakesSixRings) {
    constexpr int kRun = 150;
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = 2,
                           .pads = std::to_string(kWait) + " 0\n" + std::to_string(kRun) + " 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    EXPECT_EQ(GetSwitchState(kTrailSwitch), 0);
    const int before = stage.Last().rings;
    int on = -1;
    for (int i = 0; i < kRun; ++i) {
        stage.Step(1);
        if (on < 0 && GetSwitchState(kTrailSwitch) != 0) on = i;
    }
    ASSERT_GE(on, 0) << stage.Last().text;
    EXPECT_EQ(stage.Last().rings - before, 6) << stage.Last().text;
}

TEST(ReleasePlay, LandingOnTheButtonStopsThePlayerAndTheClearFollows) {
    Stage stage(StageSetup{.level = kTestLevel, .act = 1, .pads = std::to_string(kWait) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().state, kPlayState) << stage.Last().text;
    Task* box = GetReleaseObjectTask();
    ASSERT_NE(box, nullptr) << "the box is near enough to have spawned";
    const VECTOR at = box->work->position;
    SetPlayerPosition(0, at.x, at.y + 50.0f, at.z);
    // It falls onto the button, which stops it dead and takes its control; the box opens once the button
    // is down (12 frames), and the countdown of 60 frames ends in the clear.
    int pressed = -1, cleared = -1;
    for (int i = 0; i < 200 && cleared < 0; ++i) {
        stage.Step(1);
        box = GetReleaseObjectTask();
        if (pressed < 0 && box != nullptr && box->work->userByte == 0) pressed = i;
        if (pressed >= 0 && GetResultScreenState() >= 0) cleared = i; // the clear's result screen
    }
    ASSERT_GE(pressed, 0) << stage.Last().text;
    const TraceFrame& stopped = stage.Trace()[static_cast<size_t>(kWait + pressed + 1)];
    EXPECT_EQ(stopped.speed[0], 0.0f) << stopped.text;
    EXPECT_EQ(stopped.speed[2], 0.0f) << stopped.text;
    EXPECT_NEAR(stopped.pos[1], at.y + 29.5f, 1.0f) << stopped.text;
    ASSERT_GE(cleared, 0) << stage.Last().text;
    EXPECT_GE(cleared - pressed, 70);
    EXPECT_LE(cleared - pressed, 76);
}

} // namespace
