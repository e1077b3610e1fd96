// The hover-craft battle's frame during a volley: the craft hovering with its jets, six curved missiles
// in flight leaving their smoke, the sky and the two sea layers of 90 rows queued and drawn, run by the
// task, collision and sprite passes and the deferred-draw flush of one frame, reported as the fraction
// of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "bosses/vaskor.h"
#include "bosses/vaskorflight.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/vaskorart.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int kVolleyEvery = 80; // a new volley once the last missile of the one before has left

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void BM_VaskorVolleyFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kVaskorLevel;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kVaskorPlayerStart.x, kVaskorPlayerStart.y + 40.0f, kVaskorPlayerStart.z + 120.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kVaskorPlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    Task* master = CreateTask(kTaskFlagTaskWork, 0, VaskorMaster);
    CreateTask(kTaskFlagTaskWork, 0, VaskorBgExec);
    VaskorMaster(master);
    Task* boss = GetVaskorBoss();
    VaskorWork* r = GetVaskorWork(boss);
    if (r == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    boss->work->mode = kVaskorModeFight;
    FrameTimer timer(state);
    int64_t frame = 0;
    for (auto _ : state) {
        if (frame++ % kVolleyEvery == 0) {
            // Hovering at its station, a volley at once.
            r->setCount = 0;
            r->volleysFired = 0;
            r->flightState = VaskorVolley;
        }
        timer.Time([&] {
            ResetDrawStateForFrame();
            TaskExecAll();
            RunCollisionPass();
            RunSpriteTasks();
            FlushLateDraw();
        });
    }
    state.counters["missiles"] = static_cast<double>(CountTasksWithExec(VaskorMissileExec));
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_VaskorVolleyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
