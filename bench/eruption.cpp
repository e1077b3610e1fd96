// Level 5's erupting crater in full burst: the lava column standing at its top with its debris, embers and
// blobs, the lava lake following the magma record, and eight lava blobs always in flight (topped up
// between frames), run by the task, collision and sprite passes of a logic step, reported as the fraction
// of the 16.7 ms frame one step takes.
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
#include "stages/kaldreth.h"
#include "stages/kaldretheruption.h"
#include "stages/kaldrethlava.h"
#include "stages/levelstate.h"
#include "task.h"

namespace {

constexpr int kBlobs = 8;
constexpr int kWarmUp = 120; // frames until the column stands at its top
constexpr VECTOR kCrater{-800.0f, 1090.0f, -200.0f};

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

int CountBlobs() {
    int n = 0;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        n += t->exec == LavaBlobExec ? 1 : 0;
    return n;
}

void TopUpBlobs() {
    for (int n = CountBlobs(); n < kBlobs; ++n) {
        const VECTOR at{kCrater.x, kCrater.y + 10.0f, kCrater.z};
        const VECTOR v{2.0f * StageRandomUnit() - 1.0f, 4.0f + 2.0f * StageRandomUnit(),
                       2.0f * StageRandomUnit() - 1.0f};
        CreateLavaBlob(&v, &at, 0.2f + 0.5f * StageRandomUnit());
    }
}

void Step() {
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
}

void BM_EruptionInFullBurst(benchmark::State& state) {
    StartBenchLevel(kKaldrethLevel, 1);
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kCrater.x + 200.0f, kCrater.y + 80.0f, kCrater.z + 200.0f};
    CameraTaskWork = &g_camera;
    // Player 0 beside the crater, where it wakes; the master's record for the lake.
    Task* player = PlaceBenchPlayer({kCrater.x + 60.0f, kCrater.y, kCrater.z});
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    Task* master = CreateTask(kTaskFlagTaskWork, 0, nullptr);
    KaldrethMagmaWork = master->work;
    CreateTask(kTaskFlagTaskWork, 3, LavaLakeExec);
    Task* erupt = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork, 3, EruptExec);
    erupt->work->position = kCrater;
    for (int i = 0; i < kWarmUp; ++i)
        Step();
    FrameTimer timer(state);
    for (auto _ : state) {
        TopUpBlobs();
        timer.Time(Step);
    }
    state.counters["column"] = erupt->motionWork->words[EruptColumn].f;
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    KaldrethMagmaWork = nullptr;
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_EruptionInFullBurst)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
