// The high-resolution counter, the pacing clock, the microsecond timer and `PerfClock`.
//
// All readings go through one counter source: the monotonic clock at run time, or a source a test
// installs. Game logic never reads any of this; only frame pacing, the frames-due count of the main
// loop and timing users outside the simulation (music, movies, indicators) do.
#pragma once
#include <cstdint>

namespace host {

// A counter source: `now` returns counts, `frequency` counts per second. `sleep` (may be null)
// sleeps about that many counts; the pacing uses it to wait coarsely before its final spin.
struct CounterSource {
    uint64_t (*now)();
    uint64_t frequency;
    void (*sleep)(uint64_t counts);
};

// Installs a counter source (tests). A null `now` puts the monotonic clock back.
void SetCounterSource(const CounterSource& source);

// Current counter reading (monotonic, starts near 0 at the first reading of the process).
uint64_t CounterNow();

// Counts per second of the current source.
uint64_t CounterFrequency();

} // namespace host

// Pacing clock: reads the frequency and the current count (a window-creation callback).
void ClockInit();

// Frame ticks := n x frequency / refresh rate (product first; the rate is 60 until set below). Called
// through `SetFrameInterval` and the display-mode set-up.
void SetFrameTickInterval(int32_t n);

// The display's refresh rate the frame ticks count in (50 or 60; anything else counts as 60); the last
// interval set is kept, so the frame ticks follow at once. The display-frequency setting calls it.
void SetFramePacingRate(int32_t refreshesPerSecond);

// The paced frame's length in microseconds: interval x 1,000,000 / refresh rate.
uint32_t FrameIntervalMicroseconds();

// Paces by absolute deadlines: waits until the counter reaches deadline := last deadline + frame ticks,
// and that deadline becomes the last. A frame that ends late returns at once and the next deadline still
// counts from its own, so the following frames make the time up. When the loop is more than four frames
// behind (or the deadline lies more than a frame ahead), the schedule re-bases: the last deadline := now,
// returning at once. Returns 0. An unpaced scripted run (`host::AutomationUnpaced`) returns at once every
// frame.
int32_t FramePace();

// The paced time of the FramePace calls so far, in microseconds: each adds its frame's length
// (FrameIntervalMicroseconds), as on a display that always keeps up, however long the frame took.
uint64_t PacedMicroseconds();

// The microsecond timer: clears the stopwatch and reads the frequency.
void TimerInit();

// Counter x 1,000,000 / frequency: microseconds on the counter's time line.
uint64_t TimerGetCount();

// end - start as a 32-bit difference (a wrap of the counter is harmless).
uint32_t TimerDiff(uint32_t start, uint32_t end);

// The timer already counts microseconds: returns `difference` unchanged.
uint32_t TimerCountToMicroseconds(uint32_t difference);

// The stopwatch of the game run (written at start and end of the run, read by nobody).
void StopwatchStart();
void StopwatchStop();

// A clock measuring from its construction. The frequency and the start reading are kept in one record.
class PerfClock {
  public:
    PerfClock();
    ~PerfClock();
    PerfClock(const PerfClock&) = delete;
    PerfClock& operator=(const PerfClock&) = delete;

    // Milliseconds since construction, with a fraction: (now - start) / frequency x 1000, the
    // difference formed in integers first.
    double GetElapsedMs() const;

  private:
    struct Record {
        int64_t frequency;
        int64_t start;
    };
    Record* record_;
};
