// Torvo's after-image trail: one image a frame, each shown five times with a falling alpha.
#include "characters/players.h"
#include "collision/camera.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/torvosupport.h"
#include "task.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Task levels the test searches: the trail's own task is looked for in level 3, the images it
// spawns in level 4.
constexpr int32_t kTrailLevel = 3, kImageLevel = 4;

class TorvoAfterImages : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        Task* torvo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        // No scheduler runs here, so the task is stepped by hand; player 0's work must exist once
        // this first call returns.
        TorvoMain(torvo);
        ASSERT_NE(PlayerWorks[0], nullptr);
    }
};

TEST_F(TorvoAfterImages, AnImageShowsFiveTimesFromHalfAlphaDownToATenth) {
    ASSERT_EQ(StartAfterImageTrail(1), 1);
    Task* trail = FirstTaskOfLevel(kTrailLevel);
    // Level 3 may hold other tasks, so the trail is picked out by its userWord of 1.
    while (trail != nullptr && trail->work->userWord != 1)
        trail = trail->next;
    ASSERT_NE(trail, nullptr);
    trail->exec(trail);
    Task* image = FirstTaskOfLevel(kImageLevel);
    ASSERT_NE(image, nullptr);
    std::vector<float> alphas;
    // The cap of 10 ends the loop if an image never frees itself; the size check then fails
    // instead of hanging.
    while (image->exec != FreeTask && image->exec != nullptr && alphas.size() < 10) {
        // Read before exec, so the creation value counts as the first: 0.5, 0.4, 0.3, 0.2, 0.1.
        alphas.push_back(image->work->scale.x);
        image->exec(image);
    }
    ASSERT_EQ(alphas.size(), 5u);
    for (size_t i = 0; i < alphas.size(); ++i)
        EXPECT_NEAR(alphas[i], 0.5f - 0.1f * static_cast<float>(i), 1e-6f);
}

} // namespace
