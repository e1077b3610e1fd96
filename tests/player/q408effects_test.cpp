// Character 6's stick delay, hover dust, drive angles, launch and last-seconds warning.
#include "Advertise/gamestatus.h"
#include "characters/players.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408effects.h"
#include "player/q408weapon.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Runs the character's real main function for one frame to get a complete player and weapon, then
// calls the single effect functions directly on them.
class Q408Effects : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Static, so the list stays alive after this function returns.
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        InitSpriteTaskPool(sprites_, kStageSpriteTasks);
        CreateStageSpritePools();
        GetGameState() = GameStateWords{};
        q408_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, Q408Main);
        // Slot 0 in the low byte and character 6 in the next give 0x600.
        q408_->work->value = 0u | 6u << 8;
        // This first run creates the player and its weapon, so PlayerWorks[0] can be read only
        // after it.
        q408_->exec(q408_);
        weapon_ = GetQ408Weapon(PlayerWorks[0]);
        ASSERT_NE(weapon_, nullptr);
    }
    // The current weapon is a global pointer into the game heap, which the next SetUp initializes
    // again, so it must not survive the test.
    void TearDown() override { SetCurrentQ408Weapon(nullptr); }

    // The newest live sprite of any pool, or null.
    static SpriteTask* NewestSprite() {
        // The walk returns the first task with an exec, pool by pool. It finds the wanted sprite
        // only if no other live one stands ahead of it, so call it soon after a fresh SetUp.
        for (SpritePool* p = GetFirstSpritePool(); p != nullptr; p = p->next)
            for (SpriteTask* t = p->tasks; t != nullptr; t = t->next)
                if (t->exec != nullptr) return t;
        return nullptr;
    }

    static inline SpriteTask sprites_[kStageSpriteTasks];
    Task* q408_ = nullptr;
    Q408WeaponWork* weapon_ = nullptr;
};

TEST_F(Q408Effects, WhileSweepingTheCharacterSteersByTheStickOfSevenFramesBefore) {
    // Eight frames without the delay fill the history; the ninth, delayed, hands over frame two's stick.
    for (int32_t frame = 1; frame <= 9; ++frame) {
        // Each value names its frame: 200 and 0.2 can only come from frame 2, seven before frame
        // 9.
        PublishedPadAngle[0] = static_cast<uint32_t>(frame * 100);
        PublishedPadMagnitude[0] = static_cast<float>(frame) / 10.0f;
        // The live stick is recorded on every call, but replaced only when the last argument is
        // true. Without the undelayed frames there would be nothing to hand over.
        DelayQ408StickInput(weapon_, 0, frame == 9);
        if (frame < 9) {
            EXPECT_EQ(PublishedPadAngle[0], static_cast<uint32_t>(frame * 100));
            RestoreQ408StickInput(weapon_, 0);
        }
    }
    EXPECT_EQ(PublishedPadAngle[0], 200u);
    EXPECT_FLOAT_EQ(PublishedPadMagnitude[0], 0.2f);
    // The delay keeps the live reading aside before overwriting it, so every call needs its
    // matching restore, or later readers would see the old stick.
    RestoreQ408StickInput(weapon_, 0);
    EXPECT_EQ(PublishedPadAngle[0], 900u) << "the rest of the frame sees the live stick";
    EXPECT_FLOAT_EQ(PublishedPadMagnitude[0], 0.9f);
}

// Both ends of the height range are excluded: at 0 and at 30 no dust appears. In between, the puff
// shrinks with height, from 1.0 at height 1 to 0.4 at height 25.
TEST_F(Q408Effects, HoverDustOnlyBetweenTheGroundAndThirtyAbove) {
    struct Case {
        float height;
        bool made;
        float scale;
    };
    for (const Case c :
         {Case{30.0f, false, 0}, Case{0.0f, false, 0}, Case{25.0f, true, 0.4f}, Case{1.0f, true, 1.0f}}) {
        SCOPED_TRACE(c.height);
        // Fresh pools for each case, so that neither the free count nor the sprite search meets a
        // puff of the case before.
        SetUp();
        q408_->work->position = {0.0f, c.height, 0.0f};
        const uint32_t before = GetFreeSpriteTaskCount();
        CreateQ408HoverDust(q408_->work, nullptr, nullptr, 0.0f);
        EXPECT_EQ(GetFreeSpriteTaskCount() < before, c.made);
        if (!c.made) continue;
        SpriteTask* puff = NewestSprite();
        ASSERT_NE(puff, nullptr);
        const auto* params = static_cast<const SpriteEffectParams*>(puff->owner[0].p);
        ASSERT_NE(params, nullptr);
        EXPECT_FLOAT_EQ(params->scale, c.scale);
        // The puff lies at 1.5 whether the character hovers at 25 or at 1, so its height does not
        // follow the character.
        EXPECT_FLOAT_EQ(puff->position.y, 1.5f);
    }
}

TEST_F(Q408Effects, TheLeanFollowsTheForwardSpeedWithinTwentyFiveDegrees) {
    PlayerWork* p = PlayerWorks[0];
    for (const float speed : {0.0f, 1.0f, 2.6f, 10.0f, -10.0f}) {
        p->localSpeed = {speed, 0.0f, 0.0f};
        UpdateQ408DriveAngles(q408_->work, p, weapon_);
        // Ten degrees of lean for each unit of speed, in units of 65536 to a turn. Speed 1.0 gives
        // 1820; speed 2.6 would give 4733 and is held at 4551, which is 25 degrees. The jump from
        // 10 to -10 is taken in a single call, so the lean is not smoothed.
        const int32_t expect = static_cast<int32_t>(speed * 10.0f * 65536.0f / 360.0f);
        EXPECT_EQ(weapon_->leanAngle, std::clamp(expect, -4551, 4551)) << speed;
    }
}

TEST_F(Q408Effects, ALaunchSetsActionFortyFiveAndTheLockQueryFollowsTheSweep) {
    ForceQ408LaunchState(0);
    EXPECT_EQ(q408_->work->mode, 45);
    ForceQ408LaunchState(5); // no such player: nothing
    EXPECT_EQ(IsQ408LockingOn(q408_), 0);
    // The state is written by hand because the query only looks at it. Sweeping and open both
    // count as locking on; closed does not.
    weapon_->lockState = LockSweeping;
    EXPECT_EQ(IsQ408LockingOn(q408_), 1);
    weapon_->lockState = LockOpen;
    EXPECT_EQ(IsQ408LockingOn(q408_), 1);
    weapon_->lockState = LockClosed;
    EXPECT_EQ(IsQ408LockingOn(q408_), 0);
}

// The warning goes round through its modes: 1 waits, 2 zooms in, 3 stays shown, 4 zooms out and
// leads back to 1.
TEST_F(Q408Effects, TheWarningShowsAtFiveSecondsAndGoesOnlyAboveFive) {
    Task* warning = q408_->child;
    ASSERT_NE(warning, nullptr) << "the character starts the warning";
    EXPECT_EQ(warning->exec, Q408LastSecondsExec);
    warning->work->mode = 0; // the start frame ran it on a cleared clock
    // Sets the clock and runs just the warning, so the reading stays the same for all the given
    // frames.
    auto step = [&](int32_t seconds, int32_t frames) {
        SetTimeFull(0, seconds, 0);
        for (int32_t i = 0; i < frames; ++i)
            warning->exec(warning);
    };
    step(6, 3);
    EXPECT_EQ(warning->work->mode, 1);
    step(5, 1);
    EXPECT_EQ(warning->work->mode, 2);
    // After the frame that started the zoom, eight more bring it to full size. The zoom-out below
    // takes eight as well.
    step(5, 8);
    EXPECT_EQ(warning->work->mode, 3);
    EXPECT_FLOAT_EQ(warning->work->scale.x, 1.0f);
    step(0, 30);
    EXPECT_EQ(warning->work->mode, 3) << "it stays while the clock reads five or less";
    // A bonus above nine seconds during the zoom-out: no digit frame past the digits is drawn, the
    // warning zooms out and comes back at five seconds.
    step(12, 1);
    EXPECT_EQ(warning->work->mode, 4);
    step(12, 8);
    EXPECT_EQ(warning->work->mode, 1);
    EXPECT_FLOAT_EQ(warning->work->scale.x, 0.0f);
}

} // namespace
