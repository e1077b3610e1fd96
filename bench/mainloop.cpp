// One main-loop frame of play on the test level (logic step and draw) on the null device, through the
// stage harness's MainLoopPass, as a share of the 16.7 ms frame. The harness's frame clock never
// sleeps, so the time measured is the frame's own work.
#include <benchmark/benchmark.h>

#include <chrono>

#include "characters/players.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Player 0 runs right and jumps now and then, so the step does more than stand still.
constexpr const char* kPads = "120 0 127 0\n10 4 127 0\n120 0 -127 0\n10 4 -127 0\n";

void BM_TestLevelFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = kTestLevel, .character = 0, .pads = kPads});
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

// One frame of Kipo's player task (state machine, pipeline, animation, node matrices, display with the tail
// pair and its after-images, collision) while he runs, as a share of the 16.7 ms frame. Each iteration
// plays a main-loop frame untimed and then times one more call of the task's exec.
void BM_KipoPlayerFrame(benchmark::State& state) {
    stageharness::Stage stage({.level = kTestLevel, .act = 2, .character = 2, .pads = "100000 0 127 0\n"});
    if (!stage.Ready()) {
        state.SkipWithError("the test level did not start");
        return;
    }
    stage.Step(300); // into play, and running long enough to spin the tails up
    Task* kipo = PlayerTasks[0];
    if (kipo == nullptr || kipo->exec != KipoMain) {
        state.SkipWithError("Kipo is not player 0");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        stage.Step(1);
        const auto start = std::chrono::steady_clock::now();
        KipoMain(kipo);
        const auto stop = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(stop - start).count();
        seconds += s;
        state.SetIterationTime(s);
    }
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(BM_KipoPlayerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

BENCHMARK_MAIN();
