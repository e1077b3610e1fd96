// The camera in the running game: the test level's camera layout, played headless through the game's
// own mode machine, with player 1 walked along z (the player's history ring logged as its frame end does).
#include "collision/camera.h"
#include "content/testlevel.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int32_t kCamerastagePlayState = 15;
// The test level's level-4 push sphere (content/testlevel.cpp).
constexpr VECTOR kPushCentre{7.0f, 8.0f, 520.0f};
constexpr float kPushRadius = 9.0f;

TEST(CameraStage, TheCameraFollowsPlayer1ThroughTheTestLevelsAreas) {
    stageharness::Stage stage(
        stageharness::StageSetup{.level = kTestLevel, .act = 0, .character = 0, .pads = ""});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < 300 && (stage.Last().state != kCamerastagePlayState || CameraGetFrameCount() < 3);
         ++i)
        stage.Step(1);
    ASSERT_EQ(stage.Last().state, kCamerastagePlayState);
    ASSERT_NE(CameraTaskWork, nullptr);
    ASSERT_NE(GetCurrentViewCamera(), nullptr);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    SetCameraOptionFlag(0);

    TaskWork* player = PlayerTaskWorks[0];
    std::vector<int32_t> rows{CameraGetModeIndex()};
    for (int step = 1; step <= 400; ++step) {
        player->position.z += 2.0f;
        RecordPlayerHistory(0);
        stage.Step(1);
        const VECTOR& c = CameraTaskWork->position;
        const float d = CameraDistance(c, player->position);
        ASSERT_GE(d, 20.0f) << "step " << step;
        ASSERT_LE(d, 90.0f) << "step " << step;
        if (step > 30) {
            ASSERT_LT(c.z, player->position.z) << "step " << step;
        }
        ASSERT_GE(CameraDistance(c, kPushCentre), kPushRadius - 1e-3f) << "step " << step;
        const ViewCamera* view = GetCurrentViewCamera();
        ASSERT_FLOAT_EQ(view->position.z, c.z);
        if (CameraGetModeIndex() != rows.back()) rows.push_back(CameraGetModeIndex());
    }
    EXPECT_EQ(rows, (std::vector<int32_t>{4, 17, 4}));
    EXPECT_FLOAT_EQ(player->position.z, 800.0f);
}

} // namespace
