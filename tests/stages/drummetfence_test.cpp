// Level 10's rubber fence: its modes, the pull while pressed, the throw with its limits and its aim at
// the next fence of the chain, the 20-slot list and the swing back to rest.
#include "stages/drummetfence.h"

#include "../objects/objectfixture.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "stages/levelstate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Spawns rubber fences in the bare object fixture, moves player 0 by hand through the band at x =
// 0 and reads the result from the fence's state and the player's speed and push. Only the last
// test runs a whole stage. The fences share one global list and count, which is why the fixture,
// and each loop that starts over, kills the tasks, resets the list and makes the player again, in
// that order. A spawned fence needs a Step before its count, list place or deflection is read.
constexpr float kDrummetfencePlayerY = 2.0f;

class Fence : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ResetRubberFences();
        Player();
    }
    // The tasks go before the reset: a fence takes itself off the count when it is freed, so
    // freeing one after the reset would disturb a count already cleared.
    void TearDown() override {
        TaskKillAll();
        ResetRubberFences();
        ObjectTest::TearDown();
    }
    // The player starts at z = 300, clear of the fences near the origin. The radius is fixed
    // because the expected numbers rest on it: with radius 4 the reach toward the band is 3.6.
    // Call it again after TaskKillAll, which removes the player too.
    void Player() {
        MakePlayer(0, 0, {0, kDrummetfencePlayerY, 300.0f});
        players_[0].params.radius = 4.0f;
        players_[0].params.gravity = 1.0f;
    }
    // The three values are the spawn parameters 1 to 3. A chain of 0 leaves the fence unnumbered,
    // so it counts but cannot be found by number.
    static Task* MakeFence(float reflect, float stretch = 0.0f, float chain = 0.0f, VECTOR at = {0, 0, 0}) {
        return Spawn(RubberFenceLoad, at, {reflect, stretch, chain});
    }
    // Player 0 runs into the band from -x at the speed, then stands a frame pressing on with that speed;
    // true when it was thrown (its speed turned back along -x or elsewhere).
    bool PressIn(float speed) {
        TaskWork* p = PlayerTaskWorks[0];
        // The place is written by hand each frame, so the speed only tells the fence how hard it
        // is hit. With a reach of 3.6 the player's front crosses the band's line between x = -4
        // and x = -3, and the later frames press it in further.
        for (float x = -6.0f; x <= 1.0f; x += 1.0f) {
            p->position = {x, kDrummetfencePlayerY, 0.0f};
            PlayerMotionWorks[0]->speed = {speed, 0.0f, 0.0f};
            Step();
        }
        // The speed is given again because the frames before may have changed it; the result is
        // read from what this last frame leaves.
        PlayerMotionWorks[0]->speed = {speed, 0.0f, 0.0f};
        Step();
        // This holds only for a positive speed: the player is sent along +x with z at 0, so a
        // negative x or any z must come from the fence.
        return PlayerMotionWorks[0]->speed.x < 0.0f || PlayerMotionWorks[0]->speed.z != 0.0f;
    }
};

TEST_F(Fence, TheModesComeFromParametersOneAndTwo) {
    const struct {
        float reflect, stretch;
        uint16_t modes;
    } cases[] = {
        {0, 0, RubberSpring | RubberStretchLinear},
        {1, 1, RubberSpring | RubberSteps45 | RubberStretchString},
        {2, 2, RubberNoThrow},
        {5.7f, 4, RubberNoThrow | RubberStretchString},
        {-1, 1, RubberStretchString},
    };
    // The modes are decoded straight after the spawn, with no Step. Parameters 5.7 and 4 give the
    // same bits as 2 and 1, which fits dropping the fraction and wrapping by three; -1 sets no
    // reflect bit at all, leaving just the stretch bit.
    for (const auto& c : cases) {
        Task* t = MakeFence(c.reflect, c.stretch);
        EXPECT_EQ(DecodeRubberModes(t), c.modes) << c.reflect << " " << c.stretch;
        FreeTask(t);
    }
}

TEST_F(Fence, APressedBandFollowsThePlayerAndPullsItBack) {
    // Parameter 2 means no throw, so the band stays pressed and its pull can be measured.
    Task* fence = MakeFence(2.0f);
    Step();
    TaskWork* p = PlayerTaskWorks[0];
    for (float x = -6.0f; x <= 0.0f; x += 1.0f) {
        p->position = {x, kDrummetfencePlayerY, 1.0f};
        PlayerMotionWorks[0]->speed = {1.0f, 0.0f, 0.0f};
        Step();
    }
    const RubberFenceState s = GetRubberFenceState(fence);
    EXPECT_EQ(s.sinceContact, 1);
    EXPECT_FLOAT_EQ(s.deflection, 3.6f) << "the player's x plus its reach";
    EXPECT_FLOAT_EQ(s.side, 1.0f);
    // The stretch is the length of the two slanted halves less the 13.5 at rest. The player stands
    // at z = 1, so the halves span 5.75 and 7.75: 6.784 + 8.545 - 13.5 = 1.829, and the push is
    // 0.02 of that, about 0.0366.
    const float stretch =
        std::sqrt(3.6f * 3.6f + 5.75f * 5.75f) + std::sqrt(3.6f * 3.6f + 7.75f * 7.75f) - 13.5f;
    const VECTOR& push = PlayerMotionWorks[0]->push;
    EXPECT_NEAR(std::sqrt(push.x * push.x + push.z * push.z), 0.02f * stretch, 1e-5f);
    EXPECT_LT(push.x, 0.0f) << "back toward -x, where it came from";
}

TEST_F(Fence, OnlyASpringFenceThrowsAPlayerFasterThanTheLeast) {
    const struct {
        float reflect, speed;
        bool thrown;
        float throwSpeed;
    } cases[] = {
        {0.0f, 1.0f, true, 2.6f},  {0.0f, 10.0f, true, kRubberThrowMax},
        {0.0f, 0.2f, false, 0.0f}, {0.0f, 0.1f, false, 0.0f},
        {2.0f, 3.0f, false, 0.0f}, {1.0f, 1.0f, true, 2.6f},
    };
    // Speed 0.2 is still too slow to be thrown, 1 comes back as 2.6, and 10 is cut to
    // kRubberThrowMax. The fence that throws in 45 degree steps gives the same straight throw
    // here, since straight back is itself one of the steps.
    for (const auto& c : cases) {
        TaskKillAll();
        ResetRubberFences();
        Player();
        MakeFence(c.reflect);
        Step();
        EXPECT_EQ(PressIn(c.speed), c.thrown) << c.reflect << " " << c.speed;
        if (!c.thrown) continue;
        const VECTOR& v = PlayerMotionWorks[0]->speed;
        EXPECT_NEAR(v.x, -c.throwSpeed, 1e-4f) << "back out the way it came";
        EXPECT_NEAR(v.z, 0.0f, 1e-4f);
        EXPECT_EQ(PlayerTaskWorks[0]->subMode, PREQ_BOUNCE);
    }
}

TEST_F(Fence, AThrowTurnsTowardTheNextFenceOnlyWithinItsConeAndOnlyAListedOne) {
    const struct {
        VECTOR next;
        int fillers; // numbered fences listed before the pair
        bool aimed;
    } cases[] = {
        {{-100.0f, 0.0f, 30.0f}, 0, true},
        {{0.0f, 0.0f, 150.0f}, 0, false},    // about 90 degrees off the throw
        {{-100.0f, 0.0f, 30.0f}, 18, true},  // the next fence is the 20th listed
        {{-100.0f, 0.0f, 30.0f}, 19, false}, // the 21st is left out of the list
    };
    for (const auto& c : cases) {
        TaskKillAll();
        ResetRubberFences();
        Player();
        // The fillers are spawned and stepped first, so they take the earlier list places. With 18
        // of them the pair is 19th and 20th; with 19 the second of the pair would be 21st. They
        // stand far off in x and z so that the player never touches them.
        for (int i = 0; i < c.fillers; ++i)
            MakeFence(0.0f, 0.0f, 100.0f + float(i), {150.0f + 5.0f * float(i), 0.0f, 250.0f});
        Step();
        MakeFence(0.0f, 0.0f, 1.0f);
        Step();
        Task* next = MakeFence(0.0f, 0.0f, 2.0f, c.next);
        Step();
        // Being listed and being aimed at are separate: in the second case the next fence is found
        // by its number, yet it lies outside the cone.
        EXPECT_EQ(FindRubberFence(2) == next, c.aimed || c.fillers == 0);
        ASSERT_TRUE(PressIn(1.0f));
        const VECTOR& v = PlayerMotionWorks[0]->speed;
        const float len = std::sqrt(v.x * v.x + v.z * v.z);
        EXPECT_NEAR(len, 2.6f, 1e-3f);
        const VECTOR& p = PlayerTaskWorks[0]->position;
        // The aim is measured from where the player stands, not from the fence. From (1, 0) the
        // first case gives dx = -101 and dz = 30, a length of 105.4, so the throw of 2.6 splits
        // into about -2.49 along x and 0.74 along z.
        const float dx = c.next.x - p.x, dz = c.next.z - p.z, d = std::sqrt(dx * dx + dz * dz);
        if (c.aimed) {
            EXPECT_NEAR(v.x / len, dx / d, 1e-3f) << c.fillers;
            EXPECT_NEAR(v.z / len, dz / d, 1e-3f) << c.fillers;
        } else {
            EXPECT_NEAR(v.x, -2.6f, 1e-3f) << c.fillers;
        }
    }
}

TEST_F(Fence, LeftAloneTheBandSwingsBackToRest) {
    Task* fence = MakeFence(2.0f);
    Step();
    TaskWork* p = PlayerTaskWorks[0];
    for (float x = -6.0f; x <= 1.0f; x += 1.0f) {
        p->position = {x, kDrummetfencePlayerY, 2.0f};
        PlayerMotionWorks[0]->speed = {1.0f, 0.0f, 0.0f};
        Step();
    }
    // The last press at x = 1 plus the reach of 3.6 should leave about 4.6.
    EXPECT_GT(GetRubberFenceState(fence).deflection, 4.0f);
    // Back out of the band the way it came, then away.
    p->position = {-20.0f, kDrummetfencePlayerY, 2.0f};
    Step();
    p->position = {0.0f, kDrummetfencePlayerY, 300.0f};
    bool crossed = false;
    for (int frames = 0; frames < 300; ++frames) {
        Step();
        // A band that merely crept back to rest would never go negative, so one negative reading
        // among the 300 frames proves the swing.
        crossed = crossed || GetRubberFenceState(fence).deflection < 0.0f;
    }
    const RubberFenceState s = GetRubberFenceState(fence);
    EXPECT_TRUE(crossed) << "it swings through";
    EXPECT_LT(std::fabs(s.deflection), 1e-3f);
    // The side is compared exactly: it must be cleared once the band rests, not just become small.
    EXPECT_EQ(s.side, 0.0f);
}

TEST_F(Fence, TheCountFollowsTheFencesAndAStageStartClearsIt) {
    Task* a = MakeFence(0.0f, 0.0f, 1.0f);
    Task* b = MakeFence(0.0f, 0.0f, 0.0f, {200, 0, 0});
    Step();
    EXPECT_EQ(GetRubberFenceCount(), 2);
    EXPECT_EQ(FindRubberFence(1), a);
    EXPECT_EQ(FindRubberFence(0), nullptr) << "an unnumbered fence is not listed";
    FreeTask(b);
    // No Step comes in between, so the count must drop as the fence is freed.
    EXPECT_EQ(GetRubberFenceCount(), 1);
    // A stage left with its fences alive and its pool cleared without their destructors.
    TaskPoolInit();
    // The pool was cleared without destructors, so the count still stands at 1 and the list still
    // points at a fence that is gone. The stage start has to clear both.
    ResetStageLevelWork(10);
    EXPECT_EQ(GetRubberFenceCount(), 0);
    EXPECT_EQ(FindRubberFence(1), nullptr);
    // Clearing the pool dropped the player as well, so a new one is made before TearDown.
    Player();
}

TEST(FenceBand, TheBandIsPressedInAndItsMiddleMovedAlong) {
    VECTOR rest[15], pressed[15], out[15];
    for (int i = 0; i < 15; ++i) {
        rest[i] = {0.27718f + 1.25f * float(i % 5), 2.6f + float(i / 5), 0.0f};
        pressed[i] = {rest[i].x, rest[i].y, i % 5 == 2 ? -3.0f : 0.0f};
    }
    // The band is three rows of five points, and only the middle column (points 2, 7 and 12) is
    // pressed. Those go from x = 2.77718 to 3.77718 and to z = 1.5, whatever the sign of the
    // pressed shape's -3; the other twelve must come out as they went in.
    BendRubberFenceBand(rest, pressed, 1.5f, 2.7f, out);
    for (int i = 0; i < 15; ++i) {
        EXPECT_FLOAT_EQ(out[i].z, i % 5 == 2 ? 1.5f : 0.0f) << i;
        EXPECT_FLOAT_EQ(out[i].x, rest[i].x + (i % 5 == 2 ? 1.0f : 0.0f)) << i;
    }
}

} // namespace

namespace {

TEST(FenceStage, Act1PlacesItsChainOfFences) {
    stageharness::Stage stage(stageharness::StageSetup{.level = 10, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    EXPECT_EQ(GetRubberFenceCount(), 4);
    const Task* first = FindRubberFence(1);
    const Task* second = FindRubberFence(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // These are the bits the modes test gets from parameters 0, 0 and 1, 1, so the placed chain
    // mixes both kinds of throwing fence.
    EXPECT_EQ(GetRubberFenceState(first).modes, RubberSpring | RubberStretchLinear);
    EXPECT_EQ(GetRubberFenceState(second).modes, RubberSpring | RubberSteps45 | RubberStretchString);
}

} // namespace
