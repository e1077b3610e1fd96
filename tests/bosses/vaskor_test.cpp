// The VASKOR battle (level 20) played headless as Torvo from the debug select's entry: the intro orbit,
// the first flight and volley, the volley's six missiles, hits in flight and while the craft sits
// crashed, the invulnerable blink that costs nothing, the retry hint, the defeat that ends in the stage
// clear, and the one death call for a fall into the sea.
#include "bossharness.h"
#include "stageharness.h"
#include "testpaths.h"

#include "Advertise/debugselect.h"
#include "bosses/vaskor.h"
#include "bosses/vaskorflight.h"
#include "gamestate.h"
#include "lib3d/matrix.h"
#include "modedispatch.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kEntry = 43;
constexpr int32_t kTorvo = 0;
constexpr int32_t kFlightShape = 3, kCrashedShape = 0;

std::vector<Task*> Missiles() {
    std::vector<Task*> out;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == VaskorMissileExec) out.push_back(t);
    return out;
}

class VaskorBattle : public ::testing::Test {
  protected:
    void SetUp() override {
        const DebugStageEntry& entry = GetDebugStageEntry(kEntry);
        ASSERT_EQ(entry.level, 20);
        stage_ = bossharness::StartBossLevel(entry.level, kTorvo, entry.act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return GetVaskorBoss() != nullptr; }, 30)) << "the master makes the boss";
        boss_ = GetVaskorBoss();
        work_ = GetVaskorWork(boss_);
        ASSERT_NE(work_, nullptr);
    }

    // The battle's timings are counted in logic frames: every pass runs exactly one.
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
        ASSERT_TRUE(StepUntil([this] { return Mode() != kVaskorModeIntro; }, 600));
    }
    void Hit(int32_t shape) { ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, shape)); }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    VaskorWork* work_ = nullptr;
};

TEST_F(VaskorBattle, TheOrbitIntroLeadsToAFlightAndThenAVolley) {
    const size_t from = stage_->Trace().size();
    PastIntro();
    int32_t introFrames = 0;
    for (size_t i = from; i < stage_->Trace().size(); ++i) {
        const stageharness::TraceFrame& t = stage_->Trace()[i];
        ASSERT_TRUE(t.boss) << t.text;
        if (t.bossMode != kVaskorModeIntro) break;
        EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
        ++introFrames;
    }
    EXPECT_GE(introFrames, 180) << "the orbit turns a quarter in 180 frames";
    // The first flight comes at once, then the first volley: flight states 1 and 2, in mode 1 at three
    // points, the player standing on the deck.
    ASSERT_TRUE(StepUntil([this] { return stage_->Last().bossWord == VaskorVolleyPause; }, 1500, true))
        << stage_->Last().text;
    bool sawVolley = false;
    for (size_t i = from; i < stage_->Trace().size(); ++i) {
        const stageharness::TraceFrame& t = stage_->Trace()[i];
        if (t.bossMode != kVaskorModeFight) continue;
        EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
        if (t.bossWord == VaskorVolley) sawVolley = true;
    }
    EXPECT_TRUE(sawVolley);
    EXPECT_NEAR(stage_->Last().pos[1], 100.0f, 1.0f) << "on the deck";
}

TEST_F(VaskorBattle, AVolleyLaunchesSixMissilesFromAlternateSidesWithGrowingHoming) {
    PastIntro();
    ASSERT_TRUE(StepUntil([] { return !Missiles().empty(); }, 1500, true));
    std::map<Task*, int32_t> seen; // missile -> index of its launch
    std::vector<int32_t> frames, homing;
    std::vector<float> sides;
    for (int32_t frame = 0; frame < 100 && seen.size() < 6; ++frame) {
        for (Task* m : Missiles()) {
            if (seen.count(m) != 0) continue;
            const VaskorMissile* rec = GetVaskorMissile(m);
            ASSERT_NE(rec, nullptr);
            seen[m] = static_cast<int32_t>(seen.size());
            frames.push_back(frame);
            homing.push_back(rec->homing);
            // The launch point in the craft's frame (turned by its heading only).
            MATRIX back{};
            hxUnitMatrix(&back);
            hxRotateY(&back, -boss_->work->angle.y);
            const VECTOR d{rec->p0.x - boss_->work->position.x, rec->p0.y - boss_->work->position.y,
                           rec->p0.z - boss_->work->position.z};
            VECTOR local{};
            hxTransformVector(&back, &d, &local);
            sides.push_back(local.x);
        }
        bossharness::KeepPlayer1Unhurt();
        Step(1);
    }
    ASSERT_EQ(seen.size(), 6u);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(frames[i], 14 * i) << "missile " << i;
        EXPECT_NEAR(sides[i], i % 2 == 0 ? -28.36f : 28.36f, 0.05f) << "missile " << i;
        // Homing 8 frames more per missile (a missile may have run once when first seen).
        if (i > 0) {
            EXPECT_EQ(homing[i] - homing[1], 8 * (i - 1)) << "missile " << i;
        }
    }
    EXPECT_GE(homing[1], 7);
    EXPECT_LE(homing[1], 8);
    EXPECT_EQ(homing[0], 0);
}

TEST_F(VaskorBattle, AHitWhileBlinkingBouncesThePlayerAndCostsNothing) {
    PastIntro();
    VaskorHintBlock.notWanted = 0;
    Hit(kFlightShape);
    Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 2.0f) << stage_->Last().text;
    EXPECT_EQ(work_->volleysPerSet, 2);
    EXPECT_GT(work_->invulnerable, 50);
    EXPECT_EQ(VaskorHintBlock.notWanted, 1) << "a contact blocks the hint";
    for (int32_t i = 0; i < 20; ++i) {
        Hit(kFlightShape);
        Step(1);
        EXPECT_EQ(stage_->Last().bossGauge, 2.0f) << stage_->Last().text;
        // Pushed back and up: (-2, 2, 0) in the player's own frame, then one step of his physics.
        const float* v = stage_->Last().speed;
        EXPECT_NEAR(v[1], 2.0f, 0.11f) << stage_->Last().text;
        EXPECT_NEAR(std::hypot(v[0], v[2]), 2.0f, 0.1f) << stage_->Last().text;
    }
    EXPECT_EQ(work_->volleysPerSet, 2);
    // Once the blink is over a hit counts again: one more volley per set.
    ASSERT_TRUE(StepUntil([this] { return work_->invulnerable == 0; }, 100, true));
    Hit(kFlightShape);
    Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 1.0f);
    EXPECT_EQ(work_->volleysPerSet, 3);
}

TEST(VaskorVoices, TheHitLeavingOnePointGetsItsOwnVoice) {
    EXPECT_EQ(VaskorHitVoice(2), 172);
    EXPECT_EQ(VaskorHitVoice(1), 176);
    EXPECT_EQ(VaskorHitVoice(0), 172);
}

TEST_F(VaskorBattle, AHitOnTheCrashedCraftShortensItsStayAndItLiftsOff) {
    PastIntro();
    ASSERT_TRUE(StepUntil([this] { return work_->flightState == VaskorStuck; }, 4000, true))
        << stage_->Last().text;
    Step(20);
    EXPECT_EQ(work_->flightState, VaskorStuck);
    Hit(kCrashedShape);
    Step(1);
    EXPECT_EQ(work_->frameTimer, 165);
    EXPECT_EQ(stage_->Last().bossGauge, 2.0f) << stage_->Last().text;
    ASSERT_TRUE(StepUntil([this] { return work_->flightState != VaskorStuck; }, 20, true));
    EXPECT_EQ(stage_->Last().bossWord, VaskorLiftOffSetUp) << stage_->Last().text;
    ASSERT_TRUE(StepUntil([this] { return work_->flightState == VaskorSetStart; }, 400, true));
    EXPECT_EQ(work_->setCount, -1) << "a new cycle begins with a flight";
}

TEST_F(VaskorBattle, TheThirdHitLetsTheCraftFlyOnThenItFallsAndTheStageClears) {
    PastIntro();
    for (int32_t hit = 0; hit < 3; ++hit) {
        ASSERT_TRUE(StepUntil([this] { return work_->invulnerable == 0; }, 200, true));
        Hit(kFlightShape);
        Step(1);
    }
    EXPECT_EQ(stage_->Last().bossGauge, 0.0f);
    EXPECT_EQ(Mode(), kVaskorModeDefeated) << stage_->Last().text;
    EXPECT_NE(work_->flightState, VaskorSetStart) << "it flies on";
    ASSERT_TRUE(StepUntil([this] { return Mode() == kVaskorModeFalling; }, 3000, true))
        << stage_->Last().text;
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 3000, true))
        << stage_->Last().text;
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
    EXPECT_EQ(work_->broken, 1);
}

TEST_F(VaskorBattle, TheHintComesOnlyOnARetryWithoutAnyContact) {
    struct Case {
        int16_t retries;
        int32_t notWanted;
        bool hint;
    };
    PastIntro();
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {1, 0, true}};
    for (const Case& c : cases) {
        GetGameState().retryCount = c.retries;
        VaskorHintBlock.notWanted = c.notWanted;
        work_->hintShown = 0;
        work_->fightFrames = 5397;
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        EXPECT_EQ(work_->hintShown, 0) << "not before frame 5400";
        Step(2);
        EXPECT_EQ(work_->hintShown != 0, c.hint) << c.retries << " " << c.notWanted;
        if (c.hint) {
            EXPECT_EQ(VaskorHintBlock.speaking, 1);
            EXPECT_EQ(VaskorHintBlock.notWanted, 1);
        }
    }
    GetGameState().retryCount = 0;
}

TEST_F(VaskorBattle, AFallIntoTheSeaMakesOneDeathCall) {
    PastIntro();
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(bossharness::PlacePlayer1({832.0f, 60.0f, 1150.0f}));
        Step(1);
    }
    EXPECT_EQ(CountTasksWithExec(StageEndCountdownExec), 1);
    EXPECT_EQ(work_->playerKilled, 1);
}

// The committed pad script from the debug select: through the intro, a volley dodged by running across
// the deck, the dive that the player waits out on the deck, and a jump with the homing attack onto the
// stuck craft.
TEST(VaskorPlay, TheScriptDodgesTheVolleyAndHitsTheStuckCraftWithTheHomingAttack) {
    std::ifstream in(std::string(TestFixturesDir()) + "/vaskor_dodge.pads");
    ASSERT_TRUE(in.good());
    std::stringstream pads;
    pads << in.rdbuf();
    stageharness::Stage stage(
        {.level = 0, .character = kTorvo, .mode = kTopModeStageSelect, .pads = pads.str()});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit(); // what the start mode of the debug select does
    int32_t introFrames = 0;
    bool volley = false, pause = false, crashed = false, hitStuck = false, liftOff = false;
    for (int32_t frame = 0; frame < 1800 && !liftOff; ++frame) {
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        if (!t.boss) continue;
        ASSERT_EQ(t.level, 20) << t.text;
        ASSERT_EQ(t.lives, 4) << "the volley is dodged: " << t.text;
        if (t.bossMode == kVaskorModeIntro) {
            EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
            ++introFrames;
            continue;
        }
        ASSERT_EQ(t.bossMode, kVaskorModeFight) << t.text;
        volley = volley || t.bossWord == VaskorVolley;
        pause = pause || (volley && t.bossWord == VaskorVolleyPause);
        if (!crashed) {
            EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
        }
        crashed = crashed || t.bossWord == VaskorStuck;
        hitStuck = hitStuck || (t.bossWord == VaskorStuck && t.bossGauge == 2.0f);
        liftOff = hitStuck && t.bossWord == VaskorLiftOffSetUp;
    }
    EXPECT_GE(introFrames, 180);
    EXPECT_TRUE(volley && pause) << "flight states 1 and 2";
    EXPECT_TRUE(crashed);
    EXPECT_TRUE(hitStuck) << stage.Last().text;
    EXPECT_TRUE(liftOff) << stage.Last().text;
    EXPECT_EQ(stage.Last().bossGauge, 2.0f);
}

} // namespace
