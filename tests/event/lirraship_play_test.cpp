// Lirra on the flying ship played headless: the ship's scene of her story starts her argument with Q408;
// played through, it lets her go where play resumes with the ship's let-go bit raised; skipped before he lets
// her go, it puts her there all the same and leaves the bit as it was. The robot and the bird go either way.
#include "event/event.h"
#include "gamestate.h"
#include "objects/storysequence.h"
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

constexpr int32_t kShip = 32;
constexpr int32_t kLirra = 5;
constexpr int kLirrashipSettle = 250;
constexpr int kLirrashipPlayLimit = 8000;
constexpr int32_t kShipFlagsByte = 35;
constexpr uint8_t kLetGoBit = 4;

void ShipScene(int skipAt) {
    StageSetup setup{.level = kShip, .act = 3, .character = kLirra, .mode = 5};
    // Start tapped ten times over 80 frames (a press on a frame the scene spends closing a subtitle
    // window is not seen).
    if (skipAt > 0) {
        setup.pads = std::to_string(kLirrashipSettle + skipAt) + " 0\n";
        for (int i = 0; i < 10; ++i)
            setup.pads += "4 8\n4 0\n";
    }
    Stage stage(setup);
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirrashipSettle);
    SetStoryMode();
    StartStory(kLirra);
    StoryRecord& r = *GetStoryProgress().current;
    r.step = 2;  // "MOGURA - COBBRITH", begun on the ship
    r.scene = 1; // its scene in the hall
    r.pendingDestination = -1;
    PrepareStoryScene();
    GetStoryProgress().eventFlags[kShipFlagsByte] = 0x10;
    int frames = 0;
    bool started = false;
    for (; frames < kLirrashipPlayLimit; ++frames) {
        stage.Step(1);
        if (EV_CheckSeen(0x065) != 0) started = true;
        if (started && EV_IsActive() == 0) break;
    }
    ASSERT_TRUE(started) << "the scene started the event";
    ASSERT_EQ(EV_IsActive(), 0) << "the event never ended";
    if (skipAt > 0) {
        EXPECT_LT(frames, skipAt + 120) << "the skip cut it short";
    } else {
        EXPECT_GT(frames, 4400) << "it ran its beats rather than stopping early";
    }
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR at = PlayerTaskWorks[0]->position;
    EXPECT_NEAR(at.x, 50.0f, 0.1f);
    EXPECT_NEAR(at.y, 5.0f, 1.0f);
    EXPECT_NEAR(at.z, 21.0f, 0.1f);
    const uint8_t bits = GetStoryProgress().eventFlags[kShipFlagsByte];
    EXPECT_EQ(bits & 0x10, 0x10) << "the byte's other bits are kept";
    EXPECT_EQ((bits & kLetGoBit) != 0, skipAt == 0) << "raised only once the scene got that far";
    stage.Step(2);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "Q408 is gone";
    ClearStoryMode();
}

TEST(LirraShipPlay, TheArgumentWithQ408PlaysThroughAndLetsHerGo) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        ShipScene(0);
        return !::testing::Test::HasFailure();
    }));
}

TEST(LirraShipPlay, SkippedBeforeSheIsLetGoItStillPutsHerWherePlayResumes) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        ShipScene(1500);
        return !::testing::Test::HasFailure();
    }));
}

} // namespace
