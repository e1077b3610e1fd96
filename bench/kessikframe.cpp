// The KESSIK battle's spin frame: the boss spinning at full rate at the deck's centre with both hands
// out on their cables (spring physics while they swing out, then the laid-out spiral), the 32-sphere
// cable collider, the lightning along both cables at full length, sparks and impacts, and the electric
// fence with its eight posts and their lightning, run by the task, collision and sprite passes and the
// deferred-draw flush of one frame, reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "bosses/bossload.h"
#include "bosses/kessikarms.h"
#include "bosses/kessikbattle.h"
#include "bosses/kessikboss.h"
#include "bosses/kessikfence.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/q407mk2deck.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "sysroutines.h"
#include "task.h"

namespace {

constexpr int32_t kSpinRate = 509;
constexpr int32_t kSpinTimer = 1000000;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void BM_KessikSpinFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kKessikLevel;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kQ407Mk2PlayerStart.x, kQ407Mk2PlayerStart.y + 60.0f,
                         kQ407Mk2PlayerStart.z + 120.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kQ407Mk2PlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    KessikBossLoad();
    if (!KessikLoadBundle()) {
        state.SkipWithError("no bundle");
        return;
    }
    CreateTask(kTaskFlagTaskWork, 0, KessikBackground);
    Task* boss = CreateKessikBoss();
    KessikWork* r = GetKessikWork(boss);
    if (r == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    // Straight into the spin with both hands swinging out and the fence dropping.
    r->flags = KessikGravity;
    r->gravity = -0.1f;
    boss->work->mode = KessikStateSpin;
    boss->work->subMode = 3;
    r->nextState = KessikStateSpin;
    KessikFenceStart();
    KessikSetArmState(KessikArmsSwingOut);
    FrameTimer timer(state);
    for (auto _ : state) {
        boss->work->subMode = 3;
        r->timer = kSpinTimer;
        r->spinRate = kSpinRate;
        timer.Time([&] {
            ResetDrawStateForFrame();
            TaskExecAll();
            RunCollisionPass();
            RunSpriteTasks();
            FlushLateDraw();
        });
    }
    state.counters["lightning"] = static_cast<double>(KessikCableSparkCount());
    timer.Report();
    TaskKillAll();
    RunPendingRelease(0);
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_KessikSpinFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
