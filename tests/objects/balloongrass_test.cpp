// The balloon's pick-up by character 5 only, the grass cut by character 2's attack and not by his
// walk, and the grass drop table over many cuts.
#include "host/random.h"
#include "objectfixture.h"
#include "objects/balloon.h"
#include "objects/grass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// The subMode expected of a player the balloon has taken.
constexpr int32_t kActionCarried = 12;
constexpr uint16_t kAttacking = 0x0400;

// BalloonGrass places a player by a balloon or a patch of grass, runs a few frames and reads the
// object's mode, the player's state and the queued sounds. The loops call SetUp and TearDown
// themselves on top of the calls gtest makes around the test, so both have to bear being run twice
// in a row.
class BalloonGrass : public ObjectTest {};

TEST_F(BalloonGrass, OnlyCharacterFiveUnderTheBasketTakesTheBalloon) {
    for (int32_t character : {0, 2, 5}) {
        SetUp();
        TaskWork* p = MakePlayer(0, character, {0.0f, -22.0f, 0.0f}); // h is within 4 of 0
        Task* balloon = Spawn(ObjectBalloon, {0.0f, 0.0f, 0.0f});
        StartTimer();
        Step(3);
        const bool taken = character == 5;
        EXPECT_EQ(balloon->work->mode >= 2, taken) << character;
        EXPECT_EQ(p->subMode == kActionCarried, taken) << character;
        // Reads the clock on either side of a single tick. Equal frame counts mean it stands
        // still, which must be so for character 5 and not for 0 and 2.
        int32_t m0, s0, f0, m1, s1, f1;
        GetTimeFull(&m0, &s0, &f0);
        TickStageClock();
        GetTimeFull(&m1, &s1, &f1);
        EXPECT_EQ(f1 == f0, taken) << "the clock stops for the pick-up";
        TearDown();
    }
}

TEST_F(BalloonGrass, TheBalloonDipsThenCarriesHerUp) {
    MakePlayer(0, 5, {0.0f, -22.0f, 0.0f});
    Task* balloon = Spawn(ObjectBalloon, {0.0f, 0.0f, 0.0f});
    Step(2);
    ASSERT_EQ(balloon->work->mode, 2);
    // Keeps the lowest height seen in the 20 frames. A dip of 8 from -24 reaches -32, so the bound
    // of -30 leaves 2 to spare.
    float low = 0.0f;
    for (int32_t i = 0; i < 20; ++i) {
        Step();
        low = std::fmin(low, PlayerTaskWorks[0]->position.y);
    }
    EXPECT_EQ(balloon->work->mode, 3);
    EXPECT_LT(low, -24.0f - 6.0f) << "dips about 8 before rising";
    Step(200);
    EXPECT_GT(PlayerTaskWorks[0]->position.y, 0.0f);
}

TEST_F(BalloonGrass, KipoCutsTheGrassWithHisAttackButNotByWalkingIntoIt) {
    for (bool attacking : {false, true}) {
        SetUp();
        TaskWork* p = MakePlayer(0, 2, {200.0f, 0.0f, 0.0f});
        GetCollisionShape(p, 0)->damage = 0xE3; // his body hurts what it touches either way
        Task* grass = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, ObjectGrass);
        // The grass runs its first frame while the player is still 200 away, so contact starts
        // only after the attack flag has been chosen.
        Step();
        if (attacking) p->flags |= kAttacking;
        p->position = {5.0f, -2.0f, 0.0f};
        Step(4);
        EXPECT_EQ(grass->work->mode == 2, attacking);
        EXPECT_EQ(SoundQueued(33), attacking);
        TearDown();
    }
}

TEST_F(BalloonGrass, AThousandCutsDropRingsAndBoxesByTheTable) {
    Task* grass = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, ObjectGrass);
    // A fixed seed gives the same cuts on every run, so the counts below cannot drift in and out
    // of their limits.
    host::srand(1);
    std::map<int32_t, int32_t> drops;
    for (int32_t i = 0; i < 1000; ++i)
        ++drops[DropGrassItem(grass)];
    // The expected counts add up to 1000. The limits are roughly three standard deviations: for
    // 150 one deviation is sqrt(1000 * 0.15 * 0.85), about 11.3, so 40 is some 3.5 of them. For
    // result 6 the limit of 6 around 5 even allows no drop at all.
    EXPECT_NEAR(drops[1], 150, 40);
    EXPECT_NEAR(drops[2], 50, 22);
    EXPECT_NEAR(drops[3], 30, 16);
    EXPECT_NEAR(drops[4], 15, 11);
    EXPECT_NEAR(drops[6], 5, 6);
    EXPECT_NEAR(drops[0], 750, 60);
}

} // namespace
