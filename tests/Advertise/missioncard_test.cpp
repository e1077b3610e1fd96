// The stage mission card: which card a character gets, when none is shown, and its timing by frame step.
#include "Advertise/missioncard.h"

#include "Advertise/emblems.h"
#include "Advertise/gamestatus.h"
#include "Advertise/savedata.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MissionCard : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetLateDrawArena();
        GetGameState() = GameStateWords{};
        ModeWord = kTopModeMenuStage;
        MetalTorvoMode = 0;
        RingDisplayFlag = 0;
        GetFrameEndState().frameRateValue = 1;
        InitSaveData();
    }
    void TearDown() override {
        MetalTorvoMode = 0;
        GetFrameEndState().frameRateValue = 1;
    }
    static void Play(int32_t character, int32_t level) {
        GetGameState().character = static_cast<uint16_t>(character);
        GetGameState().level = static_cast<int16_t>(level);
    }
    // Frames until the card's mode changes from `mode`.
    static int32_t FramesIn(int32_t mode) {
        int32_t n = 0;
        while (GetMissionCardView().mode == mode && n < 1000) {
            TaskExecAll();
            ++n;
        }
        return n;
    }
};

} // namespace

TEST_F(MissionCard, CardsFollowTheWonSlots) {
    struct Row {
        int32_t character, level;
        int32_t won[3]; // slots 0, 1, 2
        int32_t card;
    };
    const Row rows[] = {
        {0, 1, {0, 0, 0}, 21}, {0, 3, {0, 0, 0}, 0},   {0, 1, {0, 1, 0}, 43},  {0, 9, {0, 1, 0}, 47},
        {0, 2, {0, 0, 1}, 1},  {0, 1, {1, 0, 0}, -1},  {2, 4, {0, 1, 0}, 30},  {2, 2, {0, 0, 0}, 25},
        {3, 6, {0, 1, 0}, 48}, {5, 12, {0, 1, 0}, 49}, {6, 10, {0, 0, 1}, 32}, {7, 8, {0, 0, 0}, 15},
    };
    for (const Row& r : rows) {
        InitSaveData();
        for (int32_t slot = 0; slot < 3; ++slot)
            if (r.won[slot] != 0) SetEmblemWon(GetSaveData(), r.character, r.level, slot);
        EXPECT_EQ(GetMissionCardIndex(r.character, r.level), r.card) << r.character << " " << r.level;
    }
    InitSaveData();
    MetalTorvoMode = 1; // only character 0's "neither" column changes
    EXPECT_EQ(GetMissionCardIndex(0, 1), 0);
    EXPECT_EQ(GetMissionCardIndex(6, 1), 34);
}

TEST_F(MissionCard, NoStageStartCardWhereNoneIsDue) {
    struct Row {
        int32_t character, level;
        bool shown;
    };
    for (const Row& r : {Row{2, 1, false}, Row{2, 5, false}, Row{2, 2, true}, Row{0, 0, false},
                         Row{0, 15, false}, Row{0, 5, true}}) {
        GameHeapInit();
        TaskPoolInit();
        Play(r.character, r.level);
        ShowStageMissionCard();
        EXPECT_EQ(GetMissionCardView().mode >= 0, r.shown) << r.character << " " << r.level;
    }
    // Character 2 still gets the result screen's card on level 1.
    GameHeapInit();
    TaskPoolInit();
    Play(2, 1);
    ShowResultMissionCard();
    EXPECT_EQ(GetMissionCardView().mode, 0);
    EXPECT_EQ(std::string(GetMissionCardTextureName()), "mcard03_e");
}

TEST_F(MissionCard, OpensHoldsAndFadesByTheFrameStep) {
    Play(0, 1);
    ShowResultMissionCard();
    TaskExecAll(); // mode 0 -> opening across
    EXPECT_EQ(FramesIn(1), 20);
    EXPECT_EQ(FramesIn(2), 20);
    EXPECT_EQ(GetMissionCardView().hold, 72);
    EXPECT_EQ(FramesIn(3), 72);
    // 40 frames of fading (float steps may leave a last sliver of alpha) and the deferred free.
    EXPECT_NEAR(FramesIn(4), 41, 1);
    EXPECT_EQ(GetMissionCardView().mode, -1);

    // A frame step of 7 counts as 6, and the clamped value stays for the rest of the frame.
    GameHeapInit();
    TaskPoolInit();
    ShowResultMissionCard();
    GetFrameEndState().frameRateValue = 7;
    TaskExecAll();
    TaskExecAll();
    EXPECT_EQ(GetFrameEndState().frameRateValue, 6);
    EXPECT_FLOAT_EQ(GetMissionCardView().scaleX, 0.3f);

    // While the in-game display is hidden the card stands still.
    RingDisplayFlag = -1;
    TaskExecAll();
    EXPECT_FLOAT_EQ(GetMissionCardView().scaleX, 0.3f);
    RingDisplayFlag = 0;
}

// The stage-start card runs in the frame's late draw, after the play's own late items.
TEST_F(MissionCard, TheStageStartCardHoldsTwoSeconds) {
    Play(0, 5);
    ShowStageMissionCard();
    ASSERT_EQ(GetMissionCardView().mode, 0);
    auto framesIn = [](int32_t mode) {
        int32_t n = 0;
        while (GetMissionCardView().mode == mode && n < 1000) {
            TaskExecAll();
            FlushLateDraw();
            ResetDrawStateForFrame();
            ++n;
        }
        return n;
    };
    EXPECT_EQ(framesIn(0), 1);
    EXPECT_EQ(framesIn(1), 20);
    EXPECT_EQ(framesIn(2), 20);
    EXPECT_EQ(GetMissionCardView().hold, 120);
    EXPECT_EQ(framesIn(3), 120);
}
