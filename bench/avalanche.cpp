// Level 8's avalanche on the move: the wave and front spray, its six mist sprites, twenty spray sprites
// and twelve ice chunks, the end launcher and the cut-in snowball with its mist, with the snowfall's 300
// flakes about player 0 (made first, far down the slope, then kept about player 0), run by the task and
// collision passes of a logic step, reported as the fraction of the 16.7 ms frame one step takes. Player
// 0 stays 250 from the avalanche (inside its slow-down range, outside its push), so the chase goes on at
// its lowest speed; the avalanche is put back up its path before player 0 passes the height at which the
// snowball would free itself.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/yorrel.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/player.h"
#include "player/playertables.h"
#include "stages/yorrel.h"
#include "stages/yorreldescent.h"
#include "stages/yorrelweather.h"
#include "task.h"

namespace {

constexpr float kPlayerBelow = 250.0f;
constexpr float kRestartAbove = -1200.0f;

TaskWork g_camera = {};

void Step() {
    TaskExecAll();
    RunCollisionPass();
}

void BM_AvalancheOnTheMove(benchmark::State& state) {
    StartBenchLevel(kYorrelLevel, 2);
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    PlayerMotionWorks[0] = player->motionWork;
    CameraTaskWork = &g_camera;
    // The snowfall fills up below -6650 (before the avalanche, which ends below -5000).
    Task* snow = CreateTask(kTaskFlagTaskWork, 3, SnowfallLoad);
    player->work->position = {0.0f, -7000.0f, 0.0f};
    for (int i = 0; i <= kSnowflakes; ++i)
        Step();
    Task* avalanche = CreateTask(kTaskFlagTaskWork, 3, AvalancheSetup);
    Step(); // set up, waiting
    const VECTOR start = avalanche->work->position;
    YorrelSetChaseFlag();
    auto follow = [&] {
        const VECTOR& a = avalanche->work->position;
        player->work->position = {a.x, a.y - kPlayerBelow, a.z};
        g_camera.position = {a.x + 100.0f, a.y + 50.0f, a.z + 100.0f};
    };
    follow();
    Step(); // the chase starts
    FrameTimer timer(state);
    for (auto _ : state) {
        if (avalanche->work->position.y < kRestartAbove) avalanche->work->position = start;
        follow();
        timer.Time(Step);
    }
    state.counters["moving"] = avalanche->exec == AvalancheExec ? 1.0 : 0.0;
    state.counters["flakes"] = snow->exec == SnowfallExec && snow->child != nullptr ? 1.0 : 0.0;
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_AvalancheOnTheMove)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
