// The hall's shower through the stage harness (standing under it, the jump that ends it, the dirt it
// washes off), and single steps of its water drops against a body and their floor.
#include "content/lumbrio.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbriodirt.h"
#include "stages/lumbrioshower.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLumbrioshowerWait = 220; // the title card and the fade

// Walks the task lists of levels 0 to 8 and knows the shower by its exec function. It gives the
// first match, or null when no shower exists, so a caller has to check the result before using its
// work.
Task* FindShower() {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == LumbrioShowerExec) return t;
    return nullptr;
}

// Puts the player back and zeroes the velocity before every logic frame, so that neither falling
// nor walking adds up over a long stay. Only x and z are chosen; the height is the shower's own.
void Stand(Stage& stage, float x, float z, int frames) {
    for (int i = 0; i < frames; ++i) {
        SetPlayerPosition(0, x, kLumbrioShower.y, z);
        SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
        stage.StepLogicFrames(1);
    }
}

TEST(LumbrioShower, AShortStayNeverStartsItALongerOneDoesAndJumpEndsItWhileTheWaterRuns) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbrioshowerWait);
    Task* shower = FindShower();
    ASSERT_NE(shower, nullptr);
    // 34 frames under the water are too few to start it. The 5 frames 30 units to the side must
    // then find it still waiting, with the low 16 bits of user0 at 0.
    Stand(stage, kLumbrioShower.x, kLumbrioShower.z, 34);
    Stand(stage, kLumbrioShower.x + 30.0f, kLumbrioShower.z, 5);
    EXPECT_EQ(shower->work->mode, kShowerWaiting);
    EXPECT_EQ(shower->work->user0.u & 0xFFFFu, 0u);

    // So little dirt is gone before the 40 frames are over, so the exact 0 below also checks that
    // the washing is clamped and does not run negative.
    SetLumbrioDirtLevel(0.01f);
    Stand(stage, kLumbrioShower.x, kLumbrioShower.z, 40);
    ASSERT_EQ(shower->work->mode, kShowerRunning);
    EXPECT_EQ(GetLumbrioDirtLevel(), 0.0f) << "washed down to 0 and no further";
    EXPECT_NE(LumbrioWaterDrops, nullptr);

    SetPlayerPosition(0, kLumbrioShower.x, kLumbrioShower.y, kLumbrioShower.z);
    // The exec is called directly with the jump bit set, so just this one call sees the press. The
    // bit is cleared again before the next logic frames run.
    PlayerPads[0].pressed |= kPadJumpButton;
    LumbrioShowerExec(shower);
    PlayerPads[0].pressed &= ~kPadJumpButton;
    EXPECT_EQ(shower->work->mode, kShowerAfter);
    Stand(stage, kLumbrioShower.x, kLumbrioShower.z, 3);
    EXPECT_NE(shower->work->user0.u & 0xFFFFu, 0u) << "the water keeps running";
}

WaterDrop Drop(float y, float vy) {
    WaterDrop d{};
    d.position = {0.0f, y, 0.0f};
    d.velocity = {0.0f, vy, 0.0f};
    d.life = 150;
    d.splash = 100;
    d.floor = 0.0f;
    return d;
}

TEST(LumbrioShower, AFastDropBouncesOnItsFloorASlowOneSinkingBelowItGoes) {
    const DropBody none{};
    bool splashed = false;
    WaterDrop fast = Drop(0.5f, -1.0f);
    // The fall speed goes from 1 to 1 * 0.93 + 0.02 = 0.95, and the bounce returns 0.7 of it
    // upward, 0.665. The step would carry the drop below 0, so it is put exactly on the floor.
    EXPECT_TRUE(StepWaterDrop(&fast, none, &splashed));
    EXPECT_FLOAT_EQ(fast.velocity.y, 0.7f * (1.0f * 0.93f + 0.02f));
    EXPECT_EQ(fast.position.y, 0.0f);
    WaterDrop slow = Drop(0.01f, -0.05f);
    // A drop at 0.01 falling at about 0.0665 also ends below the floor but is too slow to bounce,
    // and the false result tells the caller that it is finished.
    EXPECT_FALSE(StepWaterDrop(&slow, none, &splashed));
}

TEST(LumbrioShower, AHeadBounceSkipsTheShouldersAndADropSplashesAtMostOnce) {
    DropBody body{};
    body.present = true;
    body.bottom = 0.0f;
    body.top = 20.0f;
    body.head = {0.0f, 9.5f, 0.0f};
    body.headRadius = 1.0f;
    body.shoulder[0] = body.shoulder[1] = {0.0f, 9.0f, 0.0f};
    body.shoulderRadius = 2.0f;
    bool splashed = false;
    WaterDrop d = Drop(10.0f, -0.5f);
    // With the floor far below, just the body can turn the drop. After the step it is near 9.5,
    // inside the head (8.5 to 10.5) and the shoulders (7 to 11) alike, so a second bounce would
    // change the speed expected from the head.
    d.floor = -100.0f;
    ASSERT_TRUE(StepWaterDrop(&d, body, &splashed));
    EXPECT_FLOAT_EQ(d.velocity.y, 0.5f * (0.5f * 0.93f + 0.02f)) << "the head alone";

    // Under the shoulders only (a shoulder bounce always splashes): one splash, then none.
    body.head = {50.0f, 9.5f, 0.0f};
    d.splash = 100; // the head's bounce above splashes only by chance
    int splashes = 0;
    // The drop is put back above the shoulders each time, so all three steps bounce. Counting the
    // flag after each step also shows that it does not stay set from an earlier splash.
    for (int i = 0; i < 3; ++i) {
        d.position = {0.0f, 10.0f, 0.0f};
        d.velocity = {0.0f, -0.5f, 0.0f};
        ASSERT_TRUE(StepWaterDrop(&d, body, &splashed));
        EXPECT_GT(d.velocity.y, 0.0f);
        splashes += splashed ? 1 : 0;
    }
    EXPECT_EQ(splashes, 1);
    EXPECT_LT(d.splash, 0) << "no more splashes";
}

} // namespace
