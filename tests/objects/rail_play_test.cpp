// The rail camera of the test level's act 0, played headless: holding the stick forward, player 0 runs
// from the start along the rail's diagonal; the rail camera engages ahead of the player looking back,
// and the same stick then drives the player back the other way.
#include "collision/camerastate.h"
#include "content/testlevel.h"
#include "objects/railcamera.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kRailPlayRun = 400;
constexpr int kTurnFrames = 30;

// Progress along the rail's diagonal (-1, 0, -1) from the start.
float Along(const stageharness::TraceFrame& f) {
    return -(f.pos[0] + f.pos[2]);
}

TEST(RailPlay, TheRailCameraTurnsTheStickAroundOnTheDiagonal) {
    Stage stage(
        StageSetup{.level = kTestLevel, .act = 0, .pads = std::to_string(kRailPlayRun) + " 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    int engaged = -1;
    float before = 0.0f, at = 0.0f, speedZ = 0.0f;
    for (int i = 0; i < kRailPlayRun && engaged < 0; ++i) {
        before = Along(stage.Last());
        stage.Step(1);
        if (CameraIsPushed() != 0) {
            engaged = i;
            at = Along(stage.Last());
            speedZ = stage.Last().speed[2];
        }
    }
    ASSERT_GE(engaged, 0) << stage.Last().text;
    EXPECT_GT(GetRailCameraLiveTables(1), 0);
    EXPECT_GT(at, before) << "running out along the rail before it engages";
    EXPECT_GT(at, 20.0f);
    EXPECT_LT(speedZ, 0.0f) << "the diagonal runs toward -z";
    stage.Step(kTurnFrames);
    EXPECT_LT(Along(stage.Last()), at) << "the same stick drives the player back: " << stage.Last().text;
    EXPECT_GT(stage.Last().speed[2], 0.0f) << stage.Last().text;
}

} // namespace
