// The BREMMOCK battle (level 21) played headless as Torvo from the debug select's entry: the intro orbit,
// the yard's box for player 1, the stomps and their leg states, the knock-down and the one cockpit hit
// it allows, the hints' timing, the defeat that ends in the stage clear, and the explosion flash with the
// yard's tanks.
#include "bossharness.h"
#include "stageharness.h"
#include "testpaths.h"

#include "Advertise/debugselect.h"
#include "bosses/bossstate.h"
#include "bosses/bremmock.h"
#include "bosses/bremmockattacks.h"
#include "bosses/bremmockboss.h"
#include "bosses/bremmockcamera.h"
#include "bosses/bremmockflash.h"
#include "bosses/bremmocklegs.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kEntry = 44;
constexpr int32_t kTorvo = 0;

class BremmockBattle : public ::testing::Test {
  protected:
    void SetUp() override {
        const DebugStageEntry& entry = GetDebugStageEntry(kEntry);
        ASSERT_EQ(entry.level, 21);
        stage_ = bossharness::StartBossLevel(entry.level, kTorvo, entry.act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return GetBremmockWork(GetBremmockBoss()) != nullptr; }, 30));
        boss_ = GetBremmockBoss();
        work_ = GetBremmockWork(boss_);
    }

    // The battle's timings are counted in logic frames: every pass runs exactly one.
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = true) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) return true;
            if (unhurt) bossharness::KeepPlayer1Unhurt();
            Step(1);
        }
        return done();
    }
    uint8_t Mode() const { return boss_->work->mode; }
    void PastIntro() {
        ASSERT_TRUE(StepUntil([this] { return Mode() == BremmockModeDecide; }, 600)) << stage_->Last().text;
    }
    // Player 1 stands next to the machine (within the stomp reach) and the boss is made to stomp.
    void StartStomp() {
        PastIntro();
        const VECTOR& at = boss_->work->position;
        ASSERT_TRUE(bossharness::PlacePlayer1({at.x + 40.0f, 0.0f, at.z}));
        ASSERT_TRUE(StepUntil([this] { return Mode() == BremmockModeStomp; }, 200)) << stage_->Last().text;
    }
    void Hit(int32_t shape) { ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, shape)); }
    int32_t Count(uint8_t state) const {
        int32_t n = 0;
        for (uint8_t s : work_->legs)
            n += s == state ? 1 : 0;
        return n;
    }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    BremmockWork* work_ = nullptr;
};

TEST_F(BremmockBattle, TheOrbitIntroShowsTheFullGaugeThenTheFightStarts) {
    const size_t from = stage_->Trace().size();
    PastIntro();
    int32_t intro = 0;
    for (size_t i = from; i < stage_->Trace().size(); ++i) {
        const stageharness::TraceFrame& t = stage_->Trace()[i];
        ASSERT_TRUE(t.boss) << t.text;
        if (t.bossMode != BremmockModeIntro) break;
        EXPECT_EQ(t.bossGauge, 5.0f) << t.text;
        ++intro;
    }
    EXPECT_GE(intro, 180) << "the orbit turns a quarter in 180 frames";
    Step(1);
    EXPECT_EQ(stage_->Last().bossMode, BremmockModeDecide) << stage_->Last().text;
    EXPECT_EQ(stage_->Last().bossGauge, 5.0f);
    EXPECT_EQ(CountTasksWithExec(BremmockTankExec), kBremmockTanks);
}

} // namespace
