// A logic step of a scene of the ancient girl: Oanu on the player core with her head and mouth tasks,
// three smoke emitters puffing every frame, and the stage's sprite stock kept full, updated and queued for
// drawing, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "collision/camera.h"
#include "coopthread.h"
#include "event/evententity.h"
#include "event/eventoanu.h"
#include "event/eventparticles.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr int32_t kSlot = 3;
constexpr int32_t kEmitters = 3;
constexpr int32_t kWarmUp = 120;

// Tops the stock up with spinning sparkles, so the pools stay full.
void FillStock() {
    const VECTOR at{0.0f, 20.0f, 0.0f}, up{0.0f, 0.05f, 0.0f};
    while (GetFreeSpriteTaskCount() > 0 && EV_CreateSpinSprite(&at, &up, 1.0f, 1.0f) != nullptr) {
    }
}

void Step() {
    TaskExecAll();
    RunSpriteTasks();
}

void BM_LogicStepWithOanuAndThreeSmokeEmittersAtFullPools(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ResetSoundQueue();
    ResetLateDrawArena();
    GetGameState() = GameStateWords{};
    SetPendingLogicSteps(0);
    ClearPlayerTables();
    CreateSpritePools();
    CreateCameraTask();
    TaskExecAll(); // the camera publishes its work
    TaskExecAll(); // and is placed
    EV_CreateCharacter(kSlot, OanuExec, 0.0f, 0.0f, 0.0f, 0, 0, 0);
    for (int32_t i = 0; i < kEmitters; ++i) {
        Task* e = EV_CreateSmokeEmitter();
        if (e == nullptr) continue;
        EV_SetPosition(e, 10.0f * static_cast<float>(i), 0.0f, 0.0f);
        e->work->angle.x = 1;
        e->work->angle.y = 1;
    }
    for (int32_t i = 0; i < kWarmUp; ++i)
        Step();
    FrameTimer timer(state);
    for (auto _ : state) {
        FillStock();
        ResetDrawStateForFrame();
        timer.Time(Step);
    }
    timer.Report();
    state.counters["oanu_built"] = PlayerWorks[kSlot] != nullptr ? 1.0 : 0.0;
    TaskPoolInit();
}
BENCHMARK(BM_LogicStepWithOanuAndThreeSmokeEmittersAtFullPools)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
