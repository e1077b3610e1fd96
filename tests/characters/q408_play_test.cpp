// Character 6 on the test level, played headless through the stage harness: holding X sweeps the
// targeting laser (the scanner and a fresh sight every frame, each lasting five frames), letting go ends
// the sweep; the stick held on a free stretch of floor walks it up to 2.0, and 133 frames at that speed
// switch it to the wheel run, which climbs toward 2.5.
#include "content/testlevel.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kQ408 = 6;
constexpr int kQ408PlayWait = 220;
constexpr int kHold = 60;
constexpr int kAfter = 30;
// Act 1 has no goal by the start; the stick held back runs character 6 along free floor there.
constexpr int kFreeAct = 1;
constexpr int kQ408PlayRun = 420;
// The world speed the walk's top forward speed of 2.0 gives on the flat floor.
constexpr float kWalkBand = 2.1f;

float Speed(const TraceFrame& f) {
    return std::hypot(f.speed[0], f.speed[2]);
}

TEST(Q408Play, HoldingXSweepsTheLaserAndLettingGoEndsIt) {
    // On the act without the goal, whose clear would add the result screen's tasks.
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kFreeAct,
                           .character = kQ408,
                           .pads = std::to_string(kQ408PlayWait) + " 0\n" + std::to_string(kHold) + " 400\n" +
                                   std::to_string(kAfter) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408PlayWait + kHold + kAfter);
    const auto& trace = stage.Trace();
    const int before = trace[kQ408PlayWait - 2].tasks;
    ASSERT_TRUE(trace[kQ408PlayWait - 2].player) << trace[kQ408PlayWait - 2].text;
    EXPECT_GE(trace[kQ408PlayWait + kHold - 2].tasks, before + 6)
        << "the scanner and five sights: " << trace[kQ408PlayWait + kHold - 2].text;
    EXPECT_LE(stage.Last().tasks, before) << stage.Last().text;
}

TEST(Q408Play, TheStickWalksAtTwoThenTheWheelRunClimbsTowardTwoAndAHalf) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kFreeAct,
                           .character = kQ408,
                           .pads = std::to_string(kQ408PlayWait) + " 0\n" + std::to_string(kQ408PlayRun) +
                                   " 0 0 127\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408PlayWait + kQ408PlayRun);
    const auto& trace = stage.Trace();
    // The first frame at the walking top speed, then the length of the stretch held there.
    size_t first = kQ408PlayWait;
    while (first < trace.size() && Speed(trace[first]) < 1.999f)
        ++first;
    ASSERT_LT(first, trace.size()) << "never reached 2.0: " << stage.Last().text;
    size_t held = first;
    while (held < trace.size() && Speed(trace[held]) < kWalkBand)
        ++held;
    EXPECT_GE(held - first, 132u) << trace[held < trace.size() ? held : trace.size() - 1].text;
    EXPECT_LE(held - first, 136u) << trace[held < trace.size() ? held : trace.size() - 1].text;
    EXPECT_GT(Speed(stage.Last()), 2.3f) << "the wheel run: " << stage.Last().text;
    EXPECT_LE(Speed(stage.Last()), 2.51f) << stage.Last().text;
}

} // namespace
