// The snowman: chasing and blowing, the freeze shots, the squash into the second form and the upper
// body's burst.
#include "enemies/snowman.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"
#include "player/playercontrol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives the snowman through its life: it notices the player, chases, blows freeze shots, is
// squashed by a first hit, goes on as a snowball and is destroyed by a second. The tests steer it
// from outside by placing player 0 relative to its heading and by setting the damage flag, then
// count frames until the mode, subMode or exec changes. Both forms run on the same task, so the
// change of form is seen as exec passing from SnowmanExec to SnowballExec.
constexpr VECTOR kAt = {30.0f, 0.0f, 100.0f};

class Snowman : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(0.0f);
        // 300 away along z while the snowman faces +x, so the player starts far off to its side.
        player_ = MakePlayer(0, 0, {kAt.x, 0.0f, kAt.z + 300.0f});
    }
    Task* Place() {
        Task* t = Spawn(SnowmanLoad, kAt); // facing +x
        Step();
        EXPECT_EQ(t->exec, SnowmanExec);
        return t;
    }
    // Player 0 `d` in front of the snowman.
    void InFront(const Task* t, float d) {
        // Angles count 65536 to a turn. Heading 0 puts the player at +x; heading 0x4000 gives h =
        // 1.5708, which puts it at -z, hence the minus on the sine below.
        const float h = static_cast<float>(t->work->angle.y) * 6.2831853f / 65536.0f;
        player_->position = {t->work->position.x + d * std::cos(h), t->work->position.y,
                             t->work->position.z - d * std::sin(h)};
    }
    // Into the blow: chased at 45, then 39 in front.
    void ToBlow(Task* t) {
        InFront(t, 45.0f);
        // The snowman moves and turns during the chase, so the player is put back at 45 before
        // each step to hold the distance.
        for (int i = 0; i < 60; ++i) {
            InFront(t, 45.0f);
            Step();
        }
        InFront(t, 39.0f);
        Step();
    }
    TaskWork* player_ = nullptr;
};

TEST_F(Snowman, APlayer45InFrontIsChasedAndAt39ItStopsToBlow) {
    Task* t = Place();
    InFront(t, 45.0f);
    Step();
    EXPECT_EQ(t->work->mode, kSnowmanHopMode) << "within 50 it hops up";
    for (int i = 0; i < 60; ++i) {
        InFront(t, 45.0f);
        Step();
    }
    EXPECT_EQ(t->work->mode, kSnowmanChaseMode) << "at 45 it chases";
    InFront(t, 39.0f);
    Step();
    EXPECT_EQ(t->work->mode, kSnowmanBlowMode) << "at 39 with the head on the player it blows";
}

TEST_F(Snowman, ItBlowsAFreezeShotEvery8FramesOver61FramesAndAShotFreezesThePlayer) {
    Task* t = Place();
    ToBlow(t);
    ASSERT_EQ(t->work->mode, kSnowmanBlowMode);
    // Once the blow has begun the player can be moved away, and the wait for subMode 4 still
    // succeeds.
    player_->position = {kAt.x, 0.0f, kAt.z + 300.0f};
    for (int i = 0; i < 100 && t->work->subMode != 4; ++i)
        Step();
    ASSERT_EQ(t->work->subMode, 4);
    int shots = 0, frames = 0;
    while (t->work->subMode == 4 && frames < 200) {
        const int before = CountTasksWithExec(FreezeShotExec);
        Step();
        ++frames;
        // A shot is counted when the number of live shots rises over a step. 61 frames hold seven
        // whole gaps of 8, 7 * 8 = 56, which makes eight shots.
        shots += CountTasksWithExec(FreezeShotExec) > before ? 1 : 0;
    }
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(shots, 8);
}

TEST_F(Snowman, AFreezeShotThatReachesThePlayerForcesItIntoTheFrozenAction) {
    Task* t = Place();
    ToBlow(t);
    player_->position = {kAt.x, 0.0f, kAt.z + 300.0f};
    for (int i = 0; i < 100 && t->work->subMode != 4; ++i)
        Step();
    ASSERT_EQ(t->work->subMode, 4);
    // Checked beforehand, so that the 38 found below can only come from the steps in between.
    EXPECT_NE(player_->subMode, 38);
    InFront(t, 10.0f);
    // The player's body centre, which its own frame keeps in its first shape.
    player_->collision->shapes[0].offset = {player_->position.x, player_->position.y + 4.0f,
                                            player_->position.z};
    Step(3);
    EXPECT_EQ(player_->subMode, 38) << "forced into the frozen action";
    EXPECT_TRUE(player_->flags & kTaskWorkRequestPending);
}

TEST_F(Snowman, TheFirstHitSquashes17FramesThenTheSecondFormStands58Higher) {
    Task* t = Place();
    const float y = t->work->position.y;
    t->work->flags |= CollisionWorkDamaged;
    Step();
    ASSERT_EQ(t->work->mode, kSnowmanSquashMode);
    // Starts at 1 because the step that entered the squash has already used its first frame; the
    // limit of 40 ends the loop if the mode never changes.
    int squash = 1;
    while (t->work->mode == kSnowmanSquashMode && squash < 40) {
        Step();
        ++squash;
    }
    EXPECT_EQ(squash, 17);
    EXPECT_EQ(t->work->mode, kSnowmanBreakMode);
    EXPECT_EQ(t->exec, SnowmanExec) << "the first hit never destroys it";
    // Break mode still belongs to SnowmanExec; the second form takes over one step later.
    Step();
    EXPECT_EQ(t->exec, SnowballExec);
    // The rise is 5.8 units, measured from the height saved before the hit.
    EXPECT_NEAR(t->work->position.y - y, 5.8f, 1e-4f);
    ASSERT_NE(t->child, nullptr) << "the upper body's burst waits";
}

TEST_F(Snowman, TheUpperBodyBursts30FramesAfterTippingBackAndASecondHitDestroysTheSnowball) {
    Task* t = Place();
    t->work->flags |= CollisionWorkDamaged;
    // Stops on the step that changes the form, so the frames counted below start with the
    // snowball's first.
    for (int i = 0; i < 40 && t->exec == SnowmanExec; ++i)
        Step();
    ASSERT_EQ(t->exec, SnowballExec);
    int tipped = -1, burst = -1;
    for (int i = 0; i < 300 && burst < 0; ++i) {
        Step();
        // The mask keeps the low 16 bits, so a tilt that has gone below zero or past a full turn
        // still compares as one angle.
        const int32_t tilt = GetEnemyWork(t)->words1[4].i & 0xFFFF;
        if (tipped < 0 && tilt == kSnowmanTippedBack) tipped = i;
        if (t->work->flags & SnowmanTopGone) burst = i;
    }
    ASSERT_GE(tipped, 0);
    // Both indices come from the same loop, so their difference is the exact number of frames
    // between tipping back and bursting.
    EXPECT_EQ(burst - tipped, 30);
    for (int i = 0; i < 300 && t->work->mode != kSnowballRollMode; ++i)
        Step();
    EXPECT_EQ(t->work->mode, kSnowballRollMode) << "it dropped, jumped and rolls";
    t->work->flags |= CollisionWorkDamaged;
    Step();
    EXPECT_EQ(t->work->mode, kSnowballSquashMode);
    Step(20);
    // Counted by exec and not read through t, whose task may have been freed during the 20 steps.
    EXPECT_EQ(CountTasksWithExec(SnowballExec), 0) << "the snowball is destroyed";
}

} // namespace
