// The jungle's story-scene rows driven as the story progress drives them: each step's row in the step
// tables, the updraft cylinder of Torvo's and Kipo's fifth and fourth steps, the position test only player
// 1 meets, and the last story's third step that has nothing after its scene 2.
#include "event/event.h"
#include "fields/jungle/jdscenes.h"
#include "gamestate.h"
#include "objects/storymodules.h"
#include "objects/storysequence.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Drives the jungle's scene functions directly, without a running stage, so each check depends
// only on global state the fixture prepares. SetUp puts local player works and a local task into
// the global player tables. Begin starts a story and hands back its live record. A test then
// places the players, calls a row's scene function with the record's scene number, and reads the
// result from that record or the game state.
class JDScenes : public ::testing::Test {
  protected:
    // The old table entries are saved before they are overwritten, because TearDown has to put
    // them back.
    void SetUp() override {
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        SetStoryMode();
        saved_[0] = PlayerTaskWorks[0];
        saved_[1] = PlayerTaskWorks[1];
        savedTask_ = PlayerTasks[0];
        PlayerTaskWorks[0] = &one_;
        PlayerTaskWorks[1] = &two_;
        // The task and the first table entry share one work, so a position written to one_ is seen
        // by either route.
        task_.work = &one_;
        PlayerTasks[0] = &task_; // the cylinder test asks for a player task
    }
    // The tables point into this fixture, which is destroyed after each test; without the restore
    // they would be left dangling.
    void TearDown() override {
        PlayerTaskWorks[0] = saved_[0];
        PlayerTaskWorks[1] = saved_[1];
        PlayerTasks[0] = savedTask_;
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        GetGameState().level = GetGameState().act = 0;
    }
    // Story of `character` at `step`, scene `scene`, in level 33 act `act`.
    StoryRecord& Begin(int32_t character, int16_t step, int16_t scene, int16_t act) {
        // Must run before current is read, since SetUp replaced the whole progress record. The
        // reference returned is the live record, so changes made by a scene show up in it.
        StartStory(character);
        StoryRecord& r = *GetStoryProgress().current;
        r.step = step;
        r.scene = scene;
        r.pendingDestination = -1;
        GetGameState().level = 33;
        GetGameState().act = act;
        return r;
    }
    TaskWork one_{}, two_{};
    Task task_{};
    TaskWork* saved_[2] = {};
    Task* savedTask_ = nullptr;
};

TEST_F(JDScenes, TheStepTablesNameTheJunglesRowsWithTheirAct) {
    struct Case {
        int32_t character, step;
        const StoryScenario* row;
        uint8_t act;
    };
    const Case cases[] = {
        {0, 2, &JDSceneTorvo2, 0},   {0, 12, &JDSceneTorvo12, 2}, {0, 15, &JDSceneTorvo15, 0},
        {2, 5, &JDSceneKipo5, 2},    {2, 11, &JDSceneKipo11, 0},  {3, 0, &JDSceneBrudo0, 1},
        {3, 11, &JDSceneBrudo11, 1}, {5, 7, &JDSceneLirra7, 3},   {6, 0, &JDSceneQ408_0, 3},
        {6, 7, &JDSceneQ408_7, 1},   {7, 2, &JDSceneDunmo2, 0},   {7, 7, &JDSceneDunmo7, 2},
    };
    for (const Case& c : cases) {
        // Reads the table by character, then step: {2, 5} must give Kipo's row JDSceneKipo5 in act
        // 2.
        const StoryRow& row = GetStoryStepTable(c.character)[c.step];
        EXPECT_EQ(row.scenario, c.row) << c.character << " " << c.step;
        EXPECT_EQ(row.level, 33);
        EXPECT_EQ(row.act, c.act);
        EXPECT_EQ(row.entrance, 0);
    }
}

TEST_F(JDScenes, TheShoreCylinderNeedsPlayerOneWithin144AndHeight10) {
    EventSeenFlags[13] = 1; // the cutscene itself is not played here
    struct Case {
        VECTOR p1, p2;
        bool moves;
    };
    // Offsets are from (1422, 202, 737): 143 across or 9.5 up moves on, 145 across or 11 up does
    // not. In the last case player 2 stands at the centre and player 1 far off, so the scene
    // stays.
    const Case cases[] = {{{1422.0f + 143.0f, 202.0f, 737.0f}, {}, true},
                          {{1422.0f, 211.5f, 737.0f}, {}, true},
                          {{1422.0f + 145.0f, 202.0f, 737.0f}, {}, false},
                          {{1422.0f, 213.0f, 737.0f}, {}, false},
                          {{0.0f, 0.0f, 0.0f}, {1422.0f, 202.0f, 737.0f}, false}};
    for (const Case& c : cases) {
        // Starts afresh for each case, because a passing case leaves the scene at 11.
        StoryRecord& r = Begin(0, 5, 10, 0);
        one_.position = c.p1;
        two_.position = c.p2;
        JDSceneTorvo5.scene(r.scene);
        EXPECT_EQ(r.scene, c.moves ? 11 : 10) << c.p1.x << ", " << c.p1.y;
    }
}

TEST_F(JDScenes, ThePositionTestReadsPlayerOneOnly) {
    EventSeenFlags[138] = 1;
    struct Case {
        VECTOR p1, p2;
        bool moves;
    };
    // Both limits are exclusive: x 499 with z 449 passes, while x 500 or z 450 alone fails.
    const Case cases[] = {{{499.0f, 0.0f, 449.0f}, {900.0f, 0.0f, 900.0f}, true},
                          {{500.0f, 0.0f, 449.0f}, {}, false},
                          {{499.0f, 0.0f, 450.0f}, {}, false},
                          {{900.0f, 0.0f, 900.0f}, {0.0f, 0.0f, 0.0f}, false}};
    for (const Case& c : cases) {
        StoryRecord& r = Begin(3, 4, 6, 0);
        one_.position = c.p1;
        two_.position = c.p2;
        JDSceneBrudo4.scene(r.scene);
        EXPECT_EQ(r.scene, c.moves ? 7 : 6) << c.p1.x << ", " << c.p1.z;
    }
}

TEST_F(JDScenes, MarkingScenesSetTheStoryRecordsMarkToTwo) {
    struct Case {
        const StoryScenario& row;
        int32_t character;
        int16_t step, scene, act;
        int8_t mark;
    };
    const Case cases[] = {{JDSceneTorvo9, 0, 9, 0, 0, 2},  // mark; save
                          {JDSceneBrudo6, 3, 6, 3, 1, 2},  // mark; flag +280, -283, -84
                          {JDSceneTorvo9, 0, 9, 1, 0, 0}}; // scene 1 marks nothing
    for (const Case& c : cases) {
        StoryRecord& r = Begin(c.character, c.step, c.scene, c.act);
        // Cleared so that a 2 can only come from the scene call, and the 0 expected of the third
        // case means it was left alone.
        r.mark = 0;
        c.row.scene(r.scene);
        EXPECT_EQ(r.mark, c.mark) << c.character << " step " << c.step << " scene " << c.scene;
        // The scene advances whether or not it marks: 0 to 1, 3 to 4, 1 to 2.
        EXPECT_EQ(r.scene, c.scene + 1);
    }
}

TEST_F(JDScenes, TheLastStorysThirdStepDoesNothingAfterScene2) {
    EventSeenFlags[249] = EventSeenFlags[250] = 1;
    StoryRecord& r = Begin(0, 3, 2, 2);
    JDSceneLast3.scene(r.scene);
    EXPECT_EQ(r.scene, 3);
    EXPECT_EQ(GetGameState().movieRequest, 1);
    // Cleared so that a second request from the repeated calls below would show.
    GetGameState().movieRequest = 0;
    for (int i = 0; i < 3; ++i)
        JDSceneLast3.scene(r.scene);
    EXPECT_EQ(r.scene, 3) << "no scene after 2";
    EXPECT_EQ(r.step, 3);
    EXPECT_EQ(GetGameState().movieRequest, 0);
}

} // namespace
