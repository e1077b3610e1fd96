// Level 4 act 2's street objects near the camera: ten rows of 20 members (fences, curbs, bollards,
// shrubs and corner lights, 200 members in all) and 20 lights (street lamps, corner lights, neon signs
// and clocks), each drawn and its collision registered every frame, with the collision pass after them,
// as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/rastovin.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/playertables.h"
#include "stages/rastovinlights.h"
#include "stages/rastovinrows.h"
#include "task.h"

namespace {

constexpr int kRows = 10, kMembers = 20, kLights = 20;

TaskWork Camera = {};

void Reset() {
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ClearDynamicLandPool();
    ClearDynamicLandList();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kRastovinLevel;
    GetGameState().act = 2;
    Camera = TaskWork{};
    Camera.position = {kRastovinStartAct2.x, kRastovinStartAct2.y + 60.0f, kRastovinStartAct2.z + 200.0f};
    CameraTaskWork = &Camera;
    PlaceBenchPlayer(kRastovinStartAct2);
}

Task* Place(TaskFunc loader, VECTOR at, VECTOR scale = {0.0f, 0.0f, 0.0f}) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, loader);
    t->work->position = at;
    t->work->scale = scale;
    return t;
}

void BM_StreetRowsAndLights(benchmark::State& state) {
    Reset();
    const VECTOR& s = kRastovinStartAct2;
    const TaskFunc rows[5] = {GroupFenceInit, GroupCurbInit, GroupPinPinInit, GroupGreenAInit,
                              GroupCLightInit};
    for (int r = 0; r < kRows; ++r)
        Place(rows[r % 5], {s.x - 200.0f + 40.0f * float(r), s.y, s.z}, {float(kMembers - 1), 12.0f, 0.0f});
    const TaskFunc lights[4] = {RastovinLampExec, CornerLightExec, Neon1Init, ClockInit};
    for (int i = 0; i < kLights; ++i)
        Place(lights[i % 4], {s.x - 200.0f + 20.0f * float(i), s.y, s.z + 150.0f});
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
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_StreetRowsAndLights)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
