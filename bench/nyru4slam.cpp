// The lake battle's busiest frame, at a tail slam: the 187-point lake surface rippling from all sixteen
// sources, five waves, twenty-one wake rings and the twenty-five fragments of a burst body, with the boss,
// the thirteen leaf platforms and their reeds, run by the task, collision and sprite passes and the
// deferred-draw flush of one frame, reported as the fraction of the 16.7 ms frame it takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "Advertise/bitmaptext.h"
#include "bosses/bossstate.h"
#include "bosses/nyru4.h"
#include "bosses/nyru4boss.h"
#include "bosses/nyru4lake.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/landtable.h"
#include "content/nyru4art.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kSetUpFrames = 3;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Frame() {
    ResetDrawStateForFrame();
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
    FlushLateDraw();
}

// Keeps the frame as busy as a slam's: every ripple source live, the wave and wake caps reached and a
// full burst of fragments.
void TopUp(const TaskWork* boss) {
    for (int32_t i = 0; i < kNyru4RippleSources; ++i)
        Nyru4AddRipple(VECTOR{float(i * 20 - 160), 20.0f, float(i * 10 - 80)});
    while (Nyru4Lake.waves < kNyru4MaxWaves)
        if (Nyru4SpawnWave(VECTOR{float(Nyru4Lake.waves) * 30.0f, 0.0f, 40.0f}, nullptr) == nullptr) break;
    while (Nyru4Lake.wakes < kNyru4MaxWakes)
        if (Nyru4SpawnWake(VECTOR{float(Nyru4Lake.wakes) * 5.0f, 0.0f, -40.0f}, 0) == nullptr) break;
    for (int32_t n = CountTasksWithExec(Nyru4FragmentExec); n < kNyru4Fragments; ++n)
        Nyru4SpawnFragment(boss);
}

void BM_Nyru4SlamFrame(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    ResetLateDrawArena();
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kNyru4Level;
    SetCurrentLandTable(BuildNyru4Land());
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kNyru4PlayerStart.x, 60.0f, kNyru4PlayerStart.z - 60.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(kNyru4PlayerStart);
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    CreateTask(kTaskFlagTaskWork, 0, Nyru4MasterExec);
    CreateTask(kTaskFlagTaskWork, 1, Nyru4BackgroundExec);
    for (int32_t i = 0; i < kSetUpFrames; ++i)
        Frame();
    Task* boss = GetNyru4Boss();
    if (GetNyru4Body(boss) == nullptr || Nyru4Lake.water == nullptr) {
        state.SkipWithError("no boss or lake");
        return;
    }
    FrameTimer timer(state);
    int32_t waves = 0, wakes = 0, fragments = 0;
    for (auto _ : state) {
        TopUp(boss->work);
        // What the timed frame starts with (wakes made together also end together).
        waves = Nyru4Lake.waves;
        wakes = Nyru4Lake.wakes;
        fragments = CountTasksWithExec(Nyru4FragmentExec);
        GetBossGauge().value = 1.0f;
        timer.Time(Frame);
    }
    state.counters["waves"] = static_cast<double>(waves);
    state.counters["wakes"] = static_cast<double>(wakes);
    state.counters["fragments"] = static_cast<double>(fragments);
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_Nyru4SlamFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
