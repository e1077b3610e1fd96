// The item effects as the player core starts them: invincibility's 1261 frames, the barriers replacing
// each other.
#include "objectfixture.h"
#include "objects/itemeffects.h"
#include "player/playercontrol.h"

#include <gtest/gtest.h>

namespace {

// Effects are started through the player core's Give functions and observed in two places: the
// item flags in PlayerWorks and the number of live tasks running each effect's function.
constexpr int32_t kSoundBarrier = 6;

class ItemEffects : public ObjectTest {};

TEST_F(ItemEffects, InvincibilityLasts1261FramesAndASecondItemDoesNotRenewIt) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    GivePlayerInvincibility(0);
    EXPECT_TRUE(PlayerWorks[0]->itemFlags & ItemInvincible);
    Step(600);
    GivePlayerInvincibility(0); // ignored while invincible
    EXPECT_EQ(CountTasksWithExec(InvincibilityExec), 1);
    // 600 + 661 = 1261 steps since the first item. Had the second item renewed the effect, the
    // flag would outlast the next step as well.
    Step(661);
    EXPECT_TRUE(PlayerWorks[0]->itemFlags & ItemInvincible) << "the effect's 1261 frames";
    Step();
    EXPECT_FALSE(PlayerWorks[0]->itemFlags & ItemInvincible) << "the frame after";
    Step();
    EXPECT_EQ(CountTasksWithExec(InvincibilityExec), 0);
}

TEST_F(ItemEffects, TheBarrierUnderTheThunderBarrierStopsTheSparksTheNextFrame) {
    MakePlayer(0, 0, {0.0f, 0.0f, 0.0f});
    GivePlayerShieldB(0);
    // Cleared after shield B is given, so giving it cannot supply the sound expected at the end.
    ResetSoundQueue();
    Step(60);
    EXPECT_EQ(CountTasksWithExec(ThunderBarrierExec), 1);
    GivePlayerShieldA(0);
    EXPECT_EQ(PlayerWorks[0]->itemFlags & (ItemShieldA | ItemShieldB), ItemShieldA);
    Step();
    EXPECT_EQ(CountTasksWithExec(ThunderBarrierExec), 0) << "ended on the next frame";
    EXPECT_EQ(CountTasksWithExec(BarrierExec), 1);
    EXPECT_TRUE(SoundQueued(kSoundBarrier));
}

} // namespace
