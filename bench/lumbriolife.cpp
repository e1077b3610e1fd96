// The gaming hall's small life at its busiest: the updraft fan at full speed with a player in its column
// and the camera near (650 pieces moved and drawn), the shower running with its drops falling, and a
// swarm of 255 flies beside them, all of them moving (the camera within the swarm's reach); each
// iteration is one task pass of them all; reported as the fraction of the 16.7 ms frame one pass takes.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "data/startup.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "stages/lumbrio.h"
#include "stages/lumbriofan.h"
#include "stages/lumbrioshower.h"
#include "stages/lumbrioswarm.h"
#include "task.h"

namespace {

TaskWork g_camera = {};

Task* PlacedAt(const VECTOR& at, float p1, float p2, void (*load)(Task*)) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    t->work->position = at;
    t->work->scale = {p1, p2, 0.0f};
    load(t);
    return t;
}

void BM_LumbrioFanShowerAndFlies(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetBenchWorld();
    InitCollisionLists();
    GetGameState().level = kLumbrioLevel;
    GetGameState().act = 1;
    // The shower stands in the fan's column here so that one player keeps both busy.
    const VECTOR at = kLumbrioFan;
    g_camera.position = {at.x + 20.0f, at.y + 30.0f, at.z};
    CameraTaskWork = &g_camera;
    PlaceBenchPlayer(at);
    Task* fan = PlacedAt(at, kLumbrioFanRadius - 10.0f, kLumbrioFanHeight - 10.0f, LoadLumbrioFan);
    Task* shower = PlacedAt(at, 0.0f, 0.0f, LoadLumbrioShower);
    Task* flies = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    flies->work->position = {at.x + 20.0f, at.y + 20.0f, at.z - 20.0f};
    flies->work->scale = {20.0f, 10.0f, 20.0f};
    flies->work->angle.z = 255;
    LoadFlies(flies);
    // The view looks at the fan from 150 away, so the swarm (and everything near it) is in view.
    MATRIX view;
    hxUnitMatrix(&view);
    hxTranslate(&view, -at.x, -at.y - 10.0f, 150.0f - at.z);
    hxResetMatrixStack(&view);
    for (int i = 0; i < 200; ++i) { // up to speed, showering, drops in the air
        ResetLateDrawArena();
        TaskExecAll();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        fan->work->mode = kFanRunning;
        fan->work->userWord = 1000;
        shower->work->mode = kShowerAfter;
        timer.Time([&] {
            ResetLateDrawArena();
            TaskExecAll();
        });
    }
    int drops = 0;
    for (const WaterDrop* d = LumbrioWaterDrops; d != nullptr; d = d->next)
        ++drops;
    state.counters["pieces"] = LumbrioFanParticles != nullptr ? kFanPieces : 0;
    state.counters["drops"] = drops;
    state.counters["flies"] = GetFlies(flies) != nullptr ? FlyCount(flies) : 0;
    state.counters["flies_moved"] = flies->work->userWord;
    timer.Report();
    TaskKillAll();
    CameraRestore();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_LumbrioFanShowerAndFlies)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1500);

} // namespace
