// Level 5's cave creatures near the camera: twenty bats hanging round player 0, close enough to wake,
// chase and fly home again, and ten spiders (five on threads, five crawling), run by the task, collision
// and sprite passes of a logic step, reported as the fraction of the 16.7 ms frame one step takes. There
// is no land: the spiders' rays find nothing, so the hanging ones keep their placed tops and the
// crawling ones turn back at every step, each ray still cast.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/kaldreth.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "stages/kaldrethbats.h"
#include "stages/kaldrethobjects.h"
#include "stages/kaldrethspiders.h"
#include "task.h"

namespace {

constexpr int kBats = 20;
constexpr int kSpiders = 10;
constexpr VECTOR kCave{0.0f, 100.0f, 0.0f};

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Step() {
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
}

void BM_TwentyBatsAndTenSpidersNearTheCamera(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kKaldrethLevel;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    ResetCurrentBatRecord();
    g_camera.position = {kCave.x + 80.0f, kCave.y + 30.0f, kCave.z + 80.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kCave);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    for (int i = 0; i < kBats; ++i) {
        Task* bat = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, BatExec);
        bat->work->position = {kCave.x - 40.0f + 4.0f * float(i), kCave.y + 30.0f,
                               kCave.z + float(i % 5) * 6.0f};
    }
    for (int i = 0; i < kSpiders; ++i) {
        Task* spider = CreateTask(kTaskFlagTaskWork, 3, i % 2 == 0 ? SpiderAExec : SpiderBExec);
        spider->work->position = {kCave.x - 30.0f + 6.0f * float(i), kCave.y + 20.0f, kCave.z - 20.0f};
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time(Step);
    }
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    CurrentBatRecord = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_TwentyBatsAndTenSpidersNearTheCamera)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

} // namespace
