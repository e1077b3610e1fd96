// Dash panels and dash rings: the panel's defaults and boost rules, the ring's carry distance and the
// frames it moves a caught player.
#include "objectfixture.h"
#include "objects/dash.h"
#include "player/player.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Dash steps players against a panel or a ring and infers what happened from the player's own
// state: noInputTimer for a boost, the position for a carry. Boosts and CarryFor hold the two ways
// of counting, and the tests compare their results with tables of parameters.
class Dash : public ObjectTest {
  protected:
    // Steps with player n kept on the panel; how many boosts it gave.
    static int32_t Boosts(Task* panel, TaskWork* p, int32_t steps, bool grounded = true) {
        int32_t boosts = 0;
        for (int32_t i = 0; i < steps; ++i) {
            // The player is put back before every step, since a boost would otherwise carry it off
            // the panel.
            p->position = panel->work->position;
            p->flags = grounded ? kTaskWorkOnGround : 0;
            // Cleared before the step, so a non-zero timer afterwards can only come from a boost
            // in that step.
            PlayerWorks[PlayerNumberOf(p)]->noInputTimer = 0;
            Step();
            if (PlayerWorks[PlayerNumberOf(p)]->noInputTimer != 0) ++boosts;
        }
        return boosts;
    }
};

TEST_F(Dash, PanelDefaultsAndTheDisableTimeRoundedUp) {
    struct Case {
        VECTOR params;
        float speed;
        int16_t frames;
    };
    // Zero and negative parameters both fall back to speed 14 and 60 frames. Given values are used
    // as they are, except that a time of 30.2 is rounded up to 31.
    const Case cases[] = {{{0, 0, 0}, 14.0f, 60}, {{-2, -5, 0}, 14.0f, 60}, {{8, 30.2f, 0}, 8.0f, 31}};
    for (const Case& c : cases) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {0, 0, 0});
        Task* panel = Spawn(ObjectDashPanel, {0, 0, 0}, c.params, {0, 0x4000, 0});
        // The boost has to fall in the third and last step: a further step would clear the timer
        // that is read next.
        ASSERT_EQ(Boosts(panel, p, 3), 1);
        EXPECT_EQ(PlayerWorks[0]->noInputTimer, c.frames);
        EXPECT_EQ(PlayerWorks[0]->localSpeed.x, c.speed);
        EXPECT_EQ(p->angle.x, 0);
        EXPECT_TRUE(SoundQueued(738));
        TearDown();
    }
}

TEST_F(Dash, OnePlayerIsNotBoostedAgainWithinTheDisableTimeTheOtherIs) {
    TaskWork* p0 = MakePlayer(0, 0, {0, 0, 0});
    TaskWork* p1 = MakePlayer(1, 0, {200, 0, 0});
    Task* panel = Spawn(ObjectDashPanel, {0, 0, 0}, {0, 10, 0});
    // Eight steps stay inside the 10 frames set by the panel's second parameter, so a second boost
    // would be an error.
    EXPECT_EQ(Boosts(panel, p0, 8), 1);
    // Moved clear of the panel, so that the next steps concern player 1 alone.
    p0->position = {150, 0, 150};
    EXPECT_EQ(Boosts(panel, p1, 2), 1);
    p1->position = {200, 0, 0};
    EXPECT_EQ(Boosts(panel, p0, 2), 1) << "another player was boosted last";
    // Twelve steps outlast the 10 frames counted from the boost just given, but leave no room for
    // two more.
    EXPECT_EQ(Boosts(panel, p0, 12), 1) << "once more when the 10 frames are over";
    p0->position = {150, 0, 150};
    // With nobody on the panel for 20 frames any wait has run out, so being airborne is the only
    // reason left for no boost.
    Step(20);
    EXPECT_EQ(Boosts(panel, p1, 3, false), 0) << "airborne players are not boosted";
}

// The frames a ring of this carry distance moves the caught player and where it lets go.
struct Carry {
    int32_t frames;
    VECTOR released;
};
// Lets the ring set itself up while the player is away, then puts the player in it for the
// catching step, which is not counted. After that it counts frames until one leaves the position
// exactly unchanged, or 100 have passed.
Carry CarryFor(Task* ring, TaskWork* p) {
    Carry c{0, {0, 0, 0}};
    ObjectTest::Step(); // set-up
    p->position = ring->work->position;
    ObjectTest::Step(); // caught
    for (int32_t i = 0; i < 100; ++i) {
        const VECTOR before = p->position;
        ObjectTest::Step();
        if (p->position.x == before.x && p->position.y == before.y && p->position.z == before.z) break;
        ++c.frames;
    }
    c.released = p->position;
    return c;
}

TEST_F(Dash, RingCarryDistances) {
    struct Case {
        VECTOR target; // relative to the ring; zero: none
        int32_t frames;
        float along;
    };
    // A target 100 away gives 19 frames and about 80 of travel, one 2000 away stops at 1500, and
    // one 50 away gives no carry at all. Without a target the ring carries the player about 396.
    const Case cases[] = {{{0, 0, 0}, 29, 396.0f},
                          {{0, 0, 100}, 19, 80.0f},
                          {{0, 0, 2000}, 31, 1500.0f},
                          {{0, 0, 50}, 0, 0.0f}};
    for (const Case& c : cases) {
        SetUp();
        TaskWork* p = MakePlayer(0, 0, {500, 0, 500});
        const VECTOR at{0, 50, 0};
        const bool targeted = c.target.z != 0.0f;
        // The ring takes its target as a world position, so the relative distance is added to the
        // ring's own place; a zero vector means no target.
        Task* ring =
            Spawn(ObjectDashRing, at, targeted ? VECTOR{at.x, at.y, at.z + c.target.z} : VECTOR{0, 0, 0},
                  {0, 0, 0}, kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4);
        const Carry carry = CarryFor(ring, p);
        EXPECT_EQ(carry.frames, c.frames) << c.target.z;
        const float moved = std::sqrt((carry.released.x - at.x) * (carry.released.x - at.x) +
                                      (carry.released.z - at.z) * (carry.released.z - at.z));
        // Allows 2 percent plus 1: about 8.9 for the 396 carry, and still 1 where no movement is
        // expected.
        EXPECT_NEAR(moved, c.along, c.along * 0.02f + 1.0f) << c.target.z;
        if (targeted && c.frames > 0) {
            EXPECT_GT(carry.released.z, at.z) << "towards the target";
        }
        TearDown();
    }
}

TEST_F(Dash, EachCatcherTakesItsOwnPlayer) {
    // Both players start inside the ring, so both have to be caught at the same time; a z that is
    // no longer 0 shows that each was moved.
    TaskWork* p0 = MakePlayer(0, 0, {0, 50, 0});
    TaskWork* p1 = MakePlayer(1, 0, {0, 50, 0});
    Spawn(ObjectDashRing, {0, 50, 0}, {0, 0, 0}, {0, 0, 0},
          kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4);
    Step(4);
    EXPECT_NE(p0->position.z, 0.0f);
    EXPECT_NE(p1->position.z, 0.0f);
    EXPECT_NEAR(p0->position.z, p1->position.z, 1.0f) << "both carried alike (their bodies push apart)";
}

} // namespace
