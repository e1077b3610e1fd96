// The timing the frame benchmarks share. Each iteration times by hand only the part that stands for one
// frame's work (the benchmark is registered with UseManualTime), and the mean of those parts is reported
// as the share of the 16.7 ms frame, the counter "share_of_frame".
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

class FrameTimer {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit FrameTimer(benchmark::State& state) : state_(state) {}

    // Runs `work` as this iteration's timed part.
    template <typename Work> void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds_ += s;
        state_.SetIterationTime(s);
    }

    // The mean timed part over the iterations so far, as a share of the frame.
    double ShareOfFrame() const {
        return state_.iterations() == 0 ? 0.0
                                        : seconds_ / static_cast<double>(state_.iterations()) / kFrameSeconds;
    }

    // The timed parts' sum in seconds.
    double Seconds() const { return seconds_; }

    // Writes the counter "share_of_frame".
    void Report() { state_.counters["share_of_frame"] = ShareOfFrame(); }

  private:
    benchmark::State& state_;
    double seconds_ = 0.0;
};

// The plain case: `warmUp` untimed calls of `step`, then one timed call each iteration; reports
// "share_of_frame".
template <typename Step> void TimeFrames(benchmark::State& state, int warmUp, Step&& step) {
    for (int i = 0; i < warmUp; ++i)
        step();
    FrameTimer timer(state);
    for (auto _ : state)
        timer.Time(step);
    timer.Report();
}
