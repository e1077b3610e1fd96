// Level 2's whirlwind at detail 0 with the camera at its end point: the whirlwind's frame with its cloud
// ring, the debris it draws in every fourth frame and the bundles that fly to it and break into pieces,
// as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stageload.h"
#include "stages/thimbray.h"
#include "stages/thimbraywhirlwind.h"
#include "stages/thimbraywork.h"
#include "task.h"

namespace {

constexpr float kStartBehind = 800.0f; // the whirlwind starts this far from its end point
constexpr int kWarmUp = 300;           // frames until debris and bundles are on their way

TaskWork Camera = {};

void Reset() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kThimbrayLevel;
    ThimbrayWork = ThimbrayLevelWork{};
    ClipLevel = 0;
    Camera = TaskWork{};
    Camera.position = kWhirlwindEndPoint;
    CameraTaskWork = &Camera;
    // Player 0 in sight of the camera, far from the whirlwind's path and its pull.
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = {kWhirlwindEndPoint.x - 600.0f, kWhirlwindEndPoint.y,
                              kWhirlwindEndPoint.z + 600.0f};
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    PlayerMotionWorks[0] = player->motionWork;
}

void BM_WhirlwindWithDebris(benchmark::State& state) {
    Reset();
    Task* whirlwind = CreateTask(kTaskFlagTaskWork, 3, WhirlwindExec);
    whirlwind->work->position = {kWhirlwindEndPoint.x - kStartBehind, kWhirlwindEndPoint.y,
                                 kWhirlwindEndPoint.z};
    for (int i = 0; i < kWarmUp; ++i)
        TaskExecAll();
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time(TaskExecAll);
    }
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    benchmark::DoNotOptimize(ThimbrayWork.whirlwindPosition);
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_WhirlwindWithDebris)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
