// The walking-machine battle's stomp frame: the machine with its twenty body points and spheres, all four
// leg copies blending toward a pose, a stomp's shockwave with its waves and rings, and twenty fireballs
// in flight, run by the task, collision and sprite passes and the deferred-draw flush of one frame,
// reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "bosses/bossstate.h"
#include "bosses/bremmock.h"
#include "bosses/bremmockattacks.h"
#include "bosses/bremmockboss.h"
#include "bosses/bremmocklegs.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/bremmockart.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int kFireballs = 20;
constexpr int kShockFrames = 31;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void BM_BremmockStompFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    ResetBossState();
    GetGameState() = GameStateWords{};
    GetGameState().level = kBremmockLevel;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kBremmockPlayerStart.x, kBremmockPlayerStart.y + 40.0f,
                         kBremmockPlayerStart.z - 60.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kBremmockPlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    Task* boss = BremmockBossCreate();
    TaskExecAll(); // the boss's set-up
    BremmockWork* r = GetBremmockWork(boss);
    if (r == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    // Standing still in the mode that does nothing: the frame is the legs, the wave and the fireballs.
    boss->work->mode = kBremmockModeIdle;
    BossState.requestedMode = kBremmockModeIdle;
    FrameTimer timer(state);
    int64_t frame = 0;
    for (auto _ : state) {
        if (BremmockLegs.framesLeft <= 0) BremmockLegsWalkPose();
        if (frame++ % kShockFrames == 0) BremmockShockCreate(0);
        for (int n = CountTasksWithExec(BremmockFireballExec); n < kFireballs; ++n)
            BremmockFireballCreate({-440.0f, 40.0f, 1300.0f}, 0x8000 + n * 500, 0, 4.0f);
        timer.Time([&] {
            ResetDrawStateForFrame();
            TaskExecAll();
            RunCollisionPass();
            RunSpriteTasks();
            FlushLateDraw();
        });
    }
    state.counters["fireballs"] = static_cast<double>(CountTasksWithExec(BremmockFireballExec));
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_BremmockStompFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
