// A logic step of a dressed scene: 10 model slots playing looping actions, 20 effects (14 following the
// slots, 6 plain) and the cloud field of two layers of 50 clouds around the camera, updated and queued for
// drawing, as a share of the 16.7 ms frame.
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "Advertise/msgwindow.h"
#include "collision/camera.h"
#include "content/modules.h"
#include "coopthread.h"
#include "event/event.h"
#include "event/eventclouds.h"
#include "event/eventprops.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr int32_t kEvent = 500;    // a free slot of the table
constexpr int32_t kLong = 1 << 30; // outlasts the run
constexpr int32_t kClouds = 50;
constexpr int32_t kFollowing = 14;

MOTION g_motion{};
ACTION g_action{};
SpriteRecord g_sprite{};
const EventSprite kSprite = {&g_sprite, 8};

void SceneMain(int32_t phase) {
    if (phase != kEventPhasePlay) return;
    EV_SetPlayThread();
    for (int32_t i = 0; i < kEventModelSlots; ++i) {
        EV_CreateModelSlot(10.0f * static_cast<float>(i), 0.0f, 0.0f, 0, 0x1000 * i, 0, 1.0f, 1.0f, 1.0f,
                           g_action.object, nullptr, i);
        EV_SetModelSlotMotion(i, &g_action, 0);
        EV_PlayModelSlotMotion(i, 0, 1.0f, kEventRepeatEndless);
    }
    for (int32_t e = 0; e < kEventEffectSlots; ++e) {
        if (e < kFollowing) {
            EV_AttachEffect(EV_GetModelSlot(e % kEventModelSlots), e, 0.0f, 5.0f, 1.0f, &kSprite);
            EV_SetEffectAnimRate(e, 0.5f);
            EV_SetEffectGrowth(e, 0.01f, 0.01f);
        } else {
            EV_AttachEffectData(nullptr, e, static_cast<float>(e), 0.0f, 0.0f, &kSprite);
        }
    }
    EV_CreateClouds(30.0f, kClouds);
    EV_Wait(kLong);
}

constexpr EventTexlistEntry kNoLists[] = {{nullptr, nullptr}};
const EventHeader kSceneHeader = {SceneMain, kNoLists};

void BM_LogicStepWithModelSlotsEffectsAndClouds(benchmark::State& state) {
    GameHeapInit();
    TaskPoolInit();
    CoopThreadInit();
    ResetSoundQueue();
    ResetLateDrawArena();
    GetGameState() = GameStateWords{};
    SetPendingLogicSteps(0);
    g_motion.frameCount = 60;
    g_action = ACTION{GetLinkedObject(0), &g_motion};
    CreateCameraTask();
    TaskExecAll(); // the camera publishes its work
    TaskExecAll(); // and is placed
    EventTable[kEvent] = &kSceneHeader;
    EV_Load(kEvent);
    EV_Start();
    CoopThreadSwitch(); // the script dresses the scene
    TaskExecAll();
    FrameTimer timer(state);
    for (auto _ : state) {
        ResetDrawStateForFrame();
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
BENCHMARK(BM_LogicStepWithModelSlotsEffectsAndClouds)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
