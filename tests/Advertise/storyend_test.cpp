// The story-end screen: the credits' lines and heights, the roll's length at 50 Hz, a first ending that
// awards the story emblem and saves, and a seen ending skipped during the roll.
#include "Advertise/storyend.h"

#include "Advertise/emblems.h"
#include "Advertise/frequency.h"
#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/menuquery.h"
#include "Advertise/savedata.h"
#include "gameheap.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"
#include "pad.h"
#include "task.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Runs the story-end screen one frame per Step and checks the credits roll, the emblem award, the
// save request and the skip. A story whose emblem is not yet won plays its roll in full, shows a
// congratulation, asks for the save and returns 1; one already won can be skipped and then returns
// -1. Save data, character index, display frequency and the save block are shared state, so
// TearDown puts them back. The StaffRoll tests need no fixture, as they only measure lists of
// lines.
class StoryEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetLateDrawArena();
        ResetPadRecords();
        GetSaveData() = SaveData{};
        MenuCharacterIndex = 0;
        GetMainLoopBlock().saveRequest = 0;
        savedBlocked_ = GetSaveLayerState().saveBlocked;
        GetSaveLayerState().saveBlocked = 0; // saving on: the save is asked of the main loop
    }
    void TearDown() override {
        TaskKillAll();
        GetSaveData() = SaveData{};
        MenuCharacterIndex = 0;
        GetMainLoopBlock().saveRequest = 0;
        GetSaveLayerState().saveBlocked = savedBlocked_;
        ApplyDisplayFrequency(kDisplay60Hz, true);
        SetFrameRateMode(1, 1);
    }
    int32_t savedBlocked_ = 0;
    static int32_t Step(uint32_t pressed = 0) {
        PortPads[0].pressed = pressed;
        const int32_t result = StoryEndScreenStep();
        PortPads[0].pressed = 0;
        ClearLateDrawArena(); // the frame end
        return result;
    }
};

TEST(StaffRoll, TheCreditsHave523LinesOfFourKindsAndNoBreak) {
    const StaffRollList roll = GetEndingStaffRoll();
    ASSERT_EQ(roll.count, 523);
    std::set<int> kinds;
    for (int32_t i = 0; i < roll.count; ++i)
        kinds.insert(roll.lines[i].kind);
    EXPECT_EQ(kinds, (std::set<int>{0, 2, 3, 7}));
    EXPECT_GT(StaffRollTotalHeight(roll), 0);
    // The credits hold no kind-10 line, so the height up to the break is the whole height.
    EXPECT_EQ(StaffRollHeightToBreak(roll), StaffRollTotalHeight(roll));
}

TEST(StaffRoll, LineHeightsFollowTheKindAndTheNextLine) {
    struct Case {
        uint8_t kind, parameter, nextKind;
        int32_t height;
    };
    // A height depends on the line's own kind and on the kind after it. Kind 3 gives 32, with 32
    // more before kind 2 (64) and 64 more before kind 0 (96). Kind 9 takes its parameter as the
    // height, and kind 7 drops from 480 to 96 before kind 0.
    const Case cases[] = {
        {0, 0, 3, 64},  {2, 0, 3, 40},   {3, 0, 3, 32},  {4, 0, 3, 0},  {5, 0, 3, 256}, {7, 0, 3, 480},
        {8, 0, 3, 480}, {10, 0, 3, 480}, {9, 77, 3, 77}, {11, 0, 3, 0}, {3, 0, 0, 96},  {7, 0, 0, 96},
        {3, 0, 2, 64},  {7, 0, 2, 512},  {8, 0, 2, 480}, {4, 0, 2, 32},
    };
    for (const Case& c : cases) {
        const StaffRollLine lines[2] = {{c.kind, c.parameter, ""}, {c.nextKind, 0, ""}};
        EXPECT_EQ(StaffRollLineHeight({lines, 2}, 0), c.height)
            << int(c.kind) << " before " << int(c.nextKind);
    }
    const StaffRollLine three[3] = {{3, 0, ""}, {10, 0, ""}, {3, 0, ""}};
    EXPECT_EQ(StaffRollLineHeight({three, 3}, 2), 96) << "the last line";
    // The last line is left out of the sum, so its 96 is missing from 32 + 480. For the same
    // reason a list of one line has height 0 below.
    EXPECT_EQ(StaffRollTotalHeight({three, 3}), 32 + 480);
    const StaffRollLine four[4] = {{3, 0, ""}, {10, 0, ""}, {3, 0, ""}, {3, 0, ""}};
    // The kind-10 line itself counts, so the break lies at 512 and not at 32.
    EXPECT_EQ(StaffRollHeightToBreak({four, 4}), 32 + 480) << "up to the first kind-10 line";
    EXPECT_EQ(StaffRollTotalHeight({four, 1}), 0);
    EXPECT_EQ(StaffRollHeightToBreak({four, 1}), 0);
}

TEST_F(StoryEndTest, TheFiftyHertzDisplayShortensTheRoll) {
    EXPECT_EQ(StoryEndRollFrames(0), 15300);
    ApplyDisplayFrequency(kDisplay50Hz, true);
    // 15300 * 50 / 60 = 12750, so the roll lasts 255 seconds at either rate.
    EXPECT_EQ(StoryEndRollFrames(0), 12750);
    StoryEndScreenInit();
    EXPECT_EQ(GetStoryEndView().rollFrames, 12750);
    // The speed is the height shared out over the frames, so fewer frames make the roll move
    // faster per frame.
    EXPECT_FLOAT_EQ(GetStoryEndView().rollSpeed,
                    static_cast<float>(StaffRollTotalHeight(GetEndingStaffRoll())) / 12750.0f);
}

TEST_F(StoryEndTest, AFirstEndingAwardsTheEmblemShowsTheCongratulationSavesAndReturnsOne) {
    MenuCharacterIndex = 3; // Lirra: story emblem of character 5
    ASSERT_EQ(IsStoryEmblemWon(GetSaveData(), 5), 0);
    StoryEndScreenInit();
    EXPECT_FALSE(GetStoryEndView().skipAllowed);
    int32_t frames = 0, result = 0;
    // The roll alone takes 15300 frames at 60 Hz; the limit of 30000 only ends a run that never
    // reaches the congratulation.
    while (GetStoryEndView().state != kStoryEndCongratulation && frames < 30000) {
        // A seen-ending button does nothing the first time.
        result = Step(frames == 100 ? 0x04u : 0u);
        ASSERT_EQ(result, 0);
        ++frames;
        if (frames == 2) {
            EXPECT_EQ(GetStoryEndView().musicTrack, 6);
        }
    }
    ASSERT_EQ(GetStoryEndView().state, kStoryEndCongratulation);
    EXPECT_FALSE(GetStoryEndView().skip);
    EXPECT_EQ(GetStoryEndView().linesSpawned, kEndingStaffRollLines);
    EXPECT_EQ(IsStoryEmblemWon(GetSaveData(), 5), 1);
    // The emblem is already in the save data at this point, but the request to write it waits for
    // 300 frames of the congratulation.
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 0);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(Step(), 0);
    EXPECT_EQ(GetStoryEndView().state, kStoryEndSaved);
    EXPECT_EQ(GetMainLoopBlock().saveRequest, 1) << "saved after 300 frames";
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(Step(), 0);
    // The congratulation is followed by 601 steps: 300 up to the save request, 300 more that
    // return 0, and this one.
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(GetStoryEndView().state, kStoryEndFinished);
}

TEST_F(StoryEndTest, ASeenEndingIsSkippedWithTwoFourOrEightAndReturnsInTheEleventhFrameAfterTheRoll) {
    for (const uint32_t button : {0x02u, 0x04u, 0x08u}) {
        SCOPED_TRACE(button);
        GameHeapInit();
        TaskPoolInit();
        MenuCharacterIndex = 0;
        SetStoryEmblem(GetSaveData(), 0);
        StoryEndScreenInit();
        ASSERT_TRUE(GetStoryEndView().skipAllowed);
        // The roll has to be under way with lines on screen, or the skip would have nothing to
        // scroll away.
        for (int i = 0; i < 1500; ++i)
            ASSERT_EQ(Step(), 0);
        const int32_t spawned = GetStoryEndView().linesSpawned;
        ASSERT_GT(GetStoryEndView().linesOnScreen, 0);
        ASSERT_EQ(Step(button), 0);
        EXPECT_TRUE(GetStoryEndView().skip);
        int32_t frames = 0;
        while (GetStoryEndView().rollShown && frames < 5000) {
            ASSERT_EQ(Step(), 0);
            // The count was read before the press, so one line is allowed for around that frame.
            // More would mean that the roll still feeds new lines after a skip.
            EXPECT_LE(GetStoryEndView().linesSpawned, spawned + 1) << "no further line";
            ++frames;
        }
        ASSERT_FALSE(GetStoryEndView().rollShown);
        EXPECT_GT(frames, 100) << "the lines on screen scrolled away first";
        for (int i = 1; i <= 10; ++i)
            ASSERT_EQ(Step(), 0) << "frame " << i << " after the roll";
        // A skipped ending reports -1, while one played to its end reports 1.
        EXPECT_EQ(Step(), -1);
        EXPECT_FALSE(GetStoryEndView().skip);
        // The tasks of this round end here, before the next button sets up the heap and the task
        // pool again.
        TaskKillAll();
    }
}

TEST_F(StoryEndTest, TheSkipFadeDarkensOverThreeHundredFrames) {
    SetStoryEmblem(GetSaveData(), 0);
    StoryEndScreenInit();
    for (int i = 0; i < 200; ++i)
        Step();
    Step(0x02u);
    int32_t last = 0;
    // The loop normally ends when the pictures go; the cap of 400 frames leaves room beyond a fade
    // of at most 300.
    for (int i = 0; i < 400 && GetStoryEndView().picturesShown; ++i) {
        Step();
        // Equal values pass too, so only a fade that runs backwards fails here.
        EXPECT_GE(GetStoryEndView().skipFade, last);
        last = GetStoryEndView().skipFade;
    }
    EXPECT_LE(last, 300);
    EXPECT_GT(last, 0);
}

} // namespace
