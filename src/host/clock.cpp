#include "host/clock.h"

#include "host/automation.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace host {
namespace {

uint64_t MonotonicNanoseconds() {
    // Counted from the first reading, so products with the timer's 1,000,000 stay small.
    static const auto origin = std::chrono::steady_clock::now();
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - origin)
            .count());
}

void SleepNanoseconds(uint64_t counts) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(counts));
}

CounterSource g_source{MonotonicNanoseconds, 1000000000u, SleepNanoseconds};

} // namespace

void SetCounterSource(const CounterSource& source) {
    if (source.now == nullptr || source.frequency == 0) {
        g_source = CounterSource{MonotonicNanoseconds, 1000000000u, SleepNanoseconds};
    } else {
        g_source = source;
    }
}

uint64_t CounterNow() {
    return g_source.now();
}

uint64_t CounterFrequency() {
    return g_source.frequency;
}

namespace {
void SleepCounts(uint64_t counts) {
    if (g_source.sleep != nullptr) g_source.sleep(counts);
}
} // namespace

} // namespace host

namespace {

struct PacingClock {
    uint64_t frequency = 0;
    uint64_t last = 0; // the last frame's deadline
    uint64_t frameTicks = 0;
    int32_t interval = 1;
    int32_t rate = 60;
};
PacingClock g_pacing;
uint64_t g_pacedMicroseconds = 0;

struct Stopwatch {
    uint64_t start = 0;
    uint64_t stop = 0;
    bool running = false;
};
Stopwatch g_stopwatch;
uint64_t g_timerFrequency = 0;

// Products before divisions, in 128 bits so that no counter value can overflow them.
uint64_t MulDiv(uint64_t a, uint64_t b, uint64_t c) {
    return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b / c);
}

// How long before the deadline the coarse sleep stops and the spin takes over, and the longest single
// sleep: short sleeps keep an oversleeping scheduler from stretching the frame. A sleep here wakes within
// a few tens of microseconds, so half a millisecond of spin keeps the deadline without burning a sixth of
// every frame on a processor that a busy machine's other work could use.
uint64_t SpinMargin(uint64_t frequency) {
    return frequency / 2000;
} // 0.5 ms
uint64_t SleepSlice(uint64_t frequency) {
    return frequency / 1000;
} // 1 ms

// How many whole frames late the loop may run and still make the time up with short frames; later than
// that (a stall, a debugger, a load) the schedule restarts from now instead of racing through the backlog.
constexpr uint64_t kRebaseFrames = 4;

} // namespace

void ClockInit() {
    g_pacing.frequency = host::CounterFrequency();
    g_pacing.last = host::CounterNow();
}

void SetFrameTickInterval(int32_t n) {
    if (g_pacing.frequency == 0) g_pacing.frequency = host::CounterFrequency();
    g_pacing.interval = n;
    g_pacing.frameTicks = MulDiv(static_cast<uint64_t>(static_cast<int64_t>(n)), g_pacing.frequency,
                                 static_cast<uint64_t>(g_pacing.rate));
}

void SetFramePacingRate(int32_t refreshesPerSecond) {
    g_pacing.rate = refreshesPerSecond == 50 ? 50 : 60;
    SetFrameTickInterval(g_pacing.interval);
}

uint64_t PacedMicroseconds() {
    return g_pacedMicroseconds;
}

uint32_t FrameIntervalMicroseconds() {
    return static_cast<uint32_t>(MulDiv(static_cast<uint64_t>(static_cast<int64_t>(g_pacing.interval)),
                                        1000000u, static_cast<uint64_t>(g_pacing.rate)));
}

int32_t FramePace() {
    g_pacedMicroseconds += FrameIntervalMicroseconds();
    if (host::AutomationUnpaced()) {
        g_pacing.last = host::CounterNow();
        return 0;
    }
    if (g_pacing.frequency == 0) {
        g_pacing.frequency = host::CounterFrequency();
        g_pacing.frameTicks = g_pacing.frequency / static_cast<uint64_t>(g_pacing.rate);
    }
    const uint64_t ticks = g_pacing.frameTicks;
    const uint64_t deadline = g_pacing.last + ticks;
    const uint64_t now = host::CounterNow();
    // Too far behind to make the time up, or a deadline further ahead than one frame (the counter was
    // replaced): the schedule starts again from now.
    if (now > deadline + kRebaseFrames * ticks || deadline > now + ticks) {
        g_pacing.last = now;
        return 0;
    }
    const uint64_t margin = SpinMargin(g_pacing.frequency);
    for (uint64_t t = now; t < deadline; t = host::CounterNow()) {
        const uint64_t remaining = deadline - t;
        if (remaining > margin)
            host::SleepCounts(std::min(remaining - margin, SleepSlice(g_pacing.frequency)));
    }
    g_pacing.last = deadline;
    return 0;
}

void TimerInit() {
    g_stopwatch = Stopwatch{};
    g_timerFrequency = host::CounterFrequency();
}

uint64_t TimerGetCount() {
    if (g_timerFrequency == 0) g_timerFrequency = host::CounterFrequency();
    return MulDiv(host::CounterNow(), 1000000u, g_timerFrequency);
}

uint32_t TimerDiff(uint32_t start, uint32_t end) {
    return end - start;
}

uint32_t TimerCountToMicroseconds(uint32_t difference) {
    return difference;
}

void StopwatchStart() {
    g_stopwatch.start = host::CounterNow();
    g_stopwatch.running = true;
}

void StopwatchStop() {
    g_stopwatch.stop = host::CounterNow();
    g_stopwatch.running = false;
}

PerfClock::PerfClock() : record_(new Record{0, 0}) {
    record_->frequency = static_cast<int64_t>(host::CounterFrequency());
    record_->start = static_cast<int64_t>(host::CounterNow());
}

PerfClock::~PerfClock() {
    delete record_;
}

double PerfClock::GetElapsedMs() const {
    const int64_t now = static_cast<int64_t>(host::CounterNow());
    const int64_t difference = now - record_->start;
    return static_cast<double>(difference) / static_cast<double>(record_->frequency) * 1000.0;
}
