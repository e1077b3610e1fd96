// The rival robot's duel: the stand mode's choice between firing and jumping away, the absorbed hits of
// its invulnerable modes and the fifth hit's defeat request, the missiles' life, blinking and launcher
// immunity, every missile going off at the defeat, and the duel going on while a lock-on sweep holds the
// robot's destructor.
#include "enemies/rivalrobot.h"

#include "../objects/objectfixture.h"
#include "Advertise/bitmaptext.h"
#include "collision/collision.h"
#include "enemies/enemy.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kSecondCopyLevel = 5;
constexpr float kFloorY = 0.0f;
constexpr float kStandY = kFloorY + 14.0f;

class RivalRobot : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Floor(kFloorY);
        RivalLiveMissiles = 0;
    }
    void TearDown() override {
        TaskKillAll();
        ObjectTest::TearDown();
    }
    // A loaded robot standing on the floor (its first frame run), player 0 at `player` on the ground.
    Task* Load(int32_t level, VECTOR player) {
        MakePlayer(0, 6, player)->flags |= kTaskWorkOnGround;
        GetGameState().level = static_cast<int16_t>(level);
        Task* t = Spawn(LoadRivalRobot, {0.0f, kStandY, 0.0f});
        Step();
        GetGameState().level = 0;
        EXPECT_NE(GetRivalRobotWork(t), nullptr);
        return t;
    }
    // Puts the robot into a mode at its first step, vulnerable, as the exec's mode change does.
    static void Enter(Task* t, uint8_t mode) {
        RivalRobotWork* r = GetRivalRobotWork(t);
        t->work->mode = mode;
        t->work->subMode = kRivalFirstStep;
        r->requestedMode = mode;
        r->flags &= ~RivalInvulnerable;
        GetCollisionShape(t->work, 0)->damage = 0xE8;
    }
    static void Hit(Task* t) {
        t->work->flags |= CollisionWorkDamaged;
        Step();
    }
    static int32_t CountMissiles() { return CountTasksWithExec(RivalMissileExec); }
};

// What character 6's lock-on sweep does to an enemy it may lock: its own hook in the destructor's place,
// the enemy's destructor kept in its enemy work and run by the hook.
void SweepHook(Task* task) {
    GetEnemyWork(task)->keptDestructor(task);
}

// Hooked so, the robot is still the robot: its fire motion plays on and it leaves the fire mode.
TEST_F(RivalRobot, ALockOnSweepsHookInItsDestructorLeavesTheDuelRunning) {
    Task* t = Load(kSecondCopyLevel, {300.0f, kFloorY, 0.0f});
    Enter(t, kRivalModeFire);
    EnemyWork* ew = GetEnemyWork(t);
    ASSERT_NE(ew, nullptr);
    ew->keptDestructor = t->destructor;
    t->destructor = SweepHook;
    ASSERT_NE(GetRivalRobotWork(t), nullptr);
    const float frame = GetRivalRobotWork(t)->ctrl.frame;
    Step(20);
    EXPECT_GT(GetRivalRobotWork(t)->ctrl.frame, frame) << "the fire motion plays";
    for (int i = 0; i < 200 && t->work->mode == kRivalModeFire; ++i)
        Step();
    EXPECT_NE(t->work->mode, kRivalModeFire) << "the fire mode ends";
}

TEST_F(RivalRobot, LoadsWaitingWithFullHealth) {
    Task* t = Load(2, {300.0f, kFloorY, 0.0f});
    Step(); // the introduction's first step
    const RivalRobotWork* r = GetRivalRobotWork(t);
    EXPECT_EQ(t->exec, RivalRobotExec);
    EXPECT_EQ(t->work->mode, kRivalModeIntro);
    EXPECT_FLOAT_EQ(r->health, 5.0f);
    EXPECT_FLOAT_EQ(GetBossGauge().value, 5.0f);
    EXPECT_EQ(r->waypoint, 1);
    EXPECT_NE(r->flags & RivalInvulnerable, 0u);
    Step(30);
    EXPECT_EQ(t->work->subMode, kRivalIntroWait) << "player 0 stays beyond 150: no duel";
}

// Level 2: with two missiles alive the stand mode jumps away; with none it fires within 11 frames.
TEST_F(RivalRobot, StandFiresUnlessTwoMissilesFly) {
    struct Case {
        int32_t alive;
        uint8_t expected;
    };
    for (const Case c : {Case{2, kRivalModeJump}, Case{1, kRivalModeFire}, Case{0, kRivalModeFire}}) {
        SCOPED_TRACE(c.alive);
        Task* t = Load(2, {300.0f, kFloorY, 0.0f});
        Enter(t, kRivalModeStand);
        GetRivalRobotWork(t)->decisionTimer = 60;
        RivalLiveMissiles = c.alive;
        int32_t frames = 0;
        while (t->work->mode == kRivalModeStand && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_EQ(t->work->mode, c.expected);
        if (c.alive == 0) {
            // Step 0, the frame that cuts the timer to 10, then 11 frames down to below 0.
            EXPECT_LE(frames, 13);
        }
        FreeTask(t);
    }
}

TEST_F(RivalRobot, HitsInInvulnerableModesAreAbsorbed) {
    for (const uint8_t mode : {kRivalModeIntro, kRivalModeClimb, kRivalModeFly, kRivalModeDamaged}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Task* t = Load(2, {300.0f, kFloorY, 0.0f});
        RivalRobotWork* r = GetRivalRobotWork(t);
        if (mode != kRivalModeIntro) Enter(t, mode);
        Step(); // step 0 raises the defence
        ASSERT_NE(r->flags & RivalInvulnerable, 0u);
        EXPECT_EQ(GetCollisionShape(t->work, 0)->damage & 0x0C, 0x0C) << "no attack gets through";
        Hit(t);
        EXPECT_FLOAT_EQ(r->health, 5.0f);
        FreeTask(t);
    }
}

TEST_F(RivalRobot, TheFifthHitRequestsTheDefeatWithoutKnockBack) {
    struct Case {
        int32_t level;
        uint8_t defeat;
    };
    for (const Case c : {Case{2, kRivalModeDefeatL2}, Case{kSecondCopyLevel, kRivalModeDefeatL5}}) {
        SCOPED_TRACE(c.level);
        Task* t = Load(c.level, {300.0f, kFloorY, 0.0f});
        RivalRobotWork* r = GetRivalRobotWork(t);
        for (int32_t hit = 1; hit <= 5; ++hit) {
            Enter(t, kRivalModeStand);
            r->velocity = VECTOR{};
            Hit(t);
            EXPECT_FLOAT_EQ(r->health, 5.0f - static_cast<float>(hit));
            if (hit < 5) {
                EXPECT_EQ(t->work->mode, kRivalModeDamaged);
            }
        }
        EXPECT_EQ(t->work->mode, c.defeat);
        EXPECT_EQ(r->velocity.x, 0.0f);
        EXPECT_EQ(r->velocity.z, 0.0f);
        Step();
        EXPECT_EQ(RivalLiveMissiles, -1);
        EXPECT_NE(r->flags & RivalSmoke, 0u);
        FreeTask(t);
    }
}

// Missiles live 210 frames in level 2 and 500 in level 5, blinking in their last 24.
TEST_F(RivalRobot, MissilesLiveTheirFramesAndBlinkAtTheEnd) {
    struct Case {
        int32_t level;
        int32_t life;
    };
    MakePlayer(0, 6, {2000.0f, kFloorY, 0.0f});
    for (const Case c : {Case{2, 210}, Case{kSecondCopyLevel, 500}}) {
        SCOPED_TRACE(c.level);
        RivalLiveMissiles = 0;
        GetGameState().level = static_cast<int16_t>(c.level);
        const VECTOR at{0.0f, 20.0f, 0.0f}, along{-1.0f, 0.0f, 0.0f};
        CreateRivalMissile(&at, &along, nullptr);
        GetGameState().level = 0;
        ASSERT_EQ(RivalLiveMissiles, 1);
        Task* m = FirstTaskOfLevel(3);
        ASSERT_NE(m, nullptr);
        int32_t frames = 0, firstBlink = -1;
        while (GetRivalMissileLife(m) >= 0 && frames < 1000) {
            Step();
            ++frames;
            if (firstBlink < 0 && GetRivalMissileBlink(m) == 1) firstBlink = GetRivalMissileLife(m);
        }
        EXPECT_EQ(frames, c.life);
        EXPECT_LT(firstBlink, 24);
        EXPECT_GE(firstBlink, 20);
        Step();
        EXPECT_EQ(CountMissiles(), 0);
        EXPECT_EQ(RivalLiveMissiles, 0);
    }
}

TEST_F(RivalRobot, AMissileSparesItsLauncherButNotThePlayer) {
    Task* t = Load(2, {40.0f, kFloorY, 300.0f});
    Enter(t, kRivalModeStand);
    const VECTOR at = t->work->position, along{-1.0f, 0.0f, 0.0f};
    CreateRivalMissile(&at, &along, t->work->collision);
    Step(3);
    EXPECT_EQ(CountMissiles(), 1) << "inside its own robot";
    const VECTOR atPlayer{40.0f, kFloorY + 5.0f, 300.0f};
    CreateRivalMissile(&atPlayer, &along, t->work->collision);
    Step(3);
    EXPECT_EQ(CountMissiles(), 1) << "the one at player 0 went off";
}

TEST_F(RivalRobot, EveryMissileExplodesAtTheDefeat) {
    Task* t = Load(2, {300.0f, kFloorY, 0.0f});
    RivalRobotWork* r = GetRivalRobotWork(t);
    const VECTOR along{-1.0f, 0.0f, 0.0f};
    for (float z : {-100.0f, 100.0f}) {
        const VECTOR at{0.0f, 30.0f, z};
        CreateRivalMissile(&at, &along, t->work->collision);
    }
    ASSERT_EQ(RivalLiveMissiles, 2);
    Enter(t, kRivalModeStand);
    r->health = 1.0f;
    Hit(t);
    ASSERT_EQ(t->work->mode, kRivalModeDefeatL2);
    Step(2);
    EXPECT_EQ(CountMissiles(), 0);
    EXPECT_EQ(RivalLiveMissiles, -1) << "the freed missiles leave the count alone";
}

} // namespace
