// Level 1's jump ramp, rocking stone and stamper: the ramp's launch, control lock and rest, the stone's
// sinking and rising, and the stamper's cycle with its smoke.
#include "stages/jumpramp.h"

#include "../objects/objectfixture.h"
#include "collision/dynamicland.h"

#include <gtest/gtest.h>

namespace {

// The land pool and list are global, so they are emptied both before and after each test. A record
// left behind would change the count that GetDynamicLandCount gives and how many records the next
// test can take.
class Movers : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        // Both players start hundreds of units from the origin, where the ramp and the stone are
        // spawned, so nothing is touched until a test moves a player there.
        MakePlayer(0, 0, {0, 0, 300.0f});
        MakePlayer(1, 0, {0, 0, 340.0f});
    }
    void TearDown() override {
        // Tasks go first, so no task is left pointing at a land record when the pool is cleared.
        TaskKillAll();
        ClearDynamicLandPool();
        ClearDynamicLandList();
        ObjectTest::TearDown();
    }
};

TEST(RampLock, TheLockIsTheLeastWholeNumberNotBelowScaleY) {
    const struct {
        float scaleY;
        int32_t frames;
    } cases[] = {{2.3f, 3}, {2.0f, 2}, {0.0f, 0}, {0.5f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(RampLockFrames(c.scaleY), c.frames) << c.scaleY;
}

TEST_F(Movers, ARampTouchedByPlayerOneLaunchesItAndRestsElevenFramesAtLeast) {
    Task* ramp = Spawn(JumpRampExec, {0, 0, 0}, {6.0f, 2.3f, 0.0f});
    Step(2);
    ASSERT_EQ(ramp->work->mode, kMoverRunning);
    EXPECT_EQ(GetDynamicLandCount(), 1);
    PlayerTaskWorks[1]->position = {0.0f, 4.0f, 0.0f};
    int first = -1, second = -1;
    for (int frame = 0; frame < 60 && second < 0; ++frame) {
        // The mode is read before the step because the launch happens inside it: a frame that
        // begins in kRampLaunching is the one whose effects are checked afterwards.
        const uint8_t before = ramp->work->mode;
        Step();
        // The first launch fills first, the next one fills second and ends the loop. If either
        // never comes, its -1 fails the checks below.
        if (before == kRampLaunching) (first < 0 ? first : second) = frame;
        if (frame == first) {
            EXPECT_EQ(ramp->work->userByte, 1) << "the toucher, player 1";
            EXPECT_EQ(PlayerWorks[1]->noInputTimer, 3) << "2.3 frames locked as 3";
            EXPECT_FLOAT_EQ(PlayerWorks[1]->localSpeed.x, 6.0f);
            EXPECT_FLOAT_EQ(PlayerWorks[1]->localSpeed.y, 4.0f);
            EXPECT_TRUE(SoundQueued(738));
            EXPECT_EQ(PlayerWorks[0]->noInputTimer, 0) << "player 0 untouched";
        }
    }
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0) << "still touching, it launches again";
    EXPECT_GE(second - first, 11);
}

TEST_F(Movers, ARampWithoutALandRecordIsLeftOut) {
    // Takes records until none is left. The fixture's address serves only as a non-null model that
    // marks a record as taken; without it the same free record could be handed out again and the
    // loop would not end.
    for (OBJECT* n = AllocDynamicLand(); n != nullptr; n = AllocDynamicLand())
        n->model = reinterpret_cast<MODEL*>(this);
    Spawn(JumpRampExec, {0, 0, 0}, {6.0f, 2.0f, 0.0f});
    Step(3);
    EXPECT_EQ(CountTasksWithExec(JumpRampExec), 0);
    // Drops the false model pointers before anything else can use them as models.
    ClearDynamicLandPool();
}

TEST_F(Movers, TheStoneSinksUnderPlayerZeroAndRisesBackNoHigherThanHome) {
    constexpr uint16_t kStoneFlags = kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork4;
    Task* stone = Spawn(RockingStoneExec, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, kStoneFlags);
    Step();
    TaskWork* p = PlayerTaskWorks[0];
    p->position = {5.0f, 2.0f, 0.0f};
    p->flags |= kTaskWorkOnGround;
    float lowest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        // The stone bobs, so its height after 60 frames need not be its lowest; the minimum over
        // the run is what shows the sinking.
        lowest = std::min(lowest, stone->work->position.y);
    }
    EXPECT_LT(lowest, -5.0f) << "bobs down under the player";
    // The cast reads the angle as signed 16 bits, so a small tilt the other way, such as 0xFF00,
    // counts as -256 and not as 65280.
    EXPECT_LT(static_cast<int16_t>(stone->work->angle.z), 0) << "tilts toward the player";
    p->position = {0.0f, 0.0f, 300.0f};
    const float low = stone->work->position.y;
    Step();
    EXPECT_NEAR(stone->work->position.y, low + kStoneRise, 1e-5f);
    Step(200);
    EXPECT_EQ(stone->work->position.y, 0.0f) << "back home, never above";
    EXPECT_EQ(stone->work4->words[1].f, kStoneBob) << "the bob starts again at 15";
}

TEST_F(Movers, TheStamperWaitsFirstWithoutSmokeThenSmokesAtEveryBottomStop) {
    Task* st = Spawn(StamperExec, {0, 50.0f, 0}, {0, 0, 0});
    Step();
    // The stops come 345 frames apart (45 + 30 + 270). Three of them span 690 frames, and a fourth
    // would need 1035, more than the 1000 run here.
    int bottomStops = 0;
    for (int frame = 1; frame <= 1000; ++frame) {
        // Emptied every frame, so a queued sound 45 can only come from the step that follows.
        ResetSoundQueue();
        Step();
        if (frame <= kStamperWait) {
            EXPECT_FALSE(SoundQueued(45)) << frame;
            EXPECT_EQ(st->work->scale.y, 0.0f);
        }
        if (SoundQueued(45)) {
            ++bottomStops;
            EXPECT_NEAR(st->work->position.y, 50.0f - kStamperDrop, 0.1f) << "at the bottom, frame " << frame;
        }
        EXPECT_GE(st->work->position.y, 50.0f - kStamperDrop - 1e-3f);
        EXPECT_LE(st->work->position.y, 50.0f);
    }
    // A cycle: 45 frames down, 30 waiting, 270 up and resting.
    EXPECT_EQ(bottomStops, 3);
}

} // namespace
