// The city's story-scene rows driven as the story progress drives them: each step's row in the step
// tables, the waits that do and do not store a destination, the lookout only player 1 triggers, and a
// leaving-for scene that ends only on the exact level and act.
#include "event/event.h"
#include "fields/city/cityscenes.h"
#include "gamestate.h"
#include "objects/storymodules.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// The scene functions take just a scene number and work on global story and game state, so each
// test starts from a cleared story and puts the globals back afterwards.
class CityScenes : public ::testing::Test {
  protected:
    void SetUp() override {
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        SetStoryMode();
        // Kept because a test may point the players at its own local TaskWorks, which are gone by
        // the time TearDown runs.
        saved_[0] = PlayerTaskWorks[0];
        saved_[1] = PlayerTaskWorks[1];
    }
    void TearDown() override {
        PlayerTaskWorks[0] = saved_[0];
        PlayerTaskWorks[1] = saved_[1];
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        GetGameState().level = GetGameState().act = 0;
        GetGameState().nextLevel = GetGameState().nextAct = 0;
    }
    // Story of `character` at `step`, scene `scene`, in level 26 act `act`.
    StoryRecord& Begin(int32_t character, int16_t step, int16_t scene, int16_t act) {
        // The story is started first because that selects the current record; the fields are then
        // set over whatever the start put there.
        StartStory(character);
        StoryRecord& r = *GetStoryProgress().current;
        r.step = step;
        r.scene = scene;
        // -1 stands for no destination, so a scene that stores one can be told from a scene that
        // does not.
        r.pendingDestination = -1;
        GetGameState().level = 26;
        GetGameState().act = act;
        return r;
    }
    TaskWork* saved_[2] = {};
};

TEST_F(CityScenes, TheStepTablesNameTheCitysRowsWithTheirActAndEntrance) {
    struct Case {
        int32_t character, step;
        const StoryScenario* row;
        uint8_t act, entrance;
    };
    const Case cases[] = {
        {0, 0, &QMSceneTorvo0, 3, 0}, {0, 1, &QMSceneTorvo1, 4, 1},  {0, 7, &QMSceneTorvo7, 5, 0},
        {2, 0, &QMSceneKipo0, 3, 0},  {2, 10, &QMSceneKipo10, 3, 0}, {3, 3, &QMSceneBrudo3, 1, 0},
        {5, 1, &QMSceneLirra1, 0, 0}, {6, 2, &QMSceneQ408_2, 3, 0},  {7, 3, &QMSceneDunmo3, 1, 0}};
    for (const Case& c : cases) {
        const StoryRow& row = GetStoryStepTable(c.character)[c.step];
        EXPECT_EQ(row.scenario, c.row) << c.character << " " << c.step;
        EXPECT_EQ(row.level, 26);
        EXPECT_EQ(row.act, c.act);
        EXPECT_EQ(row.entrance, c.entrance);
    }
}

TEST_F(CityScenes, KiposFirstSceneWaitsForAreaThreeWithoutStoringADestination) {
    StoryRecord& kipo = Begin(2, 0, 0, 0);
    // The number passed in picks the scene to run. Progress shows in the record, whose scene stays
    // 0 while the wait goes on.
    QMSceneKipo0.scene(kipo.scene);
    EXPECT_EQ(kipo.scene, 0);
    EXPECT_EQ(kipo.pendingDestination, -1);
    StoryRecord& torvo = Begin(0, 0, 0, 0);
    QMSceneTorvo0.scene(torvo.scene);
    EXPECT_EQ(torvo.scene, 0);
    // Level and act share one number, the level times 256 plus the act: 26 * 256 + 3 = 6659.
    EXPECT_EQ(torvo.pendingDestination, 26 * 256 + 3) << "an in-test stores where to go";
}

TEST_F(CityScenes, OnlyPlayerOneAtTheLookoutMovesTorvosSixthStepOn) {
    EventSeenFlags[19] = 1; // the cutscene itself is not played here
    TaskWork one{}, two{};
    PlayerTaskWorks[0] = &one;
    PlayerTaskWorks[1] = &two;
    struct Case {
        VECTOR p1, p2;
        bool moves;
    };
    // Both limits are exclusive: x must be above 320 and z above 1530. Standing on either limit
    // fails, and so does player 2 alone at a spot that works for player 1.
    const Case cases[] = {{{321, 0, 1531}, {0, 0, 0}, true},
                          {{320, 0, 1531}, {0, 0, 0}, false},
                          {{321, 0, 1530}, {0, 0, 0}, false},
                          {{0, 0, 0}, {321, 0, 1531}, false}};
    for (const Case& c : cases) {
        StoryRecord& r = Begin(0, 6, 3, 3);
        // The first case sets the flag, so without clearing it the cases that must not move on
        // would find it already set.
        ClearEventFlag(137);
        one.position = c.p1;
        two.position = c.p2;
        QMSceneTorvo6.scene(r.scene);
        EXPECT_EQ(r.scene, c.moves ? 4 : 3);
        EXPECT_EQ(GetEventFlag(137), c.moves ? 1 : 0);
    }
}

TEST_F(CityScenes, ALeavingForSceneEndsOnlyOnTheExactLevelAndAct) {
    struct Case {
        int16_t level, act;
        bool ends;
    };
    for (const Case& c : {Case{4, 0, true}, Case{4, 1, false}, Case{5, 0, false}}) {
        StoryRecord& r = Begin(0, 7, 3, 5);
        // The scene compares where the game is going next, not the level 26 and act 5 it is still
        // in.
        GetGameState().nextLevel = c.level;
        GetGameState().nextAct = c.act;
        QMSceneTorvo7.scene(r.scene);
        EXPECT_EQ(r.step, c.ends ? 8 : 7) << c.level << "/" << c.act;
        EXPECT_EQ(r.scene, c.ends ? -1 : 3) << "the next step begins at its field";
    }
}

} // namespace
