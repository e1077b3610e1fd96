// One main-loop frame of play on the test level (logic step and draw) on the null device, through the
// stage harness's MainLoopPass, as a share of the 16.7 ms frame. The harness's frame clock never
// sleeps, so the time measured is the frame's own work.
#include <benchmark/benchmark.h>

#include <chrono>

#include "stageharness.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Player 0 runs right and jumps now and then, so the step does more than stand still.
constexpr const char* kPads = "120 0 127 0\n10 4 127 0\n120 0 -127 0\n10 4 -127 0\n";

void BM_TestLevelFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = 1, .character = 0, .pads = kPads});
    if (!stage.Ready()) {
        state.SkipWithError("the test level did not start");
        return;
    }
    stage.Step(10); // the level's load and start frames are not counted
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.Step(1);
        const auto stop = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(stop - start).count();
        seconds += s;
        state.SetIterationTime(s);
    }
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_TestLevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
