// The past field's story-scene rows driven as the story progress drives them: Torvo's past step in his
// step table, the Kipo row waiting in scene 2 for flag 219, the Lirra row going on to act 1 from its
// trigger point or at once in act 1, and a trigger sphere that either player meets.
#include "event/event.h"
#include "fields/past/pastscenes.h"
#include "gamestate.h"
#include "objects/storymodules.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

class PastScenes : public ::testing::Test {
  protected:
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
    void TearDown() override {
        PlayerTaskWorks[0] = saved_[0];
        PlayerTaskWorks[1] = saved_[1];
        PlayerTasks[0] = savedTask_;
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        ClearEventFlag(219);
        GetGameState().level = GetGameState().act = 0;
        GetGameState().nextLevel = GetGameState().nextAct = 0;
    }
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

TEST_F(PastScenes, TorvosPastStepNamesTheFireRowInActTwo) {
    const StoryRow* rows = GetStoryStepTable(0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows[13].scenario, &PastSceneTorvoFire);
    EXPECT_EQ(rows[13].level, 34);
    EXPECT_EQ(rows[13].act, 2);
}

TEST_F(PastScenes, KipoWaitsInSceneTwoForFlag219) {
    StoryRecord& r = Begin(2, 8, 2, 0);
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

} // namespace
