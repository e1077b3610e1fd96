// The stage title card: its length, the levels and characters without a card, and slow frames.
#include "Advertise/titlecard.h"

#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class TitleCardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetLateDrawArena();
        GetGameState() = GameStateWords{};
        GetGameState().level = 1;
        GetFrameEndState() = FrameEndState{};
        SetFrameRateMode(1, 1);
    }
    void TearDown() override {
        GetFrameEndState() = FrameEndState{};
        GetMainLoopBlock().saveState = 0;
    }
    // Calls the update until it reports the end; the number of frames drawn.
    int DrawnFrames(int limit = 1000) {
        int drawn = 0;
        while (UpdateStageTitleCard(0) == 0 && drawn < limit)
            ++drawn;
        return drawn;
    }
};

TEST_F(TitleCardTest, ShowsForTheDurationPlusOneFramesAtLeast120) {
    struct Case {
        int32_t frames, drawn;
    };
    for (const Case& c : {Case{0, 181}, Case{60, 121}, Case{1, 121}, Case{200, 201}}) {
        ASSERT_EQ(StartStageTitleCard(c.frames), 0) << c.frames;
        EXPECT_EQ(DrawnFrames(), c.drawn) << c.frames;
        EXPECT_EQ(GetFrameEndState().presentHold, 1) << "the last picture stays while the level loads";
    }
}

TEST_F(TitleCardTest, BossesGardensAndSomeCharactersHaveNoCard) {
    for (int level : {15, 20, 25, 39, 42, 13}) {
        GetGameState().level = static_cast<int16_t>(level);
        EXPECT_EQ(StartStageTitleCard(1), -1) << level;
    }
    for (int character : {1, 4, 8}) {
        GetGameState().character = static_cast<uint16_t>(character);
        for (int level = 1; level <= 12; ++level) {
            GetGameState().level = static_cast<int16_t>(level);
            EXPECT_EQ(StartStageTitleCard(1), -1) << character << " " << level;
        }
    }
}

TEST_F(TitleCardTest, PicturesFollowLevelCharacterAndKind) {
    struct Case {
        int16_t level;
        uint16_t character;
        const char* picture;
        int32_t kind;
    };
    const Case kCases[] = {{1, 0, "o_stage01", 0},  {9, 0, "o_stage03", 0},  {4, 2, "p_stage05", 0},
                           {12, 5, "r_stage02", 0}, {1, 7, "d_stage03", 0},  {5, 6, "q_stage04", 0},
                           {30, 3, "t_fosskar", 1}, {0, 0, "vy_stage05", 2}, {38, 2, "vy_stage04", 2}};
    for (const Case& c : kCases) {
        GetGameState().level = c.level;
        GetGameState().character = c.character;
        int32_t kind = -1;
        const char* picture = StageTitleCardPicture(&kind);
        ASSERT_NE(picture, nullptr) << c.level;
        EXPECT_STREQ(picture, c.picture) << c.level;
        EXPECT_EQ(kind, c.kind) << c.level;
    }
}

// Each frame the mode machine advances the game clock by the steps the frame stands for, then runs the
// card; slow frames end it in about its time. A caller whose clock does not advance (0 steps) counts frames.
TEST_F(TitleCardTest, SlowFramesEndTheCardInAboutItsTimeOnTheGameClock) {
    const struct { int32_t steps, drawn; } kCases[] = {{1, 121}, {2, 61}, {3, 41}, {0, 121}};
    for (const auto& c : kCases) {
        AdvanceGameClock(7); // the clock does not start at 0
        ASSERT_EQ(StartStageTitleCard(1), 0);
        GetFrameEndState().logicFramesDue = c.steps > 1 ? c.steps - 1 : 0;
        int drawn = 0;
        for (;;) {
            AdvanceGameClock(c.steps);
            if (UpdateStageTitleCard(0) != 0 || drawn > 1000) break;
            ++drawn;
        }
        EXPECT_EQ(drawn, c.drawn) << c.steps << " steps a frame";
    }
}

TEST_F(TitleCardTest, AWritingSaveKeepsTheCardUp) {
    ASSERT_EQ(StartStageTitleCard(1), 0);
    GetMainLoopBlock().saveState = 1;
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(UpdateStageTitleCard(0), 0) << i;
    GetMainLoopBlock().saveState = 0;
    EXPECT_EQ(UpdateStageTitleCard(0), 1);
}

} // namespace
