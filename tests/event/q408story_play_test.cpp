// Q408's cutscenes played headless through the calls the game makes: the jungle field's scenario starts
// the test with Q-407 and it plays to its end; the praise after the shooting test puts Q408 where play
// resumes; the crew's gathering on the fortress, skipped part-way, takes its robots, lights and frog away
// and puts the crew flag back while the deck lift's request stays; clearing Tolvisk's first act as Q408
// plays the frog's scene before the clear; back on the fortress the hall beams the other robots away and
// puts their bodies back, the rotary floor, the factory and the wrong room follow one another through the
// fortress's scenario, and Lirra's scene skipped part-way leaves Q408 where play resumes; in the past
// the pond's scene, skipped part-way, takes Oanu away and the story goes on.
#include "content/q408eventart.h"
#include "event/event.h"
#include "event/eventshow.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "modedispatch.h"
#include "objects/storysequence.h"
#include "pad.h"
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

constexpr int32_t kQ408 = 6;
constexpr int32_t kJungle = 33, kFortressInside = 32, kTolvisk = 1;
constexpr int kQ408storyPlaySettle = 250; // the title card and the fade from black
constexpr int kQ408storyPlayLimit = 2500;

struct Q408storySceneRun {
    int frames = 0;
    bool started = false, ended = false;
    bool grauvik = false; // Grauvik stood in slot 2 or 6 at some frame
    VECTOR player = {};
    int before = 0, after = 0;
};

Q408storySceneRun Finish(Stage& stage, int32_t event) {
    Q408storySceneRun run;
    run.before = stage.Last().tasks;
    for (; run.frames < kQ408storyPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(event) != 0) run.started = true;
        run.grauvik = run.grauvik || PlayerTasks[2] != nullptr || PlayerTasks[6] != nullptr;
        if (run.started && EV_IsActive() == 0) break;
    }
    run.ended = run.started && EV_IsActive() == 0;
    if (const TaskWork* w = PlayerTaskWorks[0]) run.player = w->position;
    // The field's music comes back 8 frames after the hand-back.
    stage.Step(20);
    run.after = stage.Last().tasks;
    return run;
}

std::string Q408storySkipPads(int at) {
    return std::to_string(kQ408storyPlaySettle + at) + " 0\n4 8\n";
}

// Q408's story at the given step (0 "BIRTH - Q407" in the jungle field's act 3, 4 "LIRRA - TORVO" in
// the fortress) and the given scene of it.
void AtStoryScene(int16_t scene, int16_t step = 0) {
    SetStoryMode();
    StartStory(kQ408);
    StoryRecord& r = *GetStoryProgress().current;
    r.step = step;
    r.scene = scene;
    r.pendingDestination = -1;
    PrepareStoryScene();
}

void Q407Arrives() {
    Stage stage(StageSetup{.level = kJungle, .act = 3, .character = kQ408, .mode = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    AtStoryScene(7); // the scene before the battle with Q-407
    const Q408storySceneRun run = Finish(stage, 0x0B4);
    ASSERT_TRUE(run.ended) << run.started << " " << run.frames;
    EXPECT_GT(run.frames, 900) << "it ran its beats (866 frames of fixed waits)";
    EXPECT_TRUE(run.grauvik);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "Grauvik is gone";
    EXPECT_LE(run.after, run.before) << "Q-407, the smoke and the sounds are gone";
    EXPECT_NE(GetStoryProgress().current->scene, 7) << "the story went on to the battle";
    ClearStoryMode();
}

void PraiseLeavesQ408WherePlayResumes() {
    Stage stage(StageSetup{.level = kJungle, .act = 3, .character = kQ408, .mode = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    AtStoryScene(5); // back from the shooting test, near Grauvik
    PlayerTaskWorks[0]->position = VECTOR{-140.36f, PlayerTaskWorks[0]->position.y, 5.44f};
    const Q408storySceneRun run = Finish(stage, 0x0B2);
    ASSERT_TRUE(run.ended);
    EXPECT_GT(run.frames, 100);
    EXPECT_NEAR(run.player.x, -125.1f, 0.1f);
    EXPECT_NEAR(run.player.z, -16.18f, 0.1f);
    EXPECT_GT(GetStoryProgress().current->scene, 5) << "the story went on past the praise";
    ClearStoryMode();
}

void GatheringSkipped() {
    Stage stage(StageSetup{
        .level = kFortressInside, .act = 1, .character = kQ408, .mode = 5, .pads = Q408storySkipPads(700)});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    uint8_t* bytes = GetStoryProgress().eventFlags;
    bytes[44] = 0;
    StartStoryEvent(0x0B7);
    bool crewFlag = false, lit = false, frog = false;
    Q408storySceneRun run;
    run.before = stage.Last().tasks;
    for (; run.frames < kQ408storyPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(0x0B7) != 0) run.started = true;
        crewFlag = crewFlag || bytes[391] == 1;
        lit = lit || EV_GetLightOverride() != nullptr;
        frog = frog || EV_GetSpinningFrog() != nullptr;
        if (run.started && EV_IsActive() == 0) break;
    }
    ASSERT_TRUE(run.started && EV_IsActive() == 0);
    stage.Step(20);
    EXPECT_LT(run.frames, 1000) << "the skip cut the scene short";
    EXPECT_TRUE(crewFlag && lit);
    EXPECT_FALSE(frog) << "skipped before the frog is shown";
    EXPECT_EQ(bytes[391], 0) << "the crew flag is down again";
    EXPECT_EQ(bytes[44], 2) << "the deck lift's request waits for the lift";
    EXPECT_EQ(EV_GetLightOverride(), nullptr);
    EXPECT_EQ(EV_GetSpinningFrog(), nullptr);
    EXPECT_EQ(PlayerTasks[6], nullptr);
    EXPECT_LE(stage.Last().tasks, run.before) << "robots, spotlights and floor are gone";
    EXPECT_NE(IsControlEnabled(), 0);
}

void FrogAtTolviskEnd() {
    Stage stage(StageSetup{.level = kTolvisk, .act = 0, .character = kQ408, .mode = kTopModeStoryStage});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    RequestStageEnd(1);
    EXPECT_EQ(EV_CurrentEvent(), 0x0B8) << "the clear starts the frog's scene first";
    const Q408storySceneRun run = Finish(stage, 0x0B8);
    ASSERT_TRUE(run.ended);
    EXPECT_GT(run.frames, 200);
    EXPECT_EQ(EV_CheckSeen(0x0B8), 1);
}

void ReturnToTheFortress() {
    Stage stage(StageSetup{.level = kFortressInside, .act = 1, .character = kQ408, .mode = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    uint8_t* bytes = GetStoryProgress().eventFlags;
    bytes[37] = 0;
    AtStoryScene(2, 4); // after the return to the fortress: the rotary floor
    Q408storySceneRun run;
    int requests = 0;
    for (; run.frames < kQ408storyPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(0x0BC) != 0) run.started = true;
        if (run.started && EV_IsActive() != 0 && (bytes[37] & 1) != 0) ++requests;
        bytes[37] &= ~1; // taken at once, so each request of the scene counts once
        if (run.started && EV_IsActive() == 0) break;
    }
    ASSERT_TRUE(run.started && EV_IsActive() == 0) << run.frames;
    EXPECT_GE(run.frames, 780);
    EXPECT_EQ(requests, 12) << "the scene asks the floor to turn on each of its beats";
    VECTOR at = PlayerTaskWorks[0]->position;
    EXPECT_NEAR(at.x, -6.1f, 0.5f) << "play resumes where the scene put him";
    EXPECT_NEAR(at.z, -193.6f, 0.5f);

    // The story goes on to the factory, then to the wrong room.
    bool factory = false;
    run = Q408storySceneRun{};
    for (; run.frames < kQ408storyPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(0x0BD) != 0) run.started = true;
        factory = factory || EV_GetFactoryScenery() != nullptr;
        if (run.started && EV_IsActive() == 0) break;
    }
    ASSERT_TRUE(run.started && EV_IsActive() == 0) << run.frames;
    EXPECT_GT(run.frames, 1200);
    EXPECT_TRUE(factory);
    EXPECT_EQ(EV_GetFactoryScenery(), nullptr);
    at = PlayerTaskWorks[0]->position;
    EXPECT_NEAR(at.x, 62.8f, 0.5f) << "play resumes where the factory's end put him";
    EXPECT_NEAR(at.z, 194.0f, 0.5f);
    run = Finish(stage, 0x0BE);
    ASSERT_TRUE(run.ended) << run.frames;
    EXPECT_GT(run.frames, 300);
    EXPECT_GT(GetStoryProgress().current->scene, 4) << "the story went on past the wrong room";
    ClearStoryMode();
}

void LirraLetGoSkipped() {
    Stage stage(StageSetup{
        .level = kFortressInside, .act = 3, .character = kQ408, .mode = 5, .pads = Q408storySkipPads(200)});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    AtStoryScene(6, 4); // the fortress's act 3: Lirra and the bird
    const Q408storySceneRun run = Finish(stage, 0x0BF);
    ASSERT_TRUE(run.ended) << run.started << " " << run.frames;
    EXPECT_LT(run.frames, 800) << "the skip cut the scene short";
    // (His first frames of play settle him against the room's land a little.)
    EXPECT_NEAR(run.player.x, -123.0f, 3.0f) << "play resumes where the end phase puts him";
    EXPECT_NEAR(run.player.z, 31.0f, 3.0f);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "Lirra is gone";
    EXPECT_GT(GetStoryProgress().current->scene, 6) << "the story went on past the scene";
    ClearStoryMode();
}

void HallBeamsTheRobotsAway() {
    Stage stage(StageSetup{.level = kFortressInside, .act = 1, .character = kQ408, .mode = 5});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    AtStoryScene(0, 4); // back on the fortress with the frog
    OBJECT* q410 = GetSeriesRobotModel(1);
    float tallest = 1.0f;
    Q408storySceneRun run;
    run.before = stage.Last().tasks;
    for (; run.frames < kQ408storyPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(0x0BB) != 0) run.started = true;
        tallest = std::max(tallest, q410->scl.y);
        if (run.started && EV_IsActive() == 0) break;
    }
    ASSERT_TRUE(run.started && EV_IsActive() == 0) << run.frames;
    EXPECT_GT(run.frames, 1190);
    // Thirty frames towards 2.5 add the step on 31 frames.
    EXPECT_NEAR(tallest, 1.0f + 31.0f * 1.5f / 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(q410->scl.y, 1.0f) << "the body's scale is put back when the robot goes";
    EXPECT_NE(q410->flags & 0x4u, 0u);
    EXPECT_EQ(PlayerTasks[6], nullptr) << "Grauvik is gone";
    ClearStoryMode();
}

void PondSkipped() {
    Stage stage(
        StageSetup{.level = 34, .act = 1, .character = kQ408, .mode = 5, .pads = Q408storySkipPads(600)});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kQ408storyPlaySettle);
    AtStoryScene(2, 3); // in the past, after the arrival
    PlayerTaskWorks[0]->position = VECTOR{0.0f, PlayerTaskWorks[0]->position.y, 360.0f};
    bool oanu = false;
    Q408storySceneRun run;
    for (; run.frames < kQ408storyPlayLimit; ++run.frames) {
        stage.Step(1);
        if (EV_CheckSeen(0x0BA) != 0) run.started = true;
        oanu = oanu || PlayerTasks[2] != nullptr;
        if (run.started && EV_IsActive() == 0) break;
    }
    ASSERT_TRUE(run.started && EV_IsActive() == 0) << run.frames;
    EXPECT_LT(run.frames, 1000) << "the skip cut the scene short";
    EXPECT_TRUE(oanu);
    EXPECT_EQ(PlayerTasks[2], nullptr) << "Oanu is gone";
    EXPECT_GT(GetStoryProgress().current->scene, 2) << "the story went on to the fortress";
    ClearStoryMode();
}

// Each in a process of its own: what a played event leaves in the engine would change later suites.
TEST(Q408StoryPlay, TheJungleScenarioCallPlaysQ407sArrivalToItsEnd) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        Q407Arrives();
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408StoryPlay, ThePraiseEndsWithQ408WherePlayResumes) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        PraiseLeavesQ408WherePlayResumes();
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408StoryPlay, TheCrewsGatheringSkippedPartWayPutsTheCrewFlagBackAndClearsTheStage) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        GatheringSkipped();
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408StoryPlay, ClearingTolvisksFirstActPlaysTheFrogsScene) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        FrogAtTolviskEnd();
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408StoryPlay, TheFortressScenarioPlaysTheRotaryFloorTheFactoryAndTheWrongRoomInTurn) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        ReturnToTheFortress();
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408StoryPlay, LirrasSceneSkippedPartWayLeavesQ408WherePlayResumes) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        LirraLetGoSkipped();
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408StoryPlay, TheHallBeamsTheOtherRobotsAwayAndPutsTheirBodiesBack) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        HallBeamsTheRobotsAway();
        return !::testing::Test::HasFailure();
    }));
}

TEST(Q408StoryPlay, ThePondSkippedPartWayTakesOanuAwayAndTheStoryGoesOn) {
    EXPECT_TRUE(stageharness::RunInChildProcess([] {
        PondSkipped();
        return !::testing::Test::HasFailure();
    }));
}

} // namespace
