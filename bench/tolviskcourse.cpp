// Level 1's heaviest course objects near the camera: a school of 64 fish with player 0 among them, and
// five pier sections with player 0 on the pier while the chaser smashes one section and its planks fly,
// each as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stages/fishschool.h"
#include "stages/pier.h"
#include "stages/tolvisk.h"
#include "task.h"

namespace {

constexpr int16_t kFish = 64;
constexpr int32_t kSections = 5;
constexpr float kSectionStep = 50.0f;

TaskWork Camera = {};

void Reset() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    TolviskWork = TolviskLevelWork{};
    Camera = TaskWork{};
    CameraTaskWork = &Camera;
    PlaceBenchPlayer({0.0f, 0.0f, 0.0f});
}

template <typename Body> void Measure(benchmark::State& state, Body body) {
    TimeFrames(state, 0, body);
}

void BM_FishSchool64(benchmark::State& state) {
    Reset();
    Task* school = CreateTask(kTaskFlagTaskWork, 3, InitFishSchool);
    school->work->scale = {60.0f, 10.0f, 40.0f};
    school->work->angle.z = kFish;
    TaskExecAll();
    Measure(state, [] { TaskExecAll(); });
    benchmark::DoNotOptimize(GetFishSchool(school));
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_FishSchool64)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_PierSectionsBreaking(benchmark::State& state) {
    Reset();
    for (int32_t i = 0; i < kSections; ++i) {
        Task* s = CreateTask(kTaskFlagTaskWork, 3, InitPierSection);
        s->work->position = {kSectionStep * static_cast<float>(i), 2.0f, 0.0f};
        s->work->scale.y = static_cast<float>(i & 1);
    }
    TaskExecAll();
    // The chaser at the last section: it bursts, and its planks fly for the rest of the run.
    TolviskWork.chaserPosition = {kSectionStep * (kSections - 1), 2.0f, 0.0f};
    TolviskWork.chaserHeading = {1.0f, 0.0f, 0.0f};
    TaskExecAll();
    TolviskWork.chaserPosition = {1e6f, 0.0f, 0.0f};
    Measure(state, [] {
        TaskExecAll();
        RunCollisionPass();
    });
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_PierSectionsBreaking)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
