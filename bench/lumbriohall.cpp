// Level 9's hall at its busiest: all 37 scenery rows live round player 0 (the flip-books advancing their
// pictures, the scrolls recomputing their texture points, the turntable swapping textures and turning its
// land, the moving land switched on) and the teleporter lifting player 0 with its rings and beam;
// reported as the fraction of the 16.7 ms frame one task pass takes.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include <cmath>

#include "benchworld.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "data/startup.h"
#include "lib3d/latedraw.h"
#include "stages/lumbrio.h"
#include "stages/lumbriohall.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioteleport.h"
#include "task.h"

namespace {

constexpr int kWarmUp = 30;
constexpr float kRingRadius = 150.0f;
constexpr int32_t kTurntable = HallCfo;

TaskWork g_camera = {};

void BM_LumbrioHall(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetBenchWorld();
    InitCollisionLists();
    GetGameState().level = kLumbrioLevel;
    GetGameState().act = 0;
    const VECTOR centre = kLumbrioTeleporter;
    g_camera.position = {centre.x + 100.0f, centre.y + 60.0f, centre.z + 100.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(centre);
    for (int32_t row = 0; row < HallRowCount; ++row) {
        const uint16_t flags = row == kTurntable ? kLumbrioKitWork | kTaskFlagWork3 : kLumbrioKitWork;
        Task* t = CreateTask(flags, 3, LumbrioHallRowLoad);
        const float a = 6.283185f * float(row) / float(HallRowCount);
        t->work->value = static_cast<uint32_t>(row);
        t->work->position = {centre.x + kRingRadius * std::sin(a), centre.y,
                             centre.z + kRingRadius * std::cos(a)};
        t->work->scale = {1.0f, 2.0f, 2.0f}; // turn, pitch and scroll step
    }
    Task* pad = CreateTask(kTaskFlagTaskWork, 3, LoadLumbrioTeleporter);
    pad->work->position = centre;
    auto frame = [&] {
        ResetLateDrawArena();
        if (pad->work->collision != nullptr) pad->work->collision->flags |= CollisionHitNow;
        if (pad->work->userWord > 90) pad->work->userWord = 0; // keep the rings turning, short of the warp
        TaskExecAll();
        player->work->position = centre;
    };
    for (int i = 0; i < kWarmUp; ++i)
        frame();
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time(frame);
    }
    state.counters["teleporting"] = pad->work->mode == kTeleporterActive ? 1 : 0;
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_LumbrioHall)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
