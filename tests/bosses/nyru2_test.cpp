// The second water-creature battle (level 16) played headless as Brudo from the debug select's entry:
// the opening (modes 18 and 1, the ball, then the walk with four hit points), the hints, the hall fader
// and the chandelier, the attack choice by hit points, the bouncing ball at the arena's edge and when
// struck, the blob rain, and the melt after the last hit that a quit must not turn into a stage clear.
#include "bossharness.h"
#include "stageharness.h"

#include "Advertise/debugselect.h"
#include "bosses/bossstate.h"
#include "bosses/nyru2.h"
#include "bosses/nyru2objects.h"
#include "bosses/nyru2rain.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/landtable.h"
#include "content/nyru2art.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Row 38 of the debug select's table. SetUp asserts that it still leads to kNyru2Level before it
// starts the stage, so a reordered table fails there instead of running these tests against
// another battle.
constexpr int32_t kEntry = 38;
constexpr int32_t kBrudo = 3;

// The frames left of the chandelier's touch sound in the sound queue, or -1 when it has none.
int32_t TouchSoundFrames(const Task* chandelier) {
    constexpr int32_t kTouchSound = 352;
    // A request counts only when both its id and its owner match, so the same sound asked for by
    // another task is passed over. A slot with no frames left is skipped too, which is why 0 is
    // not a possible answer.
    for (int32_t i = 0; i < kSoundQueueSize; ++i) {
        const SoundRequest& r = GetSoundRequest(i);
        if (r.id == kTouchSound && r.owner == chandelier->work && r.framesLeft != 0) return r.framesLeft;
    }
    return -1;
}

// Collects the direct children only, in list order; a null parent gives an empty list. The result
// is a snapshot of raw pointers, so gather it again after stepping rather than keep it, since a
// step may end a child.
std::vector<Task*> ChildrenWith(Task* parent, TaskFunc exec) {
    std::vector<Task*> out;
    for (Task* t = parent != nullptr ? parent->child : nullptr; t != nullptr; t = t->next)
        if (t->exec == exec) out.push_back(t);
    return out;
}

// Each test gets its own stage from SetUp, stepped to the point where the boss has its body data.
// The tests then steer the battle by writing to the boss's work, its body and the globals
// BossState and Nyru2BattleBlock, and step to see the result. boss_ and body_ are not owned here:
// once the boss's task has ended, Work(), Mode() and KeepAway() must not be called, and
// GetNyru2Boss() is what to ask.
class Nyru2Battle : public ::testing::Test {
  protected:
    void SetUp() override {
        const DebugStageEntry& entry = GetDebugStageEntry(kEntry);
        ASSERT_EQ(entry.level, kNyru2Level);
        stage_ = bossharness::StartBossLevel(entry.level, kBrudo, entry.act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return GetNyru2Body(GetNyru2Boss()) != nullptr; }, 30));
        boss_ = GetNyru2Boss();
        body_ = GetNyru2Body(boss_);
    }
    void Step(int32_t frames) { bossharness::StepAtLogicSteps(*stage_, frames, 1); }
    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = false) {
        return bossharness::StepUntil(*stage_, done, limit, unhurt);
    }
    TaskWork* Work() const { return boss_->work; }
    uint8_t Mode() const { return boss_->work->mode; }
    // Waits for sub-mode 2 of the walk, not merely for the walk mode. A failed ASSERT leaves only
    // this helper, so the calling test is marked as failed but still runs on; the same holds for
    // Enter.
    void PastOpening() {
        ASSERT_TRUE(
            StepUntil([this] { return Mode() == kNyru2ModeWalk && Work()->subMode == 2; }, 2000, true))
            << stage_->Last().text;
    }
    // Player 1 far from the boss on the floor, unhurt.
    void KeepAway() {
        // The offset points toward the hall's middle: a boss at x = 20 puts player 1 at -50, one
        // at x = 80 puts them at 10. The placement is made once per call, so it has to be repeated
        // while the boss moves.
        const VECTOR& b = Work()->position;
        bossharness::PlacePlayer1({b.x > 0.0f ? b.x - 70.0f : b.x + 70.0f, 0.0f, b.z});
        bossharness::KeepPlayer1Unhurt();
    }
    // Enters a mode from the walk at once.
    void Enter(uint8_t mode, uint8_t followUp) {
        // The request changes nothing by itself here; the step that follows lets the boss take it
        // up, so the mode is compared only after that step.
        Nyru2RequestWithFollowUp(Work(), mode, followUp);
        Step(1);
        ASSERT_EQ(Mode(), mode);
    }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    Nyru2Body* body_ = nullptr;
};

TEST_F(Nyru2Battle, TheOpeningShowsModes18And1ThenTheBallThenTheWalkWithFourHitPoints) {
    PastOpening();
    std::vector<int32_t> order;
    float gauge = 0.0f;
    // Runs of the same mode collapse into one entry, while a mode that comes back later is added
    // again, so the comparison also catches an extra visit. The gauge is taken from the first walk
    // frame, with 0 standing for not read yet.
    for (const stageharness::TraceFrame& t : stage_->Trace()) {
        if (!t.boss) continue;
        if (order.empty() || order.back() != t.bossMode) order.push_back(t.bossMode);
        if (t.bossMode == kNyru2ModeWalk && gauge == 0.0f) gauge = t.bossGauge;
    }
    const std::vector<int32_t> want{kNyru2ModeOpening, kNyru2ModeCameraCircle, kNyru2ModeIntoBall,
                                    kNyru2ModeBounce,  kNyru2ModeOutOfBall,    kNyru2ModeWalk};
    EXPECT_EQ(order, want);
    EXPECT_EQ(gauge, 4.0f);
    EXPECT_EQ(BossState.introFlag, 0);
    EXPECT_EQ(stage_->Last().bossWord, body_->attackTimer) << "the trace's battle word is the attack timer";
}

TEST_F(Nyru2Battle, HintsComeByRetriesTimeAndHitPoints) {
    // The expected value is the hint's index, or -1 for none. At four hit points a first entry
    // needs more than 3600 frames for hint 0, while one retry gets it at frame 0 and hint 1 after
    // 3601 frames. Two hit points bring hint 2 at once after a retry, but nothing on a first
    // entry, even after 5000 frames.
    struct Case {
        int32_t retries, frames;
        float hitPoints;
        int32_t due;
    } const cases[] = {
        {0, 3600, 4.0f, -1}, // first entry: nothing before 3600 frames
        {0, 3601, 4.0f, 0},  {0, 3601, 3.0f, -1}, {1, 0, 4.0f, 0},
        {1, 3601, 4.0f, 1},  {1, 0, 2.0f, 2},     {0, 5000, 2.0f, -1},
    };
    for (const Case& c : cases) {
        // The flags are cleared before each case because a hint already shown is not due again,
        // and one case must not silence the next.
        std::fill(Nyru2BattleBlock.hintShown, Nyru2BattleBlock.hintShown + 3, 0);
        EXPECT_EQ(Nyru2DueHint(c.retries, c.frames, c.hitPoints), c.due)
            << c.retries << " " << c.frames << " " << c.hitPoints;
    }
    // Time and hit points alone would make hint 0 due here, as in the case of 3601 frames, so the
    // flag is what turns the answer into -1.
    Nyru2BattleBlock.hintShown[0] = 1;
    EXPECT_EQ(Nyru2DueHint(0, 4000, 4.0f), -1) << "a hint shows once";
}

TEST_F(Nyru2Battle, AHallPieceNearTheCameraFadesToHalfInFiveFrames) {
    PastOpening();
    Nyru2Block& b = Nyru2BattleBlock;
    ASSERT_NE(b.hallPieces[0], nullptr) << "the fader found the land's wall pieces";
    ASSERT_EQ(b.fadeEnable, 1);
    ASSERT_NE(CameraTaskWork, nullptr);
    // The camera's position is global state, so it is kept here and put back at the end.
    const VECTOR saved = CameraTaskWork->position;
    const VECTOR c = b.hallPieces[0]->centre;
    std::fill(b.fadeAlpha, b.fadeAlpha + kNyru2HallPieces, 1.0f);
    // Scaling x and z by 0.9 puts the camera a tenth of the way from the piece toward the hall's
    // middle, at the piece's own height.
    CameraTaskWork->position = VECTOR{c.x * 0.9f, c.y, c.z * 0.9f};
    // The fader is called directly, without stepping the stage, so the number of fades is exact.
    // Each call takes 0.1: four calls bring 1.0 to 0.6, the fifth to 0.5, and the sixth must leave
    // it there.
    for (int32_t i = 0; i < 4; ++i)
        Nyru2HallFadeExec(nullptr);
    EXPECT_NEAR(b.fadeAlpha[0], 0.6f, 1e-4f);
    Nyru2HallFadeExec(nullptr);
    EXPECT_NEAR(b.fadeAlpha[0], 0.5f, 1e-4f);
    Nyru2HallFadeExec(nullptr);
    EXPECT_NEAR(b.fadeAlpha[0], 0.5f, 1e-4f) << "never below half";
    CameraTaskWork->position = saved;
}

TEST_F(Nyru2Battle, TheLevelLoadsItsOwnArchives) {
    for (const TEXLIST* list : GetNyru2Art()->levelLists)
        for (uint32_t i = 0; i < list->nbTexture; ++i)
            EXPECT_NE(list->textures[i].texaddr, nullptr)
                << static_cast<const char*>(list->textures[i].filename);
}

TEST_F(Nyru2Battle, TouchingTheChandelierSwingsItInSixtyFrameCycles) {
    Task* chandelier = nullptr;
    // Looks through task levels 0 to 7 for the chandelier's exec function and keeps the task once
    // found. It is polled between steps because the chandelier may not exist yet when the stage
    // starts.
    auto find = [&chandelier] {
        for (int32_t level = 0; level < 8 && chandelier == nullptr; ++level)
            for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                if (t->exec == ObjectChandelierExec) chandelier = t;
        return chandelier != nullptr;
    };
    ASSERT_TRUE(StepUntil(find, 300, true)) << "the layout placed the chandelier";
    EXPECT_EQ(Nyru2ChandelierSwing(chandelier).x, 0.0f);
    EXPECT_EQ(TouchSoundFrames(chandelier), -1);
    const VECTOR at = chandelier->work->position;
    // Player 1 into its shade, from the side (so the swing is not along x = -z).
    bool swung = false;
    // The loop ends on the first step that shows a swing, so the sound's remaining frames are read
    // right after the touch that started it.
    for (int32_t i = 0; i < 20 && !swung; ++i) {
        bossharness::PlacePlayer1({at.x + 6.0f, at.y - 16.0f, at.z});
        bossharness::KeepPlayer1Unhurt();
        Step(1);
        swung = std::fabs(Nyru2ChandelierSwing(chandelier).x) > 1000.0f;
    }
    ASSERT_TRUE(swung);
    const int32_t sounded = TouchSoundFrames(chandelier);
    EXPECT_GT(sounded, 0) << "the still chandelier's touch plays its sound";
    // Touched again while it swings, it is aimed afresh (its phase starts over), silently: the sound
    // played on the first touch runs on and is not requested again.
    Step(5);
    for (int32_t i = 0; i < 3; ++i) {
        bossharness::PlacePlayer1({at.x + 6.0f, at.y - 16.0f, at.z});
        Step(1);
    }
    // The restart shows in the phase, which grows by 1092 a frame. Had it run on through the 5 + 3
    // steps it would be at least 8736, but a phase started over by the last touches is at most
    // 3276.
    EXPECT_LE(Nyru2ChandelierSwing(chandelier).phase, 3 * 1092);
    // Eight steps have passed since the count was read, and the queue takes one off per step. A
    // new request would have set the count back up.
    EXPECT_EQ(TouchSoundFrames(chandelier), sounded - 8);
    // Player 1 is moved clear, and one step is run, before measuring; a further touch would start
    // the phase over in the middle of the 60 frames.
    bossharness::PlacePlayer1({at.x + 60.0f, 0.0f, at.z});
    Step(1);
    const Nyru2Swing s0 = Nyru2ChandelierSwing(chandelier);
    Step(60);
    const Nyru2Swing s1 = Nyru2ChandelierSwing(chandelier);
    // 1092 * 60 is 65520, just short of the 65536 units of a full turn. The phases are subtracted
    // as they are, so this relies on them not being wrapped in between.
    EXPECT_EQ(s1.phase - s0.phase, 1092 * 60) << "one cycle in 60 frames";
    // x is the size of the swing, not its momentary angle, and shrinks by the factor 0.985 each
    // frame. After 60 frames about 0.40 of it is left.
    EXPECT_NEAR(s1.x / s0.x, std::pow(0.985f, 60.0f), 1e-3f);
}

TEST_F(Nyru2Battle, TheAttackChoiceFollowsTheHitPointsAndWaitsForTheWalk) {
    PastOpening();
    KeepAway();
    TaskWork* w = Work();
    NyruBody* b = &body_->body;
    for (float hp : {4.0f, 3.0f}) {
        b->hitPoints = hp;
        std::set<int32_t> chosen;
        // The same inputs can give different attacks, so many draws are gathered in a set and the
        // test checks which modes turn up at all. No step is run between draws, so the battle
        // stands still meanwhile.
        for (int32_t i = 0; i < 300; ++i) {
            // The previous draw left its choice in requestedMode. Putting the walk back makes
            // every draw start with no change pending.
            BossState.requestedMode = kNyru2ModeWalk;
            body_->attackTimer = 1;
            Nyru2ChooseAttack(b, w);
            chosen.insert(BossState.requestedMode);
        }
        if (hp == 4.0f) {
            EXPECT_EQ(chosen.count(kNyru2ModeFlood), 0u);
            EXPECT_EQ(chosen.count(kNyru2ModeIntoBall), 1u);
        } else {
            EXPECT_EQ(chosen.count(kNyru2ModeIntoBall), 0u);
            EXPECT_EQ(chosen.count(kNyru2ModeFlood), 1u);
        }
        EXPECT_EQ(chosen.count(kNyru2ModeBrainStrike), 1u);
    }
    BossState.requestedMode = kNyru2ModeWalk;
    body_->attackTimer = 50;
    BossState.requestedMode = kNyru2ModeHit; // a change pending
    // While another mode is requested the timer stands still at 50. With the walk requested again
    // it counts down to 49, and the call still returns false because the time has not run out.
    EXPECT_FALSE(Nyru2AttackTimer(w, b));
    EXPECT_EQ(body_->attackTimer, 50);
    BossState.requestedMode = kNyru2ModeWalk;
    EXPECT_FALSE(Nyru2AttackTimer(w, b));
    EXPECT_EQ(body_->attackTimer, 49);
}

TEST_F(Nyru2Battle, EveryModeOnFootHandsOverToItsFollowUp) {
    // followUp is what the mode is asked to hand over to, and next is what must really come. They
    // differ for the brain strike with player 1 only 30 away, which turns into the arm strike.
    // within counts steps after the one Enter takes.
    struct Case {
        uint8_t mode, followUp;
        float playerAway; // player 1 kept this far along x from the boss
        uint8_t next;
        int32_t within;
    } const cases[] = {
        {kNyru2ModeLeap, kNyru2ModeWalk, 60.0f, kNyru2ModeWalk, 2},   // too far: back to the walk at once
        {kNyru2ModeLeap, kNyru2ModeWalk, 30.0f, kNyru2ModeWalk, 400}, // leaps away and lands
        {kNyru2ModeBrainStrike, kNyru2ModeWalk, 30.0f, kNyru2ModeArmStrike, 2},
        {kNyru2ModeBrainStrike, kNyru2ModeWalk, 80.0f, kNyru2ModeWalk, 2000},
        {kNyru2ModeArmStrike, kNyru2ModeWalk, 20.0f, kNyru2ModeWalk, 2000},
        {kNyru2ModeBarrier, kNyru2ModeWalk, 50.0f, kNyru2ModeWalk, 200}, // player 1 not attacking: it drops
        {kNyru2ModeFlood, kNyru2ModeLeap, 80.0f, kNyru2ModeLeap, 1200},
        {kNyru2ModeSink, kNyru2ModeRise, 80.0f, kNyru2ModeRise, 200},
    };
    PastOpening();
    for (const Case& c : cases) {
        ASSERT_TRUE(StepUntil([this] { return Mode() == kNyru2ModeWalk && Work()->subMode == 2; }, 400, true))
            << int32_t(c.mode) << ": " << stage_->Last().text;
        // Set afresh for each case so that the walk's own attack timer cannot run out and pick
        // another attack; the longest case lasts 2000 steps.
        body_->attackTimer = 10000;
        BossState.repeatCounter = 2;
        // Run before every step, so the distance stays the same along x even when the boss itself
        // moves, as in the leap.
        auto place = [this, &c] {
            const VECTOR& b = Work()->position;
            bossharness::PlacePlayer1({b.x > 0.0f ? b.x - c.playerAway : b.x + c.playerAway, 0.0f, b.z});
            bossharness::KeepPlayer1Unhurt();
        };
        Work()->position = VECTOR{0.0f, 0.0f, 0.0f}; // clear of the rings around the hall
        place();
        Enter(c.mode, c.followUp);
        int32_t frames = 0;
        // The loop also stops at the limit. A mode that never ends then fails the comparison
        // below, with the number of frames in its message.
        while (Mode() == c.mode && frames < c.within) {
            place();
            Step(1);
            ++frames;
        }
        EXPECT_EQ(Mode(), c.next) << int32_t(c.mode) << " after " << frames << ": " << stage_->Last().text;
        EXPECT_GE(Work()->position.y, 0.0f);
        // A case may end in a mode other than the walk. The request brings the boss back, and the
        // wait at the top of the loop lets it settle before the next case.
        if (Mode() != kNyru2ModeWalk) Nyru2Request(Work(), kNyru2ModeWalk);
        Step(1);
    }
}

TEST_F(Nyru2Battle, ABallAtTheArenaEdgeDropsAndStopsBouncing) {
    PastOpening();
    KeepAway();
    Enter(kNyru2ModeBounce, kNyru2ModeWalk);
    ASSERT_TRUE(StepUntil([this] { return Work()->subMode == 2; }, 10, true));
    // Moved in mid-flight to x = 80.5, the ball must give up its bounce within one step: sub-mode
    // 3, with no speed left along x.
    Work()->position = VECTOR{80.5f, 30.0f, 0.0f};
    Step(1);
    EXPECT_EQ(Work()->subMode, 3);
    EXPECT_EQ(boss_->motionWork->speed.x, 0.0f);
    ASSERT_TRUE(StepUntil([this] { return Mode() != kNyru2ModeBounce; }, 400, true));
    // The walk was given as the follow-up, yet the bounce first goes through the mode that takes
    // the boss out of the ball.
    EXPECT_EQ(Mode(), kNyru2ModeOutOfBall);
    EXPECT_LT(boss_->motionWork->speed.y, 1.0f);
}

TEST_F(Nyru2Battle, AStruckBallFliesOffAndItsNextLandingEndsTheHopping) {
    PastOpening();
    KeepAway();
    Enter(kNyru2ModeBounce, kNyru2ModeWalk);
    // Struck away from player 1 toward the hall's middle, it lands well inside the arena.
    Work()->position = VECTOR{-50.0f, 0.0f, 0.0f};
    bossharness::PlacePlayer1({-80.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([this] { return Work()->subMode == 2 && Work()->position.y > 10.0f; }, 60, true));
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(Work(), Nyru2ShapeBall));
    Step(1);
    const VECTOR& v = boss_->motionWork->speed;
    // Only the length of the horizontal speed is checked, so the result does not depend on the
    // direction of the blow.
    EXPECT_NEAR(std::hypot(v.x, v.z), 1.6666667f, 1e-4f);
    ASSERT_TRUE(StepUntil([this] { return Work()->subMode != 2; }, 200, true));
    // The first wait covers the flight up to the landing. The short limit of 10 here is what rules
    // out another hop, which would keep the boss in the bounce for longer.
    ASSERT_TRUE(StepUntil([this] { return Mode() != kNyru2ModeBounce; }, 10, true));
    EXPECT_EQ(Mode(), kNyru2ModeOutOfBall);
}

TEST_F(Nyru2Battle, ThePunchedBlobReachesTheCoreAndACoreHitSendsEveryBlobHome) {
    PastOpening();
    KeepAway();
    Enter(kNyru2ModeBlobRain, kNyru2ModeWalk);
    Step(1);
    std::vector<Task*> blobs = ChildrenWith(boss_, Nyru2BlobExec);
    ASSERT_EQ(blobs.size(), size_t(kNyru2Blobs));
    // The core pointer can still be null just after the mode begins, so it is tested before its
    // height is read.
    ASSERT_TRUE(StepUntil(
        [] { return Nyru2BattleBlock.core != nullptr && Nyru2BattleBlock.core->position.y >= 30.0f; }, 200,
        true));
    // Player 1 faces the boss, and punches an airborne blob.
    Task* blob = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The children are gathered again on each poll, and the last blob that fits is taken.
            // The height above 3 keeps out blobs that are airborne but still close to the floor.
            for (Task* t : ChildrenWith(boss_, Nyru2BlobExec))
                if (t->work->mode == kNyru2BlobAirborne && t->work->position.y > 3.0f) blob = t;
            return blob != nullptr;
        },
        60, true));
    TaskWork* p = PlayerTaskWorks[0];
    // Angle 0 looks along +x, so from 60 units on the -x side player 1 looks straight at the boss.
    p->position = VECTOR{Work()->position.x - 60.0f, 0.0f, Work()->position.z};
    p->angle.y = 0;
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(blob->work, 0));
    Step(1);
    ASSERT_EQ(blob->work->mode, kNyru2BlobShot);
    Step(1);
    // The core's position is copied, while the blob's is read through a reference after the
    // flight. The step before and the 29 after make up the 30 frames, and only the horizontal
    // distance is compared.
    const VECTOR core = Nyru2BattleBlock.core->position;
    Step(29);
    const VECTOR& at = blob->work->position;
    EXPECT_LT(std::hypot(at.x - core.x, at.z - core.z), 1.0f) << "at the core after 30 frames";
    // A hit on the core with 12 or more blobs out stops them all.
    ASSERT_GE(Nyru2BattleBlock.blobsLeft, 12);
    // The damage flag is set directly on the core's work, as if a hit had been found. The count
    // asserted above is the condition for this hit to stop the blobs.
    Nyru2BattleBlock.core->flags |= CollisionWorkDamaged;
    Step(2);
    EXPECT_EQ(Nyru2BattleBlock.coreHit, 1);
    for (Task* blob : ChildrenWith(boss_, Nyru2BlobExec))
        EXPECT_NE(blob->work->mode, kNyru2BlobAirborne);
    // The wait also ends if the mode is left early. In that case blobs are still out and the next
    // check fails, which proves the order: first every blob home, then the change of mode.
    ASSERT_TRUE(StepUntil([this] { return Mode() != kNyru2ModeBlobRain || Nyru2BattleBlock.blobsLeft == 0; },
                          3000, true));
    EXPECT_EQ(Nyru2BattleBlock.blobsLeft, 0);
    Step(1);
    EXPECT_EQ(Mode(), kNyru2ModeRise) << "the mode ends only once every blob is home";
}

TEST_F(Nyru2Battle, PlayerOneStaysAboveTheFloorDuringTheFight) {
    PastOpening();
    PlayerTaskWorks[0]->position.y = -5.0f;
    Step(1);
    EXPECT_GE(PlayerTaskWorks[0]->position.y, 0.0f);
}

TEST_F(Nyru2Battle, AQuitDuringTheLastMeltStartsNoStageClear) {
    PastOpening();
    KeepAway();
    // With one hit point left, the next hit is the last one, so the melt would end in the stage
    // clear if it were allowed to finish.
    body_->body.hitPoints = 1.0f;
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(Work(), 0));
    Step(1);
    ASSERT_EQ(Mode(), kNyru2ModeHit);
    ASSERT_TRUE(StepUntil([this] { return Work()->subMode == 2; }, 30, true));
    Step(10);
    // The stage is released with the boss mid-melt (what quitting from the pause does to its task).
    ASSERT_NE(PauseAllowed, 0);
    // From here on boss_ and body_ point to a freed task, so the checks use only GetNyru2Boss()
    // and the global PauseAllowed.
    FreeTask(boss_);
    EXPECT_EQ(GetNyru2Boss(), nullptr);
    EXPECT_NE(PauseAllowed, 0) << "no stage clear (it forbids the pause)";
    // Further steps are run so that a stage clear started with a delay would show as well.
    Step(30);
    EXPECT_NE(PauseAllowed, 0);
}

TEST_F(Nyru2Battle, TheLastHitMeltsForSixtyFramesAndClearsTheStage) {
    PastOpening();
    KeepAway();
    body_->body.hitPoints = 1.0f;
    ASSERT_TRUE(bossharness::SetBossShapeDamaged(Work(), 0));
    Step(1);
    ASSERT_EQ(Mode(), kNyru2ModeHit);
    int32_t frames = 0;
    // The end of the melt is seen by the boss's task going away, since its mode cannot be read
    // after that. The condition is tested before KeepAway, which reads the boss's position.
    while (GetNyru2Boss() != nullptr && frames < 200) {
        KeepAway();
        Step(1);
        ++frames;
    }
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 66);
    EXPECT_EQ(PauseAllowed, 0) << "the stage clear has begun";
}

// A touch of the walking boss pushes player 1 up and away from the boss whichever way the player faces:
// a player touched from behind is not thrown onto the body (the barrier pushes the same way).
TEST_F(Nyru2Battle, ATouchPushesPlayerOneUpAndAwayFromTheBoss) {
    PastOpening();
    const VECTOR b = Work()->position;
    // Player 1 stands at bearing 0 from the boss, facing it (0x8000), away from it (0) or across (0x4000).
    for (int32_t facing : {0x8000, 0, 0x4000}) {
        SCOPED_TRACE(facing);
        TaskWork* p = PlayerTaskWorks[0];
        ASSERT_NE(p, nullptr);
        p->position = VECTOR{b.x + 12.0f, 0.0f, b.z};
        p->angle.y = facing;
        Work()->flags = uint16_t(Work()->flags | CollisionWorkTouched);
        // The hit check is called directly, so no player movement alters the speed before it is
        // read. The speed is not cleared between facings: a push that added to it would give 2.4
        // in the second round, so 1.2 each time shows that it is set.
        Nyru2CheckHits(Work());
        const VECTOR& v = PlayerTasks[0]->motionWork->speed;
        EXPECT_NEAR(v.x, 1.2f, 1e-3f) << "away from the boss";
        EXPECT_NEAR(v.z, 0.0f, 1e-3f);
        EXPECT_NEAR(v.y, 1.2f, 1e-3f);
    }
}

// A committed pad script: Brudo stands through the opening, then punches every 8 frames; placed behind
// the walking boss (out of its guard), a punch lands: the hit melts it and the gauge drops to 3.
TEST(Nyru2Punch, APunchFromBehindHitsTheWalkingBoss) {
    // The script idles for 1400 frames, then repeats 6 frames released and 2 held 60 times, which
    // covers frames 1400 to 1880. The release between presses makes each one a new punch.
    constexpr uint32_t kFirstPunchFrame = 1400;
    std::string pads = std::to_string(kFirstPunchFrame) + " 0\n";
    for (int32_t i = 0; i < 60; ++i)
        pads += "6 0\n2 2\n";
    stageharness::StageSetup setup;
    setup.level = kNyru2Level;
    setup.character = kBrudo;
    setup.pads = pads;
    stageharness::Stage stage(setup);
    ASSERT_TRUE(stage.Ready());
    // Gives -1 while there is no boss. The test for the walk mode therefore fails first, and the
    // sub-mode is not read through a null task.
    auto mode = [] { return GetNyru2Boss() != nullptr ? int32_t(GetNyru2Boss()->work->mode) : -1; };
    // The limit of 1300 steps stays below the 1400 idle frames, so the walk is reached before the
    // script's first punch.
    ASSERT_TRUE(bossharness::StepUntil(
        stage, [&] { return mode() == kNyru2ModeWalk && GetNyru2Boss()->work->subMode == 2; }, 1300, true))
        << stage.Last().text;
    auto behind = [] {
        const TaskWork* b = GetNyru2Boss()->work;
        TaskWork* p = PlayerTaskWorks[0];
        // Steps back 7 units against the boss's facing and takes over its angle, so player 1 looks
        // at its back. At angle 0 a boss at x = 10 puts player 1 at x = 3.
        p->position =
            VECTOR{b->position.x - hxCos(b->angle.y) * 7.0f, 0.0f, b->position.z - hxSin(b->angle.y) * 7.0f};
        p->angle.y = b->angle.y;
        bossharness::KeepPlayer1Unhurt();
    };
    bool hit = false;
    for (int32_t i = 0; i < 2000 && !hit; ++i) {
        // Repeated before each step because the boss walks and turns. In its other modes player 1
        // is left where they are.
        if (mode() == kNyru2ModeWalk) behind();
        bossharness::StepAtLogicSteps(stage, 1, 1);
        hit = mode() == kNyru2ModeHit;
    }
    ASSERT_TRUE(hit) << stage.Last().text;
    // A hit before the first punch frame would have some other cause, so it must not count as the
    // punch landing.
    EXPECT_GE(stage.Last().frame, kFirstPunchFrame);
    ASSERT_TRUE(bossharness::StepUntil(
        stage, [&] { return mode() != kNyru2ModeHit; }, 120, true));
    EXPECT_EQ(stage.Last().bossGauge, 3.0f) << stage.Last().text;
}

} // namespace
