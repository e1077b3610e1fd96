// Dunmo on the test level, played headless through the stage harness with a pad script: he runs under
// the stick, and holding the rod button readies the rod and brings up the cast cursor (one task more);
// releasing it casts onto the floor, which misses, and the cursor is gone again.
#include "characters/dunmo.h"
#include "content/testlevel.h"
#include "player/playertables.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::TraceFrame;

constexpr int kDunmo = 7;
// Play starts after the title card and the fade (frame 180 for him); the script waits that long first.
constexpr int kDunmoPlayWait = 185;
constexpr int kDunmoPlayRun = 90;
// The readying animation runs 30 frames after its blend; the rod is up well within 60. The test goal
// by the start begins the clear 180 frames after it spawned, which the rod test runs past.
constexpr int kDunmoPlayHold = 60;
constexpr int kAfter = 60;

float Distance2D(const TraceFrame& a, const TraceFrame& b) {
    return std::hypot(a.pos[0] - b.pos[0], a.pos[2] - b.pos[2]);
}

TEST(DunmoPlay, RunsUnderTheStick) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kDunmo,
                           .pads = std::to_string(kDunmoPlayWait) + " 0\n" + std::to_string(kDunmoPlayRun) +
                                   " 0 127 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDunmoPlayWait + kDunmoPlayRun);
    const TraceFrame& start = stage.Trace()[kDunmoPlayWait - 1];
    ASSERT_TRUE(start.player) << start.text;
    EXPECT_EQ(start.character, kDunmo);
    const TraceFrame& end = stage.Last();
    EXPECT_GT(Distance2D(end, start), 20.0f) << end.text;
    EXPECT_NEAR(end.pos[1], start.pos[1], 0.5f) << "running keeps to the floor: " << end.text;
}

TEST(DunmoPlay, HoldingTheRodButtonBringsUpTheCursorAndTheCastMisses) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .character = kDunmo,
                           .pads = std::to_string(kDunmoPlayWait) + " 0\n" + std::to_string(kDunmoPlayHold) +
                                   " 2\n" + std::to_string(kAfter) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kDunmoPlayWait + kDunmoPlayHold + kAfter);
    const auto& trace = stage.Trace();
    const int before = trace[kDunmoPlayWait - 1].tasks;
    const int held = trace[kDunmoPlayWait + kDunmoPlayHold - 2].tasks;
    EXPECT_EQ(held, before + 1) << "the cursor while the rod is up: "
                                << trace[kDunmoPlayWait + kDunmoPlayHold - 2].text;
    // (The task count no longer tells: by then the test goal has begun the clear, and its results run.)
    ASSERT_NE(PlayerWorks[0], nullptr);
    EXPECT_EQ(DunmoScratchOf(PlayerWorks[0]).castTask, nullptr)
        << "the cast missed and the cursor went: " << stage.Last().text;
    const float floor = trace[kDunmoPlayWait - 1].pos[1];
    EXPECT_NEAR(stage.Last().pos[1], floor, 0.5f) << stage.Last().text;
}

} // namespace
