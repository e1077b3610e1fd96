// Torvo's effects at their busiest: a spin trail started every frame (it lives 20 frames) and 31 sparks
// with their ribbons started every 32 frames, run by the task passes of a logic step, reported as the
// fraction of the 16.7 ms frame one step takes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "data/startup.h"
#include "gameheap.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/torvoeffects.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kSparks = 31;
constexpr int kSparkBurstFrames = 32;
// The effects' task levels: sparks, ribbons, flashes, trails.
constexpr int kEffectLevels[] = {2, 3, 5, 6};

using Clock = std::chrono::steady_clock;

void BM_TorvoTrailAndSparks(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    CameraTaskWork = nullptr;
    Task* torvo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
    TorvoMain(torvo);
    TaskWork* work = torvo->work;
    int64_t frames = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        // He runs along x, so each trail stretches.
        work->position.x += 2.0f;
        StartTorvoSpinTrail(work);
        if (frames % kSparkBurstFrames == 0)
            for (int i = 0; i < kSparks; ++i)
                StartTorvoSparks(work, kSparks);
        for (int level : kEffectLevels)
            TaskExecList(level);
        RunCollisionPass();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (frames > 0)
        state.counters["share_of_16.7ms_frame"] = seconds / static_cast<double>(frames) / kFrameSeconds;
    TaskKillAll();
}
BENCHMARK(BM_TorvoTrailAndSparks);

} // namespace
