// Level 7's gravity-panel room with stand-in players: holding the press switch down steps the arrangement
// once, pressing it while the panels slide changes nothing, a panel slides to its slot's offset over 59
// counts, and an active panel turns the gravity while player 0 stands at its face.
#include "collision/gravity.h"
#include "objectfixture.h"
#include "stages/teshvanpanels.h"

#include <gtest/gtest.h>

namespace {

class TeshvanPanelRoom : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        TeshvanPanels = {};
        player_ = MakePlayer(0, 0, {300.0f, 0.0f, 0.0f});
    }
    // One logic step of play (the play-frame count advances as the mode machine advances it).
    void Play(int32_t frames = 1) {
        for (int32_t i = 0; i < frames; ++i) {
            ++GetGameState().playTime;
            Step();
        }
    }
    TaskWork* player_ = nullptr;
};

TEST_F(TeshvanPanelRoom, HoldingTheSwitchStepsOnceAndPressingWhileSlidingDoesNothing) {
    Spawn(TeshvanPressSwitchLoad, {0.0f, 0.0f, 0.0f});
    Play();
    player_->position = {0.0f, 10.0f, 0.0f};
    Play(20);
    EXPECT_EQ(TeshvanPanels.arrangement, 1);
    EXPECT_EQ(TeshvanPanels.moving, 1);
    player_->position = {300.0f, 0.0f, 0.0f};
    Play(5);
    player_->position = {0.0f, 10.0f, 0.0f}; // pressed again while the panels slide
    Play(5);
    EXPECT_EQ(TeshvanPanels.arrangement, 1);
    player_->position = {300.0f, 0.0f, 0.0f};
    Play(60);
    EXPECT_EQ(TeshvanPanels.moving, 0);
    player_->position = {0.0f, 10.0f, 0.0f};
    Play();
    EXPECT_EQ(TeshvanPanels.arrangement, 2);
}

TEST_F(TeshvanPanelRoom, APanelSlidesToItsSlotsOffsetAndTurnsTheGravityAtItsFace) {
    // Slot 0 (bits 4-6 of the rotation x), active in arrangement 1 (bit 1).
    Task* panel = Spawn(TeshvanPanelLoad, {0.0f, 100.0f, 0.0f}, {0, 0, 0}, {0x02, 0, 0});
    Task* press = Spawn(TeshvanPressSwitchLoad, {200.0f, 0.0f, 0.0f});
    Play();
    EXPECT_FLOAT_EQ(panel->work->position.y, 100.0f);
    EXPECT_EQ(TeshvanPanelOffset(0, 1).up, 1);
    player_->position = {200.0f, 10.0f, 0.0f};
    Play();
    player_->position = {300.0f, 0.0f, 0.0f};
    Play(28);
    EXPECT_GT(panel->work->position.y, 110.0f);
    EXPECT_LT(panel->work->position.y, 140.0f);
    Play(40);
    EXPECT_EQ(TeshvanPanels.moving, 0);
    EXPECT_FLOAT_EQ(panel->work->position.y, 150.0f);
    // Player 0 at the panel's face (8 in front of it): the gravity turns toward the panel.
    player_->position = {0.0f, 150.0f, 8.0f};
    Play();
    EXPECT_NEAR(GravityVector.z, -1.0f, 1e-3f);
    // Away from it, the next counted frame puts the gravity straight down again.
    player_->position = {300.0f, 0.0f, 0.0f};
    Play();
    EXPECT_NEAR(GravityVector.y, -1.0f, 1e-3f);
    ResetGravity();
    (void)press;
}

} // namespace
