// The flying serpent's eleven segments and four urchins with their four satellites each (one of each kind
// and a second A, beyond their sight of the player so that every satellite keeps orbiting) running their
// logic and the collision pass on the test level's land, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include <vector>

#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "enemies/serpent.h"
#include "enemies/urchin.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int kWarmUpFrames = 120;

Task* Place(TaskFunc load, VECTOR at, VECTOR params) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, load);
    t->work->position = at;
    t->work->scale = params;
    return t;
}

void BM_SerpentAndFourUrchins(benchmark::State& state) {
    ResetBenchWorld();
    InitCollisionLists();
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = {0.0f, 0.0f, 100.0f};
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    Place(FlyingSerpentExec, {0.0f, 150.0f, 100.0f}, {0.0f, 0.0f, 100.0f});
    Place(UniALoad, {-500.0f, 12.0f, 100.0f}, {1000.0f, 0.0f, 0.0f});
    Place(UniALoad, {500.0f, 12.0f, 100.0f}, {1000.0f, 0.0f, 0.0f});
    Place(UniBLoad, {0.0f, 12.0f, -350.0f}, {1000.0f, 0.0f, 0.0f});
    Place(UniCLoad, {0.0f, 12.0f, 560.0f}, {1000.0f, 0.0f, 0.0f});
    for (int i = 0; i < kWarmUpFrames; ++i) {
        TaskExecAll();
        RunCollisionPass();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            TaskExecAll();
            RunCollisionPass();
        });
    }
    timer.Report();
    // The serpent's eleven segments and the urchins' sixteen satellites still run.
    int children = 0;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        for (Task* c = t->child; c != nullptr; c = c->next)
            ++children;
    state.counters["children"] = children;
    ClearPlayerTables();
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_SerpentAndFourUrchins)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
