// The game's fog description becoming the renderer's fog.
#include "backend_fixture.h"

#include "orv/Fog.h"

namespace vytest {
namespace {

// Runs each test with fog allowed and freshly initialised, whatever the global setting was, and
// puts the setting back afterwards. A test may therefore change FogSetting freely.
class Fog : public BackendTest {
  protected:
    void SetUp() override {
        // The base comes first, since the tests need its device and renderer; InitFog comes last
        // so that it runs with the setting on.
        BackendTest::SetUp();
        setting_ = FogSetting;
        FogSetting = 1;
        InitFog();
    }
    void TearDown() override {
        FogSetting = setting_;
        // Reset before the base takes the back end down.
        ResetRendererFog();
        BackendTest::TearDown();
    }
    // Number of times a pixel-stage register was sent. The tests compare it with an earlier
    // reading, because set-up may already have sent it.
    int Sends(uint32_t reg) const { return device_->vectorSends[kPixelStage][reg]; }
    int32_t setting_ = 1;
};

TEST_F(Fog, SwitchingOnTwiceSendsOneEnable) {
    const int before = Sends(31);
    RendererFogOn();
    RendererFogOn();
    EXPECT_EQ(Sends(31), before + 1);
    EXPECT_TRUE(RendererFogIsOn());
    RendererFogOff();
    RendererFogOff();
    // One more for both calls together: the second off, like the second on, changes nothing and
    // sends nothing.
    EXPECT_EQ(Sends(31), before + 2);
}

TEST_F(Fog, AColourDifferingOnlyInItsTopByteIsNotSent) {
    SetFogColorIfChanged(0xFF102030u);
    EXPECT_EQ(renderer_->fogColor, 0x102030u);
    renderer_->fogColor = 0xABCDEFu; // marks whether the next call reaches the renderer
    SetFogColorIfChanged(0x00102030u);
    EXPECT_EQ(renderer_->fogColor, 0xABCDEFu);
}

TEST_F(Fog, TheTablesFirstAndLastIndex) {
    struct Case {
        const char* what;
        // The ramp 0.9 - 0.005 * i reaches neither 1 nor 0: at i = 127 it is still 0.265. So the
        // first index is the first entry below 1.0 and the last index the first zero, or 127 if
        // there is none. A table of nothing but 1.0 stops at 126, which keeps first below last.
        int32_t ones, zerosFrom; // 1.0 up to `ones`, a falling ramp, then 0 from `zerosFrom`
        int32_t first, last;
    } cases[] = {
        {"all 1.0", 128, 128, 126, 127},
        {"1.0 for 0..9, 0 from 100", 10, 100, 10, 100},
        {"ramp to the end", 0, 128, 0, 127},
    };
    for (const Case& c : cases) {
        float table[128];
        for (int32_t i = 0; i < 128; ++i)
            table[i] = i < c.ones ? 1.0f : (i >= c.zerosFrom ? 0.0f : 0.9f - 0.005f * float(i));
        SetRendererFogTable(table);
        EXPECT_EQ(RendererFogFirstIndex(), c.first) << c.what;
        EXPECT_EQ(RendererFogLastIndex(), c.last) << c.what;
    }
}

TEST_F(Fog, ANearTableGivesLinearFogBetweenItsDistances) {
    float table[128];
    // The ramp meets both flat parts evenly: entry 9 would be 1 and entry 40 would be 0, with
    // steps of 1/31 between.
    for (int32_t i = 0; i < 128; ++i)
        table[i] = i < 10 ? 1.0f : (i >= 40 ? 0.0f : 1.0f - float(i - 9) / 31.0f);
    SetFogDensity(0x8010);
    SetRendererFogTable(table);
    // Mode 3 is linear fog. The distances are checked by range and order only, not by exact value.
    EXPECT_EQ(renderer_->fogMode, 3);
    EXPECT_GE(renderer_->fogStart, 0.0f);
    EXPECT_GT(renderer_->fogEnd, renderer_->fogStart);
    EXPECT_LE(renderer_->fogEnd, 65535.0f);
}

TEST_F(Fog, WithoutTheSettingChangesAreKeptButNothingIsSent) {
    FogSetting = 0;
    const int before = Sends(31);
    // A marker colour: it stays only if the call below does not reach the renderer.
    renderer_->fogColor = 0xABCDEFu;
    RendererFogOn();
    SetFogColorIfChanged(0x00445566u);
    EXPECT_EQ(Sends(31), before);
    EXPECT_EQ(renderer_->fogColor, 0xABCDEFu);
    EXPECT_EQ(GetRenderStateWords().fogColor, 0x445566u) << "remembered";
    // The state was recorded as on while the setting was off, so allowing fog again does not by
    // itself make the next call send.
    FogSetting = 1;
    RendererFogOn();
    EXPECT_EQ(Sends(31), before) << "it was already on: nothing new to send";
}

} // namespace
} // namespace vytest
