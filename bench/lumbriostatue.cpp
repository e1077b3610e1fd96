// The gaming hall's breakable statue while it bursts: 168 pieces flying, bouncing and settling, the dust
// of the release and the bounces, the burst sphere growing, and the pieces drawn; each iteration is one
// task pass of the break (the statue is struck again once a break is over); reported as the fraction of
// the 16.7 ms frame one pass takes.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "data/startup.h"
#include "lib3d/latedraw.h"
#include "stages/lumbrio.h"
#include "stages/lumbriostatue.h"
#include "task.h"

namespace {

TaskWork g_camera = {};

const CollisionShape kBody{0, ShapeSphere, 0x77, 0, 0, {0.0f, 5.0f, 0.0f}, 5.0f, 0.0f, 0.0f, 0.0f, {}};

// The strike as the collision pass leaves it: a contact, the damage bit and a grounded striker.
void Strike(Task* statue, Task* player) {
    CameraRestore();
    TaskWork* w = statue->work;
    w->mode = kStatueStanding;
    player->work->flags |= 1;
    w->collision->flags |= CollisionHitNow;
    w->collision->lastPartner = player->work->collision;
    w->flags |= CollisionWorkDamaged;
    BreakableStatueExec(statue);
}

void BM_LumbrioStatueBreak(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetBenchWorld();
    InitCollisionLists();
    GetGameState().level = kLumbrioLevel;
    GetGameState().act = 0;
    const VECTOR at{kLumbrioStatue.x, kLumbrioStatue.y + kStatueOriginHeight, kLumbrioStatue.z};
    g_camera.position = {at.x + 200.0f, at.y, at.z + 200.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer({at.x, kLumbrioStatue.y, at.z + 60.0f});
    CreateCollision(player, &kBody, 1, 0);
    Task* statue = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    statue->work->position = at;
    SetUpBreakableStatue(statue);
    int64_t breaks = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        if (statue->work->mode != kStatueBreaking) {
            Strike(statue, player);
            ++breaks;
        }
        timer.Time([&] {
            ResetLateDrawArena();
            TaskExecAll();
        });
    }
    state.counters["breaks"] = static_cast<double>(breaks);
    timer.Report();
    TaskKillAll();
    CameraRestore();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_LumbrioStatueBreak)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1520);

} // namespace
