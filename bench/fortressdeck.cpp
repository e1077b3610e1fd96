// The fortress outside's act 0 deck while the fortress flies: the field's master task with its act
// tasks (the effect on the fortress and two fields of 100 cloud particles), the backdrop, a
// thunderstorm, the hint talkers and the monorail with its station, all run every frame, as a share of
// the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "fields/fortress/fkbackdrop.h"
#include "fields/fortress/fkfield.h"
#include "fields/fortress/fkmonorail.h"
#include "fields/fortress/fktalkers.h"
#include "gamestate.h"
#include "host/random.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kTorvoMonorail = 143;

TaskWork Camera = {};

void Reset() {
    ResetBenchWorld();
    InitCollisionLists();
    host::srand(1);
    GetGameState().level = kFKLevel;
    GetGameState().act = 0;
    GetStoryProgress() = StoryProgress{};
    SetEventFlag(kTorvoMonorail);
    Camera = TaskWork{};
    Camera.position = {0.0f, 780.0f, -300.0f};
    CameraTaskWork = &Camera;
    PlaceBenchPlayer({0.0f, 745.0f, -400.0f});
}

Task* Place(TaskFunc loader, uint16_t flags, VECTOR at) {
    Task* t = CreateTask(flags, 3, loader);
    t->work->position = at;
    return t;
}

void BM_FlyingDeck(benchmark::State& state) {
    Reset();
    CreateTask(kTaskFlagTaskWork, 0, FKFieldMasterExec);
    CreateTask(kTaskFlagTaskWork, 1, FKFieldBackgroundExec);
    Place(FKLightningExec, kTaskFlagTaskWork, {0.0f, 700.0f, 0.0f});
    Place(FKMonorailExec, kTaskFlagTaskWork, {-300.0f, 745.0f, 500.0f});
    Place(FKStationExec, kTaskFlagTaskWork | kTaskFlagWork3, {180.0f, 740.0f, 456.0f});
    for (int i = 0; i < 3; ++i) {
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
    state.counters["talkers"] = static_cast<double>(FKTalkerCount());
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_FlyingDeck)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
