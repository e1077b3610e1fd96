// The past field's story-scene rows driven as the story progress drives them: every past step of the
// stories entered and played through to the step that follows it, the Kipo row waiting in scene 2 for
// flag 219, the Lirra row going on to act 1 from its trigger point or at once in act 1, the last story's
// scene of the creature's anger starting on the first frame player 1 is below z 500 and its scene on the
// rise only while both its conditions hold.
#include "event/event.h"
#include "fields/past/pastscenes.h"
#include "gamestate.h"
#include "objects/storymodules.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// Drives the story rows without a stage: the fixture puts its own two players behind the global
// player pointers, so a test moves a player by writing a position. Two tests go the way of the
// game, with PrepareStoryScene choosing the row and FieldStoryStep running it frame by frame. The
// others set up one scene with Begin and call the row's scene function themselves, once for each
// frame they want. Progress, seen flags and game state are global, so they are reset around each
// test.
class PastScenes : public ::testing::Test {
  protected:
    // The old pointers are saved before they are replaced. Player 1's task is replaced along with
    // its work and linked to it, so both routes to player 1 reach the same position.
    void SetUp() override {
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        SetStoryMode();
        saved_[0] = PlayerTaskWorks[0];
        saved_[1] = PlayerTaskWorks[1];
        savedTask_ = PlayerTasks[0];
        PlayerTaskWorks[0] = &one_;
        PlayerTaskWorks[1] = &two_;
        task_.work = &one_;
        PlayerTasks[0] = &task_;
    }
    // The globals point into this object, which is destroyed after the test, so they must be put
    // back here. Flag 219 is cleared because SetUp does not do it, and the Kipo test relies on
    // finding it clear.
    void TearDown() override {
        PlayerTaskWorks[0] = saved_[0];
        PlayerTaskWorks[1] = saved_[1];
        PlayerTasks[0] = savedTask_;
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        ClearEventFlag(219);
        GetGameState().level = GetGameState().act = 0;
        GetGameState().nextLevel = GetGameState().nextAct = 0;
        GetGameState().entrance = 0;
    }
    // StartStory comes first because the record is read from the current pointer afterwards. The
    // reference is to the live record, so a test sees the scene counter move. No row is chosen
    // here; the caller names it.
    StoryRecord& Begin(int32_t character, int16_t step, int16_t scene, int16_t act) {
        StartStory(character);
        StoryRecord& r = *GetStoryProgress().current;
        r.step = step;
        r.scene = scene;
        r.pendingDestination = -1;
        GetGameState().level = 34;
        GetGameState().act = act;
        return r;
    }
    TaskWork one_{}, two_{};
    TaskWork* saved_[2] = {};
    Task task_{};
    Task* savedTask_ = nullptr;
};

TEST_F(PastScenes, EveryPastStepIsPlayedOnEnteringItsActAndLeadsToTheNextStep) {
    // Three rows are tested from this one place.
    constexpr VECTOR kFire{-15.8f, -4.2f, 434.39f};
    struct Case {
        int32_t character;
        bool lastStory;
        int16_t step;
        const StoryScenario* row;
        uint8_t act;
        int8_t timeOfDay;
        VECTOR at;         // player 1 while the row's triggers are tested ...
        int16_t lateScene; // ... and from this scene on
        VECTOR late;       // here
        uint8_t toLevel, toAct, entrance;
    };
    // A late scene of 99 is never reached in these rows, so player 1 keeps the first position
    // throughout. The Lirra row starts at z 1450, which sends it to act 1, and from scene 3 player
    // 1 stands at z 400. The last story's row starts below z 500 for the anger scene, and from
    // scene 4 player 1 is at height 95 and z 90, which meets both conditions of the scene on the
    // rise.
    const Case cases[] = {
        {0, false, 13, &PastSceneTorvoFire, 2, 2, kFire, 99, {}, 33, 2, 1},
        {2, false, 6, &PastSceneKipoOanu, 0, 0, {17.69f, 0.0f, 480.85f}, 99, {}, 33, 0, 0},
        {3, false, 2, &PastSceneBrudoOanu, 0, 0, {0.0f, 10.0f, 1000.0f}, 99, {}, 26, 1, 1},
        {3, false, 5, &PastSceneBrudoNyru, 1, 0, {0.0f, 90.0f, 48.0f}, 99, {}, 33, 1, 0},
        {3, false, 8, &PastSceneBrudoFire, 2, 2, kFire, 99, {}, 29, 5, 1},
        {5, false, 3, &PastSceneLirraOanu, 0, 0, {0.0f, 0.0f, 1450.0f}, 3, {0.0f, 0.0f, 400.0f}, 29, 5, 0},
        {6, false, 3, &PastSceneQ408Nyru, 1, 0, {0.0f, 0.0f, 700.0f}, 99, {}, 32, 1, 0},
        {7, false, 5, &PastSceneDunmoGlinder, 1, 0, {300.0f, 0.0f, 280.0f}, 99, {}, 32, 1, 0},
        {0, true, 2, &PastSceneLastAngry, 2, 2, kFire, 4, {0.0f, 95.0f, 90.0f}, 33, 1, 0},
    };
    for (const Case& c : cases) {
        GetStoryProgress() = StoryProgress{};
        SetStoryMode();
        GetStoryProgress().lastStory = c.lastStory ? 1 : 0;
        std::fill(std::begin(EventSeenFlags), std::end(EventSeenFlags), 1); // no cutscene is played here
        // Set for every row, though it is the Kipo row that waits for it in scene 2.
        SetEventFlag(219);
        StartStory(c.character);
        StoryRecord& r = *GetStoryProgress().current;
        r.step = c.step;
        r.scene = -1; // as the step before leaves it
        // No row expects 1, so the check after PrepareStoryScene shows that the value was really
        // set.
        r.timeOfDay = 1;
        GetGameState().level = 34;
        GetGameState().act = c.act;
        GetGameState().nextLevel = GetGameState().nextAct = 0;
        GetGameState().entrance = 0;
        one_.position = c.at;
        // Far from the places used in the table, so that player 2 sets off no trigger.
        two_.position = {5000.0f, 0.0f, 5000.0f};
        PrepareStoryScene();
        EXPECT_EQ(GetStoryProgress().scenario, c.row) << c.character << " " << c.step;
        EXPECT_EQ(r.timeOfDay, c.timeOfDay) << c.character << " " << c.step;
        // A row gets 60 frames to finish its step. One that waits for good drops out of the loop
        // and is reported with the scene it stopped in.
        for (int frame = 0; frame < 60 && r.step == c.step; ++frame) {
            if (r.scene >= c.lateScene) one_.position = c.late;
            const GameStateWords& g = GetGameState();
            // Stands in for the stage change the game would make. The act is taken over first,
            // then the request is cleared, so the destination checked after the loop is one the
            // row asked for later. PrepareStoryScene runs again because the act has changed.
            if (g.nextLevel == 34 && g.nextAct != g.act) { // a change of act within the field
                GetGameState().act = g.nextAct;
                GetGameState().nextLevel = GetGameState().nextAct = 0;
                PrepareStoryScene();
            }
            FieldStoryStep();
        }
        ASSERT_EQ(r.step, c.step + 1) << c.character << " " << c.step << " stuck in scene " << r.scene;
        EXPECT_EQ(GetGameState().nextLevel, c.toLevel) << c.character << " " << c.step;
        EXPECT_EQ(GetGameState().nextAct, c.toAct) << c.character << " " << c.step;
        EXPECT_EQ(GetGameState().entrance, c.entrance) << c.character << " " << c.step;
        // The row's exit and the step table are kept separately and must agree: step 13 of
        // character 0 leaves for level 33, act 2, so entry 14 has to begin there.
        const StoryRow& next = GetStoryStepTable(c.character)[r.step];
        EXPECT_EQ(next.level, c.toLevel) << "the next step begins where the row sends the player";
        EXPECT_EQ(next.act, c.toAct) << c.character << " " << c.step;
        const StoryRow& row = GetStoryStepTable(c.character)[c.step];
        EXPECT_EQ(row.level, 34);
        EXPECT_EQ(row.act, c.act);
    }
}

// Step 6 of character 2 belongs to act 0. Five frames in act 1 leave the counter at 0, and after
// the change to act 0 with a fresh PrepareStoryScene three frames move it to 1.
TEST_F(PastScenes, AStepEnteredInAnotherActOfThePastWaits) {
    EventSeenFlags[68] = 1;
    StartStory(2);
    StoryRecord& r = *GetStoryProgress().current;
    r.step = 6;
    r.scene = -1;
    GetGameState().level = 34;
    GetGameState().act = 1;
    PrepareStoryScene();
    for (int frame = 0; frame < 5; ++frame)
        FieldStoryStep();
    EXPECT_EQ(r.scene, 0);
    GetGameState().act = 0;
    PrepareStoryScene();
    for (int frame = 0; frame < 3; ++frame)
        FieldStoryStep();
    EXPECT_EQ(r.scene, 1);
}

// Three calls with the flag clear leave the scene at 2; the first call after it is set moves on.
TEST_F(PastScenes, KipoWaitsInSceneTwoForFlag219) {
    StoryRecord& r = Begin(2, 6, 2, 0);
    for (int i = 0; i < 3; ++i)
        PastSceneKipoOanu.scene(r.scene);
    EXPECT_EQ(r.scene, 2);
    SetEventFlag(219);
    PastSceneKipoOanu.scene(r.scene);
    EXPECT_EQ(r.scene, 3);
}

TEST_F(PastScenes, LirraGoesOnToActOneFromItsPointOrAtOnceInActOne) {
    struct Case {
        int16_t act;
        VECTOR p1;
        bool moves;
    };
    // In act 0 the point is reached at z 1450 but not at z 1400. In act 1 the position does not
    // matter, so the origin will do.
    const Case cases[] = {
        {0, {0.0f, 0.0f, 1450.0f}, true}, {0, {0.0f, 0.0f, 1400.0f}, false}, {1, {0.0f, 0.0f, 0.0f}, true}};
    for (const Case& c : cases) {
        StoryRecord& r = Begin(5, 3, 2, c.act);
        one_.position = c.p1;
        two_.position = {5000.0f, 0.0f, 5000.0f};
        PastSceneLirraOanu.scene(r.scene);
        EXPECT_EQ(r.scene, c.moves ? 3 : 2) << c.act << " " << c.p1.z;
        EXPECT_EQ(r.step, 3) << "the step goes on";
    }
}

TEST_F(PastScenes, TheLastStorysAngerSceneStartsOnTheFirstFrameBelowZ500) {
    EventSeenFlags[0x0F7] = 1; // not played here: the scene only moves the counter on
    StoryRecord& r = Begin(0, 2, 1, 2);
    two_.position = {0.0f, 0.0f, 0.0f}; // player 2 below the line does not count
    int32_t startedAt = -1;
    // The line itself does not count: 500.0 on frame 2 still waits and 499.9 on frame 3 starts the
    // scene. Only the first such frame is kept.
    const float zs[] = {520.0f, 505.0f, 500.0f, 499.9f, 480.0f};
    for (int32_t frame = 0; frame < 5; ++frame) {
        one_.position = {0.0f, 0.0f, zs[frame]};
        PastSceneLastAngry.scene(r.scene);
        if (startedAt < 0 && r.scene == 2) startedAt = frame;
    }
    EXPECT_EQ(startedAt, 3);
}

TEST_F(PastScenes, TheLastStorysRiseSceneNeedsHeight90AndZ100AtOnce) {
    struct Case {
        VECTOR p1, p2;
        bool starts;
    };
    // Both limits are inclusive, so height 90 at z 100 starts the scene, while 89.9 or 100.1
    // misses by one condition. In the last case player 2 meets both and player 1 neither, and
    // nothing starts.
    const Case cases[] = {{{0.0f, 90.0f, 100.0f}, {}, true},
                          {{0.0f, 140.0f, -50.0f}, {}, true},
                          {{0.0f, 89.9f, 50.0f}, {}, false},
                          {{0.0f, 120.0f, 100.1f}, {}, false},
                          {{0.0f, 0.0f, 800.0f}, {0.0f, 120.0f, 50.0f}, false}};
    for (const Case& c : cases) {
        EventSeenFlags[0x0F8] = 1;
        StoryRecord& r = Begin(0, 2, 4, 2);
        one_.position = c.p1;
        two_.position = c.p2;
        PastSceneLastAngry.scene(r.scene);
        EXPECT_EQ(r.scene, c.starts ? 5 : 4) << c.p1.y << ", " << c.p1.z;
    }
}

} // namespace
