// Level 7's dark halls of act 1 round player 0: the dark room closing the fog in, ten turnable mirrors
// about the hall and the burning boulder chasing player 0 with its eleven children (four dust trails and
// seven flames), run by the task and collision passes of a logic step, reported as the fraction of the
// 16.7 ms frame one step takes. The boulder is rolled past the distance where its last flame joins before
// the timing starts.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/teshvan.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "stages/teshvanlight.h"
#include "stages/teshvantraps.h"
#include "task.h"

namespace {

constexpr int kMirrors = 10;
constexpr int kBoulderChildren = 11;
constexpr float kAhead = 400.0f;

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Step() {
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
}

int Children(const Task* t) {
    int n = 0;
    for (const Task* c = t->child; c != nullptr; c = c->next)
        ++n;
    return n;
}

void BM_DarkHallsTenMirrorsAndTheBoulder(benchmark::State& state) {
    StartBenchLevel(kTeshvanLevel, 1);
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    ResetTeshvanPuzzle();
    const VECTOR& hall = kTeshvanDarkHallCentre;
    g_camera.position = {hall.x + 60.0f, hall.y + 30.0f, hall.z + 60.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer(hall);
    CreateTask(kTaskFlagTaskWork, 1, TeshvanDarkRoom);
    for (int i = 0; i < kMirrors; ++i) {
        Task* mirror = CreateTask(kTaskFlagTaskWork, 3, TeshvanMirrorLoad);
        mirror->work->position = {hall.x - 200.0f + 40.0f * float(i), hall.y, hall.z - 100.0f};
        mirror->work->scale = {float(i + 1), float(i), 0.0f};
    }
    Task* boulder = CreateTask(kTaskFlagTaskWork, 2, TeshvanBoulderExec);
    boulder->work->user0.p = const_cast<PathRecord*>(GetTeshvanActPaths(1)[0]);
    boulder->work->value = static_cast<uint32_t>(kTeshvanLevel << 8 | 1);
    // Roll it on, player 0 ahead of it, until all its children have joined; then player 0 waits in the
    // halls while it keeps chasing.
    for (int i = 0; i < 2000 && Children(boulder) < kBoulderChildren; ++i) {
        player->work->position = {boulder->work->position.x + kAhead, boulder->work->position.y,
                                  boulder->work->position.z};
        Step();
    }
    player->work->position = hall;
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time(Step);
    }
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    state.counters["boulder_children"] = static_cast<double>(Children(boulder));
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_DarkHallsTenMirrorsAndTheBoulder)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1200);

} // namespace
