// The Q-407 mk2 battle (level 25) played headless as character 6 from the debug select's entry: the
// bundle the master loads (once per attempt, one set of copies however often), the intro and the
// attack sequence at four points, the hit rules of the counter, damage and laser modes, the hint on a
// retry, the fan of homing shots, bombs and blasts, the one death call and the defeat's clear.
#include "bossharness.h"
#include "stageharness.h"
#include "testpaths.h"

#include "Advertise/debugselect.h"
#include "Advertise/gamestatus.h"
#include "bosses/bossbundle.h"
#include "bosses/bossstate.h"
#include "bosses/q407mk2.h"
#include "bosses/q407mk2boss.h"
#include "bosses/q407mk2effects.h"
#include "bosses/q407mk2shots.h"
#include "collision/landtable.h"
#include "enemies/enemy.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/particles.h"
#include "lib3d/trig.h"
#include "objects/hintorb.h"
#include "objects/specialdraw.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "render/drawbackend.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "stagemode.h"
#include "task.h"
#include "vy/vy_meshcache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kEntry = 48;
constexpr int32_t kQ408 = 6;
constexpr int32_t kMarkerLevel = 5;
// The shot and blast tests use this as a spawn point. The bombs' held points share its x and z but
// sit at y 900, about 148 higher.
constexpr VECTOR kCentre{0.0f, 752.09f, -385.89f};
// The generator's state that makes the next rand() 0.
constexpr uint32_t kSeedForZero = 2708534849u;

// Matches on the exec function, not on a name or slot, so it returns null until the master has
// made the boss. SetUp polls it for that reason.
Task* FindBoss() {
    for (Task* t = FirstTaskOfLevel(2); t != nullptr; t = t->next)
        if (t->exec == Q407Mk2BossExec) return t;
    return nullptr;
}

// The result is a snapshot taken before the caller acts on it, so a loop over it may run a task's
// exec without disturbing the walk. The pointers are only good until the next step that can end
// one of those tasks.
std::vector<Task*> TasksWith(int32_t level, TaskFunc exec) {
    std::vector<Task*> out;
    for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
        if (t->exec == exec) out.push_back(t);
    return out;
}

// The tests advance the battle in two ways. stage_->Step runs a whole frame of the game, while a
// direct call of Q407Mk2BossExec runs the boss's turn alone, leaving clock, random numbers and
// other tasks as the test set them. boss_ and work_ are borrowed pointers looked up once in SetUp,
// so they must not be used after the boss task is destroyed.
class Q407Mk2Battle : public ::testing::Test {
  protected:
    void SetUp() override {
        // The level check catches a change in the order of the debug table, where kEntry would
        // silently start some other battle.
        const DebugStageEntry& entry = GetDebugStageEntry(kEntry);
        ASSERT_EQ(entry.level, kQ407Mk2Level);
        stage_ = bossharness::StartBossLevel(entry.level, kQ408, entry.act);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(StepUntil([] { return FindBoss() != nullptr; }, 30)) << "the master makes the boss";
        boss_ = FindBoss();
        work_ = GetQ407Mk2Work(boss_);
        ASSERT_NE(work_, nullptr);
    }
    // The retry count is global and outlives the stage. The hint test raises it to 1, and without
    // this reset the next test would start as a retry.
    void TearDown() override { GetGameState().retryCount = 0; }

    bool StepUntil(const std::function<bool()>& done, int32_t limit, bool unhurt = false) {
        return bossharness::StepUntil(*stage_, done, limit, unhurt);
    }
    uint8_t Mode() const { return boss_->work->mode; }
    void PastIntro() {
        // A fatal assertion ends only the function it stands in. If the intro never ends, the
        // failure is recorded here but the calling test still runs on.
        ASSERT_TRUE(StepUntil([this] { return Mode() != kQ407Mk2ModeIntro; }, 600, true));
    }
    // Enters a mode as the boss's own request does, at the end of its next frame.
    void Enter(uint8_t mode) {
        // The new mode is in place when the step returns, but its own first step comes one frame
        // later. Whatever that first step sets, such as the fan count in the damage mode, needs a
        // further step before it can be checked.
        work_->requestedMode = mode;
        stage_->Step(1);
        ASSERT_EQ(Mode(), mode);
    }
    // Stands in for a player's lock-on by making a marker task and linking it to the boss's enemy
    // work. The boss drops a lock-on by clearing that link, which Marker() then reports as null.
    Task* LockOn() {
        Task* marker = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kMarkerLevel, LockOnMarkerExec);
        EnemyWork* ew = GetEnemyWork(boss_);
        if (marker != nullptr && ew != nullptr) ew->lockOnMarker = marker;
        return marker;
    }
    Task* Marker() const {
        const EnemyWork* ew = GetEnemyWork(boss_);
        return ew != nullptr ? ew->lockOnMarker : nullptr;
    }
    // Only reports the damage on shape 0. The boss answers it in its next turn, so a caller has to
    // step the stage or call the boss's exec before looking at points or mode.
    void Hit() { ASSERT_TRUE(bossharness::SetBossShapeDamaged(boss_->work, 0)); }

    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
    Q407Mk2Work* work_ = nullptr;
};

TEST_F(Q407Mk2Battle, RetriedLoadsKeepOneSetOfCopiesAndASharedModelIsCopiedOnce) {
    ASSERT_TRUE(Q407Mk2BattleBlock.loaded);
    // Both counts are taken as the baseline after the master's own load. The loop then loads three
    // more times, and a load that added copies instead of reusing them would show as 16 models or
    // a larger mesh cache.
    const int32_t copies = BossBundleCopiedModels();
    const int32_t buffers = MeshsetCacheCount();
    EXPECT_EQ(copies, 8) << "the bundle's eight models, each once";
    for (int32_t load = 0; load < 3; ++load) {
        ASSERT_TRUE(Q407Mk2LoadBundle()) << load;
        EXPECT_EQ(BossBundleCopiedModels(), copies) << load;
        EXPECT_EQ(MeshsetCacheCount(), buffers) << load;
        EXPECT_TRUE(BossBundleHeapInUse());
    }
    // One model in the body's parts, the five extras and the eleven records: one copy for all.
    const OBJECT* part = BossBundleObject(kQ407Mk2PartsAt + 5 * kQ407Mk2ObjectBytes);
    // A record is read here as an OBJECT, which works because the object lies at the record's
    // start. The comparison below is of pointers, so two equal but separate copies of the model
    // would fail it.
    const OBJECT* record = BossBundleObject(kQ407Mk2RecordsAt + 3 * kQ407Mk2RecordBytes);
    ASSERT_NE(part, nullptr);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(part->model, record->model);
    // The part objects: the copies of the two part models over parts 23 and 12.
    EXPECT_EQ(Q407Mk2BattleBlock.partObjects[0].model, BossBundleModel(kQ407Mk2PartModelAt[1]));
    // The original part 23 hangs as the child of the copied model, so the object draws in front of
    // the existing part tree instead of replacing it. The two indices are crossed: part object 0
    // takes model 1, and part object 1 takes model 0.
    EXPECT_EQ(Q407Mk2BattleBlock.partObjects[0].child,
              BossBundleObject(kQ407Mk2PartsAt + 23 * kQ407Mk2ObjectBytes));
    EXPECT_EQ(Q407Mk2BattleBlock.partObjects[1].model, BossBundleModel(kQ407Mk2PartModelAt[0]));
    // Two null pointers would pass the equality above, so the model is also checked to exist.
    EXPECT_NE(Q407Mk2BattleBlock.partObjects[1].model, nullptr);
    // The level's release frees them all.
    Q407Mk2Release();
    EXPECT_FALSE(BossBundleHeapInUse());
    // Release must give back exactly the bundle's own meshes. With 8 copies the cache falls by 8,
    // and anything cached by the rest of the level stays.
    EXPECT_EQ(MeshsetCacheCount(), buffers - copies);
    EXPECT_EQ(BossBundleAreaBytes(), 0u);
}

TEST_F(Q407Mk2Battle, WithoutItsBundleTheMasterLeavesTheLevelAndNothingReadsTheFreedRecords) {
    PastIntro();
    Q407Mk2Release(); // as if the work area could not be had
    // A second master runs the start path again, now with the bundle released. The test does not
    // remove the first battle's boss, so the following steps also cover what is still running
    // without the bundle's data.
    Task* master = CreateTask(kTaskFlagTaskWork, 0, Q407Mk2MasterStart);
    ASSERT_NE(master, nullptr);
    testing::internal::CaptureStderr();
    // The result is kept in a variable and judged later, so that no assertion can leave the test
    // between the start and the end of the stderr capture.
    const bool left = StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 60);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(left) << stage_->Last().text;
    EXPECT_EQ(stage_->Last().state, kStageModeLeave) << stage_->Last().text;
    EXPECT_NE(log.find("refused: no work area"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot start without its bundle"), std::string::npos) << log;
    EXPECT_FALSE(Q407Mk2BattleBlock.loaded);
    // The action table must be emptied along with the loaded flag. A motion pointer left behind
    // would still point into the released bundle.
    EXPECT_EQ(Q407Mk2BattleBlock.actions[0].motion, nullptr);
}

TEST_F(Q407Mk2Battle, TheIntroShowsFourPointsThenTheSequenceDashesAndStrikes) {
    const size_t from = stage_->Trace().size();
    int32_t introFrames = 0;
    std::vector<int32_t> modes;
    ASSERT_TRUE(StepUntil(
        [&] {
            const stageharness::TraceFrame& t = stage_->Last();
            if (t.boss && t.bossMode == kQ407Mk2ModeIntro) {
                EXPECT_EQ(t.bossGauge, 4.0f) << t.text;
                ++introFrames;
            }
            // A mode is recorded only when it differs from the last one, so a run such as intro,
            // intro, hover, hover, dash becomes three entries. The predicate ends the run at the
            // fourth entry, which lets the order be compared without knowing how long each mode
            // lasts.
            if (t.boss && (modes.empty() || modes.back() != t.bossMode)) modes.push_back(t.bossMode);
            return modes.size() >= 4;
        },
        3000, true));
    (void)from;
    EXPECT_GE(introFrames, 200) << "the orbit intro";
    ASSERT_GE(modes.size(), 4u);
    EXPECT_EQ(modes[0], kQ407Mk2ModeIntro);
    EXPECT_EQ(modes[1], kQ407Mk2ModeHover);
    EXPECT_EQ(modes[2], kQ407Mk2ModeDash);
    EXPECT_EQ(modes[3], kQ407Mk2ModeLaser) << "at four points: dash, laser, hover";
    ASSERT_TRUE(StepUntil([this] { return Mode() != kQ407Mk2ModeLaser; }, 2000, true));
    EXPECT_EQ(Mode(), kQ407Mk2ModeHover);
    EXPECT_EQ(stage_->Last().bossWord, 0) << "the sequence starts again";
}

TEST_F(Q407Mk2Battle, AtFourPointsTheFanModeNeverRunsEvenWithRandZero) {
    PastIntro();
    ASSERT_EQ(Mode(), kQ407Mk2ModeHover);
    // One frame in the hover first, then the counter is raised. At 201 the boss makes its decision
    // in the very next turn, so the test need not sit through the wait.
    stage_->Step(1);
    work_->waitCounter = 201;
    // The seed is set directly before the boss's own exec. With a full stage step, another task
    // could draw the zero first and the boss would decide on a different number.
    host::srand(kSeedForZero);
    Q407Mk2BossExec(boss_);
    EXPECT_EQ(Mode(), kQ407Mk2ModeDash) << "the first entry of the four-point sequence";
    EXPECT_EQ(work_->fanCount, 0);
    // Three points: the chance is 0.5 and a decision with rand() = 0 takes the fan.
    Enter(kQ407Mk2ModeHover);
    // Points, row, chance and count belong together, and a real hit would change them through the
    // damage mode. The count of 4 is what the strike test sees after the fall from four points to
    // three. Taking the fan then lowers the chance from 0.5 to 0.4.
    work_->hitPointRow = 3;
    work_->hitPoints = 3.0f;
    work_->fanChance = 0.5f;
    work_->fanCount = 4;
    stage_->Step(1);
    work_->waitCounter = 201;
    host::srand(kSeedForZero);
    Q407Mk2BossExec(boss_);
    EXPECT_EQ(Mode(), kQ407Mk2ModeFan);
    EXPECT_FLOAT_EQ(work_->fanChance, 0.4f);
}

TEST_F(Q407Mk2Battle, HitRulesOfTheCounterDamageAndLaserModes) {
    PastIntro();
    // Each row forces the immune flag and says whether the lock-on should survive a hit in that
    // mode. No row costs a point, so the gauge stays at 4 throughout and the cases can share one
    // battle.
    struct Case {
        uint8_t mode;
        bool immune;
        bool markerKept;
    } cases[] = {
        {kQ407Mk2ModeCounter, true, true},   // ignored completely
        {kQ407Mk2ModeHover, true, false},    // immune: the lock-on is dropped at once
        {kQ407Mk2ModeLaser, true, true},     // immune but striking: kept
        {kQ407Mk2ModeDamaged, false, false}, // a blast at the shot and no point lost
    };
    for (const Case& c : cases) {
        Enter(c.mode);
        // The flag is written after Enter, because the frame that changes the mode also runs the
        // boss's code and could set the flag itself.
        if (c.immune)
            work_->flags |= Q407Mk2Immune;
        else
            work_->flags &= ~Q407Mk2Immune;
        ASSERT_NE(LockOn(), nullptr);
        Hit();
        Q407Mk2BossExec(boss_);
        EXPECT_EQ(Marker() != nullptr, c.markerKept) << int(c.mode);
        EXPECT_EQ(work_->hitPoints, 4.0f) << int(c.mode);
        // A marker that was kept is unlinked here, so that the next row starts with its own
        // lock-on only.
        if (Marker() != nullptr) GetEnemyWork(boss_)->lockOnMarker = nullptr;
    }
}

TEST_F(Q407Mk2Battle, TheStrikeEndsOpenAndAHitThenCostsAPoint) {
    PastIntro();
    ASSERT_TRUE(StepUntil([this] { return Mode() == kQ407Mk2ModeLaser; }, 2000, true));
    // Immune through the swing; open from frame 99 of action 1.
    ASSERT_TRUE(StepUntil(
        [this] {
            // The comparison relies on the laser's sub modes being numbered in the order they run,
            // with those before kQ407Mk2LaserOpen being the immune ones.
            if (boss_->work->subMode < kQ407Mk2LaserOpen) {
                EXPECT_NE(work_->flags & Q407Mk2Immune, 0u) << stage_->Last().text;
            }
            return boss_->work->subMode == kQ407Mk2LaserOpen;
        },
        600, true));
    EXPECT_EQ(work_->flags & Q407Mk2Immune, 0u);
    EXPECT_GE(work_->ctrl.frame, 99.0f);
    Hit();
    stage_->Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 3.0f) << stage_->Last().text;
    EXPECT_EQ(stage_->Last().bossMode, kQ407Mk2ModeDamaged) << stage_->Last().text;
    EXPECT_EQ(work_->fanCount, 0) << "the row is taken in the damage mode's first step";
    stage_->Step(1);
    EXPECT_EQ(work_->fanCount, 4);
    EXPECT_TRUE(StepUntil([this] { return Mode() == kQ407Mk2ModeHover; }, 600, true));
}

TEST_F(Q407Mk2Battle, TheHintComesOnlyOnARetryAtFullPointsAfterSixtySeconds) {
    PastIntro();
    // Each of the first three rows breaks one condition and the last meets them all. The time
    // limit is strict: 6000 hundredths, exactly sixty seconds, shows nothing, and 6001 shows the
    // hint.
    struct Case {
        int16_t retries;
        float hitPoints;
        int32_t ago; // hundredths since the battle's start
        bool shown;
    } cases[] = {
        {0, 4.0f, 7000, false},
        {1, 4.0f, 6000, false},
        {1, 3.0f, 7000, false},
        {1, 4.0f, 6001, true},
    };
    for (const Case& c : cases) {
        // The sparkle of an earlier row is ended and given a frame to go, otherwise it would be
        // taken for this row's hint.
        EndFollowSparkle();
        stage_->Step(1);
        Q407Mk2BattleBlock.hintDone = 0;
        GetGameState().retryCount = c.retries;
        work_->hitPoints = c.hitPoints;
        int32_t m = 0, s = 0, f = 0;
        GetTimeFull(&m, &s, &f);
        // The start is placed the wanted time before the present clock. At 0:05.00 the clock is
        // 500, so an age of 6001 gives a start of -5501, and 500 minus -5501 is 6001 again. A
        // negative start is therefore fine. The boss's exec is called directly after this so that
        // the clock cannot move past the limit in between.
        Q407Mk2BattleBlock.startTime = (m * 60 + s) * 100 + f - c.ago;
        Q407Mk2BossExec(boss_);
        EXPECT_EQ(GetFollowSparkle() != nullptr, c.shown) << c.retries << " " << c.hitPoints << " " << c.ago;
        // Losing a point also settles the matter: the row with 3 points shows no hint but still
        // marks it as done.
        EXPECT_EQ(Q407Mk2BattleBlock.hintDone != 0, c.shown || c.hitPoints < 4.0f);
        work_->hitPoints = 4.0f;
    }
}

TEST_F(Q407Mk2Battle, AFanOfEightLeavesOneShotEveryTenFramesUpItsArc) {
    PastIntro();
    work_->hitPoints = 1.0f;
    work_->hitPointRow = 1;
    work_->fanCount = 8;
    Enter(kQ407Mk2ModeFan);
    ASSERT_TRUE(StepUntil([this] { return boss_->work->subMode == kQ407Mk2FanFire; }, 600, true));
    std::vector<float> elevations;
    std::vector<int32_t> frames;
    int32_t frame = 0;
    std::vector<Task*> seen;
    while (Mode() == kQ407Mk2ModeFan && frame < 200) {
        bossharness::KeepPlayer1Unhurt();
        Q407Mk2BossExec(boss_); // the boss's own turns, no other task moves the shots yet
        ++frame;
        for (Task* t : TasksWith(3, Q407Mk2ShotExec)) {
            // Shots are told apart by task address. That holds because only the boss's exec and
            // one step of each new shot run in this loop, not the stage that would carry the shots
            // to their end.
            if (std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
            seen.push_back(t);
            frames.push_back(frame);
            // Its first step moves it by its launch velocity, up and along the boss's facing.
            const int32_t facing = -(0x8000 - t->work->angle.y);
            const VECTOR from = t->work->position;
            Q407Mk2ShotExec(t);
            const VECTOR& to = t->work->position;
            const float along = (to.x - from.x) * hxSin(facing) + (to.z - from.z) * hxCos(facing);
            // The distance along the facing keeps its sign, so angles past 90 degrees are measured
            // too. Eight shots are 120 / 8 = 15 degrees apart, from 30 for the first to 7 * 15 +
            // 30 = 135 for the last, which leaves up and backwards.
            elevations.push_back(std::atan2(to.y - from.y, along) * 180.0f / 3.14159265f);
        }
    }
    ASSERT_EQ(seen.size(), 8u);
    for (size_t k = 0; k < frames.size(); ++k) {
        if (k > 0) {
            EXPECT_EQ(frames[k] - frames[k - 1], 10) << k;
        }
        EXPECT_NEAR(elevations[k], 120.0f / 8.0f * static_cast<float>(k) + 30.0f, 0.05f) << k;
    }
    EXPECT_EQ(Q407Mk2BattleBlock.shotCount, 8);
}

TEST_F(Q407Mk2Battle, ABombMissingTheDeckFadesAndABlastHurtsOnceAndLives220Frames) {
    PastIntro();
    // The bomb is given the address of this point. Static storage keeps it valid until the fixture
    // takes the stage down, which happens after the test body has returned.
    static VECTOR held{0.0f, 900.0f, -385.89f};
    Task* bomb = CreateQ407Mk2Bomb(&held);
    ASSERT_NE(bomb, nullptr);
    Q407Mk2SetBombVelocity(bomb, VECTOR{0.0f, 1.0f, 0.0f}, 60.0f);
    Q407Mk2SetBombState(bomb, Q407Mk2BombLaunched);
    const size_t blasts = TasksWith(6, Q407Mk2BlastExec).size();
    int32_t flight = 0;
    // The limit of 400 lies far above the expected 120, so a bomb that never fades fails the check
    // on the flight time instead of hanging the test.
    while (Q407Mk2BombState(bomb) != Q407Mk2BombFading && flight < 400) {
        bossharness::KeepPlayer1Unhurt();
        stage_->Step(1);
        ++flight;
    }
    EXPECT_GE(flight, 120) << "120 frames of flight";
    EXPECT_LE(flight, 121) << "then it fades";
    EXPECT_EQ(TasksWith(6, Q407Mk2BlastExec).size(), blasts) << "no blast off the deck";

    // A blast at player 1: harmful until its first contact with him, alive for 220 frames.
    const VECTOR at = PlayerTaskWorks[0]->position;
    Task* blast = CreateQ407Mk2Blast(at, 60.0f);
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(Q407Mk2BlastHarmful(blast));
    ASSERT_TRUE(StepUntil([&] { return !Q407Mk2BlastHarmful(blast); }, 100, true));
    EXPECT_LT(Q407Mk2BlastFrames(blast), 100) << "the first contact ends its harm";
    ASSERT_TRUE(StepUntil([&] { return Q407Mk2BlastFrames(blast) >= 219; }, 300, true));
    stage_->Step(1);
    EXPECT_TRUE(TasksWith(6, Q407Mk2BlastExec).empty() || Q407Mk2BlastFrames(blast) < 0);
}

TEST_F(Q407Mk2Battle, NothingIsDrawnWhileLogicStepsOfTheFrameArePending) {
    PastIntro();
    CreateQ407Mk2Blast(kCentre, 60.0f);
    static VECTOR held{0.0f, 900.0f, -385.89f};
    Task* bomb = CreateQ407Mk2Bomb(&held);
    ASSERT_NE(bomb, nullptr);
    Q407Mk2SetBombVelocity(bomb, VECTOR{0.0f, 0.1f, 0.0f}, 60.0f);
    Q407Mk2SetBombState(bomb, Q407Mk2BombLaunched);
    // Together with the blast and the flying bomb, these flags switch on the boss's ghosts and
    // both trails, so that as many of the battle's drawers as possible are active during the
    // check.
    work_->flags |= Q407Mk2Ghosts | Q407Mk2TrailA | Q407Mk2TrailB;
    bossharness::PendingDrawRecorder recorder;
    bossharness::StepAtLogicSteps(*stage_, 40, 6);
    EXPECT_EQ(recorder.Count(), 0u);
    // Shows that the recorder did see draws. Without this, a scene that drew nothing at all would
    // also give the count of zero above.
    EXPECT_GT(recorder.Total(), 0u);
}

TEST_F(Q407Mk2Battle, TheBossTakesTheBombPartsAndTheTrailTextureFromItsList) {
    const TEXLIST* list = GetLevelFurtherTexList(0);
    ASSERT_NE(list, nullptr);
    int32_t ball = -1, trail = -1;
    ASSERT_NE(GetTexListTextureInfo(list, 0, &ball, nullptr, nullptr), 0);
    // The call returns nonzero on success and writes the texture's global number, which is what
    // the drawing parts store. Entry 0 is the ball and entry 35 the trail.
    ASSERT_NE(GetTexListTextureInfo(list, 35, &trail, nullptr, nullptr), 0);
    EXPECT_EQ(Q407Mk2BombParts()[0].texture, static_cast<uint32_t>(ball));
    EXPECT_EQ(Q407Mk2TrailPart()->texture, static_cast<uint32_t>(trail));
}

TEST_F(Q407Mk2Battle, AThrownBombDrawsAtTheFlushWithItsTrailAcrossTheFlight) {
    PastIntro();
    static VECTOR held{0.0f, 900.0f, -385.89f};
    Task* bomb = CreateQ407Mk2Bomb(&held);
    ASSERT_NE(bomb, nullptr);
    Q407Mk2SetBombVelocity(bomb, VECTOR{1.0f, 0.0f, 0.0f}, 60.0f);
    Q407Mk2SetBombState(bomb, Q407Mk2BombLaunched);
    stage_->Step(1);
    ASSERT_EQ(Q407Mk2BombState(bomb), Q407Mk2BombFlying);

    // Its own turn queues it; nothing reaches the renderer before the flush.
    ResetDrawStateForFrame();
    DrawRecorder& recorder = GetDrawRecorder();
    DrawBackEnd* previous = SetDrawBackEnd(&recorder);
    recorder.Clear();
    // A reference to the recorder's live list, so the same name is empty after the bomb's turn and
    // filled after the flush.
    const std::vector<DrawCall>& calls = recorder.Calls();
    Q407Mk2BombExec(bomb);
    EXPECT_TRUE(calls.empty());
    FlushLateDraw();
    // The earlier back end is restored before the next assertion, so a failure below cannot leave
    // the recorder installed.
    SetDrawBackEnd(previous);
    const auto trailTexture = static_cast<int32_t>(Q407Mk2TrailPart()->texture);
    std::vector<const DrawCall*> trails;
    size_t sprites = 0;
    for (const DrawCall& c : calls) {
        if (c.op != DrawOp::PreparedPolygon3D) continue;
        if (c.state.globalTexture == trailTexture)
            trails.push_back(&c);
        else
            ++sprites;
    }
    EXPECT_EQ(sprites, 2u) << "the bomb and the ball at the hands";
    ASSERT_EQ(trails.size(), 1u);
    // Hands at the held point, the bomb one step of 10 along x: corners 4 to either side in z.
    const float* v = trails[0]->vertices;
    const float want[4][3] = {{held.x, held.y, held.z - 4.0f},
                              {held.x, held.y, held.z + 4.0f},
                              {held.x + 10.0f, held.y, held.z - 4.0f},
                              {held.x + 10.0f, held.y, held.z + 4.0f}};
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t k = 0; k < 3; ++k)
            EXPECT_NEAR(v[6 * i + k], want[i][k], 1e-3f) << i << "," << k;
}

TEST_F(Q407Mk2Battle, TheHaloFlaresForOneFrameDecaysAndGoesIdleOnlyWhenSwitchedOff) {
    PastIntro();
    ASSERT_EQ(Q407Mk2HaloState(), Q407Mk2HaloIdle) << "made at the intro";
    // Counts whatever runs on level 4, not only halos. An unchanged total across the second create
    // call is what proves that no further task was made.
    auto level4 = [] {
        int32_t n = 0;
        for (Task* t = FirstTaskOfLevel(4); t != nullptr; t = t->next)
            ++n;
        return n;
    };
    const int32_t before = level4();
    CreateQ407Mk2Halo(work_->emitterPoints, work_->emitterDirections);
    EXPECT_EQ(level4(), before) << "a second halo is not made";
    // Flare is a request that the halo's next turn turns into Flaring at level 1. It then stays in
    // that state with a level above 1 until it is told to go off.
    Q407Mk2SetHaloState(Q407Mk2HaloFlare);
    stage_->Step(1);
    EXPECT_EQ(Q407Mk2HaloState(), Q407Mk2HaloFlaring);
    EXPECT_FLOAT_EQ(Q407Mk2HaloLevel(), 1.0f);
    stage_->Step(10);
    EXPECT_EQ(Q407Mk2HaloState(), Q407Mk2HaloFlaring);
    EXPECT_GT(Q407Mk2HaloLevel(), 1.0f);
    Q407Mk2SetHaloState(Q407Mk2HaloOff);
    stage_->Step(1);
    EXPECT_EQ(Q407Mk2HaloState(), Q407Mk2HaloIdle);
    // Read only once the halo is idle, so the comparison spans a single idle frame. Each such
    // frame keeps 0.8 of the level, for example 1.5 becomes 1.2.
    const float level = Q407Mk2HaloLevel();
    stage_->Step(1);
    EXPECT_FLOAT_EQ(Q407Mk2HaloLevel(), level * 0.8f);
}

TEST_F(Q407Mk2Battle, TheBossCarriesBothParticlePoolsAndTheBurstsFillThem) {
    const SpriteSeqPool* sparkles = GetSpriteSeqPool(Q407Mk2SparklePool());
    const SpriteSeqPool* sparks = GetSpriteSeqPool(Q407Mk2SparkPool());
    ASSERT_NE(sparkles, nullptr);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparkles->capacity, 100);
    EXPECT_EQ(sparks->capacity, 20);
    const int16_t sparkleBefore = sparkles->used, sparkBefore = sparks->used;
    Q407Mk2Sparkles(work_->bombPoint);
    Q407Mk2SparkBurst(boss_->work->position);
    EXPECT_EQ(sparkles->used, sparkleBefore + 3);
    // The pool stops at its capacity of 20. With none in use the burst brings it to 15, but with
    // 10 in use only 10 more fit.
    EXPECT_EQ(sparks->used, std::min<int16_t>(20, sparkBefore + 15));
    // The boss takes its pools with it.
    DestroyTask(boss_);
    stage_->Step(1);
    EXPECT_EQ(Q407Mk2SparklePool(), nullptr);
    EXPECT_EQ(Q407Mk2SparkPool(), nullptr);
}

TEST_F(Q407Mk2Battle, TheBossListHoldsTheSeaLayersAndTheEmitterFlames) {
    const TEXLIST* list = GetLevelFurtherTexList(0);
    ASSERT_NE(list, nullptr);
    // The size is asserted first because the two lines below index entries 78 and 79, the last of
    // the list.
    ASSERT_EQ(list->nbTexture, 80u);
    EXPECT_STREQ(static_cast<const char*>(list->textures[78].filename), "salt_tev00_00");
    EXPECT_STREQ(static_cast<const char*>(list->textures[79].filename), "salt_tev01_00");
    // The halo's frames bind these global numbers: each is a loaded texture of the list.
    std::vector<int32_t> globals;
    for (uint32_t i = 0; i < list->nbTexture; ++i) {
        int32_t index = -1;
        ASSERT_NE(GetTexListTextureInfo(list, static_cast<int32_t>(i), &index, nullptr, nullptr), 0) << i;
        globals.push_back(index);
    }
    for (int32_t want : {6260, 6261, 6262, 6345, 6346, 6347, 6348})
        EXPECT_NE(std::find(globals.begin(), globals.end(), want), globals.end()) << want;
    // The deck's land draws with its own archive, loaded with the level.
    const LANDTABLE* land = GetCurrentLandTable();
    ASSERT_NE(land, nullptr);
    EXPECT_STREQ(land->archiveName, "OBJ_Q407MK2DECK");
    EXPECT_EQ(TexListNotReady(land->texList), 0);
}

TEST_F(Q407Mk2Battle, ThePadWaitModeIsADebugHookOffByDefault) {
    PastIntro();
    Enter(kQ407Mk2ModeWaitPad);
    for (int32_t i = 0; i < 5; ++i) {
        PlayerPads[0].pressed = 0x2;
        Q407Mk2BossExec(boss_);
    }
    EXPECT_EQ(Mode(), kQ407Mk2ModeWaitPad) << "the switch is off";
    SetBossDebugHooks(true);
    PlayerPads[0].pressed = 0x2;
    Q407Mk2BossExec(boss_);
    // The switch is global, so it goes off before the assertion and cannot stay on for later
    // tests.
    SetBossDebugHooks(false);
    EXPECT_EQ(Mode(), kQ407Mk2ModeHover);
}

TEST_F(Q407Mk2Battle, AFallUnderTheShipMakesOneDeathCall) {
    PastIntro();
    for (int32_t i = 0; i < 10; ++i) {
        // The player is put back under the ship before each of the ten steps. A death call made on
        // every frame below the limit would leave more than one countdown task.
        ASSERT_TRUE(bossharness::PlacePlayer1({0.0f, 380.0f, -385.89f}));
        stage_->Step(1);
    }
    EXPECT_EQ(CountTasksWithExec(StageEndCountdownExec), 1);
}

TEST_F(Q407Mk2Battle, TheLastHitDefeatsTheBossBlowsUpItsShotsAndClearsTheStage) {
    PastIntro();
    stage_->Step(2);
    work_->hitPoints = 1.0f;
    work_->hitPointRow = 1;
    // A live shot is needed so that the defeat has something to blow up. The immune flag is
    // cleared only after the last full step before the hit, since the boss's turns can set it.
    ASSERT_TRUE(CreateQ407Mk2Shot(kCentre, VECTOR{0.0f, 1.0f, 0.0f}, 0) != nullptr);
    work_->flags &= ~Q407Mk2Immune;
    Hit();
    stage_->Step(1);
    EXPECT_EQ(stage_->Last().bossGauge, 0.0f);
    EXPECT_EQ(Mode(), kQ407Mk2ModeDefeat);
    stage_->Step(2);
    EXPECT_TRUE(TasksWith(3, Q407Mk2ShotExec).empty()) << "every shot explodes on its next frame";
    // The defeat sets the count to -1 instead of 0, which keeps it apart from a battle that merely
    // has no shot out.
    EXPECT_EQ(Q407Mk2BattleBlock.shotCount, -1);
    EXPECT_TRUE(StepUntil([this] { return stage_->Last().state != kStageModePlay; }, 1500, true))
        << stage_->Last().text;
    // The wait above ends on any state other than play, so leaving the level would satisfy it too.
    // Only this check tells the clear from that.
    EXPECT_EQ(stage_->Last().state, kStageModeClear) << stage_->Last().text;
}

// A file that cannot be opened gives an empty string and no error, so the caller has to check for
// that before using the script.
std::string Fixture(const char* name) {
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The committed pad script: character 6's own lock-on, released once the strike has ended open.
TEST(Q407Mk2Play, ALockOnReleasedAfterTheStrikeOpensCostsThePointAndTheBossReels) {
    const std::string pads = Fixture("q407mk2_laser_lockon.pads");
    ASSERT_FALSE(pads.empty());
    stageharness::Stage stage({.level = kQ407Mk2Level, .character = kQ408, .pads = pads});
    ASSERT_TRUE(stage.Ready());
    bool intro = false, dash = false, laser = false, open = false, hit = false;
    for (int32_t frame = 0; frame < 900 && !hit; ++frame) {
        stage.Step(1);
        const stageharness::TraceFrame& t = stage.Last();
        if (!t.boss) continue;
        intro = intro || t.bossMode == kQ407Mk2ModeIntro;
        ASSERT_TRUE(intro) << "the intro comes first: " << t.text;
        dash = dash || t.bossMode == kQ407Mk2ModeDash;
        // The flags latch and build on each other: the laser counts only after a dash, and the
        // opening only after that laser. A hit is therefore accepted only at the end of the full
        // sequence.
        laser = laser || (dash && t.bossMode == kQ407Mk2ModeLaser);
        open = open || (laser && t.bossMode == kQ407Mk2ModeLaser && t.bossSubMode == kQ407Mk2LaserOpen);
        // Takes any change of the gauge as the hit, which also ends the loop. The check for
        // exactly 3 then catches a hit that costs more than one point.
        hit = t.bossGauge != 4.0f;
        if (hit) {
            EXPECT_TRUE(open) << "no hit counts before the strike ends open: " << t.text;
            EXPECT_EQ(t.bossGauge, 3.0f) << t.text;
            EXPECT_EQ(t.bossMode, kQ407Mk2ModeDamaged) << t.text;
        }
    }
    EXPECT_TRUE(dash);
    EXPECT_TRUE(laser);
    EXPECT_TRUE(hit) << stage.Last().text;
}

} // namespace
