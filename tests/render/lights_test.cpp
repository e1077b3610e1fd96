// Stage lights over the game's own light tables, and the colour ramps.
#include "render/colorramp.h"
#include "render/stagelights.h"

#include "content/lighttables.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "render/draw3d.h"
#include "renderer_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

class StageLightsTest : public RendererTest {
  protected:
    void SetUp() override {
        RendererTest::SetUp();
        InstallLightTables(GetStageLightTable(), GetLightSetTable());
        PrepareLightTable();
        saved_ = GetGameState();
    }
    void TearDown() override {
        ResetStoryProgress();
        ClearStoryMode();
        GetGameState() = saved_;
        InstallLightTables(nullptr, nullptr);
        RendererTest::TearDown();
    }
    static void Enter(int16_t level, int16_t act) {
        GetGameState().level = level;
        GetGameState().act = act;
    }
    GameStateWords saved_;
};

} // namespace

TEST_F(StageLightsTest, HubAndStoryLevelsLightAsTheirMappedAct) {
    struct Case {
        int16_t level, act;
        int32_t timeOfDay;
        int32_t level2, act2;
    };
    const Case cases[] = {
        {29, 4, 0, 1, 0},                     // the story level lights as level 1 act 0
        {26, 3, 2, 26, 3},                    // night
        {26, 3, 1, 26, 1},                    // evening
        {26, 2, 2, 26, 2},                    // act 2 keeps its own lights
        {26, 5, 2, 26, 0}, {33, 1, 2, 33, 2}, // the town follows the time of day in its first acts
        {33, 3, 1, 33, 3},
    };
    SetStoryMode();
    StartStory(0);
    for (const Case& c : cases) {
        SetTimeOfDay(c.timeOfDay);
        Enter(c.level, c.act);
        int32_t level = 0, act = 0;
        GetLightLevelAct(&level, &act);
        EXPECT_EQ(level, c.level2) << c.level << "/" << c.act;
        EXPECT_EQ(act, c.act2) << c.level << "/" << c.act;
    }
    Enter(29, 6);
    SetStageLights();
    EXPECT_EQ(GetLightSlot(0).intensity, FindLightRecord(1, 0, 0)->intensity);
    EXPECT_EQ(GetCurrentLightSet().groups[0].level, 1.002f);
}

TEST_F(StageLightsTest, SlotsFallBackToActZeroAndSetsToLevelZero) {
    FillLightSlots(1, 2);
    EXPECT_EQ(GetLightSlot(0).intensity, FindLightRecord(1, 2, 0)->intensity);
    EXPECT_EQ(GetLightSlot(1).intensity, FindLightRecord(1, 0, 1)->intensity); // from act 0
    EXPECT_EQ(GetLightSlot(2).flags, 0);
    // Level 1 has no kind-6 set: level 0 act 0's; a level without any set: an empty one.
    SelectLightSet(1, 2, 6);
    EXPECT_EQ(GetCurrentLightSet().level, 0);
    EXPECT_EQ(GetCurrentLightSet().kind, 6);
    InstallLightTables(GetStageLightTable(), nullptr);
    SelectLightSet(1, 0, 0);
    EXPECT_EQ(GetCurrentLightSet().groups[0].level, 0.0f);
}

TEST_F(StageLightsTest, TheSlotLoopLeavesFlag35WithTheLastSlot) {
    Enter(1, 1); // slot 0 only
    SetupLighting(0);
    EXPECT_EQ(renderer_->flag35, 0);
    SetLightFlags(3, 0x02);
    SetLightColor(3, 1.0f, 0.5f, 0.25f);
    EXPECT_EQ(GetLightSlot(3).colour[1], 0.5f);
    EXPECT_NE(GetLightSlot(3).flags & 1, 0);
    SetLightColor(0, 0.1f, 0.1f, 0.1f); // slot 0 takes no overrides
    EXPECT_EQ(GetLightSlot(0).colour[0], 1.0f);
    ClearLightFlags(3);
    EXPECT_EQ(GetLightSlot(3).flags & 1, 0);
}

TEST(ColorRamps, SelectionAndRampNumbers) {
    SelectColorRampByAttr(0x83);
    EXPECT_EQ(GetSelectedColorRamp(), 1);
    SelectColorRamp(0);
    InitColorRamps();
    // Ramp 2's entries are a grey scale over black; bit 7 copies them unshaded into pair 1.
    EXPECT_EQ(ColorRampEntry(2, 0, false), 0xFFFFFFFFu);
    EXPECT_EQ(ColorRampEntry(2, 255, false), 0xFF808080u);
    RebuildColorRamp(0x82);
    EXPECT_EQ(RampOutputColor(1, 255, false), ColorRampEntry(2, 0, false));
    EXPECT_EQ(RampOutputColor(1, 0, true), 0xFF000000u);
    const uint32_t before = RampOutputColor(1, 10, false);
    RebuildColorRamp(3);
    EXPECT_EQ(RampOutputColor(1, 10, false), before);
    // A ramp number with flags above bit 23 names the ramp of its low bits; numbers beyond the 16 ramps wrap.
    CopyColorRamp(5, 0x7000002);
    EXPECT_EQ(ColorRampEntry(5, 40, false), ColorRampEntry(2, 40, false));
    CopyColorRamp(0x4000 | 6, 18);
    EXPECT_EQ(ColorRampEntry(6, 40, false), ColorRampEntry(2, 40, false));
    // Blends: x = 1 gives ramp a with alpha 255, x = 0 ramp b.
    DarkenColorRamp(7);
    BlendColorRamps(4, 2, 7, 1.0f);
    EXPECT_EQ(ColorRampEntry(4, 40, false), ColorRampEntry(2, 40, false) | 0xFF000000u);
    BlendColorRamps(4, 2, 7, 0.0f);
    EXPECT_EQ(ColorRampEntry(4, 40, false), ColorRampEntry(7, 40, false));
}
