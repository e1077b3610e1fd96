// One frame of Torvo's player task on the test level's land (act 0): the state machine, the movement
// pipeline, the animation and node matrices, the display, the collision shapes and the frame's end, as a
// share of the 16.7 ms frame. He runs under the stick and jumps every 90 frames, so the frame meets the
// stand, run, jump, fall and landing actions; he starts again by the start when he strays.
#include <benchmark/benchmark.h>

#include "benchworld.h"

#include <chrono>
#include <cstring>

#include "characters/players.h"
#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "collision/landcache.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kJumpEvery = 90;
constexpr float kStray = 80.0f;
constexpr uint32_t kJumpButton = 0x4;

void Press(uint32_t buttons) {
    PlayerPads[0].pressed = buttons & ~PlayerPads[0].held;
    PlayerPads[0].held = buttons;
}

void BM_TorvoFrame(benchmark::State& state) {
    RunStartup();
    ResetBenchWorld();
    GetGameState().character = 0;
    ResetGravity();
    CameraTaskWork = nullptr;
    LevelLandTables[0] = BuildTestLevelLand(0);
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
    std::memset(PlayerPads, 0, sizeof(PlayerPads));
    Task* task = CreateTask(TaskFlagMotionWork | TaskFlagTaskWork | TaskFlagWork3, 1, TorvoMain);
    TorvoMain(task); // creation
    if (PlayerWorks[0] == nullptr) {
        state.SkipWithError("no player record");
        return;
    }
    TaskWork* work = task->work;
    PublishedPadMagnitude[0] = 1.0f;
    PublishedPadAngle[0] = 0x4000;
    int64_t frame = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        Press(frame % kJumpEvery == 0 ? kJumpButton : 0);
        const auto start = std::chrono::steady_clock::now();
        TorvoMain(task);
        const auto stop = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(stop - start).count();
        seconds += s;
        state.SetIterationTime(s);
        if (work->position.x * work->position.x + work->position.z * work->position.z > kStray * kStray ||
            work->position.y < -50.0f)
            work->position = {0.0f, 0.0f, 0.0f};
        ++frame;
    }
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    FreeTask(task);
    LevelLandTables[0] = nullptr;
}
BENCHMARK(BM_TorvoFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
