// The sphere effect and the explosion as the scripts start them: a sphere that waits unseen until it is
// started and then grows to its largest scale, and the explosion's beats at rate 2 (shell at frame 4,
// debris every 2 frames from frame 10, the end at frame 30), with rates that would break the beats.
#include "effectfixture.h"
#include "event/eventexplosion.h"
#include "lib3d/types.h"
#include "task.h"

namespace {

using effectfixture::Bare;

// Starts the effects directly, with no script, and advances them by whole steps with Steps,
// reading their state through the view calls. An explosion and its shell are reached through
// global getters, so tasks left over from one test would show up in the next; they are killed
// before the base fixture is taken down.
struct Effects : Bare {
    void TearDown() override {
        TaskKillAll();
        Bare::TearDown();
    }
};

TEST_F(Effects, ASphereWaitsUnseenUntilStartedThenGrowsToItsLargestScaleAndFinishes) {
    Task* waiting = EV_CreateSphereEffect(0.0f, 0.0f, 0.0f, 60, 0.5f, 6.0f);
    Task* sphere = EV_CreateSphereEffect(0.0f, 0.0f, 0.0f, 60, 0.5f, 6.0f);
    ASSERT_NE(sphere, nullptr);
    // Parameters are accepted while the sphere waits and must be set before the mode changes. The
    // scale of 5 replaces the 6 given at creation, and the later 50 must leave no trace.
    EV_SphereEffectSetParams(sphere, 0.9f, 20, 5.0f);
    EV_SetTaskWorkMode(sphere, SphereRunning);
    EV_SphereEffectSetParams(sphere, 0.1f, 0, 50.0f); // running: ignored
    Steps(40);
    EXPECT_EQ(EV_SphereEffectView(waiting).drawn, 0) << "never started, never drawn";
    EXPECT_EQ(EV_SphereEffectView(sphere).drawn, 40);
    EXPECT_EQ(EV_SphereEffectView(sphere).scale, 5.0f);
    EXPECT_LT(EV_SphereEffectView(sphere).alpha, 1.0f) << "fading in its last 30 frames";
    // This makes 70 steps for a life of 60 frames, so the draw count must stop at 60.
    Steps(30);
    EXPECT_EQ(sphere->work->mode, SphereFinished);
    EXPECT_EQ(EV_SphereEffectView(sphere).drawn, 60);
    // Nothing is checked after this call: a null task just has to be tolerated.
    EV_SetTaskWorkMode(nullptr, 1);
}

TEST_F(Effects, AnExplosionAtRateTwoBeatsShellDebrisAndEnd) {
    EV_CreateExplosion(0.0f, 0.0f, 0.0f, 2.0f, 3.0f);
    Steps(1); // the flash
    int ended = 0;
    for (int i = 1; i <= 60 && ended == 0; ++i) {
        // Once the task has gone its frame can no longer be read, so the view from before the step
        // is kept. The last frame seen is 30, which gives 31.
        const ExplosionView before = EV_ExplosionView();
        Steps(1);
        if (EV_ExplosionView().task == nullptr && before.task != nullptr) ended = before.frame + 1;
        if (i == 30) {
            const ExplosionView v = EV_ExplosionView();
            EXPECT_EQ(v.frame, 30);
            EXPECT_EQ(v.shellFrame, 4);
            EXPECT_EQ(v.firstDebris, 10);
            EXPECT_EQ(v.debris, 11) << "frames 10, 12, ... 30";
        }
    }
    EXPECT_EQ(ended, 31) << "stopped at frame 30, gone on the next";
    EXPECT_NE(EV_GetExplosionShell(), nullptr) << "the shell holds on after the explosion";
}

TEST_F(Effects, RatesThatWouldBreakTheBeatsKeepThemAtLeastOneFrame) {
    for (const float rate : {8.0f, 0.0f}) {
        EV_CreateExplosion(0.0f, 0.0f, 0.0f, rate, 1.0f);
        // One step for the flash and seven for the explosion. At rate 8 that gives debris on
        // frames 2 to 7, six in all; for rate 0 the test asks just that the explosion is still
        // running.
        Steps(1 + 7);
        const ExplosionView v = EV_ExplosionView();
        ASSERT_NE(v.task, nullptr) << rate;
        if (rate > 5.0f) {
            EXPECT_EQ(v.debris, 6) << "a debris every frame from frame 2";
        }
        EV_DeleteExplosion();
        // The deletion needs a step to take effect; without it the next rate would start while the
        // old explosion is still there.
        Steps(1);
        EXPECT_EQ(EV_GetExplosion(), nullptr);
    }
}

} // namespace

namespace {

TEST_F(Effects, TheShellScrollsItsTwoMeshesEveryFrameAfterItsFirst) {
    const OBJECT* shell = EV_ExplosionShellObject();
    ASSERT_GE(shell->model->meshsetCount, 2);
    const MESHSET* sets = shell->model->meshsets;
    ASSERT_NE(sets[0].uvs, nullptr);
    ASSERT_NE(sets[1].uvs, nullptr);
    EV_CreateExplosion(0.0f, 0.0f, 0.0f, 1.0f, 2.0f);
    for (int i = 0; i < 20 && EV_GetExplosionShell() == nullptr; ++i)
        Steps(1);
    ASSERT_NE(EV_GetExplosionShell(), nullptr);
    Steps(1); // armed by now
    // Copies, because the effect scrolls the model's own coordinates in place. Three frames move
    // the first mesh by 30, or 10 a frame, and the second by 15, or 5 a frame.
    const MESHSET_UV a = sets[0].uvs[0], b = sets[1].uvs[0];
    Steps(3);
    EXPECT_EQ(sets[0].uvs[0].u, a.u - 30);
    EXPECT_EQ(sets[0].uvs[0].v, a.v + 30);
    EXPECT_EQ(sets[1].uvs[0].u, b.u - 15);
    EXPECT_EQ(sets[1].uvs[0].v, b.v + 15);
}

} // namespace
