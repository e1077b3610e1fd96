// The fortress inside's mole machine in play as character 5: the eight moles rising and sinking, the
// score board with its clock and score in sprite letters, and the 16 hammer volumes registered with the
// collision pass every frame, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "benchworld.h"
#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "fields/fortress/fifield.h"
#include "fields/fortress/fimogura.h"
#include "gamestate.h"
#include "host/random.h"
#include "player/playertables.h"
#include "task.h"

namespace {

constexpr int32_t kLirra = 5;

TaskWork Camera = {};

void Reset() {
    ResetBenchWorld();
    InitCollisionLists();
    host::srand(1);
    GetGameState().level = 32;
    GetGameState().act = 5;
    GetGameState().character = kLirra;
    GetStoryProgress() = StoryProgress{};
    Camera = TaskWork{};
    Camera.position = {0.0f, 60.0f, 80.0f};
    CameraTaskWork = &Camera;
    PlaceBenchPlayer({0.0f, 0.0f, -15.0f});
}

void BM_MoleGameInPlay(benchmark::State& state) {
    Reset();
    constexpr uint16_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
    Task* machine = CreateTask(kAllWork, 3, ObjectMogura);
    machine->work->position = {0.0f, 0.0f, -60.0f};
    TaskExecAll();
    MoguraGame* game = MoguraGameOf(machine);
    if (game == nullptr) {
        state.SkipWithError("the machine did not set up");
        return;
    }
    machine->work->mode = kMoguraPlay;
    game->time = 1000000; // the clock never runs out during the measurement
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
    int32_t up = 0;
    for (const MoguraMole& m : game->moles)
        up += m.height > -4.0f ? 1 : 0;
    state.counters["moles_up"] = static_cast<double>(up);
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_MoleGameInPlay)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
