/*
 * Checks the fog table, the switches that apply a level's fog, and how a late draw flush turns fog
 * on and off between entries. RestoreFog reads the global LevelFog, builds the table when the
 * distances change and sets FogApplied; SuspendFog undoes the switch. The tests tell a rebuild
 * from a skipped one by the density code left in the render state words.
 */
#include <gtest/gtest.h>

#include "drawfixture.h"
#include "lib3d/fog.h"

namespace {

class FogTest : public DrawTest {};

TEST_F(FogTest, TableForNearAndFar) {
    struct Case {
        float nearZ, farZ;
        int32_t code;
        float first[4];
        int32_t firstZero;
    };
    // The density code is the same for both cases, so it follows the far distance and not the near
    // one. The nearer the fog starts, the more entries are above 0: 105 for near 10, but 16 for
    // near 500.
    const Case cases[] = {
        {-10.0f, -1000.0f, 0xFA09, {1.0f, 0.9406f, 0.8878f, 0.8405f}, 105},
        {-500.0f, -1000.0f, 0xFA09, {1.0f, 0.8824f, 0.7778f, 0.6842f}, 16},
    };
    for (const Case& c : cases) {
        float table[128];
        CalcFogTable(table, c.nearZ, c.farZ);
        EXPECT_EQ(GetRenderStateWords().fogDensity, c.code);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(table[i], c.first[i], 1e-4f) << c.nearZ << " entry " << i;
        EXPECT_GT(table[c.firstZero - 1], 0.0f) << c.nearZ;
        for (int i = c.firstZero; i < 128; ++i)
            EXPECT_EQ(table[i], 0.0f) << c.nearZ << " entry " << i;
    }
}

TEST_F(FogTest, NearBeyondTheRangeGivesTheFixedCode) {
    float table[128];
    // The far distance of 123 has no say in the code here.
    CalcFogTable(table, -70000.0f, -123.0f);
    EXPECT_EQ(GetRenderStateWords().fogDensity, 0x8010);
}

TEST_F(FogTest, EveryEntryBeyondTheNearDistanceStaysInsideTheTable) {
    // near just below far / 256: all 128 entries lie beyond it, so no entry follows them.
    float table[129];
    // A guard just past the 128 entries, which changes if the fill runs one entry too far.
    table[128] = 12345.0f;
    CalcFogTable(table, -3.95f, -1000.0f);
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_EQ(table[127], 0.0f);
    EXPECT_EQ(table[128], 12345.0f);
}

TEST_F(FogTest, RestoreBuildsTheTableOncePerLevel) {
    // The fields are near, far, colour and the enable word.
    LevelFog = {-10.0f, -1000.0f, 0x00FF8040u, 1};
    RestoreFog();
    EXPECT_EQ(FogApplied, 1);
    EXPECT_TRUE(RendererFogIsOn());
    EXPECT_EQ(GetRenderStateWords().fogDensity, 0xFA09);
    EXPECT_EQ(GetRenderStateWords().fogColor, 0x00FF8040u);
    // Overwrites the code as a marker. A second build for the same distances would bring 0xFA09
    // back.
    SetFogDensity(0);
    RestoreFog();
    EXPECT_EQ(GetRenderStateWords().fogDensity, 0) << "the same pair: no second build";
    SuspendFog();
    EXPECT_EQ(FogApplied, 0);
    EXPECT_FALSE(RendererFogIsOn());
}

TEST_F(FogTest, LevelWithoutFogSwitchesItOffAndLeavesTheFlag) {
    LevelFog = {-10.0f, -1000.0f, 0, 1};
    RestoreFog();
    LevelFog.enabled = 0x100; // only the low byte counts
    // Set by hand so that the check below shows this path leaves the flag as it finds it, unlike
    // SuspendFog, which clears it.
    FogApplied = 1;
    RestoreFog();
    EXPECT_FALSE(RendererFogIsOn());
    EXPECT_EQ(FogApplied, 1);
    EXPECT_EQ(GetRenderStateWords().fogDensity, 0xFF0F) << "the table rebuilt for -65535";
}

TEST_F(FogTest, FogSwitchesDoNothingWhileDrawsAreSkipped) {
    LevelFog = {-10.0f, -1000.0f, 0, 1};
    SetPendingLogicSteps(1);
    RestoreFog();
    EXPECT_EQ(FogApplied, 0);
    EXPECT_FALSE(RendererFogIsOn());
}

TEST_F(FogTest, FogSettingOffKeepsTheDeviceFogOff) {
    FogSetting = 0;
    EnableFog();
    // FogEnabled reports the request, while RendererFogIsOn reports what reached the device.
    EXPECT_EQ(FogEnabled(), 1);
    EXPECT_FALSE(RendererFogIsOn());
    // The setting is global and other tests here expect the renderer's fog to come on.
    FogSetting = 1;
}

TEST_F(FogTest, FlushSwitchesFogPerEntryAndRestoresIt) {
    LevelFog = {-10.0f, -1000.0f, 0, 1};
    RestoreFog();
    MODEL fogged{}, plain{};
    // The fogged model is farther, so it draws first and the plain one last. The flush therefore
    // has to switch fog on again after its final entry.
    AtDepth(500.0f);
    LateDrawModelEntry(&fogged, 0);
    AtDepth(100.0f);
    LateDrawModelEntry(&plain, kLatePlain);
    FlushLateDraw();
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].state.fogOn, 1);
    EXPECT_EQ(Calls()[1].state.fogOn, 0) << "flag 4 draws without fog";
    EXPECT_EQ(Calls()[1].state.colorRamp, 0);
    // Both bits must be set; a plain non-zero test would pass with one of them.
    EXPECT_EQ(Calls()[1].orMask & 0x2080000u, 0x2080000u);
    EXPECT_TRUE(RendererFogIsOn()) << "on again after the flush";
    EXPECT_EQ(FogApplied, 1);
}

} // namespace
