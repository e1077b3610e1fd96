// Level 12's cabin at its fullest: every cabin fixture and fitting, the ship scenery, the turntable with
// player 0 riding it, the pushable stairs, a stack of boxes (each registering its collision through its
// physics) and figures, and act 1's land block; reported as the fraction of the 16.7 ms frame one task
// pass with its collision pass takes.
#include <benchmark/benchmark.h>

#include "benchworld.h"
#include "frametimer.h"

#include "collision/camera.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "data/startup.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/latedraw.h"
#include "player/playertables.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithcabin.h"
#include "stages/cobbrithfittings.h"
#include "stages/cobbrithfixtures.h"
#include "stages/cobbrithscenery.h"
#include "task.h"

namespace {

// Untimed steps run after placement, about two seconds' worth of frames, so that set-up and
// settling are over before timing begins.
constexpr int kWarmUp = 120;
constexpr int kBoxColumns = 4, kBoxesHigh = 4;
// Vertical spacing of a stack: its four boxes start at heights 0, 9, 18 and 27.
constexpr float kBoxHeight = 9.0f;

// At file scope because CameraTaskWork keeps pointing at it while the tasks run.
TaskWork g_camera = {};

// Creates a level 3 task and hands it its one parameter through scale.x, with the other two scales
// zero. Both records are written after creation, ready for the task pass that follows.
Task* Place(TaskFunc exec, uint16_t flags, VECTOR at, float parameter = 0.0f) {
    Task* t = CreateTask(flags, 3, exec);
    t->work->position = at;
    t->work->scale = {parameter, 0.0f, 0.0f};
    return t;
}

// Kills the old tasks before emptying the dynamic land list and pool, so no earlier task goes on
// using a cleared entry. The kill takes the player's task too, so he must be placed after this
// call.
void SetUpCabin() {
    TaskKillAll();
    ClearDynamicLandList();
    ClearDynamicLandPool();
    // These flag sets choose the records each task is created with; an exec needs the set that
    // matches the records it uses.
    constexpr uint16_t kWork = kTaskFlagTaskWork, kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
    constexpr uint16_t kWork7 = kWork6 | kTaskFlagMotionWork,
                       kWork3 = kTaskFlagTaskWork | kTaskFlagMotionWork;
    Place(KaitendaiExec, kWork6, {0.0f, 0.0f, 0.0f}, 256.0f);
    Place(ComputerExec, kWork6, {60.0f, 0.0f, 60.0f});
    Place(KaidanInit, kWork7, {-60.0f, 0.0f, 60.0f}, 40.0f);
    Place(ToileDoorExec, kWork, {-60.0f, 0.0f, -60.0f});
    Place(BanjiExec, kWork6, {120.0f, 0.0f, -120.0f});
    for (TaskFunc exec : {WcSign1Exec, WcSign2Exec, DryerExec, CabinFenceExec, GlowExec, Lamp4Exec})
        Place(exec, kWork, {-100.0f, 20.0f, 0.0f});
    for (TaskFunc exec : {BlueLampInit, GatePostInit})
        Place(exec, kWork, {-100.0f, 20.0f, 40.0f});
    for (TaskFunc exec : {SyoumeiExec, Kazari2Exec, Kazari1Exec, DrumcanExec, ShipPropellerExec, TukikouExec,
                          Sasae1aExec, Sasae1bExec, Sasae1cExec, Sasae1dExec, BiribiriExec, Light3Exec,
                          Light2Exec, Light1Exec, EntotsuExec})
        Place(exec, kWork, {100.0f, 0.0f, 40.0f});
    // Four columns at x -60, -20, 20 and 60, each with four boxes and one figure 50 units beyond
    // them in z: 16 boxes and 4 figures.
    for (int c = 0; c < kBoxColumns; ++c) {
        const float x = 40.0f * static_cast<float>(c) - 60.0f;
        for (int h = 0; h < kBoxesHigh; ++h)
            Place(HakoExec, kWork3, {x, kBoxHeight * static_cast<float>(h), -120.0f});
        Place(DarumaExec, kWork, {x, 0.0f, -170.0f});
    }
}

void BM_CobbrithCabin(benchmark::State& state) {
    StartBenchLevel(kCobbrithLevel, 1);
    g_camera.position = {0.0f, 60.0f, 200.0f};
    CameraTaskWork = &g_camera;
    Task* player = nullptr;
    auto step = [&] {
        // The step never flushes late draws, so the arena is emptied first; otherwise whatever the
        // tasks queue would pile up from step to step.
        ResetLateDrawArena();
        TaskExecAll();
        // Runs after the tasks, since the boxes register their collision during their own exec.
        RunCollisionPass();
    };
    auto setUp = [&] {
        SetUpCabin();
        player = PlaceBenchPlayer({20.0f, 4.0f, 0.0f}); // on the turntable's deck
        for (int i = 0; i < kWarmUp; ++i)
            step();
    };
    setUp();
    // Warm-up and timing share one step, so the timed frames continue from the settled state.
    TimeFrames(state, 0, step);
    // Read before the tasks are killed, while the cabin's lands are still registered.
    state.counters["dynamic_lands"] = static_cast<double>(GetDynamicLandCount());
    TaskKillAll();
    CameraTaskWork = nullptr;
    ClearPlayerTables();
}
BENCHMARK(BM_CobbrithCabin)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
