// Level 6's background task at its busiest: all 32 wind streaks live (each stepped and drawn three
// times a frame), 32 cloud puffs drifting with their bumps, and the ten cloud waves running, with the ship
// climbing and diving; reported as the fraction of the 16.7 ms frame one task pass takes.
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
#include "player/player.h"
#include "player/playertables.h"
#include "stages/vorrasp.h"
#include "stages/vorraspstreaks.h"
#include "task.h"

namespace {

constexpr int kWarmUp = 240; // frames until the puffs and waves are all out

TaskWork g_camera = {};

int CountPuffs(Task* background) {
    int n = 0;
    for (Task* t = background->child; t != nullptr; t = t->next)
        n += t->exec == CloudPuffExec ? 1 : 0;
    return n;
}

// Every streak alive again, spread over the deck, so that each pass steps all 32.
void KeepStreaksAlive() {
    WindStreak* s = GetWindStreaks();
    for (int32_t i = 0; i < kWindStreaks; ++i) {
        if (s[i].life > 0) continue;
        s[i].life = kStreakLife;
        for (int32_t p = 0; p < kStreakPoints; ++p)
            s[i].points[p] =
                StreakPoint{0, {-700.0f, 120.0f, 3800.0f + 12.0f * float(i)}, {3.0f, 0.0f, 0.0f}};
    }
}

void BM_VorraspBackground(benchmark::State& state) {
    StartBenchLevel(kVorraspLevel, 0);
    g_camera.position = {kVorraspStartAct0.x + 100.0f, kVorraspStartAct0.y + 60.0f,
                         kVorraspStartAct0.z + 100.0f};
    CameraTaskWork = &g_camera;
    PlaceBenchPlayer(kVorraspStartAct0);
    CreateTask(kTaskFlagTaskWork, 0, VorraspLevelTask);
    Task* background = CreateTask(kTaskFlagTaskWork, 1, VorraspBgTask);
    for (int i = 0; i < kWarmUp; ++i) {
        KeepStreaksAlive();
        ResetLateDrawArena();
        TaskExecAll();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        KeepStreaksAlive();
        ResetLateDrawArena(); // the frame's late draws (the cloud sheets' copies) are flushed between frames
        timer.Time(TaskExecAll);
    }
    int waves = 0;
    for (const CloudWave& w : VorraspState.waves)
        waves += w.life != 0 ? 1 : 0;
    state.counters["puffs"] = CountPuffs(background);
    state.counters["waves_live"] = waves;
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_VorraspBackground)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
