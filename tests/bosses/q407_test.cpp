// The first Q-407 battle (level 24) played headless as character 6 from the debug select's entry: the
// intro orbit, the one homing missile at a time, hits while the boss can be hurt, the lock-ons it drops
// while it cannot, the defeat that blows up every missile and ends in the stage clear, and the one death
// call for a fall out of the arena.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/debugselect.h"
#include "bosses/q407.h"
#include "bosses/q407missile.h"
#include "collision/camerastate.h"
#include "enemies/enemy.h"
#include "lib3d/levelfog.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int32_t kEntry = 47;
constexpr int32_t kQ408 = 6;
constexpr int32_t kBossLevel = 2;
constexpr int32_t kMarkerLevel = 5;

Task* FindBoss() {
    for (Task* t = FirstTaskOfLevel(kBossLevel); t != nullptr; t = t->next)
        if (t->exec == Q407BossExec) return t;
    return nullptr;
}

Task* FindMissile() {
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == Q407MissileExec) return t;
    return nullptr;
}

int32_t Missiles() {
    return CountTasksWithExec(Q407MissileExec);
}

class Q407Battle : public ::testing::Test {
  protected:
    void SetUp() override {
        const DebugStageEntry& entry = GetDebugStageEntry(kEntry);
        ASSERT_EQ(entry.level, 24);
        stage_ = bossharness::StartBossLevel(entry.level, kQ408, entry.act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return FindBoss() != nullptr; }, 30)) << "the master makes the boss";
        boss_ = FindBoss();
        work_ = GetQ407Work(boss_);
        ASSERT_NE(work_, nullptr);
    }

    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = false) {
        return bossharness::StepUntil(*stage_, done, limit, unhurt);
    }
    bool Vulnerable() const {
        return (work_->flags & Q407Invulnerable) == 0 && boss_->work->mode != kQ407ModeIntro;
    }
    // The intro through: the orbit ends and the fight begins.
    void PastIntro() {
        ASSERT_TRUE(StepUntil([this] { return boss_->work->mode != kQ407ModeIntro; }, 600));
    }
    // A lock-on shot's hit, as the collision pass reports it.
    void Hit() { ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, 0)); }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    Q407Work* work_ = nullptr;
};

TEST_F(Q407Battle, TheOrbitIntroLeadsToAMissileThatEndsOnTheStandingPlayer) {
    const size_t from = stage_->Trace().size();
    PastIntro();
    // The trace: mode 0 with three points through the orbit, then the missile mode.
    int32_t introFrames = 0;
    for (size_t i = from; i < stage_->Trace().size(); ++i) {
        const stageharness::TraceFrame& t = stage_->Trace()[i];
        if (!t.boss) continue;
        if (t.bossMode != kQ407ModeIntro) break;
        EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
        ++introFrames;
    }
    EXPECT_GE(introFrames, 240) << "the orbit turns a quarter in 240 frames";
    // The master set the arena's fog and clips before the boss came.
    EXPECT_EQ(LevelFog.farZ, 6819.0f);
    EXPECT_EQ(LevelFog.colour, 0xFF25301Eu);
    EXPECT_EQ(StageViewSettings.clipFar, -500.0f);
    EXPECT_EQ(StageViewSettings.skyClipFar, -1500.0f);
    stage_->Step(1);
    EXPECT_EQ(stage_->Last().bossMode, kQ407ModeMissiles) << stage_->Last().text;
    // The fight camera: at its point, aimed between the player and the boss.
    stage_->Step(2);
    EXPECT_NEAR(CamWork.position.x, 20.0f, 0.01f);
    EXPECT_NEAR(CamWork.position.y, 70.0f, 0.01f);
    EXPECT_NEAR(CamWork.position.z, 133.0f, 0.01f);
    const VECTOR& p = PlayerTaskWorks[0]->position;
    EXPECT_NEAR(std::hypot(CamWork.target.x - p.x, CamWork.target.z - p.z), 40.0f, 2.0f)
        << "half the way to the boss, at most 40";

    // One missile leaves; the word reads 1 until it reaches the player, who stands where he started.
    ASSERT_TRUE(StepUntil([this] { return stage_->Last().bossWord == 1; }, 200));
    Task* missile = FindMissile();
    ASSERT_NE(missile, nullptr);
    const VECTOR stand = PlayerTaskWorks[0]->position;
    VECTOR last = missile->work->position;
    int32_t frames = 0;
    while (stage_->Last().bossWord == 1 && frames++ < 600) {
        EXPECT_LE(Missiles(), 1) << "one missile at a time";
        if ((missile = FindMissile()) != nullptr) last = missile->work->position;
        stage_->Step(1);
    }
    EXPECT_EQ(stage_->Last().bossWord, 0) << stage_->Last().text;
    EXPECT_EQ(Missiles(), 0);
    EXPECT_LT(std::hypot(last.x - stand.x, last.z - stand.z), 10.0f) << "it ended at the player";
    EXPECT_EQ(GetQ407MissileLife(FindMissile()), -1) << "no missile left";
}

TEST_F(Q407Battle, AHitWhileTheBossHoversCountsOnceAndNotAgainWhileItReels) {
    PastIntro();
    ASSERT_TRUE(
        StepUntil([this] { return Vulnerable() && boss_->work->mode == kQ407ModeHover; }, 3000, true));
    Hit();
    stage_->Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 2.0f) << stage_->Last().text;
    EXPECT_EQ(stage_->Last().bossMode, kQ407ModeDamaged) << stage_->Last().text;
    // A second hit reported during the damage reaction is not counted.
    for (int32_t i = 0; i < 20; ++i) {
        Hit();
        bossharness::KeepPlayer1Unhurt();
        stage_->Step(1);
    }
    EXPECT_EQ(stage_->Last().bossGauge, 2.0f) << stage_->Last().text;
}

TEST_F(Q407Battle, ALockOnWhileTheBossIsImmuneIsDroppedAtOnce) {
    // Immune through the intro.
    ASSERT_NE(work_->flags & Q407Invulnerable, 0u);
    Task* marker = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kMarkerLevel, LockOnMarkerExec);
    ASSERT_NE(marker, nullptr);
    EnemyWork* ew = GetEnemyWork(boss_);
    ASSERT_NE(ew, nullptr);
    ew->lockOnMarker = marker;
    Hit();
    stage_->Step(1);
    EXPECT_EQ(ew->lockOnMarker, nullptr);
    EXPECT_EQ(work_->hitPoints, 3.0f);
}

// A lock-on replaces the boss's destructor with its own hook, which calls the kept one at the end.
void HookedDestructor(Task* task) {
    if (EnemyWork* ew = GetEnemyWork(task); ew != nullptr && ew->keptDestructor != nullptr)
        ew->keptDestructor(task);
}

TEST_F(Q407Battle, TheBossGoesOnWhileALockOnHooksItsDestructor) {
    EnemyWork* ew = GetEnemyWork(boss_);
    ASSERT_NE(ew, nullptr);
    ew->keptDestructor = boss_->destructor;
    boss_->destructor = HookedDestructor;
    EXPECT_EQ(GetQ407Work(boss_), work_);
    PastIntro();
}

TEST_F(Q407Battle, WithoutAMissileOutTheHoverWaitsTenFramesAndOnlyOneMissileFlies) {
    PastIntro();
    int32_t idleHoverFrames = 0, most = 0, fired = 0;
    int32_t previousWord = 0;
    bool wasIdle = false; // hovering with none out when the boss's last turn came
    for (int32_t frame = 0; frame < 3000; ++frame) {
        bossharness::KeepPlayer1Unhurt();
        stage_->Step(1);
        most = std::max(most, Missiles());
        const int32_t word = stage_->Last().bossWord;
        if (word > previousWord) ++fired;
        previousWord = word;
        const bool idle = boss_->work->mode == kQ407ModeHover && boss_->work->subMode == kQ407HoverWatch &&
                          Q407BattleBlock.missileCount == 0;
        if (idle && wasIdle) {
            ++idleHoverFrames;
            EXPECT_LE(work_->waitTimer, 10) << stage_->Last().text;
        }
        wasIdle = idle;
    }
    EXPECT_GT(idleHoverFrames, 0) << "the boss hovered with no missile out";
    EXPECT_GE(fired, 3);
    EXPECT_EQ(most, 1) << "one missile lives at a time";
}

TEST_F(Q407Battle, TheThirdHitBlowsUpTheMissileAndTheDefeatClearsTheStage) {
    PastIntro();
    for (int32_t hit = 0; hit < 2; ++hit) {
        ASSERT_TRUE(StepUntil([this] { return Vulnerable(); }, 1200, true)) << "hit " << hit;
        Hit();
        stage_->Step(2);
    }
    EXPECT_EQ(work_->hitPoints, 1.0f);
    EXPECT_NE(work_->flags & Q407DamageSmoke, 0u) << "smoke and sparks at one point left";
    // The third while a missile flies.
    ASSERT_TRUE(StepUntil([this] { return Vulnerable() && Missiles() == 1; }, 3000, true));
    Hit();
    stage_->Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 0.0f);
    EXPECT_EQ(stage_->Last().bossMode, kQ407ModeDefeat) << stage_->Last().text;
    stage_->Step(1);
    EXPECT_EQ(stage_->Last().bossWord, -1) << stage_->Last().text;
    stage_->Step(1);
    EXPECT_EQ(Missiles(), 0) << "every missile explodes on its next frame";
    EXPECT_EQ(Q407BattleBlock.missileCount, -1);
    // The collapse and the clear.
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 900, true))
        << stage_->Last().text;
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
}

TEST_F(Q407Battle, AFallBelowTheArenaMakesOneDeathCall) {
    PastIntro();
    for (int32_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(bossharness::PlacePlayer1({20.0f, -20.0f, 130.0f}));
        stage_->Step(1);
    }
    EXPECT_EQ(CountTasksWithExec(StageEndCountdownExec), 1);
}

} // namespace
