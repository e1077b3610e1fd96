// The last story's scenes in the past driven as the story progress drives them: the scene of the
// creature's anger starts on the first frame player 1 is below z 500, the scene on the rise only while
// both its conditions hold.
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
        PlayerTaskWorks[0] = &one_;
        PlayerTaskWorks[1] = &two_;
        // The scenes themselves are not played here: their seen flags stand, so a scene whose
        // condition holds only moves the counter on.
        EventSeenFlags[0x0F7] = EventSeenFlags[0x0F8] = 1;
    }
    void TearDown() override {
        PlayerTaskWorks[0] = saved_[0];
        PlayerTaskWorks[1] = saved_[1];
        GetStoryProgress() = StoryProgress{};
        EV_ResetSeen();
        GetGameState().level = GetGameState().act = 0;
    }
    StoryRecord& Begin(int16_t scene) {
        StartStory(0);
        StoryRecord& r = *GetStoryProgress().current;
        r.step = 2;
        r.scene = scene;
        r.pendingDestination = -1;
        GetGameState().level = 34;
        GetGameState().act = 2;
        return r;
    }
    TaskWork one_{}, two_{};
    TaskWork* saved_[2] = {};
};

TEST_F(PastScenes, TheAngerSceneStartsOnTheFirstFrameBelowZ500) {
    StoryRecord& r = Begin(1);
    int32_t startedAt = -1;
    two_.position = {0.0f, 0.0f, 0.0f}; // player 2 below the line does not count
    const float zs[] = {520.0f, 505.0f, 500.0f, 499.9f, 480.0f};
    for (int32_t frame = 0; frame < 5; ++frame) {
        one_.position = {0.0f, 0.0f, zs[frame]};
        PastSceneLastAngry.scene(r.scene);
        if (startedAt < 0 && r.scene == 2) startedAt = frame;
    }
    EXPECT_EQ(startedAt, 3);
}

TEST_F(PastScenes, TheRiseSceneNeedsHeight90AndZ100AtOnce) {
    struct Case {
        VECTOR p1, p2;
        bool starts;
    };
    const Case cases[] = {{{0.0f, 90.0f, 100.0f}, {}, true},
                          {{0.0f, 140.0f, -50.0f}, {}, true},
                          {{0.0f, 89.9f, 50.0f}, {}, false},
                          {{0.0f, 120.0f, 100.1f}, {}, false},
                          {{0.0f, 0.0f, 800.0f}, {0.0f, 120.0f, 50.0f}, false}};
    for (const Case& c : cases) {
        StoryRecord& r = Begin(4);
        one_.position = c.p1;
        two_.position = c.p2;
        PastSceneLastAngry.scene(r.scene);
        EXPECT_EQ(r.scene, c.starts ? 5 : 4) << c.p1.y << ", " << c.p1.z;
    }
}

} // namespace
