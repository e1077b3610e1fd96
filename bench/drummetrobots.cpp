// Level 10's capsule robots at their most: 100 robots walking in the hall and 16 robot walls, the manager
// ranking them all by distance and holding them at the walls; reported as the fraction of the 16.7 ms
// frame one task pass with its collision pass takes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "player/playertables.h"
#include "stages/drummet.h"
#include "stages/drummetgacha.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUp = 60;
constexpr int kRobots = 100, kWalls = 16;

using Clock = std::chrono::steady_clock;

TaskWork g_camera = {};

void BM_DrummetRobotsRankedAndWalled(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kDrummetLevel;
    GetGameState().act = 2;
    const VECTOR c{kDrummetLiftAct2.x - 200.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 200.0f};
    g_camera.position = {c.x, c.y + 80.0f, c.z + 150.0f};
    CameraTaskWork = &g_camera;
    Task* player = CreateTask(TaskFlagTaskWork | TaskFlagMotionWork, 1, nullptr);
    player->work->position = {c.x, c.y + 300.0f, c.z}; // out of the robots' reach
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    PlayerMotionWorks[0] = player->motionWork;
    CreateTask(TaskFlagTaskWork, 3, GachaManagerExec);
    Task* parent = CreateTask(TaskFlagTaskWork, 3, RunChildTasks);
    for (int i = 0; i < kWalls; ++i) {
        Task* wall = CreateTask(TaskFlagTaskWork, 3, GachaWallExec);
        wall->work->position = {c.x - 120.0f + 16.0f * float(i), c.y, c.z + 60.0f};
        wall->work->angle.y = i * 0x1000;
        wall->work->scale = {1.5f, 2.0f, 0.0f};
    }
    for (int i = 0; i < kRobots; ++i) {
        const GachaSpawnRecord r{
            kGachaDrop,
            {c.x - 150.0f + 30.0f * float(i % 10), c.y, c.z - 150.0f + 30.0f * float(i / 10)},
            {},
            i * 0x0A00,
            c.y};
        SpawnGachaRobot(parent, &r);
    }
    auto step = [&] {
        ResetLateDrawArena();
        TaskExecAll();
        RunCollisionPass();
    };
    for (int i = 0; i < kWarmUp; ++i)
        step();
    double seconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        step();
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += t;
        state.SetIterationTime(t);
    }
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_DrummetRobotsRankedAndWalled)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace

BENCHMARK_MAIN();
