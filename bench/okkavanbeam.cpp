// The serpent-machine battle's back-beam frame: the machine in its wave-beam hold with its thirteen tail
// segments curled, both discs at its sides, the sixteen floor tiles under player 1 and the wave beam's
// vents, run by the task, collision and sprite passes and the deferred-draw flush of one frame, reported
// as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "bosses/bossstate.h"
#include "bosses/okkavanarena.h"
#include "bosses/okkavanboss.h"
#include "bosses/okkavanparts.h"
#include "bosses/okkavanweapons.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/okkavanart.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void BM_OkkavanBeamFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    ResetBossState();
    GetGameState() = GameStateWords{};
    GetGameState().level = kOkkavanLevel;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kOkkavanPlayerStart.x + 60.0f, 40.0f, kOkkavanPlayerStart.z};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kOkkavanPlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    OkkavanResetGlobals();
    OkkavanCreateFloorTiles();
    OkkavanCreateBossTasks();
    TaskExecAll(); // the set-ups
    Task* boss = Okkavan.boss;
    OkkavanExtraWork* e = OkkavanExtra(boss);
    if (e == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    // Held in the wave beam's step: the rear out, the tail curled, the beam in play.
    boss->work->mode = kOkkavanModeBackBeam;
    boss->work->subMode = 14;
    boss->work->position = {-100.0f, 60.0f, kOkkavanPlayerStart.z};
    e->flags |= OkkavanRearOut | OkkavanBeamHeld | OkkavanTailCurled;
    OkkavanCreateWaveBeam(&boss->work->position, &boss->work->angle);
    FrameTimer timer(state);
    for (auto _ : state) {
        boss->work->user0.i = 100; // the beam's hold never ends
        timer.Time([&] {
            ResetDrawStateForFrame();
            TaskExecAll();
            RunCollisionPass();
            RunSpriteTasks();
            FlushLateDraw();
        });
    }
    state.counters["tail"] = static_cast<double>(CountTasksWithExec(OkkavanTailExec));
    state.counters["tiles"] = static_cast<double>(CountTasksWithExec(OkkavanFloorTile));
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_OkkavanBeamFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
