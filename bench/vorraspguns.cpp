// Level 6's guns at their busiest: three deck cannons firing their salvos at once, with the shells in
// flight (landing markers and trails), the large blasts and their spark showers; reported as the
// fraction of the 16.7 ms frame one task pass and collision pass take.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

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

constexpr int kWarmUp = 600; // frames until all three fire and their blasts and showers overlap
constexpr int kCannons = 3;

TaskWork g_camera = {};

void BM_VorraspGuns(benchmark::State& state) {
    StartBenchLevel(kVorraspLevel, 1);
    const VECTOR& s = kVorraspStartAct1;
    g_camera.position = {s.x, s.y + 200.0f, s.z + 300.0f};
    CameraTaskWork = &g_camera;
    PlaceBenchPlayer(s);
    for (int i = 0; i < kCannons; ++i) {
        Task* gun = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, LoadCannonH);
        gun->work->position = {s.x - 150.0f + 150.0f * float(i), s.y, s.z - 200.0f};
    }
    for (int i = 0; i < kWarmUp; ++i) {
        ResetLateDrawArena();
        TaskExecAll();
        RunCollisionPass();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        ResetLateDrawArena();
        timer.Time([&] {
            TaskExecAll();
            RunCollisionPass();
        });
    }
    state.counters["shells"] = CountTasksWithExec(ShellExec);
    state.counters["blasts"] = CountTasksWithExec(ShellBlastExec);
    state.counters["spark_lines"] = CountSparkLines();
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_VorraspGuns)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
