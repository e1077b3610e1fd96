// The pause list's items, cursor, layout and tips strips, and the pause map's state machine and icon pulse.
#include "Advertise/gamestatus.h"
#include "Advertise/pausemap.h"
#include "Advertise/pausemenu.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "pad.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets the values the pause list is built from. Lives are changed by the difference, so going from
// 3 to 0 adds -3.
void Place(int16_t level, int16_t act, int32_t lives, int32_t mode) {
    GetGameState().level = level;
    GetGameState().act = act;
    AddLives(lives - GetLives());
    ModeWord = mode;
}

// Saves the mode word, which the tests overwrite freely, and starts each test with the pause map
// closed.
class PauseMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = ModeWord;
        ResetPauseMapScreen();
    }
    void TearDown() override {
        ModeWord = saved_;
        GetGameState() = GameStateWords{};
        // The map tests write presses straight into this record; clearing it keeps a held-over
        // cancel out of the next test.
        PortPads[0] = PadRecord{};
    }
    int32_t saved_ = 0;
};

// The bit number in the mask is the item number. 0x89 has bits 0, 3 and 7 for continue, quit and
// options; restart adds bit 1 (0x8B), the map bit 4 (0x99) and the mission card bit 6.
TEST_F(PauseMenuTest, TheItemMaskFollowsTheLevelTheLivesAndTheMode) {
    struct Case {
        int16_t level, act;
        int32_t lives, mode;
        uint16_t mask;
    };
    // Levels 33, 34 and 31 come in pairs on either side of an act boundary: level 33 offers the
    // map in act 2 and no longer in act 3, level 34 in act 1 but not 2, level 31 in act 5 but not
    // 6.
    const Case cases[] = {
        {1, 0, 0, kTopModeMenuStage, 0x89},  // no life left: continue, quit, options
        {1, 0, 3, kTopModeStoryStage, 0x8B}, // and restart
        {26, 0, 3, kTopModeField, 0x99},     // a hub field: the map, no restart
        {33, 2, 3, kTopModeField, 0x99},     {33, 3, 3, kTopModeField, 0x89}, {34, 1, 3, kTopModeField, 0x99},
        {34, 2, 3, kTopModeField, 0x89},     {31, 5, 3, kTopModeField, 0x99}, {31, 6, 3, kTopModeField, 0x89},
        {40, 0, 3, kTopModeField, 0x89},  // a garden place
        {1, 0, 2, kTopModeMission, 0xCB}, // the mission card
    };
    for (const Case& c : cases) {
        Place(c.level, c.act, c.lives, c.mode);
        uint16_t mask = 0;
        const uint8_t count = GetPauseItems(&mask);
        EXPECT_EQ(mask, c.mask) << c.level << " act " << c.act;
        // The returned count must agree with the mask: 0x99 gives 4 and 0xCB gives 5.
        EXPECT_EQ(count, __builtin_popcount(c.mask)) << c.level;
    }
}

// List order differs from item number order: options, item 7, stands on top and continue, item 0,
// follows. Next and Prev take no mask but work from the state that Place sets, so the same item
// can have another neighbour after a new Place.
TEST_F(PauseMenuTest, TheCursorSkipsAbsentItemsAndWrapsBothWays) {
    Place(1, 0, 0, kTopModeMenuStage); // continue, quit, options
    int32_t order[8] = {};
    ASSERT_EQ(PauseListOrder(0x89, order), 3);
    EXPECT_EQ(std::vector<int32_t>(order, order + 3), (std::vector<int32_t>{7, 0, 3})) << "top to bottom";
    EXPECT_EQ(NextPauseItem(PauseItemContinue), PauseItemQuit) << "restart is skipped";
    EXPECT_EQ(NextPauseItem(PauseItemQuit), PauseItemOptions) << "down from quit wraps to the top item";
    EXPECT_EQ(NextPauseItem(PauseItemOptions), PauseItemContinue);
    EXPECT_EQ(PrevPauseItem(PauseItemOptions), PauseItemQuit) << "up from the top wraps to quit";
    EXPECT_EQ(PrevPauseItem(PauseItemQuit), PauseItemContinue);
    Place(26, 0, 3, kTopModeField);
    // Quit is last in this list too, so the step wraps to the top, which is now the map instead of
    // options.
    EXPECT_EQ(NextPauseItem(PauseItemQuit), PauseItemMap) << "the map heads a field's list";
}

TEST_F(PauseMenuTest, TheListLayoutByCount) {
    struct Case {
        int32_t count;
        PauseListLayout layout;
    };
    // The values do not grow steadily with the count: boxY goes 87, 117, 85. Each count therefore
    // needs its own row and cannot be worked out from its neighbours.
    const Case cases[] = {{3, {208, 87, 14, 9.5f, 35, 112}},
                          {4, {208, 117, 14, 11.5f, 59, 137}},
                          {5, {208, 85, 14, 14, 21, 98}}};
    for (const Case& c : cases) {
        PauseListLayout l;
        ASSERT_TRUE(GetPauseListLayout(c.count, &l));
        EXPECT_EQ(l.boxX, c.layout.boxX);
        EXPECT_EQ(l.boxY, c.layout.boxY);
        EXPECT_EQ(l.boxScaleX, c.layout.boxScaleX);
        EXPECT_EQ(l.boxScaleY, c.layout.boxScaleY);
        EXPECT_EQ(l.titleOffset, c.layout.titleOffset);
        EXPECT_EQ(l.firstItemY, c.layout.firstItemY);
    }
    PauseListLayout l;
    // 2 and 6 lie just outside the supported counts of 3 to 5 and are refused, so a caller has to
    // check the result before using the layout.
    EXPECT_FALSE(GetPauseListLayout(2, &l));
    EXPECT_FALSE(GetPauseListLayout(6, &l));
}

TEST_F(PauseMenuTest, TheTitleByTopMode) {
    ModeWord = kTopModeStoryStage;
    EXPECT_EQ(PauseTitleFrame(), 3);
    // The story stage gives the baseline: 72 + 35 - 55 = 52. The menu stage then lands on 51 and
    // the mission on 49.
    const float normal = PauseTitleY(35);
    EXPECT_EQ(normal, 72.0f + 35 - 55);
    ModeWord = kTopModeMenuStage;
    EXPECT_EQ(PauseTitleFrame(), 43);
    EXPECT_EQ(PauseTitleY(35), normal - 1.0f) << "one unit higher";
    ModeWord = kTopModeMission;
    EXPECT_EQ(PauseTitleFrame(), 44);
    EXPECT_EQ(PauseTitleY(35), normal - 3.0f);
}

TEST(PauseTips, StripsByScreenAndItem) {
    struct Case {
        int32_t screen, item, atlas, row, top;
        bool full;
    };
    // Row is the strip's top in a 1024-high atlas. Rows lie 56 apart while a strip takes 52, so
    // row 56 covers 56 to 108. Dividing by 1024 is exact in a float, which is why the checks below
    // can compare with plain equality.
    const Case cases[] = {
        {TipsScreenList, 0, PauseTipsAtlas, 56, 500, true},
        {TipsScreenList, 1, PauseTipsAtlas, 0, 500, true},
        {TipsScreenList, 3, PauseTipsAtlas, 504, 500, true},
        {TipsScreenList, 4, PauseTipsAtlas, 168, 500, true},
        {TipsScreenList, 6, PauseTipsAtlas, 224, 500, true},
        {TipsScreenList, 7, PauseTipsAtlas, 280, 500, true},
        {TipsScreenOptions, 0, PauseTipsAtlas, 112, 500, true},
        {TipsScreenOptions, 1, OptionTipsAtlas, 56, 500, false},
        {TipsScreenOptions, 4, OptionTipsAtlas, 224, 500, false},
        {TipsScreenSettings, 0, PauseTipsAtlas, 560, 393, true},
        {TipsScreenSettings, 1, PauseTipsAtlas, 616, 393, false},
        {TipsScreenSettings, 2, OptionTipsAtlas, 224, 393, false},
    };
    for (const Case& c : cases) {
        PauseTipsStrip s;
        ASSERT_TRUE(GetPauseTipsStrip(c.screen, c.item, &s)) << c.screen << " " << c.item;
        EXPECT_EQ(s.atlas, c.atlas);
        EXPECT_EQ(s.topV, c.row / 1024.0f);
        EXPECT_EQ(s.bottomV, (c.row + 52) / 1024.0f);
        EXPECT_EQ(s.topEdge, c.top);
        EXPECT_EQ(s.fullWidth, c.full) << c.screen << " " << c.item;
    }
    PauseTipsStrip s;
    // Item 2 has no strip, and no mask in the item test sets bit 2 either. The settings screen's
    // strips end at item 2.
    EXPECT_FALSE(GetPauseTipsStrip(TipsScreenList, 2, &s));
    EXPECT_FALSE(GetPauseTipsStrip(TipsScreenSettings, 3, &s));
}

TEST(PauseTips, FilesByStartupLanguage) {
    EXPECT_STREQ(PauseTipsFile(PauseTipsAtlas, 0), "system\\Tips_DDS\\PauseTips_J.dds");
    EXPECT_STREQ(PauseTipsFile(PauseTipsAtlas, 1), "system\\Tips_DDS\\PauseTips.dds");
    EXPECT_STREQ(PauseTipsFile(PauseTipsAtlas, 4), "system\\Tips_DDS\\PauseTips_G.dds");
    // A language outside the table, above or below, falls back to the file without a suffix, the
    // same one language 1 uses.
    EXPECT_STREQ(PauseTipsFile(PauseTipsAtlas, 9), "system\\Tips_DDS\\PauseTips.dds");
    EXPECT_STREQ(PauseTipsFile(OptionTipsAtlas, 5), "system\\Tips_DDS\\Tips_I.dds");
    EXPECT_STREQ(PauseTipsFile(OptionTipsAtlas, -1), "system\\Tips_DDS\\Tips.dds");
}

// A field map that has a map and counts its calls.
struct FakeMap {
    // Static because the routine table holds plain functions, which carry no object. The counts
    // outlive a test, so SetUp zeroes them.
    static int opens, draws, closes;
    static int32_t answer;
    static int32_t Open(int32_t) {
        ++opens;
        return answer;
    }
    static void Draw(int32_t, float, float, float) { ++draws; }
    static void Close(int32_t) { ++closes; }
};
int FakeMap::opens = 0, FakeMap::draws = 0, FakeMap::closes = 0;
// Open returns this value: 1 lets the map open, 0 says that the area has none.
int32_t FakeMap::answer = 1;

class PauseMapTest : public PauseMenuTest {
  protected:
    void SetUp() override {
        // The base runs first because it saves the mode word that Place overwrites on the next
        // line.
        PauseMenuTest::SetUp();
        Place(26, 0, 3, kTopModeField);
        saved_ = PauseMapRoutines(26);
        // Entry 26 matches the level set above, so a request made in these tests reaches the fake
        // routines.
        PauseMapRoutines(26) = {FakeMap::Open, FakeMap::Draw, FakeMap::Close};
        FakeMap::opens = FakeMap::draws = FakeMap::closes = 0;
        FakeMap::answer = 1;
    }
    void TearDown() override {
        PauseMapRoutines(26) = saved_;
        PauseMenuTest::TearDown();
    }
    // Hides the base's saved_, which is a separate field and still holds the mode word; each class
    // restores its own.
    FieldMapRoutines saved_;
};

// The step returns 0 when no map is up, 1 while it is shown and 2 in the one frame that closes it.
TEST_F(PauseMapTest, CancelOnTheOpeningFrameDoesNotCloseAndTheClosingFrameReportsTwo) {
    EXPECT_EQ(PauseMapStep(), 0) << "closed";
    RequestPauseMap();
    PortPads[0].pressed = 0x02;
    EXPECT_EQ(PauseMapStep(), 1);
    EXPECT_EQ(GetPauseMapState(), PauseMapShown) << "cancel in the opening frame is not taken";
    EXPECT_EQ(FakeMap::opens, 1);
    // The record keeps its value until it is written again, so the press has to be taken away by
    // hand before a fresh cancel can be given.
    PortPads[0].pressed = 0;
    EXPECT_EQ(PauseMapStep(), 1);
    PortPads[0].pressed = 0x02;
    EXPECT_EQ(PauseMapStep(), 2) << "closes in the frame cancel is pressed";
    EXPECT_EQ(GetPauseMapState(), PauseMapClosed);
    EXPECT_EQ(FakeMap::closes, 1);
    EXPECT_EQ(PauseMapStep(), 0);
}

TEST_F(PauseMapTest, AnAreaWithoutAMapDropsTheRequestInTheSameFrame) {
    FakeMap::answer = 0;
    RequestPauseMap();
    EXPECT_EQ(PauseMapStep(), 0);
    EXPECT_EQ(GetPauseMapState(), PauseMapClosed);
    // This request is never stepped, so the reset has to drop one that is still waiting, not just
    // an open map.
    RequestPauseMap();
    ResetPauseMapScreen();
    EXPECT_EQ(GetPauseMapState(), PauseMapClosed) << "a stage end forces it closed";
}

TEST(PauseMapIcon, ThePulseStartsSmallAndWrapsToExactlyZero) {
    // The phase is kept between calls and may stand anywhere, so the icon is drawn until it comes
    // round to 0.
    while (GetMapIconPhase() != 0)
        DrawMapPlayerIcon(0, 0);
    EXPECT_FLOAT_EQ(DrawMapPlayerIcon(100, 100), 0.7f);
    for (int i = 1; i < 72; ++i)
        DrawMapPlayerIcon(100, 100);
    // One call above and 71 in the loop make 72 steps of 910, or 65520. The next step would give
    // 66430, but the phase goes to exactly 0 and carries no remainder.
    EXPECT_EQ(GetMapIconPhase(), 72 * 910);
    const float last = DrawMapPlayerIcon(100, 100);
    EXPECT_EQ(GetMapIconPhase(), 0) << "after 73 calls";
    // The wrapping call does not yet return the 0.7 that belongs to phase 0.
    EXPECT_GT(last, 0.7f);
    EXPECT_LE(last, 1.7f);
}

} // namespace
