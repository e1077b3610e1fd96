// Level 5's machinery at its busiest: three breaking-step assemblies of three rows collapsing block by
// block (a break started in each, spreading to every block, each falling with its smoke), beside the gear
// whose eight chimneys puff every frame, run by the task, collision and sprite passes of a logic step,
// reported as the fraction of the 16.7 ms frame one step takes. The row is rebuilt once it is gone.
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
#include "stages/kaldrethobjects.h"
#include "stages/kaldrethsteps.h"
#include "task.h"

namespace {

constexpr int kAssemblies = 3;
constexpr int kRows = 3;
constexpr int kCollapseFrames = 300; // every block has fallen and gone by then
constexpr VECTOR kRow{0.0f, 100.0f, 0.0f};

SpriteTask g_sprites[kStageSpriteTasks];
TaskWork g_camera = {};

void Step() {
    TaskExecAll();
    RunCollisionPass();
    RunSpriteTasks();
}

// A fresh row of assemblies with a break started in the first block of each.
Task* StartCollapse() {
    Task* row = CreateTask(kTaskFlagTaskWork, 3, BreakStepExec);
    row->work->position = kRow;
    row->work->scale = {float(kAssemblies), float(kRows), 0.0f};
    Step(); // the assemblies
    Step(); // their blocks
    Step(); // the blocks' set-up
    for (Task* a = row->child; a != nullptr; a = a->next) {
        int32_t n = 0;
        Task* const* blocks = GetStepBlocks(a, &n);
        if (n > 0 && blocks[0] != nullptr) BreakStepBlock(blocks[0]);
    }
    return row;
}

void BM_StepsCollapsingBesideTheGear(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    GetGameState() = GameStateWords{};
    GetGameState().level = kKaldrethLevel;
    InitSpriteTaskPool(g_sprites, kStageSpriteTasks);
    CreateStageSpritePools();
    g_camera.position = {kRow.x + 150.0f, kRow.y + 60.0f, kRow.z + 150.0f};
    CameraTaskWork = &g_camera;
    Task* player = PlaceBenchPlayer({kRow.x + 60.0f, kRow.y, kRow.z});
    FillPlayerHistory(0, &player->work->position, &player->work->angle);
    Task* gear = CreateTask(kTaskFlagTaskWork, 3, GearExec);
    gear->work->position = {kRow.x - 200.0f, kRow.y - 100.0f, kRow.z};
    Task* row = StartCollapse();
    int frame = 0;
    FrameTimer timer(state);
    for (auto _ : state) {
        if (++frame > kCollapseFrames) {
            FreeTask(row);
            row = StartCollapse();
            frame = 0;
        }
        timer.Time(Step);
    }
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_StepsCollapsingBesideTheGear)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

} // namespace
