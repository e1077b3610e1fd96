// The lake battle (level 17) played headless from the debug select's entry: the opening, the swim with
// its attacks and exposures, a hit on the exposed head and the fragments, the follow camera, the sinking
// surface and the lake floor, the leaf platforms, the caps on waves and wakes, and the attacks' timing.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/debugselect.h"
#include "Advertise/gamestatus.h"
#include "bosses/bossstate.h"
#include "bosses/nyru4.h"
#include "bosses/nyru4attacks.h"
#include "bosses/nyru4boss.h"
#include "bosses/nyru4lake.h"
#include "characters/kipo.h"
#include "collision/collision.h"
#include "content/leveldata.h"
#include "content/modelkit.h"
#include "content/nyru4art.h"
#include "gamestate.h"
#include "leveltables.h"
#include "modedispatch.h"
#include "objects/hintorb.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stagemode.h"
#include "task.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Index into the debug stage table. Start checks that this entry still leads to kNyru4Level, so a
// shifted table fails there. The pad script in the debug select test is also derived from this
// number.
constexpr int32_t kNyru4Entry = 39;
constexpr int32_t kNyru4Torvo = 0, kKipo = 2;

// Modes that count as an attack when the swim ends. The exposure is left out on purpose, because
// the alternation tests tell the two apart with this function. A new attack mode has to be added
// here too, or those tests reject it.
bool IsAttack(int32_t mode) {
    return mode == kNyru4ModeLeap || mode == kNyru4ModeSlam || mode == kNyru4ModeWhip ||
           mode == kNyru4ModeSplit;
}

// Runs one battle per test. A test calls Start first, since the character is chosen there and
// boss_, body_ and extra_ are null until then. The helpers below read the boss through these
// pointers and step the stage through Step.
class Nyru4Battle : public ::testing::Test {
  protected:
    void Start(int32_t character) {
        const DebugStageEntry& entry = GetDebugStageEntry(kNyru4Entry);
        ASSERT_EQ(entry.level, kNyru4Level);
        stage_ = bossharness::StartBossLevel(entry.level, character, entry.act);
        ASSERT_TRUE(stage_->Ready());
        // The boss's body is polled for rather than assumed, as it may appear some frames after
        // the stage is ready. body_ and extra_ are fetched once it exists.
        ASSERT_TRUE(StepUntil([] { return GetNyru4Body(GetNyru4Boss()) != nullptr; }, 30));
        boss_ = GetNyru4Boss();
        body_ = GetNyru4Body(boss_);
        extra_ = GetNyru4Extra(boss_);
    }
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    // Steps until the condition holds and returns whether it did. The condition is tested before
    // each step, so one that already holds costs no frame. With unhurt set, Keep runs before each
    // step; tests that put the player in the water leave it off, or Keep could carry the player
    // back to the leaf.
    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = false) {
        for (int32_t i = 0; i < limit; ++i) {
            if (done()) return true;
            if (unhurt) Keep();
            Step(1);
        }
        // One more test after the last step, so a limit of 30 allows 30 steps and 31 looks at the
        // condition.
        return done();
    }
    // Player 1 stays unhurt on leaf 0.
    void Keep() {
        bossharness::KeepPlayer1Unhurt();
        // Below height 15 the player has left the leaf, so the player is put back before the water
        // can end the run. The task pointer may be null, which is checked first.
        if (TaskWork* p = PlayerTaskWorks[0]; p != nullptr && p->position.y < 15.0f)
            bossharness::PlacePlayer1(kNyru4PlayerStart);
    }
    uint8_t Mode() const { return boss_->work->mode; }
    // Stops on the frame where the mode first reads swim. Values that follow one frame later, such
    // as the gauge, need one more Step in the test.
    void PastOpening() {
        ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru4ModeSwim; }, 900, true));
    }
    // Sub mode 2 of the exposure is the part where the tests expect the battle word to read 1. The
    // limit is long because a swim and an attack normally come before the first exposure.
    void ToExposure() {
        ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru4ModeExposed && boss_->work->subMode == 2; },
                              6000, true))
            << stage_->Last().text;
    }
    // Task list 3 also holds other kinds of task, so fragments are picked out by their exec
    // function. The result is a snapshot: call again after a step instead of keeping the pointers.
    std::vector<Task*> Fragments() const {
        std::vector<Task*> out;
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == Nyru4FragmentExec) out.push_back(t);
        return out;
    }

    // Owns the running stage. The three pointers below are borrowed from the boss task and are not
    // freed here.
    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    Nyru4Body* body_ = nullptr;
    Nyru4BossExtra* extra_ = nullptr;
};

TEST_F(Nyru4Battle, TheOpeningDropsIntoTheLakeThenTheSwimStartsWithFiveHitPoints) {
    Start(kNyru4Torvo);
    PastOpening();
    // The flags latch in order: start counts only once the opening has been seen, so a trace with
    // the two modes reversed fails.
    bool opening = false, start = false;
    for (const stageharness::TraceFrame& t : stage_->Trace()) {
        if (!t.boss) continue;
        opening = opening || t.bossMode == kNyru4ModeOpening;
        start = start || (opening && t.bossMode == kNyru4ModeStart);
    }
    EXPECT_TRUE(opening && start);
    Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 5.0f) << stage_->Last().text;
    EXPECT_EQ(stage_->Last().bossWord, 0) << "not exposed";
}

TEST_F(Nyru4Battle, KipoFightsFourPointsAndNeverSeesTheSplit) {
    Start(kKipo);
    PastOpening();
    Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 4.0f);
    // Records the mode that directly follows each swim. Modes entered from anything else are
    // ignored, so swim, leap, swim, exposed gives the two decisions leap and exposed.
    std::vector<int32_t> decisions;
    int32_t previous = Mode();
    for (int32_t i = 0; i < 12000 && decisions.size() < 8; ++i) {
        Keep();
        Step(1);
        const int32_t m = Mode();
        if (m != previous && previous == kNyru4ModeSwim) decisions.push_back(m);
        previous = m;
    }
    ASSERT_EQ(decisions.size(), 8u) << stage_->Last().text;
    for (size_t i = 0; i < decisions.size(); ++i) {
        EXPECT_NE(decisions[i], kNyru4ModeSplit);
        // Attack and exposure alternate while more than one point is left.
        if (i % 2 == 0)
            EXPECT_TRUE(IsAttack(decisions[i])) << i << ": " << decisions[i];
        else
            EXPECT_EQ(decisions[i], kNyru4ModeExposed) << i;
    }
}

TEST_F(Nyru4Battle, AtTheLastPointThreeAttacksComeBetweenExposures) {
    Start(kNyru4Torvo);
    PastOpening();
    // Written straight into the body, so the boss reaches its last point without going through the
    // damage mode or bursting.
    body_->body.hitPoints = 1.0f;
    std::vector<int32_t> decisions;
    int32_t previous = Mode();
    for (int32_t i = 0; i < 20000 && decisions.size() < 8; ++i) {
        Keep();
        Step(1);
        const int32_t m = Mode();
        if (m != previous && previous == kNyru4ModeSwim) decisions.push_back(m);
        previous = m;
    }
    // Eight decisions make two full rounds of four, with the exposures at indices 3 and 7.
    ASSERT_EQ(decisions.size(), 8u);
    // The counter starts at 0: three attacks, the exposure, three attacks, the exposure.
    for (size_t i = 0; i < decisions.size(); ++i)
        if (i % 4 == 3)
            EXPECT_EQ(decisions[i], kNyru4ModeExposed) << i;
        else
            EXPECT_TRUE(IsAttack(decisions[i])) << i << ": " << decisions[i];
}

TEST_F(Nyru4Battle, AHitOnTheExposedHeadSkipsTheExitAndTheFragmentsFly120Frames) {
    Start(kKipo);
    PastOpening();
    ToExposure();
    EXPECT_EQ(stage_->Last().bossWord, 1) << "exposed: " << stage_->Last().text;
    // Marks shape 0 as struck without moving the player into it. The scripted pad test at the end
    // covers a real strike.
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, 0));
    // The results arrive on successive frames: the mode changes on the first step, the gauge drops
    // from 4 to 3 on the second, and the fragments have their first frame on the third. Merging
    // the steps would lose that order.
    Step(1);
    EXPECT_EQ(Mode(), kNyru4ModeDamage);
    Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 3.0f);
    Step(1); // the fragments' first frame
    // The exit did not run: the shapes keep attack and defence 0 while the body is burst.
    for (int32_t i = 0; i < kNyru4ShapeCount; ++i)
        EXPECT_EQ(boss_->work->collision->shapes[i].damage & 0x0F, 0) << i;
    ASSERT_EQ(Fragments().size(), size_t(kNyru4Fragments));
    int32_t flying = 0;
    // Watches the front fragment only; the loop over all fragments below then proves that the
    // others left mode 1 by the same frame. The limit of 300 ends the loop if they never do.
    while (!Fragments().empty() && Fragments().front()->work->mode == 1 && flying < 300) {
        Keep();
        Step(1);
        ++flying;
    }
    // The fragments had already flown one frame before counting began, so a flight of 120 frames
    // gives 119 counted steps plus that one.
    EXPECT_EQ(flying + 1, kNyru4FragmentFlight);
    for (Task* f : Fragments())
        EXPECT_EQ(f->work->mode, 2);
    ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru4ModeSwim; }, 3000, true)) << stage_->Last().text;
    // The body is nearly back to full size when the swim resumes, and the shapes below carry their
    // attack value again.
    EXPECT_GE(boss_->work->scale.x, 0.96f);
    for (int32_t i = 0; i < kNyru4ShapeCount; ++i)
        EXPECT_EQ(boss_->work->collision->shapes[i].damage & ShapeAttackMask, 1) << "re-formed: " << i;
}

TEST_F(Nyru4Battle, TheFollowCameraTurnsTenTimesFasterWhileThePlayerStands) {
    Start(kNyru4Torvo);
    PastOpening();
    Step(30);
    // Kept as a pointer so that each call of wanted sees where the boss is at that moment.
    const VECTOR* boss = &boss_->work->position;
    // Gives the turn still needed for the camera to face along the line from player to boss, in
    // units of 65536 to the full circle.
    auto wanted = [boss] {
        const VECTOR& p = PlayerTaskWorks[0]->position;
        const int32_t a =
            static_cast<int32_t>(std::atan2(boss->z - p.z, boss->x - p.x) * 65536.0f / 6.283184f);
        // Folding to 16 bits and reading the result as signed picks the short way round: a
        // difference of 40000 becomes 40000 - 65536 = -25536.
        return static_cast<int32_t>(
            static_cast<int16_t>(static_cast<uint16_t>((0xC000 - a - Nyru4Camera.yaw) & 0xFFFF)));
    };
    // Standing on the leaf (the focus is below 30: the turn is the standing one).
    Nyru4Camera.yaw += 8000;
    const int32_t before = Nyru4Camera.yaw;
    const int32_t d = wanted();
    Step(1);
    const int32_t turned = Nyru4Camera.yaw - before;
    // The tolerance leaves room for the boss and player moving during the step. With about 8000
    // units to turn, the standing rate gives about 800 and the moving rate about 80, so 60 still
    // separates them.
    EXPECT_NEAR(static_cast<float>(turned), 0.1f * static_cast<float>(d), 60.0f);
    // High above the water and moving.
    Nyru4Camera.focus.y = 60.0f;
    // A previous position 3 units away makes the camera see a moving player, and the focus of 60
    // lies above the limit of 30. Together they select the slow turn.
    Nyru4Camera.previous = VECTOR{PlayerTaskWorks[0]->position.x - 3.0f, PlayerTaskWorks[0]->position.y,
                                  PlayerTaskWorks[0]->position.z};
    Nyru4Camera.yaw += 8000;
    const int32_t before2 = Nyru4Camera.yaw;
    const int32_t d2 = wanted();
    Step(1);
    EXPECT_EQ(Nyru4Camera.moving, 1);
    EXPECT_NEAR(static_cast<float>(Nyru4Camera.yaw - before2), 0.01f * static_cast<float>(d2), 60.0f);
}

TEST_F(Nyru4Battle, StandingAgainstTheWallTheCameraKeepsItsFirstSide) {
    Start(kNyru4Torvo);
    PastOpening();
    // 20 units inside the wall, so within the 45 asked for below, while the centre of the lake is
    // not.
    const VECTOR atWall{kNyru4WallRadius - 20.0f, 40.0f, 0.0f};
    ASSERT_EQ(Nyru4IsWallNear(atWall, 45.0f), 1);
    EXPECT_EQ(Nyru4IsWallNear(VECTOR{0.0f, 40.0f, 0.0f}, 45.0f), 0);
    bossharness::PlacePlayer1(atWall);
    Step(1);
    ASSERT_EQ(Nyru4Camera.wallFlag, 1);
    const int32_t side = Nyru4Camera.wallSide;
    // Slides the player along the wall from z 0 to 19. The side chosen on the first frame must
    // hold for as long as the wall flag stays set.
    for (int32_t i = 0; i < 20; ++i) {
        bossharness::PlacePlayer1(VECTOR{atWall.x, atWall.y, atWall.z + float(i)});
        Step(1);
        EXPECT_EQ(Nyru4Camera.wallFlag, 1);
        EXPECT_EQ(Nyru4Camera.wallSide, side);
    }
    bossharness::PlacePlayer1(kNyru4PlayerStart);
    Step(1);
    EXPECT_EQ(Nyru4Camera.wallFlag, 0);
}

TEST_F(Nyru4Battle, OpenWaterSinksUnderAStandingPlayerAndTheFloorKillsOnce) {
    Start(kNyru4Torvo);
    PastOpening();
    // Open water well away from the leaves.
    bossharness::PlacePlayer1(VECTOR{-200.0f, 21.0f, -180.0f});
    // Waits for contact with the water surface, because the sinking is measured from a player who
    // already stands on it.
    ASSERT_TRUE(StepUntil([] { return PlayerWorks[0]->contactEntry != nullptr; }, 60, false));
    Step(2);
    const float y0 = PlayerTaskWorks[0]->position.y;
    const float s0 = Nyru4SurfaceHeight();
    Step(10);
    // Ten frames at 0.04 a frame make 0.4. The player is carried down by the same amount, with a
    // wider tolerance for the ripples.
    EXPECT_NEAR(Nyru4SurfaceHeight() - s0, -0.4f, 1e-3f);
    EXPECT_NEAR(PlayerTaskWorks[0]->position.y - y0, -0.4f, 0.05f);
    bossharness::PlacePlayer1(kNyru4PlayerStart);
    ASSERT_TRUE(
        StepUntil([] { return (PlayerTaskWorks[0]->flags & CollisionWorkStanding) != 0; }, 60, false));
    Step(1);
    // Compared exactly: once the player stands on a leaf the surface is back at its rest height by
    // the next frame, not easing towards it.
    EXPECT_EQ(Nyru4SurfaceHeight(), kNyru4SurfaceRest);
    // Below height 0 the player is lost: one death call.
    bossharness::PlacePlayer1(VECTOR{-200.0f, -5.0f, -180.0f});
    Step(2);
    // The call doubles as a probe. It returns false when the player's death has already been made,
    // so false here means the lake floor made it.
    EXPECT_FALSE(BossKillPlayerOnce(0)) << "the floor made the death already";
    // The level's master has taken over the end of the level.
    const Task* master = GetGameState().levelTask;
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->exec, Nyru4MasterExec);
    EXPECT_EQ(master->work->mode, 3);
}

TEST_F(Nyru4Battle, ABumpedPlatformSinks180FramesThenRisesBackTo22) {
    Start(kNyru4Torvo);
    PastOpening();
    Task* leaf = Nyru4Lake.platforms[5];
    ASSERT_NE(leaf, nullptr);
    // A copy, because the leaf itself moves as soon as it is bumped.
    const VECTOR at = leaf->work->position;
    const uint8_t wavesBefore = Nyru4Lake.waves;
    // Placing the boss 10 units under the leaf causes the bump, which also raises a wave.
    boss_->work->position = VECTOR{at.x, at.y - 10.0f, at.z};
    Step(2);
    ASSERT_EQ(leaf->work->mode, Nyru4LeafSink);
    EXPECT_GT(Nyru4Lake.waves, wavesBefore);
    const float top = leaf->work->position.y;
    int32_t frames = 0;
    while (leaf->work->mode == Nyru4LeafSink && frames < 400) {
        // The boss is moved to the middle of the lake and below the surface before each step, so
        // that its own swimming cannot bump the leaf again and disturb the count.
        boss_->work->position = VECTOR{0.0f, -30.0f, 0.0f};
        Step(1);
        ++frames;
    }
    // The two steps above already used up the start of the sinking, which leaves about 179 of the
    // 180 frames. At 0.55 a frame that is a drop of about 98.
    EXPECT_NEAR(frames, 179, 1);
    EXPECT_NEAR(top - leaf->work->position.y, 0.55f * float(frames), 0.6f);
    const float low = leaf->work->position.y;
    Step(10);
    // Ten frames of rising give 3.2, or 0.32 a frame. Climbing back about 98 units therefore takes
    // a little over 300 frames, well within the limit of 800 below.
    EXPECT_NEAR(leaf->work->position.y - low, 3.2f, 0.01f);
    ASSERT_TRUE(StepUntil([leaf] { return leaf->work->mode == Nyru4LeafFloat; }, 800, true));
    // Exact equality holds the leaf to its rest height: the rise may not overshoot or stop short.
    EXPECT_EQ(leaf->work->position.y, kNyru4PlatformHeight);
}

TEST_F(Nyru4Battle, NoSixthWaveAndNoTwentySecondWake) {
    Start(kNyru4Torvo);
    PastOpening();
    std::vector<Task*> waves;
    // Fills up from whatever number of waves the battle has already made. The assertion inside
    // also ends the loop if a wave is refused too early, as the count would then stop growing.
    while (Nyru4Lake.waves < kNyru4MaxWaves)
        ASSERT_NE(Nyru4SpawnWave(VECTOR{0.0f, 0.0f, 0.0f}, nullptr), nullptr);
    // At the cap the spawn returns null instead of replacing an older wave.
    EXPECT_EQ(Nyru4SpawnWave(VECTOR{0.0f, 0.0f, 0.0f}, nullptr), nullptr);
    while (Nyru4Lake.wakes < kNyru4MaxWakes)
        ASSERT_NE(Nyru4SpawnWake(VECTOR{0.0f, 0.0f, 0.0f}, 0), nullptr);
    EXPECT_EQ(Nyru4SpawnWake(VECTOR{0.0f, 0.0f, 0.0f}, 0), nullptr);
    // Waves end by themselves and free their places.
    ASSERT_TRUE(StepUntil([] { return Nyru4Lake.waves < kNyru4MaxWaves; }, 200, true));
}

TEST_F(Nyru4Battle, OnlyTheFirstTailWhipCarriesTheKick) {
    Start(kNyru4Torvo);
    PastOpening();
    // Both whips belong to one battle, because the kick index carries over from the first to the
    // second. A fresh Start for each whip would give the kick twice.
    for (int32_t whip = 0; whip < 2; ++whip) {
        ASSERT_TRUE(
            StepUntil([this] { return Mode() == kNyru4ModeSwim && boss_->work->subMode == 2; }, 3000, true));
        BossRequestMode(kNyru4ModeWhip);
        ASSERT_TRUE(StepUntil([this] { return (extra_->drawing & Nyru4DrawTailOut) != 0; }, 600, true))
            << stage_->Last().text;
        // The swing's first frame: every segment turns by its start velocity (the kick adds to segment 1 on
        // the first whip only).
        const int32_t kickedSpeed = extra_->tail[1].speed[1];
        if (whip == 0)
            EXPECT_GT(kickedSpeed, extra_->tail[2].speed[1]);
        else
            EXPECT_EQ(extra_->kickIndex, kNyru4TailSegments) << "the index is never reset";
        ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru4ModeSwim; }, 900, true));
        // The index rests at the segment count, one past the last segment number, so no segment is
        // left to take the kick.
        EXPECT_EQ(extra_->kickIndex, kNyru4TailSegments);
    }
}

TEST_F(Nyru4Battle, AtTheLastPointASlamSendsTwoShockwaves45FramesApart) {
    Start(kNyru4Torvo);
    PastOpening();
    body_->body.hitPoints = 1.0f;
    ASSERT_TRUE(
        StepUntil([this] { return Mode() == kNyru4ModeSwim && boss_->work->subMode == 2; }, 3000, true));
    // The counter only has to be compared with its value before the slam, so earlier shockwaves do
    // not matter.
    const int32_t before = Nyru4ShockwavesMade();
    BossRequestMode(kNyru4ModeSlam);
    ASSERT_TRUE(StepUntil([before] { return Nyru4ShockwavesMade() > before; }, 600, true));
    int32_t frames = 0;
    // Counting starts on the frame where the first shockwave is seen and ends when the second is
    // made, so frames is the gap between them.
    while (Nyru4ShockwavesMade() == before + 1 && frames < 100) {
        Keep();
        Step(1);
        ++frames;
    }
    EXPECT_EQ(Nyru4ShockwavesMade(), before + 2);
    EXPECT_EQ(frames, 45);
}

TEST_F(Nyru4Battle, TheSplitBlobsLeaveTheWater60FramesApartAndTheBossReforms) {
    Start(kNyru4Torvo);
    PastOpening();
    ASSERT_TRUE(
        StepUntil([this] { return Mode() == kNyru4ModeSwim && boss_->work->subMode == 2; }, 3000, true));
    BossRequestMode(kNyru4ModeSplit);
    Step(1);
    ASSERT_EQ(Mode(), kNyru4ModeSplit);
    // For each blob, the first frame on which it was seen in mode 3; -1 means not yet.
    std::vector<int32_t> leaves(4, -1);
    for (int32_t frame = 0; frame < 1500 && Mode() != kNyru4ModeSwim; ++frame) {
        Keep();
        Step(1);
        int32_t n = 0;
        for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
            if (t->exec == Nyru4BlobExec) {
                ++n;
                // Tasks are listed newest first: blob 3 comes first.
                const size_t b = size_t(n - 1);
                // Turns list order into blob order: with four blobs the first one visited has b =
                // 0 and fills leaves[3], the last has b = 3 and fills leaves[0]. Only the first
                // sighting is stored.
                if (b < leaves.size() && leaves[3 - b] < 0 && t->work->mode == 3) leaves[3 - b] = frame;
            }
    }
    EXPECT_EQ(Mode(), kNyru4ModeSwim) << stage_->Last().text;
    for (size_t b = 1; b < leaves.size(); ++b) {
        // Keeps a blob that never left the water, still at -1, from entering the subtraction.
        ASSERT_GE(leaves[b - 1], 0) << b - 1;
        EXPECT_EQ(leaves[b] - leaves[b - 1], 60) << b;
    }
    // An exact match, so the tail and any other drawing flags must be cleared when the boss has
    // re-formed.
    EXPECT_EQ(extra_->drawing, Nyru4DrawBody);
}

// From the debug select, as a player would, with Kipo: the entry's level loads, the opening runs (modes 8
// and 1), the swim starts with four hit points, the decisions after the swim alternate an attack and the
// exposure (the trace's battle word 1 while the head is out), and on open water Kipo sinks 0.04 a frame.
TEST(Nyru4Play, TheDebugSelectEntryAsKipoOpensTheFightAndAlternatesAttackAndExposure) {
    constexpr int32_t kColumn = 28;
    std::string pads = "80 0\n";
    // Entry 39 with 28 entries to a column gives 39 / 28 = 1 press here and 39 % 28 = 11 presses
    // in the next loop. Each press is followed by a released stretch, so that repeated presses
    // count separately.
    for (int32_t i = 0; i < kNyru4Entry / kColumn; ++i)
        pads += "1 80\n10 0\n";
    for (int32_t i = 0; i < kNyru4Entry % kColumn; ++i)
        pads += "1 20\n10 0\n";
    pads += "1 2\n10 0\n1 8\n"; // the next character (Kipo), decide
    // Level 0 is only where the stage starts. The battle level has to come from the select, which
    // the level check inside the loop confirms.
    stageharness::Stage stage({.level = 0, .character = kKipo, .mode = kTopModeStageSelect, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    DebugStageSelectInit();
    bool opening = false, start = false, swim = false, exposedWord = false;
    std::vector<int32_t> decisions;
    int32_t previous = -1;
    for (int32_t frame = 0; frame < 12000 && decisions.size() < 4; ++frame) {
        bossharness::KeepPlayer1Unhurt();
        // The player is put back on the leaf only after the swim has begun, so the opening runs
        // undisturbed.
        if (TaskWork* p = PlayerTaskWorks[0]; p != nullptr && p->position.y < 15.0f && swim)
            bossharness::PlacePlayer1(kNyru4PlayerStart);
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        // Frames from the select screen and the loading have no boss, and their level is not the
        // battle's yet.
        if (!t.boss) continue;
        ASSERT_EQ(t.level, kNyru4Level) << t.text;
        ASSERT_EQ(t.character, kKipo) << t.text;
        opening = opening || t.bossMode == kNyru4ModeOpening;
        start = start || (opening && t.bossMode == kNyru4ModeStart);
        if (!swim && t.bossMode == kNyru4ModeSwim) {
            swim = true;
            EXPECT_EQ(t.bossGauge, 4.0f) << t.text;
        }
        if (t.bossMode == kNyru4ModeExposed && t.bossSubMode == 2)
            exposedWord = exposedWord || t.bossWord == 1;
        if (swim && t.bossMode != previous && previous == kNyru4ModeSwim) decisions.push_back(t.bossMode);
        previous = t.bossMode;
    }
    EXPECT_TRUE(opening && start && swim) << stage.Last().text;
    ASSERT_EQ(decisions.size(), 4u) << stage.Last().text;
    EXPECT_TRUE(IsAttack(decisions[0]) && IsAttack(decisions[2])) << decisions[0] << " " << decisions[2];
    EXPECT_EQ(decisions[1], kNyru4ModeExposed);
    EXPECT_EQ(decisions[3], kNyru4ModeExposed);
    EXPECT_TRUE(exposedWord);
    // Open water under a standing Kipo.
    bossharness::PlacePlayer1(VECTOR{-200.0f, 21.0f, -180.0f});
    // Gives Kipo time to come down and stand on the water before the height is read.
    stage.Step(30);
    const float s0 = Nyru4SurfaceHeight();
    // The sinking rate is per logic frame, so the stretch is counted in logic frames as well: 10 x
    // 0.04 = 0.4.
    stage.StepLogicFrames(10);
    EXPECT_NEAR(Nyru4SurfaceHeight() - s0, -0.4f, 1e-3f);
    // Kipo rides the surface (the task's height plus the lake's 25 and the ripples running over it).
    EXPECT_NEAR(stage.Last().pos[1], Nyru4SurfaceHeight() + kNyru4LakeRestHeight, 2.0f) << stage.Last().text;
}

TEST_F(Nyru4Battle, AWaveEndsAFlyingKiposFlight) {
    Start(kKipo);
    PastOpening();
    TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at = p->position;
    // Started at the player's own x and z, so the wave reaches Kipo within the 20 frames allowed.
    ASSERT_NE(Nyru4SpawnWave(VECTOR{at.x, 0.0f, at.z}, nullptr), nullptr);
    bool cancelled = false;
    for (int32_t i = 0; i < 20 && !cancelled; ++i) {
        // The flying state is set again before each step, so that it still holds on the frame when
        // the wave arrives.
        KipoStateOf(p).state |= kKipoStateFlying;
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        cancelled = (KipoStateOf(p).state2 & kKipoState2FlightCancelled) != 0;
    }
    EXPECT_TRUE(cancelled);
}

TEST_F(Nyru4Battle, AfterARetryTheHintShowsOnTheFirstSwimFrame) {
    Start(kNyru4Torvo);
    PastOpening();
    Step(2);
    EXPECT_EQ(GetFollowSparkle(), nullptr) << "a first attempt waits 60 seconds";
    // Set in the middle of the battle instead of playing through a loss. The hint appears on the
    // next frame, so the swim looks at the count while it runs and not just at its start.
    GetGameState().retryCount = 1;
    Step(1);
    EXPECT_NE(GetFollowSparkle(), nullptr);
}

// The level's load fills the battle's lists from its archives, and the water light steps through its
// images on drawn frames.
TEST_F(Nyru4Battle, TheLevelLoadsItsArchivesAndTheWaterLightStepsThroughItsImages) {
    Start(kNyru4Torvo);
    const Nyru4Art* art = GetNyru4Art();
    for (const TEXLIST* list : {art->levelList, art->waterLightImages, art->bodyList, art->tailList,
                                art->columnList, art->rippleList, art->sprayList})
        for (uint32_t i = 0; i < list->nbTexture; ++i)
            EXPECT_NE(list->textures[i].texaddr, nullptr)
                << static_cast<const char*>(list->textures[i].filename);
    // Collects distinct image addresses. The two extra frames run past the end of the sequence,
    // and since repeats add nothing to the set, its size must equal the number of images exactly.
    std::set<void*> images;
    for (int32_t i = 0; i < kNyru4WaterLightImages + 2; ++i) {
        Step(1);
        images.insert(art->waterLight->textures[0].texaddr);
    }
    EXPECT_EQ(images.size(), size_t(kNyru4WaterLightImages));
}

// On a first attempt the hint waits until the stage clock reads more than 60 seconds, and then only while
// the boss is unhurt.
TEST_F(Nyru4Battle, OnAFirstAttemptTheHintWaitsSixtySecondsWhileTheBossIsUnhurt) {
    Start(kNyru4Torvo);
    PastOpening();
    ASSERT_EQ(GetGameState().retryCount, 0);
    struct Case {
        int32_t minutes, seconds, frames;
        float hitPoints;
        bool shown;
    };
    // The cases sit on the limit: 1:00.00 is not yet more than 60 seconds, and 1:00.01 is enough
    // only with five points. The one case that shows the hint comes last, so the others start
    // without one.
    for (const Case& c : {Case{0, 59, 59, 5.0f, false}, Case{1, 0, 0, 5.0f, false},
                          Case{1, 0, 1, 4.0f, false}, Case{1, 0, 1, 5.0f, true}}) {
        ASSERT_EQ(Mode(), kNyru4ModeSwim);
        // The gauge takes the hit points at the end of a frame; the clock then passes the mark.
        body_->body.hitPoints = c.hitPoints;
        // The clock is held at zero for one frame while the gauge takes the new hit points.
        // Without it the third case would pass the mark with the gauge still at 5 from the second,
        // and the hint would show.
        SetTimeFull(0, 0, 0);
        Step(1);
        SetTimeFull(c.minutes, c.seconds, c.frames);
        Step(1);
        EXPECT_EQ(GetFollowSparkle() != nullptr, c.shown)
            << c.minutes << ":" << c.seconds << "." << c.frames << " with " << c.hitPoints;
    }
}

// The battle's content: the lake of 187 points, thirteen leaves with stems, the six-node tail, the
// texture lists, the wall around the lake and the start rows on leaf 0 for characters 0, 2 and 3.
TEST(Nyru4Content, TheLakeLeavesTailListsWallAndStartRows) {
    const Nyru4Art* art = GetNyru4Art();
    EXPECT_EQ(art->lake->model->pointCount, uint32_t(kNyru4LakePoints));
    for (const OBJECT* leaf : art->leaves) {
        ASSERT_NE(leaf, nullptr);
        EXPECT_NE(leaf->child, nullptr) << "its stem";
    }
    EXPECT_EQ(CountTreeNodes(art->tail), kNyru4TailNodes);
    EXPECT_EQ(CountTreeNodes(art->tree), kNyru4Nodes);
    EXPECT_EQ(art->levelList->nbTexture, uint32_t(kNyru4LevelTextures));
    EXPECT_EQ(art->waterLightImages->nbTexture, uint32_t(kNyru4WaterLightImages));
    EXPECT_EQ(art->bodyList->nbTexture, uint32_t(kNyru4BodyTextures));
    const LANDTABLE* land = BuildNyru4Land();
    ASSERT_NE(land, nullptr);
    EXPECT_GT(land->entryCount, 0);
    for (int32_t character : {0, 2, 3}) {
        bool found = false;
        // The table has no length; a row with level 43 ends it. Only act 0 rows of this level are
        // compared.
        for (const StartPosition* r = GetStartPositionTable(character); r->level != 43; ++r)
            if (r->level == kNyru4Level && r->act == 0) {
                found = true;
                // The start rows repeat the place of leaf 0, so moving that leaf means changing
                // the rows for these characters too.
                EXPECT_FLOAT_EQ(r->position.x, kNyru4PlatformPlaces[0][0]) << character;
                EXPECT_FLOAT_EQ(r->position.z, kNyru4PlatformPlaces[0][1]) << character;
            }
        EXPECT_TRUE(found) << character;
    }
}

std::string Fixture(const char* name) {
    // A file that cannot be opened gives an empty string, not an error, so the caller checks for
    // that.
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The committed pad script: Kipo runs over the water to the exposed head and strikes it with the tail.
// Four points before, three after; the boss bursts and its fragments fly for 120 frames. The script is
// timed from the process's first stage, so it runs in a fresh child process.
TEST(Nyru4Play, AScriptedTailStrikeOnTheExposedHeadCostsAPointAndTheFragmentsFly120Frames) {
    const std::string pads = Fixture("nyru4_exposed_strike.pads");
    ASSERT_FALSE(pads.empty());
    ASSERT_TRUE(stageharness::RunInChildProcess([&pads] {
        stageharness::Stage stage({.level = kNyru4Level, .character = kKipo, .pads = pads});
        // The lambda returns a bool, and the ASSERT macros work only in functions returning void,
        // so a stage that is not ready is reported by returning false.
        if (!stage.Ready()) return false;
        bool exposed = false, hit = false, unhurt = true;
        for (int32_t frame = 0; frame < 1200 && !hit; ++frame) {
            stage.Step(1);
            const stageharness::TraceFrame& t = stage.Last();
            if (!t.boss) continue;
            exposed = exposed || t.bossWord == 1;
            hit = t.bossGauge == 3.0f;
            // The gauge is not held to four points during the opening and start modes, since it
            // may not have its battle value by then.
            if (!hit && t.bossMode != kNyru4ModeOpening && t.bossMode != kNyru4ModeStart)
                unhurt = unhurt && t.bossGauge == 4.0f;
        }
        EXPECT_TRUE(hit) << stage.Last().text;
        EXPECT_TRUE(unhurt) << "four points until the strike";
        EXPECT_TRUE(exposed) << "the head was out before the hit";
        EXPECT_EQ(stage.Last().bossMode, kNyru4ModeDamage);
        // Counts fragments still in mode 1, the flight. Those in later modes remain in the task
        // list but are not counted.
        auto flying = [] {
            int32_t n = 0;
            for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
                if (t->exec == Nyru4FragmentExec && t->work->mode == 1) ++n;
            return n;
        };
        stage.StepLogicFrames(1);
        const int32_t burst = flying();
        // One step shows the burst, 118 more reach frame 119 with the fragments still out, and the
        // last one completes the 120, when none may be flying.
        stage.StepLogicFrames(kNyru4FragmentFlight - 2);
        const int32_t stillOut = flying();
        stage.StepLogicFrames(1);
        EXPECT_EQ(burst, kNyru4Fragments);
        EXPECT_EQ(stillOut, kNyru4Fragments);
        EXPECT_EQ(flying(), 0) << "all return together";
        // The result handed to RunInChildProcess repeats these conditions, so the test in the
        // parent fails when one of them does not hold.
        return hit && unhurt && exposed && burst == kNyru4Fragments && stillOut == kNyru4Fragments &&
               flying() == 0;
    }));
}

} // namespace
