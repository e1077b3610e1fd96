// The first water-creature battle (level 15) played headless as Torvo from the debug select's entry:
// the intro (modes 20 and 1, then the walk with three hit points), the punch that knocks player 1 back,
// hits on the ground and from a height, and the third melt that ends in the stage clear.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/debugselect.h"
#include "bosses/bossstate.h"
#include "bosses/nyru0.h"
#include "bosses/nyrueffects.h"
#include "collision/camerastate.h"
#include "content/nyruart.h"
#include "event/event.h"
#include "modedispatch.h"
#include "player/playertables.h"
#include "stagemode.h"
#include "task.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int32_t kNyru0Entry = 37;
constexpr int32_t kTorvo = 0;

// Torvo's story scene with the police plays on entering the level once; the runs from the select are
// timed without it, so it counts as seen before they start.
void MarkStorySceneSeen() {
    constexpr int32_t kPoliceScene = 0x02B;
    EventSeenFlags[kPoliceScene] = 1;
}

class Nyru0Battle : public ::testing::Test {
  protected:
    void SetUp() override {
        const DebugStageEntry& entry = GetDebugStageEntry(kNyru0Entry);
        ASSERT_EQ(entry.level, kNyru0Level);
        stage_ = bossharness::StartBossLevel(entry.level, kTorvo, entry.act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return GetNyru0Body(GetNyru0Boss()) != nullptr; }, 30));
        boss_ = GetNyru0Boss();
        body_ = GetNyru0Body(boss_);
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
        ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru0ModeWalk; }, 600, true));
    }
    // Keeps player 1 far from the boss (no punch comes) on the ground.
    void KeepAway() {
        const VECTOR& b = boss_->work->position;
        bossharness::PlacePlayer1({b.x > 270.0f ? b.x - 150.0f : b.x + 150.0f, 0.0f, b.z});
        bossharness::KeepPlayer1Unhurt();
    }
    void HitOnTheGround() {
        ASSERT_TRUE(
            StepUntil([this] { return Mode() == kNyru0ModeWalk && boss_->work->subMode == 2; }, 2000, true))
            << stage_->Last().text;
        ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, Nyru0ShapeBody));
        Step(1);
    }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    Nyru0Body* body_ = nullptr;
};

TEST_F(Nyru0Battle, TheIntroShowsModes20And1ThenTheWalkWithThreeHitPoints) {
    const size_t from = 0;
    PastIntro();
    Step(2);
    bool intro = false, wait = false;
    int32_t firstWalk = -1;
    for (size_t i = from; i < stage_->Trace().size(); ++i) {
        const stageharness::TraceFrame& t = stage_->Trace()[i];
        if (!t.boss) continue;
        intro = intro || t.bossMode == kNyru0ModeIntro;
        wait = wait || (intro && t.bossMode == kNyru0ModeWait);
        if (t.bossMode == kNyru0ModeWalk && firstWalk < 0) firstWalk = int32_t(i);
    }
    EXPECT_TRUE(intro && wait);
    ASSERT_GE(firstWalk, 0);
    EXPECT_EQ(stage_->Trace()[size_t(firstWalk)].bossGauge, 3.0f);
    EXPECT_EQ(stage_->Last().bossWord, 50) << "the ground camera: " << stage_->Last().text;
    EXPECT_EQ(BossState.introFlag, 0);
}

TEST_F(Nyru0Battle, StandingStillPlayerOneIsPunchedAndKnockedBack) {
    PastIntro();
    // Player 1 stands still in front of the boss.
    const VECTOR& b = boss_->work->position;
    ASSERT_TRUE(bossharness::PlacePlayer1({b.x, 0.0f, b.z - 40.0f}));
    bool punched = false, knocked = false;
    for (int32_t i = 0; i < 1200 && !knocked; ++i) {
        Step(1);
        const stageharness::TraceFrame& t = stage_->Last();
        punched = punched || t.bossMode == kNyru0ModePunch;
        knocked = punched && std::hypot(t.speed[0], t.speed[2]) > 0.5f && PlayerTaskWorks[0]->userWord > 0;
    }
    EXPECT_TRUE(punched);
    EXPECT_TRUE(knocked) << stage_->Last().text;
}

TEST_F(Nyru0Battle, AHitMeltsTheBodyFor90FramesAndThenItMovesAway) {
    PastIntro();
    HitOnTheGround();
    EXPECT_EQ(Mode(), kNyru0ModeDamage) << stage_->Last().text;
    int32_t frames = 0;
    while (Mode() == kNyru0ModeDamage && frames < 200) {
        KeepAway();
        Step(1);
        ++frames;
    }
    EXPECT_EQ(stage_->Last().bossGauge, 2.0f);
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 95);
    EXPECT_EQ(Mode(), kNyru0ModeMoveAway) << stage_->Last().text;
    // It moves away, then sinks and reappears spinning.
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru0ModeSink; }, 600, true)) << stage_->Last().text;
    ASSERT_TRUE(StepUntil([this] { return Mode() != kNyru0ModeSink; }, 400, true));
    EXPECT_EQ(Mode(), kNyru0ModeSpin);
}

TEST_F(Nyru0Battle, AHitFromAHeightKnocksTheBossDownFirst) {
    PastIntro();
    ASSERT_TRUE(
        StepUntil([this] { return Mode() == kNyru0ModeWalk && boss_->work->subMode == 2; }, 600, true));
    boss_->work->position.y = 70.0f;
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, Nyru0ShapeBody));
    Step(1);
    EXPECT_EQ(Mode(), kNyru0ModeKnockDown);
    ASSERT_TRUE(StepUntil([this] { return Mode() != kNyru0ModeKnockDown; }, 600, true));
    EXPECT_EQ(Mode(), kNyru0ModeDamage);
    EXPECT_NEAR(boss_->work->position.y, 0.0f, 0.01f);
}

TEST_F(Nyru0Battle, TheThirdHitEndsInTheStageClearAfterTheMelt) {
    PastIntro();
    for (int32_t hit = 0; hit < 3; ++hit) {
        body_->body.hitPoints = float(3 - hit);
        if (hit < 2) continue;
        HitOnTheGround();
    }
    EXPECT_EQ(Mode(), kNyru0ModeDamage);
    int32_t frames = 0;
    while (GetNyru0Boss() != nullptr && frames < 200) {
        KeepAway();
        Step(1);
        ++frames;
    }
    EXPECT_GE(frames, 90);
    EXPECT_EQ(GetNyru0Boss(), nullptr) << "no re-forming";
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 600, true));
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
}

TEST_F(Nyru0Battle, NoRainSplashesWhileTheBossStandsHighAbovePlayerOne) {
    PastIntro();
    auto splashes = [] {
        int32_t n = 0;
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == Nyru0RaindropExec && t->work->mode == 2) ++n;
        return n;
    };
    Step(60);
    EXPECT_GT(splashes(), 0);
    for (int32_t i = 0; i < 60; ++i) {
        boss_->work->position.y = 130.0f;
        bossharness::KeepPlayer1Unhurt();
        Step(1);
    }
    EXPECT_EQ(splashes(), 0);
}

// From the debug select, as a player would: the entry's level loads, the intro runs (modes 20 and 1, the
// trace's battle word the orbit's camera 52 until the ground camera 50 takes over), the fight starts with
// three hit points, and a player 1 who stands still is punched and knocked back.
TEST(Nyru0Play, TheDebugSelectEntryOpensTheFightAndAStandingPlayerIsPunched) {
    constexpr int32_t kColumn = 28;
    std::string pads = "80 0\n";
    for (int32_t i = 0; i < kNyru0Entry / kColumn; ++i)
        pads += "1 80\n10 0\n";
    for (int32_t i = 0; i < kNyru0Entry % kColumn; ++i)
        pads += "1 20\n10 0\n";
    pads += "1 8\n";
    stageharness::Stage stage({.level = 0, .character = kTorvo, .mode = kTopModeStageSelect, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit();
    MarkStorySceneSeen();
    bool intro = false, wait = false, walk = false, knocked = false;
    for (int32_t frame = 0; frame < 3000 && !knocked; ++frame) {
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        if (!t.boss) continue;
        ASSERT_EQ(t.level, kNyru0Level) << t.text;
        intro = intro || t.bossMode == kNyru0ModeIntro;
        wait = wait || (intro && t.bossMode == kNyru0ModeWait);
        if (!walk && t.bossMode == kNyru0ModeWalk) {
            walk = true;
            EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
            EXPECT_EQ(t.bossWord, 50) << t.text;
        }
        knocked = walk && t.speed[1] > 0.5f;
    }
    EXPECT_TRUE(intro && wait && walk) << stage.Last().text;
    EXPECT_TRUE(knocked) << "punched and knocked back: " << stage.Last().text;
}

// The committed pad script from the debug select: through the intro, then a held jump and the homing
// attack onto the boss's head as it walks up: one hit point gone, and the melt of mode 7 for its 90
// frames (and the frame it waits for the melt motion).
TEST(Nyru0Play, TheScriptsHomingJumpOntoTheHeadCostsAHitPointAndMeltsTheBoss) {
    std::ifstream in(std::string(TestFixturesDir()) + "/nyru0_homing.pads");
    ASSERT_TRUE(in.good());
    std::stringstream pads;
    pads << in.rdbuf();
    stageharness::Stage stage(
        {.level = 0, .character = kTorvo, .mode = kTopModeStageSelect, .pads = pads.str()});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit();
    MarkStorySceneSeen();
    int32_t damageFrames = 0;
    bool hit = false, melted = false;
    for (int32_t frame = 0; frame < 1200 && !melted; ++frame) {
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        if (!t.boss) continue;
        if (!hit) {
            EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
        }
        if (t.bossMode == kNyru0ModeDamage) {
            // The mode is entered at the end of the hit's frame; its first step takes the point.
            if (hit) {
                EXPECT_EQ(t.bossGauge, 2.0f) << t.text;
            }
            hit = true;
            ++damageFrames;
        } else {
            melted = hit;
        }
    }
    EXPECT_TRUE(hit) << stage.Last().text;
    EXPECT_TRUE(melted) << stage.Last().text;
    EXPECT_GE(damageFrames, 90);
    EXPECT_LE(damageFrames, 92);
    EXPECT_EQ(stage.Last().bossMode, kNyru0ModeMoveAway) << "two points left: it moves away";
}

} // namespace
