// Character 5's hammer effects, created the way her action code creates them and run by their own execs.
#include "characters/players.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "player/lirraeffects.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The effects are found by walking this task level, so they have to be created on it to be seen by
// the tests.
constexpr int32_t kEffectLevel = 6;

class LirraEffects : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Static, so the list lives on after this call while the suite uses what the startup
        // sequence set up. It runs once for all tests here.
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        SetPendingLogicSteps(0);
        ResetLateDrawArena();
        GetGameState() = GameStateWords{};
        GetGameState().character = 5;
        lirra_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, LirraMain);
        // Slot 0 in the low byte, character 5 in the next. The first call of LirraMain, made by
        // hand, has to enter the player in the tables.
        lirra_->work->value = 0u | 5u << 8;
        LirraMain(lirra_);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        lirra_->work->position = {0, 0, 0};
    }
    // Runs the task's exec once; false once it has asked to be freed.
    static bool Run(Task* t) {
        t->exec(t);
        return t->exec != FreeTask && t->exec != nullptr;
    }
    // Frames the task lives through (its exec runs and it stays), up to a bound.
    static int32_t Lifetime(Task* t) {
        int32_t frames = 0;
        while (frames < 1000 && Run(t))
            ++frames;
        return frames;
    }
    static std::vector<Task*> Effects() {
        std::vector<Task*> all;
        for (Task* t = FirstTaskOfLevel(kEffectLevel); t != nullptr; t = t->next)
            all.push_back(t);
        return all;
    }
    // The ring starts at the player's place, as the rings end themselves when far from everyone.
    static Task* Ring(TaskFunc exec) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, exec);
        t->work->position = PlayerTaskWorks[0]->position;
        return t;
    }

    Task* lirra_ = nullptr;
};

TEST_F(LirraEffects, EightStarsBurstOutwardAroundTheImpact) {
    const VECTOR at{10, 0, -4};
    CreateLirraHammerStars(&at, 0, 0);
    const std::vector<Task*> stars = Effects();
    ASSERT_EQ(stars.size(), 8u);
    std::vector<int32_t> yaws;
    for (Task* s : stars) {
        EXPECT_EQ(s->exec, LirraHammerStarExec);
        EXPECT_EQ(s->display, LirraHammerStarDisp);
        // The scale field holds the star's velocity. It has length 1: 0.9 up and the root of 1 -
        // 0.81, about 0.4359, outward. The star starts five such steps from the impact, hence 4.5
        // up.
        const VECTOR& v = s->work->scale;
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.z * v.z), 0.4358f, 1e-4f);
        EXPECT_NEAR(v.y, 0.9f, 1e-5f) << "untilted, every star rises the same";
        EXPECT_NEAR(s->work->position.x, at.x + v.x * 5.0f, 1e-4f);
        EXPECT_NEAR(s->work->position.y, 4.5f, 1e-4f);
        EXPECT_EQ(s->work->angle.z, 0x7000);
        EXPECT_EQ(s->work->angle.x, 0);
        yaws.push_back(s->work->angle.y);
    }
    // Sorted so that the order of creation does not matter. Eight steps of 8192 make a full turn
    // of 65536.
    std::sort(yaws.begin(), yaws.end());
    for (int32_t k = 0; k < 8; ++k)
        EXPECT_EQ(yaws[size_t(k)], 8192 * k);
    // Tilted by a quarter turn about Z, the stars leave sideways.
    TaskPoolInit();
    // The pool was emptied first, so only the tilted stars are found. The tilt turns the 0.9 of
    // rise into x.
    CreateLirraHammerStars(&at, 0, 0x4000);
    for (Task* s : Effects())
        EXPECT_NEAR(std::fabs(s->work->scale.x), 0.9f, 1e-3f);
}

TEST_F(LirraEffects, AStarIsDrawnOnTwentyNineFramesAndFallsAndSpins) {
    const VECTOR at{0, 0, 0};
    CreateLirraHammerStars(&at, 0, 0);
    Task* star = Effects().front();
    const float vy = star->work->scale.y;
    ASSERT_TRUE(Run(star));
    EXPECT_NEAR(star->work->scale.y, vy - 0.05f, 1e-6f);
    // The starting yaws are multiples of 8192, so any turn the frame added must be a multiple of
    // 1024.
    EXPECT_EQ(star->work->angle.y % 1024, 0);
    // Z angle 0x7000 is below 0x8000: the spin rate rises by 512 first.
    EXPECT_EQ(star->work->angle.x, 512);
    EXPECT_EQ(star->work->angle.z, 0x7000 + 512);
    EXPECT_EQ(Lifetime(star) + 1, 29);
}

TEST_F(LirraEffects, ASparkleDriftsAQuarterAFrameSlowingAndLivesFourteenFrames) {
    host::srand(7);
    const VECTOR at{1, 2, 3};
    CreateLirraHammerSparkle(&at);
    std::vector<Task*> made = Effects();
    ASSERT_EQ(made.size(), 1u);
    Task* sparkle = made.front();
    EXPECT_EQ(sparkle->exec, LirraHammerSparkleExec);
    EXPECT_EQ(sparkle->display, LirraHammerSparkleDisp);
    // A copy, since the frame may change the stored velocity. The slowing comes before the move:
    // the first step is 0.9 of 0.25, or 0.225.
    const VECTOR v = sparkle->work->scale;
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 0.25f, 1e-5f);
    ASSERT_TRUE(Run(sparkle));
    EXPECT_NEAR(sparkle->work->position.x, at.x + v.x * 0.9f, 1e-5f);
    EXPECT_EQ(Lifetime(sparkle) + 1, 14);
    // The same seed gives the same direction.
    host::srand(7);
    CreateLirraHammerSparkle(&at);
    Task* again = FirstTaskOfLevel(kEffectLevel);
    EXPECT_EQ(again->work->scale.x, v.x);
    EXPECT_EQ(again->work->scale.z, v.z);
}

TEST_F(LirraEffects, AfterTheDizzySpellTheStarsSwellSevenFramesThenShrinkAway) {
    // Her action class is never 9 until her code exists: the stars go straight to their shrink.
    Task* dizzy = CreateTask(kTaskFlagTaskWork, kEffectLevel, LirraDizzyStarsExec);
    std::vector<float> scales;
    // Run is not used here because the scale of the ending frame is wanted too. The scale is read
    // through a function without arguments, not from the task.
    while (dizzy->exec != FreeTask && scales.size() < 100) {
        dizzy->exec(dizzy);
        scales.push_back(LirraDizzyStarScale());
    }
    EXPECT_EQ(dizzy->display, LirraDizzyStarsDisp);
    ASSERT_GT(scales.size(), 9u);
    // The first frame has already added 0.175. Steps shrinking by 0.025 a frame, 0.175, 0.15 down
    // to 0.025, sum to 0.7 over seven frames, and the eighth is 0.
    const float start = scales[0] - 0.175f;
    for (size_t i = 1; i < 7; ++i)
        EXPECT_GT(scales[i], scales[i - 1]) << i;
    EXPECT_NEAR(scales[6], start + 0.7f, 1e-4f);
    EXPECT_NEAR(scales[7], scales[6], 1e-6f) << "the eighth frame adds 0";
    for (size_t i = 8; i < scales.size(); ++i)
        EXPECT_LT(scales[i], scales[i - 1]) << i;
    // The task ends on the first frame whose scale is below 0.1, so only the last entry may be
    // under it.
    EXPECT_LT(scales.back(), 0.1f);
    EXPECT_GE(scales[scales.size() - 2], 0.1f);
}

TEST_F(LirraEffects, TheDizzyStarsGoWithPlayerZero) {
    Task* dizzy = CreateTask(kTaskFlagTaskWork, kEffectLevel, LirraDizzyStarsExec);
    PlayerTaskWorks[0] = nullptr;
    EXPECT_FALSE(Run(dizzy));
}

TEST_F(LirraEffects, TheSpinRingWidensOverThirtyFramesWithDimColours) {
    Task* ring = Ring(LirraSpinRingExec);
    ASSERT_TRUE(Run(ring));
    EXPECT_EQ(ring->display, LirraSpinRingDisp);
    EXPECT_FLOAT_EQ(ring->work->scale.x, 3.5f);
    EXPECT_FLOAT_EQ(ring->work->scale.z, 3.5f);
    // Life falls by 1/30 a frame. Times 32768, half a turn, the first frame gives 174 degrees,
    // whose sine of about 0.105 makes the height 0.31. At life 0.5 the angle is 90 degrees and the
    // height 3.
    const float life = 1.0f - 1.0f / 30.0f;
    EXPECT_NEAR(ring->work->scale.y, 3.0f * hxSin(static_cast<int32_t>(life * 32768.0f)), 1e-5f);
    const uint32_t* colours = LirraRingPanelColours();
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(colours[i] & 0xFF000000u, 0u) << "alpha untouched";
        for (int32_t shift = 0; shift < 24; shift += 8)
            EXPECT_EQ((colours[i] >> shift) & 0xFF, 7u) << "255 x 0.031 x 29/30 is 7.6";
    }
    // Starts at 1 for the frame already run. The colours are read again through the same pointer
    // after each frame and must not grow brighter.
    int32_t frames = 1;
    float highest = ring->work->scale.y;
    while (Run(ring) && frames < 100) {
        ++frames;
        highest = std::fmax(highest, ring->work->scale.y);
        for (int32_t shift = 0; shift < 24; shift += 8)
            EXPECT_LE((colours[0] >> shift) & 0xFF, 7u);
    }
    EXPECT_EQ(frames, 29) << "the thirtieth frame takes its life below 0";
    EXPECT_NEAR(highest, 3.0f, 0.02f) << "the height peaks at 3 halfway";
}

TEST_F(LirraEffects, TheImpactRingMovesAsTheSpinRing) {
    Task* spin = Ring(LirraSpinRingExec);
    Task* impact = Ring(LirraImpactRingExec);
    int32_t frames = 0;
    for (;;) {
        const bool spinning = Run(spin);
        // Both rings have to end on the same frame, not just last equally long.
        ASSERT_EQ(Run(impact), spinning);
        if (!spinning || frames >= 100) break;
        ++frames;
        EXPECT_EQ(impact->display, LirraImpactRingDisp);
        EXPECT_EQ(impact->work->scale.x, spin->work->scale.x);
        EXPECT_EQ(impact->work->scale.y, spin->work->scale.y);
        EXPECT_EQ(impact->work->scale.z, spin->work->scale.x);
    }
    // This also shows that the loop ended with the rings and not at its bound of 100.
    EXPECT_EQ(frames, 29);
}

TEST_F(LirraEffects, ARingFarFromEveryoneEndsByTheRangeTest) {
    Task* ring = Ring(LirraImpactRingExec);
    // The player stands at the origin, so the ring has to end on its first frame, long before its
    // 29 are over.
    ring->work->position = {5000, 0, 0};
    EXPECT_FALSE(Run(ring));
}

} // namespace
