// The lower area's life through the stage harness: the lion's rest and wake-up, its gusts and the
// camera shakes they start.
#include "collision/collision.h"
#include "content/lumbrio.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbriodirt.h"
#include "stages/lumbriohazard.h"
#include "stages/lumbriolion.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Every test here lets this many frames pass before it looks up a task or reads the player's
// position.
constexpr int kLumbriolowerWait = 220; // the title card and the fade

// Returns the first match from level 0 upward, or null, so each test asserts the result before
// using it.
Task* FindTaskLumbriolower(TaskFunc exec) {
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) return t;
    return nullptr;
}

int CountTasksLumbriolower(TaskFunc exec) {
    int n = 0;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

// Player 0 stands still at (x, floor, z) for a few frames.
void StandAtLumbriolower(Stage& stage, float x, float z) {
    // The lion's height serves as the floor for every spot, also for the shake-off spot and the
    // damage sphere.
    SetPlayerPosition(0, x, kLumbrioLion.y, z);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    stage.StepLogicFrames(4);
}

TEST(kLumbrioLower, TheLionRestsUntilAPlayerComesWithin400) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriolowerWait);
    Task* lion = FindTaskLumbriolower(LumbrioLionExec);
    ASSERT_NE(lion, nullptr);
    StandAtLumbriolower(stage, kLumbrioLion.x, kLumbrioLion.z - 450.0f);
    // At 450 the player is outside the 400, and the extra 30 steps show that waiting there doesn't
    // wake the lion.
    stage.StepLogicFrames(30);
    EXPECT_EQ(lion->work->mode, kLionRest);
    StandAtLumbriolower(stage, kLumbrioLion.x, kLumbrioLion.z - 380.0f);
    // The four steps inside the helper are enough: at 380 the lion has already left its rest for
    // the first wake-up mode.
    EXPECT_EQ(lion->work->mode, kLionPadARises);
}

TEST(kLumbrioLower, AGustPushesAGroundedPlayerAwayFromTheMouthWithinItsReachOnly) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriolowerWait);
    Task* lion = FindTaskLumbriolower(LumbrioLionExec);
    ASSERT_NE(lion, nullptr);
    const VECTOR mouth = LumbrioLionMouth(lion, 0);
    struct Case {
        float away;
        float strength; // 0: no push and no shake
    };
    // The two distances lie on either side of the gust's reach: 200 gets the push, 260 gets
    // neither push nor shake.
    for (const Case c : {Case{200.0f, 0.6f}, Case{260.0f, 0.0f}}) {
        StandAtLumbriolower(stage, mouth.x, mouth.z - c.away);
        ASSERT_NE(PlayerTaskWorks[0]->flags & 1, 0) << "on the ground";
        // Cleared so that the second case can't read the push left by the first.
        PlayerMotionWorks[0]->push = {0.0f, 0.0f, 0.0f};
        const int shakes = CountTasksLumbriolower(CameraShakeExec);
        // Called directly and read at once, before a logic step could use up or change the push.
        LumbrioLionGust(lion, 0);
        const VECTOR push = PlayerMotionWorks[0]->push;
        const VECTOR& p = PlayerTaskWorks[0]->position;
        const float dx = p.x - mouth.x, dy = p.y - mouth.y, dz = p.z - mouth.z;
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (c.strength == 0.0f) {
            EXPECT_EQ(push.z, 0.0f) << c.away;
            EXPECT_EQ(CountTasksLumbriolower(CameraShakeExec), shakes) << c.away;
            continue;
        }
        // The push points along the line from mouth to player, so its z part is strength * dz / d,
        // and dividing by dz / d gives the strength back. With dz -200 and dy 150, d is 250 and dz
        // / d is -0.8; a push.z of -0.48 then means 0.6.
        EXPECT_NEAR(push.z / (dz / d), c.strength, 0.01f) << c.away;
        EXPECT_LT(push.z, 0.0f) << "away from the mouth";
        EXPECT_EQ(CountTasksLumbriolower(CameraShakeExec), shakes + 1);
    }
}

TEST(kLumbrioLower, EveryCameraShakeEndsOnceItsShiftAndMotionDieDown) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriolowerWait);
    const VECTOR at = PlayerTaskWorks[0]->position;
    // Distances from the player to the source of the shake, starting at 0, where there is no
    // direction between the two.
    for (const float away : {0.0f, 60.0f, 124.0f}) {
        const VECTOR point{at.x, at.y, at.z + away};
        Task* shake = StartCameraShake(&point, kLionWindReach, 2.0f);
        ASSERT_NE(shake, nullptr) << away;
        int frames = 0;
        // Ends when no shake is left or after 200 frames, so one that never dies fails the check
        // below instead of hanging the test. It also means that the next shake starts alone.
        while (frames < 200 && CountTasksLumbriolower(CameraShakeExec) > 0) {
            stage.StepLogicFrames(1);
            ++frames;
        }
        EXPECT_LT(frames, 200) << "a shake at " << away << " never ended";
    }
}

TEST(kLumbrioLower, TheShakeOffSpotLowersTheDirtBy045Over150FramesOnce) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriolowerWait);
    SetLumbrioDirtLevel(3.0f);
    EXPECT_EQ(GetLumbrioDirtLevel(), 1.0f) << "held within 0..1";
    SetLumbrioDirtLevel(-1.0f);
    EXPECT_EQ(GetLumbrioDirtLevel(), 0.0f);
    // High enough that a drop of 0.45 ends above 0, where the lower limit would hide a wrong
    // amount.
    SetLumbrioDirtLevel(0.9f);
    EXPECT_EQ(LumbrioDirtChanged, 1);
    Task* spot = FindTaskLumbriolower(ShakeOffExec);
    ASSERT_NE(spot, nullptr);
    StandAtLumbriolower(stage, kLumbrioShakeOff.x, kLumbrioShakeOff.z);
    ASSERT_NE(spot->work->userWord, 0) << "the shake began";
    // The helper has already run four steps, so this wait goes a little past the end of the shake.
    stage.StepLogicFrames(kShakeOffFrames);
    EXPECT_NEAR(GetLumbrioDirtLevel(), 0.9f - 0.45f, 1e-4f);
    EXPECT_EQ(spot->work->userWord, 0);
    // Leaves the spot by 30 and comes back, which would start a second shake if the spot allowed
    // one. The level must stay at 0.45.
    StandAtLumbriolower(stage, kLumbrioShakeOff.x + 30.0f, kLumbrioShakeOff.z);
    StandAtLumbriolower(stage, kLumbrioShakeOff.x, kLumbrioShakeOff.z);
    stage.StepLogicFrames(20);
    EXPECT_NEAR(GetLumbrioDirtLevel(), 0.45f, 1e-4f) << "once only";
    stage.StepLogicFrames(10);
    EXPECT_EQ(LumbrioDirtChanged, 0) << "the dirt object clears the flag";
}

TEST(kLumbrioLower, TheDamageSpherePlacedWithParameterMinus12HasRadius12) {
    Stage stage(StageSetup{.level = kLumbrioLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLumbriolowerWait);
    StandAtLumbriolower(stage, kLumbrioDamageSphere.x, kLumbrioDamageSphere.z - 300.0f);
    Task* sphere = FindTaskLumbriolower(DamageSphereExec);
    ASSERT_NE(sphere, nullptr);
    // The work keeps the parameter with its minus sign, while the collision shape gets the
    // positive 12 as its radius.
    EXPECT_EQ(sphere->work->scale.x, -12.0f);
    ASSERT_NE(sphere->work->collision, nullptr);
    EXPECT_EQ(sphere->work->collision->shapes[0].a, 12.0f);
}

} // namespace
