// Level 8's heaviest mechanisms at once: a 50-block ice bar crumbling with its chips and puffs (the
// standing time between builds is run untimed), and the great icicle over the lake dropping its icicles and
// block with their splashes (set up again once it floats), run by the task and collision passes of a logic
// step, reported as the fraction of the 16.7 ms frame one step takes.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "content/yorrel.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/jumppanel.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playertables.h"
#include "stages/yorrelicebars.h"
#include "stages/yorrelicicle.h"
#include "task.h"

namespace {

constexpr int32_t kBarSwitch = 0;

TaskWork g_camera = {};

void Step() {
    TaskExecAll();
    RunCollisionPass();
}

bool AnyCrumbling(const Task* bar) {
    for (int32_t i = 0; i < IceBarBlockCount(bar); ++i) {
        const Task* b = IceBarBlock(bar, i);
        if (b != nullptr && b->work->mode == kIceBarBlockStanding && b->work->userByte != 0) return true;
    }
    return false;
}

Task* MakeIcicle() {
    Task* icicle = CreateTask(kTaskFlagTaskWork, 3, GreatIcicleLoad);
    icicle->work->position = {300.0f, 500.0f, 0.0f};
    icicle->work->scale = {0.0f, 6.0f, 400.0f};
    return icicle;
}

void BM_IceBarAndGreatIcicle(benchmark::State& state) {
    static StartupExitList exits;
    RunStartupSequence(exits);
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    InitCollisionLists();
    ClearJumpPanelChain();
    ResetSwitchStates();
    GetGameState() = GameStateWords{};
    GetGameState().level = kYorrelLevel;
    GetGameState().act = 3;
    Task* player = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 1, nullptr);
    PlayerTasks[0] = player;
    PlayerTaskWorks[0] = player->work;
    PlayerMotionWorks[0] = player->motionWork;
    player->work->position = {0.0f, 0.0f, 0.0f};
    CameraTaskWork = &g_camera;
    g_camera.position = {-200.0f, 100.0f, 0.0f};
    // Jump panel 3, lit.
    Task* panel = CreateTask(kTaskFlagTaskWork, 2, ObjectJumpPanel);
    panel->work->scale.x = 3.0f;
    Step();
    panel->work->mode = 1;
    Task* bar = CreateTask(kTaskFlagTaskWork, 3, IceBarLoad);
    bar->work->scale.x = 50.0f;
    bar->work->value = kBarSwitch;
    Task* icicle = MakeIcicle();
    Step();
    FrameTimer timer(state);
    for (auto _ : state) {
        // Untimed: (re)build the bar and let it stand until its blocks start to crumble.
        while (!AnyCrumbling(bar)) {
            if (GetSwitchState(kBarSwitch) == 0 && bar->work->subMode == IceBarIdle)
                SetSwitchState(kBarSwitch, 1);
            Step();
        }
        GreatIcicleView view{};
        if (GetGreatIcicleView(icicle, &view) && view.iciclesActive == 0) {
            FreeTask(icicle);
            icicle = MakeIcicle();
            Step();
        }
        timer.Time(Step);
    }
    state.counters["chips"] = static_cast<double>(IceBarLiveChips(bar));
    state.counters["live_tasks"] = static_cast<double>(CountLiveTasks());
    timer.Report();
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_IceBarAndGreatIcicle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1000);

} // namespace
