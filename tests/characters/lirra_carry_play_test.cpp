// Lirra lifting, carrying and throwing on the test level, played headless through the stage harness:
// act 2 has a light crate where the stick's left leads from the start.
#include "content/testlevel.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLirra = 5;
constexpr int kAct = 2;
constexpr int kWait = 220;
// Her actions this check follows.
constexpr uint8_t kLift = 23;
constexpr uint8_t kHolding = 25;
constexpr uint8_t kRunHolding = 27;
constexpr uint8_t kThrowRun = 28;

TEST(LirraCarryPlay, BAtTheCrateLiftsItAndBOnTheRunThrowsItFarFromHer) {
    // Walk into the crate, let go of the stick, press B; run with it, press B again on the run.
    Stage stage(
        StageSetup{.level = kTestLevel,
                   .act = kAct,
                   .character = kLirra,
                   .pads = std::to_string(kWait) +
                           " 0\n50 0 -127 0\n5 0\n1 2\n40 0\n90 0 -127 0\n1 2 -127 0\n80 0 -127 0\n"});
    ASSERT_TRUE(stage.Ready());
    bool lifted = false, carried = false, thrown = false;
    Task* crate = nullptr;
    VECTOR released{};
    for (int i = 0; i < kWait + 50 + 5 + 1 + 40 + 90 + 1 + 80; ++i) {
        stage.Step(1);
        const TaskWork* w = PlayerTaskWorks[0];
        const PlayerWork* p = PlayerWorks[0];
        if (w == nullptr || p == nullptr) continue;
        lifted = lifted || w->mode == kLift;
        if (w->mode == kHolding && p->heldObject != nullptr) crate = p->heldObject;
        carried = carried || (w->mode == kRunHolding && p->heldObject != nullptr);
        if (w->mode == kThrowRun && p->heldObject == nullptr && !thrown) released = w->position;
        thrown = thrown || (w->mode == kThrowRun && p->heldObject == nullptr);
    }
    EXPECT_TRUE(lifted) << stage.Last().text;
    ASSERT_NE(crate, nullptr) << "she held the crate: " << stage.Last().text;
    EXPECT_TRUE(carried) << stage.Last().text;
    EXPECT_TRUE(thrown) << "let go of during the throw: " << stage.Last().text;
    const TaskWork* w = PlayerTaskWorks[0];
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(crate->work->flags & 0x1000, 0) << "no longer marked held";
    EXPECT_NE(w->mode, kThrowRun) << "the throw ended";
    // It flew off and came down on the ground, far from where she let go of it.
    const VECTOR& c = crate->work->position;
    EXPECT_NEAR(c.y, 0.0f, 0.5f);
    EXPECT_GT(std::hypot(c.x - released.x, c.z - released.z), 40.0f);
}

} // namespace
