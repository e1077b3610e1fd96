// The stage-clear cameras in the running game: on the test level the clear path swings the camera round
// player 1 and holds it at its end; the clear offset stands the camera beside the player.
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "content/camerapaths.h"
#include "content/testlevel.h"
#include "objects/pathsample.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kPlayState = 15;

// The camera point of a path point in player 1's frame (turned by the player's heading).
VECTOR AroundPlayer(const TaskWork* player, VECTOR point) {
    CameraTurn(&point, "Y", 0x8000 - player->angle.y, 0, 0);
    return {player->position.x + point.x, player->position.y + point.y, player->position.z + point.z};
}

void EnterPlay(stageharness::Stage& stage) {
    for (int i = 0; i < 300 && (stage.Last().state != kPlayState || CameraGetFrameCount() < 3); ++i)
        stage.Step(1);
    ASSERT_EQ(stage.Last().state, kPlayState);
    ASSERT_NE(CameraTaskWork, nullptr);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    SetCameraOptionFlag(0);
}

TEST(CameraClear, TheClearPathMovesTheCameraRoundThePlayerAndHoldsAtItsEnd) {
    // Act 1 has no goal by the start: its clear would turn the player and start the path again.
    stageharness::Stage stage(
        stageharness::StageSetup{.level = kTestLevel, .act = 1, .character = 0, .pads = ""});
    ASSERT_TRUE(stage.Ready());
    EnterPlay(stage);
    const PathRecord* path = GetClearCameraPath(kTestLevel, 1);
    ASSERT_NE(path, nullptr);
    ASSERT_GT(path->count, 10);

    CameraStartClearPath();
    const TaskWork* player = PlayerTaskWorks[0];
    // One step a logic step: step n stands at the sum of the lengths of points 1 to n, so the camera
    // runs along the path's points in order (never more than a point's spacing from one) and holds where
    // the last step puts it.
    int32_t reached = 0;
    for (int frame = 1; frame < path->count + 10; ++frame) {
        stage.Step(1);
        ASSERT_TRUE(CameraIsPushed()) << "frame " << frame;
        int32_t nearest = 0;
        float best = 1e30f;
        for (int32_t i = 0; i < path->count; ++i) {
            const float d =
                CameraDistance(CameraTaskWork->position, AroundPlayer(player, path->points[i].position));
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        ASSERT_LT(best, path->points[0].length) << "frame " << frame;
        ASSERT_GE(nearest, reached) << "frame " << frame;
        reached = nearest;
    }
    EXPECT_GE(reached, path->count - 3);
    stage.Step(60);
    EXPECT_TRUE(CameraIsPushed());
    float last = 0.0f;
    ASSERT_EQ(GetPathDistanceToPoint(path, path->count - 1, &last), 1);
    PathSample atLast{};
    atLast.distance = last;
    ASSERT_EQ(GetPathPointAtDistance(path, &atLast), 1);
    const VECTOR end = AroundPlayer(player, atLast.position);
    EXPECT_LT(CameraDistance(CameraTaskWork->position, end), 0.5f);
    EXPECT_LT(CameraDistance(GetCurrentViewCamera()->position, end), 0.5f);
    CameraRestore();
}

TEST(CameraClear, TheClearOffsetStandsTheCameraBesideThePlayer) {
    stageharness::Stage stage(
        stageharness::StageSetup{.level = kTestLevel, .act = 0, .character = 0, .pads = ""});
    ASSERT_TRUE(stage.Ready());
    EnterPlay(stage);
    VECTOR offset{};
    ASSERT_TRUE(GetClearCameraOffset(kTestLevel, 0, &offset));
    const TaskWork* player = PlayerTaskWorks[0];
    const VECTOR want = AroundPlayer(player, offset);
    CameraSetClearOffset();
    stage.Step(2);
    EXPECT_TRUE(CameraIsPushed());
    EXPECT_LT(CameraDistance(CameraTaskWork->position, want), 0.01f);
    CameraRestore();
}

} // namespace
