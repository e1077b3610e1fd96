// 300 placed rings on the test level's land (act 0), one logic step of them (their execs and the
// collision pass) as a share of the 16.7 ms frame. Every ring follows the ground, so each step a ninth
// of them query the floor under them; a player stands among them and the camera is near.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/rings.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int kRings = 300;
constexpr int kPerRow = 20;
constexpr float kSpacing = 15.0f;

void BM_ThreeHundredRingsOneStep(benchmark::State& state) {
    ResetBenchWorld();
    InitCollisionLists();
    ResetRingGroundPhase();
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    TaskWork camera{};
    camera.position = {0.0f, 20.0f, 100.0f};
    CameraTaskWork = &camera;
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    CollisionShape body{};
    body.form = ShapeBody;
    body.a = body.b = 4.0f;
    body.c = 0.65f;
    CreateCollision(player, &body, 1, 0);
    player->work->position = {0.0f, 0.0f, 100.0f};
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    for (int i = 0; i < kRings; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, ObjectRing);
        t->work->position = {kSpacing * float(i % kPerRow) - 150.0f, 8.0f, kSpacing * float(i / kPerRow)};
        t->work->scale = {kRingFollowsGround, 0.0f, 0.0f};
    }
    for (int i = 0; i < 3; ++i) {
        TaskExecAll();
        RunCollisionPass();
    }
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            TaskExecAll();
            RegisterCollision(player->work);
            RunCollisionPass();
        });
    }
    timer.Report();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_ThreeHundredRingsOneStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
