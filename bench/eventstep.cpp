// A logic step during a cutscene: the event thread's turn (its subtitle queued, the skip checked) and the
// exec pass with 32 sound slots gliding volume, pan and pitch, then the sound queue's update; and a step
// of a busy scene: 8 event actors playing looping actions along looping paths, 10 movers carrying them
// and the event camera orbiting one and aiming at another. Each as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "Advertise/msgwindow.h"
#include "collision/camera.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "player/charext.h"
#include "soundqueue.h"
#include "task.h"

namespace {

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

constexpr int32_t kActors = 8;
OBJECT g_object{};
MOTION g_motion{};
constexpr ScriptMovePoint kRound[] = {
    {0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
    {64, 0, 0, 0, 20.0f, 0.0f, 0.0f},
    {-128, 0, 0, 0, 20.0f, 0.0f, 20.0f},
    {-64, 0, 0, 0, 0.0f, 0.0f, 20.0f},
};
constexpr ScriptMovePath kRoundPath = {4, kRound};
TaskHandle g_actors[kActors];

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    EV_CameraStart();
    for (int32_t i = 0; i < kActors; ++i) {
        EV_CreateObject(&g_actors[i], 10.0f * static_cast<float>(i), 0.0f, 0.0f, 0, 0, 0);
        Task* a = EV_ObjectOf(&g_actors[i]);
        EV_SetShadowSize(a, 2.0f);
        EV_QueueMotion(a, &g_object, &g_motion, nullptr, 1.0f, ScriptActionLoop, 0);
        EV_QueuePath(a, &kRoundPath, 0.05f, ScriptPathLoop | ScriptPathKeepPosition);
    }
    for (int32_t m = 0; m < kEventMoverSlots; ++m)
        EV_CarryEntity(EV_ObjectOf(&g_actors[m % kActors]), 0.0f, 1.0f, 0.0f, kEventMoverEndless,
                       EV_ObjectOf(&g_actors[(m + 1) % kActors]));
    EV_CameraOrbit(1, 60000, EV_ObjectOf(&g_actors[0]), 10.0f, 0, 0, 0, 50.0f, 0, 0x10000, 0, 80.0f);
    EV_CameraAimEntity(1, 30, EV_ObjectOf(&g_actors[1]), 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(kLong);
}

const EventHeader kSceneHeader = {SceneMain, kNoLists};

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
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            MSGC_Display(nullptr);
            CoopThreadSwitch();
            TaskExecAll();
            UpdateSoundQueue();
        });
    }
    timer.Report();
    CoopThreadDeleteAll();
    EventTable[kEvent] = nullptr;
}
BENCHMARK(BM_LogicStepWithAWaitingEventAnd32RampingSlots)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LogicStepWithActorsMoversAndTheEventCamera(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ResetSoundQueue();
    GetGameState() = GameStateWords{};
    SetPendingLogicSteps(0);
    g_motion.frameCount = 60;
    CreateCameraTask();
    TaskExecAll(); // the camera publishes its work
    TaskExecAll(); // and is placed
    EventTable[kEvent] = &kSceneHeader;
    EV_Load(kEvent);
    EV_Start();
    CoopThreadSwitch(); // the script sets the scene up
    TaskExecAll();
    FrameTimer timer(state);
    for (auto _ : state) {
        timer.Time([&] {
            MSGC_Display(nullptr);
            CoopThreadSwitch();
            TaskExecAll();
        });
    }
    timer.Report();
    CoopThreadDeleteAll();
    EventTable[kEvent] = nullptr;
}
BENCHMARK(BM_LogicStepWithActorsMoversAndTheEventCamera)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
