// The Q411 fight's frame with eight homing missiles in the air leaving their smoke trails: the robot,
// its pods and targets, the missiles and the sprite effects run by the task, collision and sprite passes
// and the deferred-draw flush of one frame, reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/cobbrith.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithq411.h"
#include "task.h"

namespace {

constexpr int kWarmFrames = 400; // until the pods keep up to eight missiles flying

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Frame() {
    ResetDrawStateForFrame();
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
    FlushLateDraw();
}

void BM_Q411FightFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kCobbrithLevel;
    GetGameState().act = 2;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    const VECTOR at{kCobbrithArena.x, kCobbrithArena.y, kCobbrithArena.z};
    g_camera.position = {at.x, at.y + 60.0f, at.z + 150.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(at);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    Task* robot = CreateTask(kTaskFlagTaskWork, 2, Q411Exec);
    robot->work->position = kCobbrithQ411;
    Q411Exec(robot);
    Q411Block* b = GetQ411Block(robot);
    if (b == nullptr) {
        state.SkipWithError("no robot");
        return;
    }
    // Straight into the fight.
    robot->exec = Q411Main;
    robot->work->mode = Q411Fight;
    b->requestedMode = Q411Fight;
    b->hitPoints = kQ411HitPoints;
    CobbrithState.liveMissiles = 0;
    for (int i = 0; i < kWarmFrames; ++i)
        Frame();
    FrameTimer timer(state);
    double missiles = 0.0;
    for (auto _ : state) {
        timer.Time(Frame);
        missiles += CobbrithState.liveMissiles;
    }
    state.counters["missiles"] = missiles / static_cast<double>(state.iterations());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_Q411FightFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
