// Frame pacing and the microsecond timer on a scripted counter.
#include "host/clock.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

uint64_t g_now = 0;
uint64_t g_step = 1;
int g_reads = 0;

uint64_t ScriptedNow() {
    ++g_reads;
    const uint64_t now = g_now;
    g_now += g_step;
    return now;
}

// A sleep on the scripted counter just moves it on.
void ScriptedSleep(uint64_t counts) {
    g_now += counts;
}

class PacingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_now = 1000;
        g_step = 1;
        g_reads = 0;
        host::SetCounterSource(host::CounterSource{ScriptedNow, 600000, ScriptedSleep});
        ClockInit();
    }
    void TearDown() override { host::SetCounterSource(host::CounterSource{nullptr, 0, nullptr}); }
};

TEST_F(PacingTest, WaitsUntilTheFrameHasLastedItsTicks) {
    // 600,000 counts per second: one sixtieth is 10,000 counts, two are 20,000.
    for (int32_t interval : {1, 2}) {
        SetFrameTickInterval(interval);
        FramePace();
        const uint64_t start = g_now;
        FramePace();
        EXPECT_GE(g_now - start, 10000u * interval) << interval;
        EXPECT_LT(g_now - start, 10000u * interval + 100) << interval;
    }
}

TEST_F(PacingTest, AFiftyHertzDisplayPacesEveryFiftiethAndKeepsTheInterval) {
    SetFrameTickInterval(2);
    SetFramePacingRate(50);
    FramePace();
    uint64_t start = g_now;
    FramePace();
    EXPECT_GE(g_now - start, 24000u) << "two fiftieths of 600,000";
    EXPECT_LT(g_now - start, 24100u);
    SetFramePacingRate(60);
    FramePace();
    start = g_now;
    FramePace();
    EXPECT_GE(g_now - start, 20000u);
    EXPECT_LT(g_now - start, 20100u);
    SetFrameTickInterval(1);
}

// Frames whose work takes the given counts each, on a 10,000-count frame: when each pace returns, as
// frames since the first deadline (the remainder under one frame is the spin's few reads).
std::vector<uint64_t> PacedEnds(std::initializer_list<uint64_t> work) {
    SetFrameTickInterval(1);
    FramePace();
    const uint64_t origin = g_now;
    std::vector<uint64_t> ends;
    for (uint64_t counts : work) {
        g_now += counts;
        FramePace();
        ends.push_back((g_now - origin) / 10000);
    }
    return ends;
}

TEST_F(PacingTest, ALongFrameIsMadeUpByTheFollowingFrames) {
    struct Case {
        const char* name;
        std::initializer_list<uint64_t> work;
        std::vector<uint64_t> ends;
    };
    const Case cases[] = {
        // Two and a half frames of work: it and the next frame return at once, the third is on time again.
        {"long frame", {25000, 100, 100, 100, 100}, {2, 2, 3, 4, 5}},
        // Three and a half frames late is still made up.
        {"frames late", {45000, 100, 100, 100, 100, 100}, {4, 4, 4, 4, 5, 6}},
        {"short frames", {100, 9000, 100}, {1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PacedEnds(c.work), c.ends) << c.name;
}

TEST_F(PacingTest, ALongStallRebasesTheScheduleToNow) {
    SetFrameTickInterval(1);
    FramePace();
    g_now += 200000; // twenty frames stalled
    g_reads = 0;
    FramePace();
    EXPECT_LE(g_reads, 2) << "returns at once";
    // The following frames are paced a whole frame each from the stall's end, not raced through.
    for (int frame = 0; frame < 3; ++frame) {
        const uint64_t start = g_now;
        FramePace();
        EXPECT_GE(g_now - start, 9990u) << frame;
        EXPECT_LT(g_now - start, 10100u) << frame;
    }
}

TEST_F(PacingTest, ADeadlineAheadOfAReplacedCounterRebases) {
    SetFrameTickInterval(1);
    FramePace();
    g_now = 0; // a new source reads far before the last deadline
    g_reads = 0;
    FramePace();
    EXPECT_LE(g_reads, 2) << "no wait for a deadline set on another time line";
}

TEST_F(PacingTest, TimerCountsMicroseconds) {
    TimerInit();
    g_now = 600000 * 5; // five seconds
    g_step = 0;
    EXPECT_EQ(TimerGetCount(), 5000000u);
    EXPECT_EQ(TimerDiff(0xFFFFFFF0u, 0x10u), 0x20u);
    EXPECT_EQ(TimerCountToMicroseconds(1234u), 1234u);
}

TEST_F(PacingTest, TimerProductDoesNotOverflowOnALongUptime) {
    // A nanosecond counter after 30 days: counter x 1,000,000 exceeds 64 bits.
    host::SetCounterSource(host::CounterSource{ScriptedNow, 1000000000, nullptr});
    TimerInit();
    g_step = 0;
    g_now = 30ull * 24 * 3600 * 1000000000ull;
    EXPECT_EQ(TimerGetCount(), 30ull * 24 * 3600 * 1000000ull);
}

TEST_F(PacingTest, PerfClockMeasuresFromConstruction) {
    g_step = 0;
    PerfClock clock;
    EXPECT_DOUBLE_EQ(clock.GetElapsedMs(), 0.0);
    g_now += 600000 + 300; // one second and half a millisecond
    EXPECT_NEAR(clock.GetElapsedMs(), 1000.5, 1e-9);
}

} // namespace
