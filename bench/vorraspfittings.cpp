// Level 6's busiest fittings: the container chamber with all its side hatches spilling cargo under a
// gravity tipped along -x, and the eight dropping blocks with their thrusters going down at once;
// reported as the fraction of the 16.7 ms frame one task pass and collision pass take.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/gravity.h"
#include "content/vorrasp.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "player/playertables.h"
#include "stages/vorrasp.h"
#include "stages/vorraspblocks.h"
#include "stages/vorraspchamber.h"
#include "task.h"

namespace {

constexpr int kWarmUp = 120; // frames until the hatches stand open and their cargo slides
constexpr float kBlockSpacing = 120.0f;

TaskWork g_camera = {};

int CountCargo(const Task* chamber) {
    int n = 0;
    for (const Task* h = chamber->child; h != nullptr; h = h->next)
        for (const Task* c = h->child; c != nullptr; c = c->next)
            n += c->exec == CargoExec ? 1 : 0;
    return n;
}

int CountThrusters() {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        for (const Task* c = t->child; c != nullptr; c = c->next)
            n += c->exec == ThrusterExec ? 1 : 0;
    return n;
}

template <int32_t V> Task* MakeBlock(VECTOR at) {
    Task* block = CreateTask(kTaskFlagTaskWork, 3, DroppingBlockLoader<V>);
    block->work->position = at;
    block->work->scale = {0.0f, -1.0f, 0.0f}; // parameter 2 below 0: it drops
    return block;
}

void BM_VorraspFittings(benchmark::State& state) {
    StartBenchLevel(kVorraspLevel, 2);
    const VECTOR& c = kVorraspChamberAct2;
    g_camera.position = {c.x + 300.0f, c.y - 50.0f, c.z};
    CameraTaskWork = &g_camera;
    PlaceBenchPlayer({c.x + 300.0f, c.y - 100.0f, c.z});
    Task* chamber = CreateTask(kTaskFlagTaskWork, 3, ChamberExec);
    chamber->work->position = c;
    // The blocks in a row beside player 0, within their 300 of it.
    const VECTOR b{c.x + 100.0f, c.y - 100.0f, c.z - 250.0f};
    MakeBlock<0>({b.x + 0.0f * kBlockSpacing, b.y, b.z});
    MakeBlock<1>({b.x + 1.0f * kBlockSpacing, b.y, b.z});
    MakeBlock<2>({b.x + 2.0f * kBlockSpacing, b.y, b.z});
    MakeBlock<3>({b.x + 3.0f * kBlockSpacing, b.y, b.z});
    MakeBlock<4>({b.x + 0.0f * kBlockSpacing, b.y, b.z + 500.0f});
    MakeBlock<5>({b.x + 1.0f * kBlockSpacing, b.y, b.z + 500.0f});
    MakeBlock<6>({b.x + 2.0f * kBlockSpacing, b.y, b.z + 500.0f});
    MakeBlock<7>({b.x + 3.0f * kBlockSpacing, b.y, b.z + 500.0f});
    GravityVector = {-0.6f, -0.8f, 0.0f};
    GravityAngleX = 0;
    GravityAngleZ = 0x1000;
    for (int i = 0; i < kWarmUp; ++i) {
        ResetLateDrawArena();
        TaskExecAll();
        RunCollisionPass();
    }
    FrameTimer timer(state);
    int cargo = 0;
    for (auto _ : state) {
        ResetLateDrawArena();
        timer.Time([&] {
            TaskExecAll();
            RunCollisionPass();
        });
        cargo = CountCargo(chamber) > cargo ? CountCargo(chamber) : cargo;
    }
    state.counters["cargo_most"] = cargo;
    state.counters["thrusters"] = CountThrusters();
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
    ResetGravity();
}
BENCHMARK(BM_VorraspFittings)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
