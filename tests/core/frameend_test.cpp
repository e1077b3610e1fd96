// The frame end's logic frames due: 60.5 per second from the microsecond timer, the 32-bit wrap, the
// resync after a long load, and the present hold. The timer runs on a scripted clock.
#include "host/clock.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "orv/AppMain.h"

#include <gtest/gtest.h>

namespace {

uint64_t g_fakeMicroseconds = 0;

// Each reading advances the scripted clock a little, so the pacing wait inside FrameEnd ends.
uint64_t FakeNow() {
    const uint64_t now = g_fakeMicroseconds;
    g_fakeMicroseconds += 500;
    return now;
}

class FrameEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::SetCounterSource(host::CounterSource{FakeNow, 1000000, nullptr});
        TimerInit();
        ClockInit();
        SetFrameTickInterval(1);
        GetFrameEndState() = FrameEndState{};
        GetSystemSetupRecord().frameInterval = 1;
    }
    void TearDown() override { host::SetCounterSource(host::CounterSource{nullptr, 0, nullptr}); }

    // One frame end whose timer reading is `now` (microseconds), after a previous reading `previous`.
    static void FrameEndAt(uint64_t previous, uint64_t now) {
        GetFrameEndState().previousCount = static_cast<uint32_t>(previous);
        g_fakeMicroseconds = now;
        FrameEnd();
    }
};

TEST_F(FrameEndTest, FramesDueFromOneFrameLength) {
    struct Case {
        uint32_t microseconds;
        int32_t due;
        float accumulator;
    };
    const Case cases[] = {
        {16528, 0, 0.0f},       // just below one logic frame: clamped to 0
        {16529, 0, 0.0000045f}, // adds at least 0
        {33333, 1, 0.0166465f}, // the 30 Hz mode: about 1.02, one extra frame due
        {50000, 2, 0.025f},     // three logic frames' worth
    };
    for (const Case& c : cases) {
        GetFrameEndState().accumulator = 0.0f;
        FrameEndAt(1000000, 1000000 + c.microseconds);
        EXPECT_EQ(GetFrameEndState().logicFramesDue, c.due) << c.microseconds;
        EXPECT_NEAR(GetFrameEndState().accumulator, c.accumulator, 2e-6f) << c.microseconds;
    }
}

TEST_F(FrameEndTest, SteadySixtyHertzGivesOneExtraFrameAboutEvery120Frames) {
    uint64_t now = 5000000;
    int32_t extra = 0;
    GetFrameEndState().previousCount = static_cast<uint32_t>(now);
    for (int frame = 0; frame < 240; ++frame) {
        const uint64_t previous = now;
        now += 16667;
        FrameEndAt(previous, now);
        extra += GetFrameEndState().logicFramesDue;
    }
    EXPECT_EQ(extra, 2);
}

TEST_F(FrameEndTest, CounterWrapIsSeenAsTheWrappedDifference) {
    // The low 32 bits go from 0xFFFFFF00 to 0x4000: 16640 microseconds.
    FrameEndAt(0xFFFFFF00u, 0x100004000ull);
    EXPECT_EQ(GetFrameEndState().logicFramesDue, 0);
    EXPECT_NEAR(GetFrameEndState().accumulator, 16640 * 60.5f / 1000000.0f - 1.0f, 1e-6f);
    EXPECT_EQ(GetFrameEndState().previousCount, 0x4000u);
}

TEST_F(FrameEndTest, ResyncReportsTheConfiguredIntervalLessOne) {
    for (int32_t interval : {1, 2}) {
        GetSystemSetupRecord().frameInterval = interval;
        GetFrameEndState().accumulator = 0.5f;
        GetFrameEndState().loadResync = 1;
        // A load that took ten seconds is not caught up on.
        FrameEndAt(1000000, 11000000);
        EXPECT_EQ(GetFrameEndState().logicFramesDue, interval - 1);
        EXPECT_EQ(GetFrameEndState().loadResync, 0);
        EXPECT_FLOAT_EQ(GetFrameEndState().accumulator, 0.5f);
        EXPECT_EQ(GetFrameEndState().previousCount, 1000000u);
    }
}

TEST_F(FrameEndTest, PresentHoldWord) {
    struct Case {
        int32_t before;
        int32_t after;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}}) {
        GetFrameEndState().presentHold = c.before;
        FrameEndAt(1000000, 1016667);
        EXPECT_EQ(GetFrameEndState().presentHold, c.after) << c.before;
    }
}

TEST_F(FrameEndTest, FrameStartedFlagMovesToThePreviousFrameFlag) {
    GetMainLoopBlock().frameStarted = 1;
    FrameEndAt(1000000, 1016667);
    EXPECT_EQ(GetFrameEndState().previousFrameFlag, 1);
    EXPECT_EQ(GetMainLoopBlock().frameStarted, 0);
}

TEST(LogicSteps, FromTheFramesDueTheIntervalAndTheMultiplier) {
    struct Case {
        bool variable;
        int32_t due, interval, multiplier;
        bool uncapped;
        int32_t steps, frameStep;
    };
    const Case cases[] = {
        {false, 20, 1, 1, false, 0, 1}, {true, 0, 1, 1, false, 1, 1},   {true, 3, 2, 2, false, 4, 4},
        {true, 20, 1, 1, false, 6, 6},  {true, 20, 1, 1, true, 21, 21}, {true, 5, 0, 1, false, 6, 6},
    };
    for (const Case& c : cases) {
        FrameEndState& f = GetFrameEndState();
        f = FrameEndState{};
        f.variableRate = c.variable ? 1 : 0;
        f.logicFramesDue = c.due;
        f.displayInterval = c.interval;
        f.stepMultiplier = c.multiplier;
        f.uncapped = c.uncapped ? 1 : 0;
        ComputeLogicSteps();
        EXPECT_EQ(GetPendingLogicSteps(), c.steps) << c.due << " due, uncapped " << c.uncapped;
        EXPECT_EQ(f.frameRateValue, c.frameStep) << c.due;
    }
    SetPendingLogicSteps(0);
    GetFrameEndState() = FrameEndState{};
}

} // namespace
