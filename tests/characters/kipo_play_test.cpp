// Kipo on the test level, played headless through the stage harness with a pad script: he runs under
// the stick, jumps on a press of A and flies while A is held again, and spins his tail on the spot.
#include "content/testlevel.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kKipoPlayKipo = 2;
// The act without the goal by the start (its clear would end Kipo's stage before the flight).
constexpr int kNoGoalAct = 2;
// Play starts after the title card and the fade; the script waits that long first.
constexpr int kKipoPlayWait = 220;
constexpr int kKipoPlayRun = 70;
constexpr int kIdle = 10;
constexpr int kHold = 100;

float Speed(const TraceFrame& f) {
    return std::sqrt(f.speed[0] * f.speed[0] + f.speed[1] * f.speed[1] + f.speed[2] * f.speed[2]);
}

TEST(KipoPlay, RunsJumpsAndFliesWhileJumpIsHeld) {
    const std::string pads = std::to_string(kKipoPlayWait) + " 0\n" + std::to_string(kKipoPlayRun) +
                             " 0 127 0\n1 4\n" + std::to_string(kIdle) + " 0\n" + std::to_string(kHold) +
                             " 4\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = kNoGoalAct, .character = kKipoPlayKipo, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kKipoPlayWait + kKipoPlayRun + 1 + kIdle + kHold);
    const auto& trace = stage.Trace();
    const TraceFrame& start = trace[kKipoPlayWait - 1];
    ASSERT_TRUE(start.player) << start.text;
    EXPECT_EQ(start.character, kKipoPlayKipo);
    const TraceFrame& ran = trace[kKipoPlayWait + kKipoPlayRun - 1];
    EXPECT_GT(Speed(ran), 1.39f) << ran.text;
    EXPECT_GT(ran.pos[0] - start.pos[0], 30.0f) << ran.text;

    // From the second held frame on (the first press starts the flight), every frame is higher than the
    // one before.
    const int firstHeld = kKipoPlayWait + kKipoPlayRun + 1 + kIdle;
    for (int i = firstHeld + 2; i < firstHeld + kHold; ++i)
        EXPECT_GT(trace[i].pos[1], trace[i - 1].pos[1]) << "frame " << i - firstHeld << ": " << trace[i].text;
    EXPECT_GT(trace[firstHeld + kHold - 1].pos[1], start.pos[1] + 40.0f) << stage.Last().text;
}

TEST(KipoPlay, TheTailAttackSpinsOnTheSpotWithTrailsAndEnds) {
    // The action button while standing: one spin, whose tail tips leave trail tasks that fade again.
    const std::string pads = std::to_string(kKipoPlayWait) + " 0\n1 2\n60 0\n";
    Stage stage(StageSetup{.level = kTestLevel, .act = kNoGoalAct, .character = kKipoPlayKipo, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kKipoPlayWait + 61);
    const auto& trace = stage.Trace();
    const TraceFrame& before = trace[kKipoPlayWait - 1];
    int most = 0;
    for (int i = kKipoPlayWait; i < kKipoPlayWait + 30; ++i)
        most = std::max(most, trace[i].tasks);
    EXPECT_GT(most, before.tasks + 20) << "trail segments while spinning";
    const TraceFrame& after = stage.Last();
    EXPECT_EQ(after.tasks, before.tasks) << "the trails are gone: " << after.text;
    EXPECT_EQ(after.pos[0], before.pos[0]);
    EXPECT_EQ(after.pos[2], before.pos[2]);
}

} // namespace
