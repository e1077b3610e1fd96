// A logic step during a cutscene: the event thread's turn (its subtitle queued, the skip checked) and the
// exec pass with 32 sound slots gliding volume, pan and pitch, then the sound queue's update, as a share
// of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int32_t kSlots = 32;
constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // ramps and sounds that outlast the run
constexpr int32_t kSound = 738;

void BenchMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_AllocSoundSlots(kSlots);
    for (int32_t i = 0; i < kSlots; ++i) {
        EV_PlaySoundSlot(i, kSound + i, kLong);
        EV_SoundSlotVolume(i, -100, kLong);
        EV_SoundSlotPan(i, 1000, kLong);
        EV_SoundSlotPitch(i, 22050, kLong);
    }
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kHeader = {BenchMain, kNoLists};

void BM_LogicStepWithAWaitingEventAnd32RampingSlots(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ResetSoundQueue();
    GetGameState() = GameStateWords{};
    EventTable[kEvent] = &kHeader;
    EV_Load(kEvent);
    EV_Start();
    CoopThreadSwitch(); // the script sets its slots up
    TaskExecAll();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MSGC_Display(nullptr);
        CoopThreadSwitch();
        TaskExecAll();
        UpdateSoundQueue();
        const auto stop = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(stop - start).count();
        seconds += s;
        state.SetIterationTime(s);
    }
    state.counters["share_of_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
    CoopThreadDeleteAll();
    EventTable[kEvent] = nullptr;
}
BENCHMARK(BM_LogicStepWithAWaitingEventAnd32RampingSlots)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
