// The water creature's shared body and effects, run inside level 15 (whose battle sets the body up):
// the vertex lag, the rim's ground following, the ripple trail and the batch lists' limits, the splash
// drop's and the ground mark's lives, the drip rate and path ends, the melt at amount 0, the puddle
// ring, and form 0's clip distances, clock and retry hint.
#include "bossharness.h"
#include "stageharness.h"

#include "bosses/bossstate.h"
#include "bosses/nyru0.h"
#include "bosses/nyru0objects.h"
#include "bosses/nyrubody.h"
#include "bosses/nyrudrip.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "content/nyruart.h"
#include "gamestate.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

int32_t CountTasks(TaskFunc exec) {
    return CountTasksWithExec(exec);
}

// Every test gets a fresh run of level 15 with character 0. SetUp waits until the boss has its
// body, as the shared functions rely on what the battle sets up. Many tests then call those
// functions directly on local data and use Step only where tasks must run.
class NyruShared : public ::testing::Test {
  protected:
    void SetUp() override {
        stage_ = bossharness::StartBossLevel(kNyru0Level, 0);
        ASSERT_TRUE(stage_->Ready());
        ASSERT_TRUE(bossharness::StepUntil(
            *stage_, [] { return GetNyru0Body(GetNyru0Boss()) != nullptr; }, 30));
        boss_ = GetNyru0Boss();
    }
    void Step(int32_t n) { bossharness::StepAtLogicSteps(*stage_, n, 1); }
    std::unique_ptr<stageharness::Stage> stage_;
    Task* boss_ = nullptr;
};

TEST_F(NyruShared, VerticesFacingForwardStayAndThoseBehindLagUpTo17Frames) {
    // One point 90 degrees off the heading (lag 0) and one straight behind (18, clamped to 17).
    VECTOR points[2] = {{0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f}};
    // A model of just the two points on the stack. The wobble writes into them directly, which is
    // why the results are read from the points array.
    MODEL model{points, nullptr, 2, nullptr, nullptr, 0, 0, {0, 0, 0}, 1.0f};
    OBJECT object{};
    object.model = &model;
    TaskWork work{};
    work.angle.y = 0;
    NyruBody body{};
    // The capture call has to come first: it records the resting points, which the restore at the
    // end brings back, and moves on to animating by itself.
    body.wobbleMode = kNyruWobbleCapture;
    NyruBodyWobble(&work, &body, &object);
    EXPECT_EQ(body.wobbleMode, kNyruWobbleAnimate);
    // Thirty frames at one unit each are more than the longest lag, so the path behind the body is
    // fully known. The rear point then trails by 17 units and stands at -1 - 17 = -18.
    for (int32_t i = 0; i < 30; ++i) {
        work.position.x += 1.0f;
        NyruBodyWobble(&work, &body, &object);
    }
    EXPECT_FLOAT_EQ(points[0].x, 0.0f);
    EXPECT_FLOAT_EQ(points[1].x, -1.0f - 17.0f);
    body.wobbleMode = kNyruWobbleRestore;
    NyruBodyWobble(&work, &body, &object);
    EXPECT_FLOAT_EQ(points[1].x, -1.0f);
}

TEST_F(NyruShared, TheCutsceneActorWithoutAFormKeepsTheWaterPictures) {
    TEXLIST* water = GetNyruArt()->water;
    ASSERT_NE(water, nullptr);
    // Six pictures told apart by their handles.
    std::vector<void*> loaded;
    int32_t pictures[6] = {};
    for (uint32_t i = 0; i < water->nbTexture; ++i) {
        // The real handles are kept aside and put back at the end, because the texture list is
        // shared art and not the test's own.
        loaded.push_back(water->textures[i].texaddr);
        water->textures[i].texaddr = &pictures[i % 6];
    }
    std::vector<void*> before;
    for (uint32_t i = 0; i < water->nbTexture; ++i)
        before.push_back(water->textures[i].texaddr);
    Task* actor = CreateNyruBodyActor(0);
    ASSERT_NE(actor, nullptr);
    NyruBody* body = GetNyruBodyActor();
    for (int32_t frame = 0; frame < 30; ++frame) {
        NyruAnimateBodyTexture(body);
        for (uint32_t i = 0; i < water->nbTexture; ++i)
            EXPECT_NE(water->textures[i].texaddr, nullptr) << "frame " << frame << ", entry " << i;
    }
    FreeTask(actor);
    for (uint32_t i = 0; i < water->nbTexture; ++i) {
        EXPECT_EQ(water->textures[i].texaddr, before[i]) << i;
        water->textures[i].texaddr = loaded[i];
    }
}

TEST_F(NyruShared, TheRimSinksATenthAFrameOntoGroundFiveBelowAndSkipsSamplesTheModelLacks) {
    struct Case {
        uint32_t count;
        float after50, after60;
    };
    // Sinking 5 units in 50 frames makes 0.1 a frame, and the ten further frames show that it
    // stops on the ground at 0. With a count of 1 the samples are skipped and the height stays at
    // 5.
    const Case cases[] = {{332, 0.0f, 0.0f}, {85, 0.0f, 0.0f}, {1, 5.0f, 5.0f}};
    std::vector<VECTOR> points(332, VECTOR{0.0f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        TaskWork work{};
        work.position = VECTOR{270.0f, 5.0f, 300.0f};
        for (int32_t i = 0; i < 50; ++i)
            NyruBodyFollowGround(&work, points.data(), c.count);
        EXPECT_NEAR(work.position.y, c.after50, 1e-3f) << c.count;
        for (int32_t i = 0; i < 10; ++i)
            NyruBodyFollowGround(&work, points.data(), c.count);
        EXPECT_NEAR(work.position.y, c.after60, 1e-3f) << c.count;
    }
}

TEST_F(NyruShared, TrailsAndBatchListsKeepTheirCounts) {
    int32_t ripples = 0, dots = 0;
    // A task's exec is a plain function and cannot capture locals, so the addresses of the two
    // counters travel in the task's user fields. The task is freed before the counters are read.
    struct Probe {
        static void Exec(Task* t) {
            *static_cast<int32_t*>(t->work->user0.p) = NyruQueuedRipples();
            *static_cast<int32_t*>(t->work->user1.p) = NyruQueuedDots();
        }
    };
    // Made before the effects, so it runs after them (new tasks go to the head of their list) and before
    // the draw tasks of level 6 empty the lists.
    Task* probe = CreateTask(kTaskFlagTaskWork, 5, Probe::Exec);
    ASSERT_NE(probe, nullptr);
    probe->work->user0.p = &ripples;
    probe->work->user1.p = &dots;
    const int32_t before = CountTasks(NyruRippleStartExec);
    const float from[3] = {270.0f, 10.0f, 300.0f};
    const float shortTo[3] = {270.0f, 10.0f, 303.0f};
    NyruSpawnAttackTrail(from, shortTo, 1);
    EXPECT_EQ(CountTasks(NyruRippleStartExec) - before, 1);
    const float longTo[3] = {270.0f, 10.0f, 300.0f + 3.5f * 200.0f};
    NyruSpawnAttackTrail(from, longTo, 300);
    // The second trail is 700 long and adds 200 starts, one for each 3.5 units, although 300 is
    // passed. With the single one from the short trail that makes 201, well over what the ripple
    // list holds.
    EXPECT_EQ(CountTasks(NyruRippleStartExec) - before, 201);
    // One step: every ripple and dot queues, the lists take 128 and 256.
    Step(1);
    FreeTask(probe);
    EXPECT_EQ(ripples, kNyruRippleListMax);
    EXPECT_EQ(dots, kNyruDotListMax);
}

TEST_F(NyruShared, SplashDropsAndGroundMarksLiveTheirFrames) {
    EXPECT_EQ(NyruSplashLife(0.6f), 44);
    Task* mark = NyruCreateMark(2, 1.6f);
    ASSERT_NE(mark, nullptr);
    int32_t frames = 0;
    // Liveness is asked first, so a freed task is not read. The exec is compared as well, in case
    // the same task slot is in use for something else.
    while (IsTaskLive(mark) && mark->exec == NyruMarkExec && frames < 400) {
        Step(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 241, 1) << "set up on the first frame, then 240 frames";
}

TEST_F(NyruShared, DripsFollowTheRateAndPathsEndByTheirLength) {
    // Both random inputs run from 0 to just under 1. The first argument is an angle with 65536 to
    // a turn: nothing drips at 0 and at the half turn, at most five at the quarter turn, and the
    // count does not go negative at three quarters.
    for (float r : {0.0f, 0.5f, 0.9999f}) {
        EXPECT_EQ(NyruDripCount(0, r, r), 0);
        EXPECT_EQ(NyruDripCount(0x8000, r, r), 0);
        EXPECT_LE(NyruDripCount(0x4000, r, r), 5);
        EXPECT_LE(NyruDripCount(0xC000, r, r), 5);
        EXPECT_GE(NyruDripCount(0xC000, r, r), 0);
    }
    EXPECT_EQ(NyruDripCount(0x4000, 0.9999f, 0.0f), 5);
    EXPECT_FLOAT_EQ(NyruDripEnd(3), 1.25f);
    EXPECT_FLOAT_EQ(NyruDripEnd(4), 2.25f);
    const float path[3][3] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    // Runs from before the path's start to beyond its end at 1.25. The height has to stay between
    // the first and the last point, so nothing is extrapolated at either side.
    for (float t = -0.5f; t <= 1.35f; t += 0.05f) {
        const VECTOR p = NyruDripPathPoint(path, 3, t);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, 2.0f);
    }
}

TEST_F(NyruShared, AMeltOfAmountZeroKeepsEveryVertex) {
    NyruDeform* d = Nyru0BattleBlock.deform;
    ASSERT_NE(d, nullptr);
    d->mode = kNyruDeformRun;
    d->amount = 0.0f;
    NyruBodyDeform(d);
    int32_t checked = 0;
    for (int16_t i = 0; i < d->nodeCount; ++i) {
        const NyruDeformNode& n = d->nodes[i];
        // Nodes without saved points have nothing to compare with. The counter checked after the
        // loops makes sure that not every node was passed over.
        if (n.saved == nullptr) continue;
        for (uint32_t j = 0; j < n.node->model->pointCount; ++j, ++checked) {
            EXPECT_NEAR(n.node->model->points[j].x, n.saved[j].x, 1e-4f);
            EXPECT_NEAR(n.node->model->points[j].y, n.saved[j].y, 1e-4f);
        }
    }
    EXPECT_GT(checked, 0);
    // Puts the saved points back, so the models do not stay in the deformed state once the test is
    // done.
    d->mode = kNyruDeformRestore;
    NyruBodyDeform(d);
}

TEST_F(NyruShared, TwentyPuddlesBecomeSixteenEvenlySpaced) {
    NyruPuddlesInit(boss_->work, 0, 20);
    ASSERT_EQ(NyruPuddles.count, 16);
    for (int32_t i = 1; i < 16; ++i) {
        const VECTOR& a = NyruPuddles.offset[i - 1];
        const VECTOR& b = NyruPuddles.offset[i];
        // The angle from atan2 jumps from 180 to -180 degrees once around the ring. A step from
        // 170 to -167.5 reads -337.5, and adding a full turn gives the true 22.5, which is 360 /
        // 16.
        const float step = std::atan2(b.z, b.x) - std::atan2(a.z, a.x);
        const float wrapped = step < 0.0f ? step + 6.2831853f : step;
        EXPECT_NEAR(wrapped * 180.0f / 3.14159265f, 22.5f, 0.05f) << i;
    }
}

TEST(Nyru0Clip, TheLevelClipDependsOnDetailAndTheBackgroundDrawsTo2000) {
    EXPECT_FLOAT_EQ(Nyru0LevelClip(0).farClip, -1000.0f);
    EXPECT_FLOAT_EQ(Nyru0LevelClip(1).farClip, -700.0f);
    EXPECT_FLOAT_EQ(Nyru0LevelClip(2).farClip, -700.0f);
    for (int32_t d = 0; d < 3; ++d)
        EXPECT_FLOAT_EQ(Nyru0BackgroundClip(d).farClip, -2000.0f);
}

TEST_F(NyruShared, TheSquaresObjectsArePlacedAndTheClockShowsTenAndStepsEvery361Frames) {
    // Searches the task lists of levels 0 to 7, so the test does not depend on the level the clock
    // runs in. The typed null at the end gives both returns the same type, as the lambda needs.
    auto findClock = [] {
        for (int level = 0; level < 8; ++level)
            for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                if (t->exec == Nyru0ClockExec) return t;
        return static_cast<Task*>(nullptr);
    };
    int32_t frames = 0;
    // Stops at the first frame in which the clock exists, so the frames counted below start from a
    // known point. The counter rises only while no clock is found.
    while (findClock() == nullptr && frames++ < 30)
        Step(1);
    Task* clock = findClock();
    ASSERT_NE(clock, nullptr) << "the layout places the clock";
    EXPECT_EQ(CountTasks(Nyru0PoleExec), 1);
    EXPECT_EQ(CountTasks(Nyru0HeliExec), 1);
    EXPECT_EQ(CountTasks(Nyru0PatrolCarExec), 1);
    // Its first frame has run: 10:00, one frame counted.
    EXPECT_EQ(Nyru0ClockReading(clock).hours, 10);
    EXPECT_EQ(Nyru0ClockReading(clock).minutes, 0);
    // With the one frame already counted this makes 360, still minute 0. The single step after it
    // is the 361st and turns the minute.
    Step(359);
    EXPECT_EQ(Nyru0ClockReading(clock).minutes, 0);
    Step(1);
    EXPECT_EQ(Nyru0ClockReading(clock).minutes, 1);
    EXPECT_EQ(Nyru0ClockReading(clock).hours, 10);
}

TEST_F(NyruShared, ARetryShowsTheHomingHintOnceWhenTheFightStarts) {
    // Has to be set before the fight starts, since the hint is decided around that moment. The
    // state is global, so it goes back to 0 at the end for the tests that follow.
    GetGameState().retryCount = 1;
    Nyru0BattleBlock.hintShown[0] = 0;
    ASSERT_TRUE(bossharness::StepUntil(
        *stage_, [this] { return boss_->work->mode == kNyru0ModeWalk; }, 600, true));
    Step(2);
    EXPECT_EQ(Nyru0BattleBlock.hintShown[0], 1);
    EXPECT_EQ(Nyru0BattleBlock.hintShown[1], 0);
    GetGameState().retryCount = 0;
}

} // namespace
