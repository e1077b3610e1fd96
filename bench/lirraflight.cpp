// A logic step of the flight off the fortress deck: Lirra held on Kipo by the rider task while he follows
// his flight path, Q408 taking off beside the emitting smoke ring, the bird and the effect cluster, as a
// share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "characters/players.h"
#include "collision/camera.h"
#include "content/lirraeventart.h"
#include "coopthread.h"
#include "event/evententity.h"
#include "event/eventparticles.h"
#include "event/eventspecialactors.h"
#include "event/scripts/ev006A.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "player/charext.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// The setup builds a fresh world, places the three characters, the bird and the effects, then runs
// 60 untimed steps before measurement starts. Each timed iteration is one Step, with the draw
// state reset just before it and outside the timing. No iteration count is fixed, so the library
// may call the benchmark function several times, and every call has to rebuild its global state
// from the start.
constexpr int32_t kLirra = 0, kKipo = 3, kQ408 = 4;
constexpr int32_t kWarmUp = 60;

void Step() {
    // One logic step is a pass over the tasks followed by the sprite tasks; warm-up and
    // measurement share it so that both advance the scene alike.
    TaskExecAll();
    RunSpriteTasks();
}

void BM_LogicStepOfTheDeckFlightWithRiderSmokeRingAndCluster(benchmark::State& state) {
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
    TaskExecAll();
    TaskExecAll();
    Task* lirra = EV_CreateCharacter(kLirra, LirraMain, 0.0f, 5.0f, 0.0f, 0, 0, 0);
    Task* kipo = EV_CreateCharacter(kKipo, KipoMain, 0.0f, 0.0f, 0.0f, 0, 0, 0);
    Task* q408 = EV_CreateCharacter(kQ408, Q408Main, 20.0f, 0.0f, 15.0f, 0, 0, 0);
    TaskHandle bird;
    EV_CreateObjectFunc(&bird, EV_CreateWeldActorA, 2.0f, 6.0f, 0.0f, 0, 0, 0);
    EV_QueueAction(EV_ObjectOf(&bird), GetLirraStoryAction(StoryOwnerBird1, 32, 0), nullptr, 1.0f,
                   ScriptActionLoop, 0);
    for (Task* t : {lirra, kipo, q408})
        EV_SetGroundMode(t, 0);
    // Both paths loop, so the flight goes on however many iterations the library chooses. Lirra
    // gets no path here, as the rider task does the carrying.
    EV_QueuePath(kipo, GetLirraStoryPath(StoryPathKipoAway), 2.0f, ScriptPathKeepPosition | ScriptPathLoop);
    EV_QueuePath(q408, GetLirraStoryPath(StoryPathQ408Off), 0.7f, ScriptPathKeepPosition | ScriptPathLoop);
    EV_CreateEffectCluster(20.0f, 0.0f, 15.0f, 4);
    EV_CreateSmokeRing(20.0f, 0.0f, 15.0f);
    EV_SmokeRingSetMode(1);
    // The rider is created after Lirra and Kipo, the two characters it joins.
    ev006A_CreateRider();
    for (int32_t i = 0; i < kWarmUp; ++i)
        Step();
    FrameTimer timer(state);
    for (auto _ : state) {
        ResetDrawStateForFrame();
        timer.Time(Step);
    }
    timer.Report();
    // Reads 1 if the rider still exists after the last step; a 0 means that the time does not
    // cover the carried flight.
    state.counters["rider_built"] = ev006A_GetRider() != nullptr ? 1.0 : 0.0;
    TaskPoolInit();
}
BENCHMARK(BM_LogicStepOfTheDeckFlightWithRiderSmokeRingAndCluster)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
