// Level 6's crane on act 0's deck: it turns 0x88 a frame with its two hooks 420 apart across it; a hook
// that catches player 0 and lets go stays shut for 120 frames while the other still catches.
#include "collision/collision.h"
#include "content/vorrasp.h"
#include "pad.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcrane.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kVorraspcraneWait = 220; // the title card and the fade

// Walks task levels 0 to 8 and returns the first task running the crane's exec. Null means the
// crane is not loaded yet, which StandByCrane uses to keep polling.
Task* FindCrane() {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == VorraspCraneExec) return t;
    return nullptr;
}

// The crane's hooks are its child tasks, and subMode tells them apart: 0 for one end, 1 for the
// other.
Task* Hook(Task* crane, uint8_t end) {
    for (Task* c = crane->child; c != nullptr; c = c->next)
        if (c->exec == CraneHookExec && c->work->subMode == end) return c;
    return nullptr;
}

// Player 0 beside the crane until it comes; the crane, or null.
Task* StandByCrane(Stage& stage) {
    stage.Step(kVorraspcraneWait);
    PlayerTaskWorks[0]->position = {kVorraspStartAct0.x + 500.0f, kVorraspStartAct0.y, kVorraspStartAct0.z};
    Task* crane = nullptr;
    for (int i = 0; i < 10 && crane == nullptr; ++i) {
        stage.StepLogicFrames(1);
        crane = FindCrane();
    }
    // Two further frames let the crane and its hooks run before a test reads their positions or
    // modes.
    if (crane != nullptr) stage.StepLogicFrames(2);
    return crane;
}

// Sets the hit bit by hand and runs the hook's exec directly. No stage frame passes, so the crane
// does not turn and the shut hook's wait moves on by exactly one call.
void Catch(Task* hook) {
    hook->work->collision->flags |= CollisionHitNow;
    CraneHookExec(hook);
}

TEST(VorraspCrane, TheHooksTurnWithTheCraneOppositeEachOther) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Task* crane = StandByCrane(stage);
    ASSERT_NE(crane, nullptr) << "act 0 places the crane";
    Task* h0 = Hook(crane, 0);
    Task* h1 = Hook(crane, 1);
    ASSERT_NE(h0, nullptr);
    ASSERT_NE(h1, nullptr);
    for (int i = 0; i < 3; ++i) {
        const int32_t before = crane->work->angle.y;
        stage.StepLogicFrames(1);
        // The mask keeps the difference right across the 16-bit wrap: from 0xFFC0 to 0x0048 still
        // gives 0x88.
        EXPECT_EQ((crane->work->angle.y - before) & 0xFFFF, kCraneTurn);
        const VECTOR& a = h0->work->position;
        const VECTOR& b = h1->work->position;
        EXPECT_NEAR(std::hypot(a.x - b.x, a.z - b.z), 2.0f * kCraneArm, 0.01f);
        EXPECT_NEAR((a.x + b.x) * 0.5f, crane->work->position.x, 0.01f);
        EXPECT_FLOAT_EQ(a.y, crane->work->position.y - kHookDrop);
    }
}

TEST(VorraspCrane, AReleasedHookStaysShut120FramesTheOtherStillCatches) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    Task* crane = StandByCrane(stage);
    ASSERT_NE(crane, nullptr);
    Task* h0 = Hook(crane, 0);
    Task* h1 = Hook(crane, 1);
    ASSERT_NE(h0, nullptr);
    ASSERT_NE(h1, nullptr);
    ASSERT_EQ(h0->work->mode, kHookOpen);
    Catch(h0);
    ASSERT_EQ(h0->work->mode, kHookHolding);
    // Jumping off: the hook shuts.
    PlayerPads[0].pressed = kPadJumpButton;
    CraneHookExec(h0);
    PlayerPads[0].pressed = 0;
    ASSERT_EQ(h0->work->mode, kHookShut);
    // Starts at 1, so calls 1 to 119 are all refused although each carries a hit; the plain call
    // after the loop is the 120th and opens the hook.
    for (int i = 1; i < kHookShutFrames; ++i) {
        Catch(h0);
        ASSERT_EQ(h0->work->mode, kHookShut) << "frame " << i;
    }
    // Hook 0 is still shut here, so this catch shows that the wait belongs to one hook and not to
    // the whole crane.
    Catch(h1);
    EXPECT_EQ(h1->work->mode, kHookHolding) << "the other hook catches";
    CraneHookExec(h0);
    EXPECT_EQ(h0->work->mode, kHookOpen) << "open again after 120 frames";
}

} // namespace
