// The cart courses' launch panels: a dash panel placed without a speed launches at 10, a jump panel whose
// record counts more than one hit in a frame launches nobody, and the jump voice keeps 10 frames apart.
#include "../objects/objectfixture.h"
#include "minigames/cartcourseobjects.h"
#include "music.h"
#include "objects/cartride.h"
#include "player/playertables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CartPanels : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetCartRide();
        GetGameState().level = 35;
        player_ = MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        ResetCartRide();
        ObjectTest::TearDown();
    }
    // A panel touched by player 0 in this frame (hit count as given).
    static void Touch(Task* panel, TaskWork* player, uint16_t hits) {
        CollisionInfo* c = panel->work->collision;
        ASSERT_NE(c, nullptr);
        c->flags |= CollisionHitNow;
        c->hitCount = hits;
        c->hits[0] = CollisionHit{0, 0, 0, player};
    }
    TaskWork* player_ = nullptr;
};

TEST_F(CartPanels, ADashPanelPlacedWithoutASpeedLaunchesAt10) {
    Task* panel = Spawn(CartDashPanelExec, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0, 0, 0},
                        kTaskFlagTaskWork | kTaskFlagWork4);
    TaskExecAll();
    ASSERT_NE(panel->work->collision, nullptr);
    Touch(panel, player_, 1);
    TaskExecAll();
    const VECTOR& v = PlayerMotionWorks[0]->speed;
    EXPECT_NEAR(std::hypot(v.x, v.z), 10.0f, 1e-3f) << "the player takes the launch";
    FreeTask(panel);
}

TEST_F(CartPanels, AJumpPanelCountingTwoHitsLaunchesNobodyAndTheVoiceWaits) {
    Task* panel = Spawn(CartJumpPanelExec, {0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {0, 0, 0},
                        kTaskFlagTaskWork | kTaskFlagWork4);
    TaskExecAll();
    Touch(panel, player_, 2);
    TaskExecAll();
    EXPECT_EQ(PlayerMotionWorks[0]->speed.y, 0.0f) << "two hits in the frame: nobody is launched";
    LastJumpVoiceTime = GetPlayFrames() + 1000;
    Touch(panel, player_, 1);
    TaskExecAll();
    EXPECT_NEAR(PlayerMotionWorks[0]->speed.y, 0.7f * 5.0f, 1e-3f) << "the default jump rate";
    EXPECT_EQ(GetLastVoiceRequest(), 1839) << "character 0's jump voice";
    EXPECT_EQ(LastJumpVoiceTime, GetPlayFrames());
    PlayVoice(1);
    Touch(panel, player_, 1);
    TaskExecAll();
    EXPECT_EQ(GetLastVoiceRequest(), 1) << "no second voice within 10 frames";
    FreeTask(panel);
}

} // namespace
