// A 36-segment hanging bridge with player 0 standing in its middle: the deck's frame (rider, springs,
// deck shape) and the land update that rebuilds its triangles, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/bridgeart.h"
#include "enemies/hangingbridge.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kMiddle = 50.0f;

void BM_BridgeWithARider(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ResetLandState();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitLandPolyCache();
    GetGameState() = GameStateWords{};
    Task* player = CreateTask(TaskFlagTaskWork | TaskFlagMotionWork, 1, nullptr);
    player->work->position = {kMiddle, 0.0f, 0.0f};
    player->work->flags |= TaskWorkOnGround;
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    Task* bridge = CreateTask(TaskFlagTaskWork, 3, nullptr);
    bridge->work->user1.p = const_cast<BridgeDesc*>(GetThimbrayBridgeDesc(0));
    InitSegmentedLandObject(bridge);
    int32_t n = 0;
    const BridgeSegment* rows = GetBridgeSegments(bridge, &n);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        UpdateSegmentedLandObject(bridge, BridgeNearRadiusB(bridge));
        UpdateLandLists();
        const auto stop = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(stop - start).count();
        seconds += s;
        state.SetIterationTime(s);
    }
    benchmark::DoNotOptimize(rows != nullptr ? rows[n / 2].height : 0.0f);
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    ReleaseSegmentedLandObject(bridge);
    ClearPlayerTables();
}
BENCHMARK(BM_BridgeWithARider)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
