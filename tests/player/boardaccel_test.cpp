// The board and slide-course acceleration models on a Torvo player, through the calls his rows make.
#include "characters/players.h"
#include "collision/camera.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/boardaccel.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// SetUp builds a new player for each test by calling TorvoMain directly, and the tests then call
// the acceleration functions themselves, so no other per-frame code touches the speeds between the
// setup and the checks.
class BoardAccel : public ::testing::Test {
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
        AlternateFormFlag = 0;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        Task* torvo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        TorvoMain(torvo);
        work_ = torvo->work;
        motion_ = torvo->motionWork;
        player_ = PlayerWorks[0];
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use player_
        // without checking it again.
        ASSERT_NE(player_, nullptr);
        work_->flags |= kTaskWorkOnGround;
        work_->angle = {0, 0, 0};
        motion_->push = {0.0f, 0.0f, 0.0f};
        motion_->weight = 1.0f;
    }
    // Writes the published values directly, so they hold until the next SetUp. SetUp clears the
    // magnitude but not the angle, which is harmless to a test only while its stick is at rest.
    void Stick(float magnitude, int32_t angle) {
        PublishedPadMagnitude[0] = magnitude;
        PublishedPadAngle[0] = static_cast<uint16_t>(angle);
    }
    float Drive() const { return motion_->words[kMotionWordDrive].f; }

    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(BoardAccel, TheLeanGainFallsWithSpeedAndCarvingKeepsMoreWhenFaster) {
    const struct {
        // Both curves are flat outside their ranges and straight within them. At 6.9, midway
        // between 4.6 and 9.2, the keep is midway between 0.6 and 0.9. The same midpoint for the
        // gain would be 576, yet 575 is expected, so the exact integer result matters.
        float s;
        int32_t gain;
        float keep;
    } cases[] = {{0.0f, 640, 0.6f}, {4.6f, 640, 0.6f},   {6.9f, 575, 0.75f},
                 {9.2f, 512, 0.9f}, {17.25f, 288, 0.9f}, {30.0f, 288, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(BoardLeanGain(c.s), c.gain);
        EXPECT_NEAR(BoardCarveKeep(c.s), c.keep, 1e-6f);
    }
}

TEST_F(BoardAccel, CarvingTurnsSidewaysSpeedIntoForwardSpeed) {
    player_->localSpeed = {6.9f, 0.0f, 2.0f};
    PlayerAccelBoard(work_, motion_, player_, 5.98f);
    // Ground speed is about 7.184 and the keep at 6.9 is 0.75, so x becomes 5.175 + 1.796 = 6.971
    // while z shrinks from 2 to 1.5.
    const float g = std::sqrt(6.9f * 6.9f + 2.0f * 2.0f);
    EXPECT_NEAR(player_->localSpeed.x, 6.9f * 0.75f + g * 0.25f, 1e-4f);
    EXPECT_NEAR(player_->localSpeed.z, 1.5f, 1e-5f);
    EXPECT_EQ(Drive(), 0.0f); // no stick, no lean
}

TEST_F(BoardAccel, FullStickBrakingAtTwoLeansByFifteenHundredAndBrakesWithTheRunDrive) {
    player_->localSpeed = {2.0f, 0.0f, 0.0f};
    Stick(1.0f, 0x4000);
    PlayerAccelBoardBrake(work_, motion_, player_);
    EXPECT_FLOAT_EQ(Drive(), 1.5f);
    EXPECT_NEAR(player_->accel.x, -player_->params.runAccel, 1e-6f);
    // Faster than 2.76 the lean is a tenth of the stick.
    SetUp();
    // The repeated SetUp replaced the player and cleared the stick, so both have to be set again.
    player_->localSpeed = {4.0f, 0.0f, 0.0f};
    Stick(1.0f, 0x4000);
    PlayerAccelBoardBrake(work_, motion_, player_);
    EXPECT_FLOAT_EQ(Drive(), 0.1f);
}

TEST_F(BoardAccel, TheSlideCourseDrivesWithoutTheStickAndTurnsBackTowardItsDirection) {
    work_->angle.y = 0x0800;
    player_->localSpeed = {1.0f, 0.0f, 0.0f};
    PlayerAccelSlideCourse(work_, motion_, player_);
    EXPECT_FLOAT_EQ(Drive(), player_->params.runAccel);
    EXPECT_EQ(motion_->words[kMotionWordWantedHeading].i, 0);
    EXPECT_LT(work_->angle.y, 0x0800);
    // Above the top speed the drive drops to three tenths.
    player_->localSpeed.x = player_->params.runTopSpeed + 1.0f;
    PlayerAccelSlideCourse(work_, motion_, player_);
    EXPECT_FLOAT_EQ(Drive(), player_->params.runAccel * 0.3f);
}

TEST_F(BoardAccel, TheGroundModelsDoNothingWhileControlIsOff) {
    work_->flags |= kTaskWorkControlOff;
    player_->accel = {9.0f, 9.0f, 9.0f};
    // With control on, carving at this speed (about 3.16, keep 0.6) would cut z from 1 to 0.6, so
    // an unchanged z shows that the board model returned early.
    player_->localSpeed = {3.0f, 0.0f, 1.0f};
    PlayerAccelBoard(work_, motion_, player_, 5.98f);
    PlayerAccelBoardBrake(work_, motion_, player_);
    PlayerAccelSlideCourse(work_, motion_, player_);
    EXPECT_EQ(player_->accel.x, 9.0f);
    EXPECT_EQ(player_->localSpeed.z, 1.0f);
}

} // namespace
