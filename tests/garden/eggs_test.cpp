// Eggs: a quiet hatch, a gentle one after shaking, a broken one against a wall, and the rebirth egg's late
// collision.
#include "objectfixture.h"

#include "garden/eggs.h"
#include "garden/gardenmove.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"

#include <cstring>

namespace {

// Offsets into the gene bytes. Each trait takes two neighbouring bytes, one for each allele, so
// kindness is at +2 and +3 and this one at +4 and +5.
constexpr uint32_t kKindness = kGeneTraitAlleles + 2;
constexpr uint32_t kAgressive = kGeneTraitAlleles + 4;

class Eggs : public ObjectFixture {
  protected:
    // An egg on the floor with the given trait alleles (both of a pair alike).
    Task* Egg(uint8_t kindness, uint8_t agressive, int32_t kind = kEggKindPlain) {
        const VECTOR at{0.0f, 2.0f, 60.0f};
        Task* egg = al_createegg(nullptr, nullptr, 0, &at, kind);
        // ASSERT_NE returns without a value, so it cannot be used in a function that returns a
        // Task pointer.
        EXPECT_NE(egg, nullptr);
        uint8_t* g = PomiGenes(al_geteggrecord(egg));
        // With both alleles alike, the newborn's traits do not depend on which allele is passed
        // on, and the tests can expect exact numbers.
        g[kKindness] = g[kKindness + 1] = kindness;
        g[kAgressive] = g[kAgressive + 1] = agressive;
        return egg;
    }
    // Runs the egg until it is done (or the limit); returns the frames.
    static int UntilDone(Task* egg, int limit) {
        // A result equal to the limit can mean that the egg never finished, so callers that care
        // also check the range of the count.
        int frames = 0;
        while (egg->work->mode != kEggDone && frames < limit) {
            egg->exec(egg);
            ++frames;
        }
        return frames;
    }
    static void ExpectTraits(const Task* born, uint8_t kindness, uint8_t agressive) {
        ASSERT_NE(born, nullptr);
        const uint8_t* g = PomiGenes(al_getrecord(born));
        EXPECT_EQ(g[kKindness], kindness);
        EXPECT_EQ(g[kKindness + 1], kindness);
        EXPECT_EQ(g[kAgressive], agressive);
        EXPECT_EQ(g[kAgressive + 1], agressive);
    }
};

TEST_F(Eggs, LeftAloneAnEggHatchesAfterItsTimerWithoutAGeneChange) {
    Task* egg = Egg(2, 2);
    // The timer is a whole number of 60-frame units, from 100 (6000) to 189 (11340). The loop's
    // limit of 12000 leaves room for the longest timer and the settling.
    const int32_t timer = al_geteggwork(egg)->hatchTimer;
    EXPECT_GE(timer, 6000);
    EXPECT_LE(timer, 11340);
    EXPECT_EQ(timer % 60, 0);
    int frames = 0;
    while (egg->work->mode != kEggWobbling && frames < 12000) {
        egg->exec(egg);
        ++frames;
    }
    EXPECT_EQ(al_getobjectcount(1), 1);
    // Settling (a fall and 30 still frames), then the timer down past 0.
    EXPECT_GE(frames, timer + 30);
    EXPECT_LE(frames, timer + 120);
    // Counted from the start of the wobbling, not from the egg's creation: 294 to 395 frames in
    // all.
    frames = UntilDone(egg, 500);
    EXPECT_GE(frames, 200 + 94);
    EXPECT_LE(frames, 300 + 95);
    // Kind 1 counts the eggs and kind 0 the creatures, so the egg must be gone once its creature
    // is there.
    EXPECT_EQ(al_getobjectcount(1), 0);
    EXPECT_EQ(al_getobjectcount(0), 1);
    EXPECT_EQ(al_getobjectcount(9), 1) << "the shell lies as a hat";
    ExpectTraits(al_getobject(0, 0), 2, 2);
}

TEST_F(Eggs, ShakenEightTimesThenSetDownItHatchesGently) {
    MakePlayer({0.0f, 0.0f, 50.0f}, 0);
    Task* egg = Egg(4, 1);
    for (int i = 0; i < 60 && egg->work->mode != kEggResting; ++i)
        egg->exec(egg);
    ASSERT_EQ(egg->work->mode, kEggResting);
    // This flag stays set through all the shaking and is cleared for the put-down, so the egg is
    // treated as carried in between.
    egg->work->flags |= 0x1000;
    GardenMoveWork* m = al_getmovework(egg);
    for (int i = 0; i < 8; ++i) {
        // The acceleration alternates between 0.5 and 0, so every pass brings a change. Eight
        // passes of two frames each must use up all the shakes.
        m->accel = VECTOR{0.0f, (i % 2) == 0 ? 0.5f : 0.0f, 0.0f};
        egg->exec(egg);
        egg->exec(egg);
    }
    EXPECT_EQ(al_geteggwork(egg)->shakesLeft, 0);
    player_.mode = 22; // Torvo's put-down action
    egg->work->flags &= static_cast<uint16_t>(~0x1000u);
    egg->exec(egg);
    EXPECT_EQ(egg->work->mode, kEggRolling);
    int frames = 0;
    while (egg->work->mode != kEggWobbling && frames < 400) {
        egg->exec(egg);
        ++frames;
    }
    // 30 still frames and then a wait of 60 to 180, far less than the 6000 or more of an egg left
    // alone.
    EXPECT_GE(frames, 30 + 60);
    EXPECT_LE(frames, 30 + 180);
    UntilDone(egg, 500);
    // The second trait drops from 1 to 0 in both alleles, while kindness stays at 4.
    ExpectTraits(al_getobject(0, 0), 4, 0);
}

TEST_F(Eggs, ThrownAtAWallItBreaksTheOtherWay) {
    // The wall has to be added before Build, which makes the land the egg then moves on.
    realland::AddWall(20.0f);
    realland::Build();
    Task* egg = Egg(0, 4);
    for (int i = 0; i < 60 && egg->work->mode != kEggResting; ++i)
        egg->exec(egg);
    const VECTOR v{0.9f, 0.0f, 0.0f};
    al_setvelocity(egg, &v);
    egg->work->mode = kEggRolling;
    egg->work->subMode = 0;
    int frames = 0;
    while (egg->work->mode == kEggRolling && frames < 100) {
        // The velocity is set again before every frame so that the egg does not slow down before
        // it meets the wall.
        al_setvelocity(egg, &v);
        egg->exec(egg);
        ++frames;
    }
    EXPECT_EQ(egg->work->mode, kEggBroken);
    // Breaking only changes the mode; the creature is looked for after one more frame.
    egg->exec(egg);
    ExpectTraits(al_getobject(0, 0), 0, 4);
}

TEST_F(Eggs, ARebirthEggCollidesOnlyAfter1835Frames) {
    Task* egg = Egg(2, 2, kEggKindRebirth);
    EXPECT_EQ(al_geteggwork(egg)->collisionDelay, 1835);
    // The delay drops by one a frame, so 1834 runs leave 1 and the next one reaches 0. A small
    // egg, made last, starts with no delay at all.
    for (int i = 0; i < 1834; ++i)
        egg->exec(egg);
    EXPECT_EQ(al_geteggwork(egg)->collisionDelay, 1);
    egg->exec(egg);
    EXPECT_EQ(al_geteggwork(egg)->collisionDelay, 0);
    EXPECT_EQ(al_geteggwork(Egg(2, 2, kEggKindSmall))->collisionDelay, 0);
}

} // namespace
