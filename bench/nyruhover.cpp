// A logic step of the water creature's cutscene: form A playing its idle loop with its 17 seams welded
// over its 73 nodes, and hovercraft B flying with its jet pods reshaping their five models, stepped and
// queued for drawing, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "coopthread.h"
#include "event/eventhovercraftb.h"
#include "event/eventnyru.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "objects/spritepool.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr int32_t kWarmUp = 30;
constexpr int32_t kChangeFrames = 30;

void BM_LogicStepWithWeldedFormAAndHovercraftBWithPods(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ResetSoundQueue();
    ResetLateDrawArena();
    GetGameState() = GameStateWords{};
    SetPendingLogicSteps(0);
    CreateSpritePools();
    EV_CreateNyru(0.0f, 0.0f, 0.0f, 0, 0, 0, kChangeFrames);
    EV_CreateHovercraftB(0.0f, 40.0f, 200.0f, 0, 0, 0);
    EV_HovercraftBPodsTransform();
    for (int32_t i = 0; i < kWarmUp; ++i)
        TaskExecAll();
    FrameTimer timer(state);
    int32_t frame = 0;
    for (auto _ : state) {
        if (++frame % 600 == 0) { // keep it flying and reshaping
            EV_HovercraftBFlyTo(0.0f, 40.0f, (frame / 600) % 2 == 0 ? 200.0f : -200.0f);
            if ((frame / 600) % 2 == 0)
                EV_HovercraftBPodsTransform();
            else
                EV_HovercraftBPodsExtend();
        }
        ResetDrawStateForFrame();
        timer.Time(TaskExecAll);
    }
    timer.Report();
    state.counters["form_a_live"] = EV_GetNyru() != nullptr ? 1.0 : 0.0;
    state.counters["pods_live"] = EV_HovercraftBView().pods != nullptr ? 1.0 : 0.0;
    TaskKillAll();
    TaskPoolInit();
}
BENCHMARK(BM_LogicStepWithWeldedFormAAndHovercraftBWithPods)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
