// Character 5 on the test level's course act, played headless through the stage harness: a balloon hangs
// ahead of her with its basket at her height, where a stage's goal would stand; walking into the basket
// takes the balloon and the stage machine goes on to the clear.
#include "content/testlevel.h"
#include "objects/balloon.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLirraBalloonPlayLirra = 5;
constexpr int kCourseAct = 2;
// Play starts after the title card and the fade; the script waits that long first.
constexpr int kLirraBalloonPlayWait = 70;
// The stick held down walks her back toward the camera, along the diagonal (+1, 0, +1), to the basket.
constexpr int kWalk = 40;
// The clear's pose and the results, skipped with the jump button held, then the fade.
constexpr int kClear = 600;
constexpr float kAhead = 12.0f;
// The basket hangs this far below the balloon's place.
constexpr float kBasketDrop = 22.0f;

TEST(LirraBalloon, WalkingIntoTheBasketClearsTheStage) {
    Stage stage(StageSetup{.level = kTestLevel,
                           .act = kCourseAct,
                           .character = kLirraBalloonPlayLirra,
                           .pads = std::to_string(kLirraBalloonPlayWait) + " 0\n" + std::to_string(kWalk) +
                                   " 0 0 127\n" + std::to_string(kClear) + " 4\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirraBalloonPlayWait);
    ASSERT_NE(PlayerTaskWorks[0], nullptr) << stage.Last().text;
    ASSERT_EQ(stage.Last().state, kStageModePlay) << stage.Last().text;
    const VECTOR start = PlayerTaskWorks[0]->position;
    const float d = kAhead / std::sqrt(2.0f);
    Task* balloon = CreateTask(kTaskFlagTaskWork, 3, ObjectBalloon);
    ASSERT_NE(balloon, nullptr);
    balloon->work->position = {start.x + d, start.y + kBasketDrop, start.z + d};

    stage.Step(kWalk + kClear);
    const auto& trace = stage.Trace();
    int cleared = -1;
    for (size_t i = kLirraBalloonPlayWait; i < trace.size() && cleared < 0; ++i)
        if (trace[i].state == kStageModeClear) cleared = static_cast<int>(i);
    ASSERT_GE(cleared, 0) << stage.Last().text;
    for (int i = kLirraBalloonPlayWait; i < cleared; ++i)
        EXPECT_NE(trace[static_cast<size_t>(i)].state, kStageModeDeath) << trace[static_cast<size_t>(i)].text;
}

} // namespace
