// Blast explosions: the blast sequence always, the debris only while the shared pool of 40 exists.
#include "objects/blast.h"

#include "gameheap.h"
#include "lib3d/particles.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Blast starts each test with a fresh heap and task pool and no debris pool; a test that wants
// debris calls SetUpBlastEffects itself.
class Blast : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
    }
    void TearDown() override { ReleaseBlastEffects(); }
};

// Gives -1 when there is no pool, so a missing pool is not mistaken for an empty one.
int32_t Debris() {
    Task* pool = GetBlastDebrisPool();
    return pool != nullptr ? GetSpriteSeqPool(pool)->used : -1;
}

TEST_F(Blast, WithoutThePoolAnExplosionShowsOnlyItsBlast) {
    const VECTOR at{1.0f, 2.0f, 3.0f};
    EXPECT_NE(CreateBlastExplosion(&at, 1.0f), nullptr);
    // The explosion must not make the pool on its own.
    EXPECT_EQ(GetBlastDebrisPool(), nullptr);
}

TEST_F(Blast, TwoSetUpsMakeOnePoolOfFortyThatTwoExplosionsFill) {
    SetUpBlastEffects();
    Task* pool = GetBlastDebrisPool();
    ASSERT_NE(pool, nullptr);
    // A second set-up has to keep the existing pool instead of replacing it.
    SetUpBlastEffects();
    EXPECT_EQ(GetBlastDebrisPool(), pool);
    EXPECT_EQ(GetSpriteSeqPool(pool)->capacity, kBlastDebrisCapacity);
    const VECTOR at{0.0f, 0.0f, 0.0f};
    CreateBlastExplosion(&at, 1.0f);
    EXPECT_EQ(Debris(), kBlastDebrisPerExplosion);
    CreateBlastExplosion(&at, 1.0f);
    // The third explosion finds the pool full; the count must stay at the capacity.
    CreateBlastExplosion(&at, 1.0f);
    EXPECT_EQ(Debris(), kBlastDebrisCapacity) << "a full pool silently takes fewer";
}

TEST_F(Blast, ThePoolIsForgottenWithTheTaskPool) {
    SetUpBlastEffects();
    ASSERT_NE(GetBlastDebrisPool(), nullptr);
    // Resets heap and tasks without releasing the effects, so a remembered pool pointer would now
    // be stale.
    GameHeapInit();
    TaskPoolInit();
    EXPECT_EQ(GetBlastDebrisPool(), nullptr);
    SetUpBlastEffects();
    EXPECT_NE(GetBlastDebrisPool(), nullptr) << "a stage start after a reset makes a new pool";
}

} // namespace
