// The presentation under the menu root: its timeline draws each entry for exactly its life, START
// leaves only once the menu textures are ready, and with no music to end it the screen leaves on its
// 5002nd running frame.
#include "Advertise/presentation.h"

#include "Advertise/menuroot.h"
#include "gameheap.h"
#include "mainloop.h"
#include "menuframes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace menuframes;

constexpr uint32_t kPresentationStart = 0x08;
constexpr int32_t kMainMenu = 6;

class PresentationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ResetPadRecords();
        ResetSoundQueue();
        SetFrameRateMode(1, 1);
        ASSERT_TRUE(EnterScreen(1, 11));
    }
    void TearDown() override {
        FreeMenuRoot();
        MenuStopMusic();
    }
};

TEST(SpriteTimeline, AnEntryDrawsForExactlyItsLifeFromItsStart) {
    // One plain sprite: start 10, life 5 + 6 + 7.
    SpriteTimelineEntry e{
        kTimelineDrawn, 0,           -1,          100, 100, 200, 100, 0, 1, 1, 1, 1, 0, 10, 5, 6, 7,
        0x00FFFFFFu,    0xFFFFFFFFu, 0x00FFFFFFu, 0};
    TEXLIST list{};
    std::vector<int32_t> drawnAt;
    for (int32_t frame = 0; frame < 40; ++frame)
        if (DrawSpriteTimeline(&list, frame, 0xFFFFFFFFu, 5400.0f, &e, 1) == 1) drawnAt.push_back(frame);
    ASSERT_EQ(drawnAt.size(), 18u);
    EXPECT_EQ(drawnAt.front(), 10);
    EXPECT_EQ(drawnAt.back(), 27);
    // A start relative to the previous entry counts from that entry's start.
    SpriteTimelineEntry pair[2] = {e, e};
    pair[1].flags |= kTimelineRelativeStart;
    pair[1].startFrame = 20;
    EXPECT_EQ(DrawSpriteTimeline(&list, 29, 0xFFFFFFFFu, 5400.0f, pair, 2), 0);
    EXPECT_EQ(DrawSpriteTimeline(&list, 30, 0xFFFFFFFFu, 5400.0f, pair, 2), 1);
}

TEST(SpriteTimeline, ColoursLerpClampedAndMultiplyPerChannel) {
    EXPECT_EQ(LerpColorClamped(0x00FFFFFFu, 0xFFFFFFFFu, 0.5f), 0x7FFFFFFFu);
    EXPECT_EQ(LerpColorClamped(0x00000000u, 0xFF804020u, 2.0f), 0xFFFF8040u) << "clamped at 255";
    EXPECT_EQ(MultiplyColors(0xFFFFFFFFu, 0x80402010u), 0x80402010u);
    EXPECT_EQ(MultiplyColors(0x80FF0000u, 0x80FFFFFFu), 0x40FF0000u);
}

TEST(SpriteTimeline, ThePresentationsTimelineHas46EntriesEndingAtFrame1330) {
    int32_t count = 0;
    const SpriteTimelineEntry* entries = PresentationTimeline(&count);
    ASSERT_EQ(count, 46);
    int32_t last = 0, previousStart = 0;
    for (int32_t i = 0; i < count; ++i) {
        const SpriteTimelineEntry& e = entries[i];
        const int32_t start = e.startFrame + ((e.flags & kTimelineRelativeStart) ? previousStart : 0);
        previousStart = start;
        last = std::max(last, start + e.fadeInFrames + e.moveFrames + e.fadeOutFrames);
    }
    EXPECT_EQ(last, kPresentationTimelineEnd);
}

TEST_F(PresentationTest, StartLeavesOnlyOnceTheMenuTexturesAreReady) {
    ASSERT_EQ(GetPresentationView().subState, 2);
    SetMenuTexturesReady(0);
    Frame(kPresentationStart);
    EXPECT_EQ(GetPresentationView().subState, 2) << "ignored while the textures load";
    SetMenuTexturesReady(1);
    Frame(kPresentationStart);
    EXPECT_EQ(GetPresentationView().subState, 3);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, kMainMenu);
}

TEST_F(PresentationTest, WithoutMusicToEndItTheScreenLeavesOnItsLimitAndDrawsTheTimeline) {
    // The test machine has no audio device: the track never reaches its end state.
    int32_t running = 0;
    bool drew = false;
    while (GetPresentationView().subState == 2 && running < 6000) {
        Frame();
        drew = drew || GetPresentationView().entriesDrawn > 0;
        ++running;
    }
    EXPECT_TRUE(drew);
    EXPECT_EQ(GetPresentationView().subState, 3);
    EXPECT_EQ(GetMenuRoot()->requestedScreen, kMainMenu);
    // The frames it ran in sub-state 2, the ones before this loop included.
    EXPECT_EQ(GetPresentationView().counter, 5002);
}

} // namespace
