// Level 4 act 2's traffic with the camera among it: the controller (both path measures) and its nine
// cars on the loop (following, speed limits, lean, lights, moving ground, engine sounds), and two placed
// helicopters in sight (searchlights, bobbing, rotors), as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/rastovin.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/pathsample.h"
#include "player/playertables.h"
#include "stageload.h"
#include "stages/rastovinheli.h"
#include "stages/rastovintraffic.h"
#include "task.h"

namespace {

constexpr int kWarmUp = 400; // frames until every car has left its starting stop

TaskWork Camera = {};

void Reset() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kRastovinLevel;
    GetGameState().act = 2;
    ClipLevel = 0;
    Camera = TaskWork{};
    Camera.position = {kRastovinLoopCentre.x, kRastovinLoopCentre.y + 300.0f, kRastovinLoopCentre.z};
    CameraTaskWork = &Camera;
    // Player 0 inside the loop, off the road.
    PlaceBenchPlayer(kRastovinLoopCentre);
}

void BM_TrafficAndHelicopters(benchmark::State& state) {
    Reset();
    Task* controller = CreateTask(kTaskFlagTaskWork, 2, TrafficControllerInit);
    controller->work->user0.p = const_cast<PathRecord*>(GetRastovinTrafficLoop());
    controller->work->value = static_cast<uint32_t>(GetLevelAct());
    const TaskFunc helis[2] = {HeliAInit, HeliBInit};
    for (int i = 0; i < 2; ++i) {
        Task* heli = CreateTask(kTaskFlagTaskWork, 3, helis[i]);
        heli->work->position = {kRastovinLoopCentre.x + 150.0f * float(i), kRastovinLoopCentre.y + 180.0f,
                                kRastovinLoopCentre.z};
    }
    for (int i = 0; i < kWarmUp; ++i)
        TaskExecAll();
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time(TaskExecAll);
    }
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    benchmark::DoNotOptimize(GetTrafficMeasure().loopAlong);
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_TrafficAndHelicopters)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
