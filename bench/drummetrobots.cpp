// Level 10's capsule robots at their most: 100 robots walking in the hall and 16 robot walls, the manager
// ranking them all by distance and holding them at the walls; reported as the fraction of the 16.7 ms
// frame one task pass with its collision pass takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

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

constexpr int kWarmUp = 60;
constexpr int kRobots = 100, kWalls = 16;

TaskWork g_camera = {};

void BM_DrummetRobotsRankedAndWalled(benchmark::State& state) {
    StartBenchLevel(kDrummetLevel, 2);
    const VECTOR c{kDrummetLiftAct2.x - 200.0f, kDrummetAct2Floor, kDrummetLiftAct2.z - 200.0f};
    g_camera.position = {c.x, c.y + 80.0f, c.z + 150.0f};
    CameraTaskWork = &g_camera;
    PlaceBenchPlayer({c.x, c.y + 300.0f, c.z}); // out of the robots' reach
    CreateTask(kTaskFlagTaskWork, 3, GachaManagerExec);
    Task* parent = CreateTask(kTaskFlagTaskWork, 3, RunChildTasks);
    for (int i = 0; i < kWalls; ++i) {
        Task* wall = CreateTask(kTaskFlagTaskWork, 3, GachaWallExec);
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
    TimeFrames(state, kWarmUp, step);
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_DrummetRobotsRankedAndWalled)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
