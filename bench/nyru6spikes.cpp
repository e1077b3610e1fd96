// The sixth water-creature battle's busiest frame: all forty water spikes of the field out, both cloud
// fields around the camera (detail 0), six freezing bombs walking the deck under the dropper, the
// creature walking, the sky dome and the cloud plane, run by the task, collision and sprite passes and the
// deferred-draw flush of one frame, reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "bosses/bossstate.h"
#include "bosses/nyru6.h"
#include "bosses/nyru6attacks.h"
#include "bosses/nyru6bombs.h"
#include "bosses/nyru6level.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "content/nyru6art.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "stageload.h"
#include "task.h"
#include <algorithm>

namespace {

constexpr int32_t kSetUpFrames = 3;
constexpr int32_t kVolleyFrames = 45 * 4 + 2;
constexpr int16_t kNoAttack = 1000;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Frame() {
    ResetDrawStateForFrame();
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
    FlushLateDraw();
}

void BM_Nyru6SpikeFieldFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kNyru6Level;
    ClipLevel = 0;
    SetCurrentLandTable(BuildNyru6DeckLand());
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kNyru6PlayerStart.x, kNyru6DeckHeight + 40.0f, kNyru6PlayerStart.z - 60.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kNyru6PlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    CreateTask(kTaskFlagTaskWork, 0, Nyru6MasterExec);
    CreateTask(kTaskFlagTaskWork, 1, Nyru6BgExec);
    for (int32_t i = 0; i < kSetUpFrames; ++i)
        Frame();
    Task* boss = GetNyru6Boss();
    Nyru6Body* r = GetNyru6Body(boss);
    if (r == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    // The fight under way: the creature walks while the dropper brings its six bombs.
    BossState.introFlag = 0;
    boss->work->mode = kNyru6ModeWalk;
    boss->work->subMode = 2;
    BossState.requestedMode = kNyru6ModeWalk;
    CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, Nyru6DropperLoad, boss);
    Frame();
    for (int32_t i = 0; i < kNyru6MaxBombs; ++i)
        Nyru6DropBomb();

    // Then the whole field is fired around it; no attack of its own comes meanwhile.
    Nyru6Battle.spikeField = CreateTask(kTaskFlagTaskWork, 2, Nyru6SpikeFieldExec);
    for (int32_t i = 0; i < kVolleyFrames; ++i) {
        r->attackTimer = kNoAttack;
        Frame();
    }
    int32_t bombs = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        r->attackTimer = kNoAttack;
        bombs = std::max<int32_t>(bombs, Nyru6Bombs.count);
        timer.Time(Frame);
    }
    int32_t spikes = 0;
    for (const Task* spike : Nyru6Battle.spikes)
        spikes += spike != nullptr ? 1 : 0;
    state.counters["spikes"] = static_cast<double>(spikes);
    state.counters["bombs"] = static_cast<double>(bombs);
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_Nyru6SpikeFieldFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
