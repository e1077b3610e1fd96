// The water creature's sixth form on the ship's deck (level 18) played headless: the intro and the
// walk with four hit points, the attack choice, the freezing and the hits it takes, the guard ripple,
// the inhale, the bombs of characters 0 and 3, the frog of character 7, the hints and the cloud fields.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/debugselect.h"
#include "bosses/ambientfield.h"
#include "bosses/bossstate.h"
#include "bosses/nyru6.h"
#include "bosses/nyru6attacks.h"
#include "bosses/nyru6bombs.h"
#include "bosses/nyru6frog.h"
#include "bosses/nyru6level.h"
#include "characters/fishing.h"
#include "collision/collision.h"
#include "content/nyru6art.h"
#include "host/random.h"
#include "player/playertables.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int32_t kEntry = 40;
constexpr int32_t kTorvo = 0, kBrudo = 3, kDunmo = 7;

class Nyru6Fight : public ::testing::Test {
  protected:
    void Start(int32_t character, int32_t act = 0) {
        const DebugStageEntry& entry = GetDebugStageEntry(kEntry);
        ASSERT_EQ(entry.level, kNyru6Level);
        stage_ = bossharness::StartBossLevel(entry.level, character, act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return GetNyru6Body(GetNyru6Boss()) != nullptr; }, 30));
        boss_ = GetNyru6Boss();
        body_ = GetNyru6Body(boss_);
    }
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = false) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) return true;
            if (unhurt) bossharness::KeepPlayer1Unhurt();
            Step(1);
        }
        return done();
    }
    uint8_t Mode() const { return boss_->work->mode; }
    void PastIntro() {
        ASSERT_TRUE(StepUntil([this] { return Mode() == Nyru6ModeWalk; }, 900, true));
    }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    Nyru6Body* body_ = nullptr;
};

TEST_F(Nyru6Fight, TheIntroEndsInTheWalkWithFourHitPointsAndTheFirstAttackComes180FramesLater) {
    Start(kTorvo);
    bool intro = false, wait = false;
    int32_t walkFrom = -1, attackAt = -1;
    for (int32_t i = 0; i < 1200 && attackAt < 0; ++i) {
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        const stageharness::TraceFrame& t = stage_->Last();
        ASSERT_TRUE(t.boss) << t.text;
        intro = intro || t.bossMode == Nyru6ModeIntro;
        wait = wait || (intro && t.bossMode == Nyru6ModeWait);
        if (t.bossMode == Nyru6ModeWalk && walkFrom < 0) {
            walkFrom = i;
            EXPECT_EQ(t.bossGauge, 4.0f) << t.text;
            EXPECT_EQ(t.bossWord, 0) << "not frozen: " << t.text;
        }
        if (walkFrom >= 0 && t.bossMode != Nyru6ModeWalk) attackAt = i;
    }
    EXPECT_TRUE(intro && wait);
    ASSERT_GE(walkFrom, 0);
    ASSERT_GE(attackAt, 0);
    EXPECT_NEAR(attackAt - walkFrom, 180, 2) << stage_->Last().text;
    EXPECT_EQ(BossState.introFlag, 0);
}

} // namespace
