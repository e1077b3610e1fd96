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
#include "content/modelkit.h"
#include "content/nyru6art.h"
#include "host/random.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "objects/hintorb.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageload.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// An index into the debug stage table, not a level number. Start checks that the entry leads to
// kNyru6Level, so a table whose order has changed fails there and not somewhere in a fight.
constexpr int32_t kNyru6Entry = 40;
constexpr int32_t kNyru6Torvo = 0, kBrudo = 3, kDunmo = 7;

// Fixture for one fight at a time. Start has to come first, because boss_ and body_ are null until
// it has run. The helpers then step the stage frame by frame and read the creature's mode from its
// task work. Tests also write modes, timers and hit points straight into the work to reach a state
// quickly, so the order of such writes and the following Step matters.
class Nyru6Fight : public ::testing::Test {
  protected:
    // May be called again within a test for a fresh fight; boss_ and body_ then point into the new
    // stage. An ASSERT that fails in here ends only this helper, not the test that called it.
    void Start(int32_t character, int32_t act = 0) {
        const DebugStageEntry& entry = GetDebugStageEntry(kNyru6Entry);
        ASSERT_EQ(entry.level, kNyru6Level);
        // The old stage is destroyed before the new one is built. Assignment alone would build the
        // new level first, while the old stage still existed.
        stage_.reset();
        stage_ = bossharness::StartBossLevel(entry.level, character, act);
        ASSERT_TRUE(stage_->Ready());
        // The creature's body does not exist as soon as the level is ready, so up to 30 frames are
        // run until it does. Only then can the two pointers be taken.
        ASSERT_TRUE(StepUntil([] { return GetNyru6Body(GetNyru6Boss()) != nullptr; }, 30));
        boss_ = GetNyru6Boss();
        body_ = GetNyru6Body(boss_);
    }
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    // The condition is asked before each step and once more after the last, so a limit of 30 gives
    // at most 30 steps and 31 checks, and a condition that already holds costs no frame. Because
    // it runs ahead of each step, some tests also use it to place the player.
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
        ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeWalk; }, 900, true));
    }
    // Keeps player 1 behind the creature, out of its reach, on the deck.
    void KeepBehind() {
        const VECTOR& b = boss_->work->position;
        // Angles count 65536 to a full turn, so 16384 becomes about 1.571 radians. The heading is
        // (cos, sin) in x and z; subtracting 150 times it puts the player behind. With angle 0 the
        // creature faces +x and the player stands at x - 150.
        const float a = float(boss_->work->angle.y) * 6.283184f / 65536.0f;
        bossharness::PlacePlayer1({b.x - std::cos(a) * 150.0f, kNyru6DeckHeight, b.z - std::sin(a) * 150.0f});
        bossharness::KeepPlayer1Unhurt();
    }
    // Freezes the creature as a bomb in its mouth does and waits until it can be struck.
    void Freeze() {
        // Only a request is made here; the creature takes it up in a later frame. The wait is for
        // sub-mode 3, the part of the frozen mode in which a strike counts, and not just for the
        // mode itself.
        BossRequestMode(kNyru6ModeFrozen);
        ASSERT_TRUE(
            StepUntil([this] { return Mode() == kNyru6ModeFrozen && boss_->work->subMode == 3; }, 300, true))
            << stage_->Last().text;
    }
    // Looks at direct children only and returns the first with this exec, or null. The parent is
    // read without a check, so callers must pass a task that exists.
    Task* ChildOf(Task* parent, TaskFunc exec) {
        for (Task* t = parent->child; t != nullptr; t = t->next)
            if (t->exec == exec) return t;
        return nullptr;
    }

    // The stage is owned here. The two pointers below are borrowed from its tasks and go stale
    // when the boss task is freed or the stage is replaced.
    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    Nyru6Body* body_ = nullptr;
};

TEST_F(Nyru6Fight, TheIntroEndsInTheWalkWithFourHitPointsAndTheFirstAttackComes180FramesLater) {
    Start(kNyru6Torvo);
    bool intro = false, wait = false;
    // -1 means not seen yet. Both hold loop indexes, so their difference is a number of frames.
    int32_t walkFrom = -1, attackAt = -1;
    for (int32_t i = 0; i < 1200 && attackAt < 0; ++i) {
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        const stageharness::TraceFrame& t = stage_->Last();
        ASSERT_TRUE(t.boss) << t.text;
        intro = intro || t.bossMode == kNyru6ModeIntro;
        // Waiting counts only once the intro has been seen, which checks the order of the two
        // modes as well as their presence.
        wait = wait || (intro && t.bossMode == kNyru6ModeWait);
        if (t.bossMode == kNyru6ModeWalk && walkFrom < 0) {
            walkFrom = i;
            EXPECT_EQ(t.bossGauge, 4.0f) << t.text;
            EXPECT_EQ(t.bossWord, 0) << "not frozen: " << t.text;
        }
        // The first frame in any mode other than walking is taken as the attack. The frame that
        // sets walkFrom cannot set this too, since its mode is still the walk.
        if (walkFrom >= 0 && t.bossMode != kNyru6ModeWalk) attackAt = i;
    }
    EXPECT_TRUE(intro && wait);
    ASSERT_GE(walkFrom, 0);
    ASSERT_GE(attackAt, 0);
    EXPECT_NEAR(attackAt - walkFrom, 180, 2) << stage_->Last().text;
    EXPECT_EQ(BossState.introFlag, 0);
}

TEST_F(Nyru6Fight, TheLevelRunsItsBackdropCloudFieldsAndSmokeAndItsCloudPlaneScrollsWithin0To254) {
    Start(kNyru6Torvo, 1);
    Step(10); // the placed objects come with the set manager's first passes
    EXPECT_EQ(CountTasksWithExec(Nyru6BgExec), 1);
    EXPECT_EQ(CountTasksWithExec(Nyru6AmbientExec), 1);
    EXPECT_EQ(CountTasksWithExec(Nyru6SmokeExec), 3) << "the three stacks of the layout";
    Task* bg = nullptr;
    for (Task* t = FirstTaskOfLevel(1); t != nullptr; t = t->next)
        if (t->exec == Nyru6BgExec) bg = t;
    ASSERT_NE(bg, nullptr);
    bool wrapped = false;
    // Read as unsigned, so a scroll value that fell below zero would not pass as small: -1 would
    // read 65535 and break the upper limit of 254.
    int32_t previous = uint16_t(bg->work->userWord);
    for (int32_t i = 0; i < 300; ++i) {
        Step(1);
        const int32_t c = uint16_t(bg->work->userWord);
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 254);
        // A reading higher than the last one counts as the wrap, so the test takes the scroll to
        // run downwards, for example from a low value back up to near 254. The 300 frames must
        // hold at least one such jump.
        wrapped = wrapped || c > previous;
        previous = c;
    }
    EXPECT_TRUE(wrapped);
}

// Needs no stage, since the settings come from the two numbers alone. The table shows which number
// decides what: the fog and the sky's far distance change with the act, the level's far distance
// only with the detail.
TEST(Nyru6Level, TheDrawSettingsFollowTheActAndTheDetail) {
    struct Case {
        int32_t act, detail;
        float fogNear, skyFar, levelFar;
    };
    for (const Case c : {Case{0, 0, 1.0f, -8600.0f, -2000.0f}, Case{0, 1, 1.0f, -8600.0f, -700.0f},
                         Case{0, 2, 1.0f, -8600.0f, -500.0f}, Case{1, 0, 507.0f, -11000.0f, -2000.0f},
                         Case{1, 1, 507.0f, -11000.0f, -700.0f}, Case{1, 2, 507.0f, -11000.0f, -500.0f}}) {
        const Nyru6DrawParams p = Nyru6DrawParamsFor(c.act, c.detail);
        EXPECT_EQ(p.fogNear, c.fogNear);
        EXPECT_EQ(p.fogFar, c.act == 0 ? 2084.0f : 2470.0f);
        EXPECT_EQ(p.skyFar, c.skyFar);
        EXPECT_EQ(p.levelFar, c.levelFar);
        EXPECT_EQ(p.skyScale[1], 0.96f);
    }
}

TEST_F(Nyru6Fight, AStrikeOnTheFrozenBodyTakesTwoHitPointsWhenStrongAndOneWhenWeak) {
    // Torvo's attack level: 3 while invincible, 0 standing.
    for (const bool strong : {true, false}) {
        // Each pass starts a new fight, so both strikes are taken from the full four hit points: 4
        // - 2 = 2 for the strong one and 4 - 1 = 3 for the weak one.
        Start(kNyru6Torvo);
        PastIntro();
        Freeze();
        EXPECT_EQ(stage_->Last().bossWord, 100) << "fully frozen: " << stage_->Last().text;
        PlayerWork* pw = GetPlayerWork(0);
        ASSERT_NE(pw, nullptr);
        if (strong) pw->itemFlags |= ItemInvincible;
        Step(1);
        // Marks the large shape as hit without moving the player into it. The creature answers in
        // its next frame, hence the step before the hit points are read.
        ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, Nyru6ShapeLarge));
        Step(1);
        EXPECT_EQ(body_->body.hitPoints, strong ? 2.0f : 3.0f) << (strong ? "strong" : "weak");
        pw->itemFlags = static_cast<uint16_t>(pw->itemFlags & ~ItemInvincible);
        ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeWalk; }, 300, true)) << stage_->Last().text;
    }
}

TEST_F(Nyru6Fight, AStrikeThatLeavesNoHitPointsDefeatsTheCreatureAndClearsTheStage) {
    Start(kNyru6Torvo);
    PastIntro();
    // Set before the freeze so that one strong strike, worth 2, lands on exactly 0. That is the
    // edge case: a defeat test that asked for less than 0 would let the creature live on.
    body_->body.hitPoints = 2.0f;
    Freeze();
    GetPlayerWork(0)->itemFlags |= ItemInvincible;
    Step(1);
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, Nyru6ShapeLarge));
    Step(1);
    EXPECT_EQ(body_->body.hitPoints, 0.0f);
    EXPECT_EQ(boss_->work->subMode, 5) << "0 counts as defeated";
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeDefeated; }, 200, true));
    // Waits for any end of play and only then asks which one came, so a stage that ended in
    // another way fails on the next check instead of running out of frames.
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 600, true));
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
}

TEST_F(Nyru6Fight, TheGuardRippleShowsAtMostOncePer60FramesAndNeverWhileFrozen) {
    Start(kNyru6Torvo);
    PastIntro();
    auto ripples = [this](int32_t frames) {
        int32_t started = 0;
        for (int32_t i = 0; i < frames; ++i) {
            // Raised again before every step, so a hit is pending in each frame and only the
            // cooldown can hold a ripple back. A start is recognised by the cooldown standing at
            // its full 60 after the step.
            boss_->work->flags |= CollisionWorkDamaged;
            KeepBehind();
            Step(1);
            if (Nyru6Battle.rippleCooldown == 60) ++started;
        }
        return started;
    };
    // A ripple in frame 0 leaves 60, which reaches 0 in frame 60, so the next one starts in frame
    // 61 and the third in frame 122. The fourth would come in frame 183, past the 130 frames run
    // here.
    EXPECT_EQ(ripples(130), 3) << "frames 0, 61 and 122";
    Freeze();
    // Lets what is left of the last cooldown run out. Otherwise the loop below could not tell a
    // blocked ripple from one that was merely still waiting.
    Step(61);
    EXPECT_EQ(Nyru6Battle.rippleCooldown, 0);
    // Only the frozen state's own strike reads the hurt flag there; no ripple starts.
    for (int32_t i = 0; i < 5; ++i) {
        boss_->work->flags |= CollisionWorkDamaged;
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        EXPECT_EQ(Nyru6Battle.rippleCooldown, 0);
        // The strike can bring the creature out of the frozen mode, and from then on a ripple may
        // start again, so the check has to stop there.
        if (Mode() != kNyru6ModeFrozen) break;
    }
}

TEST_F(Nyru6Fight, AWalkingCreature210OrMoreFromTheCentreLeapsBackBeforeAnyAttack) {
    Start(kNyru6Torvo);
    PastIntro();
    body_->attackTimer = 1; // an attack would be due this very frame
    const float* c = NyruFormTable[3].second;
    // Exactly 210 along x from the centre kept in the form table, so the limit itself is tested: a
    // distance of 210 already counts as too far.
    boss_->work->position = VECTOR{c[0] + 210.0f, c[1], c[2]};
    KeepBehind();
    Step(1);
    EXPECT_EQ(Mode(), kNyru6ModeReturn) << stage_->Last().text;
    EXPECT_EQ(BossState.followUpMode, kNyru6ModeWalk);
    EXPECT_EQ(body_->attackTimer, 1) << "no attack was chosen";
}

TEST_F(Nyru6Fight, WithOneOrTwoHitPointsNoAttackFollowsABandAttackAbout35PercentOfTheTime) {
    Start(kNyru6Torvo);
    PastIntro();
    // A fixed seed gives the same series of draws in every run, so the share measured below does
    // not vary from run to run.
    host::srand(11);
    const float* c = NyruFormTable[3].second;
    boss_->work->position = VECTOR{c[0], c[1], c[2]};
    int32_t rests = 0, inhales = 0;
    constexpr int32_t kTries = 2000;
    for (int32_t i = 0; i < kTries; ++i) {
        // Even tries get 1 hit point and odd tries 2, so both low values share the statistics
        // equally.
        body_->body.hitPoints = float(1 + i % 2);
        // Put back to 1 before each try, because the choice itself turns it to 0, as checked
        // below. Without this, only the first try would stand for the turn after a band attack.
        Nyru6Battle.alternate = 1;
        body_->attackTimer = 1;
        // The walk is preset as the request, so a try that leaves it unchanged is counted as a
        // rest. The choice is called directly, with no frame in between to act on the request.
        BossState.requestedMode = kNyru6ModeWalk;
        Nyru6ChooseAttack(&body_->body, boss_->work);
        if (BossState.requestedMode == kNyru6ModeWalk) ++rests;
        if (BossState.requestedMode == kNyru6ModeInhale) ++inhales;
        EXPECT_EQ(Nyru6Battle.alternate, 0);
    }
    BossState.requestedMode = kNyru6ModeWalk;
    EXPECT_EQ(rests + inhales, kTries);
    // Over 2000 tries the tolerance allows 620 to 780 rests. That is nearly four standard
    // deviations either way, wide enough for chance but not for a share of a quarter or a half.
    EXPECT_NEAR(float(rests) / float(kTries), 0.35f, 0.04f);
}

TEST_F(Nyru6Fight, TheInhalePullsOnlyWithinItsConeAndCatchesWithin30) {
    Start(kNyru6Torvo);
    PastIntro();
    // Mode and motion are set by hand, since the catch test asks for both: with motion 11 in place
    // of 12 the check after the loop catches nothing, even at distance 10.
    boss_->work->mode = kNyru6ModeInhale;
    body_->body.motion.current = 12;
    boss_->work->angle.y = 0; // facing +x
    const float* m = NyruBodyPoints[0].position;
    struct Case {
        float angle, up, distance;
        bool pulled, caught;
    };
    // The rows come in pairs around each limit: between 55 and 65 degrees to the side, between 44
    // and 46 in height, between 249 and 251 in distance, and at 30 for the catch. At 1 and 0 the
    // victim is caught but not moved, as a step of 1.8 would carry it past the mouth.
    const Case cases[] = {
        {0.0f, 0.0f, 100.0f, true, false},   {55.0f, 0.0f, 100.0f, true, false},
        {65.0f, 0.0f, 100.0f, false, false}, {0.0f, 44.0f, 100.0f, true, false},
        {0.0f, 46.0f, 100.0f, false, false}, {0.0f, 0.0f, 249.0f, true, false},
        {0.0f, 0.0f, 251.0f, false, false},  {0.0f, 0.0f, 31.0f, true, false},
        {0.0f, 0.0f, 30.0f, true, true},     {0.0f, 0.0f, 1.0f, false, true},
        {0.0f, 0.0f, 0.0f, false, true},
    };
    for (const Case& c : cases) {
        TaskWork victim{};
        const float a = c.angle * 3.14159265f / 180.0f;
        victim.position =
            VECTOR{m[0] + std::cos(a) * c.distance, m[1] + c.up, m[2] + std::sin(a) * c.distance};
        const VECTOR before = victim.position;
        EXPECT_EQ(Nyru6InhaleCatch(&victim), c.caught) << c.angle << " " << c.up << " " << c.distance;
        // Only x and z are measured. The row raised by 44 must still show 1.8, so height does not
        // shorten the pull across the ground. At distance 0 there is no direction to divide out,
        // which is why the result is also checked to be finite.
        const float moved = std::hypot(victim.position.x - before.x, victim.position.z - before.z);
        EXPECT_TRUE(std::isfinite(victim.position.x) && std::isfinite(victim.position.z));
        if (c.pulled)
            EXPECT_NEAR(moved, 1.8f, 0.01f) << c.angle << " " << c.up << " " << c.distance;
        else
            EXPECT_EQ(moved, 0.0f) << c.angle << " " << c.up << " " << c.distance;
    }
    body_->body.motion.current = 11;
    TaskWork victim{};
    victim.position = VECTOR{m[0] + 10.0f, m[1], m[2]};
    EXPECT_FALSE(Nyru6InhaleCatch(&victim)) << "only while inhaling";
    boss_->work->mode = kNyru6ModeWalk;
}

TEST_F(Nyru6Fight, AnInhaleThatCatchesNothingIn240FramesEndsWithMotion36) {
    Start(kNyru6Torvo);
    PastIntro();
    Nyru6Request(boss_->work, kNyru6ModeInhale);
    ASSERT_TRUE(StepUntil(
        [this] {
            // Placing the player inside the condition repeats it before every step. The player
            // then stays directly behind the creature, outside the cone, while it turns and starts
            // the inhale.
            KeepBehind();
            return Mode() == kNyru6ModeInhale && boss_->work->subMode == 2;
        },
        200, true));
    int32_t frames = 0;
    // Counts the steps taken while sub-mode 2 lasts, including the one that leaves it. The limit
    // of 300 only keeps the loop from running on if the creature never lets go.
    while (boss_->work->subMode == 2 && frames < 300) {
        KeepBehind();
        Step(1);
        ++frames;
    }
    EXPECT_EQ(frames, 240);
    // The sub-mode changes first and the closing motion is requested a frame later, so one more
    // step is needed before it can be read.
    Step(1);
    EXPECT_EQ(body_->body.motion.requested, 36) << stage_->Last().text;
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeWalk; }, 300, true));
}

TEST_F(Nyru6Fight, TorvoNeverHasMoreThanSixBombsAndABombBelowTheDeckIsCountedOff) {
    Start(kNyru6Torvo);
    PastIntro();
    int32_t most = 0;
    for (int32_t i = 0; i < 2400; ++i) {
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        most = std::max<int32_t>(most, Nyru6Bombs.count);
        ASSERT_LE(Nyru6Bombs.count, kNyru6MaxBombs) << stage_->Last().text;
    }
    // Without this the limit above would hold trivially in a fight in which no bomb was ever
    // dropped.
    EXPECT_GT(most, 0);
    ASSERT_NE(Nyru6Bombs.dropper, nullptr);
    Task* bomb = nullptr;
    // Looks at the first bomb among the dropper's children only, and keeps it in bomb for the
    // steps below. While that one is in another mode the wait goes on, even if a later one walks.
    auto walking = [&] {
        bomb = ChildOf(Nyru6Bombs.dropper, Nyru6BombExec);
        return bomb != nullptr && bomb->work->mode == kNyru6BombWalk;
    };
    ASSERT_TRUE(StepUntil(walking, 1200, true));
    // Counts the children that still have a bomb record, independently of the kept number, so that
    // the two can be compared before and after a bomb ends.
    auto live = [] {
        int32_t n = 0;
        for (Task* t = Nyru6Bombs.dropper->child; t != nullptr; t = t->next)
            n += GetNyru6BombRecord(t) != nullptr ? 1 : 0;
        return n;
    };
    EXPECT_EQ(Nyru6Bombs.count, live());
    const int32_t before = live();
    // Just under 600, the height below which a bomb ends itself. The bombs that remain are all
    // checked to be above it.
    bomb->work->position.y = 599.0f;
    Step(2); // it ends itself, and its task is freed the step after
    EXPECT_EQ(live(), before - 1);
    EXPECT_EQ(Nyru6Bombs.count, live()) << "counted off";
    for (Task* t = Nyru6Bombs.dropper->child; t != nullptr; t = t->next)
        EXPECT_GT(t->work->position.y, 600.0f);
}

TEST_F(Nyru6Fight, BrudosRingHoldsSixBombsOnePerSlot) {
    Start(kBrudo);
    PastIntro();
    Step(60);
    int32_t filled = 0;
    for (Task* slot : Nyru6Bombs.slots) {
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(GetNyru6BombRecord(slot) != nullptr, true);
        ++filled;
    }
    EXPECT_EQ(filled, kNyru6RingSlots);
    EXPECT_EQ(Nyru6Bombs.count, kNyru6RingSlots);
}

TEST_F(Nyru6Fight, HintsComeForTorvoOnlyAfter7200FramesAndBrudoNeverHearsHintOne) {
    for (const int32_t character : {kNyru6Torvo, kBrudo}) {
        Start(character);
        PastIntro();
        Task* hint = ChildOf(boss_, Nyru6HintExec);
        ASSERT_NE(hint, nullptr);
        // Moves the hint's frame counter close to its mark instead of playing two minutes. Five
        // steps bring it to about 7195, still silent; ten more carry it past 7200.
        hint->work->user1.i = 7190;
        Step(5);
        for (uint8_t shown : Nyru6Battle.hintShown)
            EXPECT_EQ(shown, 0);
        Step(10);
        EXPECT_EQ(Nyru6Battle.hintShown[1], 1) << "character " << character;
        EXPECT_EQ(Nyru6Battle.hintShown[0], 0);
        EXPECT_GT(hint->work->user0.i, 590);
        EXPECT_EQ(Nyru6Battle.hintShowing, 1);
        EXPECT_EQ(GetFollowSparkle() != nullptr, character == kNyru6Torvo) << "character " << character;
    }
}

TEST_F(Nyru6Fight, AtADetailAboveZeroOnlyTheFirstCloudFieldIsUsed) {
    for (const int32_t detail : {0, 1}) {
        // The two fields outlive a stage, so particles left by the previous pass or another test
        // would look like use. Both are reset before each start.
        for (int32_t f = 0; f < 2; ++f)
            for (int32_t i = 0; i < kAmbientFieldParticles; ++i)
                Nyru6CloudField(f)->particles[i] = AmbientParticle{};
        const int32_t saved = ClipLevel;
        Start(kNyru6Torvo);
        // Changed only for the five steps and put back before the checks, because the setting is
        // global and would otherwise carry over into other tests.
        ClipLevel = detail;
        Step(5);
        ClipLevel = saved;
        // Judges a field by its first particle alone. The pass at detail 1 also shows that a
        // particle which was only reset does not pass for a used one.
        auto used = [](int32_t f) {
            const AmbientParticle& p = Nyru6CloudField(f)->particles[0];
            return p.size != 0.0f && p.alpha >= 0.0f && p.phase != p.spin;
        };
        EXPECT_TRUE(used(0));
        EXPECT_EQ(used(1), detail == 0) << "detail " << detail;
    }
}

TEST_F(Nyru6Fight, AStruckBombThatFliesIntoTheWalkingCreaturesMouthFreezesIt) {
    Start(kNyru6Torvo);
    PastIntro();
    Task* bomb = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            KeepBehind();
            // The dropper may not exist yet in the first frames, so it is tested before its
            // children are searched.
            bomb = Nyru6Bombs.dropper != nullptr ? ChildOf(Nyru6Bombs.dropper, Nyru6BombExec) : nullptr;
            return bomb != nullptr && bomb->work->mode == kNyru6BombWalk;
        },
        1500));
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(bomb->work, 2));
    KeepBehind();
    Step(1);
    // The bomb stays the same task and only changes its exec, so the pointer remains good through
    // the flight.
    ASSERT_EQ(bomb->exec, Nyru6ThrownBombExec) << "struck, it flies off";
    EXPECT_EQ(bomb->work->mode, kNyru6BombFlying);
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeWalk; }, 600, true));
    // In flight it meets the open mouth of the walking creature.
    const float* m = NyruBodyPoints[0].position;
    bomb->work->position = VECTOR{m[0], m[1], m[2]};
    bomb->work->flags = static_cast<uint16_t>(bomb->work->flags & ~0x1001);
    KeepBehind();
    Step(2);
    EXPECT_EQ(Mode(), kNyru6ModeFrozen) << stage_->Last().text;
    ASSERT_TRUE(
        StepUntil([this] { return Mode() == kNyru6ModeFrozen && boss_->work->subMode == 3; }, 300, true));
    EXPECT_EQ(stage_->Last().bossWord, 100);
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, Nyru6ShapeLarge));
    // The strike shows in the body's own hit points after one step; the gauge in the stage trace
    // is read one step later. Both go from 4 to 3.
    Step(1);
    EXPECT_EQ(body_->body.hitPoints, 3.0f) << "a weak strike";
    Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 3.0f) << stage_->Last().text;
}

// Every point of every model of the tree, in walk order.
std::vector<VECTOR> TreePoints(OBJECT* tree, int32_t nodes) {
    // Holds copies, not pointers into the models, so a snapshot keeps its values while the welds
    // move the models' points.
    std::vector<VECTOR> points;
    for (int32_t i = 0; i < nodes; ++i)
        if (const OBJECT* o = TreeNodeAt(tree, i); o != nullptr && o->model != nullptr)
            points.insert(points.end(), o->model->points, o->model->points + o->model->pointCount);
    return points;
}

// Compares exactly, without a tolerance, since releasing the welds has to bring back the very same
// values. The sizes are compared first, so the index stays within both lists.
bool Same(const std::vector<VECTOR>& a, const std::vector<VECTOR>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

// The largest distance between a welded pair's two points, both posed by the action at the frame.
float WidestSeam(const VertexJoin* joins, const ACTION* action, float frame) {
    MATRIX identity;
    hxUnitMatrix(&identity);
    // Posing from the identity keeps all points in one common space. The call stores a matrix for
    // each node, which GetMotionNodeMatrix hands out below, so it has to come first.
    CalcMotionMatrices(&identity, action, frame, 127, nullptr);
    float widest = 0.0f;
    // The list ends at an entry whose root is null, so no count is passed. An empty list gives a
    // widest seam of 0.
    for (const VertexJoin* j = joins; j->root != nullptr; ++j) {
        MATRIX a, b;
        EXPECT_NE(j->backup, nullptr);
        EXPECT_NE(GetMotionNodeMatrix(j->indexA, &a), 0);
        EXPECT_NE(GetMotionNodeMatrix(j->indexB, &b), 0);
        for (uint32_t p = 0; p < j->pairCount; ++p) {
            VECTOR pa, pb;
            // Pairs lie flat in one array: pair 3 has its point of node A at index 6 and its point
            // of node B at index 7.
            hxTransformPoint(&a, &j->nodeA->model->points[j->pairs[2 * p]], &pa);
            hxTransformPoint(&b, &j->nodeB->model->points[j->pairs[2 * p + 1]], &pb);
            widest = std::fmax(widest, std::hypot(pa.x - pb.x, pa.y - pb.y, pa.z - pb.z));
        }
    }
    return widest;
}

TEST_F(Nyru6Fight, TheSpreadAndTheWaveStanceCloseTheirSeamsAndTheModelsComeBackWhenTheBossGoes) {
    const Nyru6Art* art = GetNyru6Art();
    // The spread uses the creature's normal tree, so its welds move the same points as the body
    // snapshot. That is why both a change and a full return are checked on this tree.
    ASSERT_EQ(art->spreadTree, art->tree);
    const std::vector<VECTOR> body = TreePoints(art->tree, kNyru6Nodes);
    const std::vector<VECTOR> wave = TreePoints(art->waveTree, kNyru6WaveTreeNodes);
    Start(kNyru6Torvo);
    PastIntro();
    EXPECT_EQ(body_->body.motion.joins, art->joins);
    BossRequestMode(kNyru6ModeSpread);
    MotionCtrl& m = body_->body.motion;
    ASSERT_TRUE(StepUntil([&] { return body_->body.displayFlags == Nyru6DisplaySpread && m.frame >= 90.0f; },
                          300, true));
    ASSERT_EQ(m.joins, art->spreadJoins);
    EXPECT_LT(WidestSeam(art->spreadJoins, m.actions[m.current].action, m.frame), 0.001f);
    EXPECT_FALSE(Same(TreePoints(art->tree, kNyru6Nodes), body)) << "the following sides were moved";
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeSpikeField; }, 200, true));
    Step(10);
    // While the controller is in its link mode the pose is not that of one action at one frame,
    // which is what WidestSeam computes, so the seam is measured only afterwards.
    ASSERT_TRUE(StepUntil([&] { return m.mode != kCtrlLink; }, 60, true));
    ASSERT_EQ(m.joins, art->waveJoins);
    EXPECT_TRUE(Same(TreePoints(art->tree, kNyru6Nodes), body)) << "the spread's welds were released";
    EXPECT_LT(WidestSeam(art->waveJoins, m.actions[m.current].action, m.frame), 0.001f);
    // The gather goes back through the spread to the normal set and its welds.
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeGather; }, 3000, true));
    ASSERT_TRUE(StepUntil([this] { return Mode() != kNyru6ModeGather; }, 400, true));
    Step(1);
    EXPECT_EQ(m.joins, art->joins);
    EXPECT_TRUE(Same(TreePoints(art->waveTree, kNyru6WaveTreeNodes), wave));
    EXPECT_NE(m.joins->backup, nullptr);
    // Freeing the boss must release whatever welds are still on. From here boss_, body_ and m are
    // stale, and only the art is read.
    FreeTask(boss_);
    EXPECT_TRUE(Same(TreePoints(art->tree, kNyru6Nodes), body));
    EXPECT_TRUE(Same(TreePoints(art->waveTree, kNyru6WaveTreeNodes), wave));
}

TEST_F(Nyru6Fight, DunmoNearTheCreatureIsHurtAndItBacksOffOnlyFromItsFreeModes) {
    Start(kDunmo);
    PastIntro();
    const uint8_t mode = boss_->work->mode;
    // The mode is written and the question asked within one expression, with no step between, so
    // the creature never acts on these modes. The real mode is put back after both loops.
    for (const uint8_t m : {kNyru6ModeWait, kNyru6ModeWalk, kNyru6ModeLash, kNyru6ModeZigzag})
        EXPECT_FALSE((boss_->work->mode = m, Nyru6BossBusy())) << int{m};
    for (const uint8_t m : {kNyru6ModeSpikeField, kNyru6ModeInhale, kNyru6ModeLeap, kNyru6ModeFrozen,
                            kNyru6ModeStand, kNyru6ModeBackOff})
        EXPECT_TRUE((boss_->work->mode = m, Nyru6BossBusy())) << int{m};
    boss_->work->mode = mode;
    const VECTOR& b = boss_->work->position;
    ASSERT_TRUE(bossharness::PlacePlayer1({b.x + 30.0f, kNyru6DeckHeight, b.z}));
    Step(1);
    EXPECT_NE(PlayerTaskWorks[0]->flags & CollisionWorkDamaged, 0) << "hurt within 40";
    // The hurt and the retreat are a frame apart: the first step marks the player, the second
    // shows the creature in its new mode.
    Step(1);
    EXPECT_EQ(Mode(), kNyru6ModeBackOff) << stage_->Last().text;
}

// Adds the frog to the fight of character 7. StartWithFrog finds it among the tasks of level 2 and
// requires the lure to exist, since LureAt moves the lure by hand.
class Nyru6FrogFight : public Nyru6Fight {
  protected:
    void StartWithFrog() {
        Start(kDunmo);
        PastIntro();
        for (Task* t = FirstTaskOfLevel(2); t != nullptr; t = t->next)
            if (t->exec == Nyru6FrogExec) frog_ = t;
        ASSERT_NE(frog_, nullptr);
        ASSERT_NE(FishingWork.lure, nullptr);
        ASSERT_EQ(frog_->work->mode, kNyru6FrogFree);
    }
    // Puts the lure at an offset from the frog and asks the frog, as its exec does, with player 1 fishing.
    int32_t LureAt(float dx, float dy) {
        TaskWork* lure = FishingWork.lure->work;
        lure->position =
            VECTOR{frog_->work->position.x + dx, frog_->work->position.y + dy, frog_->work->position.z};
        // The fishing action is set only for the one call and then undone, so the player's own
        // code never runs with it. No frame passes, and the answer depends on the offset and on
        // the frog's state alone.
        const uint8_t action = PlayerTaskWorks[0]->mode;
        PlayerTaskWorks[0]->mode = kNyru6FishingAction;
        const int32_t answer = Nyru6FrogCheckLure(frog_->work);
        PlayerTaskWorks[0]->mode = action;
        return answer;
    }
    Task* frog_ = nullptr;
};

TEST_F(Nyru6FrogFight, InItsFirstPhaseTheFrogCanNeitherBeHookedNorFrightened) {
    StartWithFrog();
    ASSERT_EQ(Nyru6Frog.phase, 0);
    // The two offsets would give a hook and a fright in a later phase: 0 lies within the hook's
    // reach of 5, and 8 lies outside it but inside the first alarm radius of 10.
    EXPECT_EQ(LureAt(0.0f, 0.0f), Nyru6LureNothing);
    EXPECT_EQ(LureAt(8.0f, 0.0f), Nyru6LureNothing);
    EXPECT_EQ(Nyru6Frog.catchStage, 0);
    // Phase 0 lasts its 600 frames from the battle's start, then the frog can be reached.
    ASSERT_TRUE(StepUntil([] { return Nyru6Frog.phase != 0; }, 700, true));
    EXPECT_EQ(Nyru6Frog.phase, 1);
}

TEST_F(Nyru6FrogFight, EachFrightWidensTheAlarmAndSlowsTheFrogAndAHookStillTakesAtOnce) {
    StartWithFrog();
    // Skips the 600 frames of phase 0, in which the lure has no effect.
    Nyru6Frog.phase = 2;
    EXPECT_EQ(Nyru6FrogAlarmRadius(), 10.0f);
    EXPECT_EQ(Nyru6FrogSwimFactor(), 3.0f);
    EXPECT_EQ(LureAt(11.0f, 0.0f), Nyru6LureNothing) << "outside radius 10";
    EXPECT_EQ(LureAt(9.0f, 0.0f), Nyru6LureFright);
    EXPECT_EQ(Nyru6FrogAlarmRadius(), 15.0f);
    EXPECT_EQ(Nyru6FrogSwimFactor(), 1.0f);
    // The frog's pause is counted by the calls, as no step runs in this loop: 120 calls stay quiet
    // and the next one frightens. Offset 14 lies inside the widened radius of 15 but would have
    // been outside the first one of 10.
    for (int32_t i = 0; i < 120; ++i)
        ASSERT_EQ(LureAt(14.0f, 0.0f), Nyru6LureNothing) << "no fright within 120 frames of the last";
    EXPECT_EQ(LureAt(14.0f, 0.0f), Nyru6LureFright);
    EXPECT_EQ(Nyru6FrogAlarmRadius(), 20.0f);
    EXPECT_EQ(Nyru6FrogSwimFactor(), 0.0f);
    // Comes directly after a fright, so a hook does not wait for the 120 frames to pass.
    EXPECT_EQ(LureAt(4.0f, 9.0f), Nyru6LureHooked) << "within 5 across and 10 in height";
    EXPECT_EQ(BossState.requestedMode, kNyru6ModeStand);
}

TEST_F(Nyru6FrogFight, AHookedFrogReeledWithin25OfPlayerOneEndsTheBattleThatFrame) {
    StartWithFrog();
    frog_->work->mode = kNyru6FrogHooked;
    const VECTOR p = PlayerTaskWorks[0]->position;
    // 20 across and 10 up is about 22.4 away, inside the limit of 25, so a single step must end
    // the battle.
    frog_->work->position = VECTOR{p.x + 20.0f, p.y + 10.0f, p.z};
    bossharness::KeepPlayer1Unhurt();
    Step(1);
    EXPECT_EQ(Nyru6Battle.frogCaught, 1);
    EXPECT_NE(FishingWork.fishingFlags & kNyru6FishLanded, 0);
    EXPECT_EQ(frog_->work->mode, kNyru6FrogDone);
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru6ModeStand; }, 60, true)) << "the creature stands";
    // The stage clear has begun: the fight's timer stands still.
    const int32_t seconds = stage_->Last().minutes * 60 + stage_->Last().seconds;
    // Minutes and seconds are joined into one number, so a change in either would show after these
    // 120 frames.
    Step(120);
    EXPECT_EQ(stage_->Last().minutes * 60 + stage_->Last().seconds, seconds) << stage_->Last().text;
    // The results follow and end the stage as cleared.
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 1200, true));
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
}

} // namespace
