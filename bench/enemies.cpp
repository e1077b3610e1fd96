// 50 enemies on the test level's land (act 0), each running the shared land collision and the player
// search once a frame, as a share of the 16.7 ms frame. They stand on the floor in rows, a player among
// them.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include <vector>

#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int kEnemies = 50;
constexpr int kPerRow = 10;
constexpr float kSpacing = 30.0f;

void BM_FiftyEnemiesLandAndSearch(benchmark::State& state) {
    ResetBenchWorld();
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    player->work->position = {0.0f, 0.0f, 100.0f};
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    std::vector<Task*> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        t->work->position = {kSpacing * float(i % kPerRow) - 135.0f, 0.0f, kSpacing * float(i / kPerRow)};
        t->work->angle.y = i * 1311;
        InitEnemyWork(t);
        enemies.push_back(t);
    }
    int32_t found = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            for (Task* t : enemies) {
                EnemyWork* ew = GetEnemyWork(t);
                EnemyLandCollision(t->work, ew);
                found += EnemySearchPlayer(t->work, ew);
                EnemySaveLastPosition(t->work, ew);
            }
        });
    }
    benchmark::DoNotOptimize(found);
    timer.Report();
    ClearPlayerTables();
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_FiftyEnemiesLandAndSearch)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
