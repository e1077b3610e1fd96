// Level 6's guns at their busiest: three deck cannons firing their salvos at once, with the shells in
// flight (landing markers and trails), the large blasts and their spark showers; reported as the
// fraction of the 16.7 ms frame one task pass and collision pass take.
#include <benchmark/benchmark.h>

#include <chrono>

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/vorrasp.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "player/playertables.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcannon.h"
#include "stages/vorraspshells.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUp = 600; // frames until all three fire and their blasts and showers overlap
constexpr int kCannons = 3;

using Clock = std::chrono::steady_clock;

TaskWork g_camera = {};

void BM_VorraspGuns(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kVorraspLevel;
    GetGameState().act = 1;
    const VECTOR& s = kVorraspStartAct1;
    g_camera.position = {s.x, s.y + 200.0f, s.z + 300.0f};
    CameraTaskWork = &g_camera;
    Task* player = CreateTask(TaskFlagTaskWork | TaskFlagMotionWork, 1, nullptr);
    player->work->position = s;
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    PlayerMotionWorks[0] = player->motionWork;
    for (int i = 0; i < kCannons; ++i) {
        Task* gun = CreateTask(TaskFlagTaskWork | TaskFlagWork4, 3, LoadCannonH);
        gun->work->position = {s.x - 150.0f + 150.0f * float(i), s.y, s.z - 200.0f};
    }
    for (int i = 0; i < kWarmUp; ++i) {
        ResetLateDrawArena();
        TaskExecAll();
        RunCollisionPass();
    }
    double seconds = 0.0;
    for (auto _ : state) {
        ResetLateDrawArena();
        const Clock::time_point start = Clock::now();
        TaskExecAll();
        RunCollisionPass();
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += t;
        state.SetIterationTime(t);
    }
    state.counters["shells"] = CountTasksWithExec(ShellExec);
    state.counters["blasts"] = CountTasksWithExec(ShellBlastExec);
    state.counters["spark_lines"] = CountSparkLines();
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_VorraspGuns)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
