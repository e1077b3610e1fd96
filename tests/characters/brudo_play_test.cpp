// Brudo on the test level, played headless through the stage harness with a pad script: he runs under
// the stick, jumps on a press of A, and running on past his permitted area stops at its edge.
#include "content/testlevel.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kBrudo = 3;
// Play starts after the title card and the fade (Brudo's card is shorter than Torvo's); the script waits
// that long first. The test goal by the start clears the stage 180 frames after play starts while he
// stays near it, so each run leaves it before then.
constexpr int kBrudoPlayWait = 70;
constexpr int kBrudoPlayRun = 90;
// The permitted area of the first act reaches 100 from the start in x and z.
constexpr float kAreaHalf = 100.0f;

float Distance2D(const TraceFrame& a, const TraceFrame& b) {
    return std::hypot(a.pos[0] - b.pos[0], a.pos[2] - b.pos[2]);
}
float Speed(const TraceFrame& f) {
    return std::sqrt(f.speed[0] * f.speed[0] + f.speed[1] * f.speed[1] + f.speed[2] * f.speed[2]);
}

TEST(BrudoPlay, RunsUnderTheStick) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kBrudo,
                           .pads = std::to_string(kBrudoPlayWait) + " 0\n" + std::to_string(kBrudoPlayRun) +
                                   " 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kBrudoPlayWait + kBrudoPlayRun);
    const TraceFrame& start = stage.Trace()[kBrudoPlayWait - 1];
    ASSERT_TRUE(start.player) << start.text;
    EXPECT_EQ(start.character, kBrudo);
    EXPECT_LT(Speed(start), 0.1f) << "standing before the stick moves: " << start.text;
    const TraceFrame& end = stage.Last();
    EXPECT_GT(Distance2D(end, start), 60.0f) << end.text;
    EXPECT_GT(Speed(end), 1.39f) << end.text;
    EXPECT_NEAR(end.pos[1], start.pos[1], 0.5f) << "running keeps to the floor: " << end.text;
}

TEST(BrudoPlay, OnePressOfAJumps) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kBrudo,
                           .pads = std::to_string(kBrudoPlayWait) + " 0\n1 4\n80 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kBrudoPlayWait + 80);
    const auto& trace = stage.Trace();
    const float floor = trace[kBrudoPlayWait - 1].pos[1];
    float top = floor;
    for (size_t i = kBrudoPlayWait; i < trace.size(); ++i)
        top = std::fmax(top, trace[i].pos[1]);
    EXPECT_GE(top - floor, 10.0f);
    EXPECT_NEAR(stage.Last().pos[1], floor, 0.5f) << "lands again";
}

TEST(BrudoPlay, ASecondPressHeldGlides) {
    constexpr int kIdle = 15;
    constexpr int kGlide = 60;
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kBrudo,
                           .pads = std::to_string(kBrudoPlayWait) + " 0\n1 4\n" + std::to_string(kIdle) +
                                   " 0\n" + std::to_string(kGlide) + " 4\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kBrudoPlayWait + 1 + kIdle + kGlide);
    const auto& trace = stage.Trace();
    const size_t first = kBrudoPlayWait + 1 + kIdle;
    const TraceFrame& start = trace[first];
    // On the glide's first frame he still rises from the jump, so the air step (with its drag) moves him;
    // from then on the hover keeps him at jog speed or faster.
    EXPECT_GT(Speed(start), 1.3f) << start.text;
    for (size_t i = first + 1; i < trace.size(); ++i)
        ASSERT_GE(Speed(trace[i]), 1.39f) << "frame " << i - first << ": " << trace[i].text;
    EXPECT_LT(start.pos[1] - stage.Last().pos[1], 15.0f) << stage.Last().text;
    EXPECT_GT(Distance2D(stage.Last(), start), 60.0f) << "flies on: " << stage.Last().text;
}

TEST(BrudoPlay, RunningOnStopsAtTheEdgeOfHisArea) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kBrudo,
                           .pads = std::to_string(kBrudoPlayWait) + " 0\n200 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kBrudoPlayWait + 200);
    const auto& trace = stage.Trace();
    const TraceFrame& start = trace[kBrudoPlayWait - 1];
    float farthest = 0.0f;
    for (size_t i = kBrudoPlayWait; i < trace.size(); ++i)
        farthest = std::fmax(farthest, std::fmax(std::fabs(trace[i].pos[0] - start.pos[0]),
                                                 std::fabs(trace[i].pos[2] - start.pos[2])));
    EXPECT_GT(farthest, kAreaHalf - 20.0f) << "reaches the edge: " << stage.Last().text;
    EXPECT_LE(farthest, kAreaHalf + 0.5f) << "and never passes it: " << stage.Last().text;
}

} // namespace
