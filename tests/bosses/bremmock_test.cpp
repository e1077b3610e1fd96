// The BREMMOCK battle (level 21) played headless as Torvo from the debug select's entry: the intro orbit,
// the yard's box for player 1, the stomps and their leg states, the knock-down and the one cockpit hit
// it allows, the hints' timing, the defeat that ends in the stage clear, and the explosion flash with the
// yard's tanks.
#include "bossharness.h"
#include "stageharness.h"
#include "testpaths.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/debugselect.h"
#include "Advertise/gamestatus.h"
#include "bosses/bossstate.h"
#include "bosses/bremmock.h"
#include "bosses/bremmockattacks.h"
#include "bosses/bremmockboss.h"
#include "bosses/bremmockcamera.h"
#include "bosses/bremmockflash.h"
#include "bosses/bremmocklegs.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "content/bremmockart.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The set-up takes level and act from this entry of the select and stops if the entry no longer
// leads to level 21.
constexpr int32_t kBremmockEntry = 44;
constexpr int32_t kBremmockTorvo = 0;

// Runs the real level and reaches into the live battle. boss_ and work_ point at the boss task's
// own records, so a test can set hit points or read leg states between frames, but only while that
// task lives.
class BremmockBattle : public ::testing::Test {
  protected:
    void SetUp() override {
        const DebugStageEntry& entry = GetDebugStageEntry(kBremmockEntry);
        ASSERT_EQ(entry.level, 21);
        stage_ = bossharness::StartBossLevel(entry.level, kBremmockTorvo, entry.act);
        ASSERT_TRUE(stage_->Ready());
        // The boss does not exist yet when the stage is ready; its task and work record appear
        // within the first 30 frames. The pointers below can be fetched only after that.
        ASSERT_TRUE(StepUntil([] { return GetBremmockWork(GetBremmockBoss()) != nullptr; }, 30));
        boss_ = GetBremmockBoss();
        work_ = GetBremmockWork(boss_);
    }

    // The battle's timings are counted in logic frames: every pass runs exactly one.
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and a limit of n runs at most n frames. Unless told otherwise, it
    // protects player 1 before each step, so that the battle's attacks do not end the wait early.
    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = true) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) return true;
            if (unhurt) bossharness::KeepPlayer1Unhurt();
            Step(1);
        }
        return done();
    }
    uint8_t Mode() const { return boss_->work->mode; }
    // Leaves the boss in its deciding mode, from which the tests steer it. The limit of 600 frames
    // leaves ample room for an intro of a little over 180.
    void PastIntro() {
        ASSERT_TRUE(StepUntil([this] { return Mode() == kBremmockModeDecide; }, 600)) << stage_->Last().text;
    }
    // Player 1 stands next to the machine (within the stomp reach) and the boss is made to stomp.
    void StartStomp() {
        // A test that wants more than one stomp must lower the hit points before calling this,
        // because the number of legs is settled in the set-up frame run at the end.
        PastIntro();
        const VECTOR& at = boss_->work->position;
        ASSERT_TRUE(bossharness::PlacePlayer1({at.x + 40.0f, 0.0f, at.z}));
        ASSERT_TRUE(StepUntil([this] { return Mode() == kBremmockModeStomp; }, 200)) << stage_->Last().text;
        Step(1); // the mode's set-up picks the legs
    }
    // Raises the shape's damage flag directly, without asking about its defence. The boss acts on
    // it in its next step, so the callers run a frame before they look at the result.
    void Hit(int32_t shape) { ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, shape)); }
    // A hit of the player's strongest attack (level 3), which a shape of defence 3 turns away.
    void Strike(int32_t shape) {
        // The defence level sits in the shape's damage word and is shifted down and masked out.
        // Levels 0 to 2 let the blow through to Hit; at 3 nothing is flagged.
        const CollisionShape* s = GetCollisionShape(boss_->work, shape);
        ASSERT_NE(s, nullptr);
        if (((s->damage >> ShapeDefenceShift) & ShapeAttackMask) < 3) Hit(shape);
    }
    // Counts the legs that are in the given state at this moment.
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
    // Taken before the wait, so the loop below can go back over the frames of the intro that the
    // wait runs through.
    const size_t from = stage_->Trace().size();
    PastIntro();
    int32_t intro = 0;
    for (size_t i = from; i < stage_->Trace().size(); ++i) {
        const stageharness::TraceFrame& t = stage_->Trace()[i];
        ASSERT_TRUE(t.boss) << t.text;
        // The first frame in another mode ends the count, so the frames counted are one unbroken
        // run of the intro.
        if (t.bossMode != kBremmockModeIntro) break;
        EXPECT_EQ(t.bossGauge, 5.0f) << t.text;
        ++intro;
    }
    EXPECT_GE(intro, 180) << "the orbit turns a quarter in 180 frames";
    // The wait ends as soon as the task's mode changes; one more frame gives a trace line that
    // belongs to the fight.
    Step(1);
    EXPECT_EQ(stage_->Last().bossMode, kBremmockModeDecide) << stage_->Last().text;
    EXPECT_EQ(stage_->Last().bossGauge, 5.0f);
    EXPECT_EQ(CountTasksWithExec(BremmockTankExec), kBremmockTanks);
    EXPECT_EQ(CountTasksWithExec(KazariExec), 1) << "the layout places the yard's decoration";
}

// Walks the linked list of one task level. The flash test compares this count before and after to
// see whether extra tasks were created.
int32_t TasksOfLevel(int32_t level) {
    int32_t n = 0;
    for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
        ++n;
    return n;
}

// Collects across task levels 0 to 7, in level order and then list order. The pointers are good
// only while those tasks live, so a test should not use them once a task may have ended.
std::vector<Task*> TasksWith(TaskFunc exec) {
    std::vector<Task*> out;
    for (int32_t level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) out.push_back(t);
    return out;
}

TEST_F(BremmockBattle, PlayerOneIsKeptInsideTheYardBox) {
    PastIntro();
    struct Case {
        VECTOR at;
        VECTOR kept;
    };
    // The box runs from -515 to -375 in x and from 930 to 1480 in z, with 45 as the highest y.
    // Each row breaks one limit and must come back on that axis alone: x -600 becomes -515 while z
    // stays 1200.
    const Case cases[] = {
        {{-600.0f, 10.0f, 1200.0f}, {-515.0f, 10.0f, 1200.0f}},
        {{-300.0f, 10.0f, 1200.0f}, {-375.0f, 10.0f, 1200.0f}},
        {{-450.0f, 10.0f, 800.0f}, {-450.0f, 10.0f, 930.0f}},
        {{-450.0f, 10.0f, 1600.0f}, {-450.0f, 10.0f, 1480.0f}},
        {{-450.0f, 80.0f, 1200.0f}, {-450.0f, 45.0f, 1200.0f}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(bossharness::PlacePlayer1(c.at));
        bossharness::KeepPlayer1Unhurt();
        // One frame is enough for the battle to put him back. The tolerance of 2 leaves room for
        // the player's own movement in that frame.
        Step(1);
        const VECTOR& p = PlayerTaskWorks[0]->position;
        EXPECT_NEAR(p.x, c.kept.x, 2.0f) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_NEAR(p.z, c.kept.z, 2.0f) << c.at.x << " " << c.at.y << " " << c.at.z;
        // Height is checked from above only, since he may be falling when he is placed in the air.
        EXPECT_LE(p.y, 45.0f + 1.0f);
    }
}

TEST(BremmockRules, StompCountAndWalkSpeedFollowTheHitPoints) {
    struct Case {
        float hitPoints;
        int32_t stomps;
        float speed;
    };
    // The steps lie between 4 and 3 and between 2 and 1 hit points: 5 and 4 give one stomp at 0.7,
    // 3 and 2 give two at 1.1, 1 and 0 give three at 1.5.
    const Case cases[] = {{5.0f, 1, 0.7f}, {4.0f, 1, 0.7f}, {3.0f, 2, 1.1f},
                          {2.0f, 2, 1.1f}, {1.0f, 3, 1.5f}, {0.0f, 3, 1.5f}};
    for (const Case& c : cases) {
        EXPECT_EQ(BremmockStompCount(c.hitPoints), c.stomps) << c.hitPoints;
        EXPECT_EQ(BremmockWalkSpeed(c.hitPoints), c.speed) << c.hitPoints;
    }
}

TEST(BremmockRules, TheSalvoLandsShortShorterAndOnTargetAndOnlyYoungArmedFireballsHurt) {
    // Each step of the argument takes 0.13 off the distance: 1 - 2 * 0.13 = 0.74, 1 - 0.13 = 0.87,
    // and 0 reaches the target.
    EXPECT_FLOAT_EQ(BremmockSalvoFactor(2), 0.74f);
    EXPECT_FLOAT_EQ(BremmockSalvoFactor(1), 0.87f);
    EXPECT_FLOAT_EQ(BremmockSalvoFactor(0), 1.0f);
    // An armed fireball still hurts at 30 and no longer at 29; an unarmed one does not hurt even
    // at 80.
    EXPECT_TRUE(BremmockFireballHurts(1, 30));
    EXPECT_FALSE(BremmockFireballHurts(1, 29));
    EXPECT_FALSE(BremmockFireballHurts(0, 80));
}

TEST_F(BremmockBattle, OnlyEverySecondFireballIsArmed) {
    PastIntro();
    // Arming alternates through a toggle shared by all fireballs, so it is put in a known state
    // first. The fireballs numbered 0, 2 and 4 then get a collision and 1, 3 and 5 get none.
    BremmockFireballToggleReset();
    std::vector<Task*> made;
    for (int32_t i = 0; i < 6; ++i)
        made.push_back(BremmockFireballCreate({-440.0f, 40.0f, 1200.0f}, 0, 0, 1.0f));
    for (size_t i = 0; i < made.size(); ++i) {
        ASSERT_NE(made[i], nullptr);
        EXPECT_EQ(made[i]->work->collision != nullptr, i % 2 == 0) << i;
    }
}

TEST_F(BremmockBattle, AStompLiftsTheSelectedLegThenItsFootGlowsAndOnlyThenCanBeDestroyed) {
    StartStomp();
    EXPECT_EQ(Count(BremmockLegSelected), 1) << "five hit points: one stomp";
    // Which leg is picked is up to the battle, so the test looks it up. The -1 makes the assertion
    // below fail if none was selected.
    int32_t leg = -1;
    for (int32_t n = 0; n < 4; ++n)
        if (work_->legs[n] == BremmockLegSelected) leg = n;
    ASSERT_GE(leg, 0);
    // A hit on the foot before it has stamped counts for nothing.
    Hit(BremmockSphereFeet + leg);
    Step(1);
    EXPECT_EQ(work_->legs[leg], BremmockLegSelected);
    ASSERT_TRUE(StepUntil([this, leg] { return work_->legs[leg] == BremmockLegGlowing; }, 120))
        << stage_->Last().text;
    // The thousands of the trace word hold leg 0's state: 1000 means that it glows, 2000 that it
    // is selected, 3000 that it is destroyed. The check holds whichever leg stomped, because it
    // compares with leg 0 and not with the selected one.
    EXPECT_EQ(stage_->Last().bossWord / 1000 + 0, work_->legs[0]);
    EXPECT_EQ(CountTasksWithExec(BremmockShockExec), 1) << "the stamp sends a shockwave";
    Hit(BremmockSphereFeet + leg);
    Step(1);
    EXPECT_EQ(work_->legs[leg], BremmockLegDestroyed);
    // The alarm may still be counting or may already be playing when the foot breaks, so either
    // state is accepted.
    EXPECT_EQ(BremmockAlarm.counter > 0 || BremmockAlarm.playing != 0, true);
    // No target left: the knock-down, the cockpit open.
    ASSERT_TRUE(StepUntil([this] { return work_->knockedDown != 0; }, 5));
    EXPECT_EQ(BremmockHints.knockDowns, 1);
}

TEST_F(BremmockBattle, OneKnockDownAllowsOneCockpitHitThenTheMachineJumps) {
    StartStomp();
    int32_t leg = 0;
    for (int32_t n = 0; n < 4; ++n)
        if (work_->legs[n] == BremmockLegSelected) leg = n;
    ASSERT_TRUE(StepUntil([this, leg] { return work_->legs[leg] == BremmockLegGlowing; }, 120));
    Hit(BremmockSphereFeet + leg);
    // The cockpit can be struck only once the machine sinks; sub-modes from this one on belong to
    // the knock-down.
    ASSERT_TRUE(StepUntil([this] { return boss_->work->subMode >= kBremmockStompSinking; }, 10));
    // Three blows in three frames cost a single hit point, 5 down to 4. They go through Strike so
    // that the cockpit's defence counts as it would in play; Hit would flag the shape regardless.
    for (int32_t i = 0; i < 3; ++i) {
        Strike(BremmockSphereCockpit);
        Step(1);
    }
    EXPECT_EQ(work_->hitPoints, 4.0f);
    ASSERT_TRUE(StepUntil([this] { return Mode() != kBremmockModeStomp; }, 400)) << stage_->Last().text;
    EXPECT_EQ(Mode(), kBremmockModeJump);
    EXPECT_EQ(stage_->Last().bossGauge, 4.0f) << stage_->Last().text;
    EXPECT_EQ(Count(BremmockLegNone), 4);
}

TEST_F(BremmockBattle, StompsThatEndWithALegStillGlowingLeadToTheBombsWithoutAKnockDown) {
    // Has to be set before StartStomp, which runs the frame that picks the legs.
    work_->hitPoints = 3.0f; // two stomps
    StartStomp();
    EXPECT_EQ(Count(BremmockLegSelected), 2);
    // The limit covers two stomps one after the other. Neither foot is hit, so both glow when the
    // wait that leads out of the mode begins.
    ASSERT_TRUE(StepUntil([this] { return Count(BremmockLegGlowing) == 2; }, 300)) << stage_->Last().text;
    const size_t from = stage_->Trace().size();
    // The wait's last frame clears the legs and leaves the leaving to the exit step of the next frame.
    ASSERT_TRUE(StepUntil([this] { return boss_->work->subMode == kBremmockExitStep; }, 300))
        << stage_->Last().text;
    // The trace grows with the frames run, so its growth measures the wait: at least 234 frames
    // with both feet still glowing.
    EXPECT_GE(stage_->Trace().size() - from, 234u);
    EXPECT_EQ(Mode(), kBremmockModeStomp);
    EXPECT_EQ(Count(BremmockLegNone), 4);
    EXPECT_EQ(work_->walkSwing, 0) << "the exit step has not run yet";
    // The mode change and the walk swing belong to the exit step. One frame earlier the mode is
    // still the stomp and the swing still 0; after it they are the bombs and 1.
    Step(1);
    EXPECT_EQ(Mode(), kBremmockModeBombs);
    EXPECT_EQ(work_->knockedDown, 0);
    EXPECT_EQ(BremmockHints.knockDowns, 0);
    EXPECT_EQ(work_->walkSwing, 1);
}

TEST_F(BremmockBattle, TheMortarsLastShotLeavesTheModeThroughItsExitStepOnTheNextFrame) {
    PastIntro();
    const VECTOR& at = boss_->work->position;
    ASSERT_TRUE(bossharness::PlacePlayer1({at.x, 0.0f, at.z - 350.0f})); // beyond the flame-thrower's reach
    ASSERT_TRUE(StepUntil([this] { return Mode() == kBremmockModeMortar; }, 200)) << stage_->Last().text;
    ASSERT_TRUE(StepUntil([this] { return boss_->work->subMode == kBremmockExitStep; }, 400))
        << stage_->Last().text;
    EXPECT_EQ(Mode(), kBremmockModeMortar);
    // The word counts the shells still to be fired and must have reached 0 before the exit step is
    // due.
    EXPECT_EQ(work_->generalWord, 0) << "every shell fired";
    Step(1);
    EXPECT_EQ(Mode(), kBremmockModeDecide);
    EXPECT_EQ(boss_->work->subMode, kBremmockDecideStart);
}

TEST_F(BremmockBattle, TheLastCockpitHitDefeatsTheMachineAndTheStageClears) {
    work_->hitPoints = 1.0f;
    StartStomp();
    EXPECT_EQ(Count(BremmockLegSelected), 3);
    ASSERT_TRUE(StepUntil([this] { return Count(BremmockLegGlowing) == 3; }, 400)) << stage_->Last().text;
    // All three feet are flagged between two frames, so the boss finds them in the same step. With
    // no glowing leg left it goes down, as it does after a single stomp.
    for (int32_t n = 0; n < 4; ++n)
        if (work_->legs[n] == BremmockLegGlowing) Hit(BremmockSphereFeet + n);
    ASSERT_TRUE(StepUntil([this] { return boss_->work->subMode >= kBremmockStompSinking; }, 10));
    Hit(BremmockSphereCockpit);
    ASSERT_TRUE(StepUntil([this] { return Mode() == kBremmockModeDefeat; }, 300)) << stage_->Last().text;
    EXPECT_EQ(work_->hitPoints, 0.0f);
    // The wait ends on any state other than play and the next check names the one expected, so a
    // different ending is told apart from a battle that never ends.
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 600))
        << stage_->Last().text;
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
}

TEST_F(BremmockBattle, TheLegsHintWaitsForTheClockOnAFirstTryAndComesAtOnceOnARetry) {
    PastIntro();
    struct Case {
        int16_t retries;
        int32_t frames; // stage clock in hundredths
        bool shown;
    };
    // On a first try the clock must be past 90 seconds: 9000 hundredths is not enough, 9001 is.
    // With one retry the hint comes at time 0.
    const Case cases[] = {{0, 9000, false}, {0, 9001, true}, {1, 0, true}};
    for (const Case& c : cases) {
        GetGameState().retryCount = c.retries;
        // The call with 1 starts the hint afresh and the call with 0 runs it for a frame. Without
        // the fresh start the second row's hint would carry over into the third.
        BremmockHintLegs(1);
        BremmockHints.knockDowns = 0;
        // Splits hundredths into minutes, seconds and hundredths: 9001 gives 9001 / 6000 = 1, 90 %
        // 60 = 30 and 9001 % 100 = 1, that is 1:30.01.
        SetTimeFull(c.frames / 6000, c.frames / 100 % 60, c.frames % 100);
        BremmockHintLegs(0);
        EXPECT_EQ(BremmockHints.legsShown != 0, c.shown) << c.retries << " " << c.frames;
        EXPECT_EQ(BremmockHints.timer, c.shown ? 300 : 0);
    }
    // A shown hint holds the next one back for 300 frames.
    BremmockHintCockpit(1);
    BremmockHints.knockDowns = 3;
    // The last row above left the shared timer at 300. In each pass the cockpit hint is asked
    // before the legs hint, and it is still held back in the 300th. The calls after the loop run
    // in the other order, and then it comes.
    for (int32_t i = 0; i < 300; ++i)
        BremmockHintCockpit(0), BremmockHintLegs(0);
    EXPECT_EQ(BremmockHints.cockpitShown, 0);
    BremmockHintLegs(0);
    BremmockHintCockpit(0);
    EXPECT_EQ(BremmockHints.cockpitShown, 1);
    // The retry count belongs to the global game state and would otherwise carry over into later
    // tests.
    GetGameState().retryCount = 0;
}

TEST_F(BremmockBattle, TheCockpitHintNeedsThreeKnockDownsAndAnUntouchedGauge) {
    PastIntro();
    struct Case {
        uint8_t knockDowns;
        float gauge;
        int32_t timer;
        bool spoken; // the hint started (its block timer runs)
        int32_t shown;
    };
    // Three knock-downs with the timer at 0 start the hint, at a gauge of 5 and at 4 alike. One
    // knock-down with the gauge at 4 marks it as shown without starting it. In the last row a
    // timer of 5 left by another hint holds it back.
    const Case cases[] = {{2, 5.0f, 0, false, 0},
                          {3, 5.0f, 0, true, 1},
                          {3, 4.0f, 0, true, 1},
                          {1, 4.0f, 0, false, 1},
                          {3, 5.0f, 5, false, 0}};
    for (const Case& c : cases) {
        // The fresh start comes before the row's values are written, so that it cannot overwrite
        // them.
        BremmockHintCockpit(1);
        BremmockHints.knockDowns = c.knockDowns;
        BremmockHints.timer = c.timer;
        GetBossGauge().value = c.gauge;
        BremmockHintCockpit(0);
        // A started hint sets the shared timer to 300, which none of the rows begins with, so that
        // value marks the start.
        EXPECT_EQ(BremmockHints.timer == 300, c.spoken) << int(c.knockDowns) << " " << c.gauge;
        EXPECT_EQ(BremmockHints.cockpitShown, c.shown) << int(c.knockDowns) << " " << c.gauge;
    }
}

TEST_F(BremmockBattle, TheCameraFlipsWithinNinetyAndBackBeyondAHundredAndTheEyeStaysInTheYard) {
    PastIntro();
    const float bz = boss_->work->position.z;
    struct Case {
        float dz;
        int32_t close;
    };
    // The order of the rows matters, because between 90 and 100 the camera keeps the side it has.
    // At -95 it is still far when coming from -150, but close when coming from -89; only -101
    // sends it back.
    const Case cases[] = {{-150.0f, 0}, {-95.0f, 0}, {-89.0f, 1}, {-95.0f, 1}, {-101.0f, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(bossharness::PlacePlayer1({-500.0f, 0.0f, bz + c.dz}));
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        EXPECT_EQ(BremmockCam.close, c.close) << c.dz;
    }
    // Two opposite corners of the player's box. The eye's box is wider, by 22 and 25 in x and by
    // 20 at either end in z, so an eye behind a player in the corner has to be held at its own
    // limits.
    for (const VECTOR corner : {VECTOR{-515.0f, 0.0f, 930.0f}, VECTOR{-375.0f, 0.0f, 1480.0f}}) {
        for (int32_t i = 0; i < 120; ++i) {
            // He is put back in the corner before each frame, so the camera has 120 frames to
            // settle there and each position on its way is checked too.
            ASSERT_TRUE(bossharness::PlacePlayer1(corner));
            bossharness::KeepPlayer1Unhurt();
            Step(1);
            const VECTOR& e = CamWork.position;
            ASSERT_GE(e.x, -537.0f);
            ASSERT_LE(e.x, -350.0f);
            ASSERT_GE(e.z, 910.0f);
            ASSERT_LE(e.z, 1500.0f);
            ASSERT_GE(e.y, 2.5f);
        }
    }
}

// Away from the machine the wanted eye stands 50 behind player 1 on the line from the yard's far end;
// outside the eye box it is pulled in along that line onto the crossed limit and raised by 1.
TEST_F(BremmockBattle, TheFreeEyeIsPulledInAlongItsHeadingOntoTheCrossedLimit) {
    PastIntro();
    // Second row: the eye would stand near z 880, so it is pulled in to 910, 20 from the player.
    // Third row: from (-360, 1490) the line to the far end runs -82.5 in x and 150 in z, so 50
    // behind him is about x -336, beyond -350. The eye stops on -350 and no distance is given.
    const struct {
        VECTOR player;
        float bossZ;
        float distance; // from player 1, horizontally
        float x, z;     // NAN: not on a limit
        float raise;
    } kCases[] = {
        {{-440.0f, 0.0f, 1000.0f}, 1380.0f, 50.0f, NAN, NAN, 0.0f},   // inside the box
        {{-440.0f, 0.0f, 930.0f}, 1380.0f, 20.0f, NAN, 910.0f, 1.0f}, // over the low z limit
        {{-360.0f, 0.0f, 1490.0f}, 1600.0f, NAN, -350.0f, NAN, 1.0f}, // over the high x limit
    };
    // The rows move the machine in z to choose which end of the yard counts as far, so its place
    // is kept and put back after the loop.
    const VECTOR saved = boss_->work->position;
    for (const auto& k : kCases) {
        ASSERT_TRUE(bossharness::PlacePlayer1(k.player));
        boss_->work->position.z = k.bossZ;
        BremmockCam.close = 0;
        BremmockCam.focus = 0;
        BremmockCam.eyeHeight = 1.0f;
        // The camera routine is called directly, without a stage frame, so neither the player nor
        // the machine moves between the set-up and the checks.
        BremmockCameraFunc(nullptr);
        const VECTOR& eye = BremmockCam.wantedEye;
        const float ex = eye.x - k.player.x, ez = eye.z - k.player.z;
        // On the line from the far end through player 1, beyond player 1.
        const float endZ = k.bossZ < k.player.z ? 762.5f : 1640.0f;
        const float tx = -442.5f - k.player.x, tz = endZ - k.player.z;
        // The cross product of the two directions is 0 on the line. It grows with the line's
        // length, so the tolerance is scaled by that length and allows the eye to be 0.05 off to
        // the side.
        EXPECT_NEAR(ex * tz - ez * tx, 0.0f, 0.05f * std::hypot(tx, tz)) << k.player.z;
        // A negative dot product puts the eye on the other side of the player from the far end;
        // the cross product alone would accept either side.
        EXPECT_LT(ex * tx + ez * tz, 0.0f) << k.player.z;
        // NAN marks a value the row leaves open. It compares unequal even to itself, hence the
        // isnan tests.
        if (!std::isnan(k.distance)) {
            EXPECT_NEAR(std::hypot(ex, ez), k.distance, 0.05f) << k.player.z;
        }
        if (!std::isnan(k.x)) {
            EXPECT_FLOAT_EQ(eye.x, k.x);
        }
        if (!std::isnan(k.z)) {
            EXPECT_FLOAT_EQ(eye.z, k.z);
        }
        EXPECT_FLOAT_EQ(eye.y, k.player.y + 1.0f + k.raise) << k.player.z;
    }
    boss_->work->position = saved;
}

// Asked to look at the machine while player 1 is away from it, the eye goes 10 behind player 1, on the
// side away from the machine.
TEST_F(BremmockBattle, TheFocusEyeStandsBehindPlayerOneAwayFromTheMachine) {
    PastIntro();
    // A copy, because the player's place and the camera call must work from the same position of
    // the machine.
    const VECTOR at = boss_->work->position;
    const VECTOR player{at.x, 0.0f, at.z - 300.0f};
    ASSERT_TRUE(bossharness::PlacePlayer1(player));
    BremmockCam.close = 0;
    BremmockCamFocusBoss();
    BremmockCameraFunc(nullptr);
    const VECTOR& p0 = *BremmockPoint(0);
    const VECTOR& eye = BremmockCam.wantedEye;
    EXPECT_NEAR(std::hypot(eye.x - player.x, eye.z - player.z), 10.0f, 0.05f);
    // Negative when the eye and the machine's point lie on opposite sides of the player.
    EXPECT_LT((eye.x - player.x) * (p0.x - player.x) + (eye.z - player.z) * (p0.z - player.z), 0.0f);
    EXPECT_FLOAT_EQ(BremmockCam.wantedLookAt.z, p0.z);
}

TEST_F(BremmockBattle, AFlashWithoutLightFramesSendsNothingOutAndWithoutFollowingHurtsNothing) {
    PastIntro();
    std::vector<Task*> tanks = TasksWith(BremmockTankExec);
    ASSERT_EQ(tanks.size(), 3u);
    // The flash is given the address of this copy, so the copy has to live for as long as the
    // flash runs. It lies exactly on the first tank, where a flash that follows would set the tank
    // off.
    const VECTOR at = tanks[0]->work->position;
    // Both counts are taken just before the flash is created, so a later difference is due to what
    // the flash sends out.
    const uint32_t freeSprites = GetFreeSpriteTaskCount();
    const int32_t level4 = TasksOfLevel(4);
    const ExplosionFlashParams still{&at, FlashCopyPosition, 5, 5, 10.0f, 0xFFFFFFFFu, 0, 20, 40, 60, 25.0f};
    ASSERT_NE(CreateExplosionFlash(&still), nullptr);
    for (int32_t i = 0; i < 40; ++i) {
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        // Checked in each of the 40 frames, so that even a task living for a moment would show.
        EXPECT_EQ(TasksOfLevel(4), level4 + 1) << "only the flash itself";
    }
    EXPECT_EQ(GetFreeSpriteTaskCount(), freeSprites);
    EXPECT_EQ(tanks[0]->work->mode, kBremmockTankStanding) << "the flash does not follow: it touches nothing";
}

TEST_F(BremmockBattle, ATouchedTankExplodesThirtyFramesLaterAndLeavesSixPiecesThirtyAfterThat) {
    PastIntro();
    std::vector<Task*> tanks = TasksWith(BremmockTankExec);
    ASSERT_EQ(tanks.size(), 3u);
    Task* tank = tanks[0];
    ASSERT_NE(BremmockSmallBlast(tank->work->position), nullptr);
    ASSERT_TRUE(StepUntil([tank] { return tank->work->mode == kBremmockTankFuse; }, 5));
    int32_t frames = 0;
    // The counter rises with each test of the condition, and the first test comes before any frame
    // has run. A count of 32 therefore means 31 frames spent waiting.
    ASSERT_TRUE(StepUntil([tank, &frames] { return ++frames, tank->work->mode == kBremmockTankBlast; }, 40));
    EXPECT_EQ(frames, 32);
    ASSERT_TRUE(StepUntil([] { return CountTasksWithExec(BremmockTankPieceExec) > 0; }, 40));
    EXPECT_EQ(CountTasksWithExec(BremmockTankPieceExec), 6);
    // The tank that blew up is gone from the count by now, so its pointer is no longer used.
    EXPECT_EQ(CountTasksWithExec(BremmockTankExec), 2);
}

TEST_F(BremmockBattle, LowOnHitPointsTheMachineWalksAlongTheYardTowardThePlayerAndStaysInItsStretch) {
    PastIntro();
    // At 3 the machine walks by itself at speed 1.1; at the full 5 it would stand and wait.
    work_->hitPoints = 3.0f;
    const float startZ = boss_->work->position.z;
    bool walked = false;
    float lowest = startZ;
    for (int32_t i = 0; i < 900; ++i) {
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        if (work_->walkState == BremmockWalkLowZ) {
            walked = true;
            EXPECT_EQ(work_->walkSpeed, 1.1f);
        }
        lowest = std::min(lowest, boss_->work->position.z);
        // The machine's point 0 has to stay between z 1000 and 1400, with 40 to spare at either
        // end for its movement around the centre. This is checked in each of the 900 frames, not
        // just at the end of the walk.
        ASSERT_GE(BremmockPoint(0)->z, 1000.0f - 40.0f) << stage_->Last().text;
        ASSERT_LE(BremmockPoint(0)->z, 1400.0f + 40.0f) << stage_->Last().text;
    }
    EXPECT_TRUE(walked) << "toward the player at the low end";
    EXPECT_LT(lowest, startZ - 200.0f);
}

TEST(BremmockPlay, ANewlyPressedYSetsTheIdleMachineWalkingTowardThePlayer) {
    std::string pads;
    // Button down for one frame and up for the next, 600 times over. Each press is therefore a new
    // one, and one falls into any two frames in a row.
    for (int32_t i = 0; i < 600; ++i)
        pads += "1 200\n1 0\n";
    stageharness::Stage stage({.level = 21, .character = kBremmockTorvo, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    Task* boss = nullptr;
    for (int32_t i = 0; i < 600 && (boss == nullptr || boss->work->mode != kBremmockModeDecide); ++i) {
        stage.Step(1);
        // Fetched again after each step, since the boss task appears only during loading.
        boss = GetBremmockBoss();
    }
    ASSERT_NE(GetBremmockWork(boss), nullptr);
    ASSERT_EQ(boss->work->mode, kBremmockModeDecide);
    // Three frames contain at least one new press whichever half of the pattern they start in.
    stage.Step(3);
    const BremmockWork* r = GetBremmockWork(boss);
    EXPECT_NE(r->walkState, BremmockWalkIdle) << "five hit points: it would not walk by itself";
    EXPECT_NEAR(r->target.z, stage.Last().pos[2], 60.0f);
}

TEST(BremmockPlay, TheSameInputGivesTheSameBattle) {
    std::vector<std::string> runs;
    // Each run builds its own stage, which is gone before the next one starts. Anything left over
    // in global state would show up as a difference between the runs.
    for (int32_t run = 0; run < 2; ++run) {
        auto stage = bossharness::StartBossLevel(21, kBremmockTorvo);
        ASSERT_TRUE(stage->Ready());
        std::string lines;
        for (int32_t i = 0; i < 1200; ++i) {
            // Both runs lower the hit points at the same frame, which brings walking and double
            // stomps into the comparison.
            if (BremmockWork* r = GetBremmockWork(GetBremmockBoss()); r != nullptr && i == 300)
                r->hitPoints = 3.0f;
            bossharness::KeepPlayer1Unhurt();
            bossharness::StepAtLogicSteps(*stage, 1, 1);
            const Task* boss = GetBremmockBoss();
            if (boss == nullptr) continue;
            const VECTOR& p = boss->work->position;
            // Mode, sub-mode, gauge, word and place of the boss for each frame. Comparing the
            // joined text catches a difference that later evens out.
            lines += stage->Last().text.substr(stage->Last().text.find("boss=")) + " " + std::to_string(p.x) +
                     " " + std::to_string(p.z) + "\n";
        }
        runs.push_back(lines);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// A file that cannot be opened gives an empty string, which the callers rule out before they start
// the stage.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The committed pad scripts from the debug select's entry 44: first held toward the low end of the yard.
TEST(BremmockPlay, FromTheDebugSelectTheIntroLeadsToTheFightAndTheYardStopsThePlayerAtItsLowEnd) {
    const std::string pads = Fixture("bremmock_lowend.pads");
    ASSERT_FALSE(pads.empty());
    stageharness::Stage stage(
        {.level = 0, .character = kBremmockTorvo, .mode = kTopModeStageSelect, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit(); // what the start mode of the debug select does
    bool intro = false, fight = false;
    // Starts above the yard's highest z of 1480, so the first frame of the fight replaces it.
    float lowest = 2000.0f;
    for (int32_t frame = 0; frame < 900; ++frame) {
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        // The frames spent in the select and in loading have no boss and are skipped.
        if (!t.boss) continue;
        ASSERT_EQ(t.level, 21) << t.text;
        ASSERT_EQ(t.bossGauge, 5.0f) << t.text;
        ASSERT_EQ(t.lives, 4) << t.text;
        intro = intro || t.bossMode == kBremmockModeIntro;
        ASSERT_TRUE(intro) << "the intro comes first: " << t.text;
        fight = fight || t.bossMode == kBremmockModeDecide;
        // Measured only once the fight has begun, so his place during the intro does not count.
        if (fight) lowest = std::min(lowest, t.pos[2]);
    }
    EXPECT_TRUE(fight);
    // The box puts him back on 930 every frame; the trace line follows his own step of that frame.
    EXPECT_LT(lowest, 932.0f);
    // A lower bound as well: he must be stopped near 930, not far beyond it.
    EXPECT_GT(lowest, 920.0f);
}

// Then up to the machine, which stamps; the stamped foot broken, the cockpit struck while it kneels.
TEST(BremmockPlay, TheScriptWalksIntoReachBreaksTheStampedFootAndStrikesTheOpenedCockpit) {
    const std::string pads = Fixture("bremmock_stomp.pads");
    ASSERT_FALSE(pads.empty());
    stageharness::Stage stage(
        {.level = 0, .character = kBremmockTorvo, .mode = kTopModeStageSelect, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit();
    std::vector<int32_t> words; // the leg words (once legs are picked) seen in the stomp mode, in order
    bool stomp = false, hit = false, jump = false;
    // Ends as soon as the jump follows the hit, so the checks after the loop see the frame in
    // which the machine left the stomp.
    for (int32_t frame = 0; frame < 1400 && !jump; ++frame) {
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        if (!t.boss) continue;
        ASSERT_EQ(t.lives, 4) << t.text;
        if (t.bossMode == kBremmockModeStomp) {
            stomp = true;
            // Only changes are recorded, and 0 is left out because it stands for the time before a
            // leg is picked. A leg that glows for many frames gives one entry.
            if (t.bossWord != 0 && (words.empty() || words.back() != t.bossWord)) words.push_back(t.bossWord);
        }
        if (!stomp) {
            ASSERT_EQ(t.bossGauge, 5.0f) << t.text;
        }
        // The hit counts only if the gauge falls to 4 while the stomp mode is still on, and the
        // jump only after such a hit.
        hit = hit || (t.bossMode == kBremmockModeStomp && t.bossGauge == 4.0f);
        jump = hit && t.bossMode == kBremmockModeJump;
    }
    ASSERT_TRUE(stomp) << stage.Last().text;
    // An assertion, because the three entries are read by index below.
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0], 2000) << "leg 0 selected";
    EXPECT_EQ(words[1], 1000) << "it stamped: the foot glows";
    EXPECT_EQ(words[2], 3000) << "the foot broken";
    EXPECT_TRUE(hit) << stage.Last().text;
    EXPECT_TRUE(jump) << stage.Last().text;
    EXPECT_EQ(stage.Last().bossGauge, 4.0f);
}

TEST_F(BremmockBattle, NothingIsDrawnWhileLogicStepsOfTheFrameArePending) {
    PastIntro();
    work_->hitPoints = 1.0f; // three stomps, fast walks, the jump with its bombs
    bossharness::PendingDrawRecorder recorder;
    // One of each attack is created by hand, so that their drawing is covered even if the boss
    // does not use them within these frames.
    BremmockShockCreate(0);
    BremmockFireballCreate({-440.0f, 40.0f, 1200.0f}, 0, 0, 1.0f);
    BremmockBombCreate({-440.0f, 40.0f, 1200.0f}, {0.0f, 0.0f, 0.0f}, 0);
    BremmockShellCreate({-440.0f, 40.0f, 1200.0f}, 0, 4000, 1.0f);
    for (int32_t i = 0; i < 150; ++i) {
        bossharness::KeepPlayer1Unhurt();
        // Six logic steps in each of 150 passes make 900 steps. The recorder's count must stay at
        // 0 for the pending ones, while its total shows that drawing did take place.
        bossharness::StepAtLogicSteps(*stage_, 1, 6);
    }
    EXPECT_GT(recorder.Total(), 0u);
    EXPECT_EQ(recorder.Count(), 0u);
}

// Keeps the additive vertex-coloured quads (the stomp ring's) of the frames it lives through.
class RingQuadRecorder final : public DrawBackEnd {
  public:
    // Puts itself in front of the current back end and restores that one when it goes, so
    // recorders have to end in the reverse order of their creation.
    RingQuadRecorder() : previous_(SetDrawBackEnd(this)) {}
    ~RingQuadRecorder() override { SetDrawBackEnd(previous_); }
    // A copy would restore the back end a second time when it is destroyed.
    RingQuadRecorder(const RingQuadRecorder&) = delete;
    RingQuadRecorder& operator=(const RingQuadRecorder&) = delete;
    void Submit(const DrawCall& call) override {
        const auto* p = static_cast<const PolygonRecord*>(call.object);
        // Picks out the ring among all other drawing: late 3D polygons of four corners with blend
        // mode 10 on both sides, with colours and without texture coordinates. The colours are
        // copied, so the record need not outlast the call.
        if (call.op == DrawOp::Polygon3DLate && call.args[0] == 4 && call.state.blendMode[0] == 10 &&
            call.state.blendMode[1] == 10 && p != nullptr && p->colors != nullptr && p->uvs == nullptr)
            quads.push_back({p->colors[0], p->colors[1], p->colors[2], p->colors[3]});
        // Passed on whether or not it matched, so the frame is drawn as usual.
        if (previous_ != nullptr) previous_->Submit(call);
    }
    std::vector<std::array<uint32_t, 4>> quads;

  private:
    DrawBackEnd* previous_;
};

TEST_F(BremmockBattle, TheStompRingIsTwelveQuadsColouredByTheTableAndItsLife) {
    PastIntro();
    ASSERT_NE(BremmockShockCreate(0), nullptr);
    Step(1); // the shockwave's first frame sends out its first wave and ring
    // Installed after the first frame, so only the quads of the ring's own first frame are caught.
    RingQuadRecorder recorder;
    Step(1); // the ring's first frame: life 29/30
    ASSERT_EQ(recorder.quads.size(), 12u);
    const BremmockArt* art = GetBremmockArt();
    for (int32_t corner = 0; corner < 4; ++corner) {
        uint32_t want = 0;
        for (int32_t shift = 0; shift < 32; shift += 8) {
            // Each channel is scaled by the ring's life and by 0.031, capped at 1 and brought back
            // to a byte. A table value of 16 gives 16 * 0.9667 * 0.031 = 0.479, or 122; from 34 up
            // the cap gives 255.
            const float c = float((art->ringColours[corner] >> shift) & 0xFF) * (29.0f / 30.0f) * 0.031f;
            want |= static_cast<uint32_t>(std::min(c, 1.0f) * 255.0f) << shift;
        }
        // The top byte is compared in all twelve quads, the byte at bit 8 in the first one only.
        // The tolerance of 1 allows for rounding.
        for (const auto& q : recorder.quads)
            EXPECT_NEAR(double(q[corner] >> 24), double(want >> 24), 1.0) << corner;
        EXPECT_NEAR(double((recorder.quads[0][corner] >> 8) & 0xFF), double((want >> 8) & 0xFF), 1.0)
            << corner;
    }
}

TEST_F(BremmockBattle, TheJumpFliesSeventyTwoFramesToTheFarEnd) {
    PastIntro();
    BremmockRequestMode(kBremmockModeJump);
    // The request is taken up by the boss in its own time, so the test waits for the flight itself
    // before it reads the jump's velocity.
    ASSERT_TRUE(StepUntil(
        [this] { return Mode() == kBremmockModeJump && boss_->work->subMode == kBremmockJumpFlight; }, 200))
        << stage_->Last().text;
    EXPECT_NEAR(work_->jumpVelocity.y, 23.52f, 0.01f);
    int32_t flight = 0;
    float top = 0.0f;
    // The limit of 100 ends the loop if the machine never lands; the count then misses 72 and the
    // test fails without hanging.
    while (boss_->work->subMode == kBremmockJumpFlight && flight < 100) {
        top = std::max(top, boss_->work->position.y);
        Step(1);
        ++flight;
    }
    EXPECT_EQ(flight, 72);
    EXPECT_GT(top, 100.0f);
    EXPECT_NEAR(boss_->work->position.z, 1000.0f, 0.01f) << "from the high end to the low end";
}

} // namespace
