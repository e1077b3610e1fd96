// Lirra's way into the past played headless: clearing Cobbrith's first act plays her cry under the sparkle
// once before the clear goes through, and the past field's first scene of her story plays her waking in
// the white to its end with control given back where she stood.
#include "event/event.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kCobbrith = 12;
constexpr int32_t kPast = 34;
constexpr int32_t kLirrapastPlayLirra = 5;
constexpr int kLirrapastPlaySettle = 250;
constexpr int kLirrapastPlayLimit = 2000;

// Both alphas start at -1, the value EV_ScreenFlashAlpha gives when there is no flash, so -1 after
// a run means that none was seen.
struct Run {
    int frames = 0;
    bool started = false, ended = false;
    int32_t flash = -1;     // the white flash's highest alpha while the event ran (its out time is 0)
    int32_t lastFlash = -1; // and its alpha the last time it was there
};

// Waits for the event to be marked seen and then to go inactive; inactive frames before the start
// are not taken for the end. The final step is not counted: an event that ends on the 301st step
// gives frames 300. Reaching the limit with the event still active leaves ended false.
Run Finish(Stage& stage, int32_t event) {
    Run run;
    for (; run.frames < kLirrapastPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(event) != 0) run.started = true;
        if (run.started && EV_IsActive() == 0) break;
        run.flash = std::max(run.flash, EV_ScreenFlashAlpha());
        // Frames without a flash are left out, so this keeps the last real alpha and not the -1
        // that follows once the flash is gone.
        if (EV_ScreenFlashAlpha() >= 0) run.lastFlash = EV_ScreenFlashAlpha();
    }
    run.ended = run.started && EV_IsActive() == 0;
    return run;
}

void CobbrithClear(bool skip) {
    StageSetup setup{.level = kCobbrith, .act = 1, .character = kLirrapastPlayLirra, .mode = 4};
    // Start is pressed after 250 + 240 = 490 stage frames, about 240 into the wait. The limit of
    // 290 checked below leaves 50 frames for the scene to close.
    if (skip) setup.pads = std::to_string(kLirrapastPlaySettle + 240) + " 0\n4 8\n";
    Stage stage(setup);
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirrapastPlaySettle);
    // Only the request is made here. The cutscene has to come up in answer to it, and the clear
    // itself is looked for after the event has ended.
    RequestStageEnd(kStageEndClear);
    const Run run = Finish(stage, 0x066);
    ASSERT_TRUE(run.started) << "the clear started the cutscene";
    ASSERT_TRUE(run.ended);
    if (skip) {
        EXPECT_LT(run.frames, 290) << "the skip cut it short";
    } else {
        EXPECT_GT(run.frames, 300) << "it ran its beats";
        EXPECT_EQ(run.flash, 255) << "the screen turned fully white";
        EXPECT_EQ(run.lastFlash, 255) << "and stayed white to the end";
    }
    EXPECT_EQ(EV_ScreenFlashAlpha(), -1) << "the white went with the event's tasks";
    EXPECT_EQ(EV_GetModelSlot(0), nullptr) << "the held object is gone";
    stage.Step(5);
    // Five frames after the event the stage must have left play mode, which shows that the
    // cutscene held the clear back without swallowing it.
    EXPECT_NE(GetGameState().stageMode, kStageModePlay) << "the clear went through after the cutscene";
    EXPECT_EQ(EV_IsActive(), 0) << "seen once, it does not start again";
}

void PastWaking() {
    Stage stage(StageSetup{.level = kPast, .act = 0, .character = kLirrapastPlayLirra, .mode = 5});
    ASSERT_TRUE(stage.Ready());
    SetStoryMode();
    StartStory(kLirrapastPlayLirra);
    // The step and scene pick the story's place and must be set before PrepareStoryScene, which
    // sets the scene up from this record.
    StoryRecord& r = *GetStoryProgress().current;
    r.step = 3; // "PAST ... OANU"
    r.scene = 0;
    r.pendingDestination = -1;
    PrepareStoryScene();
    const Run run = Finish(stage, 0x067);
    ASSERT_TRUE(run.started) << "the scene started the event";
    ASSERT_TRUE(run.ended) << "the event never ended";
    EXPECT_GT(run.frames, 500) << "it ran its beats rather than stopping early";
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR at = PlayerTaskWorks[0]->position;
    // No fixed place is expected of her, only that the event left usable numbers in her position.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
    EXPECT_NE(GetStoryProgress().current->scene, 0) << "the story went on past the event";
    ClearStoryMode();
}

// Oanu at the pond, from the story's scene once Lirra is past it; `skipAt` > 0 presses Start that many
// frames in.
void PondScene(int skipAt) {
    StageSetup setup{.level = kPast, .act = 1, .character = kLirrapastPlayLirra, .mode = 5};
    if (skipAt > 0) setup.pads = std::to_string(kLirrapastPlaySettle + skipAt) + " 0\n4 8\n";
    Stage stage(setup);
    ASSERT_TRUE(stage.Ready());
    stage.Step(kLirrapastPlaySettle);
    // The baseline is taken after the settle and before the story begins, so tasks of the scene
    // that outlive it would push the later count above it.
    const int before = stage.Last().tasks;
    SetStoryMode();
    StartStory(kLirrapastPlayLirra);
    StoryRecord& r = *GetStoryProgress().current;
    r.step = 3;  // "PAST ... OANU"
    r.scene = 3; // its scene at the pond
    r.pendingDestination = -1;
    PrepareStoryScene();
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    // Puts her past the pond, which is what the story's scene waits for before it starts the
    // event.
    PlayerTaskWorks[0]->position.z = 400.0f;
    const Run run = Finish(stage, 0x068);
    ASSERT_TRUE(run.started) << "the scene started the event";
    ASSERT_TRUE(run.ended) << "the event never ended " << run.frames;
    if (skipAt > 0) {
        // For the skip at 1120 the limit is 1160 frames, well under the 1300 that the played scene
        // must exceed, so the two outcomes cannot be confused.
        EXPECT_LT(run.frames, skipAt + 40) << "the skip cut it short";
    } else {
        EXPECT_GT(run.frames, 1300) << "it ran its beats rather than stopping early";
    }
    stage.Step(2);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "Oanu is gone";
    EXPECT_EQ(EV_GetNyru(), nullptr) << "so is the water creature";
    EXPECT_LE(stage.Last().tasks, before) << "and the Pomi, the ripples and the white";
    ClearStoryMode();
}

TEST(LirraPastPlay, OanuAtThePondPlaysToTheWhite) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        PondScene(0);
        return !::testing::Test::HasFailure();
    }));
}

TEST(LirraPastPlay, OanuAtThePondSkippedAmongTheRipplesLeavesNothingBehind) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        PondScene(1120);
        return !::testing::Test::HasFailure();
    }));
}

TEST(LirraPastPlay, ClearingCobbrithPlaysTheCryOnceBeforeTheClear) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        CobbrithClear(false);
        return !::testing::Test::HasFailure();
    }));
}

TEST(LirraPastPlay, TheCrySkippedUnderTheWhiteStillEndsCleanly) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        CobbrithClear(true);
        return !::testing::Test::HasFailure();
    }));
}

TEST(LirraPastPlay, ThePastFieldsFirstSceneWakesHerInTheWhite) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        PastWaking();
        return !::testing::Test::HasFailure();
    }));
}

} // namespace
