// Level 12's act 0 at its busiest water: the tank's tasks with switch 0 on, the whirlpool flowing (sixteen
// puffs a frame) while the lower pool drains into the tank, and a swarm of 255 jellyfish in view of the
// camera (the swarm steers all 255 within its near reach); reported as the fraction of the 16.7 ms frame one
// task pass with its collision pass takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithjellyfish.h"
#include "task.h"

namespace {

constexpr int kWarmUp = 120;
constexpr int32_t kSwarm = 255;

TaskWork g_camera = {};
SetStatus g_status = {};
Task* g_swarm = nullptr;

// The act's tank tasks afresh with switch 0 on, and the swarm (kept whatever the distance).
void SetUpAct() {
    TaskKillAll();
    ClearDynamicLandList();
    ClearDynamicLandPool();
    ResetSwitchStates();
    CobbrithState = CobbrithStateBlock{};
    CobbrithTankSetup();
    g_swarm = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, JellyfishInit);
    g_swarm->work->position = {0.0f, 0.0f, -200.0f}; // ahead of the untouched view, which looks along -z
    g_swarm->work->scale = {120.0f, 15.0f, 120.0f};
    g_swarm->work->angle.z = kSwarm;
    g_status = SetStatus{};
    g_status.flags = kSetStatusNoRangeOut;
    g_status.task = g_swarm;
    g_swarm->setStatus = &g_status;
    TaskExecAll();
    SetSwitchState(0, 1);
}

void BM_CobbrithTankAct0(benchmark::State& state) {
    StartBenchLevel(kCobbrithLevel, 0);
    g_camera.position = {0.0f, 0.0f, 0.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer({750.0f, -60.0f, -650.0f});
    auto step = [&] {
        ResetLateDrawArena();
        TaskExecAll();
        RunCollisionPass();
    };
    auto setUp = [&] {
        SetUpAct();
        player = PlaceBenchPlayer({750.0f, -60.0f, -650.0f});
        // The whirlpool flows from about 80 frames after switch 0.
        for (int i = 0; i < kWarmUp; ++i)
            step();
    };
    setUp();
    FrameTimer timer(state);
    int64_t flowing = 0, visible = 0;
    for (auto _ : state) {
        if ((CobbrithState.lowerFlowFlags & 1u) == 0) setUp(); // the lower pool ran dry: again
        timer.Time(step);
        flowing += (CobbrithState.lowerFlowFlags & 1u) != 0 ? 1 : 0;
        visible += GetJellyfishVisible(g_swarm);
    }
    const double n = static_cast<double>(state.iterations());
    timer.Report();
    state.counters["whirlpool_frames"] = static_cast<double>(flowing) / n;
    state.counters["jellyfish_steered"] = static_cast<double>(visible) / n;
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_CobbrithTankAct0)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
