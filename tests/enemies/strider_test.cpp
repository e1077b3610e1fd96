// The water strider: the scale spring, keeping to the water, the search and the hit.
#include "enemies/strider.h"

#include "../objects/objectfixture.h"
#include "enemies/enemy.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Places water striders on a small pond above lower ground and checks that they stay there, notice
// the player and disappear after a hit. The fixture builds its own land in place of the usual flat
// floor, because the strider tells water from land by the surface below it. Tests overwrite mode,
// heading, speed or the player's position and read the result after a step; the scale spring is
// tested alone on a plain TaskWork.
class Strider : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        realland::Clear();
        realland::AddFloor(-30.0f);
        // The pond's surface lies 30 above the ground and reaches 50 from the centre on each side.
        realland::AddFloor(0.0f, 0x2, 50.0f, 0.0f, 0.0f); // a pond of 100 by 100
        realland::Build();
        MakePlayer(0, 0, {0.0f, 0.0f, 300.0f}); // in range, out of sight
    }
    Task* Place(VECTOR at) {
        Task* t = Spawn(LoadWaterStrider, at);
        Step();
        EXPECT_EQ(t->exec, WaterStriderExec);
        return t;
    }
};

TEST_F(Strider, TheScaleSpringWobblesBackToOne) {
    TaskWork w{};
    w.scale = {1.0f, 1.0f, 0.35f};
    UpdateScaleSpring(&w);
    // scale.z works as the spring's speed. It first loses 0.12 of the stretch, 0.35 - 0.042 =
    // 0.308, and is then added to y, giving 1.308; x mirrors y about 1, giving 0.692.
    EXPECT_NEAR(w.scale.z, 0.35f - 0.12f * 0.35f, 1e-6f);
    EXPECT_NEAR(w.scale.y, 1.0f + 0.308f, 1e-6f);
    EXPECT_NEAR(w.scale.x, 2.0f - w.scale.y, 1e-6f);
    for (int32_t i = 0; i < 200; ++i)
        UpdateScaleSpring(&w);
    EXPECT_NEAR(w.scale.y, 1.0f, 1e-3f);
}

TEST_F(Strider, OverLandItTurnsBackAndNeverLeavesTheWater) {
    Task* on = Place({0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(on->work->flags & 0x1000) << "on the water";
    Task* off = Place({150.0f, -30.0f, 0.0f});
    // Pointed away from the pond, so a negative speed after the step shows that it was turned
    // round.
    GetEnemyWork(off)->speed.x = 1.0f;
    Step();
    EXPECT_TRUE(off->work->flags & 0x1000) << "off the water: it heads home";
    EXPECT_LT(GetEnemyWork(off)->speed.x, 0.0f) << "its speed turned back";
    for (int32_t i = 0; i < 600; ++i) {
        Step();
        const VECTOR& p = on->work->position;
        // The pond ends at 50, so 60 leaves 10 for overshoot at the edge.
        ASSERT_LT(std::fabs(p.x), 60.0f);
        ASSERT_LT(std::fabs(p.z), 60.0f);
    }
}

TEST_F(Strider, APlayerNearIsSeenFromAnySideAndAFarOneNever) {
    Task* t = Place({0.0f, 0.0f, 0.0f});
    struct Case {
        VECTOR at;
        bool seen;
    };
    // The heading is 0 (facing +x): 25 behind is within the near range, 210 ahead beyond the search.
    for (const Case c : {Case{{-25.0f, 0.0f, 0.0f}, true}, Case{{210.0f, 0.0f, 0.0f}, false}}) {
        // Mode and heading are set again for each case, since the step of the case before may have
        // changed them.
        t->work->mode = kStriderWander;
        t->work->angle.y = 0;
        PlayerTaskWorks[0]->position = c.at;
        Step();
        EXPECT_EQ((t->work->flags & 0x0400) != 0, c.seen) << c.at.x;
    }
}

TEST_F(Strider, AHitWobblesForSixteenFramesThenItIsGone) {
    Task* t = Place({0.0f, 0.0f, 0.0f});
    TaskWork* p = PlayerTaskWorks[0];
    GetCollisionShape(p, 0)->damage = 0xE3;
    p->position = {0.0f, 2.0f, 0.0f};
    Step(2);
    ASSERT_EQ(t->work->mode, kStriderHit);
    EXPECT_FLOAT_EQ(t->work->scale.z, 0.35f);
    // The player is taken away at once so that the wobble counted below comes from a single hit.
    p->position = {0.0f, 0.0f, 100.0f};
    GetCollisionShape(p, 0)->damage = 0xE0;
    int32_t frames = 0;
    while (t->work->mode == kStriderHit && frames < 40) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 16);
    // The wobble's last frame only leaves the mode; the task goes one step later, so from here it
    // is counted and not read through t.
    Step();
    EXPECT_EQ(CountTasksWithExec(WaterStriderExec), 0) << "removed for the act";
}

} // namespace
