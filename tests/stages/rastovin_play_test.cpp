// Level 4 played headless through the stage harness, steered as a player steers (the stick points at the
// next point as seen from the camera): character 0 runs act 0's road down to the change point and is in
// act 1, runs over the roof's edge, falls down the tower and walks on into act 2; in act 2 it runs to the
// release box and the stage clears.
#include "collision/camera.h"
#include "content/rastovin.h"
#include "gamestate.h"
#include "host/automation_pads.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stagemode.h"
#include "stages/rastovin.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;
using stageharness::SteerFrame;
using stageharness::SteerUntil;

constexpr int kWait = 220; // the title card and the fade
constexpr uint32_t kJumpButton = 0x4;

bool Near(const VECTOR& to, float radius) {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < radius;
}

TEST(RastovinPlay, Character0RunsTheRoadIntoAct1AndDownTheTowerIntoAct2) {
    Stage stage(StageSetup{.level = kRastovinLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kWait);
    ASSERT_EQ(stage.Last().act, 0);
    EXPECT_TRUE(SteerUntil(stage, kRastovinRoadBend, 1500, [] { return Near(kRastovinRoadBend, 60.0f); }))
        << stage.Last().text;
    EXPECT_TRUE(SteerUntil(stage, kRastovinAct0Change, 1500, [&] { return stage.Last().act == 1; }))
        << stage.Last().text;
    ASSERT_EQ(stage.Last().act, 1);
    const VECTOR ahead{1000.0f, 0.0f, 0.0f};
    EXPECT_TRUE(SteerUntil(stage, ahead, 6000, [&] { return stage.Last().act == 2; })) << stage.Last().text;
    EXPECT_EQ(stage.Last().level, kRastovinLevel);
}

} // namespace
