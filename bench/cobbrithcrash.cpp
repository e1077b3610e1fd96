// Level 12's bursting screen: the frames from its burst on, with its sixteen large and small pieces
// flying, bouncing and puffing and the ring of sixteen smoke puffs spreading (the screen bursts again
// every 120 frames). The task, collision and sprite passes and the deferred-draw flush of one frame,
// reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playertables.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithboxes.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kBurstEvery = 120;
constexpr VECTOR kRoom{560.0f, 151.0f, -2700.0f};

using Clock = std::chrono::steady_clock;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Frame() {
    ResetDrawStateForFrame();
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
    FlushLateDraw();
}

// A fresh screen with switch 5 already on: it bursts on its second frame.
Task* NewScreen() {
    Task* screen = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, CrashTvExec);
    screen->work->position = {540.0f, 153.0f, -2790.0f}; // placed where it stands
    SetSwitchState(kScreenSwitch, 1);
    return screen;
}

void BM_CobbrithCrashTvBurst(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kCobbrithLevel;
    GetGameState().act = 1;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kRoom.x + 150.0f, kRoom.y + 60.0f, kRoom.z};
    CameraTaskWork = &g_camera;
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = kRoom;
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    PlayerMotionWorks[0] = player->motionWork;
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    Task* screen = NewScreen();
    double seconds = 0.0, pieces = 0.0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kBurstEvery == kBurstEvery - 1) {
            FreeTask(screen);
            screen = NewScreen();
        }
        const Clock::time_point start = Clock::now();
        Frame();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        seconds += s;
        state.SetIterationTime(s);
        for (const Task* c = screen->child; c != nullptr; c = c->next)
            pieces += 1.0;
    }
    state.counters["pieces"] = pieces / static_cast<double>(state.iterations());
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_CobbrithCrashTvBurst)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
