// Torvo on the test level, played headless through the stage harness with a pad script: he stands,
// runs under the stick and jumps on a press of A.
#include "Advertise/results.h"
#include "content/testlevel.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

// Play starts after the title card and the fade; the script waits that long first.
constexpr int kTorvoPlayWait = 220;
constexpr int kRun = 90;

float Distance2D(const TraceFrame& a, const TraceFrame& b) {
    return std::hypot(a.pos[0] - b.pos[0], a.pos[2] - b.pos[2]);
}
float Speed(const TraceFrame& f) {
    return std::sqrt(f.speed[0] * f.speed[0] + f.speed[1] * f.speed[1] + f.speed[2] * f.speed[2]);
}

TEST(TorvoPlay, StandsThenRunsUnderTheStick) {
    Stage stage(
        StageSetup{.level = kTestLevel,
                   .pads = std::to_string(kTorvoPlayWait) + " 0\n" + std::to_string(kRun) + " 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvoPlayWait + kRun);
    const auto& trace = stage.Trace();
    const TraceFrame& start = trace[kTorvoPlayWait - 1];
    ASSERT_TRUE(start.player) << start.text;
    // Standing, the world velocity holds no more than the frame's pull of gravity (the land snaps it away).
    EXPECT_LT(Speed(start), 0.1f) << "standing before the stick moves: " << start.text;
    const TraceFrame& end = stage.Last();
    EXPECT_GT(Distance2D(end, start), 60.0f) << end.text;
    EXPECT_GT(Speed(end), 1.39f) << end.text;
    EXPECT_NEAR(end.pos[1], start.pos[1], 0.5f) << "running keeps to the floor: " << end.text;
}

TEST(TorvoPlay, OnePressOfAJumpsAndLands) {
    Stage stage(StageSetup{.level = kTestLevel, .pads = std::to_string(kTorvoPlayWait) + " 0\n1 4\n80 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvoPlayWait + 80);
    const auto& trace = stage.Trace();
    const float floor = trace[kTorvoPlayWait - 1].pos[1];
    float top = floor;
    int landed = -1;
    for (int i = kTorvoPlayWait; i < static_cast<int>(trace.size()); ++i) {
        top = std::fmax(top, trace[i].pos[1]);
        if (landed < 0 && i > kTorvoPlayWait + 2 && trace[i].pos[1] <= floor + 0.01f)
            landed = i - kTorvoPlayWait;
    }
    EXPECT_GE(top - floor, 10.0f);
    EXPECT_LE(top - floor, 20.0f);
    ASSERT_GE(landed, 0) << "lands again";
    EXPECT_LE(landed, 50);
}

} // namespace

namespace {

TEST(TorvoPlay, StandsStillOnceTheGoalClearsTheStage) {
    // The goal by the start clears the stage 180 frames after it spawned while a player stays near it:
    // a short run and back, then Torvo waits by the goal.
    Stage stage(StageSetup{.level = kTestLevel,
                           .pads = std::to_string(kTorvoPlayWait) + " 0\n8 0 127 0\n8 0 -127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kTorvoPlayWait);
    // The clear's result screen starts once Torvo stands in his win pose.
    for (int i = 0; i < 300 && GetResultScreenState() < 0; ++i)
        stage.Step(1);
    ASSERT_GE(GetResultScreenState(), 0) << "the stage clears: " << stage.Last().text;
    const size_t clear = stage.Trace().size();
    stage.Step(120);
    const auto& trace = stage.Trace();
    int checked = 0;
    for (size_t i = clear; i < trace.size(); ++i) {
        if (!trace[i].player) break;
        // Standing, the speed holds only one frame of gravity's pull.
        EXPECT_EQ(trace[i].speed[0], 0.0f) << trace[i].text;
        EXPECT_EQ(trace[i].speed[2], 0.0f) << trace[i].text;
        EXPECT_LE(std::fabs(trace[i].speed[1]), 0.08f) << trace[i].text;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
