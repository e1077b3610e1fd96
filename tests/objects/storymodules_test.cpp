// The story step tables: each story's length, the last story's for everyone while it runs, and the game
// core's story start reading them.
#include "objects/storymodules.h"

#include "gamestate.h"
#include "objects/storysequence.h"

#include <gtest/gtest.h>

namespace {

class StoryModules : public ::testing::Test {
  protected:
    // The progress is shared by the whole program. A lastStory left at 1 would turn the counts of
    // later tests into 4.
    void SetUp() override { GetStoryProgress() = StoryProgress{}; }
    void TearDown() override { GetStoryProgress() = StoryProgress{}; }
};

TEST_F(StoryModules, EachStoryHasItsStepsInTheHubFields) {
    // Slots 1, 4 and 8 have no steps here. Slot 4 does have a module, but its rows are handed out
    // only while the last story runs.
    const int32_t counts[] = {16, 0, 12, 12, 0, 9, 9, 8, 0};
    for (int32_t c = 0; c < 9; ++c) {
        EXPECT_EQ(GetStoryStepCount(c), counts[c]) << c;
        const StoryRow* rows = GetStoryStepTable(c);
        // A count of 0 and a null table must go together.
        EXPECT_EQ(rows == nullptr, counts[c] == 0) << c;
        for (int32_t i = 0; i < counts[c]; ++i) {
            EXPECT_GE(rows[i].level, 26) << c << " " << i;
            EXPECT_LE(rows[i].level, 34) << c << " " << i;
        }
    }
    EXPECT_EQ(GetStoryStepCount(-1), 0);
    EXPECT_EQ(GetStoryStepTable(99), nullptr);
}

TEST_F(StoryModules, WhileTheLastStoryRunsEveryoneHasItsFourSteps) {
    GetStoryProgress().lastStory = 1;
    // Slots 1 and 4, empty otherwise, get the four steps as well.
    for (int32_t c : {0, 1, 4, 7}) {
        EXPECT_EQ(GetStoryStepCount(c), 4) << c;
        EXPECT_EQ(GetStoryStepTable(c), GetStoryModule(4)->rows);
    }
}

TEST_F(StoryModules, TheStoryStartTakesTheSlotsModule) {
    StoryProgress& story = GetStoryProgress();
    story.storyMode = 1;
    StartStory(3);
    EXPECT_EQ(story.rowCount, 12);
    EXPECT_EQ(story.rows, GetStoryStepTable(3));
    // With the last story running, asking for slot 3 starts slot 4 instead.
    story.lastStory = 1;
    StartStory(3);
    EXPECT_EQ(story.slot, 4);
    EXPECT_EQ(story.rowCount, 4);
    const StoryModule* last = GetStoryModule(4);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->fieldCheck, nullptr);
    // Slots 1 and 8 are in range but have no module; 9 is past the end.
    EXPECT_EQ(GetStoryModule(1), nullptr);
    EXPECT_EQ(GetStoryModule(8), nullptr);
    EXPECT_EQ(GetStoryModule(9), nullptr);
}

} // namespace
